#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"
#include "platform/StoreCodec.h"

namespace platform {

// Key-value store of integers and texts that survives runs of the game.
//
// Values live in memory; save() writes all of them durably and atomically to "store.json" in
// the store's folder (see AtomicFile), so the file on disk always holds either the old or the
// new state, never a mix. A file that cannot be read (not JSON, not of this shape, too large,
// not a regular file, a link to something that is not one) is set aside (see SetAside), never
// overwritten, and the error is logged; the store then starts empty. A "store.json" that is a
// symbolic link to a regular file is read and saved through; the lock is taken beside the file
// that is really written, so that two folders linked to one file share it.
class PersistentStore {
  public:
    enum class Access {
        ReadWrite,
        // For a tool that looks: creates, removes and moves nothing, and never saves.
        ReadOnly,
    };

    // Two stores may share a file (two windows, or a tool beside the game): each save first
    // reads the file again, under a lock, and keeps what the other saved. A text with a merge
    // becomes merge(store, mine, theirs), which may set other keys of `store` (to keep a text
    // aside, say); any other key that this store set since its last save keeps this store's
    // value, and every other key takes the value on disk.
    using Merge = std::function<std::string(PersistentStore& store, const std::string& mine,
                                            const std::string& theirs)>;
    using Merges = std::map<std::string, Merge, std::less<>>;

    PersistentStore(std::filesystem::path folder, Log& log, Access access = Access::ReadWrite);

    // A store file larger than this is not read, and none larger is ever written.
    static constexpr size_t kMaxFileBytes = 4 * 1024 * 1024;
    static constexpr size_t kMaxNesting = StoreCodec::kMaxNesting;
    // Files set aside beside the store: the newest this many, and no more bytes than this.
    static constexpr size_t kKeepAside = 5;
    static constexpr size_t kAsideBytes = 8 * kMaxFileBytes;

    [[nodiscard]] int getInt(std::string_view key, int defaultValue = 0) const;
    void setInt(std::string_view key, int value);
    [[nodiscard]] std::string getString(std::string_view key,
                                        std::string_view defaultValue = {}) const;
    void setString(std::string_view key, std::string_view value);
    [[nodiscard]] bool hasKey(std::string_view key) const;

    // Writes every value to disk. Returns false (and logs why) when it could not. Never waits:
    // while another run holds the lock the save is put off (lockBusy()), and flushAfter() tries
    // again every frame until it is free.
    [[nodiscard]] bool save();
    // For the last save of a run, when no frame is waiting: tries for up to `seconds` while
    // another run holds the lock.
    [[nodiscard]] bool saveWaiting(double seconds);
    // The last save found the lock held by another run; the changes are still unsaved.
    [[nodiscard]] bool lockBusy() const { return lockBusy_; }
    // Why the file could not be read at open (also logged); empty when it could, or was absent.
    const std::string& openError() const { return openError_; }
    // A value was set since the last save that reached the disk.
    [[nodiscard]] bool hasUnsavedChanges() const { return unsaved_; }
    // For a backend that flushes by itself, called every frame with a clock in
    // seconds: saves once a change has waited `delay` unsaved, so that a crash
    // or a kill loses no more than that. A save that fails is tried again a
    // delay later; one put off by a held lock at the next frame.
    void flushAfter(double now, double delay);
    // Installs the merge of a text key. Values that the file held twice under the key (the
    // earlier ones are kept aside under "KEY.duplicate[-N]" as the file opens) are merged in.
    void setMerge(std::string key, Merge merge);
    // Called as each save begins, before the file is read for the merge: for a backend whose
    // disk is a copy of storage that others share (a web page's), to bring the copy up to date.
    std::function<void()> beforeSave;
    // Called each time a read of the file (as the store opens, or as a save merges) finds none,
    // before it looks at what stands in the file's place: for a test to put a file there just
    // then, as another run's save may.
    std::function<void()> afterMissedRead;
    // Called after each save that reached the disk, with the text written: for
    // a backend whose disk does not outlive the process (a web page's) to keep it.
    std::function<void(const std::string& text)> onSaved;

    // The file read and written: "store.json" in the folder, or the file it links to.
    const std::filesystem::path& file() const { return file_; }
    // Where the store logs, for its users to report on what they find in it.
    Log& log() const { return *log_; }

  private:
    // Finds the file that "store.json" stands for; says why when it cannot be the store.
    std::string resolveFile();
    std::filesystem::path lockPath() const;
    // Reads the file, or treats it as unreadable for `problem` when that is given.
    void load(std::string problem);
    // Reads and decodes the file; ENOENT when there is none, else 0 with `problem` set or not.
    int readFile(StoreCodec::Decoded& decoded, std::string& problem) const;
    // Keeps each earlier value of a key the file held twice under a key of its own.
    void keepDuplicates(const std::vector<std::pair<std::string, StoreValue>>& earlier);
    // Removes what killed saves left: every temporary when `locked`, else only old ones.
    void removeLeftoverTemporaries(bool locked);
    void mergeFromDisk();
    // Sets the unreadable file aside before it is saved over; false, logged, when it cannot be.
    bool setAsideBeforeSave(const std::string& failed);
    void setValue(std::string_view key, StoreValue value);

    std::filesystem::path folder_;
    std::filesystem::path named_;  // "store.json" in the folder
    std::filesystem::path file_;
    Log* log_;
    Access access_;
    std::string openError_;
    StoreValues values_;
    std::set<std::string, std::less<>> changed_;  // keys set since the last save
    Merges merges_;
    // Earlier text values of keys the file held twice, merged in when the key's merge comes.
    std::map<std::string, std::vector<std::string>, std::less<>> duplicateTexts_;
    // Set while an unreadable store file could not be moved aside: saving would destroy it.
    bool unreadableInPlace_ = false;
    bool unsaved_ = false;
    bool lockBusy_ = false;
    double unsavedSince_ = -1;  // by flushAfter's clock; negative: not yet seen
};

}  // namespace platform
