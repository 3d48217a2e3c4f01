/*
 * Turns world coordinates and the state of the ads into screen rectangles, colored panels and text
 * labels for a host to draw; nothing here draws. A view is a snapshot of the runtime's
 * world-to-screen conversion, while the ad functions work straight in screen pixels and keep no
 * state. Panels and labels both take their banner and close button positions from bannerRects and
 * interstitialCloseRect, so the two layers line up. Entries in each returned list run back to
 * front.
 */
#include "platform/SceneView.h"

#include <cmath>
#include <string>

namespace platform {

// Maps all four corners, since under a rotation any of them can be the extreme one. A unit square
// turned by 45 degrees has its min and max corners land on one vertical line, so those two alone
// would give a box of zero width instead of about 1.41.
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
    // Subtracting the origin's image leaves only the axis direction; otherwise the translation
    // would be counted twice. If the origin lands at (540, 960) and (1, 0, 0) at (640, 960), ex is
    // (100, 0) and world x = 2 maps to 540 + 200 = 740.
    Vec2 ex = rt.worldToScreen({1, 0, 0}) - o;
    Vec2 ey = rt.worldToScreen({0, 1, 0}) - o;
    ScreenView v;
    v.worldToScreen = {ex.x, ex.y, ey.x, ey.y, o.x, o.y};
    Vec2 screen = rt.screenSize();
    v.viewport = {0, 0, screen.x, screen.y};
    return v;
}

// The rim panel comes first and the smaller face second, to lie over it. The tint multiplies each
// channel, alpha included, so a white opaque tint leaves the base colors as they are.
std::array<Panel, 2> buttonPlaceholder(Vec2 min, Vec2 max, Color tint) {
    auto tinted = [&](Color base) {
        return Color{base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
    };
    // Taken from the shorter side, so the inset can't turn the face inside out on a long, thin
    // button: 200 by 100 gives a rim of 6 and a face of 188 by 88.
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
        // A 320 by 50 banner on a 1080 pixel screen scales by 3.375, and 168.75 rounds to 169. The
        // minimum of 1 keeps a banner of no height from giving an empty rectangle.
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
        // These casts lose nothing, as bannerRects builds its edges from whole pixels.
        int y = static_cast<int>(b.rect.y0);
        int bh = static_cast<int>(b.rect.y1 - b.rect.y0);
        out.push_back(box(0, y, w, bh, kBannerRim));
        out.push_back(box(bh / 8, y + bh / 8, w - bh / 4, bh - bh / 4, kBannerFace));
    }
    if (ads.interstitialShowing()) {
        // Pushed after the banners, so the shade covers them too.
        out.push_back(box(0, 0, w, h, kShade));
        out.push_back(box(w / 10, h / 5, w * 8 / 10, h * 3 / 5, kCard));
        ScreenRect close = interstitialCloseRect(screen);
        out.push_back(box(static_cast<int>(close.x0), static_cast<int>(close.y0),
                          static_cast<int>(close.x1 - close.x0),
                          static_cast<int>(close.y1 - close.y0), kClose));
    }
    return out;
}

// Repeats the card's geometry from adPlaceholders and adLabels, so a change to the card must be
// made in all three. At 1080 by 1920 the card spans x 108 to 972 and starts at y 384; the square
// is 77 wide, from (868, 411), leaving a margin of 27 at the top and right.
ScreenRect interstitialCloseRect(Vec2 screen) {
    int w = static_cast<int>(screen.x);
    int h = static_cast<int>(screen.y);
    // In the card's top right corner.
    int x = w / 10 + w * 8 / 10 - w / 40 - w / 14;
    int y = h / 5 + w / 40;
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + w / 14),
            static_cast<float>(y + w / 14)};
}

std::vector<AdLabel> adLabels(const AdsDisplay& ads, Vec2 screen, SafeInsets safe) {
    constexpr Color kBadge{250 / 255.0f, 204 / 255.0f, 21 / 255.0f, 1};
    constexpr Color kBadgeText{40 / 255.0f, 32 / 255.0f, 0, 1};
    constexpr Color kHeadline{32 / 255.0f, 36 / 255.0f, 44 / 255.0f, 1};
    constexpr Color kAdvertiser{96 / 255.0f, 102 / 255.0f, 114 / 255.0f, 1};
    constexpr Color kCloseText{1, 1, 1, 1};
    auto box = [](int x, int y, int w, int h, Color color) {
        return Panel{{static_cast<float>(x), static_cast<float>(y)},
                     {static_cast<float>(x + w), static_cast<float>(y + h)},
                     color};
    };
    auto label = [&](int x, int y, int w, int h, Color color, std::string text, int size) {
        return AdLabel{box(x, y, w, h, color), std::move(text), static_cast<float>(size)};
    };
    int w = static_cast<int>(screen.x);
    int h = static_cast<int>(screen.y);
    std::vector<AdLabel> out;
    if (ads.interstitialShowing()) {
        int x0 = w / 10;
        int y0 = h / 5;
        int cw = w * 8 / 10;
        int ch = h * 3 / 5;
        int bw = w / 5;
        int bh = w / 16;
        // The badge takes two entries over the same box: the fill with no text, then the text in
        // its own color. The fill must come first or it would cover the words.
        out.push_back({box(x0 + w / 40, y0 + w / 40, bw, bh, kBadge), {}, 0});
        out.push_back(label(x0 + w / 40, y0 + w / 40, bw, bh, kBadgeText, "Test ad", w / 30));
        out.push_back(
            label(x0, y0 + ch / 2 - w / 8, cw, w / 8, kHeadline, "This is a test ad.", w / 18));
        out.push_back(
            label(x0, y0 + ch / 2, cw, w / 12, kAdvertiser, "Simulated advertiser", w / 30));
        ScreenRect close = interstitialCloseRect(screen);
        double left = ads.interstitialCloseIn();
        // Rounding up shows 4.2 seconds as "5" and 0.1 as "1", so the count never reads "0" before
        // the "X" appears.
        std::string mark = left > 0 ? std::to_string(static_cast<int>(std::ceil(left))) : "X";
        out.push_back(label(static_cast<int>(close.x0), static_cast<int>(close.y0),
                            static_cast<int>(close.x1 - close.x0),
                            static_cast<int>(close.y1 - close.y0), kCloseText, mark, w / 24));
        // Banner labels are left out while the interstitial shows; drawn over the panels, they
        // would stand on top of its shade.
        return out;
    }
    for (const BannerPlacement& b : bannerRects(ads, screen, safe)) {
        int y = static_cast<int>(b.rect.y0);
        int bh = static_cast<int>(b.rect.y1 - b.rect.y0);
        int inset = bh / 4;
        int badgeW = bh * 3 / 2;
        int badgeH = bh / 3;
        out.push_back({box(inset, y + inset, badgeW, badgeH, kBadge), {}, 0});
        out.push_back(label(inset, y + inset, badgeW, badgeH, kBadgeText, "Test ad", bh / 5));
        // For a banner 169 high on a 1080 screen, the inset is 42 and the badge 253 wide, so the
        // text starts at 337 and is 701 wide, ending one inset short of the right edge.
        int textX = inset * 2 + badgeW;
        int textW = w - textX - inset;
        out.push_back(
            label(textX, y + inset, textW, bh / 3, kHeadline, "This is a test ad.", bh / 4));
        out.push_back(label(textX, y + inset + bh / 3, textW, bh / 4, kAdvertiser,
                            "Simulated advertiser", bh / 6));
    }
    return out;
}

}  // namespace platform
