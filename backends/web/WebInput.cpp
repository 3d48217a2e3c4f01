/*
 * Turns the page's touch, mouse, wheel and key events into the game's pointer and key events. The
 * browser calls the free handlers, which find the `WebInput` in their user pointer and pass the
 * event to its method of the same kind. Those methods scale the point to canvas pixels, decide
 * whether the game gets the event, and queue it. The queues grow until `poll` and `pollKeys` move
 * them out. Held presses are remembered between events, so a later move, release or `cancelAll`
 * can be matched to its press.
 */
#include "backends/web/WebInput.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace web {

using platform::PointerEvent;
using platform::Vec2;

namespace {

// Touchcancel lands in the default, so a touch the browser breaks off ends its press without
// counting as a release.
PointerEvent::Kind touchKind(int eventType) {
    switch (eventType) {
        case EMSCRIPTEN_EVENT_TOUCHSTART:
            return PointerEvent::Kind::Down;
        case EMSCRIPTEN_EVENT_TOUCHMOVE:
            return PointerEvent::Kind::Move;
        case EMSCRIPTEN_EVENT_TOUCHEND:
            return PointerEvent::Kind::Up;
        default:
            return PointerEvent::Kind::Cancel;
    }
}

EM_BOOL onTouch(int eventType, const EmscriptenTouchEvent* e, void* user) {
    auto* input = static_cast<WebInput*>(user);
    PointerEvent::Kind kind = touchKind(eventType);
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The event also lists fingers that rest unchanged on the page; passing those on would
        // repeat moves or release fingers still down.
        if (t.isChanged) {
            input->touch(kind, t.identifier,
                         {static_cast<float>(t.targetX), static_cast<float>(t.targetY)});
        }
    }
    return EM_TRUE;  // no scrolling, zooming or mouse events made up from the touch
}

EM_BOOL onMouse(int eventType, const EmscriptenMouseEvent* e, void* user) {
    // A mouse move reports button 0 as well, so this drops the other buttons' presses and releases
    // but lets moves through.
    if (e->button != 0) {
        return EM_FALSE;
    }
    auto* input = static_cast<WebInput*>(user);
    PointerEvent::Kind kind = eventType == EMSCRIPTEN_EVENT_MOUSEDOWN ? PointerEvent::Kind::Down
                              : eventType == EMSCRIPTEN_EVENT_MOUSEUP ? PointerEvent::Kind::Up
                                                                      : PointerEvent::Kind::Move;
    // The canvas fills the page from its top left, so page and canvas points agree;
    // moves and releases are heard on the window, so a drag may leave the canvas.
    input->mouse(kind, {static_cast<float>(e->clientX), static_cast<float>(e->clientY)});
    return kind == PointerEvent::Kind::Down ? EM_TRUE : EM_FALSE;
}

EM_BOOL onWheel(int /*eventType*/, const EmscriptenWheelEvent* e, void* user) {
    if (e->deltaY == 0) {
        return EM_FALSE;
    }
    // Pages scroll by lines, pixels or pages; one notch is about 100 pixels or 3 lines.
    double perNotch = e->deltaMode == DOM_DELTA_PIXEL  ? 100
                      : e->deltaMode == DOM_DELTA_LINE ? 3
                                                       : 1;
    // The page's deltaY is positive when scrolling down, so the sign turns: -100 pixels give +1
    // notch, 3 lines give -1.
    static_cast<WebInput*>(user)->wheel(
        {static_cast<float>(e->mouse.clientX), static_cast<float>(e->mouse.clientY)},
        static_cast<float>(-e->deltaY / perNotch));
    return EM_TRUE;  // the page itself neither scrolls nor zooms
}

EM_BOOL onKey(int /*eventType*/, const EmscriptenKeyboardEvent* e, void* user) {
    // Shift is not tested, since "+" needs it on many layouts. Repeats are dropped, so a held key
    // counts once.
    if (e->ctrlKey || e->altKey || e->metaKey || e->repeat) {
        return EM_FALSE;  // the browser's own shortcuts stay the browser's
    }
    return static_cast<WebInput*>(user)->key(e->key) ? EM_TRUE : EM_FALSE;
}

// Hands the page's events to `input`, or to nobody when it is null.
void listen(const char* target, WebInput* input) {
    // A null callback takes the handler off again, so the same targets serve for both starting and
    // stopping.
    auto touch = input != nullptr ? onTouch : nullptr;
    auto mouse = input != nullptr ? onMouse : nullptr;
    auto wheel = input != nullptr ? onWheel : nullptr;
    auto key = input != nullptr ? onKey : nullptr;
    emscripten_set_touchstart_callback(target, input, EM_TRUE, touch);
    emscripten_set_touchmove_callback(target, input, EM_TRUE, touch);
    emscripten_set_touchend_callback(target, input, EM_TRUE, touch);
    emscripten_set_touchcancel_callback(target, input, EM_TRUE, touch);
    emscripten_set_mousedown_callback(target, input, EM_TRUE, mouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, input, EM_TRUE, mouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, input, EM_TRUE, mouse);
    emscripten_set_wheel_callback(target, input, EM_TRUE, wheel);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, input, EM_TRUE, key);
}

}  // namespace

