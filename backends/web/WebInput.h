#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/Input.h"
#include "platform/Math.h"

namespace web {

// The page's touch and mouse events as the runtime's pointer events, in
// canvas pixels (CSS pixels times the device's pixel ratio).
//
// Touches are numbered from 0 by the lowest free number, as a phone numbers
// them; their events are taken from the page, so the browser neither scrolls
// nor zooms nor makes up mouse events from them. The left mouse button
// presses buttons but is no touch; the wheel turns over the mouse's point. A
// press that `swallow` takes (an ad over the game) is not the game's, and
// neither is the rest of that pointer's events: they go to `swallow` too (the
// mouse as pointer kMousePointer). While `covered` answers true, the wheel and
// the keys are dropped.
class WebInput final : public platform::InputSource {
  public:
    static constexpr int kMousePointer = -1;

    // Listens on the element with the given CSS selector, e.g. "#canvas".
    explicit WebInput(const char* target);
    ~WebInput() override;
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    // CSS pixels to canvas pixels.
    void setScale(float pixelsPerCssPixel) { scale_ = pixelsPerCssPixel; }
    // Cancels every press now held, for when the page is hidden.
    void cancelAll();

    std::function<bool(long pointer, platform::PointerEvent::Kind kind, platform::Vec2 at)> swallow;
    // Whether an ad covers the whole game: the wheel and the keys go nowhere then.
    std::function<bool()> covered;
    // Closes what `covered` answers for, when the player presses Back.
    std::function<void()> closeCover;

    void poll(std::vector<platform::PointerEvent>& events) override;
    void pollKeys(std::vector<platform::KeyEvent>& keys) override;

    // Called by the page's event handlers.
    void touch(platform::PointerEvent::Kind kind, long identifier, platform::Vec2 css);
    void mouse(platform::PointerEvent::Kind kind, platform::Vec2 css);
    // Notches turned, positive away from the player.
    void wheel(platform::Vec2 css, float notches);
    // A key by the page's name for it ("h", "+", "ArrowLeft"); false if the game knows none such.
    bool key(const char* name);
    // Whether the page handed over anything since the last ask, the ad's too: a
    // frame that sleeps wakes for it.
    bool takeNews() { return std::exchange(news_, false); }
    // Called as anything comes, for a page that asks for no frames while it sleeps.
    std::function<void()> onNews;

  private:
    struct Finger {
        long identifier = 0;
        int id = 0;
        platform::Vec2 at;
    };
    void push(platform::PointerEvent::Kind kind, int id, platform::Vec2 at, bool isTouch);
    bool swallowed(platform::PointerEvent::Kind kind, long pointer, platform::Vec2 at);

    const char* target_;
    float scale_ = 1;
    std::vector<Finger> fingers_;
    bool mouseDown_ = false;
    platform::Vec2 mouseAt_;
    std::vector<platform::PointerEvent> queued_;
    std::vector<platform::KeyEvent> keys_;
    bool news_ = false;
};

}  // namespace web
