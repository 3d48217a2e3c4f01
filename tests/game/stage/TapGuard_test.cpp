/*
 * Runs a small scene in which quick misses on the picture cover it for a while, and checks when
 * that rest starts, ends or stays away. Each test calls open() first, which builds a new world and
 * counts the taps that reach the cat's button. miss() and tap() then feed input and move game
 * time, and covered(), countdown() and relaxedLabel() read the outcome back from the scene's
 * objects. The count of cat taps belongs to the fixture and not to the world, so it carries on
 * when open() is called again.
 */
#include "game/stage/TapGuard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/menu/RelaxedChoice.h"
#include "game/progress/SaveKey.h"
#include "platform/GameObject.h"
#include "platform/PersistentStore.h"
#include "platform/Runtime.h"
#include "platform/Ui.h"
#include "tests/support/TestWorld.h"

namespace {

using platform::Vec2;

// A 1080 x 1920 screen one pixel a unit: the picture is its lower half, a cat's
// button stands in it, and the guard's cover, when it shows, lies over both.
constexpr const char* kScene = R"({"objects": [
  {"name": "Main Camera", "position": [0, 0, -10],
   "components": [{"type": "Camera", "viewSize": [1080, 1920]}]},
  {"name": "Canvas", "rect": {"sizeDelta": [1080, 1920]}, "children": [
    {"name": "Area", "rect": {"anchoredPosition": [0, -480], "sizeDelta": [1080, 960]}},
    {"name": "Cat", "rect": {"anchoredPosition": [-300, -480], "sizeDelta": [100, 100]},
     "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "Ripples", "rect": {"sizeDelta": [1080, 1920]},
     "components": [{"type": "MissRipple", "area": "/Canvas/Area",
                     "rippleTemplate": "/Canvas/Ripples/Template/Ripple"}],
     "children": [{"name": "Template", "active": false, "children": [
       {"name": "Ripple", "rect": {"sizeDelta": [96, 96]},
        "components": [{"type": "Image", "raycastTarget": false}]}]}]},
    {"name": "TapGuard", "rect": {"sizeDelta": [1080, 1920]},
     "components": [{"type": "TapGuard", "ripples": "/Canvas/Ripples",
                     "cover": "/Canvas/TapGuard/Cover",
                     "countdown": "/Canvas/TapGuard/Cover/Countdown"}],
     "children": [{"name": "Cover", "rect": {"sizeDelta": [1080, 1920]},
                   "components": [{"type": "Image"}],
                   "children": [{"name": "Countdown", "rect": {"sizeDelta": [600, 90]},
                                 "components": [{"type": "Text", "text": ""}]}]}]},
    {"name": "Relaxed", "components": [{"type": "Text", "text": ""},
      {"type": "RelaxedChoice", "label": "/Canvas/Relaxed", "guard": "/Canvas/TapGuard"}]}]}]})";

constexpr Vec2 kEmpty{700, 1200};
// The cat's centre in pixels from the top left: the canvas centre is (540, 960), and the anchored
// position (-300, -480) counts up, so 540 - 300 = 240 and 960 + 480 = 1440. kEmpty is inside the
// picture, well clear of the button's 100 pixel square.
constexpr Vec2 kCat{240, 1440};

