#include "game/menu/PauseGame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/stage/SetAnswer.h"
#include "platform/Input.h"
#include "platform/SceneView.h"
#include "platform/ZoomView.h"
#include "tests/support/GeneratedStage.h"

namespace game {
namespace {

using platform::GameObject;
using platform::PointerEvent;
using platform::Vec2;

// The generated "Stage1" with a known question, on a phone-shaped screen.
class PauseGameTest : public ::testing::Test {
  public:
    PauseGameTest() {
        world = testing_support::generatedWorld(8);
        testing_support::openStage1(*world);
        game().advance(1.2);  // the question cats answer from the first second on
    }

    platform::Runtime& rt() { return world->runtime(); }
    headless::HeadlessGame& game() { return world->game(); }
    platform::ZoomView& view() {
        return *rt().findObject("/Canvas/ZoomView")->getComponent<platform::ZoomView>();
    }
    bool paused() { return rt().findObject("/Canvas/PausePanel")->activeInHierarchy(); }
    Vec2 centreOf(const std::string& path) {
        const GameObject& o = *rt().findObject(path);
        auto [min, max] = o.localRect();
        platform::ScreenRect r = platform::boundsOf(
            platform::ScreenView::of(rt()).worldToScreen * o.worldMatrix(), min, max);
        return {(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2};
    }
    // A question cat whose middle lies over the pause panel's dim, not under its card.
    Vec2 catOverTheDim() {
        const GameObject* dim = rt().findObject("/Canvas/PausePanel");
        for (int32_t id : testing_support::kStage1Question) {
            const Vec2 at = centreOf("/Canvas/ZoomView/Picture/Cats/neko_" + std::to_string(id));
            if (rt().hitTest(at) == dim) {
                return at;
            }
        }
        ADD_FAILURE() << "every question cat of Stage1 lies under the pause panel's card";
        return {};
    }
    void pause() {
        ASSERT_TRUE(game().tapObject("/Canvas/PauseButton"));
        game().advance(0.1);
        ASSERT_TRUE(paused());
    }
    // Where the view stands: its zoom and shift, as it is going.
    std::pair<float, Vec2> where() { return {view().targetZoom(), view().pan()}; }
    void queue(PointerEvent::Kind kind, int finger, Vec2 at, size_t framesAhead) {
        game().input().queue({kind, finger, at, true}, framesAhead);
    }

    std::unique_ptr<testing_support::TestWorld> world;
};

// Over the pause panel's dim nothing reaches the picture behind it: no pinch,
// drag, wheel, tap or zoom key moves the view or finds a cat.
TEST_F(PauseGameTest, NothingOverThePausePanelReachesTheZoomViewOrItsCats) {
    const Vec2 middle{540, 1100};
    struct Case {
        const char* what;
        std::function<void(PauseGameTest&)> act;
    };
    const std::vector<Case> cases = {
        {"a pinch", [&](PauseGameTest& t) { t.game().input().pinch(middle, 160, 480, 12); }},
        {"a drag",
         [&](PauseGameTest& t) {
             t.game().input().drag(middle, {300, 700}, 12);
         }},
        {"the wheel", [&](PauseGameTest& t) { t.game().input().wheel(middle, 3); }},
        {"a double tap",
         [&](PauseGameTest& t) {
             t.game().input().tap(middle);
             t.game().step();
             t.game().step();
             t.game().input().tap(middle);
         }},
        {"the zoom and arrow keys",
         [](PauseGameTest& t) {
             for (const char* key : {"+", "+", "Left", "Up", "-"}) {
                 t.game().input().key(key);
             }
         }},
        {"a tap on a question cat",
         [](PauseGameTest& t) { t.game().input().tap(t.catOverTheDim()); }},
    };
    // Zoomed in first, so that a drag or a key would have somewhere to go.
    game().input().key("+");
    game().advance(1.0);
    pause();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = where();
        c.act(*this);
        game().advance(0.6);
        ASSERT_EQ(rt().activeSceneName(), "Stage1");
        EXPECT_EQ(where(), before);
        EXPECT_TRUE(paused());
    }
    auto* answer = rt().findObject("/Canvas/SetAnswer")->getComponent<SetAnswer>();
    for (int32_t slot = 0; slot < 4; ++slot) {
        EXPECT_FALSE(answer->found(slot)) << "slot " << slot;
    }

    // Resumed, the same pinch zooms again.
    ASSERT_TRUE(game().tapObject("/Canvas/PausePanel/ResumeButton"));
    game().advance(0.1);
    ASSERT_FALSE(paused());
    const float zoom = view().targetZoom();
    game().input().pinch(middle, 160, 320, 12);
    game().advance(0.6);
    EXPECT_GT(view().targetZoom(), zoom);
}

// A pinch or a drag under way when Back pauses the stage ends there: the
// fingers moving on over the dim move the view no more.
TEST_F(PauseGameTest, APinchOrDragUnderWayEndsWhenThePanelOpensOverIt) {
    struct Case {
        const char* what;
        int fingers;
    };
    for (const Case c : {Case{"a pinch", 2}, Case{"a drag", 1}}) {
        SCOPED_TRACE(c.what);
        game().input().key("+");
        game().advance(1.0);
        for (int f = 0; f < c.fingers; ++f) {
            const float side = f == 0 ? -1.0f : 1.0f;
            queue(PointerEvent::Kind::Down, f, {540 + side * 80, 1100}, 0);
            for (size_t i = 1; i <= 6; ++i) {
                queue(PointerEvent::Kind::Move, f,
                      {540 + side * (80 + 20 * static_cast<float>(i)),
                       1100 - 30 * static_cast<float>(i)},
                      i);
            }
        }
        game().advance(0.05);  // down and the first moves
        game().input().key("Back");
        game().step();
        ASSERT_TRUE(paused());
        const auto atPause = where();
        for (int f = 0; f < c.fingers; ++f) {
            const float side = f == 0 ? -1.0f : 1.0f;
            queue(PointerEvent::Kind::Up, f, {540 + side * 300, 800}, 4);
        }
        game().advance(0.5);
        EXPECT_EQ(where(), atPause);
        EXPECT_TRUE(paused()) << "the fingers lifting over the dim click nothing";

        game().input().key("Back");
        game().advance(0.1);
        ASSERT_FALSE(paused());
        game().input().key("-");
        game().input().key("-");
        game().advance(1.0);
    }
}

}  // namespace
}  // namespace game
