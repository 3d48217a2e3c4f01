#include "platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/FileIo.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

bool unsupported(int err) {
    return err == ENOLCK || err == EOPNOTSUPP || err == ENOSYS;
}

}  // namespace

FileLock::FileLock(fs::path path) : path_(std::move(path)) {
    // More than one round only when the file changes under us: another holder released it
    // (and removed it), or a name that could not be a lock was cleared away.
    for (int round = 0; round < 20; ++round) {
        fd_ = ::open(path_.c_str(),
                     O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
        if (fd_ < 0) {
            error_ = errno;
            struct stat st {};
            const bool there = ::lstat(path_.c_str(), &st) == 0;
            if (there && !S_ISREG(st.st_mode)) {
                if (!replace(fileio::describeType(st))) {
                    return;
                }
                continue;
            }
            // A folder that cannot take the file cannot take a save either; that step says so.
            state_ = unsupported(error_) || error_ == EROFS || error_ == EACCES ? State::Unsupported
                                                                                : State::Failed;
            return;
        }
        struct stat held {};
        if (::fstat(fd_, &held) == 0 && !S_ISREG(held.st_mode)) {
            ::close(fd_);
            fd_ = -1;
            if (!replace(fileio::describeType(held))) {
                return;
            }
            continue;
        }
        if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            error_ = errno;
            ::close(fd_);
            fd_ = -1;
            if (error_ == EINTR) {
                continue;
            }
            state_ = error_ == EWOULDBLOCK ? State::Busy
                     : unsupported(error_) ? State::Unsupported
                                           : State::Failed;
            return;
        }
        // The holder before us may have removed the file between our open and our lock: then
        // ours is a lock on a file no one else will find.
        struct stat named {};
        if (::lstat(path_.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino) {
            state_ = State::Held;
            return;
        }
        ::close(fd_);
        fd_ = -1;
    }
    error_ = EBUSY;
    state_ = State::Busy;
}

FileLock::~FileLock() {
    if (fd_ >= 0) {
        ::unlink(path_.c_str());
        ::close(fd_);
    }
}

bool FileLock::replace(const std::string& what) {
    int err = 0;
    if (::unlink(path_.c_str()) != 0 && errno != ENOENT) {
        err = errno;
        if (err == EISDIR || err == EPERM) {
            // A directory: removed when empty, else kept, under a name of its own.
            err = ::rmdir(path_.c_str()) == 0 || errno == ENOENT ? 0 : errno;
            if (err == ENOTEMPTY || err == EEXIST) {
                const std::string base = path_.string() + ".not-a-lock-" + fileio::timestamp();
                err = EEXIST;
                for (int n = 1; n <= 100 && err == EEXIST; ++n) {
                    fs::path aside =
                        n == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
                    std::error_code ec;
                    if (fs::exists(fs::symlink_status(aside, ec))) {
                        continue;
                    }
                    err = ::rename(path_.c_str(), aside.c_str()) == 0 ? 0 : errno;
                    if (err == 0) {
                        replaced_ = what + " (moved to " + fileio::quoted(aside) + ")";
                        return true;
                    }
                }
            }
        }
    }
    if (err != 0) {
        error_ = err;
        state_ = State::Failed;
        replaced_.clear();
        return false;
    }
    replaced_ = what;
    return true;
}

std::string FileLock::error() const {
    if (state_ == State::Busy) {
        return fileio::quoted(path_) + " is held by another run of the game";
    }
    return "cannot lock " + fileio::quoted(path_) + ": " + fileio::osError(error_);
}

}  // namespace platform
