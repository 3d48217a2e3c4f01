/*
 * Translates SDL's finger, mouse and key events into pointer and key events, which wait in two
 * queues until the runtime polls them. Presses and moves enter through handle, go on to
 * handleFinger or handleMouse and are queued by push, while the wheel is queued by handle itself.
 * The list of held fingers ties SDL's device and finger ids to small numbers, and a mouse that
 * acts as a finger draws its number from the same list. Positions scale by the sizes given to
 * setSizes, so those must be set before events arrive.
 */
#include "backends/sdl/SdlInput.h"

#include <SDL_mouse.h>
#include <SDL_touch.h>

#include <algorithm>
#include <string>

namespace sdl {

using platform::PointerEvent;
using platform::Vec2;

namespace {

// The key under which the mouse holds a finger number while it acts as one;
// no touch device has this id.
constexpr SDL_TouchID kMouseAsTouch = SDL_MOUSE_TOUCHID;

}  // namespace

// A size with a zero or negative side is ignored and the last good one stays, because toPixels
// divides by the window's size.
void SdlInput::setSizes(Vec2 windowPoints, Vec2 drawablePixels) {
    if (windowPoints.x > 0 && windowPoints.y > 0) {
        window_ = windowPoints;
    }
    if (drawablePixels.x > 0 && drawablePixels.y > 0) {
        drawable_ = drawablePixels;
    }
}

bool SdlInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_FINGERDOWN:
            return handleFinger(e.tfinger, PointerEvent::Kind::Down);
        case SDL_FINGERMOTION:
            return handleFinger(e.tfinger, PointerEvent::Kind::Move);
        case SDL_FINGERUP:
            return handleFinger(e.tfinger, PointerEvent::Kind::Up);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Dropped events still return true: they count as taken, so the caller need not look
            // at them further.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) {
                return true;
            }
            return handleMouse(
                e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                e.button.x, e.button.y);
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) {
                return true;
            }
            return handleMouse(PointerEvent::Kind::Move, e.motion.x, e.motion.y);
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID || e.wheel.y == 0) {
                return true;
            }
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            float notches = static_cast<float>(e.wheel.y);
            // With flipped scrolling SDL reports the opposite sign, so a y of -1 becomes 1 notch
            // here.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                notches = -notches;
            }
            PointerEvent w{PointerEvent::Kind::Wheel, kMousePointer, toPixels(x, y), false};
            w.wheel = notches;
            queued_.push_back(w);
            return true;
        }
        default:
            return false;
    }
}

bool SdlInput::handleFinger(const SDL_TouchFingerEvent& e, PointerEvent::Kind kind) {
    if (e.touchId == SDL_MOUSE_TOUCHID) {
        return true;  // SDL's touches made up from the mouse; the mouse speaks for itself
    }
    // Finger positions come normalised to the window, 0 to 1 across.
    Vec2 at{e.x * drawable_.x, e.y * drawable_.y};
    // Only a landing finger gets a number; moves and lifts look up the one it already has.
    if (kind == PointerEvent::Kind::Down) {
        push(kind, claimFingerId(e.touchId, e.fingerId, at), at, true);
        return true;
    }
    Finger* f = findFinger(e.touchId, e.fingerId);
    if (f == nullptr) {
        return true;  // a finger that landed before the window saw it
    }
    // Remembered so that cancelAll, which has no event to read from, can say where the finger was.
    f->at = at;
    push(kind, f->id, at, true);
    if (kind == PointerEvent::Kind::Up) {
        // Comes after the push, since releasing erases the element that f points to.
        releaseFinger(e.touchId, e.fingerId);
    }
    return true;
}

// Scales window points to drawable pixels: with a window of 540 by 960 points and a drawable of
// 1080 by 1920, the point (100, 200) becomes (200, 400).
Vec2 SdlInput::toPixels(int x, int y) const {
    return {static_cast<float>(x) * drawable_.x / window_.x,
            static_cast<float>(y) * drawable_.y / window_.y};
}

