#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Tween.h"
#include "tests/platform/RuntimeProbe.h"

namespace {

using platform::GameObject;
using platform::Routine;
using platform::WaitSeconds;
using probe::Probe;
using Lines = std::vector<std::string>;

// Sets *ended when the routine's frame goes, however it ends.
struct EndMark {
    bool* ended;
    ~EndMark() { *ended = true; }
};

Routine waitOnce(double seconds, int* steps, bool* ended) {
    EndMark mark{ended};
    ++*steps;
    co_await WaitSeconds{seconds};
    ++*steps;
}

Routine tickForever(int* ticks, bool* ended) {
    EndMark mark{ended};
    for (;;) {
        co_await WaitSeconds{0.1};
        ++*ticks;
    }
}

Routine failAfter(double seconds) {
    co_await WaitSeconds{seconds};
    throw std::runtime_error("routine broke");
}

class RoutinesTest : public probe::ProbeTest {
  protected:
    RoutinesTest() : owner(rt().createObject("Owner")) {}
    GameObject& owner;
};

// Each case starts its own clock at zero, so that the sums of steps are known:
// ten steps of 0.1 s add up to just under 1 s and must count as 1 s.
TEST(RoutinesTest_Wait, ResumesOnTheFirstStepWhereItsTimeHasPassed) {
    struct Case {
        double dt;
        int stepsBefore;  // steps that leave it waiting; the next one resumes it
    };
    for (Case c : {Case{0.1, 9}, Case{0.25, 3}, Case{0.3, 3}, Case{1.0, 0}}) {
        SCOPED_TRACE(c.dt);
        testing_support::PlatformWorld world;
        GameObject& owner = world.runtime().createObject("Owner");
        int steps = 0;
        bool ended = false;
        world.runtime().startRoutine(owner, waitOnce(1.0, &steps, &ended));
        EXPECT_EQ(steps, 1);  // ran at once up to its wait
        for (int i = 0; i < c.stepsBefore; ++i) {
            world.game().step(c.dt);
        }
        EXPECT_EQ(steps, 1);
        world.game().step(c.dt);
        EXPECT_EQ(steps, 2);
        EXPECT_TRUE(ended);
        EXPECT_EQ(world.runtime().routineCount(), 0u);
    }
}

TEST_F(RoutinesTest, ZeroWaitResumesInTheNextStep) {
    int steps = 0;
    bool ended = false;
    rt().startRoutine(owner, waitOnce(0, &steps, &ended));
    EXPECT_EQ(steps, 1);
    world.game().step();
    EXPECT_EQ(steps, 2);
}

// A routine started by an update is work added during a phase: its zero wait
// must not end in the routine phase of that same step.
TEST_F(RoutinesTest, ZeroWaitStartedDuringAnUpdateResumesNextFrame) {
    owner.addComponent<Probe>("starter");
    world.game().step();
    int steps = 0;
    bool ended = false;
    probe::hook() = [&](Probe& p, std::string_view event) {
        if (event == "update" && steps == 0) {
            rt().startRoutine(p.gameObject(), waitOnce(0, &steps, &ended));
        }
    };
    world.game().step();
    EXPECT_EQ(steps, 1);
    world.game().step();
    EXPECT_EQ(steps, 2);
}

TEST_F(RoutinesTest, RoutineEndsWithItsOwner) {
    struct Case {
        const char* how;
        void (*destroy)(platform::Runtime&, GameObject& owner);
        int ticks;  // a destroy at the end of the step lets that step's routines run
    };
    const Case cases[] = {
        {"destroy now", [](platform::Runtime& r, GameObject& o) { r.destroyNow(o); }, 3},
        {"destroy at the end of the step",
         [](platform::Runtime& r, GameObject& o) { r.destroy(o); }, 4},
        {"parent destroyed", [](platform::Runtime& r, GameObject& o) { r.destroyNow(*o.parent()); },
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        GameObject& parent = rt().createObject("Parent");
        GameObject& child = rt().createObject("Child", &parent);
        platform::Handle<GameObject> parentHandle = parent.handle();
        int ticks = 0;
        bool ended = false;
        rt().startRoutine(child, tickForever(&ticks, &ended));
        world.game().advance(0.3, 0.1);
        EXPECT_EQ(ticks, 3);

        c.destroy(rt(), child);
        world.game().advance(1.0, 0.1);

        EXPECT_EQ(ticks, c.ticks);
        EXPECT_TRUE(ended);
        EXPECT_EQ(rt().routineCount(), 0u);
        if (GameObject* left = parentHandle.get()) {
            rt().destroyNow(*left);
        }
    }
}

// While the player has paused, waits and tweens stand still and the paused
// time does not count towards them; game time itself goes on.
TEST_F(RoutinesTest, ThePlayersPauseHoldsWaitsAndTweensWithoutCountingTheTime) {
    int steps = 0;
    bool ended = false;
    rt().startRoutine(owner, waitOnce(1.0, &steps, &ended));
    rt().tweens().newSequence(owner).append(
        platform::moveBy(owner, {100, 0, 0}, 1.0f, platform::Ease::Linear));
    world.game().advance(0.5, 0.1);
    const float halfway = owner.worldPosition().x;
    EXPECT_GT(halfway, 30);

    rt().setGamePaused(true);
    world.game().advance(3.0, 0.1);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(owner.worldPosition().x, halfway);
    EXPECT_GT(rt().time(), rt().playTime() + 2.9);

    rt().setGamePaused(false);
    world.game().advance(0.4, 0.1);
    EXPECT_EQ(steps, 1) << "0.9 s of play so far";
    EXPECT_NEAR(owner.worldPosition().x, halfway + 40, 0.5) << "the move picks up where it stood";
    world.game().advance(0.1, 0.1);
    EXPECT_EQ(steps, 2);
    world.game().advance(0.5, 0.1);
    EXPECT_NEAR(owner.worldPosition().x, 100, 0.01);
}

TEST_F(RoutinesTest, ErrorInARoutineIsLoggedAndTheStepGoesOn) {
    GameObject& other = rt().createObject("Other", &owner);
    GameObject& doomed = rt().createObject("Doomed");
    rt().startRoutine(owner, failAfter(0.5));
    int ticks = 0;
    bool ended = false;
    rt().startRoutine(other, tickForever(&ticks, &ended));
    rt().destroy(doomed, 0.5);
    platform::Handle<GameObject> doomedHandle = doomed.handle();

    world.game().advance(0.5, 0.1);

    EXPECT_EQ(world.log().texts(platform::LogLevel::Error),
              (Lines{"error in routine on /Owner: routine broke"}));
    EXPECT_EQ(ticks, 5);  // due in the same step as the failure, and resumed
    EXPECT_FALSE(doomedHandle.alive());
    EXPECT_EQ(rt().routineCount(), 1u);
    world.game().advance(0.5, 0.1);
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(world.log().texts(platform::LogLevel::Error).size(), 1u);
}

}  // namespace
