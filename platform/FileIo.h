#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The POSIX calls that the file layer (AtomicFile, FileLock, SetAside) and the store share.
namespace fileio {

// A descriptor closed on every path out of a function.
class Fd {
  public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd();
    int get() const { return fd_; }
    // Reports the close error, which is where some file systems first say a write failed.
    int close();

  private:
    int fd_;
};

std::string osError(int code);
std::string quoted(const std::filesystem::path& path);
// "a directory", "a named pipe", ...: what a file that is not a regular one is.
std::string describeType(const struct stat& st);

// Writes all of `data`; 0 or the OS error.
int writeAll(int fd, std::string_view data);
// Flushes to the medium; 0 or the OS error.
int syncFd(int fd);
// Flushes a folder's entries, which makes a rename in it durable; 0 or the OS error.
int syncFolder(const std::filesystem::path& folder);

// Reads a whole regular file of at most `maxBytes` (which `limit` names, as in "a store file
// can be") into `out`. Returns 0 and an empty `problem`
// on success, ENOENT when there is no file, or another OS error; a file that must not be read
// (not a regular file, or too large) gives 0 and says why in `problem`. Never blocks on a pipe
// or a device: the open is non-blocking and the type is checked before the first read.
int readAll(const std::filesystem::path& path, size_t maxBytes, std::string_view limit,
            std::string& out, std::string& problem);

// Past a file-size limit (ulimit -f) a write raises SIGXFSZ, which ends the process by default;
// ignored, the write fails with EFBIG instead, and is reported like a full disk.
void ignoreFileSizeSignal();

// The local time as "YYYYMMDD-HHMMSS", for names of files kept aside.
std::string timestamp();

}  // namespace fileio
}  // namespace platform
