#pragma once

#include <map>
#include <memory>

#include "platform/Particles.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/SceneView.h"
#include "platform/Ui.h"

namespace web {

using platform::DrawStats;

// Draws a runtime's scene on the page's canvas, as the window does: images
// with their tint and alpha, placed, turned and scaled as their objects are;
// texts; particle bursts; whatever lies off screen or outside its masks is
// skipped. Pictures are fetched by the page when they first show and drawn
// once they have arrived.
//
// A button whose picture is missing gets a plain panel instead; any other
// image without a picture draws nothing.
class WebRenderer {
  public:
    // Clears the canvas and draws the scene over it. The runtime's screen size
    // must be the canvas's size in pixels.
    DrawStats draw(const platform::Runtime& rt);

    // What platform::drawScene hands over, object by object.
    void clipTo(const platform::ScreenRect& clip);
    void drawImage(const platform::Placement& p, const platform::Image& image);
    void drawText(const platform::Placement& p, const platform::Text& text);
    void drawParticles(const platform::Placement& p, const platform::ParticleEffect& effect);

    // A rectangle of screen pixels over whatever is drawn, unclipped.
    void fillScreen(const platform::Panel& panel);
    // A line of text centred on a rectangle of screen pixels, over whatever is drawn.
    void labelScreen(const platform::AdLabel& label);

  private:
    // The page's picture for a sprite, and whether it can be drawn at `drawn` device
    // pixels (1), is on its way (0) or failed (-1).
    int pictureOf(const std::shared_ptr<const platform::Sprite>& sprite, platform::Vec2 drawn,
                  int& state);

    struct Picture {
        std::shared_ptr<const platform::Sprite> sprite;  // keeps the key's address unique
        int id = 0;
    };
    std::map<const platform::Sprite*, Picture> pictures_;
    platform::ScreenRect clip_;
    DrawStats stats_;
};

}  // namespace web
