/*
 * Checks placement of game objects through a chain of parents, and of anchored rectangles inside a
 * parent rectangle. The fixture builds a turned and scaled chain whose world values can be worked
 * out by hand, and its tests read them and set them back. The rectangle test stands apart from the
 * fixture and compares element edges with the parent's corner.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/GameObject.h"
#include "tests/support/PlatformWorld.h"

namespace {

using platform::GameObject;
using platform::RectData;
using platform::Vec2;
using platform::Vec3;

void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
    EXPECT_NEAR(actual.z, expected.z, 1e-3) << "z";
}

class TransformTest : public ::testing::Test {
  protected:
    // P at (10, 20, 1) turned 90 degrees and doubled; C at (5, 0, 2) in it, turned
    // 10 degrees; G at (0, 3, 0) in C.
    TransformTest()
        : p(rt().createObject("P")), c(rt().createObject("C", &p)), g(rt().createObject("G", &c)) {
        p.setLocalPosition({10, 20, 1});
        p.setLocalRotation(90);
        p.setLocalScale({2, 2, 1});
        c.setLocalPosition({5, 0, 2});
        c.setLocalRotation(10);
        g.setLocalPosition({0, 3, 0});
    }
    platform::Runtime& rt() { return world.runtime(); }

    // Must stay declared before the references: members are initialised in declaration order, and
    // theirs create objects in this world.
    testing_support::PlatformWorld world;
    GameObject& p;
    GameObject& c;
    GameObject& g;
};

TEST_F(TransformTest, WorldPlacementGoesThroughEveryParent) {
    // (5, 0) doubled is (10, 0), turned 90 degrees is (0, 10), and moved by P is (10, 30). Depth
    // adds up as 1 + 2.
    expectNear(c.worldPosition(), {10, 30, 3});
    // (0, 3) turned 10 degrees and moved by C is (4.47906, 2.95442) in P; doubled, turned and
    // moved by P, it gives the values here.
    expectNear(g.worldPosition(), {4.09115f, 28.95811f, 3});
    EXPECT_NEAR(g.worldRotation(), 100, 1e-4);
}

TEST_F(TransformTest, SetWorldPositionRoundTripsAndLeavesParentsAlone) {
    GameObject& element = rt().createObject("Element", &c);
    element.setRect(RectData{{0, 0}, {1, 1}, {0.2f, 0.7f}, {3, 4}, {-10, 6}});
    // A plain object and a rectangle with an off-centre pivot take the same round trip.
    for (GameObject* o : {&g, &element}) {
        SCOPED_TRACE(o->name());
        o->setWorldPosition({-3, 7, 4});
        expectNear(o->worldPosition(), {-3, 7, 4});
        o->setWorldRotation(45);
        EXPECT_NEAR(o->worldRotation(), 45, 1e-4);
        // The parents already turn it by 90 + 10, so 45 in the world leaves 45 - 100 here.
        EXPECT_NEAR(o->localRotation(), -55, 1e-4);
    }
    expectNear(c.worldPosition(), {10, 30, 3});
    // The world position undone step by step: less P it is (-13, -13), turned back and halved
    // (-6.5, 6.5), less C (-11.5, 6.5), then turned back 10 degrees.
    expectNear(g.localPosition(), {-10.19658f, 8.39820f, 1});
}

// Element edges against its parent's lower left corner. The parent is a
// 1000 x 800 rectangle whose pivot is off centre, so the corner is not its origin.
TEST(TransformTest_Rect, AnchoredRectangleEdges) {
    struct Case {
        const char* what;
        RectData rect;
        float left, bottom, right, top;
    };
    // In each rectangle come the two anchors, the pivot, the offset and the size. The size is
    // added to the span between the anchors: with the inset, 1000 - 20 leaves 980, centred from 10
    // to 990.
    const Case cases[] = {
        {"left strip, centred pivot",
         {{0, 0}, {0, 1}, {0.5f, 0.5f}, {100, 0}, {200, 0}},
         0,
         0,
         200,
         800},
        {"left strip, pivot on its left",
         {{0, 0}, {0, 1}, {0, 0.5f}, {100, 0}, {200, 0}},
         100,
         0,
         300,
         800},
        {"stretched with an inset",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}},
         10,
         20,
         990,
         780},
        {"top right corner", {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 30}}, 950, 770, 1000, 800},
        {"centred and moved",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-10, 20}, {100, 100}},
         440,
         370,
         540,
         470},
    };
    testing_support::PlatformWorld world;
    GameObject& parent = world.runtime().createObject("Parent");
    parent.setRect(RectData{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {50, 60}, {1000, 800}});
    Vec2 corner = parent.worldMatrix().apply(parent.localRect().first);
    // With no parent the anchors have nothing to act on, so the pivot lies at (50, 60) and the
    // corner at 50 - 0.25 x 1000 and 60 - 0.75 x 800. Asserted first because the edges below are
    // measured from it.
    ASSERT_NEAR(corner.x, -200, 1e-3);
    ASSERT_NEAR(corner.y, -540, 1e-3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& e = world.runtime().createObject("Element", &parent);
        e.setRect(c.rect);
        auto [min, max] = e.localRect();
        Vec2 lo = e.worldMatrix().apply(min) - corner;
        Vec2 hi = e.worldMatrix().apply(max) - corner;
        EXPECT_NEAR(lo.x, c.left, 1e-3);
        EXPECT_NEAR(lo.y, c.bottom, 1e-3);
        EXPECT_NEAR(hi.x, c.right, 1e-3);
        EXPECT_NEAR(hi.y, c.top, 1e-3);
        world.runtime().destroyNow(e);
    }
}

}  // namespace
