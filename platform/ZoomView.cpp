/*
 * Zooms and pans a content object inside a viewport, keeping a current zoom and pan beside a
 * target pair. Drags and pinches set both pairs at once through setNow(), while the wheel, keys,
 * double taps, focus() and reset() move only the target, which onUpdate() then eases towards. A
 * content point c shows at c * zoom + pan in the view's units, and the anchoring calculations all
 * rest on that relation. apply() is the step that writes the current pair to the content.
 */
#include "platform/ZoomView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Runtime.h"

namespace platform {

namespace {

constexpr float kMinZoom = 1;

}  // namespace

bool ZoomView::settled() const {
    // Exact equality is reached because onUpdate() copies the target once the rest of the way is
    // small.
    return zoom_ == targetZoom_ && pan_.x == targetPan_.x && pan_.y == targetPan_.y;
}

void ZoomView::onStart() {
    apply();
}

Vec2 ZoomView::toLocal(Vec2 screenPoint) const {
    Vec2 world = runtime().screenToWorld({screenPoint.x, screenPoint.y, 0}).xy();
    return gameObject().worldMatrix().inverse().apply(world);
}

Vec2 ZoomView::clampPan(float zoom, Vec2 pan) const {
    // The scaled content must still cover the whole viewport.
    Vec2 size = gameObject().hasRect() ? gameObject().rectSize() : Vec2{0, 0};
    // A view 1000 wide at zoom 2 allows a pan of 500 either way, and at zoom 1 none. Without a
    // rectangle the pan stays zero.
    float hx = std::max(0.0f, (zoom - 1) * size.x * 0.5f);
    float hy = std::max(0.0f, (zoom - 1) * size.y * 0.5f);
    return {std::clamp(pan.x, -hx, hx), std::clamp(pan.y, -hy, hy)};
}

Vec2 ZoomView::panAbout(Vec2 local, float fromZoom, Vec2 fromPan, float toZoom) {
    // Going from zoom 1 and pan 0 to zoom 2 about local 100 gives a pan of 100 - 200 = -100, and
    // the point still shows at 100 * 2 - 100 = 100.
    Vec2 onContent = (local - fromPan) * (1.0f / fromZoom);
    return local - onContent * toZoom;
}

void ZoomView::setNow(float zoom, Vec2 pan) {
    // Moving the target along stops an ease under way from pulling the content back. The inner max
    // keeps the clamp's bounds in order when maxZoom is below 1.
    zoom_ = targetZoom_ = std::clamp(zoom, kMinZoom, std::max(kMinZoom, maxZoom));
    pan_ = targetPan_ = clampPan(zoom_, pan);
    apply();
}

void ZoomView::zoomAt(Vec2 screenPoint, float zoom) {
    float to = std::clamp(zoom, kMinZoom, std::max(kMinZoom, maxZoom));
    // Starts from the target, not the current pair, so quick wheel notches add up: two make 1.25 *
    // 1.25. The pan comes first because it needs the old targetZoom_.
    targetPan_ = clampPan(to, panAbout(toLocal(screenPoint), targetZoom_, targetPan_, to));
    targetZoom_ = to;
}

void ZoomView::focus(Vec2 worldPoint, float zoom) {
    float to = std::clamp(std::max(zoom, targetZoom_), kMinZoom, std::max(kMinZoom, maxZoom));
    // Where the point lies on the unzoomed content, in the view's units.
    Vec2 local = gameObject().worldMatrix().inverse().apply(worldPoint);
    // The world point is where the content shows now, in the middle of an ease perhaps, so the
    // current pair converts it, not the target.
    Vec2 onContent = (local - pan_) * (1.0f / zoom_);
    targetPan_ = clampPan(to, onContent * -to);
    targetZoom_ = to;
}

void ZoomView::reset() {
    targetZoom_ = 1;
    targetPan_ = {0, 0};
}

void ZoomView::beginDrag() {}

void ZoomView::drag(Vec2 screenDelta) {
    // Subtracting the mapped origin cancels the camera's and view's positions and leaves a pure
    // shift.
    Vec2 d = toLocal(screenDelta) - toLocal({0, 0});
    setNow(zoom_, pan_ + d);
}

void ZoomView::endDrag() {}

void ZoomView::pinch(Vec2 from, Vec2 to, float factor) {
    // Clamped before the pan is worked out, so the content point under `from` still follows to
    // `to` at a zoom limit.
    float z = std::clamp(zoom_ * factor, kMinZoom, std::max(kMinZoom, maxZoom));
    Vec2 anchor = toLocal(from);
    Vec2 onContent = (anchor - pan_) * (1.0f / zoom_);
    setNow(z, toLocal(to) - onContent * z);
}

void ZoomView::wheel(Vec2 at, float notches) {
    zoomAt(at, targetZoom_ * std::pow(wheelStep, notches));
}

void ZoomView::tap(Vec2 at) {
    double now = runtime().time();
    Vec2 d = at - lastTap_;
    float near = std::max(40.0f, runtime().screenSize().y * 0.04f);
    // A negative lastTapAt_ means no first tap is waiting. It is set back after a double tap, so a
    // third quick tap starts a new pair.
    if (lastTapAt_ >= 0 && now - lastTapAt_ <= doubleTapSeconds &&
        std::sqrt(d.x * d.x + d.y * d.y) <= near) {
        lastTapAt_ = -1;
        if (targetZoom_ > kMinZoom + 0.01f) {
            reset();
        } else {
            zoomAt(at, doubleTapZoom);
        }
        return;
    }
    lastTapAt_ = now;
    lastTap_ = at;
}

void ZoomView::followKeys() {
    const std::vector<KeyEvent>& keys = runtime().input().keys();
    if (keys.empty() || runtime().behindModal(gameObject())) {
        return;
    }
    const Vec2 centre = runtime().worldToScreen(gameObject().worldPosition());
    const Vec2 size = gameObject().hasRect() ? gameObject().rectSize() : Vec2{0, 0};
    // Each press counts, several in one frame too.
    for (const KeyEvent& k : keys) {
        if (k.name == "+") {
            zoomAt(centre, targetZoom_ * wheelStep);
        } else if (k.name == "-") {
            zoomAt(centre, targetZoom_ / wheelStep);
        } else {
            // An arrow shows more of the picture on its side.
            Vec2 by{k.name == "Left"    ? 1.0f
                    : k.name == "Right" ? -1.0f
                                        : 0.0f,
                    k.name == "Down" ? 1.0f
                    : k.name == "Up" ? -1.0f
                                     : 0.0f};
            if (by.x != 0 || by.y != 0) {
                // "Right" on a view 1000 wide lowers the target pan by 200, sliding the content
                // left.
                targetPan_ =
                    clampPan(targetZoom_, targetPan_ + Vec2{by.x * size.x, by.y * size.y} * 0.2f);
            }
        }
    }
}

void ZoomView::onUpdate() {
    // Runs before the settled() check, so animated children are lifted even while the view rests.
    liftAnimated();
    followKeys();
    if (settled()) {
        return;
    }
    // Exponential easing covers the same share per second at any frame rate; at rate 12 and 60
    // frames a second, k is about 0.18.
    float k = 1 - std::exp(-easeRate * static_cast<float>(runtime().frameDelta()));
    zoom_ += (targetZoom_ - zoom_) * k;
    pan_ = pan_ + (targetPan_ - pan_) * k;
    Vec2 left = targetPan_ - pan_;
    if (std::abs(targetZoom_ - zoom_) < 0.002f && std::abs(left.x) < 0.5f &&
        std::abs(left.y) < 0.5f) {
        zoom_ = targetZoom_;
        pan_ = targetPan_;
    }
    pan_ = clampPan(zoom_, pan_);
    apply();
}

void ZoomView::apply() {
    GameObject* c = content.get();
    if (c == nullptr) {
        return;
    }
    c->setLocalScale({zoom_, zoom_, c->localScale().z});
    if (c->hasRect()) {
        c->rect().anchoredPosition = pan_;
    } else {
        Vec3 p = c->localPosition();
        c->setLocalPosition({pan_.x, pan_.y, p.z});
    }
}

void ZoomView::liftAnimated() {
    GameObject* c = content.get();
    GameObject* to = lifted.get();
    if (c == nullptr || to == nullptr) {
        return;
    }
    // Collected first and moved afterwards, so that reparenting does not change a child list while
    // visit walks it. An animated child is not searched further, as its own children go with it.
    std::vector<GameObject*> moving;
    auto visit = [&](auto& self, const GameObject& o) -> void {
        for (const auto& child : o.children()) {
            if (runtime().tweens().animates(*child)) {
                moving.push_back(child.get());
            } else {
                self(self, *child);
            }
        }
    };
    visit(visit, *c);
    for (GameObject* o : moving) {
        runtime().reparent(*o, *to);
    }
}

}  // namespace platform
