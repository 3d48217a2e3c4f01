/*
 * Opens a stage, pauses it and taps the button place choice three times, once for each place.
 * After each tap it compares the label, the stored number and the layout of the home and hint
 * buttons, and the last tap must bring back the starting layout. The stage is not reopened in
 * between, so the buttons have to move while the panel is open.
 */
#include "game/menu/StageButtonsChoice.h"

#include <gtest/gtest.h>

#include <string>

#include "game/screen/StageButtonPlace.h"
#include "platform/Runtime.h"
#include "platform/Ui.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

// The pause panel's choice steps the buttons round their three places, moves
// those of the stage shown at once and keeps the choice for the stages after.
TEST(StageButtonsChoiceTest, StepsTheButtonsRoundTopBottomAndLeftHandMovingThemAtOnce) {
    testing_support::TestWorldOptions options;
    options.assets = WH_TEST_ASSETS_DIR;
    testing_support::TestWorld world(std::move(options));
    platform::Runtime& rt = world.runtime();
    world.open("Stage3");
    world.game().advance(0.2);
    ASSERT_TRUE(world.game().tapObject("/Canvas/PauseButton"));
    world.game().advance(0.1);

    const std::string choice = "/Canvas/PausePanel/StageButtonsChoice";
    auto label = [&] {
        return rt.findObject(choice + "/Label")->getComponent<platform::Text>()->text;
    };
    auto home = [&] { return rt.findObject("/Canvas/HomeButton")->rect(); };
    auto hint = [&] { return rt.findObject("/Canvas/HintButton")->rect(); };
    EXPECT_EQ(label(), "Buttons: top");
    // Kept from before the first tap, to compare with after the full round.
    const platform::RectData topHome = home();

    struct Step {
        const char* label;
        int stored;
        float homeAnchorY;
        float hintAnchorX;
    };
    // A home anchor y of 1 is the top and 0 the bottom; a hint anchor x of 1 is the right and 0
    // the left.
    for (Step s : {Step{"Buttons: bottom", 1, 0, 1}, Step{"Buttons: bottom, left hand", 2, 0, 0},
                   Step{"Buttons: top", 0, 1, 1}}) {
        SCOPED_TRACE(s.label);
        ASSERT_TRUE(world.game().tapObject(choice));
        world.game().advance(0.1);
        EXPECT_EQ(label(), s.label);
        // The default of -1 keeps a missing key from passing as the stored 0 of the top place.
        EXPECT_EQ(rt.store().getInt(StageButtonPlace::kStoreKey, -1), s.stored);
        EXPECT_EQ(home().anchorMin.y, s.homeAnchorY);
        EXPECT_EQ(home().pivot.y, s.homeAnchorY);
        EXPECT_EQ(hint().anchorMin.x, s.hintAnchorX);
    }
    // Round again: just where the scene put it.
    EXPECT_EQ(home().anchoredPosition.x, topHome.anchoredPosition.x);
    EXPECT_EQ(home().anchoredPosition.y, topHome.anchoredPosition.y);
}

}  // namespace
}  // namespace game
