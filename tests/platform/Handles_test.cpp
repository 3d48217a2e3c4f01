#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Assert.h"
#include "platform/ComponentRegistry.h"
#include "platform/Ui.h"
#include "tests/platform/RuntimeProbe.h"

namespace {

using platform::Component;
using platform::GameObject;
using platform::Handle;
using platform::MissingObjectError;
using probe::Probe;
using probe::take;
using Lines = std::vector<std::string>;
using AnchorPtr = std::shared_ptr<platform::Anchor>;

// Only a target hands out handles to itself: no anchor turns into a handle from
// outside, and a handle widens to a base but never narrows or crosses over.
static_assert(!std::is_constructible_v<Handle<Probe>, AnchorPtr>);
static_assert(!std::is_constructible_v<Handle<Component>, AnchorPtr>);
static_assert(!std::is_constructible_v<Handle<GameObject>, AnchorPtr>);
static_assert(std::is_convertible_v<Handle<Probe>, Handle<Component>>);
static_assert(!std::is_constructible_v<Handle<Probe>, Handle<Component>>);
static_assert(!std::is_constructible_v<Handle<Probe>, Handle<platform::Text>>);
static_assert(!std::is_constructible_v<Handle<GameObject>, Handle<Component>>);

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
TEST(HandlesTest_DelayedDestroy, HappensOnceItsTimeHasPassed) {
    struct Case {
        double delay, dt;
        int stepsAlive;  // steps after which the object is still there; gone one step later
    };
    for (Case c : {Case{2.0, 0.1, 19}, Case{2.0, 0.25, 7}, Case{2.0, 0.3, 6}, Case{1.0, 0.1, 9},
                   Case{0, 0.1, 0}}) {
        SCOPED_TRACE(std::to_string(c.delay) + " s in steps of " + std::to_string(c.dt));
        testing_support::PlatformWorld world;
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

TEST_F(HandlesTest, CheckedBuildsRefuseAHandleMadeFromAnotherTypesAnchor) {
#if !WH_ASSERTS_ENABLED
    GTEST_SKIP() << "checks are compiled out of this build";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A copy map is the one place outside the targets that builds handles from
    // anchors: a wrong entry must not hand a Text out as a Probe, or a Probe as an object.
    Probe& probe = *child.getComponent<Probe>();
    auto& text = child.addComponent<platform::Text>();
    platform::CloneMap map;
    map.add(static_cast<const Component*>(&probe), text.anchor());
    map.add(&parent, probe.anchor());
    Handle<Probe> toProbe = handleOf(probe);
    Handle<GameObject> toObject = parent.handle();

    EXPECT_DEATH(map.remap(toProbe), "made from the anchor of another type");
    EXPECT_DEATH(map.remap(toObject), "made from the anchor of another type");
#endif
}

}  // namespace
