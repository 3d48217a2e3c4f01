/*
 * Replaces a file's bytes by resolving a link to the file it names, refusing or writing in place
 * when something other than a regular file sits there, and otherwise filling a temporary and
 * renaming it over the target. The order is fixed: create, copy the mode, write, flush, close,
 * rename, flush the folder. A failure comes back as text and success as an empty string; until the
 * rename, the old file is untouched.
 */
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <random>
#include <system_error>

#include "platform/FileIo.h"

namespace platform {

namespace {

namespace fs = std::filesystem;
using fileio::Fd;
using fileio::osError;
using fileio::quoted;

// A name no other writer uses, made and opened in one step so that none can take it between.
int createTemporary(const fs::path& file, mode_t mode, std::string& name) {
    // Shared by all threads, so two calls in one process get different values; the random start
    // and the process id keep separate processes apart.
    static std::atomic<unsigned> counter{std::random_device{}()};
    constexpr std::string_view kLetters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned n = counter.fetch_add(0x9E3779B9u) ^ static_cast<unsigned>(::getpid());
        std::string suffix;
        for (int i = 0; i < 6; ++i) {
            // Six base-62 digits hold any 32-bit value, so different numbers give different names.
            // The lowest digit comes first: 63 becomes "bbaaaa".
            suffix += kLetters[n % kLetters.size()];
            n /= static_cast<unsigned>(kLetters.size());
        }
        name = AtomicFile::tempPrefix(file) + suffix;
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
        // Only a taken name is worth another try. Any other error returns at once, with errno left
        // for write() to report.
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// A pipe whose reader has gone raises SIGPIPE, which ends the process by default; ignored, the
// write fails with EPIPE and is reported.
void ignoreBrokenPipeSignal() {
    struct sigaction current {};
    // Only the default action is replaced, so a handler the program installed stays. The change
    // holds for the whole process and is not undone.
    if (::sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
        ::signal(SIGPIPE, SIG_IGN);
    }
}

std::string writeInPlace(const fs::path& path, std::string_view bytes) {
    ignoreBrokenPipeSignal();
    // Non-blocking, so that a pipe nobody reads fails at once instead of hanging the caller.
    Fd fd(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        // Saved first, because building the message may change errno.
        int err = errno;
        return "opening " + quoted(path) + " failed: " +
               (err == ENXIO ? "it is a named pipe that no program reads" : osError(err));
    }
    // Back to blocking, so that a full pipe makes the write wait for its reader instead of failing
    // with EAGAIN.
    int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags >= 0) {
        (void)::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    }
    if (int err = fileio::writeAll(fd.get(), bytes)) {
        return "writing " + quoted(path) + " failed: " + osError(err);
    }
    if (int err = fd.close()) {
        return "closing " + quoted(path) + " failed: " + osError(err);
    }
    return {};
}

}  // namespace

fs::path AtomicFile::target(const fs::path& path) {
    struct stat st {};
    // lstat looks at the link itself. A missing path, a dangling link and a link to a device all
    // come back unchanged.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
        return path;
    }
    std::error_code ec;
    fs::path resolved = fs::canonical(path, ec);
    if (ec || !fs::is_regular_file(resolved, ec)) {
        return path;
    }
    return resolved;
}

std::string AtomicFile::tempPrefix(const fs::path& file) {
    return file.string() + ".tmp-";
}

std::string AtomicFile::write(const fs::path& path, std::string_view bytes,
                              const Options& options) {
    const fs::path file = target(path);
    struct stat st {};
    const bool exists = ::stat(file.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) {
        if (S_ISDIR(st.st_mode) || options.notRegular == NotRegular::Refuse) {
            return quoted(file) + " is " + fileio::describeType(st) +
                   ", not a regular file; nothing was written";
        }
        return writeInPlace(file, bytes);
    }

    // Beside the file, which a link may have put in another folder: a rename stays in one.
    std::string temp;
    Fd fd(createTemporary(file, options.mode, temp));
    if (fd.get() < 0) {
        return "cannot create a temporary file in " + quoted(file.parent_path()) + ": " +
               osError(errno);
    }
    // The error code is passed by value, so it is read before unlink can overwrite errno.
    auto fail = [&](std::string_view step, int err) {
        ::unlink(temp.c_str());
        return std::string(step) + " \"" + temp + "\" failed: " + osError(err);
    };
    // The umask may have cut the mode given at creation; fchmod sets the old file's permission
    // bits exactly.
    if (exists && ::fchmod(fd.get(), st.st_mode & 07777) != 0) {
        return fail("setting the mode of", errno);
    }
    if (int err = fileio::writeAll(fd.get(), bytes)) {
        return fail("writing", err);
    }
    if (options.durable) {
        if (int err = fileio::syncFd(fd.get())) {
            return fail("flushing", err);
        }
    }
    if (int err = fd.close()) {
        return fail("closing", err);
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        return fail("renaming", errno);
    }
    if (options.durable) {
        // A bare name such as "save.json" has an empty parent path, so the current folder is
        // flushed.
        const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
        if (int err = fileio::syncFolder(folder)) {
            return "the new file is in place, but flushing the folder " + quoted(folder) +
                   " failed: " + osError(err);
        }
    }
    return {};
}

}  // namespace platform
