/*
 * Checks the list of places: how many of a place's cats are found, what each row shows, and what
 * playing a place does. The tally is worked out from a stage number and a list of found ids alone,
 * while the screen tests open the Places scene on a store filled beforehand. Playing a place and
 * drawing one at random share the same stored previous stage, so one test goes from the first to
 * the second.
 */
#include "game/stage/PlaceList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/album/CatBook.h"
#include "game/progress/RevealStore.h"
#include "game/stage/CatStageConst.h"
#include "game/stage/MoveStage.h"
#include "platform/Log.h"
#include "platform/PersistentStore.h"
#include "platform/Runtime.h"
#include "platform/Ui.h"
#include "tests/support/RecordingRandom.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using platform::GameObject;
using testing_support::TestWorld;
using testing_support::TestWorldOptions;

TEST(PlaceListTest, APlaceCountsEachOfItsCatsOnce) {
    struct Case {
        int32_t stage;
        std::vector<int32_t> found;
        PlaceList::Tally tally;
        const char* text;
    };
    // The whole row of stage 10 serves as a found list, the case in which the wording changes to
    // "All".
    std::vector<int32_t> stage10(CatStageConst::row(10).begin(), CatStageConst::row(10).end());
    const Case cases[] = {
        {1, {}, {0, 33}, "0 of 33 cats found"},
        // 439 twice in the list, once in the count; cats of other places count for nothing.
        {10, {439, 439, 0}, {1, 29}, "1 of 29 cats found"},
        {10, stage10, {29, 29}, "All 29 cats found"},
        {23, {424, 430, 75, 1}, {3, 29}, "3 of 29 cats found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        const PlaceList::Tally t = PlaceList::tally(c.stage, c.found);
        EXPECT_EQ(t.found, c.tally.found);
        EXPECT_EQ(t.total, c.tally.total);
        EXPECT_EQ(PlaceList::countText(t), c.text);
    }
}

class PlaceListTest_Screen : public ::testing::Test {
  protected:
    // Finds go into the store before the scene opens, so the rows can count them when they are
    // filled. The draws are the numbers a later MoveRandomStage gets.
    void open(const std::vector<int32_t>& found, std::vector<int32_t> draws = {}) {
        TestWorldOptions o;
        o.assets = WH_TEST_ASSETS_DIR;
        o.random = std::make_unique<testing_support::RecordingRandom>(std::move(draws));
        world = std::make_unique<TestWorld>(std::move(o));
        for (int32_t id : found) {
            RevealStore::recordFind(rt().store(), id);
        }
        world->open("Places");
        world->game().step();
    }
    platform::Runtime& rt() { return world->runtime(); }
    GameObject& row(int32_t stage) {
        GameObject* o = rt().findObject("/Canvas/Scroll/Content/Place" + std::to_string(stage));
        EXPECT_NE(o, nullptr) << stage;
        return *o;
    }
    std::string text(int32_t stage, const char* child) {
        return row(stage).findChild(child)->getComponent<platform::Text>()->text;
    }
    std::unique_ptr<TestWorld> world;
};

TEST_F(PlaceListTest_Screen, ListsTheFiftyPlacesInOrderWithWhatIsFoundInEach) {
    std::vector<int32_t> found(CatStageConst::row(7).begin(), CatStageConst::row(7).end());
    found.push_back(0);
    open(found);
    const auto* book = rt().findObjectOfType<CatBook>();
    ASSERT_NE(book, nullptr);
    ASSERT_EQ(book->places.size(), 50u);
    const auto& rows = rt().findObject("/Canvas/Scroll/Content")->children();
    ASSERT_EQ(rows.size(), 50u);
    for (int32_t stage = 1; stage <= 50; ++stage) {
        SCOPED_TRACE(stage);
        // Compares addresses: the child at index stage - 1 must be the very object whose name ends
        // in that stage number, so order and names agree.
        EXPECT_EQ(rows[static_cast<size_t>(stage - 1)].get(), &row(stage));
        // Stages count from 1 and the book's lists from 0, so stage 7 takes its title from
        // places[6].
        EXPECT_EQ(text(stage, "Title"), std::to_string(stage) + ". " + book->places.at(stage - 1));
        EXPECT_EQ(text(stage, "Level"), book->levels.at(stage - 1));
        const auto* thumb = row(stage).findChild("Thumb")->getComponent<platform::Image>();
        ASSERT_NE(thumb->sprite, nullptr);
        EXPECT_EQ(thumb->sprite->logicalPath, "UI/stage_thumb_" + std::to_string(stage));
    }
    EXPECT_EQ(text(7, "Count"), "All 30 cats found");
    EXPECT_EQ(text(1, "Count"), "3 of 33 cats found");  // 0, and 12 and 27 of stage 7
    // Stage 7's cats may live here too, so the test pins the total and the wording but not the
    // number found.
    EXPECT_TRUE(text(8, "Count").ends_with(" of 30 cats found"));
    EXPECT_TRUE(world->log().texts(platform::LogLevel::Error).empty());
}

// A place plays as a draw of it would: recorded and saved, so the next draw avoids it.
TEST_F(PlaceListTest_Screen, TappingAPlacePlaysItAndTheNextDrawAvoidsIt) {
    open({}, {7, 7, 12});
    row(7).getComponent<PlaceButton>()->Play();
    ASSERT_TRUE(rt().pendingScene());
    EXPECT_EQ(*rt().pendingScene(), "Stage7");
    EXPECT_EQ(rt().store().getInt(MoveStage::kPreviousStageKey, 0), 7);
    EXPECT_FALSE(rt().store().hasUnsavedChanges()) << "saved as a draw saves";
    // The random draw that follows gives 7 twice, then 12: the place just played is avoided.
    row(8).getComponent<MoveStage>()->MoveRandomStage();
    // A place has been played by now, so this is not a first round, which would open Stage1
    // without a draw.
    EXPECT_EQ(*rt().pendingScene(), "Stage12");

    // A finger on a row plays its place.
    world->open("Places");
    world->game().step();
    std::string loaded;
    // Set once Places is open, so the name caught is that of the scene the tap leads to.
    rt().onSceneLoaded = [&](const std::string& name) { loaded = name; };
    // The tap goes in at the row's position on the screen and not to its component, so finding the
    // row under the finger is tested too.
    world->game().input().tap(world->game().screenPointOf(row(2)));
    world->game().step();
    world->game().step();
    EXPECT_EQ(loaded, "Stage2");
    EXPECT_EQ(rt().store().getInt(MoveStage::kPreviousStageKey, 0), 2);
}

TEST_F(PlaceListTest_Screen, ANumberWithoutAStageOpensNothingAndSaysSo) {
    open({});
    bool loaded = false;
    rt().onSceneLoaded = [&](const std::string&) { loaded = true; };
    // The numbers just outside 1 to 50, one at each end. Each must log one error, which makes the
    // two counted below.
    for (int32_t stage : {0, 51}) {
        row(1).getComponent<MoveStage>()->MoveToStage(stage);
        world->game().step();
    }
    EXPECT_FALSE(loaded);
    EXPECT_EQ(world->log().texts(platform::LogLevel::Error).size(), 2u);
    // The default 0 comes back when nothing is stored; had stage 51 been recorded, it would be
    // read here.
    EXPECT_EQ(rt().store().getInt(MoveStage::kPreviousStageKey, 0), 0);
}

}  // namespace
}  // namespace game
