#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/Ads.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Particles.h"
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
    // The whole screen: the camera's view fills it, with no letterbox.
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

// What one frame drew, and what it left out for lying off screen or for
// pictures still on their way.
struct DrawStats {
    int sprites = 0;
    int placeholders = 0;
    int texts = 0;
    int particles = 0;
    int culled = 0;
    int waiting = 0;
};

// The plain panel a button shows while it has no picture, so that a screen
// without its pictures can still be played: a darker rim, then its face, in
// the image's tint.
struct Panel {
    Vec2 min;
    Vec2 max;
    Color color;
};
std::array<Panel, 2> buttonPlaceholder(Vec2 min, Vec2 max, Color tint);

// Where each filled banner stands, in whole pixels: across the screen's width,
// at its edge of the safe area (below a notch, above a home indicator).
struct BannerPlacement {
    AdPosition position = AdPosition::Top;
    ScreenRect rect;
};
std::vector<BannerPlacement> bannerRects(const AdsDisplay& ads, Vec2 screen, SafeInsets safe);

// The panels a host draws, in order, over a screen of whole pixels where a
// real SDK would show the ads that a simulated one only keeps: each filled
// banner where bannerRects puts it, a rim and then its face; and over
// everything the interstitial, a shade, its card and its close button.
std::vector<Panel> adPlaceholders(const AdsDisplay& ads, Vec2 screen, SafeInsets safe = {});

// What a host draws over the placeholders so that they read as a network's
// test ads: on each banner and on the interstitial a "Test ad" badge, a line
// of the ad and its advertiser, and on the interstitial its close control's
// countdown, then its cross. One with text is that text, centred on `box` in
// its colour, `size` pixels high; one without is a filled badge. Banners get
// none while the interstitial covers them.
struct AdLabel {
    Panel box;
    std::string text;
    float size = 0;
};
std::vector<AdLabel> adLabels(const AdsDisplay& ads, Vec2 screen, SafeInsets safe = {});

// The interstitial's close control in whole screen pixels; a release on it,
// or this far around it, closes the ad once its countdown has run out.
ScreenRect interstitialCloseRect(Vec2 screen);

// Hands a renderer what each object that may show holds, in drawing order,
// after telling it the clip to keep to: its image (on objects with a rect),
// its text, its particle burst.
template <class Drawer>
void drawScene(const Runtime& rt, const ScreenView& view, Drawer& drawer) {
    walkScene(rt, view, [&](const Placement& p) {
        const GameObject& o = p.object;
        drawer.clipTo(p.clip);
        if (const auto* image = o.getComponent<Image>(); image != nullptr && o.hasRect()) {
            drawer.drawImage(p, *image);
        }
        if (const auto* text = o.getComponent<Text>()) {
            drawer.drawText(p, *text);
        }
        if (const auto* effect = o.getComponent<ParticleEffect>()) {
            drawer.drawParticles(p, *effect);
        }
    });
}

}  // namespace platform
