#include "platform/PersistentStore.h"

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/FileIo.h"
#include "platform/FileLock.h"
#include "platform/SetAside.h"

namespace platform {

namespace {

namespace fs = std::filesystem;
using fileio::osError;
using fileio::quoted;

constexpr std::string_view kFileName = "store.json";
constexpr std::string_view kTempInfix = ".tmp-";
// Without a lock to tell a live save from a dead one, only a temporary this old is taken as left.
constexpr auto kStaleAfter = std::chrono::minutes(10);
constexpr std::string_view kLimitName = "a store file can be";
constexpr std::string_view kDuplicateSuffix = ".duplicate";
// Reads of a file that is missing, then there, before what stands there is taken as unreadable.
constexpr int kReadRounds = 5;

SetAside asideFor(const fs::path& file) {
    return SetAside(file, {PersistentStore::kKeepAside, PersistentStore::kAsideBytes});
}

}  // namespace

PersistentStore::PersistentStore(std::filesystem::path folder, Log& log, Access access)
    : folder_(std::move(folder)),
      named_(folder_ / kFileName),
      file_(named_),
      log_(&log),
      access_(access) {
    if (access_ == Access::ReadOnly) {
        load(resolveFile());
        return;
    }
    fileio::ignoreFileSizeSignal();
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        log_->error("cannot create the store folder " + quoted(folder_) + ": " + ec.message() +
                    "; the store starts empty and saving will fail");
        return;
    }
    std::string linkProblem = resolveFile();
    if (!linkProblem.empty()) {
        // Set aside (the link itself, never what it names), so that the save writes a file.
        load(std::move(linkProblem));
        return;
    }
    {
        // Under the lock no save is under way, so every temporary there is one a killed save
        // left. Tried once: a lock held elsewhere leaves only the old ones to remove.
        FileLock lock(lockPath());
        removeLeftoverTemporaries(lock.state() == FileLock::State::Held);
    }
    load({});
}

