#pragma once

#include <map>
#include <memory>

#include "platform/Particles.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/SceneView.h"
#include "platform/Ui.h"

namespace web {

// What one frame drew, and what it could not draw yet.
struct DrawStats {
    int sprites = 0;
    int placeholders = 0;
    int texts = 0;
    int particles = 0;
    int culled = 0;
    int waiting = 0;  // pictures still on their way from the server
};

// Draws a runtime's scene on the page's canvas, as the window does: images
// with their tint and alpha, placed, turned and scaled as their objects are;
// texts; particle bursts; whatever lies off screen or outside its masks is
// skipped. Pictures are fetched by the page when they first show and drawn
// once they have arrived.
//
// A button whose picture is missing gets a plain panel instead, so that a
// screen without its pictures can still be played; any other image without a
// picture draws nothing.
class WebRenderer {
  public:
    // Clears the canvas and draws the scene over it. The runtime's screen size
    // must be the canvas's size in pixels.
    DrawStats draw(const platform::Runtime& rt);

  private:
    // The page's picture for a sprite, and whether it has arrived (1), is on its way (0) or failed
    // (-1).
    int pictureOf(const std::shared_ptr<const platform::Sprite>& sprite, int& state);
    void drawImage(const platform::Placement& p, const platform::Image& image, DrawStats& stats);
    void drawText(const platform::Placement& p, const platform::Text& text, DrawStats& stats);
    void drawParticles(const platform::Placement& p, const platform::ParticleEffect& effect,
                       DrawStats& stats);
    void clipTo(const platform::ScreenRect& clip);

    struct Picture {
        std::shared_ptr<const platform::Sprite> sprite;  // keeps the key's address unique
        int id = 0;
    };
    std::map<const platform::Sprite*, Picture> pictures_;
    platform::ScreenRect clip_;
};

}  // namespace web
