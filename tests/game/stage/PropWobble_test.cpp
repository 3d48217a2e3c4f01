/*
 * Checks what a tap that misses does: on a prop it rocks the prop and plays that prop's sound,
 * elsewhere on the picture it leaves a ripple and plays the miss sound. MissRipple reports the
 * miss through onMiss either way, and the fixture counts these reports. Taps enter as screen
 * pixels through the game's input, after which the ripple count, the last sound and the props'
 * rotation are compared.
 */
#include "game/stage/PropWobble.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "tests/support/TestWorld.h"

namespace {

using platform::Vec2;

// A 1080 x 1920 screen one pixel a unit: the picture is its lower half, with a
// prop in front (its picture takes no taps, as a stage's props do) and another
// behind, partly under it.
constexpr const char* kScene = R"({"objects": [
  {"name": "Main Camera", "position": [0, 0, -10],
   "components": [{"type": "Camera", "viewSize": [1080, 1920]}]},
  {"name": "Canvas", "rect": {"sizeDelta": [1080, 1920]}, "children": [
    {"name": "Area", "rect": {"anchoredPosition": [0, -480], "sizeDelta": [1080, 960]}},
    {"name": "Behind", "rect": {"sizeDelta": [1080, 1920]}, "children": [
      {"name": "prop_0_crate", "rect": {"anchoredPosition": [-250, -480], "sizeDelta": [200, 200]},
       "components": [{"type": "Image", "raycastTarget": false}]}]},
    {"name": "Props", "rect": {"sizeDelta": [1080, 1920]}, "children": [
      {"name": "prop_0_plant", "rect": {"anchoredPosition": [-150, -480], "sizeDelta": [200, 200]},
       "components": [{"type": "Image", "raycastTarget": false}]}]},
    {"name": "Ripples", "rect": {"sizeDelta": [1080, 1920]},
     "components": [{"type": "MissRipple", "area": "/Canvas/Area",
                     "rippleTemplate": "/Canvas/Ripples/Template/Ripple"},
                    {"type": "PropWobble", "ripples": "/Canvas/Ripples",
                     "front": "/Canvas/Props", "behind": "/Canvas/Behind", "rustles": ["plant"]}],
     "children": [{"name": "Template", "active": false, "children": [
       {"name": "Ripple", "rect": {"sizeDelta": [96, 96]},
        "components": [{"type": "Image", "raycastTarget": false}]}]}]}]}]})";

class PropWobbleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world = std::make_unique<testing_support::TestWorld>();
        // The sounds have to be in place by the time a tap plays them, so they are written before
        // the scene opens.
        for (const char* name : {"miss", "prop_knock", "prop_rustle"}) {
            world->writeSound(name);
        }
        world->writeScene("Stage", kScene);
        world->open("Stage");
        world->game().step();
        rt().findObject("/Canvas/Ripples")
            ->getComponent<game::MissRipple>()
            ->onMiss.addListener([this] { ++misses; });
    }
    platform::Runtime& rt() { return world->runtime(); }
    void tap(Vec2 at) {
        world->game().input().tap(at);
        world->game().step();
        world->game().step();
    }
    // The inactive Template is a child of Ripples too and is not counted.
    size_t ripples() { return rt().findObject("/Canvas/Ripples")->children().size() - 1; }
    float turn(const char* path) { return rt().findObject(path)->localRotation(); }

    std::unique_ptr<testing_support::TestWorld> world;
    int misses = 0;
};

TEST_F(PropWobbleTest, AMissOnAPropRocksTheTopmostOneInPlaceOfARipple) {
    struct Case {
        const char* what;
        Vec2 at;            // screen pixels, origin top left
        const char* rocks;  // null: a ripple
        const char* sounds;
    };
    // The canvas has its origin in the middle and y pointing up, so pixel (340, 1440) is (-200,
    // -480). The crate spans x from -350 to -150 and the plant from -250 to -50, so both lie
    // there; pixel 230 is x -310, on the crate alone. Pixel (900, 1200) is (360, -240), inside the
    // area but on neither prop. The plant is named in rustles and the crate is not, hence their
    // sounds.
    const Case cases[] = {
        {"where the front prop covers the one behind",
         {340, 1440},
         "/Canvas/Props/prop_0_plant",
         "Sounds/prop_rustle"},
        {"the part of the prop behind left uncovered",
         {230, 1440},
         "/Canvas/Behind/prop_0_crate",
         "Sounds/prop_knock"},
        {"nothing but the picture", {900, 1200}, nullptr, "Sounds/miss"},
    };
    int expectedMisses = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Ripples of earlier cases may still be there, so the change is compared and not the
        // number itself.
        const size_t before = ripples();
        tap(c.at);
        EXPECT_EQ(misses, ++expectedMisses) << "every miss counts, a prop's too";
        EXPECT_EQ(ripples(), before + (c.rocks == nullptr ? 1 : 0));
        ASSERT_FALSE(world->game().audio().played().empty());
        EXPECT_EQ(world->game().audio().played().back(), c.sounds) << "one sound, its own";
        // Looks while the prop is still rocking; either direction counts, hence the absolute
        // value.
        world->game().advance(0.1);
        if (c.rocks != nullptr) {
            EXPECT_GT(std::abs(turn(c.rocks)), 1.0f);
        }
        // By about 0.7 seconds after the tap the rotation must be exactly 0, with no tolerance, so
        // no tilt is left behind.
        world->game().advance(0.6);
        EXPECT_EQ(turn("/Canvas/Props/prop_0_plant"), 0.0f) << "a prop settles where it stood";
        EXPECT_EQ(turn("/Canvas/Behind/prop_0_crate"), 0.0f);
    }
}

}  // namespace
