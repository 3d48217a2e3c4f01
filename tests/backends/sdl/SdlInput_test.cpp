/*
 * Feeds hand-made SDL finger and mouse events to SdlInput and compares the pointer events that
 * poll hands back. SDL gives fingers as fractions of the window and the mouse in window points,
 * while the results are in drawable pixels, so setSizes comes before the events. SdlInput
 * remembers which presses are down, and moves, releases and cancels are judged against that
 * memory. The last test joins it to a drawn scene, to see a click arrive at the button under it.
 */
#include "backends/sdl/SdlInput.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Ui.h"
#include "tests/backends/sdl/SdlTestScene.h"

namespace {

using Kind = platform::PointerEvent::Kind;
using platform::PointerEvent;
using sdl::SdlInput;

// Positions run from 0 to 1 across the window. A finger is known by its touch device and finger
// number together, so tests that use one screen share the default device.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// SDL puts SDL_TOUCH_MOUSEID into `which` when it made the mouse event up from a touch; the
// default 0 is a plain mouse.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The event carries no button state here, so whether it is a drag or a hover must come from the
// button events before it.
SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

std::vector<PointerEvent> polled(SdlInput& input) {
    std::vector<PointerEvent> out;
    // Polling also empties the input's queue, which a test can use to throw earlier events away.
    input.poll(out);
    return out;
}

void expectEvent(const PointerEvent& e, Kind kind, int id, platform::Vec2 at, bool touch) {
    EXPECT_EQ(e.kind, kind);
    EXPECT_EQ(e.pointerId, id);
    EXPECT_FLOAT_EQ(e.position.x, at.x);
    EXPECT_FLOAT_EQ(e.position.y, at.y);
    EXPECT_EQ(e.isTouch, touch);
}

// A window of 540 x 960 points whose drawable has twice as many pixels each way.
class SdlInputTest : public ::testing::Test {
  protected:
    SdlInputTest() { input.setSizes({540, 960}, {1080, 1920}); }
    SdlInput input;
};

TEST_F(SdlInputTest, FingersAreTouchesInDrawablePixelsNumberedByTheLowestFreeNumber) {
    // 0.5 of 1080 and 0.25 of 1920 give 540 and 480; the window's size in points plays no part for
    // fingers.
    input.handle(finger(SDL_FINGERDOWN, 101, 0.5f, 0.25f));
    input.handle(finger(SDL_FINGERDOWN, 102, 0.1f, 0.1f));
    input.handle(finger(SDL_FINGERDOWN, 103, 0.9f, 0.9f));
    // This frees number 0 while 1 and 2 are still held, so the next finger gets 0 and not 3.
    input.handle(finger(SDL_FINGERUP, 101, 0.5f, 0.3f));
    input.handle(finger(SDL_FINGERDOWN, 104, 0.2f, 0.8f));  // takes the number 101 left
    // The far edge comes out as 1080, 1920, not pulled back to the last pixel.
    input.handle(finger(SDL_FINGERMOTION, 103, 1.0f, 1.0f));
    auto events = polled(input);
    ASSERT_EQ(events.size(), 6u);
    expectEvent(events[0], Kind::Down, 0, {540, 480}, true);
    expectEvent(events[1], Kind::Down, 1, {108, 192}, true);
    expectEvent(events[2], Kind::Down, 2, {972, 1728}, true);
    expectEvent(events[3], Kind::Up, 0, {540, 576}, true);
    expectEvent(events[4], Kind::Down, 0, {216, 1536}, true);
    expectEvent(events[5], Kind::Move, 2, {1080, 1920}, true);
    EXPECT_TRUE(polled(input).empty()) << "each event is handed over once";
}

TEST_F(SdlInputTest, FingersFromAnotherDeviceOrNeverSeenLandingAreTold) {
    input.handle(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, 7));
    input.handle(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, 8));  // same finger number, other screen
    input.handle(finger(SDL_FINGERMOTION, 9, 0.5f, 0.5f));   // landed before the window saw it
    input.handle(finger(SDL_FINGERUP, 9, 0.5f, 0.5f));
    input.handle(
        finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));  // made up from the mouse
    auto events = polled(input);
    // Just the two landings are left: the same finger number on two devices makes two pointers.
    // The move and lift of a finger that never landed are dropped, and so is the touch SDL made
    // from the mouse.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].pointerId, 0);
    EXPECT_EQ(events[1].pointerId, 1);
}

TEST_F(SdlInputTest, TheMousePressesButIsNoTouchAndItsPointsAreScaledToPixels) {
    input.handle(mouseMotion(10, 10));  // hovering presses nothing
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200));
    input.handle(mouseMotion(110, 220));
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, 120, 240));
    // The right button adds nothing to the three events of the left one.
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT));
    auto events = polled(input);
    ASSERT_EQ(events.size(), 3u);
    // Twice as many pixels as points each way, so 100, 200 becomes 200, 400.
    expectEvent(events[0], Kind::Down, SdlInput::kMousePointer, {200, 400}, false);
    expectEvent(events[1], Kind::Move, SdlInput::kMousePointer, {220, 440}, false);
    expectEvent(events[2], Kind::Up, SdlInput::kMousePointer, {240, 480}, false);
}

