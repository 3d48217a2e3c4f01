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

// Turns a frame's pointer events into button clicks and drags. A click is a
// release over the button that was pressed; a press that moves past a small
// threshold over a drag handler becomes a drag, and a drag never clicks.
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
    };

    Runtime& runtime_;
    std::map<int, Press> presses_;
};

}  // namespace platform
