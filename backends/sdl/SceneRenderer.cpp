/*
 * Turns a walk over the scene into SDL draw calls. drawRange sets up the target and calls
 * platform::drawScene, which hands objects back through clipTo, drawImage, drawText and
 * drawParticles; these take textures from the two caches and skip what falls outside the clip.
 * clipTo also counts objects, and that count, held against from_ and to_, decides whether an
 * object is drawn now. drawKeepingSteady uses this to split a frame into a stored picture of the
 * lower objects and the rest drawn over it.
 */
#include "backends/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <tuple>

namespace sdl {

using platform::Affine;
using platform::Color;
using platform::Vec2;

namespace {

constexpr double kPi = 3.14159265358979;

float length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color toSdl(Color c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// How a texture is placed for SDL_RenderCopyEx: its centre, its size, its
// clockwise turn on the screen and whether the object is mirrored.
struct Pose {
    SDL_FRect dst;
    double degrees;
    SDL_RendererFlip flip;
};

// The lengths of the transformed edges give the size, and the direction of the horizontal edge
// gives the turn. With y running down, atan2 already yields the clockwise degrees SDL expects.
Pose poseOf(const Affine& m, Vec2 min, Vec2 max) {
    Vec2 across = m.applyVector({max.x - min.x, 0});
    Vec2 up = m.applyVector({0, max.y - min.y});
    Vec2 centre = m.apply((min + max) * 0.5f);
    float w = length(across);
    float h = length(up);
    // The screen's y runs down, so an object that is not mirrored has a negative determinant.
    bool mirrored = m.a * m.d - m.b * m.c > 0;
    // SDL flips before it turns, so a vertical flip serves either mirror axis: an object mirrored
    // in x has its across edge pointing left, and a 180 degree turn plus the vertical flip comes
    // out as a horizontal one.
    return {{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h},
            std::atan2(across.y, across.x) * 180.0 / kPi,
            mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE};
}

void setTint(SDL_Texture* t, Color c) {
    SDL_SetTextureColorMod(t, channel(c.r), channel(c.g), channel(c.b));
    SDL_SetTextureAlphaMod(t, channel(c.a));
}

void drawPosed(SDL_Renderer* renderer, SDL_Texture* texture, const Pose& pose, Color color) {
    if (pose.dst.w < 0.01f || pose.dst.h < 0.01f) {
        return;
    }
    // The tint stays on the texture until changed, and objects can share a cached texture, so it
    // is set before each draw.
    setTint(texture, color);
    SDL_RenderCopyExF(renderer, texture, nullptr, &pose.dst, pose.degrees, nullptr, pose.flip);
}

// Font sizes on a ladder of about 8% steps: a pulsing label reuses a few
// renderings, scaled a little when drawn, instead of a new one every frame.
int ladderSize(float pixels) {
    constexpr float kStep = 1.08f;
    // Rounds in the logarithm, where the rungs are evenly spaced: 31, 32 and 33 pixels all land on
    // rung 45, and 1.08^45 = 31.9 gives size 32. `pixels` must be above zero; renderingOf passes
    // at least 1.
    float rung = std::round(std::log(pixels) / std::log(kStep));
    return std::max(1, static_cast<int>(std::lround(std::pow(kStep, rung))));
}

// What a text is drawn from: a rendering at a pixel size on the ladder,
// wrapped at a width in its own pixels, and the object's rectangle it centres on.
struct TextRendering {
    int size = 0;
    int wrap = 0;
    Vec2 min;
    Vec2 max;
};

// Works out the size and wrap to ask the text cache for, or nothing when there is no visible text.
// prepare and drawText both go through here, so a text rendered ahead matches the one drawn later.
std::optional<TextRendering> renderingOf(const Placement& p, const platform::Text& text) {
    if (text.text.empty() || text.color.a <= 0 || text.fontSize <= 0) {
        return std::nullopt;
    }
    TextRendering r;
    if (p.object.hasRect()) {
        std::tie(r.min, r.max) = p.object.localRect();
    }
    float unitX = length(p.toScreen.applyVector({1, 0}));
    float unitY = length(p.toScreen.applyVector({0, 1}));
    float pixels = text.fontSize * unitY;
    if (pixels < 1 || unitX <= 0) {
        return std::nullopt;
    }
    r.size = ladderSize(std::min(pixels, 1024.0f));
    // The wrapping width in the rendering's own pixels, so it stays put while the label scales.
    r.wrap = static_cast<int>(
        std::lround((r.max.x - r.min.x) * static_cast<float>(r.size) / text.fontSize));
    return r;
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::filesystem::path font,
                             TextureCache::Options pictures)
    : renderer_(renderer),
      textures_(std::make_unique<TextureCache>(renderer, std::move(pictures))),
      texts_(renderer, std::move(font)) {}

void SceneRenderer::attach(SDL_Renderer* renderer) {
    renderer_ = renderer;
    texts_.setRenderer(renderer);
    textures_->setRenderer(renderer);
}

// Asks for pictures at the size poseOf gives, as drawImage does later, so that what is decoded
// ahead is what the first frame wants. Images outside the clip are skipped; texts are not tested.
void SceneRenderer::prepare(const platform::Runtime& rt) {
    ScreenView view = ScreenView::of(rt);
    platform::walkScene(rt, view, [&](const Placement& p) {
        if (const auto* text = p.object.getComponent<platform::Text>()) {
            if (std::optional<TextRendering> r = renderingOf(p, *text)) {
                texts_.prepare(text->text, r->size, r->wrap, {text->align, text->ellipsis});
            }
        }
        const auto* image = p.object.getComponent<platform::Image>();
        if (image == nullptr || !image->sprite || !p.object.hasRect() || image->color.a <= 0) {
            return;
        }
        auto [min, max] = p.object.localRect();
        if (boundsOf(p.toScreen, min, max).overlaps(p.clip)) {
            Pose pose = poseOf(p.toScreen, min, max);
            textures_->prefetch(image->sprite, pose.dst.w, pose.dst.h);
        }
    });
}

void SceneRenderer::clipTo(const ScreenRect& clip) {
    // Counted before the early return, because an object whose clip is unchanged needs its walk
    // position too. This relies on drawScene calling clipTo once for each object, ahead of that
    // object's draw calls.
    ++placement_;
    if (clip.x0 == clip_.x0 && clip.y0 == clip_.y0 && clip.x1 == clip_.x1 && clip.y1 == clip_.y1) {
        return;
    }
    clip_ = clip;
    // Rounds outwards to keep partly covered pixels: a clip from 10.2 to 19.5 becomes x 10, width
    // 10.
    int x0 = static_cast<int>(std::floor(clip.x0));
    int y0 = static_cast<int>(std::floor(clip.y0));
    SDL_Rect r{x0, y0, static_cast<int>(std::ceil(clip.x1)) - x0,
               static_cast<int>(std::ceil(clip.y1)) - y0};
    SDL_RenderSetClipRect(renderer_, &r);
}

DrawStats SceneRenderer::draw(const platform::Runtime& rt) {
    stats_ = {};
    drawRange(rt, 0, std::numeric_limits<int>::max());
    return stats_;
}

// Finds the walk position of the first endlessly looping object, redraws steady_ up to it if that
// picture is out of date, copies it to the output and draws the rest on top. Positions counted
// here must match those clipTo counts, so walkScene and drawScene have to visit objects in the
// same order.
DrawStats SceneRenderer::drawKeepingSteady(const platform::Runtime& rt, bool steadySame) {
    constexpr int kAll = std::numeric_limits<int>::max();
    int at = 0;
    int loopAt = -1;
    platform::walkScene(rt, ScreenView::of(rt), [&](const Placement& p) {
        if (loopAt < 0 && rt.tweens().loopsForever(p.object)) {
            loopAt = at;
        }
        ++at;
    });
    int outW = 0;
    int outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    // -1 means that nothing loops, 0 that the bottom object does. Either way nothing lies below to
    // keep, so the frame is drawn whole.
    if (loopAt <= 0 || outW <= 0 || outH <= 0) {
        steady_.reset();
        return draw(rt);
    }
    stats_ = {};
    if (!steady_ || steadyW_ != outW || steadyH_ != outH) {
        // A new texture holds no picture yet, whatever the caller says about the last frame.
        steadySame = false;
        steady_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                        outW, outH));
        if (!steady_) {
            return draw(rt);
        }
        // The stored picture has the output's size and replaces its pixels one for one, without
        // blending or filtering.
        SDL_SetTextureBlendMode(steady_.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(steady_.get(), SDL_ScaleModeNearest);
        steadyW_ = outW;
        steadyH_ = outH;
    }
    // When the first loop moves to another object, the split moves with it. Going from 3 to 5, the
    // old picture would lack objects 3 and 4.
    if (!steadySame || loopAt != steadyAt_) {
        SDL_SetRenderTarget(renderer_, steady_.get());
        drawRange(rt, 0, loopAt);
        SDL_SetRenderTarget(renderer_, nullptr);
        steadyAt_ = loopAt;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, steady_.get(), nullptr, nullptr);
    drawRange(rt, loopAt, kAll);
    return stats_;
}

void SceneRenderer::drawRange(const platform::Runtime& rt, int from, int to) {
    from_ = from;
    to_ = to;
    placement_ = -1;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    ScreenView view = ScreenView::of(rt);
    int outW = 0;
    int outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    // A scene over the whole output clears to its backdrop: a filled rectangle
    // would cost the first frame a shader of its own (milliseconds in software GL).
    const bool whole = view.viewport.x0 <= 0 && view.viewport.y0 <= 0 &&
                       view.viewport.x1 >= static_cast<float>(outW) &&
                       view.viewport.y1 >= static_cast<float>(outH);
    // A range that starts higher goes over the stored picture, which a clear would wipe out.
    if (from == 0) {
        const SDL_Color clear = whole ? kBackdrop : kLetterbox;
        SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(renderer_);
    }
    if (view.viewport.empty()) {
        return;
    }
    // Forgetting the last clip makes clipTo pass the viewport on to SDL instead of taking it for
    // unchanged.
    clip_ = {};
    clipTo(view.viewport);
    if (!whole && from == 0) {
        SDL_SetRenderDrawColor(renderer_, kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
        SDL_FRect backdrop{view.viewport.x0, view.viewport.y0, view.viewport.x1 - view.viewport.x0,
                           view.viewport.y1 - view.viewport.y0};
        SDL_RenderFillRectF(renderer_, &backdrop);
    }

    // The clipTo call above raised the count; from -1, the first object drawScene announces
    // becomes position 0.
    placement_ = -1;
    platform::drawScene(rt, view, *this);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Only the range that reaches the end closes the frame for the caches, so a frame drawn in two
    // parts ends once.
    if (to == std::numeric_limits<int>::max()) {
        textures_->endFrame();
        texts_.endFrame();
    }
}

void SceneRenderer::drawTexture(SDL_Texture* texture, const Affine& toScreen, Vec2 min, Vec2 max,
                                Color color) {
    drawPosed(renderer_, texture, poseOf(toScreen, min, max), color);
}

void SceneRenderer::drawQuad(const Affine& toScreen, Vec2 min, Vec2 max, SDL_Color color) {
    Vec2 corners[4] = {toScreen.apply(min), toScreen.apply({max.x, min.y}), toScreen.apply(max),
                       toScreen.apply({min.x, max.y})};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i] = SDL_Vertex{{corners[i].x, corners[i].y}, color, {0, 0}};
    }
    // Two triangles sharing the diagonal from corner 0 to corner 2, as SDL's rectangle fill cannot
    // turn with the object.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

// Tests the clip before asking for a texture. After that a texture is drawn, a pending one leaves
// the place empty, and a picture that cannot be had gives a button its placeholder panels.
void SceneRenderer::drawImage(const Placement& p, const platform::Image& image) {
    if (image.color.a <= 0) {
        return;
    }
    auto [min, max] = p.object.localRect();
    ScreenRect bounds = boundsOf(p.toScreen, min, max);
    Pose pose = poseOf(p.toScreen, min, max);
    if (!bounds.overlaps(p.clip)) {
        ++stats_.culled;
        // Pictures within a screen of showing are decoded ahead, whichever way it scrolls.
        float w = p.clip.x1 - p.clip.x0;
        float h = p.clip.y1 - p.clip.y0;
        if (image.sprite &&
            bounds.overlaps({p.clip.x0 - w, p.clip.y0 - h, p.clip.x1 + w, p.clip.y1 + h})) {
            textures_->prefetch(image.sprite, pose.dst.w, pose.dst.h);
        }
        return;
    }
    if (!drawing()) {
        // Kept for the frames that draw it again.
        (void)textures_->get(image.sprite, pose.dst.w, pose.dst.h);
        return;
    }
    bool pending = false;
    if (SDL_Texture* t = textures_->get(image.sprite, pose.dst.w, pose.dst.h, &pending)) {
        drawPosed(renderer_, t, pose, image.color);
        ++stats_.sprites;
        return;
    }
    if (pending) {
        ++stats_.waiting;  // its frame and what lies below show until it comes
        return;
    }
    if (p.object.getComponent<platform::Button>() == nullptr) {
        return;
    }
    for (const platform::Panel& panel : platform::buttonPlaceholder(min, max, image.color)) {
        drawQuad(p.toScreen, panel.min, panel.max, toSdl(panel.color));
    }
    ++stats_.placeholders;
}

void SceneRenderer::fillScreen(const platform::Panel& panel) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    // SDL's clip was just changed without clipTo, so the remembered one is dropped; otherwise the
    // next clipTo could take its rectangle for the one in force.
    clip_ = {};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_Color c = toSdl(panel.color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_Rect rect{static_cast<int>(panel.min.x), static_cast<int>(panel.min.y),
                  static_cast<int>(panel.max.x - panel.min.x),
                  static_cast<int>(panel.max.y - panel.min.y)};
    SDL_RenderFillRect(renderer_, &rect);
}

// Renders at the rounded size itself, not one from the ladder, and copies it unscaled. A box from
// 100 to 500 with a rendering 120 wide starts it at (600 - 120) / 2 = 240.
void SceneRenderer::labelScreen(const platform::AdLabel& label) {
    const platform::Panel& b = label.box;
    const TextCache::Entry* e =
        texts_.get(label.text, std::max(1, static_cast<int>(std::lround(label.size))),
                   static_cast<int>(b.max.x - b.min.x));
    if (e == nullptr) {
        return;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_ = {};
    SDL_Color c = toSdl(b.color);
    SDL_SetTextureColorMod(e->texture.get(), c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(e->texture.get(), c.a);
    SDL_Rect rect{static_cast<int>(std::lround((b.min.x + b.max.x - e->width) * 0.5f)),
                  static_cast<int>(std::lround((b.min.y + b.max.y - e->height) * 0.5f)), e->width,
                  e->height};
    SDL_RenderCopy(renderer_, e->texture.get(), nullptr, &rect);
}

void SceneRenderer::drawText(const Placement& p, const platform::Text& text) {
    std::optional<TextRendering> r = renderingOf(p, text);
    if (!r) {
        return;
    }
    // Asked for even when the object is not drawn in this range, which keeps the rendering fresh.
    // The clip test comes after it because the text's extent depends on the rendering's size.
    const TextCache::Entry* e =
        texts_.get(text.text, r->size, r->wrap, {text.align, text.ellipsis});
    if (e == nullptr || !drawing()) {
        return;
    }
    // The rendering's size in the object's own units, centred on its rectangle
    // from top to bottom and standing at the side its alignment names.
    float toLocal = text.fontSize / static_cast<float>(r->size);
    // With font size 20 and rendering size 32, toLocal is 0.625, so 320 pixels of text span 200
    // local units and half.x is 100.
    Vec2 half{static_cast<float>(e->width) * toLocal * 0.5f,
              static_cast<float>(e->height) * toLocal * 0.5f};
    Vec2 centre = (r->min + r->max) * 0.5f;
    if (text.align == platform::TextAlign::Left) {
        centre.x = r->min.x + half.x;
    } else if (text.align == platform::TextAlign::Right) {
        centre.x = r->max.x - half.x;
    }
    if (!boundsOf(p.toScreen, centre - half, centre + half).overlaps(p.clip)) {
        ++stats_.culled;
        return;
    }
    drawTexture(e->texture.get(), p.toScreen, centre - half, centre + half, text.color);
    ++stats_.texts;
}

void SceneRenderer::drawParticles(const Placement& p, const platform::ParticleEffect& effect) {
    if (!drawing() || !effect.isPlaying() || effect.duration <= 0 || effect.count <= 0) {
        return;
    }
    // Sparks grow and shrink as they fly: one texture at the picture's own size serves them all.
    constexpr float kWhole = std::numeric_limits<float>::max();
    bool pending = false;
    SDL_Texture* texture = textures_->get(effect.sprite, kWhole, kWhole, &pending);
    for (int i = 0; i < effect.count; ++i) {
        platform::ParticleEffect::Particle particle = effect.particle(i);
        float half = particle.half;
        Color color = particle.color;
        // The particle turns about its own centre in the object's space, then follows the object's
        // placement.
        Affine local = p.toScreen * Affine::trs(particle.at, particle.spin, {1, 1});
        Vec2 min{-half, -half};
        Vec2 max{half, half};
        if (!boundsOf(local, min, max).overlaps(p.clip)) {
            ++stats_.culled;
            continue;
        }
        // Without a picture the sparks are plain squares in their own colour; while one is being
        // decoded, nothing is drawn for them.
        if (texture != nullptr) {
            drawTexture(texture, local, min, max, color);
        } else if (!pending) {
            drawQuad(local, min, max, toSdl(color));
        }
        ++stats_.particles;
    }
}

}  // namespace sdl
