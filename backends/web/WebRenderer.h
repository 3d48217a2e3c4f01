#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Particles.h"
#include "platform/PicturePrefetcher.h"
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
// image without a picture draws nothing. Pictures asked for ahead are fetched
// at the pixels the main camera gives their world size then.
class WebRenderer final : public platform::PicturePrefetcher {
  public:
    // The runtime whose camera sizes what is asked for ahead; null: nothing is.
    void prefetchFor(const platform::Runtime* rt) { rt_ = rt; }
    void prefetch(const std::shared_ptr<const platform::Sprite>& sprite,
                  platform::Vec2 worldSize) override;

    // Clears the canvas and draws the scene over it. The runtime's screen size
    // must be the canvas's size in pixels.
    DrawStats draw(const platform::Runtime& rt);
    // Walks the scene as draw() does, the canvas cleared and nothing drawn on
    // it: the pictures that show are asked for, and the code that draws them
    // is made ready, so that the first frame takes less long.
    void rehearse(const platform::Runtime& rt);
    // A canvas's first drawing takes a long while (its pixels are made then):
    // these give the canvas, and the layer kept below a pulse, theirs ahead of
    // the first frame, each in a task of its own.
    void readyCanvas();
    void readySteadyLayer();
    // The text's font, which its first measure finds and loads.
    void readyText();
    // Draws as draw() does, keeping what lies below the first object an endless
    // loop moves (a pulsing button) on a layer of its own. While only loops
    // changed since the frame drawn last (`steadySame`), the canvas stays as it
    // is: a small layer over it, all the loops have covered since, begins as
    // that steady layer and gets again only what lies there from the loop's
    // object on. Each frame the canvas takes means a copy of all its pixels.
    DrawStats drawKeepingSteady(const platform::Runtime& rt, bool steadySame);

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
    // Draws the objects from walk position `from` up to `to`, after clearing
    // and filling the viewport when from is 0.
    void drawRange(const platform::Runtime& rt, int from, int to);
    bool drawing() const {
        return placement_ >= from_ && placement_ < to_ &&
               (!measuring_ || looped_[static_cast<size_t>(placement_)]);
    }
    // Whether something covering `bounds` can show within the clip, and the
    // bound of a frame drawn only in part. (A text may reach past its rectangle.)
    bool shows(const platform::ScreenRect& bounds, const platform::ScreenRect& clip) const;
    // Sets the canvas's clip, within the bound of a frame drawn only in part.
    void applyClip(platform::ScreenRect clip);
    // The page's picture for a sprite, and whether it can be drawn at `drawn` device
    // pixels (1), is on its way (0) or failed (-1).
    int pictureOf(const std::shared_ptr<const platform::Sprite>& sprite, platform::Vec2 drawn,
                  int& state);
    // The page's picture for a sprite, made known to the page the first time.
    int pictureId(const std::shared_ptr<const platform::Sprite>& sprite);

    struct Picture {
        std::shared_ptr<const platform::Sprite> sprite;  // keeps the key's address unique
        int id = 0;
    };
    std::map<const platform::Sprite*, Picture> pictures_;
    const platform::Runtime* rt_ = nullptr;
    bool rehearsing_ = false;  // pictures are asked for ahead, none is drawn
    platform::ScreenRect clip_;
    DrawStats stats_;
    // The objects drawScene is at and those drawn now, by walk position.
    int placement_ = 0;
    int from_ = 0;
    int to_ = 0;
    bool measuring_ = false;
    std::vector<bool> looped_;  // by walk position: whether an endless loop moves the object
    std::optional<platform::ScreenRect> bound_;  // what a frame drawn in part may change
    int steadyAt_ = -1;                          // the loop's walk position; -1: no layer kept
    platform::Vec2 steadySize_;
    platform::ScreenRect over_;  // what the loops covered since the canvas was drawn last
};

}  // namespace web
