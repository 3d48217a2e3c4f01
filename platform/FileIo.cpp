/*
 * Wraps the POSIX calls for reading, writing and flushing files so that a failed system call comes
 * back as its errno value, and 0 means that none failed. readAll has a second channel, `problem`,
 * for a file that opens but must not be read, so its callers check both. Descriptors opened here
 * sit in an Fd, which closes them on each return path.
 */
#include "platform/FileIo.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <system_error>

namespace platform::fileio {

Fd::~Fd() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

// Forgets the descriptor even when the close fails, so the destructor cannot close the same number
// again after the system has given it to another file.
int Fd::close() {
    int rc = ::close(fd_);
    fd_ = -1;
    return rc == 0 ? 0 : errno;
}

std::string osError(int code) {
    return std::error_code(code, std::generic_category()).message();
}

std::string quoted(const std::filesystem::path& path) {
    // Appended rather than "\"" + path: GCC 12 at -O3 warns falsely (-Wrestrict) on that form.
    std::string text = "\"";
    text += path.string();
    text += '"';
    return text;
}

std::string describeType(const struct stat& st) {
    // The mask drops the permission bits: a mode of 0040755 leaves 0040000, which is S_IFDIR.
    switch (st.st_mode & S_IFMT) {
        case S_IFDIR:
            return "a directory";
        case S_IFIFO:
            return "a named pipe";
        case S_IFSOCK:
            return "a socket";
        case S_IFCHR:
            return "a character device";
        case S_IFBLK:
            return "a block device";
        case S_IFLNK:
            return "a symbolic link";
        default:
            return "not a regular file";
    }
}

int writeAll(int fd, std::string_view data) {
    // A write that takes nothing, again and again, would otherwise loop for ever.
    int idle = 0;
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            // A signal came before any byte was taken, so the same data is offered again.
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (n == 0) {
            // A write of zero bytes sets no errno, so the hundredth in a row is reported as EIO.
            // Any progress starts the count again.
            if (++idle == 100) {
                return EIO;
            }
            continue;
        }
        idle = 0;
        // One write may take only a part: when 4 of 10 bytes went out, the next round offers the
        // other 6.
        data.remove_prefix(static_cast<size_t>(n));
    }
    return 0;
}

int syncFd(int fd) {
#ifdef __APPLE__
    // Apple's fsync leaves the data in the drive's cache; only F_FULLFSYNC reaches the medium.
    if (::fcntl(fd, F_FULLFSYNC) == 0) {
        return 0;
    }
#endif
    // Apple systems get here too when F_FULLFSYNC is refused, as some file systems do; the plain
    // fsync then decides the result.
    return ::fsync(fd) == 0 ? 0 : errno;
}

int syncFolder(const std::filesystem::path& folder) {
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The result is worked out before `dir` is closed, so the close cannot overwrite the errno
    // returned here.
    return dir.get() < 0 ? errno : syncFd(dir.get());
}

int readAll(const std::filesystem::path& path, size_t maxBytes, std::string_view limit,
            std::string& out, std::string& problem) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        return errno;
    }
    struct stat st {};
    // Asks the open descriptor, not the path, so type and size belong to the file that is read
    // even if another takes its name meanwhile.
    if (::fstat(fd.get(), &st) != 0) {
        return errno;
    }
    if (!S_ISREG(st.st_mode)) {
        problem = "it is " + describeType(st) + ", not a regular file";
        return 0;
    }
    auto tooLarge = [&](uint64_t size) {
        problem = "it is " + std::to_string(size) + " bytes, more than the " +
                  std::to_string(maxBytes) + " " + std::string(limit);
    };
    if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        tooLarge(static_cast<uint64_t>(st.st_size));
        return 0;
    }
    // The size is only a hint for the allocation; the loop reads until the end of the file. Bytes
    // are appended and the limit is checked against the whole string, so `out` must arrive empty.
    out.reserve(static_cast<size_t>(st.st_size));
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (n == 0) {
            return 0;
        }
        out.append(buffer, static_cast<size_t>(n));
        // The file may grow while it is read; the limit holds all the same.
        if (out.size() > maxBytes) {
            tooLarge(out.size());
            // Cleared so that a caller never holds the first part of a file that was refused.
            out.clear();
            return 0;
        }
    }
}

void ignoreFileSizeSignal() {
#ifdef SIGXFSZ
    struct sigaction current {};
    // Only the default action is replaced; a handler that is already installed stays.
    if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
        ::signal(SIGXFSZ, SIG_IGN);
    }
#endif
}

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // Stays as the result when the local time cannot be worked out, and has the same 15-character
    // shape.
    char text[32] = "00000000-000000";
    if (::localtime_r(&now, &local) != nullptr) {
        std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    }
    return text;
}

}  // namespace platform::fileio
