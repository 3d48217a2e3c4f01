#include "game/stage/StageTips.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/stage/Hint.h"
#include "platform/ZoomView.h"
#include "tests/support/GeneratedStage.h"

namespace game {
namespace {

using platform::GameObject;

// A point on the question bar: a press there finds nothing.
const platform::Vec2 kOnTheBar{540, 120};

// The generated stages played on one store, as a player would, one after another.
class StageTipsTest : public ::testing::Test {
  protected:
    StageTipsTest() { world = testing_support::generatedWorld(64); }

    // Opens Stage1 with the known question and runs its first frame.
    void openStage() {
        testing_support::openStage1(*world);
        game().step();
    }
    // Marks the tips shown beforehand, to see one of them alone.
    void shownBefore(std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            rt().store().setInt(key, 1);
        }
    }

    platform::Runtime& rt() { return world->runtime(); }
    headless::HeadlessGame& game() { return world->game(); }
    GameObject& object(const std::string& path) {
        GameObject* o = rt().findObject(path);
        if (o == nullptr) {
            throw std::runtime_error("Stage1 has no " + path);
        }
        return *o;
    }
    bool shows(const std::string& tip) { return object("/Canvas/Tips/" + tip).activeInHierarchy(); }
    float hintScale() { return object("/Canvas/HintButton").localScale().x; }
    void press(platform::Vec2 at) {
        game().input().tap(at);
        game().step();
        game().step();
    }
    void tapObject(const std::string& path) {
        ASSERT_TRUE(game().tapObject(path)) << path;
        game().step();
        game().step();
    }

    std::unique_ptr<testing_support::TestWorld> world;
};

// The coach goes from the cats to find to the tap on the scene, by a press or
// by itself, and never shows in a later stage; its tips take no tap.
TEST_F(StageTipsTest, TheCoachShowsTheCatsToFindThenTheTapOnTheSceneOnceOnly) {
    struct Case {
        const char* how;
        bool pressing;
    };
    for (Case c : {Case{"pressed on", true}, Case{"left alone", false}}) {
        SCOPED_TRACE(c.how);
        rt().store().setInt(StageTips::kFindTipKey, 0);
        openStage();
        EXPECT_TRUE(shows("FindTip"));
        EXPECT_FALSE(shows("TapTip"));
        EXPECT_EQ(rt().hitTest(game().screenPointOf(object("/Canvas/Tips/FindTip"))),
                  rt().findObject("/Canvas/ZoomView"))
            << "the tip takes no tap: the picture under it does";

        if (c.pressing) {
            press(kOnTheBar);
        } else {
            game().advance(4.1);
        }
        EXPECT_FALSE(shows("FindTip"));
        EXPECT_TRUE(shows("TapTip"));
        if (c.pressing) {
            game().advance(0.6);
            press(kOnTheBar);
        } else {
            game().advance(4.1);
        }
        EXPECT_FALSE(shows("TapTip"));

        openStage();
        game().advance(0.5);
        EXPECT_FALSE(shows("FindTip"));
        EXPECT_FALSE(shows("TapTip"));
    }
}

// After 20 s of play without a find the hint button pulses, once: time spent
// paused does not count, and a press on the hint ends it.
TEST_F(StageTipsTest, TheHintButtonPulsesAfterTwentySecondsOfPlayWithoutAFindOnceOnly) {
    shownBefore({StageTips::kFindTipKey, StageTips::kZoomTipKey});
    openStage();
    game().advance(19.0);
    EXPECT_EQ(hintScale(), 1.0f);
    tapObject("/Canvas/PauseButton");
    game().advance(5.0);
    EXPECT_EQ(hintScale(), 1.0f) << "paused: the 20 s are not up";
    tapObject("/Canvas/PausePanel/ResumeButton");
    game().advance(1.3);
    auto* tips = object("/Canvas/Tips").getComponent<StageTips>();
    ASSERT_TRUE(tips->nudging());
    EXPECT_EQ(rt().store().getInt(StageTips::kHintTipKey), 1);
    float largest = 1;
    for (int i = 0; i < 30; ++i) {
        game().step();
        largest = std::max(largest, hintScale());
    }
    EXPECT_GT(largest, 1.05f);

    tapObject("/Canvas/HintButton");
    EXPECT_FALSE(tips->nudging());
    EXPECT_EQ(hintScale(), 1.0f);

    openStage();
    game().advance(25.0);
    EXPECT_FALSE(object("/Canvas/Tips").getComponent<StageTips>()->nudging());
    EXPECT_EQ(hintScale(), 1.0f);
}

// A question cat showing small brings the zoom tip, once the coach is done;
// zooming puts it away, and it does not come again.
TEST_F(StageTipsTest, TheZoomTipShowsWhenAQuestionCatIsSmallUntilThePlayerZooms) {
    openStage();
    const GameObject& small = object("/Canvas/ZoomView/Picture/Cats/neko_11");
    const platform::Vec2 size = Hint::shownSize(small);
    ASSERT_LT(std::max(size.x, size.y),
              object("/Canvas/HintButton").getComponent<Hint>()->smallSize);
    EXPECT_FALSE(shows("ZoomTip")) << "not over the coach";
    press(kOnTheBar);
    game().advance(0.6);  // two presses in a row would be a double tap, which zooms
    press(kOnTheBar);
    game().step();
    EXPECT_FALSE(shows("TapTip"));
    ASSERT_TRUE(shows("ZoomTip"));
    EXPECT_EQ(rt().store().getInt(StageTips::kZoomTipKey), 1);

    auto& view = *object("/Canvas/ZoomView").getComponent<platform::ZoomView>();
    view.zoomAt(game().screenPointOf(small), 2.0f);
    game().advance(0.5);
    EXPECT_FALSE(shows("ZoomTip"));

    openStage();
    game().advance(1.0);
    EXPECT_FALSE(shows("ZoomTip"));
}

// "Show tips again" in a stage's settings brings every tip back from the next stage on.
TEST_F(StageTipsTest, ShowTipsAgainInTheSettingsBringsTheTipsBack) {
    shownBefore({StageTips::kFindTipKey, StageTips::kHintTipKey, StageTips::kZoomTipKey});
    openStage();
    EXPECT_FALSE(shows("FindTip"));
    tapObject("/Canvas/PauseButton");
    tapObject("/Canvas/PausePanel/PauseSettingsButton");
    tapObject("/Canvas/SettingsPanel/TipsButton");
    for (const char* key :
         {StageTips::kFindTipKey, StageTips::kHintTipKey, StageTips::kZoomTipKey}) {
        EXPECT_EQ(rt().store().getInt(key, -1), 0) << key;
    }

    openStage();
    EXPECT_TRUE(shows("FindTip"));
}

}  // namespace
}  // namespace game
