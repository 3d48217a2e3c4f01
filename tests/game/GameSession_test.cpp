/*
 * Checks that the state of a played round belongs to one runtime and does not leak to another in
 * the same process. Each test plays "Stage3" in a world, then compares three things across worlds:
 * the cats left in the stage table, the finds of the round, and the registered component
 * instances. One test keeps two worlds alive side by side, the other creates the second after the
 * first has gone.
 */
#include "game/GameSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/audio/BGMPlayer.h"
#include "game/progress/RoundFinds.h"
#include "game/stage/CatStageConst.h"
#include "game/stage/RandomCat.h"
#include "game/stage/SetAnswer.h"
#include "platform/Runtime.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using testing_support::TestWorld;
using testing_support::TestWorldOptions;
using CatList = CatStageConst::CatList;
using Find = RoundFinds::Find;

// Ads are switched off, so no advertising takes part in these rounds.
TestWorldOptions generatedAssets() {
    TestWorldOptions options;
    options.assets = WH_TEST_ASSETS_DIR;
    options.ads = false;
    return options;
}

// The generated "Stage3" opened past its wiring, with the music player of "Top" before it.
void playStage3(TestWorld& world) {
    world.open("Top");
    world.open("Stage3");
    world.game().advance(1.2);
}

// Returns a copy, so a question saved earlier can be compared with the runtime's current one.
CatList question(TestWorld& world) {
    return *RandomCat::instance(world.runtime()).require("RandomCat.instance").selectedCatIds;
}

// Goes through real input at the cat's place on screen, not through a direct call. A failed ASSERT
// here ends only this helper, and the calling test runs on.
void tapCat(TestWorld& world, int32_t id) {
    platform::Runtime& rt = world.runtime();
    const platform::GameObject& cats =
        rt.findObjectOfType<SetAnswer>()->parentObject.require("SetAnswer.parentObject");
    const platform::GameObject* cat = cats.findChild("neko_" + std::to_string(id));
    ASSERT_NE(cat, nullptr) << id;
    world.game().input().tap(world.game().screenPointOf(*cat));
    world.game().advance(0.1);
}

TEST(GameSessionTest, TwoRuntimesInOneProcessKeepTheirOwnDrawsFindsAndInstances) {
    TestWorld a(generatedAssets());
    TestWorld b(generatedAssets());
    const size_t rowSize = CatStageConst::row(3).size();

    playStage3(a);
    const CatList asked = question(a);
    ASSERT_EQ(asked.size(), 4u);
    // The four cats asked for are taken out of this runtime's own list, while CatStageConst::row
    // still gives the full row: a row of 20 would leave 16.
    EXPECT_EQ(CatStageConst::findStage(a.runtime(), 3)->size(), rowSize - 4);
    // Nothing of a's run shows in b's.
    EXPECT_EQ(CatStageConst::stageCats(b.runtime()), CatStageConst::table());
    EXPECT_FALSE(RandomCat::instance(b.runtime()).alive());
    EXPECT_FALSE(BGMPlayer::instance(b.runtime()).alive());
    EXPECT_TRUE(BGMPlayer::instance(a.runtime()).alive());

    tapCat(a, asked[0]);
    EXPECT_EQ(GameSession::of(a.runtime()).roundFinds.finds(),
              (std::vector<Find>{{asked[0], true}}));
    EXPECT_EQ(GameSession::of(b.runtime()).roundFinds.finds(), std::vector<Find>{});

    // b's stage draws from its own full list and registers its own components; a's stay.
    playStage3(b);
    EXPECT_EQ(CatStageConst::findStage(b.runtime(), 3)->size(), rowSize - 4);
    EXPECT_EQ(CatStageConst::findStage(a.runtime(), 3)->size(), rowSize - 4);
    // Playing the same stage in b must neither redraw a's question nor take more cats from a's
    // list.
    EXPECT_EQ(question(a), asked);
    EXPECT_NE(RandomCat::instance(a.runtime()).get(), RandomCat::instance(b.runtime()).get());
    EXPECT_NE(BGMPlayer::instance(a.runtime()).get(), BGMPlayer::instance(b.runtime()).get());
    // b's stage start empties b's finds only.
    EXPECT_EQ(GameSession::of(a.runtime()).roundFinds.finds().size(), 1u);
}

TEST(GameSessionTest, ARuntimeMadeAfterAnotherPlayedStartsFromTheWholeTable) {
    {
        // The inner scope destroys this world before the next one is made, so anything left behind
        // in process-wide state would show up below.
        TestWorld earlier(generatedAssets());
        playStage3(earlier);
        tapCat(earlier, question(earlier)[0]);
        // Makes sure the earlier run really changed its table; otherwise the comparison with the
        // full table would prove nothing.
        ASSERT_LT(CatStageConst::findStage(earlier.runtime(), 3)->size(),
                  CatStageConst::row(3).size());
    }
    TestWorld next(generatedAssets());
    EXPECT_EQ(CatStageConst::stageCats(next.runtime()), CatStageConst::table());
    EXPECT_EQ(GameSession::of(next.runtime()).roundFinds.finds(), std::vector<Find>{});
    EXPECT_FALSE(RandomCat::instance(next.runtime()).alive());
    EXPECT_FALSE(BGMPlayer::instance(next.runtime()).alive());
}

}  // namespace
}  // namespace game