std::string PersistentStore::resolveFile() {
    file_ = named_;
    struct stat st {};
    if (::lstat(named_.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
        return {};
    }
    std::error_code ec;
    fs::path target = fs::read_symlink(named_, ec);
    fs::path resolved = fs::canonical(named_, ec);
    if (ec) {
        return "it is a symbolic link to " + quoted(target) +
               ", which cannot be followed: " + ec.message();
    }
    struct stat named {};
    if (::stat(resolved.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) {
        return "it is a symbolic link to " + quoted(target) + ", which is " +
               (::stat(resolved.c_str(), &named) == 0 ? fileio::describeType(named)
                                                      : std::string("gone")) +
               ", not a regular file";
    }
    // Saving replaces the link's target, not the link, so that the two never part.
    if (resolved != file_) {
        log_->info("store " + quoted(named_) + " is a symbolic link; reading and saving " +
                   quoted(resolved));
    }
    file_ = resolved;
    return {};
}

fs::path PersistentStore::lockPath() const {
    // Beside the file really written, named after it: "store.lock" for "store.json".
    return file_.parent_path() / (file_.stem().string() + ".lock");
}

int PersistentStore::getInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    const int* value = std::get_if<int>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

void PersistentStore::setValue(std::string_view key, StoreValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    changed_.emplace(key);
    unsaved_ = true;
}

void PersistentStore::setInt(std::string_view key, int value) {
    setValue(key, value);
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
    setValue(key, std::string(value));
}

bool PersistentStore::hasKey(std::string_view key) const {
    return values_.contains(key);
}

void PersistentStore::removeLeftoverTemporaries(bool locked) {
    const std::string prefix = file_.filename().string() + std::string(kTempInfix);
    std::error_code ec;
    std::vector<fs::path> leftovers;
    const auto staleBefore = fs::file_time_type::clock::now() - kStaleAfter;
    for (fs::directory_iterator it(file_.parent_path(), ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!it->path().filename().string().starts_with(prefix)) {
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

int PersistentStore::readFile(StoreCodec::Decoded& decoded, std::string& problem) const {
    std::string text;
    int err = ENOENT;
    // Another run's save renames its file into place at any moment, also between a read that
    // found no file and the look at what stands there: a name that is there then is read
    // again, never taken for a link that names nothing and set aside.
    for (int round = 0; round < kReadRounds; ++round) {
        err = fileio::readAll(file_, kMaxFileBytes, kLimitName, text, problem);
        if (err != ENOENT) {
            break;
        }
        if (afterMissedRead) {
            afterMissedRead();
        }
        struct stat st {};
        if (::lstat(file_.c_str(), &st) != 0) {
            return ENOENT;
        }
        // A link whose target went since it was resolved is no store to write through.
        struct stat named {};
        if (S_ISLNK(st.st_mode) && ::stat(file_.c_str(), &named) != 0) {
            problem = "it is " + fileio::describeType(st) + " that names nothing";
            return 0;
        }
    }
    if (err == ENOENT) {
        // Only something that is not a store comes and goes this fast: kept, not saved over.
        problem =
            "it was there and gone again on each of " + std::to_string(kReadRounds) + " reads";
        return 0;
    }
    if (err != 0) {
        problem = osError(err);
    } else if (problem.empty()) {
        problem = StoreCodec::decode(text, decoded);
    }
    return 0;
}

void PersistentStore::load(std::string problem) {
    StoreCodec::Decoded decoded;
    if (problem.empty() && readFile(decoded, problem) == ENOENT) {
        return;
    }
    if (problem.empty()) {
        values_ = std::move(decoded.values);
        keepDuplicates(decoded.earlier);
        return;
    }
    openError_ = "store " + quoted(named_) + " cannot be read: " + problem;
    if (access_ == Access::ReadOnly) {
        log_->error(openError_ + "; left as it is");
        return;
    }
    std::string moveError;
    size_t removed = 0;
    fs::path aside = asideFor(file_).move(moveError, &removed);
    if (!aside.empty()) {
        log_->error(openError_ + "; moved it to " + quoted(aside) +
                    " and started with an empty store");
        if (removed > 0) {
            log_->info("removed the " + std::to_string(removed) +
                       " oldest unreadable store files set aside, to keep the newest " +
                       std::to_string(kKeepAside));
        }
    } else {
        unreadableInPlace_ = true;
        log_->error(openError_ + "; it could not be moved aside (" + moveError +
                    "), so the store starts empty and will not save over it");
    }
}

void PersistentStore::keepDuplicates(
    const std::vector<std::pair<std::string, StoreValue>>& earlier) {
    for (const auto& entry : earlier) {
        // Named, not a structured binding: clang 14 cannot capture a binding in a lambda.
        const std::string& key = entry.first;
        const StoreValue& value = entry.second;
        auto same = [&](const std::string& name) {
            auto it = values_.find(name);
            return it != values_.end() && it->second == value;
        };
        if (same(key)) {
            continue;
        }
        const std::string base = key + std::string(kDuplicateSuffix);
        std::string aside;
        bool kept = false;
        for (int n = 1; n <= 1000 && aside.empty(); ++n) {
            std::string name = n == 1 ? base : base + "-" + std::to_string(n);
            if (same(name)) {
                kept = true;
                break;
            }
            if (!values_.contains(name)) {
                aside = std::move(name);
            }
        }
        if (kept) {
            continue;
        }
        if (const auto* text = std::get_if<std::string>(&value)) {
            duplicateTexts_[key].push_back(*text);
        }
        if (aside.empty()) {
            log_->error("store " + quoted(named_) + " holds key " + StoreCodec::quotedKey(key) +
                        " more than once, and there is no free key to keep an earlier value under");
            continue;
        }
        setValue(aside, value);
        log_->error("store " + quoted(named_) + " holds key " + StoreCodec::quotedKey(key) +
                    " more than once; kept an earlier value under key " +
                    StoreCodec::quotedKey(aside));
    }
}

void PersistentStore::setMerge(std::string key, Merge merge) {
    auto pending = duplicateTexts_.find(key);
    if (pending != duplicateTexts_.end()) {
        std::vector<std::string> texts = std::move(pending->second);
        duplicateTexts_.erase(pending);
        for (const std::string& text : texts) {
            std::string mine = getString(key);
            if (hasKey(key) && std::get_if<std::string>(&values_.find(key)->second) != nullptr) {
                setString(key, merge(*this, mine, text));
            }
        }
    }
    merges_.insert_or_assign(std::move(key), std::move(merge));
}

void PersistentStore::mergeFromDisk() {
    StoreCodec::Decoded stored;
    std::string problem;
    if (readFile(stored, problem) == ENOENT) {
        return;
    }
    if (!problem.empty()) {
        // Written since this store opened, by something other than a store: kept, not merged.
        log_->error("store " + quoted(named_) + " cannot be read: " + problem +
                    "; it is moved aside before this save");
        unreadableInPlace_ = true;
        return;
    }
    // Plain keys first, so that a merge that keeps a text aside sees every key already taken.
    std::vector<std::pair<std::string, std::string>> toMerge;
    for (auto& [key, theirs] : stored.values) {
        auto mine = values_.find(key);
        if (mine == values_.end()) {
            values_.emplace(key, std::move(theirs));
            continue;
        }
        // A text with a merge is merged whether or not this store set it: a merge loses nothing
        // of either side, where taking theirs could lose what this store saved before.
        const std::string* myText = std::get_if<std::string>(&mine->second);
        const std::string* theirText = std::get_if<std::string>(&theirs);
        if (merges_.contains(key) && myText != nullptr && theirText != nullptr) {
            if (*myText != *theirText) {
                toMerge.emplace_back(key, *theirText);
            }
        } else if (!changed_.contains(key)) {
            // Set by another run since this one last read or wrote it: theirs holds.
            mine->second = std::move(theirs);
        }
    }
    keepDuplicates(stored.earlier);
    for (const auto& [key, theirs] : toMerge) {
        const Merge& merge = merges_.find(key)->second;
        std::string merged = merge(*this, getString(key), theirs);
        values_.find(key)->second = std::move(merged);
    }
}

bool PersistentStore::setAsideBeforeSave(const std::string& failed) {
    std::string moveError;
    fs::path aside = asideFor(file_).move(moveError);
    if (aside.empty()) {
        log_->error(failed + "the unreadable file there could not be moved aside (" + moveError +
                    ")");
        return false;
    }
    unreadableInPlace_ = false;
    log_->info("moved the unreadable store " + quoted(named_) + " to " + quoted(aside));
    return true;
}

void PersistentStore::flushAfter(double now, double delay) {
    if (!unsaved_) {
        unsavedSince_ = -1;
    } else if (unsavedSince_ < 0) {
        unsavedSince_ = now;
    } else if (lockBusy_ || now - unsavedSince_ >= delay) {
        (void)save();  // a failure is logged, and tried again a delay later
        unsavedSince_ = now;
    }
}

bool PersistentStore::saveWaiting(double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        if (save()) {
            return true;
        }
        if (!lockBusy_) {
            return false;
        }
        if (std::chrono::steady_clock::now() >= until) {
            log_->error("cannot save the store to " + quoted(file_) + ": " + quoted(lockPath()) +
                        " was still held by another run of the game after " +
                        std::to_string(static_cast<int>(seconds)) + " seconds");
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

bool PersistentStore::save() {
    std::string failed = "cannot save the store to " + quoted(file_) + ": ";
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
    // What "store.json" stands for may have changed since the last save (a link put there).
    if (std::string problem = resolveFile(); !problem.empty() && !unreadableInPlace_) {
        log_->error("store " + quoted(named_) + " cannot be read: " + problem +
                    "; it is moved aside before this save");
        unreadableInPlace_ = true;
    }
    failed = "cannot save the store to " + quoted(file_) + ": ";
    // From the merge to the rename, no other store on this file may save.
    FileLock lock(lockPath());
    if (!lock.replaced().empty()) {
        log_->info("replaced " + lock.replaced() + " that stood where the lock " +
                   quoted(lock.path()) + " goes; it could not guard the store");
    }
    if (lock.state() == FileLock::State::Busy) {
        if (!lockBusy_) {
            log_->info("the save to " + quoted(file_) + " waits: " + lock.error() +
                       "; it is saved as soon as the lock is free");
        }
        lockBusy_ = true;
        return false;
    }
    lockBusy_ = false;
    if (lock.state() == FileLock::State::Failed) {
        log_->error(failed + lock.error());
        return false;
    }
    if (beforeSave) {
        beforeSave();
    }
    if (!unreadableInPlace_) {
        mergeFromDisk();
    }
    if (unreadableInPlace_ && !setAsideBeforeSave(failed)) {
        return false;
    }

    std::string text;
    if (std::string fault = StoreCodec::encode(values_, text); !fault.empty()) {
        log_->error(failed + fault);
        return false;
    }
    if (text.size() > kMaxFileBytes) {
        // The next start would not read it back: the file there stays, readable.
        log_->error(failed + "it would be " + std::to_string(text.size()) +
                    " bytes, more than the " + std::to_string(kMaxFileBytes) + " " +
                    std::string(kLimitName));
        return false;
    }
    AtomicFile::Options options;
    options.notRegular = AtomicFile::NotRegular::Refuse;
    options.durable = true;
    options.mode = 0600;
    if (std::string error = AtomicFile::write(file_, text, options); !error.empty()) {
        log_->error(failed + error);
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
