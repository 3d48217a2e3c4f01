/*
 * Carries out what UI input does: clicks run their calls, drags and wheel turns scroll, switches
 * and sliders move their knobs, and the camera converts between pixels and world units. Drags
 * arrive in pixels and are scaled by the main camera's pixelsPerUnit() before they move the
 * content or knob. A scroll view writes the offset during the drag itself, while onUpdate()
 * measures the speed from the collected distance and lets the content glide after release. The
 * scroll offset lives in the content's anchored y, with no second copy.
 */
#include "platform/Ui.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/GameObject.h"
#include "platform/Layout.h"
#include "platform/Runtime.h"

namespace platform {

void Event::invoke() const {
    // A copy, so a listener that adds listeners does not disturb this call.
    std::vector<Listener> now = listeners_;
    // An exception from a listener ends this loop and reaches the caller, whereas Button::click()
    // passes each listener through guarded().
    for (const Listener& l : now) {
        l();
    }
}

void Button::click() {
    Runtime& rt = runtime();
    for (const SceneCall& call : sceneCalls) {
        // A call whose handle yields null is skipped, and the later ones still run.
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

float ScrollView::worldUnitsPerPixel() const {
    Runtime& rt = runtime();
    Camera* cam = rt.mainCamera();
    return cam != nullptr ? 1.0f / cam->pixelsPerUnit(rt.screenSize()) : 1.0f;
}

float ScrollView::offset() const {
    GameObject* c = content.get();
    return c != nullptr ? c->rect().anchoredPosition.y : 0.0f;
}

float ScrollView::maxOffset() const {
    GameObject* c = content.get();
    if (c == nullptr) {
        return 0;
    }
    // Content 3000 tall in a viewport of 1200 scrolls from 0 to 1800. Content that fits gives 0,
    // which also keeps the upper bound in setOffset() from falling below the lower one, as
    // std::clamp requires.
    return std::max(0.0f, c->rectSize().y - gameObject().rectSize().y);
}

void ScrollView::setOffset(float value) {
    if (GameObject* c = content.get()) {
        c->rect().anchoredPosition.y = std::clamp(value, 0.0f, maxOffset());
    }
}

void ScrollView::beginDrag() {
    dragging_ = true;
    velocity_ = 0;
    pending_ = 0;
}

void ScrollView::drag(Vec2 screenDelta) {
    // Screen y runs down and world y up: a finger moving up scrolls further.
    float d = -screenDelta.y * worldUnitsPerPixel();
    setOffset(offset() + d);
    // Counts the whole movement, even the part that setOffset() cut off at an end.
    pending_ += d;
}

void ScrollView::endDrag() {
    dragging_ = false;
}

void ScrollView::wheel(float notches) {
    float step = wheelStep;
    if (step <= 0) {
        const GameObject* c = content.get();
        const auto* grid = c != nullptr ? c->getComponent<GridLayout>() : nullptr;
        step = grid != nullptr ? grid->cellSize.y + grid->spacing.y : 120.0f;
    }
    // A wheel turn ends any glide, so inertia does not add to the step.
    velocity_ = 0;
    setOffset(offset() - notches * step);
}

void ScrollView::onUpdate() {
    Runtime& rt = runtime();
    double dt = rt.frameDelta();
    if (dt <= 0) {
        return;
    }
    if (dragging_) {
        // A finger held still adds nothing to pending_, so the speed sinks towards zero before
        // release. At 60 frames a second k is about 0.17, which smooths out single jerky frames.
        float now = pending_ / static_cast<float>(dt);
        float k = std::min(1.0f, static_cast<float>(dt) * 10.0f);
        velocity_ += (now - velocity_) * k;
        pending_ = 0;
        return;
    }
    if (velocity_ == 0) {
        return;
    }
    float before = offset();
    setOffset(before + velocity_ * static_cast<float>(dt));
    // The power makes the slowdown independent of frame rate: at 0.135, two half-second steps keep
    // about 0.37 each, the same as one full second.
    velocity_ *= std::pow(decelerationRate, static_cast<float>(dt));
    // Comparing exactly works because setOffset() clamps to these very values at the ends.
    if (std::abs(velocity_) < 1.0f || offset() == 0.0f || offset() == maxOffset()) {
        velocity_ = 0;
    }
}

void Toggle::set(bool on, bool notify) {
    isOn = on;
    const float side = on ? 1.0f : -1.0f;
    float knobWidth = 0;
    if (GameObject* k = knob.get()) {
        knobWidth = k->rect().sizeDelta.x;
        // A toggle 120 wide with a knob of 40 puts the knob at 40 or -40, and the label at -20 or
        // 20.
        k->rect().anchoredPosition.x = side * (gameObject().rect().sizeDelta.x - knobWidth) / 2;
    }
    if (Text* t = label.get()) {
        t->text = on ? "On" : "Off";
        if (knob.get() != nullptr) {
            t->gameObject().rect().anchoredPosition.x = -side * knobWidth / 2;
        }
    }
    if (notify) {
        onValueChanged.invoke();
    }
}

void Slider::set(float level, bool notify) {
    value = std::clamp(level, 0.0f, 1.0f);
    if (GameObject* k = knob.get()) {
        // Level 0.75 on a slider 400 wide puts the knob at x = 100.
        k->rect().anchoredPosition.x = (value - 0.5f) * gameObject().rect().sizeDelta.x;
    }
    if (notify) {
        onValueChanged.invoke();
    }
}

void Slider::drag(Vec2 screenDelta) {
    Runtime& rt = runtime();
    Camera* cam = rt.mainCamera();
    float unitsPerPixel = cam != nullptr ? 1.0f / cam->pixelsPerUnit(rt.screenSize()) : 1.0f;
    float width = gameObject().rect().sizeDelta.x;
    if (width > 0) {
        set(value + screenDelta.x * unitsPerPixel / width);
    }
}

void Slider::tap(Vec2 screenPoint) {
    // The ends of the slider's rectangle on the screen; the level runs between them.
    auto [min, max] = gameObject().localRect();
    Affine world = gameObject().worldMatrix();
    float midY = (min.y + max.y) * 0.5f;
    Vec2 left = world.apply({min.x, midY});
    Vec2 right = world.apply({max.x, midY});
    float from = runtime().worldToScreen({left.x, left.y, 0}).x;
    float to = runtime().worldToScreen({right.x, right.y, 0}).x;
    // With ends at 100 and 500 pixels, a tap at 200 gives 0.25. Ends that fall on the same x would
    // divide by zero.
    if (to != from) {
        set((screenPoint.x - from) / (to - from));
    }
}

float Camera::pixelsPerUnit(Vec2 screen) const {
    if (viewSize.x <= 0 || viewSize.y <= 0) {
        return 1;
    }
    // The smaller ratio keeps the whole view visible: 1080 by 1920 units on a 1080 by 2400 screen
    // gives 1, not 1.25.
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
