#include "platform/ZoomView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/SceneView.h"
#include "platform/Tween.h"
#include "tests/platform/RuntimeProbe.h"

namespace {

using platform::Button;
using platform::GameObject;
using platform::PointerEvent;
using platform::ScreenRect;
using platform::Vec2;
using platform::ZoomView;
using Kind = PointerEvent::Kind;

// A picture filling the 1080 x 1920 screen in a zoom view, one unit to a
// pixel, with a 100 x 100 "Cat" button 200 right of and 300 above the centre,
// and a "Found" layer beside the view for what flies out of it.
constexpr const char* kScene = R"({"objects": [
  {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
  {"name": "Canvas", "rect": {"sizeDelta": [1080, 1920]}, "children": [
    {"name": "View", "rect": {"sizeDelta": [1080, 1920]},
     "components": [{"type": "Image"}, {"type": "RectMask"},
                    {"type": "ZoomView", "content": "/Canvas/View/Picture",
                     "lifted": "/Canvas/Found"}],
     "children": [
      {"name": "Picture", "rect": {"sizeDelta": [1080, 1920]}, "children": [
        {"name": "Cat", "rect": {"anchoredPosition": [200, 300], "sizeDelta": [100, 100]},
         "components": [{"type": "Image"}, {"type": "Probe", "tag": "cat"},
                        {"type": "Button", "onClick": [
                          {"target": "/Canvas/View/Picture/Cat", "component": "Probe",
                           "method": "Ping"}]}]}]}]},
    {"name": "Found", "rect": {"sizeDelta": [1080, 1920]}}]}
]})";

constexpr Vec2 kCat{540 + 200, 960 - 300};  // where the cat shows unzoomed

