/*
 * Clones the Template object of one small scene and checks where the copy lands, where its
 * references and button calls lead, and when its components get their create and start calls. The
 * fixture opens the scene, lets it run for a frame and empties the probes' log. A test then calls
 * instantiate() with a parent, without one, or with a world point and angle. What take() returns
 * covers just the time since the previous take(), so the expected lists hold nothing from earlier
 * steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/platform/RuntimeProbe.h"

namespace {

using platform::Button;
using platform::GameObject;
using platform::Text;
using platform::Vec3;
using probe::Probe;
using probe::take;
using Lines = std::vector<std::string>;

// A template whose button calls its own probe and one outside it, whose probe
// points at its own child and at an outside text, and a holder with one child.
constexpr const char* kScene = R"({"objects": [
  {"name": "Canvas", "rect": {"sizeDelta": [1000, 1000]}, "children": [
    {"name": "Holder", "rect": {"sizeDelta": [400, 400]}, "rotation": 90, "scale": [2, 2, 1],
     "children": [{"name": "Existing"}]},
    {"name": "Template", "rotation": 15, "scale": [1.5, 1.5, 1],
     "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "anchoredPosition": [30, 40],
              "sizeDelta": [80, 0]},
     "components": [
       {"type": "Probe", "tag": "template", "target": "/Canvas/Template/Part",
        "label": "/Canvas/Outside"},
       {"type": "Button", "onClick": [
         {"target": "/Canvas/Template", "component": "Probe", "method": "Ping"},
         {"target": "/Canvas/Outside", "component": "Probe", "method": "Ping"}]}],
     "children": [{"name": "Part", "components": [{"type": "Probe", "tag": "part"}]}]},
    {"name": "Outside", "components": [{"type": "Text"}, {"type": "Probe", "tag": "outside"}]}]}
]})";

// Allows a thousandth per axis, because a point that goes through a parent's rotation and scale
// does not come back exact in floating point.
void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
    EXPECT_NEAR(actual.z, expected.z, 1e-3) << "z";
}

class CloneTest : public probe::ProbeTest {
  protected:
    CloneTest() {
        world.writeScene("Clone", kScene);
        world.open("Clone");
        // Without this step the originals' start lines would turn up in the first frame a test
        // looks at, mixed with those of the copy.
        world.game().step();
        take();
    }
};

TEST_F(CloneTest, CopyUnderAParentKeepsLocalPlacementAndComesLast) {
    GameObject& holder = object("/Canvas/Holder");
    GameObject& original = object("/Canvas/Template");
    GameObject& copy = rt().instantiate(original, &holder);

    ASSERT_EQ(holder.children().size(), 2u);
    EXPECT_EQ(holder.children()[1].get(), &copy);
    EXPECT_EQ(copy.parent(), &holder);
    EXPECT_EQ(copy.name(), "Template");
    EXPECT_EQ(copy.rect().anchorMin, original.rect().anchorMin);
    EXPECT_EQ(copy.rect().anchorMax, original.rect().anchorMax);
    EXPECT_EQ(copy.rect().anchoredPosition, original.rect().anchoredPosition);
    EXPECT_EQ(copy.rect().sizeDelta, original.rect().sizeDelta);
    EXPECT_EQ(copy.localRotation(), 15);
    EXPECT_EQ(copy.localScale(), original.localScale());
    // The anchors now stretch over the holder's height, not the canvas's.
    EXPECT_EQ(copy.rectSize().y, 400);
    // Anchors of 0 and 1 with a sizeDelta.y of 0 give the parent's full height: 400 under the
    // holder, 1000 under the canvas. The holder's scale of 2 does not enter into rectSize().
    EXPECT_EQ(original.rectSize().y, 1000);

    // Created at once, started with the next frame.
    EXPECT_EQ(take(), (Lines{"create template", "create part"}));
    world.game().step();
    Lines frame = take();
    // Stops the test before the indexing below if the frame logged too little. The update lines
    // further on are not compared.
    ASSERT_GE(frame.size(), 2u);
    EXPECT_EQ(frame[0], "start template");
    EXPECT_EQ(frame[1], "start part");
}

TEST_F(CloneTest, ReferencesInsideTheCopyPointToTheCopy) {
    GameObject& original = object("/Canvas/Template");
    GameObject& copy = rt().instantiate(original, &object("/Canvas/Holder"));
    take();

    auto* copied = copy.getComponent<Probe>();
    // target led to a child of the template, so it is remapped to the copy's own child. label led
    // outside the cloned tree, so it keeps the same Text.
    EXPECT_EQ(copied->target.get(), copy.findChild("Part"));
    EXPECT_EQ(copied->label.get(), object("/Canvas/Outside").getComponent<Text>());

    // Changing the tag on the copy alone lets the log tell which of the two probes a click
    // reached.
    copied->tag = "copy";
    copy.getComponent<Button>()->click();
    EXPECT_EQ(take(), (Lines{"ping copy", "ping outside"}));

    // The template is untouched.
    EXPECT_EQ(original.getComponent<Probe>()->target.get(), original.findChild("Part"));
    original.getComponent<Button>()->click();
    EXPECT_EQ(take(), (Lines{"ping template", "ping outside"}));
}

TEST_F(CloneTest, CopyOfAnInactiveTemplateWaitsForActivation) {
    GameObject& original = object("/Canvas/Template");
    original.setActive(false);
    GameObject& copy = rt().instantiate(original, nullptr);
    // A null parent makes the copy a root, placed after the existing ones.
    EXPECT_EQ(rt().roots().back().get(), &copy);
    EXPECT_FALSE(copy.activeSelf());
    world.game().step();
    // The original had been created before it was switched off, the copy not yet, but neither logs
    // anything while inactive.
    EXPECT_EQ(take(), (Lines{"update outside"}));

    copy.setActive(true);
    // The create calls held back at cloning come within setActive() itself, without waiting for a
    // step.
    EXPECT_EQ(take(), (Lines{"create template", "create part"}));
}

TEST_F(CloneTest, CopyAtAWorldPointUnderATurnedScaledParent) {
    GameObject& holder = object("/Canvas/Holder");
    struct Case {
        GameObject* parent;
        Vec3 at;
        float rotation;
    };
    // Point and angle are in world space. Under the holder, turned by 90, a world angle of 30
    // needs a local one of 30 - 90 = -60, and the template's own 15 degrees do not add to it.
    for (Case c : {Case{&holder, {120, -45, 3}, 30}, Case{nullptr, {-7, 8, 2}, -60}}) {
        SCOPED_TRACE(c.parent != nullptr ? "under the holder" : "as a root");
        GameObject& copy = rt().instantiate(object("/Canvas/Template"), c.at, c.rotation, c.parent);
        EXPECT_EQ(copy.parent(), c.parent);
        expectNear(copy.worldPosition(), c.at);
        EXPECT_NEAR(copy.worldRotation(), c.rotation, 1e-4);
    }
}

}  // namespace