class TapGuardTest : public ::testing::Test {
  protected:
    void open(bool relaxed = false) {
        world = std::make_unique<testing_support::TestWorld>();
        world->writeSound("miss");
        if (relaxed) {
            // Stored before the scene opens, so the stage starts out relaxed with no switch being
            // flipped.
            world->runtime().store().setInt(game::SaveKey::SETTINGS_RELAXED, 1);
        }
        world->writeScene("Stage", kScene);
        world->open("Stage");
        world->game().step();
        rt().findObject("/Canvas/Cat")
            ->getComponent<platform::Button>()
            ->onClick.addListener([this] { ++catTaps; });
    }
    platform::Runtime& rt() { return world->runtime(); }
    // Two steps, because the press and the release of one tap are handled in successive steps and
    // the button answers on the release.
    void tap(Vec2 at) {
        world->game().input().tap(at);
        world->game().step();
        world->game().step();
    }
    // `n` misses, `gap` seconds apart.
    void miss(int n, double gap) {
        for (int i = 0; i < n; ++i) {
            tap(kEmpty);
            world->game().advance(gap);
        }
    }
    // Looked up afresh on each call, as open() replaces the world and a kept pointer would dangle.
    bool covered() { return rt().findObject("/Canvas/TapGuard/Cover")->activeInHierarchy(); }
    std::string countdown() {
        return rt()
            .findObject("/Canvas/TapGuard/Cover/Countdown")
            ->getComponent<platform::Text>()
            ->text;
    }

    std::string relaxedLabel() {
        return rt().findObject("/Canvas/Relaxed")->getComponent<platform::Text>()->text;
    }

    std::unique_ptr<testing_support::TestWorld> world;
    int catTaps = 0;
};

TEST_F(TapGuardTest, ABurstOfMissesRestsThePictureThenItAnswersAgain) {
    open();
    EXPECT_FALSE(covered());
    // Five gaps of 0.3 s separate the first miss from the sixth, about 1.5 s in all. The gap after
    // the last miss runs off the rest, so the countdown shows 4 with some 3.7 s left: it rounds
    // up.
    miss(6, 0.3);
    ASSERT_TRUE(covered());
    EXPECT_EQ(countdown(), "Look again in 4");
    tap(kCat);
    EXPECT_EQ(catTaps, 0) << "a cat was found through the rest";
    world->game().advance(2);
    EXPECT_EQ(countdown(), "Look again in 2");
    world->game().advance(2);
    EXPECT_FALSE(covered());
    tap(kCat);
    EXPECT_EQ(catTaps, 1);
    // The misses before the rest are forgotten: one more does not rest it again.
    miss(1, 0.1);
    EXPECT_FALSE(covered());
}

TEST_F(TapGuardTest, TappingWithCareOrInRelaxedModeNeverRests) {
    struct Case {
        const char* what;
        bool relaxed;
        int misses;
        double gap;
    };
    // Each case misses the rest by one condition: too few misses, misses too far apart (five gaps
    // of 0.7 s make 3.5 s), or the relaxed setting.
    const Case cases[] = {
        {"five quick misses", false, 5, 0.2},
        {"six misses over more than three seconds", false, 6, 0.7},
        {"ten quick misses in relaxed mode", true, 10, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.relaxed);
        miss(c.misses, c.gap);
        EXPECT_FALSE(covered());
        tap(kCat);
        EXPECT_EQ(catTaps, 1);
        // open() does not reset the counter, so the next case would otherwise expect 1 and see 2.
        catTaps = 0;
    }
}

// The pause panel's switch: it is kept, and the stage shown takes it at once,
// a rest under way included.
TEST_F(TapGuardTest, TheRelaxedSwitchEndsARestAndIsKept) {
    open();
    EXPECT_EQ(relaxedLabel(), "Relaxed: off");
    miss(6, 0.2);
    ASSERT_TRUE(covered());
    auto* choice = rt().findObject("/Canvas/Relaxed")->getComponent<game::RelaxedChoice>();
    // No step runs between the flip and the checks, so the cover, the label and the stored value
    // must all change inside the call.
    choice->Flip();
    EXPECT_FALSE(covered());
    EXPECT_EQ(relaxedLabel(), "Relaxed: on");
    EXPECT_EQ(rt().store().getInt(game::SaveKey::SETTINGS_RELAXED, 0), 1);
    miss(8, 0.1);
    EXPECT_FALSE(covered());
    choice->Flip();
    EXPECT_EQ(relaxedLabel(), "Relaxed: off");
    // Six new misses are enough by themselves, so this holds whether or not the relaxed ones were
    // counted.
    miss(6, 0.2);
    EXPECT_TRUE(covered());
}

}  // namespace
