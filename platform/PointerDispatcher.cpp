#include "platform/PointerDispatcher.h"

#include <algorithm>
#include <cmath>

#include "platform/Runtime.h"
#include "platform/Ui.h"

namespace platform {

namespace {

Button* buttonAt(GameObject* hit) {
    for (GameObject* o = hit; o != nullptr; o = o->parent()) {
        if (auto* b = o->getComponent<Button>()) {
            return b;
        }
    }
    return nullptr;
}

Component* dragTargetAt(GameObject* hit) {
    for (GameObject* o = hit; o != nullptr; o = o->parent()) {
        for (const auto& c : o->components()) {
            if (dynamic_cast<DragHandler*>(c.get()) != nullptr) {
                return c.get();
            }
        }
    }
    return nullptr;
}

DragHandler* asDragHandler(const Handle<Component>& h) {
    return dynamic_cast<DragHandler*>(h.get());
}

}  // namespace

void PointerDispatcher::dispatch(const std::vector<PointerEvent>& events) {
    // A press that moves this far (pixels) is a drag, not a tap.
    const float threshold = std::max(10.0f, runtime_.screenSize().y * 0.012f);
    for (const PointerEvent& e : events) {
        switch (e.kind) {
            case PointerEvent::Kind::Down: {
                GameObject* hit = runtime_.hitTest(e.position);
                Button* b = buttonAt(hit);
                Component* drag = dragTargetAt(hit);
                if ((b != nullptr && b->interactable) || drag != nullptr) {
                    Press p;
                    if (b != nullptr && b->interactable) {
                        p.button = b->gameObject().handle();
                    }
                    if (drag != nullptr) {
                        p.dragTarget = handleOf(*drag);
                    }
                    p.downAt = e.position;
                    p.last = e.position;
                    presses_[e.pointerId] = p;
                }
                break;
            }
            case PointerEvent::Kind::Move: {
                auto it = presses_.find(e.pointerId);
                if (it == presses_.end()) {
                    break;
                }
                Press& p = it->second;
                DragHandler* handler = asDragHandler(p.dragTarget);
                if (!p.dragging && handler != nullptr) {
                    Vec2 d = e.position - p.downAt;
                    if (std::sqrt(d.x * d.x + d.y * d.y) >= threshold) {
                        p.dragging = true;
                        p.button = nullptr;  // a drag never clicks
                        runtime_.guarded("drag", p.dragTarget.get(), [&] { handler->beginDrag(); });
                        p.last = p.downAt;
                    }
                }
                if (p.dragging && handler != nullptr) {
                    Vec2 delta = e.position - p.last;
                    runtime_.guarded("drag", p.dragTarget.get(), [&] { handler->drag(delta); });
                }
                p.last = e.position;
                break;
            }
            case PointerEvent::Kind::Up:
            case PointerEvent::Kind::Cancel: {
                auto it = presses_.find(e.pointerId);
                if (it == presses_.end()) {
                    break;
                }
                Press p = it->second;
                presses_.erase(it);
                if (p.dragging) {
                    if (DragHandler* handler = asDragHandler(p.dragTarget)) {
                        runtime_.guarded("drag", p.dragTarget.get(), [&] { handler->endDrag(); });
                    }
                    break;
                }
                if (e.kind == PointerEvent::Kind::Cancel) {
                    break;
                }
                // A click is a release over the element that was pressed.
                GameObject* obj = p.button.get();
                Button* b = buttonAt(runtime_.hitTest(e.position));
                if (obj != nullptr && b != nullptr && &b->gameObject() == obj && b->interactable) {
                    b->click();
                }
                break;
            }
        }
    }
}

}  // namespace platform
