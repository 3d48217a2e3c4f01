#include "platform/SetAside.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/FileIo.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

}  // namespace

SetAside::SetAside(fs::path file, Bounds bounds)
    : file_(std::move(file)),
      prefix_(file_.filename().string() + ".unreadable-"),
      bounds_(bounds) {}

fs::path SetAside::move(std::string& error, size_t* removed) const {
    const fs::path folder = file_.parent_path();
    const std::string stamp = fileio::timestamp();
    const std::string base = (folder / prefix_).string() + stamp;
    // Numbered on from the highest copy of this second, so that a name freed by the bounds is
    // never given to a newer copy, whose place in the order the name tells.
    int first = 1;
    std::error_code listError;
    const std::string sameSecond = prefix_ + stamp;
    for (fs::directory_iterator it(folder, listError), end; !listError && it != end;
         it.increment(listError)) {
        const std::string name = it->path().filename().string();
        if (name == sameSecond) {
            first = std::max(first, 2);
        } else if (name.starts_with(sameSecond + "-")) {
            long n = std::strtol(name.c_str() + sameSecond.size() + 1, nullptr, 10);
            if (n >= first && n < 10000) {
                first = static_cast<int>(n) + 1;
            }
        }
    }
    for (int n = first; n <= 10000; ++n) {
        fs::path target = n == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
        // link() refuses an existing target, where rename() would silently replace it. On a link
        // it links the link itself (Linux, without AT_SYMLINK_FOLLOW), never its target.
        if (::link(file_.c_str(), target.c_str()) == 0) {
            // Should the unlink fail, the bytes are still safe under the new name.
            ::unlink(file_.c_str());
        } else {
            int err = errno;
            if (err == EEXIST) {
                continue;
            }
            // No hard links here (a directory, a file system without them (a web page's
            // in-memory one says EMLINK), a link to another device): check, then rename.
            if (err != EPERM && err != EOPNOTSUPP && err != ENOSYS && err != EMLINK &&
                err != EXDEV) {
                error = target.string() + ": " + fileio::osError(err);
                return {};
            }
            std::error_code ec;
            if (fs::exists(fs::symlink_status(target, ec))) {
                continue;
            }
            if (::rename(file_.c_str(), target.c_str()) != 0) {
                error = target.string() + ": " + fileio::osError(errno);
                return {};
            }
        }
        size_t pruned = prune(target);
        if (removed != nullptr) {
            *removed = pruned;
        }
        return target;
    }
    error = "every name from " + base + " to " + base + "-10000 is taken";
    return {};
}

size_t SetAside::prune(const fs::path& kept) const {
    struct Copy {
        fs::path path;
        std::string stamp;  // YYYYMMDD-HHMMSS
        long number;        // the -N after it; 1 without
        uint64_t bytes;
    };
    std::vector<Copy> copies;
    std::error_code ec;
    for (fs::directory_iterator it(file_.parent_path(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const fs::path& path = it->path();
        const std::string name = path.filename().string();
        if (path == kept || !name.starts_with(prefix_)) {
            continue;
        }
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !(S_ISREG(st.st_mode) || S_ISLNK(st.st_mode))) {
            continue;
        }
        std::string rest = name.substr(prefix_.size());
        std::string stamp = rest.substr(0, std::min<size_t>(rest.size(), 15));
        long number = 1;
        if (rest.size() > 16 && rest[15] == '-') {
            number = std::strtol(rest.c_str() + 16, nullptr, 10);
        }
        copies.push_back({path, std::move(stamp), number,
                          S_ISREG(st.st_mode) ? static_cast<uint64_t>(st.st_size) : 0});
    }
    // Newest first, by the time and the number in the name.
    std::sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) {
        return a.stamp != b.stamp ? a.stamp > b.stamp : a.number > b.number;
    });
    struct stat keptStat {};
    uint64_t total = ::lstat(kept.c_str(), &keptStat) == 0 && S_ISREG(keptStat.st_mode)
                         ? static_cast<uint64_t>(keptStat.st_size)
                         : 0;
    size_t count = 1;
    size_t removed = 0;
    bool full = false;  // once one is dropped, every older one goes too
    for (const Copy& copy : copies) {
        full = full || count >= bounds_.keep || total + copy.bytes > bounds_.bytes;
        if (!full) {
            ++count;
            total += copy.bytes;
        } else if (::unlink(copy.path.c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
}

}  // namespace platform
