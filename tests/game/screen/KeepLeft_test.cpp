/*
 * Loads a scene in which KeepLeft on one object names another object as its target, runs one frame
 * and reads the target back. The rectangle is checked twice: as the stored anchors and position,
 * and as world corners compared with those of the parent canvas. A second scene names a target
 * without a rectangle and expects one logged error instead of a change.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "tests/support/TestWorld.h"

namespace {

using platform::GameObject;
using platform::Vec2;

// A 200 x 50 bar, placed off to the side, inside a canvas that is itself off the origin.
std::string barScene(float pivotX) {
    return R"({"objects": [
      {"name": "Canvas", "rect": {"anchoredPosition": [40, -30], "sizeDelta": [1080, 1920]},
       "children": [{"name": "Bar", "rect": {"pivot": [)" +
           std::to_string(pivotX) + R"(, 0.5], "anchoredPosition": [300, 400],
                                              "sizeDelta": [200, 50]}}]},
      {"name": "Pin", "components": [{"type": "KeepLeft", "targetRect": "/Canvas/Bar"}]}]})";
}

// Corners are taken through the world matrix so that bar and canvas can be subtracted; the canvas
// offset of (40, -30) then cancels out.
Vec2 worldCorner(const GameObject& o, bool max) {
    auto [lo, hi] = o.localRect();
    return o.worldMatrix().apply(max ? hi : lo);
}

TEST(KeepLeftTest, PinsTheElementToTheParentsLeftEdgeOverItsFullHeight) {
    struct Case {
        float pivotX;
        float leftGap;  // from the parent's left edge to the element's
    };
    for (Case c : {Case{0.5f, 0}, Case{0, 100}}) {
        SCOPED_TRACE("pivot x " + std::to_string(c.pivotX));
        testing_support::TestWorld world;
        world.writeScene("Screen", barScene(c.pivotX));
        world.open("Screen");
        world.game().step();

        const GameObject& canvas = *world.runtime().findObject("/Canvas");
        const GameObject& bar = *world.runtime().findObject("/Canvas/Bar");
        EXPECT_EQ(bar.rect().anchorMin, (Vec2{0, 0}));
        EXPECT_EQ(bar.rect().anchorMax, (Vec2{0, 1}));
        // The same position is expected for both pivots, so the gap depends on the pivot: with 0.5
        // the left edge is at 100 - 0.5 * 200 = 0, with 0 it stays at 100.
        EXPECT_EQ(bar.rect().anchoredPosition, (Vec2{100, 0}));
        EXPECT_FLOAT_EQ(bar.rectSize().x, 200);
        EXPECT_FLOAT_EQ(worldCorner(bar, false).x - worldCorner(canvas, false).x, c.leftGap);
        // Vertically: the parent's height plus its own 50, centred on the parent.
        EXPECT_FLOAT_EQ(bar.rectSize().y, 1970);
        // The extra 50 units of height are split by the vertical pivot of 0.5: 25 below the parent
        // and 25 above it.
        EXPECT_FLOAT_EQ(worldCorner(bar, false).y, worldCorner(canvas, false).y - 25);
        EXPECT_FLOAT_EQ(worldCorner(bar, true).y, worldCorner(canvas, true).y + 25);
    }
}

TEST(KeepLeftTest, AnObjectWithoutARectIsAnErrorNamingIt) {
    testing_support::TestWorld world;
    world.writeScene("Screen", R"({"objects": [
      {"name": "Sprite", "position": [5, 6, 0]},
      {"name": "Pin", "components": [{"type": "KeepLeft", "targetRect": "/Sprite"}]}]})");
    world.open("Screen");
    world.game().step();

    auto errors = world.log().texts(platform::LogLevel::Error);
    // Stops the test here on a wrong count, because the lines below index the first error.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("KeepLeft on /Pin"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("/Sprite is not a UI element"), std::string::npos) << errors[0];
    // The failed pin must not give the sprite a rectangle as a side effect.
    EXPECT_FALSE(world.runtime().findObject("/Sprite")->hasRect());
}

}  // namespace
