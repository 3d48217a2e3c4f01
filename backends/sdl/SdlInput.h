#pragma once

#include <SDL_events.h>

#include <vector>

#include "platform/Input.h"
#include "platform/Math.h"

namespace sdl {

// Turns SDL's finger and mouse events into the runtime's pointer events, in
// screen pixels of the drawable (which differ from the window's points on
// high-density displays).
//
// Fingers are touches, numbered from 0 by the lowest free number, like the
// touches of a phone. The left mouse button presses buttons but is no touch,
// unless the mouse stands in for a finger. SDL's mouse events made up from
// touches are dropped, so a finger never counts twice. The wheel turns over
// where the mouse stands.
class SdlInput final : public platform::InputSource {
  public:
    static constexpr int kMousePointer = -1;

    explicit SdlInput(bool mouseIsFinger = false) : mouseIsFinger_(mouseIsFinger) {}

    // The window's size in SDL's points and its drawable's size in pixels.
    void setSizes(platform::Vec2 windowPoints, platform::Vec2 drawablePixels);

    // Takes a finger or mouse event (true), or leaves any other kind alone (false).
    bool handle(const SDL_Event& event);
    // Names a pressed key for the game, if it is one the game knows.
    void key(const SDL_KeyboardEvent& event);
    // Cancels every press now held, for when the app loses the screen.
    void cancelAll();

    void poll(std::vector<platform::PointerEvent>& events) override;
    void pollKeys(std::vector<platform::KeyEvent>& keys) override;

  private:
    struct Finger {
        SDL_TouchID touch = 0;
        SDL_FingerID finger = 0;
        int id = 0;
        platform::Vec2 at;
    };

    bool handleFinger(const SDL_TouchFingerEvent& e, platform::PointerEvent::Kind kind);
    bool handleMouse(platform::PointerEvent::Kind kind, int x, int y);
    platform::Vec2 toPixels(int x, int y) const;
    int claimFingerId(SDL_TouchID touch, SDL_FingerID finger, platform::Vec2 at);
    Finger* findFinger(SDL_TouchID touch, SDL_FingerID finger);
    void releaseFinger(SDL_TouchID touch, SDL_FingerID finger);
    void push(platform::PointerEvent::Kind kind, int id, platform::Vec2 at, bool touch);

    bool mouseIsFinger_;
    platform::Vec2 window_{1, 1};
    platform::Vec2 drawable_{1, 1};
    std::vector<Finger> fingers_;
    bool mouseDown_ = false;
    int mouseId_ = kMousePointer;
    platform::Vec2 mouseAt_;
    std::vector<platform::PointerEvent> queued_;
    std::vector<platform::KeyEvent> keys_;
};

}  // namespace sdl
