#pragma once

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Runtime.h"
#include "platform/Ui.h"

namespace platform {

// An axis-aligned box in screen pixels.
struct ScreenRect {
    float x0 = 0;
    float y0 = 0;
    float x1 = 0;
    float y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    ScreenRect intersect(const ScreenRect& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    bool overlaps(const ScreenRect& o) const { return !intersect(o).empty(); }
};

// The box around the rectangle [min, max] once `m` has moved it.
ScreenRect boundsOf(const Affine& m, Vec2 min, Vec2 max);

// How the world lands on the screen in one frame: through the main camera, or
// the runtime's own mapping when there is none.
struct ScreenView {
    Affine worldToScreen;
    // Where the camera's view lands; the rest of the screen is letterbox.
    ScreenRect viewport;

    static ScreenView of(const Runtime& rt);
};

// One object as it stands on the screen this frame.
struct Placement {
    const GameObject& object;
    Affine toScreen;  // the object's own space to screen pixels
    ScreenRect clip;  // what it may cover: the viewport and each mask above it
    int depth = 0;
};

namespace detail {

template <class Visit>
void walk(const GameObject& o, const ScreenView& view, ScreenRect clip, int depth, Visit& visit) {
    if (!o.activeSelf()) {
        return;  // an inactive object hides everything below it
    }
    Affine toScreen = view.worldToScreen * o.worldMatrix();
    if (o.hasRect() && o.getComponent<RectMask>() != nullptr) {
        auto [min, max] = o.localRect();
        clip = clip.intersect(boundsOf(toScreen, min, max));
        if (clip.empty()) {
            return;
        }
    }
    visit(Placement{o, toScreen, clip, depth});
    for (const auto& child : o.children()) {
        walk(*child, view, clip, depth + 1, visit);
    }
}

}  // namespace detail

// Visits the objects that may show, in drawing order (parents before their
// children): inactive objects and what lies below them are left out, and so is
// whatever a mask cuts off entirely. Masks clip to the box around them.
template <class Visit>
void walkScene(const Runtime& rt, const ScreenView& view, Visit&& visit) {
    for (const auto& root : rt.roots()) {
        detail::walk(*root, view, view.viewport, 0, visit);
    }
}

}  // namespace platform
