#pragma once

#include <functional>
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
// presses buttons but is no touch; the wheel turns over the mouse's point.
// While `swallow` answers true (an ad covers the game), events go to `onSwallowedRelease` on
// release instead.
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

    std::function<bool()> swallow;
    std::function<void()> onSwallowedRelease;

    void poll(std::vector<platform::PointerEvent>& events) override;
    void pollKeys(std::vector<platform::KeyEvent>& keys) override;

    // Called by the page's event handlers.
    void touch(platform::PointerEvent::Kind kind, long identifier, platform::Vec2 css);
    void mouse(platform::PointerEvent::Kind kind, platform::Vec2 css);
    // Notches turned, positive away from the player.
    void wheel(platform::Vec2 css, float notches);
    // A key by the page's name for it ("h", "+", "ArrowLeft"); false if the game knows none such.
    bool key(const char* name);

  private:
    struct Finger {
        long identifier = 0;
        int id = 0;
        platform::Vec2 at;
    };
    void push(platform::PointerEvent::Kind kind, int id, platform::Vec2 at, bool isTouch);
    bool swallowed(platform::PointerEvent::Kind kind);

    const char* target_;
    float scale_ = 1;
    std::vector<Finger> fingers_;
    bool mouseDown_ = false;
    platform::Vec2 mouseAt_;
    std::vector<platform::PointerEvent> queued_;
    std::vector<platform::KeyEvent> keys_;
};

}  // namespace web
