#pragma once

#include <filesystem>
#include <string>

namespace platform {

// An advisory lock on a file of its own, tried once and never waited for, so that a lock held
// elsewhere costs its caller nothing but a try again later. The file is removed on release,
// so that the folder holds only what it guards. A name in its place that is not a regular file
// (a directory, a symbolic link, even a dangling one, a pipe) cannot be locked and so guards
// nothing: it is replaced, a directory that holds files moved aside first, a link's target
// left untouched.
class FileLock {
  public:
    enum class State {
        Held,
        Busy,         // another holder has it
        Unsupported,  // the file system has no locks, or no room for the file: go on without
        Failed,
    };

    explicit FileLock(std::filesystem::path path);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    State state() const { return state_; }
    // Why the lock is not held, for Busy and Failed.
    std::string error() const;
    // What stood in the lock's place and was replaced; empty when nothing was.
    const std::string& replaced() const { return replaced_; }
    const std::filesystem::path& path() const { return path_; }

  private:
    // Clears what stands at path_ and cannot be a lock; false when it could not.
    bool replace(const std::string& what);

    std::filesystem::path path_;
    int fd_ = -1;
    int error_ = 0;
    State state_ = State::Failed;
    std::string replaced_;
};

}  // namespace platform
