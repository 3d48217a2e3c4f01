/*
 * Folds raw pointer events into a touch list that lasts from frame to frame. Each call drops
 * finished touches, resets the others, applies the ends held back from the previous frame, and
 * then takes the new events in order. Keys are kept apart and only searched by name.
 */
#include "platform/Input.h"

#include <algorithm>

namespace platform {

float dragThreshold(Vec2 screenSize) {
    // A screen 2000 pixels high gives 24; below about 833 the floor of 10 applies.
    return std::max(10.0f, screenSize.y * 0.012f);
}

void Input::beginFrame(const std::vector<PointerEvent>& events) {
    // Touches that ended last frame leave the list; the rest stand still until moved.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
    }
    // This must follow the reset above, which would otherwise overwrite the end phase with
    // Stationary.
    for (const PendingEnd& p : pendingEnds_) {
        for (Touch& t : touches_) {
            if (t.fingerId == p.fingerId) {
                t.phase = p.phase;
                t.position = p.position;
            }
        }
    }
    pendingEnds_.clear();
    for (const PointerEvent& e : events) {
        if (!e.isTouch) {
            continue;
        }
        auto it = std::find_if(touches_.begin(), touches_.end(),
                               [&](const Touch& t) { return t.fingerId == e.pointerId; });
        switch (e.kind) {
            case PointerEvent::Kind::Down:
                if (it == touches_.end()) {
                    touches_.push_back({e.pointerId, e.position, TouchPhase::Began});
                }
                break;
            case PointerEvent::Kind::Move:
                if (it != touches_.end()) {
                    it->position = e.position;
                    // A finger that lands and moves within one frame keeps Began, at its newest
                    // position, so the landing is still seen.
                    if (it->phase != TouchPhase::Began) {
                        it->phase = TouchPhase::Moved;
                    }
                }
                break;
            case PointerEvent::Kind::Wheel:
                break;
            case PointerEvent::Kind::Up:
            case PointerEvent::Kind::Cancel:
                if (it != touches_.end()) {
                    TouchPhase end = e.kind == PointerEvent::Kind::Up ? TouchPhase::Ended
                                                                      : TouchPhase::Cancelled;
                    // With Down and Up in one frame, the touch shows as Began now, and the end
                    // waits with its release position for the next call.
                    if (it->phase == TouchPhase::Began) {
                        pendingEnds_.push_back({it->fingerId, end, e.position});
                    } else {
                        it->position = e.position;
                        it->phase = end;
                    }
                }
                break;
        }
    }
}

bool Input::pressed(std::string_view name) const {
    return std::any_of(keys_.begin(), keys_.end(),
                       [&](const KeyEvent& k) { return k.name == name; });
}

}  // namespace platform
