/*
 * Lets tests build a small scene in code, draw it and read the pixels back, all in memory.
 * `DrawScene` owns a runtime and a software renderer that share one screen size; a test adds a
 * camera and elements, draws through `renderer()`, and checks results with `pixel` and `near`. The
 * sprite makers supply pictures of plain colour or four colours, so that a flipped or misplaced
 * picture shows in the pixels.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "backends/headless/HeadlessBackend.h"
#include "backends/sdl/SdlHandles.h"
#include "platform/Runtime.h"
#include "platform/Ui.h"
#include "tests/support/TestWorld.h"

namespace sdl_test {

struct Rgba {
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 0;
};

// A runtime built object by object, drawn with SDL's software renderer onto a
// surface, without a display.
class DrawScene {
  public:
    explicit DrawScene(int width = 200, int height = 200, platform::InputSource* input = nullptr) {
        platform::RuntimeConfig config;
        config.assetsRoot = assets_.path();
        config.dataDir = data_.path();
        config.logSink = &log_;
        config.input = input;
        config.screenSize = {static_cast<float>(width), static_cast<float>(height)};
        runtime_ = std::make_unique<platform::Runtime>(std::move(config));
        surface_.reset(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
        // The renderer draws straight into the surface's memory and does not own it.
        renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    }

    platform::Runtime& runtime() { return *runtime_; }
    SDL_Renderer* renderer() { return renderer_.get(); }
    headless::CaptureLog& log() { return log_; }

    // A main camera at the origin that fits `view` world units into the screen.
    platform::Camera& camera(platform::Vec2 view) {
        auto& cam = runtime_->createObject("Main Camera").addComponent<platform::Camera>();
        cam.viewSize = view;
        return cam;
    }

    // A UI element of w by h units centred at (x, y) of its parent's rectangle.
    platform::GameObject& element(const std::string& name, float x, float y, float w, float h,
                                  platform::GameObject* parent = nullptr) {
        platform::GameObject& o = runtime_->createObject(name, parent);
        platform::RectData r;
        r.anchoredPosition = {x, y};
        r.sizeDelta = {w, h};
        o.setRect(r);
        return o;
    }

    platform::Image& image(platform::GameObject& o, std::shared_ptr<const platform::Sprite> sprite,
                           platform::Color color = {1, 1, 1, 1}) {
        auto& img = o.addComponent<platform::Image>();
        img.sprite = std::move(sprite);
        img.color = color;
        return img;
    }

    Rgba pixel(int x, int y) {
        // SDL may hold drawing commands back in a batch; without the flush the surface could still
        // show the old picture.
        SDL_RenderFlush(renderer_.get());
        // Rows are `pitch` bytes apart, which may be more than four times the width. Nothing
        // checks the range, so `x` and `y` must lie inside the surface.
        const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
        const uint8_t* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }

  private:
    testing_support::TempFolder assets_;
    testing_support::TempFolder data_;
    headless::CaptureLog log_;
    // Members are destroyed from the bottom up: the renderer goes before the surface it draws on,
    // and the runtime before the log and folders it was configured with.
    std::unique_ptr<platform::Runtime> runtime_;
    sdl::SdlPtr<SDL_Surface> surface_;
    sdl::SdlPtr<SDL_Renderer> renderer_;
};

// A sprite in four quarters: top left, top right, bottom left, bottom right.
inline std::shared_ptr<platform::Sprite> sprite(Rgba tl, Rgba tr, Rgba bl, Rgba br, int size = 8) {
    auto s = std::make_shared<platform::Sprite>();
    // Each sprite made here has the same name and path, so two of them differ only as objects and
    // in their pixels.
    s->name = "test";
    s->logicalPath = "Image/test";
    s->width = size;
    s->height = size;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // With a size of 8, rows and columns 0 to 3 are the top and left half. An odd size
            // gives the extra row and column to the bottom and right: 5 splits into 2 and 3.
            const Rgba& c = y < size / 2 ? (x < size / 2 ? tl : tr) : (x < size / 2 ? bl : br);
            s->pixels.insert(s->pixels.end(),
                             {static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g),
                              static_cast<uint8_t>(c.b), static_cast<uint8_t>(c.a)});
        }
    }
    return s;
}

inline std::shared_ptr<platform::Sprite> sprite(Rgba colour) {
    return sprite(colour, colour, colour, colour);
}

inline constexpr Rgba kWhite{255, 255, 255, 255};
inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};
inline constexpr Rgba kGreen{0, 255, 0, 255};
inline constexpr Rgba kYellow{255, 255, 0, 255};
inline constexpr Rgba kBlack{0, 0, 0, 255};

// Each colour channel may differ by up to the tolerance, so 252 matches 255 and 251 does not.
// Alpha is not compared.
inline bool near(Rgba a, Rgba b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// GoogleTest uses this to print colours in failure messages.
inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

}  // namespace sdl_test
