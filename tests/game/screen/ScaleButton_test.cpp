/*
 * Plays the ScaleButton pulse in fixed 0.01 s frames and checks the button's scale at chosen
 * moments. The fixture opens a scene where the component sits on a separate object and points at
 * the button, then records the lowest and highest scale over every stepped frame. Other tests
 * remove either the button or the carrier to show which of the two the running tween depends on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "tests/support/TestWorld.h"

namespace {

using platform::GameObject;
using platform::Vec3;

// At this step the default half-second leg takes 50 frames and a full lap 100, so frame counts
// convert directly to shares of a leg.
constexpr double kDt = 0.01;
// Must match the scale written in the scene below. The axes differ so that mixing them up shows,
// and all three values are exact in binary, so an unchanged scale divides to exactly 1.
const Vec3 kInitial{2, 1, 0.5f};

class ScaleButtonTest : public ::testing::Test {
  protected:
    // Opens a screen with a button of scale kInitial and a ScaleButton carrying
    // `fields`, and steps through the start: from then on each step(n) plays n * kDt.
    void open(const std::string& fields = "") {
        world.writeScene("Screen", R"({"objects": [
          {"name": "Canvas", "rect": {"sizeDelta": [1080, 1920]}, "children": [
            {"name": "Play", "rect": {"sizeDelta": [400, 200]}, "scale": [2, 1, 0.5],
             "components": [{"type": "Image"}, {"type": "Button"}]}]},
          {"name": "Pulse", "components": [{"type": "ScaleButton", "button": "/Canvas/Play")" +
                                       fields + "}]}]}");
        world.open("Screen");
        world.game().step(kDt);
    }
    // Steps n frames, keeping the lowest and highest scale seen as a share of the initial one.
    void step(int n) {
        for (int i = 0; i < n; ++i) {
            world.game().step(kDt);
            Vec3 s = button().localScale();
            for (float share : {s.x / kInitial.x, s.y / kInitial.y, s.z / kInitial.z}) {
                lowest = std::min(lowest, share);
                highest = std::max(highest, share);
            }
        }
    }
    GameObject& button() { return *world.runtime().findObject("/Canvas/Play"); }
    // The tolerance is multiplied by the initial scale too, which makes it relative and equally
    // strict on each axis.
    void expectScale(float share, float tolerance) {
        Vec3 s = button().localScale();
        EXPECT_NEAR(s.x, kInitial.x * share, kInitial.x * tolerance);
        EXPECT_NEAR(s.y, kInitial.y * share, kInitial.y * tolerance);
        EXPECT_NEAR(s.z, kInitial.z * share, kInitial.z * tolerance);
    }

    testing_support::TestWorld world;
    // Starts beyond any real scale, so the first stepped frame replaces both extremes.
    float lowest = 1e9f;
    float highest = -1e9f;
};

// The range from 1 to 1.2 is overshot by a tenth: 1 + 0.2 * 1.1 = 1.22. The peak comes 29 frames
// into the growing leg and 21 into the shrinking one, so the way back mirrors the way up in time
// and does not dip below the initial scale.
TEST_F(ScaleButtonTest, OvershootsOnBothLegsAndReturnsExactlyEverySecond) {
    open();
    step(29);  // 58 % of the growing leg
    expectScale(1.22f, 1e-4f);
    step(21);  // its end
    expectScale(1.2f, 1e-6f);
    step(21);  // 42 % of the shrinking leg
    expectScale(1.22f, 1e-4f);
    step(29);  // its end
    EXPECT_EQ(button().localScale(), kInitial);

    // Laps carry on without drift.
    step(200);
    EXPECT_EQ(button().localScale(), kInitial);
    step(29);
    expectScale(1.22f, 1e-4f);

    EXPECT_GE(lowest, 1.0f);
    EXPECT_NEAR(highest, 1.22f, 1e-3f);
}

TEST_F(ScaleButtonTest, TheSceneSetsTheLegLength) {
    open(R"(, "scaleDuration": 0.25)");
    // 25 frames of 0.01 s are one whole leg of 0.25 s.
    step(25);
    expectScale(1.2f, 1e-6f);
    step(25);
    EXPECT_EQ(button().localScale(), kInitial);
}

TEST_F(ScaleButtonTest, AFactorOfOneNeverMovesTheButton) {
    open(R"(, "scaleFactor": 1)");
    step(150);
    EXPECT_EQ(lowest, 1.0f);
    EXPECT_EQ(highest, 1.0f);
}

TEST_F(ScaleButtonTest, ThePulseEndsWithTheButtonsObject) {
    open();
    step(10);
    ASSERT_EQ(world.runtime().tweens().activeCount(), 1u);

    world.runtime().destroy(button());
    // No error may be logged in these frames, so the tween has to end without complaining about
    // its lost target.
    world.game().step(kDt);
    world.game().step(kDt);
    EXPECT_EQ(world.runtime().tweens().activeCount(), 0u);
    EXPECT_EQ(world.runtime().findObject("/Canvas/Play"), nullptr);
    EXPECT_TRUE(world.log().texts(platform::LogLevel::Error).empty());
}

TEST_F(ScaleButtonTest, ThePulseOutlivesItsCarrier) {
    open();
    step(10);
    world.runtime().destroy(*world.runtime().findObject("/Pulse"));
    // 10 + 19 = 29 frames, the moment of the peak, so the pulse has neither stopped nor restarted
    // when its carrier went.
    step(19);
    expectScale(1.22f, 1e-4f);
    EXPECT_EQ(world.runtime().tweens().activeCount(), 1u);
}

}  // namespace
