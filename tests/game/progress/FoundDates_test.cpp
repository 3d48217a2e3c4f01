/*
 * Checks the text form in which the date of each cat's first find is stored: parsing, formatting,
 * recording into a store and merging two texts. Entries read id:date, are joined by commas and are
 * written in ascending order of id.
 */
#include "game/progress/FoundDates.h"

#include <gtest/gtest.h>

#include <string>

#include "game/progress/SaveKey.h"
#include "platform/Log.h"
#include "platform/PersistentStore.h"
#include "tests/support/PlatformWorld.h"

namespace game {
namespace {

using Dates = FoundDates::Dates;

// Drops all log messages; the Log of a store needs a sink to write to.
class QuietSink : public platform::LogSink {
  public:
    void write(platform::LogLevel, std::string_view) override {}
};

TEST(FoundDatesTest, ReadsWellFormedEntriesAndLeavesOutTheRest) {
    struct Case {
        const char* text;
        Dates dates;
    };
    const Case cases[] = {
        {"", {}},
        {"12:2027-01-01", {{12, "2027-01-01"}}},
        {"520:2027-01-02,0:2026-12-31", {{0, "2026-12-31"}, {520, "2027-01-02"}}},
        // An id past the cats or below 0, no colon, a short date, a non-number, a trailing comma.
        {"521:2027-01-01,-1:2027-01-01,7,8:2027-1-1,x:2027-01-01,9:2027-01-03,",
         {{9, "2027-01-03"}}},
        // The first entry of a cat is its date.
        {"4:2027-01-05,4:2027-01-01", {{4, "2027-01-05"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FoundDates::parse(c.text), c.dates);
    }
    // Given as 520 before 3, written as 3 before 520.
    EXPECT_EQ(FoundDates::format({{520, "2027-01-02"}, {3, "2026-12-31"}}),
              "3:2026-12-31,520:2027-01-02");
}

TEST(FoundDatesTest, RecordKeepsTheFirstDateAndAStoreWithoutTheKeyHasNone) {
    testing_support::TempFolder folder;
    QuietSink sink;
    platform::Log log(sink);
    platform::PersistentStore store(folder.path(), log);
    EXPECT_TRUE(FoundDates::read(store).empty());
    // A cat without a date gives an empty text, not an error.
    EXPECT_EQ(FoundDates::of(store, 5), "");
    FoundDates::record(store, 5, "2027-01-01");
    FoundDates::record(store, 5, "2027-03-04");
    FoundDates::record(store, 2, "2027-02-02");
    EXPECT_EQ(FoundDates::of(store, 5), "2027-01-01");
    EXPECT_EQ(store.getString(SaveKey::FOUND_DATES), "2:2027-02-02,5:2027-01-01");
    // Recording a date leaves the collection alone; a find has to be entered there separately.
    EXPECT_FALSE(store.hasKey(SaveKey::REVEAL_CAT_ID_LIST));
}

TEST(FoundDatesTest, AMergeKeepsEveryCatOfBothWithTheEarlierDate) {
    // Cat 1 is in both texts and takes the earlier date, here from the second; the next check has
    // it in the first, so the order of the arguments does not decide.
    EXPECT_EQ(FoundDates::merge("1:2027-01-05,3:2027-01-01", "1:2027-01-02,2:2027-01-09"),
              "1:2027-01-02,2:2027-01-09,3:2027-01-01");
    EXPECT_EQ(FoundDates::merge("1:2027-01-01", "1:2027-01-02"), "1:2027-01-01");
    // Text that cannot be read adds nothing and does not make the merge fail.
    EXPECT_EQ(FoundDates::merge("", "garbage"), "");
}

}  // namespace
}  // namespace game
