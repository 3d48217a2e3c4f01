#include "game/progress/RevealStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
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
    void write(platform::LogLevel, std::string_view message) override {
        lines.emplace_back(message);
    }
    std::vector<std::string> lines;
};

class RevealStoreTest : public testing::Test {
  protected:
    RevealStoreTest()
        : folder_(fs::path(testing::TempDir()) /
                  ("reveal-store-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name())),
          log_(sink_) {
        fs::remove_all(folder_);
    }
    ~RevealStoreTest() override { fs::remove_all(folder_); }

    std::string stored() const { return store_.getString(SaveKey::REVEAL_CAT_ID_LIST); }

    fs::path folder_;
    CaptureSink sink_;
    platform::Log log_;
    platform::PersistentStore store_{folder_, log_};
};

TEST_F(RevealStoreTest, AbsentKeyReadsAsTheEmptyListAndWritesNothing) {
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
    EXPECT_EQ(lengths[0], 344u);
    EXPECT_EQ(lengths[7], 344u);
    EXPECT_EQ(lengths[8], 684u);
    EXPECT_EQ(lengths[63], 684u);
    EXPECT_EQ(lengths[64], 1912u);
    EXPECT_EQ(lengths[520], 11468u);

    const CatIdList list = RevealStore::read(store_);
    EXPECT_EQ(list.count(), 521);
    EXPECT_EQ(list.version(), 521);
    EXPECT_EQ(list.capacity(), 1024);
    for (int32_t i = 0; i < 521; ++i) {
        EXPECT_EQ(list.ids()[static_cast<size_t>(i)], 520 - i);
    }
}

TEST_F(RevealStoreTest, RefindingACatLeavesTheTextUnchanged) {
    RevealStore::recordFind(store_, 12);
    RevealStore::recordFind(store_, 30);
    const std::string before = stored();
    EXPECT_FALSE(RevealStore::recordFind(store_, 12));
    EXPECT_EQ(stored(), before);
}

TEST_F(RevealStoreTest, ListsReadBeforeAFindAreTheCallersOwn) {
    CatIdList mine = RevealStore::read(store_);
    mine.add(99);
    EXPECT_EQ(RevealStore::read(store_).count(), 0);
    RevealStore::recordFind(store_, 5);
    EXPECT_EQ(mine.count(), 1);
    EXPECT_TRUE(RevealStore::read(store_).contains(5));
}

TEST_F(RevealStoreTest, RecordingAFindDoesNotSaveTheStore) {
    RevealStore::recordFind(store_, 3);
    platform::PersistentStore reopened(folder_, log_);
    EXPECT_FALSE(reopened.hasKey(SaveKey::REVEAL_CAT_ID_LIST));
    ASSERT_TRUE(store_.save());
    platform::PersistentStore saved(folder_, log_);
    EXPECT_TRUE(RevealStore::read(saved).contains(3));
}

TEST_F(RevealStoreTest, UnreadableTextStopsTheFindAndStaysAsItIs) {
    const std::string bad = "not Base64!!";
    store_.setString(SaveKey::REVEAL_CAT_ID_LIST, bad);
    EXPECT_THROW(RevealStore::recordFind(store_, 1), SaveList::FormatError);
    EXPECT_THROW(RevealStore::read(store_), SaveList::FormatError);
    EXPECT_EQ(stored(), bad);
}

TEST_F(RevealStoreTest, NullListStopsTheFindAndStaysAsItIs) {
    // Header, ObjectNull, MessageEnd.
    const std::vector<uint8_t> bytes = {0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1,
                                        0, 0, 0, 0, 0, 0,    0,    10,   11};
    const std::string null = SaveList::Base64::encode(bytes);
    ASSERT_FALSE(SaveList::SerializeUtils::Deserialize<CatIdList>(null).has_value());
    store_.setString(SaveKey::REVEAL_CAT_ID_LIST, null);
    EXPECT_THROW(RevealStore::recordFind(store_, 1), NullRevealListError);
    EXPECT_EQ(stored(), null);
}

}  // namespace
}  // namespace game
