// Writes the game's pictures, sounds and music.
// Usage: wh_assetgen OUTPUT_DIR [--threads N]

#include <cairo.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "content/assetgen/AssetJobs.h"

namespace {

// Gives main its exit code for a bad command line, 2, kept apart from the 1 of a run that failed.
int usage() {
    std::cerr << "usage: wh_assetgen OUTPUT_DIR [--threads N]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // The program's own name counts, so 2 is the directory alone and 4 adds the flag and its
    // value.
    if (argc != 2 && argc != 4) {
        return usage();
    }
    std::filesystem::path root = argv[1];
    int threads = content::assetgen::usableCores();
    if (argc == 4) {
        std::string flag = argv[2], value = argv[3];
        size_t used = 0;
        try {
            // Parsing stops at the first character that is not part of the number, so the length
            // used is checked below: "8x" gives 8 with one character used out of two, and is
            // refused.
            threads = std::stoi(value, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (flag != "--threads" || used != value.size() || threads < 1) {
            std::cerr << "wh_assetgen: --threads wants a whole number from 1, not \"" << value
                      << "\"\n";
            return usage();
        }
    }
    auto start = std::chrono::steady_clock::now();
    try {
        auto jobs = content::assetgen::assetJobs();
        content::assetgen::runJobs(jobs, root, threads);
        std::uintmax_t bytes = 0;
        // Sizes are read back from disk after the jobs have run. A file that is not there makes
        // file_size throw, which ends in the handler below with exit code 1.
        for (const auto& job : jobs) {
            bytes += std::filesystem::file_size(root / job.file);
        }
        double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("wh_assetgen: %zu files, %.1f MB, in %.1f s on %d threads\n", jobs.size(),
                    static_cast<double>(bytes) / 1e6, seconds, threads);
    } catch (const std::exception& e) {
        std::cerr << "wh_assetgen: " << e.what() << '\n';
        return 1;
    }
    // Cairo's caches, so that leak checkers see a clean exit.
    cairo_debug_reset_static_data();
    return 0;
}
