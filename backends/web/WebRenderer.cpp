#include "backends/web/WebRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "backends/web/Glue.h"

namespace web {

using platform::Affine;
using platform::Color;
using platform::ScreenRect;
using platform::Vec2;

namespace {

// The letterbox, and the camera's view where nothing covers it (as in the window).
constexpr Color kLetterbox{0, 0, 0, 1};
constexpr Color kBackdrop{238 / 255.0f, 232 / 255.0f, 221 / 255.0f, 1};
constexpr int kEverything = std::numeric_limits<int>::max();
// What the layer over a pulse takes beyond what the pulse covers, each way, of its size.
constexpr float kOverMargin = 0.08f;
// Unlike any clip, so that the first one is always set.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr ScreenRect kNoClip{kNaN, kNaN, kNaN, kNaN};

// The local rectangle [min, max] as a canvas draws a picture: from its top
// left corner, rows going down, whichever way the object is turned.
Affine pictureSpace(const Affine& toScreen, Vec2 min, Vec2 max) {
    return toScreen * Affine{1, 0, 0, -1, min.x, max.y};
}

ScreenRect unite(const ScreenRect& a, const ScreenRect& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

bool contains(const ScreenRect& outer, const ScreenRect& inner) {
    return outer.x0 <= inner.x0 && outer.y0 <= inner.y0 && outer.x1 >= inner.x1 &&
           outer.y1 >= inner.y1;
}

// `r` grown each way by kOverMargin of its size, in whole pixels, within the screen.
ScreenRect withMargin(const ScreenRect& r, Vec2 screen) {
    float mx = std::ceil((r.x1 - r.x0) * kOverMargin);
    float my = std::ceil((r.y1 - r.y0) * kOverMargin);
    return ScreenRect{r.x0 - mx, r.y0 - my, r.x1 + mx, r.y1 + my}.intersect(
        {0, 0, screen.x, screen.y});
}

// Needs no flip, as a single colour looks the same either way up; only the origin moves to `min`.
void drawQuad(const Affine& toScreen, Vec2 min, Vec2 max, Color c) {
    Affine m = toScreen * Affine{1, 0, 0, 1, min.x, min.y};
    wh_draw_quad(m.a, m.b, m.c, m.d, m.tx, m.ty, max.x - min.x, max.y - min.y, c.r, c.g, c.b, c.a);
}

// The device pixels the local rectangle [min, max] covers, each way.
Vec2 drawnPixels(const Affine& toScreen, Vec2 min, Vec2 max) {
    return {std::hypot(toScreen.a, toScreen.b) * (max.x - min.x),
            std::hypot(toScreen.c, toScreen.d) * (max.y - min.y)};
}

void drawPicture(int id, const Affine& toScreen, Vec2 min, Vec2 max, Color c) {
    Affine m = pictureSpace(toScreen, min, max);
    wh_draw_picture(id, m.a, m.b, m.c, m.d, m.tx, m.ty, max.x - min.x, max.y - min.y, c.r, c.g, c.b,
                    c.a);
}

}  // namespace

bool WebRenderer::shows(const ScreenRect& bounds, const ScreenRect& clip) const {
    return bounds.overlaps(clip) && (!bound_ || bounds.overlaps(*bound_));
}

void WebRenderer::clipTo(const ScreenRect& clip) {
    ++placement_;
    applyClip(clip);
}

void WebRenderer::applyClip(ScreenRect clip) {
    if (bound_) {
        clip = clip.intersect(*bound_);
    }
    if (clip.empty()) {
        // Empty, not turned round: a canvas takes a rectangle of negative size the other way.
        clip = {clip.x0, clip.y0, clip.x0, clip.y0};
    }
    if (clip.x0 == clip_.x0 && clip.y0 == clip_.y0 && clip.x1 == clip_.x1 && clip.y1 == clip_.y1) {
        return;
    }
    clip_ = clip;
    wh_clip(clip.x0, clip.y0, clip.x1, clip.y1);
}

int WebRenderer::pictureOf(const std::shared_ptr<const platform::Sprite>& sprite, Vec2 drawn,
                           int& state) {
    state = -1;
    if (!sprite) {
        return 0;
    }
    int id = pictureId(sprite);
    if (rehearsing_) {
        // Begun a few a task: a fetch begun costs the page a while.
        wh_picture_ahead(id, drawn.x, drawn.y);
        state = 0;
        return id;
    }
    state = wh_picture_state(id, drawn.x, drawn.y);
    return id;
}

int WebRenderer::pictureId(const std::shared_ptr<const platform::Sprite>& sprite) {
    auto it = pictures_.find(sprite.get());
    if (it == pictures_.end()) {
        int id = wh_picture(sprite->file.generic_string().c_str(), sprite->width, sprite->height);
        it = pictures_.emplace(sprite.get(), Picture{sprite, id}).first;
    }
    return it->second.id;
}

void WebRenderer::prefetch(const std::shared_ptr<const platform::Sprite>& sprite, Vec2 worldSize) {
    if (rt_ == nullptr || !sprite) {
        return;
    }
    const platform::Affine m = platform::ScreenView::of(*rt_).worldToScreen;
    const Vec2 across = m.applyVector({worldSize.x, 0});
    const Vec2 up = m.applyVector({0, worldSize.y});
    wh_picture_ahead(pictureId(sprite), std::hypot(across.x, across.y), std::hypot(up.x, up.y));
}

DrawStats WebRenderer::draw(const platform::Runtime& rt) {
    stats_ = {};
    bound_.reset();
    steadyAt_ = -1;
    wh_target(0, 0, 0, 0, 0);
    drawRange(rt, 0, kEverything);
    return stats_;
}

void WebRenderer::rehearse(const platform::Runtime& rt) {
    bound_.reset();
    steadyAt_ = -1;
    float box[4] = {0, 0, 0, 0};
    wh_measure(1, box);
    rehearsing_ = true;
    drawRange(rt, 0, kEverything);
    rehearsing_ = false;
    wh_measure(0, box);
    stats_ = {};
}

void WebRenderer::readyCanvas() {
    wh_begin_frame(kLetterbox.r, kLetterbox.g, kLetterbox.b);
}

void WebRenderer::readySteadyLayer() {
    wh_ready_steady();
}

void WebRenderer::readyText() {
    wh_ready_text();
}

DrawStats WebRenderer::drawKeepingSteady(const platform::Runtime& rt, bool steadySame) {
    platform::ScreenView view = platform::ScreenView::of(rt);
    int at = 0;
    int loopAt = -1;
    // Depth of the object a loop moves, while the walk is below it.
    int loopDepth = -1;
    looped_.clear();
    platform::walkScene(rt, view, [&](const platform::Placement& p) {
        if (loopDepth >= 0 && p.depth <= loopDepth) {
            loopDepth = -1;
        }
        if (loopDepth < 0 && rt.tweens().loopsForever(p.object)) {
            loopDepth = p.depth;
            if (loopAt < 0) {
                loopAt = at;
            }
        }
        looped_.push_back(loopDepth >= 0);
        ++at;
    });
    if (loopAt <= 0 || view.viewport.empty()) {
        return draw(rt);
    }
    Vec2 size = rt.screenSize();
    bool again =
        steadySame && loopAt == steadyAt_ && size.x == steadySize_.x && size.y == steadySize_.y;
    bound_.reset();
    stats_ = {};
    // What the loops cover now, measured without a pixel drawn.
    float box[4] = {0, 0, 0, 0};
    wh_measure(1, box);
    measuring_ = true;
    drawRange(rt, loopAt, kEverything);
    measuring_ = false;
    ScreenRect loops{};
    if (wh_measure(0, box) != 0) {
        loops = {std::floor(box[0]), std::floor(box[1]), std::ceil(box[2]), std::ceil(box[3])};
    }
    stats_ = {};
    if (again) {
        // The over layer covers all the loops have covered since the canvas was
        // drawn, and a margin, so that a pulse seldom moves it.
        if (!loops.empty() && !contains(over_, loops)) {
            over_ = withMargin(over_.empty() ? loops : unite(over_, loops), size);
        }
        if (over_.empty()) {
            bound_ = ScreenRect{};  // nothing to draw, ads included
            return stats_;
        }
        bound_ = over_;
        if (wh_target(2, over_.x0, over_.y0, over_.x1, over_.y1) == 0) {
            // Not shown yet: the canvas shows this frame too.
            drawRange(rt, loopAt, kEverything);
            stats_ = {};
            wh_target(3, over_.x0, over_.y0, over_.x1, over_.y1);
        }
    } else {
        wh_target(1, 0, 0, 0, 0);
        drawRange(rt, 0, loopAt);
        wh_target(0, 0, 0, 0, 0);
        wh_show_steady();
        steadyAt_ = loopAt;
        steadySize_ = size;
        over_ = loops.empty() ? loops : withMargin(loops, size);
    }
    drawRange(rt, loopAt, kEverything);
    return stats_;
}

void WebRenderer::drawRange(const platform::Runtime& rt, int from, int to) {
    from_ = from;
    to_ = to;
    placement_ = -1;
    platform::ScreenView view = platform::ScreenView::of(rt);
    clip_ = kNoClip;
    if (from == 0) {
        wh_begin_frame(kLetterbox.r, kLetterbox.g, kLetterbox.b);
        if (view.viewport.empty()) {
            return;
        }
        applyClip(view.viewport);
        const ScreenRect& v = view.viewport;
        wh_fill_screen(v.x0, v.y0, v.x1 - v.x0, v.y1 - v.y0, kBackdrop.r, kBackdrop.g, kBackdrop.b,
                       1);
    }
    platform::drawScene(rt, view, *this);
}

void WebRenderer::drawImage(const platform::Placement& p, const platform::Image& image) {
    if (!drawing() || image.color.a <= 0) {
        return;
    }
    auto [min, max] = p.object.localRect();
    if (!shows(platform::boundsOf(p.toScreen, min, max), p.clip)) {
        ++stats_.culled;
        return;
    }
    int state = -1;
    int id = pictureOf(image.sprite, drawnPixels(p.toScreen, min, max), state);
    if (state == 1) {
        drawPicture(id, p.toScreen, min, max, image.color);
        ++stats_.sprites;
        return;
    }
    if (state == 0) {
        ++stats_.waiting;
        return;
    }
    if (p.object.getComponent<platform::Button>() == nullptr) {
        return;
    }
    for (const platform::Panel& panel : platform::buttonPlaceholder(min, max, image.color)) {
        drawQuad(p.toScreen, panel.min, panel.max, panel.color);
    }
    ++stats_.placeholders;
}

void WebRenderer::fillScreen(const platform::Panel& panel) {
    // Clipped to itself: the same as no clip, for what it covers.
    applyClip({panel.min.x, panel.min.y, panel.max.x, panel.max.y});
    const platform::Color& c = panel.color;
    wh_fill_screen(panel.min.x, panel.min.y, panel.max.x - panel.min.x, panel.max.y - panel.min.y,
                   c.r, c.g, c.b, c.a);
}

void WebRenderer::labelScreen(const platform::AdLabel& label) {
    const platform::Panel& b = label.box;
    applyClip({b.min.x, b.min.y, b.max.x, b.max.y});
    const Color& c = b.color;
    // Screen pixels already: rows go down, centred on the box.
    wh_draw_text(label.text.c_str(), 1, 0, 0, 1, (b.min.x + b.max.x) * 0.5f,
                 (b.min.y + b.max.y) * 0.5f, label.size, b.max.x - b.min.x, 0, 0, c.r, c.g, c.b,
                 c.a);
}

void WebRenderer::drawText(const platform::Placement& p, const platform::Text& text) {
    if (!drawing() || text.text.empty() || text.color.a <= 0 || text.fontSize <= 0) {
        return;
    }
    const platform::GameObject& o = p.object;
    Vec2 min{}, max{};
    if (o.hasRect()) {
        std::tie(min, max) = o.localRect();
        if (!platform::boundsOf(p.toScreen, min, max).overlaps(p.clip)) {
            ++stats_.culled;
            return;
        }
    }
    // Centred on the rectangle top to bottom, at the side its alignment names,
    // rows going down, wrapped at its width.
    Vec2 at = (min + max) * 0.5f;
    int align = 0;
    if (text.align == platform::TextAlign::Left) {
        at.x = min.x;
        align = -1;
    } else if (text.align == platform::TextAlign::Right) {
        at.x = max.x;
        align = 1;
    }
    Affine m = p.toScreen * Affine{1, 0, 0, -1, at.x, at.y};
    const Color& c = text.color;
    wh_draw_text(text.text.c_str(), m.a, m.b, m.c, m.d, m.tx, m.ty, text.fontSize, max.x - min.x,
                 align, text.ellipsis ? 1 : 0, c.r, c.g, c.b, c.a);
    ++stats_.texts;
}

void WebRenderer::drawParticles(const platform::Placement& p,
                                const platform::ParticleEffect& effect) {
    if (!drawing() || !effect.isPlaying() || effect.duration <= 0 || effect.count <= 0) {
        return;
    }
    int state = -2;  // asked for at the first particle drawn
    int id = 0;
    for (int i = 0; i < effect.count; ++i) {
        platform::ParticleEffect::Particle particle = effect.particle(i);
        Affine local = p.toScreen * Affine::trs(particle.at, particle.spin, {1, 1});
        Vec2 min{-particle.half, -particle.half};
        Vec2 max{particle.half, particle.half};
        if (!shows(platform::boundsOf(local, min, max), p.clip)) {
            ++stats_.culled;
            continue;
        }
        if (state == -2) {
            id = pictureOf(effect.sprite, drawnPixels(local, min, max), state);
        }
        if (state == 1) {
            drawPicture(id, local, min, max, particle.color);
        } else if (state == -1) {
            drawQuad(local, min, max, particle.color);
        }
        ++stats_.particles;
    }
}

}  // namespace web
