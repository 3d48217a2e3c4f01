/*
 * Plays tween sequences in a test world with fixed time steps and checks values, callbacks and the
 * number of active sequences at known moments. Most tests create their sequence through
 * `duringFrame`, which uses up the frame of its making, and then count steps from zero. The later
 * tests cover what ends a sequence early and the frame in which a new one begins. Curves are
 * checked separately, without a world.
 */
#include "platform/Tween.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "tests/support/PlatformWorld.h"

namespace {

using platform::Ease;
using platform::GameObject;
using platform::LoopType;
using platform::Vec3;

// Seconds a frame: 100 steps play one second, 25 a quarter.
constexpr double kDt = 0.01;

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TweenTest : public ::testing::Test {
  protected:
    platform::Runtime& rt() { return world.runtime(); }
    platform::TweenEngine& tweens() { return rt().tweens(); }
    GameObject& object(const std::string& name, Vec3 position = {}) {
        GameObject& o = rt().createObject(name);
        o.setWorldPosition(position);
        return o;
    }
    // Runs `make` inside the next frame, ahead of its tween phase, so that what it
    // makes advances from the frame after: every later step(n) then plays n * kDt.
    void duringFrame(std::function<void()> make) {
        rt().post(std::move(make));
        world.game().step(kDt);
    }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            world.game().step(kDt);
        }
    }
    // What the world's log holds at error level, so a test can require that nothing was reported.
    std::vector<std::string> errors() { return world.log().texts(platform::LogLevel::Error); }
    // A move joined by a scale, then a callback: the callback runs once, in step
    // `endStep`, with both tweens at their end values.
    void runToEnd(float move, float scale, int endStep) {
        GameObject& cat = object("Cat");
        int calls = 0;
        duringFrame([&] {
            tweens()
                .newSequence(cat)
                .append(platform::moveBy(cat, {100, 0, 0}, move))
                .join(platform::scaleTo(cat, {2, 2, 2}, scale))
                .appendCallback([&] { ++calls; });
        });
        // Stops one frame short, so a callback that comes early is told apart from one that comes
        // on time.
        step(endStep - 1);
        EXPECT_EQ(calls, 0);
        step();
        EXPECT_EQ(calls, 1);
        expectNear(cat.worldPosition(), {100, 0, 0});
        expectNear(cat.localScale(), {2, 2, 2});
        // Further frames show that the callback does not repeat, the values hold and the finished
        // sequence has left the engine.
        step(50);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(tweens().activeCount(), 0u);
        rt().destroyNow(cat);
    }

    testing_support::PlatformWorld world;
};

// Out-cubic is 1 - (1 - t)^3: at 0.2 that is 1 - 0.512 = 0.488. Out-back rises above 1 before
// settling, to 1.0876975 at the half, so results must not be clamped to 1.
TEST(TweenTest_Ease, CurvesAtAFewPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Out-back values from 1 + 2.70158 (t - 1)^3 + 1.70158 (t - 1)^2.
    const Case cases[] = {
        {Ease::OutCubic, 0, 0},
        {Ease::OutCubic, 0.2f, 0.488f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::OutCubic, 1, 1},
        {Ease::OutBack, 0, 0},
        {Ease::OutBack, 0.25f, 0.8174097f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBack, 0.75f, 1.0641366f},
        {Ease::OutBack, 1, 1},
        {Ease::Linear, 0.3f, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(c.ease) << " t " << c.t);
        EXPECT_NEAR(platform::evaluate(c.ease, c.t), c.expected, 1e-6f);
    }
}

TEST_F(TweenTest, MovesOnOneObjectAddUpAndKeepChangesMadeByOthers) {
    GameObject& cat = object("Cat", {10, 20, 0});
    duringFrame([&] {
        tweens().newSequence(cat).append(platform::moveBy(cat, {100, 0, 0}, 1.0f, Ease::Linear));
        tweens().newSequence(cat).append(platform::moveBy(cat, {0, -50, 0}, 0.5f, Ease::OutCubic));
    });
    step(25);
    // A quarter second is a quarter of the first move, 10 + 25, and half of the second, where
    // out-cubic has already covered 0.875 of its -50.
    expectNear(cat.worldPosition(), {35, 20 - 50 * 0.875f, 0});

    // Someone else moves the object meanwhile: the moves carry on from where it is.
    cat.setWorldPosition(cat.worldPosition() + Vec3{0, 0, 5});
    step(75);
    // The 5 added in z survives, which holds only if a move adds its progress to the current
    // position instead of writing start plus progress.
    expectNear(cat.worldPosition(), {110, -30, 5});
    EXPECT_EQ(tweens().activeCount(), 0u);
    step(10);
    expectNear(cat.worldPosition(), {110, -30, 5});
}