class ZoomViewTest : public probe::ProbeTest {
  public:
    ZoomViewTest() {
        world.writeScene("Zoom", kScene);
        world.open("Zoom");
        world.game().step();
        catHandle = object("/Canvas/View/Picture/Cat").handle();
    }
    ZoomView& view() { return *object("/Canvas/View").getComponent<ZoomView>(); }
    GameObject& cat() { return *catHandle; }
    ScreenRect screenBox(const GameObject& o) {
        auto [min, max] = o.localRect();
        return platform::boundsOf(platform::ScreenView::of(rt()).worldToScreen * o.worldMatrix(),
                                  min, max);
    }
    Vec2 centreOf(const GameObject& o) {
        ScreenRect r = screenBox(o);
        return {(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2};
    }
    float widthOf(const GameObject& o) {
        ScreenRect r = screenBox(o);
        return r.x1 - r.x0;
    }
    int pings() {
        int n = 0;
        for (const std::string& line : probe::take()) {
            n += line == "ping cat" ? 1 : 0;
        }
        return n;
    }
    headless::ScriptedInput& input() { return world.game().input(); }
    void settle() { world.game().advance(2); }
    // The picture still covers the whole view.
    void expectInside() {
        ScreenRect picture = screenBox(object("/Canvas/View/Picture"));
        EXPECT_LE(picture.x0, 0.01f);
        EXPECT_LE(picture.y0, 0.01f);
        EXPECT_GE(picture.x1, 1080 - 0.01f);
        EXPECT_GE(picture.y1, 1920 - 0.01f);
    }

    platform::Handle<GameObject> catHandle;
};

TEST_F(ZoomViewTest, PinchZoomsAboutTheFingersMidpointWithinItsLimitsAndNeverClicks) {
    struct Case {
        const char* what;
        float fromSpread, toSpread;
        float zoom;
    };
    const Case cases[] = {
        {"spread to twice", 200, 400, 2},
        {"spread far: held at the most", 100, 900, 3},
        {"pinched together: the whole picture", 400, 100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view().reset();
        settle();
        pings();
        // Both fingers land off the cat, on either side of it.
        input().pinch(kCat, c.fromSpread, c.toSpread, 8);
        world.game().advance(0.3);
        EXPECT_NEAR(view().zoom(), c.zoom, 1e-3);
        EXPECT_NEAR(widthOf(cat()), 100 * c.zoom, 0.1);
        // The point under the fingers stays under them.
        EXPECT_NEAR(centreOf(cat()).x, kCat.x, 0.5);
        EXPECT_NEAR(centreOf(cat()).y, kCat.y, 0.5);
        expectInside();
        EXPECT_EQ(pings(), 0);
    }
}

TEST_F(ZoomViewTest, PinchStartedOnTheCatMovesWithTheMidpointAndTheLastFingerDragsOn) {
    // Both fingers on the cat, spreading while their midpoint moves left.
    input().pinch(kCat, {kCat.x - 100, kCat.y}, 40, 80, 10);
    world.game().advance(0.3);
    EXPECT_NEAR(view().zoom(), 2, 1e-3);
    EXPECT_NEAR(centreOf(cat()).x, kCat.x - 100, 0.5);
    EXPECT_EQ(pings(), 0);

    // Two fingers down; one lifts, the other moves 60 pixels down: a drag, not a click.
    Vec2 at = centreOf(cat());
    input().queue({Kind::Down, 0, at, true}, 0);
    input().queue({Kind::Down, 1, at + Vec2{50, 0}, true}, 1);
    input().queue({Kind::Up, 1, at + Vec2{50, 0}, true}, 2);
    for (int i = 1; i <= 6; ++i) {
        input().queue({Kind::Move, 0, at + Vec2{0, 10.0f * static_cast<float>(i)}, true},
                      static_cast<size_t>(2 + i));
    }
    input().queue({Kind::Up, 0, at + Vec2{0, 60}, true}, 9);
    world.game().advance(0.3);
    EXPECT_NEAR(view().zoom(), 2, 1e-3);
    EXPECT_NEAR(centreOf(cat()).y, at.y + 60, 0.5);
    EXPECT_EQ(pings(), 0);
}

TEST_F(ZoomViewTest, DragPansOnlyAsFarAsThePictureGoesAndNeverClicks) {
    input().drag(kCat, {kCat.x - 300, kCat.y}, 6);
    world.game().advance(0.3);
    EXPECT_NEAR(centreOf(cat()).x, kCat.x, 0.01) << "the whole picture shows: nothing to pan";
    EXPECT_EQ(pings(), 0);

    view().zoomAt({540, 960}, 2);
    settle();
    Vec2 before = centreOf(cat());
    input().drag(before, before + Vec2{-200, 100}, 6);
    world.game().advance(0.3);
    EXPECT_NEAR(centreOf(cat()).x, before.x - 200, 0.5);
    EXPECT_NEAR(centreOf(cat()).y, before.y + 100, 0.5);
    EXPECT_EQ(pings(), 0);

    // A drag far past the edge stops at it, with the mouse as with a finger.
    input().drag({540, 960}, {540 + 3000, 960 - 3000}, 6, -1);
    world.game().advance(0.3);
    expectInside();
    ScreenRect picture = screenBox(object("/Canvas/View/Picture"));
    EXPECT_NEAR(picture.x0, 0, 0.5);
    EXPECT_NEAR(picture.y1, 1920, 0.5);
}

TEST_F(ZoomViewTest, DoubleTapZoomsInAtThePointAndBackOut) {
    // Two taps in quick succession; each also clicks the cat it lands on.
    input().tap(kCat);
    world.game().advance(0.1);
    input().tap(kCat);
    world.game().step();
    world.game().step();
    EXPECT_EQ(view().targetZoom(), 2);
    EXPECT_LT(view().zoom(), 2) << "the view eases there";
    settle();
    EXPECT_EQ(view().zoom(), 2);
    EXPECT_NEAR(centreOf(cat()).x, kCat.x, 0.5);
    EXPECT_NEAR(centreOf(cat()).y, kCat.y, 0.5);
    EXPECT_EQ(pings(), 2);

    // Taps too far apart in time or place are two single taps.
    struct Apart {
        const char* what;
        double seconds;
        Vec2 second;
    };
    for (const Apart& a : {Apart{"in time", 0.6, kCat}, Apart{"in place", 0.1, {100, 1700}}}) {
        SCOPED_TRACE(a.what);
        input().tap(kCat);
        world.game().advance(a.seconds);
        input().tap(a.second);
        settle();
        EXPECT_EQ(view().zoom(), 2);
    }

    input().tap({300, 1500});
    world.game().advance(0.1);
    input().tap({300, 1500});
    settle();
    EXPECT_EQ(view().zoom(), 1);
    expectInside();
}

TEST_F(ZoomViewTest, WheelZoomsAboutTheMouseAndTapsFindTheCatWhereItNowShows) {
    input().wheel(kCat, 3);
    settle();
    EXPECT_NEAR(view().zoom(), 1.953125f, 1e-3);  // 1.25 to the third
    EXPECT_NEAR(centreOf(cat()).x, kCat.x, 0.5);
    input().wheel(kCat, 10);
    settle();
    EXPECT_EQ(view().zoom(), 3);
    pings();

    // The cat now spans 300 pixels about the same point: a tap on its edge finds it.
    input().tap(kCat + Vec2{140, 0});
    world.game().advance(0.5);
    EXPECT_EQ(pings(), 1);
    input().wheel({100, 100}, -20);
    settle();
    EXPECT_EQ(view().zoom(), 1);
    input().tap(kCat + Vec2{140, 0});
    world.game().advance(0.5);
    EXPECT_EQ(pings(), 0);
}

TEST_F(ZoomViewTest, WhatStartsAnAnimationLeavesThePictureWhereItShows) {
    view().zoomAt(kCat, 2);
    settle();
    Vec2 centre = centreOf(cat());
    ASSERT_NEAR(widthOf(cat()), 200, 0.1);
    rt().tweens().newSequence(cat()).append(
        platform::moveBy(cat(), {0, 0, 0}, 1.0f, platform::Ease::Linear));
    world.game().step();
    EXPECT_EQ(cat().parent(), &object("/Canvas/Found"));
    EXPECT_NEAR(widthOf(cat()), 200, 0.1);
    EXPECT_NEAR(centreOf(cat()).x, centre.x, 0.01);
    EXPECT_NEAR(centreOf(cat()).y, centre.y, 0.01);

    // The view no longer carries it along.
    view().reset();
    settle();
    EXPECT_NEAR(centreOf(cat()).x, centre.x, 0.01);
    EXPECT_NEAR(widthOf(cat()), 200, 0.1);
}

TEST_F(ZoomViewTest, KeysZoomAboutTheMiddleAndPanWithinThePicture) {
    struct Press {
        const char* key;
        float zoom;
        Vec2 pan;  // in the view's units, world y up
    };
    // One key a frame; each step is eased to before the next.
    const Press presses[] = {
        {"+", 1.25f, {0, 0}},
        {"+", 1.5625f, {0, 0}},
        {"Left", 1.5625f, {216, 0}},
        {"Left", 1.5625f, {303.75f, 0}},  // held at the picture's left edge
        {"Down", 1.5625f, {303.75f, 384}},
        {"x", 1.5625f, {303.75f, 384}},  // a key the view does not know
        {"-", 1.25f, {135, 240}},        // zooming out keeps the edges in
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.key);
        input().key(p.key);
        settle();
        EXPECT_NEAR(view().zoom(), p.zoom, 1e-4);
        EXPECT_NEAR(view().pan().x, p.pan.x, 0.5);
        EXPECT_NEAR(view().pan().y, p.pan.y, 0.5);
        expectInside();
    }
    // Presses that come in one frame count each.
    input().key("-");
    input().key("+");
    input().key("+");
    settle();
    EXPECT_NEAR(view().zoom(), 1.5625f, 1e-4);
}

TEST_F(ZoomViewTest, AShortcutClicksTheButtonThatShowsAndAnswersToIt) {
    Button& b = *cat().getComponent<Button>();
    struct Case {
        const char* what;
        std::function<void()> setup;
        const char* key;
        int pings;
    };
    const Case cases[] = {
        {"its key", [&] { b.shortcut = "c"; }, "c", 1},
        {"another key", [] {}, "d", 0},
        {"not interactable", [&] { b.interactable = false; }, "c", 0},
        {"hidden",
         [&] {
             b.interactable = true;
             object("/Canvas/View").setActive(false);
         },
         "c", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.setup();
        pings();
        input().key(c.key);
        world.game().step();
        EXPECT_EQ(pings(), c.pings);
    }
}

}  // namespace
