#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

// Keeps a file that must not be overwritten under a fresh name beside it,
// "PREFIX-YYYYMMDD-HHMMSS[-N]", never replacing another. The copies are bounded: after each
// move only the newest few are kept, by count and by bytes, though the one just moved always is.
// Only regular files and links count and are ever removed; anything else set aside (a directory)
// stays for a person to look at.
class SetAside {
  public:
    struct Bounds {
        size_t keep = 5;                       // copies at most
        uint64_t bytes = 32ull * 1024 * 1024;  // all copies together at most
    };

    // Copies of `file` are named "NAME.unreadable-...", beside it.
    explicit SetAside(std::filesystem::path file, Bounds bounds);

    // Renames the file (a link itself, not its target) to a fresh name and returns it; empty on
    // failure, with `error` set. `removed` counts older copies removed to keep within bounds.
    std::filesystem::path move(std::string& error, size_t* removed = nullptr) const;

    // What the names of the copies start with.
    const std::string& prefix() const { return prefix_; }

  private:
    size_t prune(const std::filesystem::path& kept) const;

    std::filesystem::path file_;
    std::string prefix_;
    Bounds bounds_;
};

}  // namespace platform