bool SdlInput::handleMouse(PointerEvent::Kind kind, int x, int y) {
    Vec2 at = toPixels(x, y);
    switch (kind) {
        case PointerEvent::Kind::Down:
            if (mouseDown_) {
                return true;
            }
            mouseDown_ = true;
            // The number is kept for the whole press, so its moves and its end carry the same id
            // as its start.
            mouseId_ = mouseIsFinger_ ? claimFingerId(kMouseAsTouch, 0, at) : kMousePointer;
            break;
        case PointerEvent::Kind::Move:
            if (!mouseDown_) {
                return true;  // hovering presses nothing
            }
            break;
        case PointerEvent::Kind::Wheel:
            return true;
        case PointerEvent::Kind::Up:
        case PointerEvent::Kind::Cancel:
            if (!mouseDown_) {
                return true;
            }
            mouseDown_ = false;
            if (mouseIsFinger_) {
                releaseFinger(kMouseAsTouch, 0);
            }
            break;
    }
    mouseAt_ = at;
    push(kind, mouseId_, at, mouseIsFinger_);
    return true;
}

// Fingers are forgotten and the mouse counts as released, so later moves or lifts of a press
// cancelled here are ignored until a new one begins.
void SdlInput::cancelAll() {
    for (const Finger& f : fingers_) {
        // A mouse acting as a finger is also in this list; it is skipped here because the mouse
        // branch below cancels it, and it must not be cancelled twice.
        if (!(mouseIsFinger_ && f.touch == kMouseAsTouch)) {
            push(PointerEvent::Kind::Cancel, f.id, f.at, true);
        }
    }
    if (mouseDown_) {
        push(PointerEvent::Kind::Cancel, mouseId_, mouseAt_, mouseIsFinger_);
        mouseDown_ = false;
    }
    fingers_.clear();
}

int SdlInput::claimFingerId(SDL_TouchID touch, SDL_FingerID finger, Vec2 at) {
    releaseFinger(touch, finger);  // a finger that went down twice keeps one number
    // Takes the lowest number not held: with fingers 0 and 1 down, lifting 0 lets the next finger
    // be 0 again while 1 keeps its number.
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [&](const Finger& f) { return f.id == id; })) {
        ++id;
    }
    fingers_.push_back({touch, finger, id, at});
    return id;
}

// The pointer is good only until the list of fingers next changes.
SdlInput::Finger* SdlInput::findFinger(SDL_TouchID touch, SDL_FingerID finger) {
    for (Finger& f : fingers_) {
        if (f.touch == touch && f.finger == finger) {
            return &f;
        }
    }
    return nullptr;
}

void SdlInput::releaseFinger(SDL_TouchID touch, SDL_FingerID finger) {
    std::erase_if(fingers_,
                  [&](const Finger& f) { return f.touch == touch && f.finger == finger; });
}

void SdlInput::push(PointerEvent::Kind kind, int id, Vec2 at, bool touch) {
    queued_.push_back({kind, id, at, touch});
}

// Neither the key's state nor its repeat flag is looked at; each call with a known key queues one
// event.
void SdlInput::key(const SDL_KeyboardEvent& e) {
    const SDL_Keycode k = e.keysym.sym;
    std::string name;
    // SDL's codes for these keys equal their ASCII characters, so the cast gives the name; letters
    // are lower case even with shift held.
    if ((k >= SDLK_a && k <= SDLK_z) || (k >= SDLK_0 && k <= SDLK_9)) {
        name = std::string(1, static_cast<char>(k));
    } else if (k == SDLK_PLUS || k == SDLK_EQUALS || k == SDLK_KP_PLUS) {
        name = "+";  // "=" is "+" without shift on most layouts
    } else if (k == SDLK_MINUS || k == SDLK_KP_MINUS) {
        name = "-";
    } else if (k == SDLK_LEFT) {
        name = "Left";
    } else if (k == SDLK_RIGHT) {
        name = "Right";
    } else if (k == SDLK_UP) {
        name = "Up";
    } else if (k == SDLK_DOWN) {
        name = "Down";
    } else if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) {
        name = "Back";
    } else {
        return;
    }
    keys_.push_back({std::move(name)});
}

void SdlInput::pollKeys(std::vector<platform::KeyEvent>& keys) {
    keys.insert(keys.end(), keys_.begin(), keys_.end());
    keys_.clear();
}

// Appends to what the caller already holds and empties the queue, so each event is handed out
// once, in order of arrival.
void SdlInput::poll(std::vector<PointerEvent>& events) {
    events.insert(events.end(), queued_.begin(), queued_.end());
    queued_.clear();
}

}  // namespace sdl
