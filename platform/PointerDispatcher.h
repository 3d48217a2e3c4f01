#pragma once

#include <map>
#include <vector>

#include "platform/Handle.h"
#include "platform/Input.h"
#include "platform/Math.h"

namespace platform {

class Component;
class GameObject;
class Runtime;

// Turns a frame's pointer events into button clicks, drags and pinches. A
// click is a release over the button that was pressed; a press that moves past
// a small threshold over a drag handler becomes a drag, and a drag never
// clicks. Two presses on one zoom handler make a pinch, which never clicks
// either; when one of them lifts, the other drags on. Wheel turns go to the
// zoom handler under the mouse. While a Modal layer shows, only what stands in
// it is pressed; a press it opened over ends.
class PointerDispatcher {
  public:
    explicit PointerDispatcher(Runtime& runtime) : runtime_(runtime) {}

    void dispatch(const std::vector<PointerEvent>& events);
    // Forgets every press in progress, as when the scene they began in is unloaded.
    void clear() { presses_.clear(); }

  private:
    struct Press {
        Handle<GameObject> button;  // may be absent: a press on a scroll view's gap
        Handle<Component> dragTarget;
        Vec2 downAt;
        Vec2 last;
        bool dragging = false;
        bool pinching = false;
    };

    void down(const PointerEvent& e);
    void move(const PointerEvent& e, float threshold);
    void up(const PointerEvent& e);
    void wheel(const PointerEvent& e);
    // Ends every press that a Modal layer now stands over (one shown since it began).
    void dropCovered();
    static const GameObject* ownerOf(const Press& p);
    // Another press pinching on the same handler, or null.
    Press* partnerOf(int pointerId, const Press& p);

    Runtime& runtime_;
    std::map<int, Press> presses_;
};

}  // namespace platform