TEST_F(TweenTest, ScaleStartsFromTheValueWhenItsTurnComes) {
    GameObject& cat = object("Cat");
    cat.setLocalScale({5, 5, 5});
    duringFrame([&] {
        tweens()
            .newSequence(cat)
            .append(platform::scaleTo(cat, {1, 1, 1}, 0.5f))
            .append(platform::scaleTo(cat, {3, 3, 3}, 0.5f));
    });
    // Changed after the sequence was made but before it first plays.
    cat.setLocalScale({2, 4, 1});
    step(25);
    // Half way from (2, 4, 1) to (1, 1, 1). The start is read when the tween first plays, so the
    // 5s present at its making play no part.
    expectNear(cat.localScale(), {1.5f, 2.5f, 1});
    step(25);
    expectNear(cat.localScale(), {1, 1, 1});
    step(25);
    // The second tween starts from the (1, 1, 1) the first one left, not from the scale before the
    // sequence: half way to 3 is 2.
    expectNear(cat.localScale(), {2, 2, 2});
    step(25);
    expectNear(cat.localScale(), {3, 3, 3});
}

TEST_F(TweenTest, AppendedCallbackRunsOnceWhenTheLongestTweenEnds) {
    struct Case {
        float move;
        float scale;
        int endStep;
    };
    // The end follows the longer of the two, whichever was appended and whichever joined: 1.0 s is
    // step 100, 0.5 s is step 50.
    for (const Case c : {Case{1.0f, 0.25f, 100}, Case{0.25f, 1.0f, 100}, Case{0.5f, 0.5f, 50}}) {
        SCOPED_TRACE(testing::Message() << "move " << c.move << " scale " << c.scale);
        runToEnd(c.move, c.scale, c.endStep);
    }
}

// Durations are floats and the clock a double: 30 steps of 0.01 s must end a 0.3f timeline.
TEST_F(TweenTest, TimelineOfAnInexactDurationEndsOnTime) {
    // As a float, 0.3 is slightly more than 0.3 (about 0.300000012), so after 30 steps the clock
    // is still just short of it. A strict comparison would end the timeline in step 31.
    runToEnd(0.3f, 0.2f, 30);
}

TEST_F(TweenTest, JoinStartsWithTheLastAppendedTween) {
    GameObject& cat = object("Cat");
    bool ended = false;
    duringFrame([&] {
        tweens()
            .newSequence(cat)
            .append(platform::moveBy(cat, {100, 0, 0}, 0.5f))
            .append(platform::moveBy(cat, {0, 100, 0}, 0.5f))
            .join(platform::scaleTo(cat, {2, 2, 2}, 0.25f))
            .appendCallback([&] { ended = true; });
    });
    // At 0.25 s the first move is half done. The scale has not begun, since it joins the second
    // move, which starts at 0.5 s.
    step(25);
    expectNear(cat.worldPosition(), {50, 0, 0});
    expectNear(cat.localScale(), {1, 1, 1});
    // At 0.75 s the second move is half done and the 0.25 s scale has just ended; the callback
    // still waits for the move.
    step(50);
    expectNear(cat.worldPosition(), {100, 50, 0});
    expectNear(cat.localScale(), {2, 2, 2});
    EXPECT_FALSE(ended);
    step(25);
    EXPECT_TRUE(ended);
}

