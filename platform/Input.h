#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace platform {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Cancelled = 4 };

struct Touch {
    int fingerId = 0;
    Vec2 position;  // screen pixels, origin at the top left
    TouchPhase phase = TouchPhase::Began;
};

// One raw input event from a backend: a finger or the mouse going down,
// moving or going up at a screen point (pixels, origin top left), or the
// mouse wheel turning over a point.
struct PointerEvent {
    enum class Kind { Down, Move, Up, Cancel, Wheel };
    Kind kind = Kind::Down;
    int pointerId = 0;
    Vec2 position;
    bool isTouch = true;
    float wheel = 0;  // notches turned, positive away from the player (zooms in)
};

// A key pressed, by name: a lower-case letter or digit ("h"), "+", "-",
// "Left", "Right", "Up" or "Down", and "Back" (Escape, or a phone's Back
// button). Backends name the keys they know this way.
struct KeyEvent {
    std::string name;
};

// The backend's input: every event since the last frame, in the order they happened.
class InputSource {
  public:
    virtual ~InputSource() = default;
    virtual void poll(std::vector<PointerEvent>& events) = 0;
    virtual void pollKeys(std::vector<KeyEvent>& /*keys*/) {}
};

// How far (pixels) a press may move on a screen of `screenSize` and still be
// a tap; past it, it is a drag.
float dragThreshold(Vec2 screenSize);

// The touches of the current frame, in landing order. Mouse events press
// buttons but are never touches.
class Input {
  public:
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }

    // Folds one frame's events into the touch list.
    void beginFrame(const std::vector<PointerEvent>& events);

    // The keys pressed since the last frame, in order.
    const std::vector<KeyEvent>& keys() const { return keys_; }
    [[nodiscard]] bool pressed(std::string_view name) const;
    void setKeys(std::vector<KeyEvent> keys) { keys_ = std::move(keys); }

  private:
    struct PendingEnd {
        int fingerId;
        TouchPhase phase;
        Vec2 position;
    };
    std::vector<Touch> touches_;
    std::vector<KeyEvent> keys_;
    // Touches that landed and lifted within one frame: they show as began in
    // that frame and end in the next, so that no tap goes unseen.
    std::vector<PendingEnd> pendingEnds_;
};

}  // namespace platform
