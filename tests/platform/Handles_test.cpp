#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/platform/RuntimeProbe.h"

namespace {

using platform::Component;
using platform::GameObject;
using platform::Handle;
using platform::MissingObjectError;
using probe::Probe;
using probe::take;
using Lines = std::vector<std::string>;

class HandlesTest : public probe::ProbeTest {
  protected:
    // Parent (p) over Child (c), both live.
    HandlesTest()
        : parent(rt().createObject("Parent")), child(rt().createObject("Child", &parent)) {
        parent.addComponent<Probe>("p");
        child.addComponent<Probe>("c");
        world.game().step();
        take();
    }

    GameObject& parent;
    GameObject& child;
};

TEST_F(HandlesTest, DestroyNowClearsEveryHandleIntoTheTreeAtOnce) {
    Handle<GameObject> parentHandle = parent.handle();
    Handle<GameObject> childHandle = child.handle();
    Handle<Probe> childProbe = handleOf(*child.getComponent<Probe>());
    Handle<Component> asBase = childProbe;

    rt().destroyNow(parent);

    EXPECT_FALSE(parentHandle.alive());
    EXPECT_FALSE(childHandle.alive());
    EXPECT_FALSE(childProbe.alive());
    EXPECT_FALSE(asBase.alive());
    EXPECT_EQ(childProbe.get(), nullptr);
    EXPECT_EQ(rt().findObject("/Parent"), nullptr);
    EXPECT_EQ(take(), (Lines{"destroy p", "destroy c"}));

    // The memory goes at the end of the step; the handles stay absent after that.
    world.game().step();
    EXPECT_FALSE(childProbe.alive());
    EXPECT_TRUE(rt().roots().empty());
}

TEST_F(HandlesTest, DestroyWaitsForTheEndOfTheStep) {
    Handle<GameObject> childHandle = child.handle();
    rt().destroy(child);
    EXPECT_TRUE(childHandle.alive());
    EXPECT_TRUE(take().empty());

    world.game().step();
    EXPECT_FALSE(childHandle.alive());
    EXPECT_TRUE(parent.children().empty());
    EXPECT_EQ(take(), (Lines{"update p", "update c", "destroy c"}));
}

// Each case starts its own clock at zero, so that the sums of steps are known:
// ten steps of 0.1 s add up to just under 1 s and must count as 1 s.
TEST(DelayedDestroyTest, HappensOnceItsTimeHasPassed) {
    struct Case {
        double delay, dt;
        int stepsAlive;  // steps after which the object is still there; gone one step later
    };
    for (Case c : {Case{2.0, 0.1, 19}, Case{2.0, 0.25, 7}, Case{2.0, 0.3, 6}, Case{1.0, 0.1, 9},
                   Case{0, 0.1, 0}}) {
        SCOPED_TRACE(std::to_string(c.delay) + " s in steps of " + std::to_string(c.dt));
        testing_support::TestWorld world;
        GameObject& doomed = world.runtime().createObject("Doomed");
        Handle<GameObject> h = doomed.handle();
        world.runtime().destroy(doomed, c.delay);
        for (int i = 0; i < c.stepsAlive; ++i) {
            world.game().step(c.dt);
        }
        EXPECT_TRUE(h.alive());
        world.game().step(c.dt);
        EXPECT_FALSE(h.alive());
    }
}

TEST_F(HandlesTest, EveryDestroyPathRunsOnDestroyOnce) {
    Handle<GameObject> childHandle = child.handle();
    rt().destroy(child, 1.0);
    rt().destroy(child);
    rt().destroyNow(child);
    rt().destroyNow(parent);
    world.game().advance(2.0);

    EXPECT_FALSE(childHandle.alive());
    Lines lines = take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "destroy c"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "destroy p"), 1);
}

TEST_F(HandlesTest, RequireOnAnAbsentTargetSaysWhichReferenceWasEmpty) {
    Handle<Probe> h = handleOf(*child.getComponent<Probe>());
    EXPECT_EQ(&h.require("the child's probe"), child.getComponent<Probe>());
    rt().destroyNow(child);

    try {
        h.require("the child's probe");
        FAIL() << "no error";
    } catch (const MissingObjectError& e) {
        EXPECT_EQ(std::string(e.what()), "the child's probe is not set or has been destroyed");
    }
    EXPECT_THROW((void)h->tag, MissingObjectError);
    EXPECT_THROW((void)Handle<Probe>()->tag, MissingObjectError);
}

}  // namespace
