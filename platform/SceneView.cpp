/*
 * Works out geometry for drawing without drawing anything: screen bounds of transformed boxes, the
 * world-to-screen transform, and flat panels that stand for buttons and ads. Panels are listed
 * from back to front, so a caller has to draw them in that order. adPlaceholders takes its banner
 * places from bannerRects, which keeps the two in step.
 */
#include "platform/SceneView.h"

#include <cmath>

namespace platform {

// All four corners are needed because a rotation can make any of them the outermost. A quarter
// turn taking x, y to -y, x maps the box 0,0 to 2,1 onto -1,0 to 0,2.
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
    // The images of the two unit points, less that of the origin, are the matrix's axes. This
    // holds only while worldToScreen is affine.
    Vec2 ex = rt.worldToScreen({1, 0, 0}) - o;
    Vec2 ey = rt.worldToScreen({0, 1, 0}) - o;
    ScreenView v;
    v.worldToScreen = {ex.x, ex.y, ey.x, ey.y, o.x, o.y};
    Vec2 screen = rt.screenSize();
    v.viewport = {0, 0, screen.x, screen.y};
    return v;
}

std::array<Panel, 2> buttonPlaceholder(Vec2 min, Vec2 max, Color tint) {
    auto tinted = [&](Color base) {
        return Color{base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
    };
    // The rim is 6% of the shorter side: a 200 by 50 button gets a rim of 3 and a face of 194 by
    // 44.
    float rim = std::min(max.x - min.x, max.y - min.y) * 0.06f;
    return {Panel{min, max, tinted({0.33f, 0.38f, 0.52f, 1})},
            Panel{min + Vec2{rim, rim}, max - Vec2{rim, rim}, tinted({0.80f, 0.86f, 0.97f, 1})}};
}

std::vector<BannerPlacement> bannerRects(const AdsDisplay& ads, Vec2 screen, SafeInsets safe) {
    int w = static_cast<int>(screen.x);
    int h = static_cast<int>(screen.y);
    std::vector<BannerPlacement> out;
    for (const AdsDisplay::Placement& b : ads.shownBanners()) {
        // The banner's size is in the SDK's units; it spans the screen's width.
        float perUnit = b.size.width > 0 ? screen.x / static_cast<float>(b.size.width) : 1;
        // A 320 by 50 banner on a screen 1080 wide scales by 3.375 to 168.75, rounded to 169
        // pixels. However flat the banner, it keeps at least one pixel.
        int bh =
            std::max(1, static_cast<int>(std::lround(static_cast<float>(b.size.height) * perUnit)));
        int y = b.position == AdPosition::Top ? static_cast<int>(std::lround(safe.top))
                                              : h - static_cast<int>(std::lround(safe.bottom)) - bh;
        out.push_back({b.position, ScreenRect{0, static_cast<float>(y), static_cast<float>(w),
                                              static_cast<float>(y + bh)}});
    }
    return out;
}

std::vector<Panel> adPlaceholders(const AdsDisplay& ads, Vec2 screen, SafeInsets safe) {
    constexpr Color kBannerRim{60 / 255.0f, 64 / 255.0f, 72 / 255.0f, 1};
    constexpr Color kBannerFace{235 / 255.0f, 238 / 255.0f, 242 / 255.0f, 1};
    constexpr Color kShade{20 / 255.0f, 22 / 255.0f, 28 / 255.0f, 235 / 255.0f};
    constexpr Color kCard{245 / 255.0f, 246 / 255.0f, 248 / 255.0f, 1};
    constexpr Color kClose{90 / 255.0f, 96 / 255.0f, 110 / 255.0f, 1};
    // In whole pixels, so that every host draws the same edges.
    auto box = [](int x, int y, int w, int h, Color color) {
        return Panel{{static_cast<float>(x), static_cast<float>(y)},
                     {static_cast<float>(x + w), static_cast<float>(y + h)},
                     color};
    };
    int w = static_cast<int>(screen.x);
    int h = static_cast<int>(screen.y);
    std::vector<Panel> out;
    for (const BannerPlacement& b : bannerRects(ads, screen, safe)) {
        // The edges are already whole numbers, so these casts lose nothing.
        int y = static_cast<int>(b.rect.y0);
        int bh = static_cast<int>(b.rect.y1 - b.rect.y0);
        out.push_back(box(0, y, w, bh, kBannerRim));
        out.push_back(box(bh / 8, y + bh / 8, w - bh / 4, bh - bh / 4, kBannerFace));
    }
    // Added after the banners so that the shade covers them too. At 1080 by 1920 the card is 864
    // by 1152 at 108,384, with a 77 pixel close box at 774,411.
    if (ads.interstitialShowing()) {
        out.push_back(box(0, 0, w, h, kShade));
        out.push_back(box(w / 10, h / 5, w * 8 / 10, h * 3 / 5, kCard));
        out.push_back(box(w * 8 / 10 - w / 12, h / 5 + w / 40, w / 14, w / 14, kClose));
    }
    return out;
}

}  // namespace platform
