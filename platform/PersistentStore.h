#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "platform/Log.h"

namespace platform {

// Key-value store of integers and texts that survives runs of the game.
//
// Values live in memory; save() writes all of them durably and atomically to
// "store.json" in the store's folder (temporary file, flush, rename), so the
// file on disk always holds either the old or the new state, never a mix.
// A file that cannot be read at open (not JSON, not of this shape, too large, not a
// regular file) is moved aside (never overwritten) and the error is logged; the store
// then starts empty. A "store.json" that is a symbolic link is read and saved through.
class PersistentStore {
  public:
    enum class Access {
        ReadWrite,
        // For a tool that looks: creates, removes and moves nothing, and never saves.
        ReadOnly,
    };

    PersistentStore(std::filesystem::path folder, Log& log, Access access = Access::ReadWrite);

    // A store file larger than this is not read: no state the game writes comes near it.
    static constexpr size_t kMaxFileBytes = 4 * 1024 * 1024;
    // Nor one whose arrays and objects nest deeper than this; the game's own nest two deep.
    static constexpr size_t kMaxNesting = 64;

    [[nodiscard]] int getInt(std::string_view key, int defaultValue = 0) const;
    void setInt(std::string_view key, int value);
    [[nodiscard]] std::string getString(std::string_view key,
                                        std::string_view defaultValue = {}) const;
    void setString(std::string_view key, std::string_view value);
    [[nodiscard]] bool hasKey(std::string_view key) const;

    // Writes every value to disk. Returns false (and logs why) when it could not.
    [[nodiscard]] bool save();
    // Why the file could not be read at open (also logged); empty when it could, or was absent.
    const std::string& openError() const { return openError_; }
    // A value was set since the last save that reached the disk.
    [[nodiscard]] bool hasUnsavedChanges() const { return unsaved_; }
    // For a backend that flushes by itself, called every frame with a clock in
    // seconds: saves once a change has waited `delay` unsaved, so that a crash
    // or a kill loses no more than that. A save that fails is tried again a
    // delay later.
    void flushAfter(double now, double delay);
    // Two stores may share a folder (two windows, or a tool beside the game): each save first
    // reads the file again, under a lock on the folder, and keeps what the other saved. A text
    // with a merge becomes merge(mine, theirs); any other key that this store set since its last
    // save keeps this store's value, and every other key takes the value on disk.
    using Merge = std::function<std::string(const std::string& mine, const std::string& theirs)>;
    void setMerge(std::string key, Merge merge);
    // Called as each save begins, before the file is read for the merge: for a backend whose
    // disk is a copy of storage that others share (a web page's), to bring the copy up to date.
    std::function<void()> beforeSave;
    // Called after each save that reached the disk, with the text written: for
    // a backend whose disk does not outlive the process (a web page's) to keep it.
    std::function<void(const std::string& text)> onSaved;

    const std::filesystem::path& file() const { return file_; }
    // Where the store logs, for its users to report on what they find in it.
    Log& log() const { return *log_; }

  private:
    using Value = std::variant<int, std::string>;

    // Follows a store file that is a symbolic link; says why when it cannot be followed.
    std::string followLink();
    // Reads the file, or treats it as unreadable for `problem` when that is given.
    void load(std::string problem);
    // Removes what killed saves left: every temporary when `locked`, else only old ones.
    void removeLeftoverTemporaries(bool locked);
    void mergeFromDisk();
    // Renames the unreadable store file to a fresh name; empty on failure, with `error` set.
    std::filesystem::path moveAside(std::string& error);
    bool serialize(std::string& text);

    std::filesystem::path folder_;
    std::filesystem::path file_;
    Log* log_;
    Access access_;
    std::string openError_;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> changed_;  // keys set since the last save
    std::map<std::string, Merge, std::less<>> merges_;
    // Set while an unreadable store file could not be moved aside: saving would destroy it.
    bool unreadableInPlace_ = false;
    bool unsaved_ = false;
    double unsavedSince_ = -1;  // by flushAfter's clock; negative: not yet seen
};

}  // namespace platform
