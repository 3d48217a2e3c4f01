/*
 * Pins down when components get their create, start, update and destroy calls, and in what order
 * across a tree of objects. Probes log a line for each call; a test opens the tree, changes
 * something or steps the game, and compares the lines since the last take(). To act in the middle
 * of a phase a test sets probe::hook(), which gets the probe and the event's name and may add,
 * destroy or throw. Within a phase the order is depth first: an object's components, then its
 * children, then the next root.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/platform/RuntimeProbe.h"

namespace {

using platform::GameObject;
using probe::Probe;
using probe::take;
using Lines = std::vector<std::string>;

// A (a1, a2) / B (b), an inactive Off (off) over Inner (inner), then C (c).
constexpr const char* kTree = R"({"objects": [
  {"name": "A", "components": [{"type": "Probe", "tag": "a1"}, {"type": "Probe", "tag": "a2"}],
   "children": [
     {"name": "B", "components": [{"type": "Probe", "tag": "b"}]},
     {"name": "Off", "active": false, "components": [{"type": "Probe", "tag": "off"}],
      "children": [{"name": "Inner", "components": [{"type": "Probe", "tag": "inner"}]}]}]},
  {"name": "C", "components": [{"type": "Probe", "tag": "c"}]}
]})";

class LifecycleTest : public probe::ProbeTest {
  protected:
    // The create lines are logged while the scene opens, so a test that is not about them has to
    // drop them with take().
    void openTree() {
        world.writeScene("Tree", kTree);
        world.open("Tree");
    }
};

TEST_F(LifecycleTest, CreatesInSceneOrderThenStartsBeforeTheFirstUpdate) {
    openTree();
    // off and inner are missing, because an inactive object holds back its whole subtree.
    EXPECT_EQ(take(), (Lines{"create a1", "create a2", "create b", "create c"}));

    world.game().step();
    EXPECT_EQ(take(), (Lines{"start a1", "start a2", "start b", "start c", "update a1", "update a2",
                             "update b", "update c"}));

    world.game().step();
    EXPECT_EQ(take(), (Lines{"update a1", "update a2", "update b", "update c"}));
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedAndStartedOnlyWhenActivated) {
    openTree();
    world.game().step();
    world.game().step();
    take();

    // Inner is active itself and was held back just by its parent, so this one call creates both.
    object("/A/Off").setActive(true);
    EXPECT_EQ(take(), (Lines{"create off", "create inner"}));

    world.game().step();
    EXPECT_EQ(take(), (Lines{"start off", "start inner", "update a1", "update a2", "update b",
                             "update off", "update inner", "update c"}));

    // Off and on again is neither a second creation nor a second start.
    object("/A/Off").setActive(false);
    world.game().step();
    object("/A/Off").setActive(true);
    world.game().step();
    // Holds the lines of both steps and both setActive() calls, so a repeated create or start in
    // any of them would show.
    for (const std::string& line : take()) {
        EXPECT_TRUE(line.starts_with("update")) << line;
    }
}

TEST_F(LifecycleTest, DeactivatedBeforeItsStartWaitsForReactivation) {
    openTree();
    take();
    // C has been created but not started at this point, and the start it is owed must survive
    // being switched off.
    object("/C").setActive(false);
    world.game().step();
    world.game().step();
    EXPECT_EQ(take(), (Lines{"start a1", "start a2", "start b", "update a1", "update a2",
                             "update b", "update a1", "update a2", "update b"}));

    object("/C").setActive(true);
    world.game().step();
    // The late start still comes before the frame's updates, although c is last in the tree.
    EXPECT_EQ(take(), (Lines{"start c", "update a1", "update a2", "update b", "update c"}));
}

TEST_F(LifecycleTest, DestroyCallsOnDestroyOnlyForCreatedComponents) {
    openTree();
    world.game().step();
    take();

    rt().destroyNow(object("/A"));
    // No lines for off and inner: they were not created, so there is nothing to end.
    EXPECT_EQ(take(), (Lines{"destroy a1", "destroy a2", "destroy b"}));
}

TEST_F(LifecycleTest, ComponentAddedBetweenFramesIsCreatedAtOnceAndStartedNextFrame) {
    openTree();
    world.game().step();
    take();

    object("/A/B").addComponent<Probe>("late");
    EXPECT_EQ(take(), (Lines{"create late"}));

    world.game().step();
    // late updates before the older c, because updates follow the place in the tree and not the
    // age of a component.
    EXPECT_EQ(take(), (Lines{"start late", "update a1", "update a2", "update b", "update late",
                             "update c"}));
}

TEST_F(LifecycleTest, ComponentAddedOnAnInactiveObjectWaitsForActivation) {
    openTree();
    world.game().step();
    take();

    // Inner's own flag is on, but an inactive parent is enough to hold the new component back.
    object("/A/Off/Inner").addComponent<Probe>("late");
    world.game().step();
    EXPECT_EQ(take(), (Lines{"update a1", "update a2", "update b", "update c"}));

    object("/A/Off").setActive(true);
    EXPECT_EQ(take(), (Lines{"create off", "create inner", "create late"}));
}

// Work added during the start or the update phase waits for the next frame.
TEST_F(LifecycleTest, ComponentAddedDuringAPhaseStartsNextFrame) {
    for (const char* phase : {"start", "update"}) {
        SCOPED_TRACE(phase);
        // Each phase needs a new tree, since a1 starts just once in its life. The take() after it
        // drops the lines of the scene change.
        openTree();
        take();
        // Limits the hook to one addition. It stays set during the second step, where the update
        // of a1 would otherwise add another component.
        bool added = false;
        probe::hook() = [&](Probe& p, std::string_view event) {
            if (!added && event == phase && p.tag == "a1") {
                added = true;
                p.gameObject().addComponent<Probe>("late");
            }
        };
        world.game().step();
        // The frame as it would be without the addition. For the update phase the insertion below
        // gives "update a1", "create late", "update a2"; no start or update of late may appear
        // yet.
        Lines expected{"start a1",  "start a2",  "start b",  "start c",
                       "update a1", "update a2", "update b", "update c"};
        // Created at once, right after the call that added it.
        expected.insert(std::find(expected.begin(), expected.end(), std::string(phase) + " a1") + 1,
                        "create late");
        EXPECT_EQ(take(), expected);

        world.game().step();
        // late now sits on A, so it updates after a2 and before A's child B.
        EXPECT_EQ(take(), (Lines{"start late", "update a1", "update a2", "update late", "update b",
                                 "update c"}));
        // The hook refers to added and phase, which end with this pass of the loop, so it must be
        // gone before they are.
        probe::hook() = nullptr;
    }
}

TEST_F(LifecycleTest, DestroyNowDuringUpdatesSkipsTheDestroyedComponent) {
    openTree();
    world.game().step();
    take();

    probe::hook() = [&](Probe& p, std::string_view event) {
        if (event == "update" && p.tag == "a2") {
            // C has not had its update in this frame yet. It gets none, and its destroy line falls
            // between a2 and b, at the moment of the call.
            rt().destroyNow(object("/C"));
        }
    };
    world.game().step();
    EXPECT_EQ(take(), (Lines{"update a1", "update a2", "destroy c", "update b"}));
}

TEST_F(LifecycleTest, DeferredDestroyDuringUpdatesLetsTheFrameFinish) {
    openTree();
    world.game().step();
    take();

    probe::hook() = [&](Probe& p, std::string_view event) {
        if (event == "update" && p.tag == "a1") {
            // The object destroys itself from within its own update. Its probes and its child
            // still finish the frame, and the destroy lines follow after the last update.
            rt().destroy(p.gameObject());
        }
    };
    world.game().step();
    EXPECT_EQ(take(), (Lines{"update a1", "update a2", "update b", "update c", "destroy a1",
                             "destroy a2", "destroy b"}));
    EXPECT_EQ(rt().findObject("/A"), nullptr);
}

TEST_F(LifecycleTest, ErrorInALifecycleStepIsLoggedAndTheFrameGoesOn) {
    openTree();
    take();
    // A probe logs its line before the hook runs, so the calls of a1 still appear in the log
    // although they throw.
    probe::hook() = [](Probe& p, std::string_view event) {
        if (p.tag == "a1" && (event == "start" || event == "update")) {
            throw std::runtime_error("boom in " + std::string(event));
        }
    };
    world.game().step();
    EXPECT_EQ(take(), (Lines{"start a1", "start a2", "start b", "start c", "update a1", "update a2",
                             "update b", "update c"}));
    // One entry for each failed call, with the phase, the component's type and the object's path.
    // The second shows that a component whose start failed is still updated.
    EXPECT_EQ(world.log().texts(platform::LogLevel::Error),
              (Lines{"error in start of Probe on /A: boom in start",
                     "error in update of Probe on /A: boom in update"}));
}

}  // namespace