TEST_F(SdlInputTest, MouseEventsMadeUpFromTouchesAreDropped) {
    input.handle(finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    // SDL can send such mouse twins along with a real touch. If they came through, one tap would
    // press twice.
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 270, 480, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    input.handle(mouseMotion(280, 480, SDL_TOUCH_MOUSEID));
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, 280, 480, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    input.handle(finger(SDL_FINGERUP, 5, 0.5f, 0.5f));
    auto events = polled(input);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(events[0].isTouch);
    EXPECT_TRUE(events[1].isTouch);
}

TEST_F(SdlInputTest, WithTouchMouseTheMouseIsAFingerAmongTheOthers) {
    // The flag is given at construction, so this test makes its own input and leaves the fixture's
    // alone.
    SdlInput touchMouse(true);
    touchMouse.setSizes({540, 960}, {1080, 1920});
    touchMouse.handle(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    touchMouse.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
    touchMouse.handle(mouseMotion(30, 40));
    touchMouse.handle(mouseButton(SDL_MOUSEBUTTONUP, 30, 40));
    auto events = polled(touchMouse);
    ASSERT_EQ(events.size(), 4u);
    // The finger holds number 0, so the mouse takes the next free one, 1, and reports itself as a
    // touch.
    expectEvent(events[1], Kind::Down, 1, {20, 40}, true);
    expectEvent(events[2], Kind::Move, 1, {60, 80}, true);
    expectEvent(events[3], Kind::Up, 1, {60, 80}, true);
}

TEST_F(SdlInputTest, CancellingEndsEveryPressWhereItLastWas) {
    input.handle(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    input.handle(finger(SDL_FINGERMOTION, 1, 0.25f, 0.5f));
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
    // Throws the first events away while both presses stay down, so that the next poll shows the
    // cancels alone.
    polled(input);
    input.cancelAll();
    auto events = polled(input);
    ASSERT_EQ(events.size(), 2u);
    // The finger's last place is its move to 0.25, 0.5 and not its landing: 270, 960 in pixels.
    expectEvent(events[0], Kind::Cancel, 0, {270, 960}, true);
    expectEvent(events[1], Kind::Cancel, SdlInput::kMousePointer, {20, 40}, false);
    // The real releases still come after a cancel; passing them on would end the same press twice.
    input.handle(finger(SDL_FINGERUP, 1, 0.5f, 0.5f));
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, 10, 20));
    EXPECT_TRUE(polled(input).empty()) << "ended presses say nothing more";
}

TEST(SdlInputTest_Taps, AClickInAHighDensityLetterboxedWindowPressesTheButtonUnderIt) {
    // A tablet window, 600 x 800 points over 1200 x 1600 pixels, shows the
    // 1080 x 1920 view with bars left and right.
    SdlInput input;
    input.setSizes({600, 800}, {1200, 1600});
    // The view is scaled by the smaller of 1200/1080 and 1600/1920, about 0.83, so it is 900
    // pixels wide with 150 left over on either side. The input is declared first and so outlives
    // the scene that points to it.
    sdl_test::DrawScene scene(1200, 1600, &input);
    scene.camera({1080, 1920});
    platform::GameObject& button = scene.element("Button", 300, -500, 200, 100);
    scene.image(button, nullptr);
    int clicks = 0;
    button.addComponent<platform::Button>().onClick.addListener([&] { ++clicks; });
    platform::Vec2 centre = scene.runtime().worldToScreen({300, -500, 0});
    // The centre is in pixels and mouse events are in points, half as many. The fraction dropped
    // here is far smaller than the margins of the cases below.
    int x = static_cast<int>(centre.x / 2);
    int y = static_cast<int>(centre.y / 2);

    struct Case {
        int dx, dy;
        int clicks;
    };
    // The button is 200 x 100 units, about 83 x 42 points: inside, and just outside.
    for (Case c : {Case{0, 0, 1}, Case{30, 15, 1}, Case{-50, 0, 0}, Case{0, 25, 0}}) {
        clicks = 0;
        input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, x + c.dx, y + c.dy));
        input.handle(mouseButton(SDL_MOUSEBUTTONUP, x + c.dx, y + c.dy));
        // Press and release are both waiting when the frame runs, so a single step has to make a
        // click of them.
        scene.runtime().step(1.0 / 60);
        EXPECT_EQ(clicks, c.clicks) << "offset " << c.dx << ", " << c.dy << " points";
    }
}

}  // namespace
