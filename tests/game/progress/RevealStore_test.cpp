#include "game/progress/RevealStore.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/progress/Base64.h"
#include "game/progress/DeserializeError.h"
#include "game/progress/SaveKey.h"
#include "game/progress/SerializeUtils.h"
#include "platform/Log.h"
#include "platform/PersistentStore.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class CaptureSink : public platform::LogSink {
  public:
    void write(platform::LogLevel level, std::string_view message) override {
        lines.emplace_back(message);
        errors += level == platform::LogLevel::Error ? 1 : 0;
    }
    std::vector<std::string> lines;
    int errors = 0;
};

class RevealStoreTest : public testing::Test {
  protected:
    RevealStoreTest()
        : folder_(fs::path(testing::TempDir()) /
                  ("reveal-store-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name())),
          log_(sink_) {
        fs::remove_all(folder_);
        RevealStore::installMerge(store_);
    }
    ~RevealStoreTest() override { fs::remove_all(folder_); }

    // The raw text under the key, without the default text that storedText gives for an absent
    // key.
    std::string stored() const { return store_.getString(SaveKey::REVEAL_CAT_ID_LIST); }

    fs::path folder_;
    CaptureSink sink_;
    platform::Log log_;
    platform::PersistentStore store_{folder_, log_};
};

TEST_F(RevealStoreTest, AbsentKeyReadsAsTheEmptyListAndWritesNothing) {
    // 256 bytes make 86 groups of three, the last one padded, and 86 * 4 is 344.
    EXPECT_EQ(RevealStore::defaultText().size(), 344u);
    EXPECT_EQ(RevealStore::storedText(store_), RevealStore::defaultText());
    const CatIdList list = RevealStore::read(store_);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.version(), 0);
    EXPECT_EQ(list.capacity(), 0);
    EXPECT_FALSE(store_.hasKey(SaveKey::REVEAL_CAT_ID_LIST));
}

TEST_F(RevealStoreTest, FindsAppendInOrderAndGrowTheTextAtThe9thAnd65thFind) {
    std::vector<size_t> lengths;
    // Ids in descending order, so that list order differs from id order.
    for (int32_t id = 520; id >= 0; --id) {
        ASSERT_TRUE(RevealStore::recordFind(store_, id));
        lengths.push_back(stored().size());
    }
    // lengths[i] is the text length after i + 1 finds, so index 8 is the 9th find, which takes the
    // array from 8 to 16 entries.
    EXPECT_EQ(lengths[0], 344u);
    EXPECT_EQ(lengths[7], 344u);
    EXPECT_EQ(lengths[8], 684u);
    EXPECT_EQ(lengths[63], 684u);
    EXPECT_EQ(lengths[64], 1912u);
    EXPECT_EQ(lengths[520], 11468u);

    const CatIdList list = RevealStore::read(store_);
    EXPECT_EQ(list.count(), 521);
    EXPECT_EQ(list.version(), 521);
    // 521 ids do not fit in 512 entries, so the array has doubled once more.
    EXPECT_EQ(list.capacity(), 1024);
    for (int32_t i = 0; i < 521; ++i) {
        EXPECT_EQ(list.ids()[static_cast<size_t>(i)], 520 - i);
    }
}

TEST_F(RevealStoreTest, RefindingACatLeavesTheTextUnchanged) {
    RevealStore::recordFind(store_, 12);
    RevealStore::recordFind(store_, 30);
    const std::string before = stored();
    // An append would raise the count and the change counter, so an equal text shows that nothing
    // was added.
    EXPECT_FALSE(RevealStore::recordFind(store_, 12));
    EXPECT_EQ(stored(), before);
}

TEST_F(RevealStoreTest, ListsReadBeforeAFindAreTheCallersOwn) {
    CatIdList mine = RevealStore::read(store_);
    mine.add(99);
    // The added 99 stays in the caller's list, and below the stored 5 does not show up in it.
    EXPECT_EQ(RevealStore::read(store_).count(), 0);
    RevealStore::recordFind(store_, 5);
    EXPECT_EQ(mine.count(), 1);
    EXPECT_TRUE(RevealStore::read(store_).contains(5));
}

TEST_F(RevealStoreTest, RecordingAFindDoesNotSaveTheStore) {
    RevealStore::recordFind(store_, 3);
    // A second store on the folder sees only what was saved, so it shows whether the find has left
    // memory.
    platform::PersistentStore reopened(folder_, log_);
    EXPECT_FALSE(reopened.hasKey(SaveKey::REVEAL_CAT_ID_LIST));
    ASSERT_TRUE(store_.save());
    platform::PersistentStore saved(folder_, log_);
    EXPECT_TRUE(RevealStore::read(saved).contains(3));
}

std::string nullListText() {
    // Header, ObjectNull, MessageEnd.
    const std::vector<uint8_t> bytes = {0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1,
                                        0, 0, 0, 0, 0, 0,    0,    10,   11};
    return SaveList::Base64::encode(bytes);
}

// Ids wrap at 521, so the 522nd is 0 again: each id is a valid cat and only their number is too
// high.
std::string listOf(int32_t count) {
    CatIdList list;
    for (int32_t id = 0; id < count; ++id) {
        list.add(id % 521);
    }
    return SaveList::SerializeUtils::Serialize(list);
}

// The strict read still fails on an unreadable text and leaves it; the game's own users keep the
// text under a key of its own, say so once, and go on with a new collection.
TEST_F(RevealStoreTest, UnreadableCollectionIsKeptAsideOnceAndAFindStartsANewOne) {
    struct Case {
        const char* name;
        std::string text;
        const char* problem;
        // False for a text that decodes to a proper list and is refused only for its size, which
        // read does not check.
        bool strictReadFails;
    };
    const std::vector<Case> cases = {
        {"bad Base64", "not Base64!!", "format error", true},
        {"not a list", SaveList::Base64::encode(std::vector<uint8_t>(40, 7)), "serialization error",
         true},
        {"null list", nullListText(), "it is a null list", true},
        {"more ids than cats", listOf(522), "it holds 522 ids, more than the 521 cats", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sink_.lines.clear();
        // A text kept aside by the case before would otherwise still be there, and this case's
        // text would get a numbered key.
        fs::remove_all(folder_);
        platform::PersistentStore store(folder_, log_);
        store.setString(SaveKey::REVEAL_CAT_ID_LIST, c.text);
        if (c.strictReadFails) {
            EXPECT_ANY_THROW(RevealStore::read(store));
        }

        // The first find sets the bad text aside and starts a list; the second already meets a
        // readable one, so a single line is logged.
        EXPECT_TRUE(RevealStore::recordFind(store, 7));
        EXPECT_TRUE(RevealStore::recordFind(store, 9));
        EXPECT_EQ(RevealStore::read(store).ids().size(), 2u);
        EXPECT_EQ(RevealStore::readOrSetAside(store).count(), 2);
        EXPECT_EQ(store.getString("whisker_hunt_reveal_cat_id.unreadable"), c.text);
        EXPECT_EQ(RevealStore::setAsideKeys(store),
                  std::vector<std::string>{"whisker_hunt_reveal_cat_id.unreadable"});
        // Must hold before lines[0] is used below.
        ASSERT_EQ(sink_.lines.size(), 1u);
        EXPECT_NE(sink_.lines[0].find(c.problem), std::string::npos) << sink_.lines[0];
        EXPECT_NE(sink_.lines[0].find("\"whisker_hunt_reveal_cat_id.unreadable\""),
                  std::string::npos)
            << sink_.lines[0];
    }
}

std::string textOf(const std::vector<int32_t>& ids) {
    CatIdList list;
    for (int32_t id : ids) {
        list.add(id);
    }
    return SaveList::SerializeUtils::Serialize(list);
}

// Lists that decode but hold entries that are no find: ids past the cats, below them, and
// repeats, up to the full 521 entries, where one more append would make the list unreadable.
struct DirtyCase {
    const char* name;
    std::vector<int32_t> ids;
    int32_t found;
};

std::vector<DirtyCase> dirtyCases() {
    std::vector<int32_t> pastTheCats;
    for (int32_t id = 0; id < 513; ++id) {
        pastTheCats.push_back(id);
    }
    for (int32_t id = 9000; id <= 9007; ++id) {
        pastTheCats.push_back(id);
    }
    return {
        {"513 cats and 8 ids past them", pastTheCats, 513},
        {"521 copies of one cat", std::vector<int32_t>(521, 5), 1},
        {"negative ids and repeats", {-1, 3, 3, -2147483647 - 1, 520, 521, 3}, 2},
    };
}

// Two rounds of four finds on a store whose collection holds entries that are no find: every
// share counts the found cats only, the text is kept aside as it was before anything replaces
// it, and no found cat is lost on the way.
TEST_F(RevealStoreTest, EntriesThatAreNoFindAreLeftOutAndTheTextIsKeptAsItWas) {
    for (const DirtyCase& c : dirtyCases()) {
        SCOPED_TRACE(c.name);
        sink_.lines.clear();
        fs::remove_all(folder_);
        const std::string original = textOf(c.ids);
        {
            platform::PersistentStore store(folder_, log_);
            store.setString(SaveKey::REVEAL_CAT_ID_LIST, original);
            ASSERT_TRUE(store.save());
        }
        std::vector<int32_t> expected;
        for (int32_t id : c.ids) {
            if (id >= 0 && id < 521 &&
                std::find(expected.begin(), expected.end(), id) == expected.end()) {
                expected.push_back(id);
            }
        }
        int32_t next = 0;
        for (int round = 0; round < 2; ++round) {
            platform::PersistentStore store(folder_, log_);
            EXPECT_EQ(RevealStore::readOrSetAside(store).count(),
                      static_cast<int32_t>(expected.size()));
            for (int find = 0; find < 4; ++find, ++next) {
                while (std::find(expected.begin(), expected.end(), next) != expected.end()) {
                    ++next;
                }
                if (next < 521) {
                    EXPECT_TRUE(RevealStore::recordFind(store, next));
                    expected.push_back(next);
                }
            }
            ASSERT_TRUE(store.save());
        }
        const platform::PersistentStore reopened(folder_, log_);
        const CatIdList list = RevealStore::read(reopened);
        EXPECT_EQ(std::vector<int32_t>(list.ids().begin(), list.ids().end()), expected);
        EXPECT_EQ(RevealStore::setAsideKeys(reopened),
                  std::vector<std::string>{"whisker_hunt_reveal_cat_id.unreadable"});
        EXPECT_EQ(reopened.getString("whisker_hunt_reveal_cat_id.unreadable"), original);
        ASSERT_EQ(sink_.lines.size(), 1u);
        EXPECT_NE(sink_.lines[0].find("went on with its " + std::to_string(c.found) + " found"),
                  std::string::npos)
            << sink_.lines[0];
    }
}

TEST_F(RevealStoreTest, AListOfFoundCatsOnlyIsReadAsStored) {
    // Array length 8 for 5 ids, as no run of appends makes: a clean list is not written anew.
    const std::string text =
        SaveList::SerializeUtils::Serialize(CatIdList::restore({4, 0, 520, 17, 3, 0, 0, 0}, 5, 9));
    store_.setString(SaveKey::REVEAL_CAT_ID_LIST, text);
    const CatIdList list = RevealStore::readOrSetAside(store_);
    EXPECT_EQ(list.capacity(), 8);
    EXPECT_EQ(list.version(), 9);
    EXPECT_EQ(stored(), text);
    EXPECT_TRUE(RevealStore::setAsideKeys(store_).empty());
    EXPECT_TRUE(sink_.lines.empty());
}

// The merge of two runs' lists keeps the found cats of both, in order, and never what is no
// find, so the result always reads back, even from a side that holds all 521 entries.
TEST_F(RevealStoreTest, MergeJoinsTheFoundCatsOfBothSidesOnly) {
    struct Case {
        std::vector<int32_t> mine;
        std::vector<int32_t> theirs;
        std::vector<int32_t> merged;
    };
    const std::vector<Case> cases = {
        {{1, 2}, {2, 9000, 2, 3}, {2, 3, 1}},
        {{7, 7, -4}, {5}, {5, 7}},
        {{1}, std::vector<int32_t>(521, 5), {5, 1}},
        {{}, {9000}, {}},
    };
    for (const Case& c : cases) {
        const std::string merged = RevealStore::merge(textOf(c.mine), textOf(c.theirs));
        std::string problem;
        const std::optional<CatIdList> list = RevealStore::decode(merged, problem);
        ASSERT_TRUE(list) << problem;
        EXPECT_EQ(std::vector<int32_t>(list->ids().begin(), list->ids().end()), c.merged);
    }
    // A clean side that adds nothing leaves the other's text as it is.
    const std::string theirs = textOf({3, 1, 4});
    EXPECT_EQ(RevealStore::merge(textOf({1, 9001, 1}), theirs), theirs);
}

TEST_F(RevealStoreTest, EachUnreadableCollectionGetsAKeyOfItsOwn) {
    // The third round repeats the second text, so two keys are expected at the end, not three.
    for (const std::string bad : {"first!", "second!", "second!"}) {
        store_.setString(SaveKey::REVEAL_CAT_ID_LIST, bad);
        EXPECT_EQ(RevealStore::readOrSetAside(store_).count(), 0);
        // A text already kept (the same again after a run that could not save) is kept once.
        store_.setString(SaveKey::REVEAL_CAT_ID_LIST, bad);
        EXPECT_EQ(RevealStore::readOrSetAside(store_).count(), 0);
    }
    EXPECT_EQ(RevealStore::setAsideKeys(store_),
              (std::vector<std::string>{"whisker_hunt_reveal_cat_id.unreadable",
                                        "whisker_hunt_reveal_cat_id.unreadable-2"}));
    EXPECT_EQ(store_.getString("whisker_hunt_reveal_cat_id.unreadable-2"), "second!");
}

// Two stores on one folder, as two windows have: each save merges what the other saved, so every
// find of both ends up in the file, and each sees the other's after its own save.
TEST_F(RevealStoreTest, TwoStoresOnOneFolderKeepTheFindsOfBoth) {
    platform::PersistentStore other(folder_, log_);
    RevealStore::installMerge(other);
    for (int32_t id = 0; id < 40; ++id) {
        platform::PersistentStore& finder = id % 3 == 0 ? other : store_;
        RevealStore::recordFind(finder, id);
        if (id % 5 == 4) {
            ASSERT_TRUE(finder.save());
        }
    }
    ASSERT_TRUE(store_.save());
    ASSERT_TRUE(other.save());
    const platform::PersistentStore reopened(folder_, log_);
    const CatIdList list = RevealStore::read(reopened);
    EXPECT_EQ(list.count(), 40);
    EXPECT_EQ(list.version(), 40);
    for (int32_t id = 0; id < 40; ++id) {
        EXPECT_TRUE(list.contains(id)) << id;
    }
    EXPECT_EQ(RevealStore::read(other).count(), 40);
    EXPECT_TRUE(sink_.lines.empty()) << sink_.lines.front();
}

// The same with two processes saving after every find, as fast as they can, and a third that
// keeps opening the store, which must never take a live save's temporary for a leftover, nor
// the file a save renames into place as it looks for one for something to set aside.
// What a child process logged, on its stderr, for a failure to name.
void tellLines(const CaptureSink& sink, const char* who) {
    for (const std::string& line : sink.lines) {
        std::fprintf(stderr, "%s logged: %s\n", who, line.c_str());
    }
}

TEST_F(RevealStoreTest, TwoProcessesSavingAtOnceLoseNoFind) {
    constexpr int32_t kEach = 150;
    std::vector<pid_t> children;
    for (int32_t first : {-1, 0, kEach}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::alarm(60);
            CaptureSink sink;
            platform::Log log(sink);
            if (first < 0) {
                for (int i = 0; i < 300; ++i) {
                    platform::PersistentStore opened(folder_, log);
                }
                tellLines(sink, "the reader");
                ::_exit(sink.lines.empty() ? 0 : 4);
            }
            platform::PersistentStore store(folder_, log);
            RevealStore::installMerge(store);
            for (int32_t id = first; id < first + kEach; ++id) {
                RevealStore::recordFind(store, id);
                // The lock is never waited for in a frame; between saves this fast it must
                // be, long enough for a loaded machine to run the other process's save: 30
                // seconds, well inside the alarm.
                if (!store.saveWaiting(30)) {
                    tellLines(sink, "a saver");
                    ::_exit(3);
                }
            }
            if (sink.errors != 0) {
                tellLines(sink, "a saver");
            }
            ::_exit(sink.errors == 0 ? 0 : 4);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    const platform::PersistentStore reopened(folder_, log_);
    const CatIdList list = RevealStore::read(reopened);
    EXPECT_EQ(list.count(), 2 * kEach);
    for (int32_t id = 0; id < 2 * kEach; ++id) {
        EXPECT_TRUE(list.contains(id)) << id;
    }
    std::string left;
    for (const auto& entry : fs::directory_iterator(folder_)) {
        left += " " + entry.path().filename().string();
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1)
        << "the folder holds" << left;
}

}  // namespace
}  // namespace game

namespace game {
namespace {

std::string collectionOf(std::initializer_list<int32_t> ids) {
    CatIdList list;
    for (int32_t id : ids) {
        list.add(id);
    }
    return SaveList::SerializeUtils::Serialize(list);
}

// Another run renames in a store whose collection cannot be read: this run's save keeps that
// text, unchanged and logged, under the key an unreadable collection is kept under at the start.
TEST_F(RevealStoreTest, AnUnreadableCollectionAnotherRunSavedIsKeptBeforeTheSaveGoesOver) {
    struct Case {
        const char* name;
        std::string theirs;
        std::vector<int32_t> joined;  // their finds that the merge keeps
    };
    const std::vector<Case> cases = {
        {"no collection", "this is no collection", {}},
        {"entries that are no find", collectionOf({3, 9000, 3, -1}), {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = folder_ / c.name;
        fs::create_directories(folder);
        platform::PersistentStore store(folder, log_);
        RevealStore::installMerge(store);
        RevealStore::recordFind(store, 7);
        ASSERT_TRUE(store.save());
        {
            platform::PersistentStore other(folder, log_);
            other.setString(SaveKey::REVEAL_CAT_ID_LIST, c.theirs);
            other.setMerge(std::string(SaveKey::REVEAL_CAT_ID_LIST),
                           [](platform::PersistentStore&, const std::string& mine,
                              const std::string&) { return mine; });
            ASSERT_TRUE(other.save());
        }
        sink_.errors = 0;
        RevealStore::recordFind(store, 8);
        ASSERT_TRUE(store.save());

        const platform::PersistentStore reopened(folder, log_);
        EXPECT_EQ(reopened.getString("whisker_hunt_reveal_cat_id.unreadable"), c.theirs);
        const CatIdList list = RevealStore::read(reopened);
        EXPECT_TRUE(list.contains(7) && list.contains(8));
        for (int32_t id : c.joined) {
            EXPECT_TRUE(list.contains(id)) << id;
        }
        EXPECT_EQ(RevealStore::dropped(list).total(), 0);
        ASSERT_EQ(sink_.errors, 1) << testing::PrintToString(sink_.lines);
        EXPECT_NE(sink_.lines.back().find("another run saved"), std::string::npos)
            << sink_.lines.back();
    }
}

// A store file that holds the collection twice keeps both: the merge installed as the game
// starts joins them, and the earlier text stays kept as it was.
TEST_F(RevealStoreTest, ACollectionTheFileHoldsTwiceIsJoinedWhenTheMergeIsInstalled) {
    const std::string first = collectionOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    const std::string last = collectionOf({20, 21, 3});
    fs::create_directories(folder_ / "twice");
    {
        std::ofstream out(folder_ / "twice" / "store.json");
        out << R"({"format":1,"values":{"whisker_hunt_reveal_cat_id":")" << first
            << R"(","whisker_hunt_reveal_cat_id":")" << last << R"("}})";
    }
    platform::PersistentStore store(folder_ / "twice", log_);
    RevealStore::installMerge(store);
    const CatIdList list = RevealStore::read(store);
    EXPECT_EQ(list.count(), 14);
    for (int32_t id : {1, 12, 20, 21}) {
        EXPECT_TRUE(list.contains(id)) << id;
    }
    EXPECT_EQ(store.getString("whisker_hunt_reveal_cat_id.duplicate"), first);
    ASSERT_TRUE(store.save());
    const platform::PersistentStore reopened(folder_ / "twice", log_);
    EXPECT_EQ(RevealStore::read(reopened).count(), 14);
}

}  // namespace
}  // namespace game
