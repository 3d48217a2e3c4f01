/*
 * Plays taps, clicks, drags and pinches into a small scene and checks when MissRipple answers with
 * a ripple object and a miss sound. The fixture writes the sound and the scene, opens it, runs one
 * frame and counts the clicks on one of two buttons. The tests queue input, step the game so that
 * it is taken in, and read the outcome from the scene's children and from the list of played
 * clips.
 */
#include "game/screen/MissRipple.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Runtime.h"
#include "platform/Ui.h"
#include "tests/support/TestWorld.h"

namespace {

using platform::GameObject;
using platform::PointerEvent;
using platform::Vec2;

// A 1080 x 1920 screen showing the canvas one pixel a unit: the picture's area
// is its lower half; a button that answers and one that does nothing stand in it.
constexpr const char* kScene = R"({"objects": [
  {"name": "Main Camera", "position": [0, 0, -10],
   "components": [{"type": "Camera", "viewSize": [1080, 1920]}]},
  {"name": "Canvas", "rect": {"sizeDelta": [1080, 1920]}, "children": [
    {"name": "Area", "rect": {"anchoredPosition": [0, -480], "sizeDelta": [1080, 960]}},
    {"name": "Live", "rect": {"anchoredPosition": [-300, -480], "sizeDelta": [100, 100]},
     "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "Dead", "rect": {"anchoredPosition": [300, -480], "sizeDelta": [100, 100]},
     "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "Ripples", "rect": {"sizeDelta": [1080, 1920]},
     "components": [{"type": "MissRipple", "area": "/Canvas/Area",
                     "rippleTemplate": "/Canvas/Ripples/Template/Ripple"}],
     "children": [{"name": "Template", "active": false, "children": [
       {"name": "Ripple", "rect": {"sizeDelta": [96, 96]},
        "components": [{"type": "Image", "raycastTarget": false}]}]}]}]}]})";

class MissRippleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world = std::make_unique<testing_support::TestWorld>();
        world->writeSound("miss");
        world->writeScene("Stage", kScene);
        world->open("Stage");
        world->game().step();
        // The listener is what makes Live a button that answers; Dead gets none, so a tap on it
        // counts as a miss. The lookup needs the opened scene, so it comes last.
        rt().findObject("/Canvas/Live")
            ->getComponent<platform::Button>()
            ->onClick.addListener([this] { ++liveClicks; });
    }
    platform::Runtime& rt() { return world->runtime(); }
    std::vector<GameObject*> ripples() {
        std::vector<GameObject*> out;
        // Only direct children are looked at, so the template, one level deeper under Template, is
        // not counted. The pointers are borrowed from the scene and go stale once a ripple is
        // destroyed.
        for (const auto& c : rt().findObject("/Canvas/Ripples")->children()) {
            if (c->name() == "Ripple") {
                out.push_back(c.get());
            }
        }
        return out;
    }
    int misses() {
        int n = 0;
        // Covers all that was played since the world was made, so callers compare against a
        // running total.
        for (const std::string& clip : world->game().audio().played()) {
            n += clip == "Sounds/miss" ? 1 : 0;
        }
        return n;
    }

    std::unique_ptr<testing_support::TestWorld> world;
    int liveClicks = 0;
};

TEST_F(MissRippleTest, OnlyATouchOnThePictureThatFindsNothingRipplesAndSounds) {
    struct Case {
        const char* what;
        Vec2 at;  // screen pixels, origin top left
        bool touch;
        bool misses;
    };
    const Case cases[] = {
        {"an empty spot of the picture", {700, 1200}, true, true},
        {"a button that does nothing", {840, 1440}, true, true},
        {"a button that answers", {240, 1440}, true, false},
        {"above the picture", {700, 400}, true, false},
        {"the mouse", {700, 1200}, false, false},
    };
    int expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A ripple from an earlier case may still be there, so ripples are compared with the count
        // just before the input.
        const size_t before = ripples().size();
        if (c.touch) {
            world->game().input().tap(c.at);
        } else {
            world->game().input().click(c.at);
        }
        world->game().step();
        world->game().step();
        expected += c.misses ? 1 : 0;
        EXPECT_EQ(ripples().size(), before + (c.misses ? 1 : 0));
        EXPECT_EQ(misses(), expected);
        if (c.misses) {
            // The newest ripple is the last child. Screen pixels turn into centred units with y
            // upwards: (700, 1200) gives x = 700 - 540 = 160 and y = 960 - 1200 = -240.
            const platform::Vec3 p = ripples().back()->worldPosition();
            EXPECT_NEAR(p.x, c.at.x - 540, 1);
            EXPECT_NEAR(p.y, 960 - c.at.y, 1);
        }
    }
    EXPECT_EQ(liveClicks, 1);
}

TEST_F(MissRippleTest, APanOrAPinchOfThePictureStaysSilent) {
    // The drag starts on the spot that ripples when tapped, so the movement is what keeps it
    // silent. The steps let it play out before the pinch is queued.
    world->game().input().drag({700, 1200}, {500, 1300});
    for (int i = 0; i < 14; ++i) {
        world->game().step();
    }
    world->game().input().pinch({700, 1300}, 200, 400);
    for (int i = 0; i < 14; ++i) {
        world->game().step();
    }
    EXPECT_TRUE(ripples().empty());
    EXPECT_EQ(misses(), 0);
    // A tap right after still answers.
    world->game().input().tap({700, 1200});
    world->game().step();
    world->game().step();
    EXPECT_EQ(ripples().size(), 1u);
    EXPECT_EQ(misses(), 1);
}

TEST_F(MissRippleTest, ARippleGrowsFadesAndGoes) {
    world->game().input().tap({700, 1200});
    world->game().step();
    world->game().step();
    ASSERT_EQ(ripples().size(), 1u);
    // This reference is good only while the ripple lives, so nothing may read it after the last
    // advance.
    GameObject& r = *ripples().front();
    const float firstScale = r.localScale().x;
    const float firstAlpha = r.getComponent<platform::Image>()->color.a;
    // The lifetime is bracketed, not pinned: the ripple is still there after this 0.2 s and gone
    // after 0.5 s more.
    world->game().advance(0.2);
    ASSERT_EQ(ripples().size(), 1u);
    EXPECT_GT(r.localScale().x, firstScale);
    EXPECT_LT(r.getComponent<platform::Image>()->color.a, firstAlpha);
    world->game().advance(0.5);
    EXPECT_TRUE(ripples().empty());
    // The picture's own objects are untouched: no penalty, nothing else changes.
    EXPECT_NE(rt().findObject("/Canvas/Dead"), nullptr);
    EXPECT_EQ(liveClicks, 0);
}

}  // namespace
