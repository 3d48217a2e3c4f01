#pragma once

#include <filesystem>
#include <memory>

#include "backends/sdl/Fonts.h"
#include "backends/sdl/SdlHandles.h"
#include "backends/sdl/TextureCache.h"
#include "platform/Particles.h"
#include "platform/Runtime.h"
#include "platform/SceneView.h"
#include "platform/Ui.h"

namespace sdl {

using platform::boundsOf;
using platform::Placement;
using platform::ScreenRect;
using platform::ScreenView;
using platform::walkScene;

using platform::DrawStats;

// Draws a runtime's scene with an SDL renderer: images with their tint and
// alpha, placed, turned and scaled as their objects are; texts; particle
// bursts. Whatever lies wholly off screen or outside its masks is skipped
// before it costs a draw call.
//
// A button whose picture is missing gets a plain panel instead, so that a
// screen without its pictures can still be played; any other image without a
// picture draws nothing. A picture still being decoded leaves its place
// empty, showing its card's frame and whatever lies below.
class SceneRenderer {
  public:
    // `pictures` says how pictures are decoded: by default at once, on the thread that draws.
    // Without a renderer it draws nothing until `attach` gives one, and can `prepare`.
    SceneRenderer(SDL_Renderer* renderer, std::filesystem::path font,
                  TextureCache::Options pictures = {});

    // Sets decoding every picture the scene shows now, at its drawn size, and
    // renders its texts: the work of the first frame that needs no renderer,
    // done while the window is still opening.
    void prepare(const platform::Runtime& rt);
    void attach(SDL_Renderer* renderer);

    // Clears the output and draws the scene over it. The runtime's screen size
    // must be the renderer's output size in pixels.
    DrawStats draw(const platform::Runtime& rt);
    // The same picture as draw(), keeping what lies below the first object an
    // endless loop moves (a pulsing button) as a picture of its own: with
    // `steadySame` (nothing but such loops changed since the last frame drawn
    // here) that picture stands in for it, and only the loop's objects and
    // those after them are drawn again. Needs a renderer that draws to textures.
    DrawStats drawKeepingSteady(const platform::Runtime& rt, bool steadySame);

    TextureCache& textures() { return *textures_; }
    TextCache& texts() { return texts_; }

    // The letterbox, and the camera's view where nothing covers it.
    static constexpr SDL_Color kLetterbox{0, 0, 0, 255};
    static constexpr SDL_Color kBackdrop{238, 232, 221, 255};

    // What platform::drawScene hands over, object by object.
    void clipTo(const ScreenRect& clip);
    void drawImage(const Placement& p, const platform::Image& image);
    void drawText(const Placement& p, const platform::Text& text);
    void drawParticles(const Placement& p, const platform::ParticleEffect& effect);

    // A rectangle of screen pixels over whatever is drawn, unclipped.
    void fillScreen(const platform::Panel& panel);
    // A line of text centred on a rectangle of screen pixels, over whatever is drawn.
    void labelScreen(const platform::AdLabel& label);

  private:
    // Draws the objects from walk position `from` up to `to` (clearing first
    // when from is 0); those before `from` are only kept fresh in the caches.
    void drawRange(const platform::Runtime& rt, int from, int to);
    bool drawing() const { return placement_ >= from_ && placement_ < to_; }
    // A texture filling the local rectangle [min, max] of an object.
    void drawTexture(SDL_Texture* texture, const platform::Affine& toScreen, platform::Vec2 min,
                     platform::Vec2 max, platform::Color color);
    // A flat quad over the local rectangle [min, max].
    void drawQuad(const platform::Affine& toScreen, platform::Vec2 min, platform::Vec2 max,
                  SDL_Color color);

    SDL_Renderer* renderer_;
    std::unique_ptr<TextureCache> textures_;
    TextCache texts_;
    ScreenRect clip_;
    DrawStats stats_;
    // The objects drawScene is at and those drawn now, by walk position.
    int placement_ = 0;
    int from_ = 0;
    int to_ = 0;
    SdlPtr<SDL_Texture> steady_;  // what lies below the first endless loop's object
    int steadyAt_ = -1;           // that object's walk position
    int steadyW_ = 0;
    int steadyH_ = 0;
};

}  // namespace sdl
