#include "platform/PersistentStore.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace platform {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view kFileName = "store.json";
// Temporaries share this prefix so that an open can recognise those left by a killed save.
constexpr std::string_view kTempPrefix = "store.json.tmp-";
constexpr std::string_view kAsidePrefix = "store.json.unreadable-";
constexpr std::string_view kLockName = "store.lock";
// Without a lock to tell a live save from a dead one, only a temporary this old is taken as left.
constexpr auto kStaleAfter = std::chrono::minutes(10);
constexpr int kFormat = 1;

std::string osError(int code) {
    return std::error_code(code, std::generic_category()).message();
}

std::string quoted(const fs::path& path) {
    return "\"" + path.string() + "\"";
}

// Closes on every path out of save(), so an early return cannot leak the descriptor.
class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    // Reports the close error, which is where some file systems first say the write failed.
    int close() {
        int rc = ::close(fd_);
        fd_ = -1;
        return rc == 0 ? 0 : errno;
    }

  private:
    int fd_;
};

int writeAll(int fd, std::string_view data) {
    // A write that takes nothing, again and again, would otherwise loop for ever.
    int idle = 0;
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (n == 0) {
            if (++idle == 100) {
                return EIO;
            }
            continue;
        }
        idle = 0;
        data.remove_prefix(static_cast<size_t>(n));
    }
    return 0;
}

// Past a file-size limit (ulimit -f) a write raises SIGXFSZ, which ends the process by default;
// ignored, the write fails with EFBIG instead, and the save reports it like a full disk.
void ignoreFileSizeSignal() {
#ifdef SIGXFSZ
    struct sigaction current {};
    if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
        ::signal(SIGXFSZ, SIG_IGN);
    }
#endif
}

int syncFd(int fd) {
#ifdef __APPLE__
    // Apple's fsync leaves the data in the drive's cache; only F_FULLFSYNC reaches the medium.
    if (::fcntl(fd, F_FULLFSYNC) == 0) {
        return 0;
    }
#endif
    return ::fsync(fd) == 0 ? 0 : errno;
}

std::string describeType(const struct stat& st) {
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
        default:
            return "not a regular file";
    }
}

// Reads the whole file into `out`. Returns 0 and an empty `problem` on success, ENOENT when
// there is no file, or another OS error; a file that must not be read (not a regular file, or
// too large) gives 0 and says why in `problem`. Never blocks on a pipe or a device: the open is
// non-blocking and the type is checked before the first read.
int readAll(const fs::path& path, std::string& out, std::string& problem) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        return errno;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        return errno;
    }
    if (!S_ISREG(st.st_mode)) {
        problem = "it is " + describeType(st) + ", not a regular file";
        return 0;
    }
    auto tooLarge = [&](uint64_t size) {
        problem = "it is " + std::to_string(size) + " bytes, more than the " +
                  std::to_string(PersistentStore::kMaxFileBytes) + " a store file can be";
    };
    if (static_cast<uint64_t>(st.st_size) > PersistentStore::kMaxFileBytes) {
        tooLarge(static_cast<uint64_t>(st.st_size));
        return 0;
    }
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
        if (out.size() > PersistentStore::kMaxFileBytes) {
            tooLarge(out.size());
            out.clear();
            return 0;
        }
    }
}

// The deepest nesting of arrays and objects outside strings, and where it first passes `limit`.
// The document is checked before it is parsed, so that nothing later (the parser, the
// description of a bad value, the destructor) meets a document deep enough to exhaust the stack.
std::string nestingFault(std::string_view text, size_t limit) {
    size_t depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) {
                return "arrays and objects are nested more than " + std::to_string(limit) +
                       " deep at byte offset " + std::to_string(i);
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return {};
}

// A value as an error message shows it: numbers, texts, booleans and null in full (texts cut
// short), arrays and objects by their type only.
std::string describe(const json& value) {
    if (value.is_structured()) {
        return value.type_name();
    }
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    constexpr size_t kShown = 80;
    if (text.size() > kShown) {
        text = text.substr(0, kShown) + "...";
    }
    return text;
}

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32] = "00000000-000000";
    if (::localtime_r(&now, &local) != nullptr) {
        std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    }
    return text;
}

