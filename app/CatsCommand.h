#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// `whisker-hunt cats [--data-dir DIR] [--assets DIR] [--json]`: every cat with its name, rarity,
// the places that hide it, whether the data folder's collection holds it and when it was first
// found. Only reads. Returns the exit status: 0, or 2 for bad usage, a store or collection that
// cannot be read, or assets without the album's scene.
int runCatsCommand(const std::vector<std::string>& args, const std::filesystem::path& assetsDir,
                   std::ostream& out, std::ostream& err);

extern const std::string_view kCatsUsage;

}  // namespace app