TEST_F(TweenTest, YoyoLoopReturnsExactlyToTheStartAfterEveryEvenLeg) {
    GameObject& button = object("Button");
    button.setLocalScale({1, 0.5f, 2});
    const Vec3 start = button.localScale();
    const Vec3 end{1.2f, 0.6f, 2.4f};
    duringFrame([&] {
        tweens()
            .newSequence(button)
            .append(platform::scaleTo(button, end, 0.5f, Ease::OutBack))
            .setLoops(-1, LoopType::Yoyo);
    });
    // About 1.0877, beyond the end value: the scale overshoots in the middle of a leg, to about
    // 1.2175 in x.
    const float mid = platform::evaluate(Ease::OutBack, 0.5f);
    for (int leg = 1; leg <= 8; ++leg) {
        SCOPED_TRACE(leg);
        step(25);
        // Half way through a leg, in either direction, is the same point of the curve.
        expectNear(button.localScale(), start + (end - start) * mid, 1e-5f);
        step(25);
        // Compared exactly, not within a tolerance: a leg must finish on its end value itself, or
        // small errors would build up over an endless loop.
        EXPECT_EQ(button.localScale(), leg % 2 == 0 ? start : end);
    }
    // A loop count of -1 has no last lap, so the sequence stays active.
    EXPECT_EQ(tweens().activeCount(), 1u);

    // Steps that straddle a lap end carry the rest into the next lap: 4 s + 4 x 0.3 s
    // is 0.2 s into a growing leg.
    for (int i = 0; i < 4; ++i) {
        world.game().step(0.3);
    }
    // 5.2 s is ten whole legs of 0.5 s and 0.2 s of the eleventh, an odd and so growing one: 0.2 /
    // 0.5 = 0.4 on the curve.
    expectNear(button.localScale(), start + (end - start) * platform::evaluate(Ease::OutBack, 0.4f),
               1e-5f);
}

TEST_F(TweenTest, SequenceEndsWithoutItsCallbackWhenAnObjectOfItGoes) {
    // The owner and the target are separate objects here, so the loss of each is tested alone.
    for (bool destroyTarget : {true, false}) {
        SCOPED_TRACE(destroyTarget ? "target destroyed" : "owner destroyed");
        GameObject& owner = object("Owner");
        GameObject& cat = object("Cat");
        bool called = false;
        duringFrame([&] {
            tweens()
                .newSequence(owner)
                .append(platform::moveBy(cat, {100, 0, 0}, 1.0f))
                .appendCallback([&] { called = true; });
        });
        step(50);
        GameObject& gone = destroyTarget ? cat : owner;
        rt().destroy(gone);
        step();
        // Read after the frame that follows the request to destroy, as the point where the cat
        // must stay. A destroyed cat is not read again, because the reference no longer has an
        // object behind it.
        const Vec3 left = destroyTarget ? Vec3{} : cat.worldPosition();
        step(100);
        EXPECT_FALSE(called);
        EXPECT_EQ(tweens().activeCount(), 0u);
        if (!destroyTarget) {
            // Half the move was still to come, so a sequence that had outlived its owner would
            // have carried the cat on in these 100 frames.
            EXPECT_EQ(cat.worldPosition(), left);
            rt().destroyNow(cat);
        } else {
            rt().destroyNow(owner);
        }
    }
    // Losing an object part way is an ordinary end and must log no error, in either round.
    EXPECT_EQ(errors(), std::vector<std::string>{});
}

TEST_F(TweenTest, SequenceMadeInAFrameStartsInTheNextFrame) {
    GameObject& cat = object("Cat");
    rt().post([&] { tweens().newSequence(cat).append(platform::moveBy(cat, {100, 0, 0}, 1.0f)); });
    step();
    // Exactly the origin: the frame that makes the sequence must not advance it, even though the
    // posted work runs ahead of the tween phase.
    EXPECT_EQ(cat.worldPosition(), Vec3{});
    step();
    // One frame of 0.01 s in a 1 s move of 100 is 1 unit.
    expectNear(cat.worldPosition(), {1, 0, 0});
}

TEST_F(TweenTest, SequenceMadeByATweenCallbackStartsInTheNextFrame) {
    GameObject& cat = object("Cat");
    GameObject& other = object("Other");
    bool made = false;
    duringFrame([&] {
        tweens()
            .newSequence(other)
            .append(platform::moveBy(other, {10, 0, 0}, 0.5f))
            .appendCallback([&] {
                made = true;
                // Runs while the engine is advancing its sequences, so a new one is added in the
                // middle of that pass and must be left out of it.
                tweens().newSequence(cat).append(platform::moveBy(cat, {100, 0, 0}, 1.0f));
            });
    });
    step(50);
    // Without this, a callback that never ran would also leave the cat at the origin and the next
    // check would pass for the wrong reason.
    ASSERT_TRUE(made);
    EXPECT_EQ(cat.worldPosition(), Vec3{});
    step();
    expectNear(cat.worldPosition(), {1, 0, 0});
}

}  // namespace