// Checks the document's shape and fills `values`; on a fault returns what is wrong.
std::string decode(const json& doc,
                   std::map<std::string, std::variant<int, std::string>, std::less<>>& values) {
    if (!doc.is_object()) {
        return std::string("the top level is ") + doc.type_name() + ", expected an object";
    }
    auto format = doc.find("format");
    if (format == doc.end()) {
        return "\"format\" is missing";
    }
    if (!format->is_number_integer() || *format != kFormat) {
        return "\"format\" is " + describe(*format) + ", this version reads only " +
               std::to_string(kFormat);
    }
    auto stored = doc.find("values");
    if (stored == doc.end()) {
        return "\"values\" is missing";
    }
    if (!stored->is_object()) {
        return std::string("\"values\" is ") + stored->type_name() + ", expected an object";
    }
    for (const auto& [key, value] : stored->items()) {
        std::string where =
            "the value of key " + json(key).dump(-1, ' ', false, json::error_handler_t::replace);
        if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else if (value.is_number_unsigned()) {
            auto number = value.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                return where + " is " + describe(value) + ", outside the 32-bit integer range";
            }
            values.emplace(key, static_cast<int>(number));
        } else if (value.is_number_integer()) {
            auto number = value.get<std::int64_t>();
            if (number < std::numeric_limits<int>::min() ||
                number > std::numeric_limits<int>::max()) {
                return where + " is " + describe(value) + ", outside the 32-bit integer range";
            }
            values.emplace(key, static_cast<int>(number));
        } else if (value.is_number_float()) {
            return where + " is " + describe(value) + ", not a whole number";
        } else {
            return where + " is " + value.type_name() + ", expected an integer or a text";
        }
    }
    return {};
}

using Values = std::map<std::string, std::variant<int, std::string>, std::less<>>;

// Fills `values` from the text of a store file; on a fault returns what is wrong.
std::string parse(const std::string& text, Values& values) {
    std::string problem = nestingFault(text, PersistentStore::kMaxNesting);
    if (!problem.empty()) {
        return problem;
    }
    try {
        return decode(json::parse(text), values);
    } catch (const json::parse_error& e) {
        // The parser counts bytes from 1; people and hex editors count offsets from 0.
        size_t offset = e.byte > 0 ? e.byte - 1 : 0;
        return "not valid JSON at byte offset " + std::to_string(offset) + ": " + e.what();
    } catch (const json::exception& e) {
        // A number too large for a double (1e400), say.
        return std::string("not a store the game can read: ") + e.what();
    }
}

// Serialises the saves of every store on one folder, in this process and others: an advisory
// lock on "store.lock", removed on release so that the folder holds only the store. Whoever
// locked a lock file that was removed meanwhile tries again with the new one.
class FolderLock {
  public:
    enum class State { Held, Unsupported, Busy, Failed };

    explicit FolderLock(const fs::path& folder) : path_(folder / kLockName) {
        // Saves hold the lock for milliseconds; a holder that keeps it this long is stuck.
        for (int attempt = 0; attempt < 500; ++attempt) {
            fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
            if (fd_ < 0) {
                error_ = errno;
                // A folder that cannot take the file cannot take a save either; that step says so.
                state_ = unsupported(error_) || error_ == EROFS || error_ == EACCES
                             ? State::Unsupported
                             : State::Failed;
                return;
            }
            if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
                error_ = errno;
                ::close(fd_);
                fd_ = -1;
                if (error_ == EWOULDBLOCK || error_ == EINTR) {
                    ::usleep(10000);
                    continue;
                }
                state_ = unsupported(error_) ? State::Unsupported : State::Failed;
                return;
            }
            struct stat held {};
            struct stat named {};
            if (::fstat(fd_, &held) == 0 && ::stat(path_.c_str(), &named) == 0 &&
                held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
                state_ = State::Held;
                return;
            }
            ::close(fd_);
            fd_ = -1;
        }
        state_ = State::Busy;
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() {
        if (fd_ >= 0) {
            ::unlink(path_.c_str());
            ::close(fd_);
        }
    }

