#include "platform/SceneView.h"

#include <cmath>

namespace platform {

ScreenRect boundsOf(const Affine& m, Vec2 min, Vec2 max) {
    Vec2 corners[4] = {m.apply(min), m.apply({max.x, min.y}), m.apply(max),
                       m.apply({min.x, max.y})};
    ScreenRect r{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vec2& c : corners) {
        r.x0 = std::min(r.x0, c.x);
        r.y0 = std::min(r.y0, c.y);
        r.x1 = std::max(r.x1, c.x);
        r.y1 = std::max(r.y1, c.y);
    }
    return r;
}

ScreenView ScreenView::of(const Runtime& rt) {
    // Read through the runtime's own conversion, so drawing and tapping agree.
    Vec2 o = rt.worldToScreen({0, 0, 0});
    Vec2 ex = rt.worldToScreen({1, 0, 0}) - o;
    Vec2 ey = rt.worldToScreen({0, 1, 0}) - o;
    ScreenView v;
    v.worldToScreen = {ex.x, ex.y, ey.x, ey.y, o.x, o.y};
    Vec2 screen = rt.screenSize();
    v.viewport = {0, 0, screen.x, screen.y};
    if (const Camera* cam = rt.mainCamera()) {
        Vec2 centre = cam->gameObject().worldPosition().xy();
        Vec2 half = cam->viewSize * 0.5f;
        v.viewport = v.viewport.intersect(boundsOf(v.worldToScreen, centre - half, centre + half));
    }
    return v;
}

std::array<Panel, 2> buttonPlaceholder(Vec2 min, Vec2 max, Color tint) {
    auto tinted = [&](Color base) {
        return Color{base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
    };
    float rim = std::min(max.x - min.x, max.y - min.y) * 0.06f;
    return {Panel{min, max, tinted({0.33f, 0.38f, 0.52f, 1})},
            Panel{min + Vec2{rim, rim}, max - Vec2{rim, rim}, tinted({0.80f, 0.86f, 0.97f, 1})}};
}

}  // namespace platform
