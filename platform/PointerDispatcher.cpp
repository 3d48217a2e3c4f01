#include "platform/PointerDispatcher.h"

#include <algorithm>
#include <cmath>

#include "platform/Runtime.h"
#include "platform/Ui.h"

namespace platform {

namespace {

// Climbs from the hit object to the nearest ancestor with a Button, so a press on a button's child
// counts. A disabled button is returned too and ends the climb, so callers must check
// interactable.
Button* buttonAt(GameObject* hit) {
    for (GameObject* o = hit; o != nullptr; o = o->parent()) {
        if (auto* b = o->getComponent<Button>()) {
            return b;
        }
    }
    return nullptr;
}

// The nearest object with a DragHandler wins, and within it the first such component. The result
// stays a Component so that a handle can be made of it.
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

ZoomHandler* asZoomHandler(const Handle<Component>& h) {
    return dynamic_cast<ZoomHandler*>(h.get());
}

float length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

}  // namespace

void PointerDispatcher::dispatch(const std::vector<PointerEvent>& events) {
    const float threshold = dragThreshold(runtime_.screenSize());
    for (const PointerEvent& e : events) {
        dropCovered();
        switch (e.kind) {
            case PointerEvent::Kind::Down:
                down(e);
                break;
            case PointerEvent::Kind::Move:
                move(e, threshold);
                break;
            case PointerEvent::Kind::Up:
            case PointerEvent::Kind::Cancel:
                up(e);
                break;
            case PointerEvent::Kind::Wheel:
                wheel(e);
                break;
        }
    }
}

// Finds another pinching press on the same target; with three fingers down it is the first one met
// in presses_.
PointerDispatcher::Press* PointerDispatcher::partnerOf(int pointerId, const Press& p) {
    for (auto& [id, other] : presses_) {
        if (id != pointerId && other.pinching && other.dragTarget.get() == p.dragTarget.get()) {
            return &other;
        }
    }
    return nullptr;
}

// The object a press belongs to: its drag handler's, else its button's.
const GameObject* PointerDispatcher::ownerOf(const Press& p) {
    if (const Component* drag = p.dragTarget.get()) {
        return &drag->gameObject();
    }
    return p.button.get();
}

void PointerDispatcher::dropCovered() {
    if (presses_.empty() || runtime_.topModal() == nullptr) {
        return;
    }
    for (auto it = presses_.begin(); it != presses_.end();) {
        const GameObject* owner = ownerOf(it->second);
        if (owner != nullptr && !runtime_.behindModal(*owner)) {
            ++it;
            continue;
        }
        // A layer opened over the press: it ends here, clicking nothing.
        if (it->second.dragging) {
            if (DragHandler* handler = asDragHandler(it->second.dragTarget)) {
                runtime_.guarded("drag", it->second.dragTarget.get(), [&] { handler->endDrag(); });
            }
        }
        it = presses_.erase(it);
    }
}

void PointerDispatcher::down(const PointerEvent& e) {
    GameObject* hit = runtime_.hitTest(e.position);
    if (hit != nullptr && runtime_.behindModal(*hit)) {
        return;
    }
    Button* b = buttonAt(hit);
    Component* drag = dragTargetAt(hit);
    if ((b == nullptr || !b->interactable) && drag == nullptr) {
        return;
    }
    Press p;
    if (b != nullptr && b->interactable) {
        p.button = b->gameObject().handle();
    }
    if (drag != nullptr) {
        p.dragTarget = handleOf(*drag);
    }
    p.downAt = e.position;
    p.last = e.position;
    if (dynamic_cast<ZoomHandler*>(drag) != nullptr) {
        // A second finger on the same handler: both fingers pinch from now on.
        for (auto& entry : presses_) {
            Press& other = entry.second;
            if (entry.first == e.pointerId || other.dragTarget.get() != drag) {
                continue;
            }
            if (other.dragging) {
                DragHandler* handler = asDragHandler(other.dragTarget);
                runtime_.guarded("drag", drag, [&] { handler->endDrag(); });
            }
            other.dragging = false;
            other.pinching = true;
            other.button = nullptr;
            p.pinching = true;
            p.button = nullptr;
        }
    }
    presses_[e.pointerId] = p;
}

void PointerDispatcher::move(const PointerEvent& e, float threshold) {
    auto it = presses_.find(e.pointerId);
    if (it == presses_.end()) {
        return;
    }
    Press& p = it->second;
    if (p.pinching) {
        ZoomHandler* zoom = asZoomHandler(p.dragTarget);
        Press* other = partnerOf(e.pointerId, p);
        if (zoom != nullptr && other != nullptr) {
            // Only one finger moves per event, so the other counts as standing still. With the
            // other at (100, 0) and this one going from (0, 0) to (-100, 0), the midpoint goes
            // from (50, 0) to (0, 0) and the factor is 200 / 100 = 2.
            Vec2 from = (p.last + other->last) * 0.5f;
            Vec2 to = (e.position + other->last) * 0.5f;
            float before = length(p.last - other->last);
            float after = length(e.position - other->last);
            // Fingers at most one unit apart give no usable ratio, and at zero would divide by
            // zero, so the pinch then only moves.
            float factor = before > 1 ? after / before : 1.0f;
            runtime_.guarded("pinch", p.dragTarget.get(), [&] { zoom->pinch(from, to, factor); });
        }
        p.last = e.position;
        return;
    }
    // Without a drag handler the press never becomes a drag, so its button can still be clicked
    // however far the pointer wanders.
    DragHandler* handler = asDragHandler(p.dragTarget);
    if (!p.dragging && handler != nullptr) {
        if (length(e.position - p.downAt) >= threshold) {
            p.dragging = true;
            p.button = nullptr;  // a drag never clicks
            runtime_.guarded("drag", p.dragTarget.get(), [&] { handler->beginDrag(); });
            // Makes the first delta cover the whole way from the press. With a threshold of 10,
            // moves to 4 and then 12 give a first delta of 12, not 8.
            p.last = p.downAt;
        }
    }
    if (p.dragging && handler != nullptr) {
        Vec2 delta = e.position - p.last;
        runtime_.guarded("drag", p.dragTarget.get(), [&] { handler->drag(delta); });
    }
    p.last = e.position;
}

void PointerDispatcher::up(const PointerEvent& e) {
    auto it = presses_.find(e.pointerId);
    if (it == presses_.end()) {
        return;
    }
    // Copied because erasing destroys the entry; the search below then sees only the other
    // fingers.
    Press p = it->second;
    presses_.erase(it);
    if (p.pinching) {
        // The finger left alone drags on from where it stands.
        Press* left = nullptr;
        int remaining = 0;
        for (auto& [id, q] : presses_) {
            if (q.pinching && q.dragTarget.get() == p.dragTarget.get()) {
                left = &q;
                ++remaining;
            }
        }
        // Of three fingers, lifting one leaves two that go on pinching. A single one left becomes
        // a drag at once, without the threshold, so its own release ends that drag and never
        // clicks or taps.
        if (remaining == 1) {
            left->pinching = false;
            left->dragging = true;
            if (DragHandler* handler = asDragHandler(left->dragTarget)) {
                runtime_.guarded("drag", left->dragTarget.get(), [&] { handler->beginDrag(); });
            }
        }
        return;
    }
    // Comes before the check for Cancel, so that a cancelled drag still gets its endDrag().
    if (p.dragging) {
        if (DragHandler* handler = asDragHandler(p.dragTarget)) {
            runtime_.guarded("drag", p.dragTarget.get(), [&] { handler->endDrag(); });
        }
        return;
    }
    if (e.kind == PointerEvent::Kind::Cancel) {
        return;
    }
    // A click is a release over the element that was pressed.
    GameObject* obj = p.button.get();
    Button* b = buttonAt(runtime_.hitTest(e.position));
    // The button is checked again because it may have been disabled since the press. A press that
    // began on a button and ends elsewhere is no tap for a TapHandler either, since obj is still
    // set.
    if (obj != nullptr && b != nullptr && &b->gameObject() == obj && b->interactable) {
        b->click();
    } else if (auto* handler = dynamic_cast<TapHandler*>(p.dragTarget.get());
               handler != nullptr && obj == nullptr) {
        runtime_.guarded("tap", p.dragTarget.get(), [&] { handler->tap(e.position); });
    }
    // Reached after a click as well, so the target is fetched from its handle anew.
    if (ZoomHandler* zoom = asZoomHandler(p.dragTarget)) {
        runtime_.guarded("tap", p.dragTarget.get(), [&] { zoom->tap(e.position); });
    }
}

void PointerDispatcher::wheel(const PointerEvent& e) {
    Component* target = dragTargetAt(runtime_.hitTest(e.position));
    if (target == nullptr || runtime_.behindModal(target->gameObject())) {
        return;
    }
    if (auto* zoom = dynamic_cast<ZoomHandler*>(target)) {
        runtime_.guarded("wheel", target, [&] { zoom->wheel(e.position, e.wheel); });
    } else if (auto* scroll = dynamic_cast<ScrollView*>(target)) {
        runtime_.guarded("wheel", target, [&] { scroll->wheel(e.wheel); });
    }
}

}  // namespace platform