    State state() const { return state_; }
    // Why the lock could not be had, for State::Failed and State::Busy.
    std::string error() const {
        if (state_ == State::Busy) {
            return "another run of the game has held " + quoted(path_) + " for 5 seconds";
        }
        return "cannot lock " + quoted(path_) + ": " + osError(error_);
    }

  private:
    static bool unsupported(int err) { return err == ENOLCK || err == EOPNOTSUPP || err == ENOSYS; }

    fs::path path_;
    int fd_ = -1;
    int error_ = 0;
    State state_ = State::Failed;
};

// Empty when `text` is valid UTF-8, else the serializer's description of the bad byte.
std::string utf8Fault(const std::string& text) {
    try {
        (void)json(text).dump();
        return {};
    } catch (const json::type_error& e) {
        return e.what();
    }
}

}  // namespace

PersistentStore::PersistentStore(std::filesystem::path folder, Log& log, Access access)
    : folder_(std::move(folder)), file_(folder_ / kFileName), log_(&log), access_(access) {
    if (access_ == Access::ReadOnly) {
        load(followLink());
        return;
    }
    ignoreFileSizeSignal();
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        log_->error("cannot create the store folder " + quoted(folder_) + ": " + ec.message() +
                    "; the store starts empty and saving will fail");
        return;
    }
    // Under the lock no save is under way, so every temporary there is one a killed save left.
    FolderLock lock(folder_);
    removeLeftoverTemporaries(lock.state() == FolderLock::State::Held);
    std::string linkProblem = followLink();
    load(linkProblem);
}

std::string PersistentStore::followLink() {
    struct stat st {};
    if (::lstat(file_.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
        return {};
    }
    std::error_code ec;
    fs::path target = fs::read_symlink(file_, ec);
    fs::path resolved = fs::canonical(file_, ec);
    if (ec) {
        return "it is a symbolic link to " + quoted(target) +
               ", which cannot be followed: " + ec.message();
    }
    // Saving replaces the link's target, not the link, so that the two never part.
    log_->info("store " + quoted(file_) + " is a symbolic link; reading and saving " +
               quoted(resolved));
    file_ = resolved;
    return {};
}

int PersistentStore::getInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    const int* value = std::get_if<int>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

void PersistentStore::setInt(std::string_view key, int value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
    changed_.emplace(key);
    unsaved_ = true;
}

std::string PersistentStore::getString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return std::string(defaultValue);
    }
    const std::string* value = std::get_if<std::string>(&it->second);
    return value != nullptr ? *value : std::string(defaultValue);
}

void PersistentStore::setString(std::string_view key, std::string_view value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::string(value));
    } else {
        it->second = std::string(value);
    }
    changed_.emplace(key);
    unsaved_ = true;
}

bool PersistentStore::hasKey(std::string_view key) const {
    return values_.contains(key);
}

void PersistentStore::removeLeftoverTemporaries(bool locked) {
    std::error_code ec;
    std::vector<fs::path> leftovers;
    const auto staleBefore = fs::file_time_type::clock::now() - kStaleAfter;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->path().filename().string().starts_with(kTempPrefix)) {
            continue;
        }
        std::error_code timeError;
        const auto written = fs::last_write_time(it->path(), timeError);
        if (locked || (!timeError && written < staleBefore)) {
            leftovers.push_back(it->path());
        }
    }
    for (const fs::path& path : leftovers) {
        // Best effort: a leftover that stays is harmless, it is never read.
        if (fs::remove(path, ec)) {
            log_->info("removed " + quoted(path) + ", left by a save that did not finish");
        }
    }
}

