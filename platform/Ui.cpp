#include "platform/Ui.h"

#include <algorithm>
#include <exception>

#include "platform/GameObject.h"
#include "platform/Runtime.h"

namespace platform {

void Event::invoke() const {
    // A copy, so a listener that adds listeners does not disturb this call.
    std::vector<Listener> now = listeners_;
    for (const Listener& l : now) {
        l();
    }
}

void Button::click() {
    Runtime& rt = runtime();
    for (const SceneCall& call : sceneCalls) {
        if (Component* target = call.target.get()) {
            rt.guarded("click of " + gameObject().path() + " calling " + call.method, target,
                       [&] { call.invoke(*target); });
        }
    }
    // A copy, so listeners added by a listener wait for the next click.
    std::vector<Event::Listener> listeners = onClick.listeners();
    for (const Event::Listener& l : listeners) {
        rt.guarded("click listener of " + gameObject().path(), this, l);
    }
}

float Camera::pixelsPerUnit(Vec2 screen) const {
    if (viewSize.x <= 0 || viewSize.y <= 0) {
        return 1;
    }
    return std::min(screen.x / viewSize.x, screen.y / viewSize.y);
}

Vec3 Camera::screenToWorldPoint(Vec3 s, Vec2 screen) const {
    float ppu = pixelsPerUnit(screen);
    Vec3 cam = gameObject().worldPosition();
    return {cam.x + (s.x - screen.x * 0.5f) / ppu, cam.y - (s.y - screen.y * 0.5f) / ppu,
            cam.z + s.z};
}

Vec2 Camera::worldToScreenPoint(Vec3 w, Vec2 screen) const {
    float ppu = pixelsPerUnit(screen);
    Vec3 cam = gameObject().worldPosition();
    return {screen.x * 0.5f + (w.x - cam.x) * ppu, screen.y * 0.5f - (w.y - cam.y) * ppu};
}

}  // namespace platform