// Only the pointer is kept and the destructor uses it again, so the string must outlive this
// object.
WebInput::WebInput(const char* target) : target_(target) {
    listen(target_, this);
}

WebInput::~WebInput() {
    listen(target_, nullptr);
}

bool WebInput::swallowed(PointerEvent::Kind kind, long pointer, Vec2 at) {
    return swallow && swallow(pointer, kind, at);
}

void WebInput::touch(PointerEvent::Kind kind, long identifier, Vec2 css) {
    news_ = true;
    if (onNews) {
        onNews();
    }
    Vec2 at = css * scale_;
    auto it = std::find_if(fingers_.begin(), fingers_.end(),
                           [&](const Finger& f) { return f.identifier == identifier; });
    if (kind == PointerEvent::Kind::Down) {
        // A second Down for a finger already held is dropped before `swallow` is asked.
        if (it != fingers_.end() || swallowed(kind, identifier, at)) {
            return;
        }
        // With ids 0 and 2 held, 0 is taken and 1 is free, so the new finger becomes 1.
        int id = 0;
        while (std::any_of(fingers_.begin(), fingers_.end(),
                           [&](const Finger& f) { return f.id == id; })) {
            ++id;
        }
        fingers_.push_back({identifier, id, at});
        push(kind, id, at, true);
        return;
    }
    if (it == fingers_.end()) {
        swallowed(kind, identifier, at);  // the rest of a press an ad took
        return;
    }
    // Kept current because `cancelAll` reports the finger at its last point.
    it->at = at;
    // Copied first, as the erase below invalidates `it`.
    int id = it->id;
    if (kind != PointerEvent::Kind::Move) {
        fingers_.erase(it);
    }
    push(kind, id, at, true);
}

void WebInput::mouse(PointerEvent::Kind kind, Vec2 css) {
    news_ = true;
    if (onNews) {
        onNews();
    }
    Vec2 at = css * scale_;
    switch (kind) {
        case PointerEvent::Kind::Down:
            if (mouseDown_ || swallowed(kind, kMousePointer, at)) {
                return;
            }
            mouseDown_ = true;
            break;
        case PointerEvent::Kind::Move:
            if (!mouseDown_) {
                return;
            }
            break;
        default:
            // No press of the game's is held, so this release goes to `swallow`, which may have
            // taken the press.
            if (!mouseDown_) {
                swallowed(kind, kMousePointer, at);
                return;
            }
            mouseDown_ = false;
            break;
    }
    mouseAt_ = at;
    push(kind, kMousePointer, at, false);
}

void WebInput::wheel(Vec2 css, float notches) {
    news_ = true;
    if (onNews) {
        onNews();
    }
    if (covered && covered()) {
        return;
    }
    PointerEvent e{PointerEvent::Kind::Wheel, kMousePointer, css * scale_, false};
    e.wheel = notches;
    queued_.push_back(e);
}

bool WebInput::key(const char* name) {
    news_ = true;
    if (onNews) {
        onNews();
    }
    std::string k = name;
    // "H" and "h" both become "h". The casts matter: a negative char is undefined for these
    // functions.
    if (k.size() == 1 && std::isalnum(static_cast<unsigned char>(k[0])) != 0) {
        k[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(k[0])));
    } else if (k == "=") {
        k = "+";  // "+" without shift on most layouts
    } else if (k.starts_with("Arrow")) {
        k = k.substr(5);
    } else if (k == "Escape") {
        k = "Back";
    } else if (k != "+" && k != "-") {
        return false;
    }
    // Tested after the name, so keys unknown to the game still return false and stay with the
    // browser. Known ones return true even though nothing is queued.
    if (covered && covered()) {
        if (k == "Back" && closeCover) {
            closeCover();  // Back closes an ad that covers the game
        }
        return true;
    }
    keys_.push_back({std::move(k)});
    return true;
}

// Appends to what the caller already has, then empties the queue, so each key is delivered once.
void WebInput::pollKeys(std::vector<platform::KeyEvent>& keys) {
    keys.insert(keys.end(), keys_.begin(), keys_.end());
    keys_.clear();
}

// Presses that `swallow` took were never stored, so they get no Cancel here. Events already queued
// stay ahead of the Cancels. Once the list is cleared, a later move or release of these fingers no
// longer reaches the game.
void WebInput::cancelAll() {
    for (const Finger& f : fingers_) {
        push(PointerEvent::Kind::Cancel, f.id, f.at, true);
    }
    fingers_.clear();
    if (mouseDown_) {
        mouseDown_ = false;
        push(PointerEvent::Kind::Cancel, kMousePointer, mouseAt_, false);
    }
}

// Expects canvas pixels: the callers have already applied `scale_`, and doing it here would scale
// twice.
void WebInput::push(PointerEvent::Kind kind, int id, Vec2 at, bool isTouch) {
    queued_.push_back({kind, id, at, isTouch});
}

void WebInput::poll(std::vector<PointerEvent>& events) {
    events.insert(events.end(), queued_.begin(), queued_.end());
    queued_.clear();
}

}  // namespace web