void PersistentStore::load(std::string problem) {
    std::string text;
    int err = problem.empty() ? readAll(file_, text, problem) : 0;
    if (err == ENOENT) {
        return;
    }
    if (err != 0) {
        problem = osError(err);
    } else if (problem.empty()) {
        problem = parse(text, values_);
    }
    if (problem.empty()) {
        return;
    }
    values_.clear();
    openError_ = "store " + quoted(file_) + " cannot be read: " + problem;
    if (access_ == Access::ReadOnly) {
        log_->error(openError_ + "; left as it is");
        return;
    }
    std::string moveError;
    fs::path aside = moveAside(moveError);
    if (!aside.empty()) {
        log_->error("store " + quoted(file_) + " cannot be read: " + problem + "; moved it to " +
                    quoted(aside) + " and started with an empty store");
    } else {
        unreadableInPlace_ = true;
        log_->error("store " + quoted(file_) + " cannot be read: " + problem +
                    "; it could not be moved aside (" + moveError +
                    "), so the store starts empty and will not save over it");
    }
}

void PersistentStore::setMerge(std::string key, Merge merge) {
    merges_.insert_or_assign(std::move(key), std::move(merge));
}

void PersistentStore::mergeFromDisk() {
    // Only a regular file holds a state to merge; the rename reports anything else in its place.
    struct stat st {};
    if (::stat(file_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        return;
    }
    std::string text;
    std::string problem;
    int err = readAll(file_, text, problem);
    if (err == ENOENT) {
        return;
    }
    Values stored;
    if (err != 0) {
        problem = osError(err);
    } else if (problem.empty()) {
        problem = parse(text, stored);
    }
    if (!problem.empty()) {
        // Written since this store opened, by something other than a store: kept, not merged.
        log_->error("store " + quoted(file_) + " cannot be read: " + problem +
                    "; it is moved aside before this save");
        unreadableInPlace_ = true;
        return;
    }
    for (auto& [key, theirs] : stored) {
        auto mine = values_.find(key);
        if (mine == values_.end()) {
            values_.emplace(key, std::move(theirs));
            continue;
        }
        // A text with a merge is merged whether or not this store set it: a merge loses nothing
        // of either side, where taking theirs could lose what this store saved before.
        auto merge = merges_.find(key);
        const std::string* myText = std::get_if<std::string>(&mine->second);
        const std::string* theirText = std::get_if<std::string>(&theirs);
        if (merge != merges_.end() && myText != nullptr && theirText != nullptr) {
            if (*myText != *theirText) {
                mine->second = merge->second(*myText, *theirText);
            }
        } else if (!changed_.contains(key)) {
            // Set by another run since this one last read or wrote it: theirs holds.
            mine->second = std::move(theirs);
        }
    }
}

std::filesystem::path PersistentStore::moveAside(std::string& error) {
    const std::string base = (folder_ / kAsidePrefix).string() + timestamp();
    for (int n = 1; n <= 10000; ++n) {
        fs::path target = n == 1 ? base : base + "-" + std::to_string(n);
        // link() refuses an existing target, where rename() would silently replace it.
        if (::link(file_.c_str(), target.c_str()) == 0) {
            // Should the unlink fail, the bytes are still safe under the new name.
            ::unlink(file_.c_str());
            return target;
        }
        int err = errno;
        if (err == EEXIST) {
            continue;
        }
        // A file system without hard links answers in one of these ways (a web page's
        // in-memory one with EMLINK).
        if (err != EPERM && err != EOPNOTSUPP && err != ENOSYS && err != EMLINK) {
            error = target.string() + ": " + osError(err);
            return {};
        }
        // No hard links here (a directory, or a file system without them): check, then rename.
        std::error_code ec;
        if (fs::exists(fs::symlink_status(target, ec))) {
            continue;
        }
        if (::rename(file_.c_str(), target.c_str()) != 0) {
            error = target.string() + ": " + osError(errno);
            return {};
        }
        return target;
    }
    error = "every name from " + base + " to " + base + "-10000 is taken";
    return {};
}

bool PersistentStore::serialize(std::string& text) {
    json values = json::object();
    for (const auto& [key, value] : values_) {
        // JSON holds only UTF-8; check each name and text so that the error can say which key.
        const std::string* string = std::get_if<std::string>(&value);
        std::string fault = utf8Fault(key);
        std::string_view what = "name";
        if (fault.empty() && string != nullptr) {
            fault = utf8Fault(*string);
            what = "text";
        }
        if (!fault.empty()) {
            log_->error("cannot save the store to " + quoted(file_) + ": the " + std::string(what) +
                        " of key " +
                        json(key).dump(-1, ' ', false, json::error_handler_t::replace) +
                        " is not valid UTF-8 (" + fault + ")");
            return false;
        }
        if (string != nullptr) {
            values[key] = *string;
        } else {
            values[key] = std::get<int>(value);
        }
    }
    json doc = {{"format", kFormat}, {"values", std::move(values)}};
    text = doc.dump(2) + "\n";
    return true;
}

void PersistentStore::flushAfter(double now, double delay) {
    if (!unsaved_) {
        unsavedSince_ = -1;
    } else if (unsavedSince_ < 0) {
        unsavedSince_ = now;
    } else if (now - unsavedSince_ >= delay) {
        (void)save();  // a failure is logged, and tried again a delay later
        unsavedSince_ = now;
    }
}

bool PersistentStore::save() {
    const std::string failed = "cannot save the store to " + quoted(file_) + ": ";
    if (access_ == Access::ReadOnly) {
        log_->error(failed + "it was opened for reading only");
        return false;
    }
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        log_->error(failed + "cannot create the folder " + quoted(folder_) + ": " + ec.message());
        return false;
    }
    // From the merge to the rename, no other store on this folder may save.
    FolderLock lock(folder_);
    if (lock.state() == FolderLock::State::Busy || lock.state() == FolderLock::State::Failed) {
        log_->error(failed + lock.error());
        return false;
    }
    if (beforeSave) {
        beforeSave();
    }
    if (!unreadableInPlace_) {
        mergeFromDisk();
    }
    if (unreadableInPlace_) {
        std::string moveError;
        fs::path aside = moveAside(moveError);
        if (aside.empty()) {
            log_->error(failed + "the unreadable file there could not be moved aside (" +
                        moveError + ")");
            return false;
        }
        unreadableInPlace_ = false;
        log_->info("moved the unreadable store " + quoted(file_) + " to " + quoted(aside));
    }

    std::string text;
    if (!serialize(text)) {
        return false;
    }

    // A unique name, so that two stores on one folder cannot write into each other's temporary.
    // Beside the file, which a link may have put in another folder: a rename stays in one.
    const fs::path fileFolder = file_.parent_path();
    std::string temp = (fileFolder / kTempPrefix).string() + "XXXXXX";
    Fd fd(::mkstemp(temp.data()));
    if (fd.get() < 0) {
        log_->error(failed + "cannot create a temporary file in " + quoted(fileFolder) + ": " +
                    osError(errno));
        return false;
    }
    auto fail = [&](std::string_view step, int err) {
        log_->error(failed + std::string(step) + " \"" + temp + "\" failed: " + osError(err));
        ::unlink(temp.c_str());
        return false;
    };
    if (int err = writeAll(fd.get(), text)) {
        return fail("writing", err);
    }
    if (int err = syncFd(fd.get())) {
        return fail("flushing", err);
    }
    if (int err = fd.close()) {
        return fail("closing", err);
    }
    if (::rename(temp.c_str(), file_.c_str()) != 0) {
        return fail("renaming", errno);
    }

    // The rename is durable only once the folder's entry is on disk.
    Fd dir(::open(fileFolder.c_str(), O_RDONLY | O_DIRECTORY));
    int err = dir.get() < 0 ? errno : syncFd(dir.get());
    if (err != 0) {
        log_->error(failed + "the new state is in place, but flushing the folder " +
                    quoted(fileFolder) + " failed: " + osError(err));
        return false;
    }
    unsaved_ = false;
    changed_.clear();
    if (onSaved) {
        onSaved(text);
    }
    return true;
}

}  // namespace platform
