#pragma once

// Every file the generator writes, as a list of independent jobs: each one is a
// pure function of its name, so the files are the same whatever the number of
// threads and the order in which they run.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace content::assetgen {

struct AssetJob {
    std::string file;  // path under the assets root, with its extension
    std::function<void(const std::filesystem::path& out)> write;
};

// Heaviest first, so that the threads finish together.
std::vector<AssetJob> assetJobs();

// The cores this process may run on (its affinity mask, which taskset and
// container limits narrow), not the machine's count: each worker holds its
// pictures' buffers, so workers beyond the cores only cost memory.
int usableCores();

// Runs `jobs` into `root` on `threads` workers. When jobs fail, the others still run,
// and the error of the first failed job in list order is thrown.
void runJobs(const std::vector<AssetJob>& jobs, const std::filesystem::path& root, int threads);

}  // namespace content::assetgen
