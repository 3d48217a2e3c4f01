#pragma once

#include <functional>
#include <set>

#include "platform/Ads.h"
#include "platform/FrameFingerprint.h"
#include "platform/Input.h"
#include "platform/SceneView.h"

namespace platform {

class Runtime;

// The part of a frame that is the same on every host with a clock of its own,
// a window's loop or a page's frame callback: the game time since the previous
// frame is stepped, values set are written out soon after, and a simulated ad
// SDK's ads are drawn where a real one would draw its own. A backend only
// fills the seams; its scene drawing goes through the runtime's onRender.
class HostLoop {
  public:
    // A frame step never covers more game time than this, however long the
    // wait (a hidden window, a debugger, a slow frame): the game slows down
    // instead of jumping ahead.
    static constexpr double kLongestStep = 0.1;
    // Values set are written out this soon, so that a crash, or a page the
    // browser kills without a word, keeps what was found.
    static constexpr double kFlushAfterSeconds = 1;
    // A screen that moved stays awake this long, stepped every frame, so that
    // motion a component makes frame by frame never waits for a wake.
    static constexpr double kSettleSeconds = 0.25;
    // Endless decorative loops (a pulsing button) alone are drawn this often.
    static constexpr double kDecorativeFrame = 1.0 / 30;

    struct Seams {
        // Seconds on a clock that never goes back.
        std::function<double()> now;
        // Fills a rectangle of screen pixels, unclipped, blending by its alpha.
        std::function<void(const Panel&)> fill;
        // Draws a line of text centred on a rectangle of screen pixels; none: no labels.
        std::function<void(const AdLabel&)> label;
    };

    // `ads` is the SDK the host draws for; none with a real SDK, or none at all.
    HostLoop(Runtime& runtime, AdsDisplay* ads, Seams seams);

    // Steps the game by the time since the previous frame (for the first, since
    // the loop was made) and writes out values that have waited long enough.
    void frame();

    // Whether the frame being stepped is to be drawn; asked once a frame, from
    // the runtime's onRender. It is when it would draw other than the last frame
    // drawn, or on `force` (a picture it shows arrived, or it lost its picture);
    // a change that only endless
    // loops make is drawn every kDecorativeFrame. Otherwise the host presents
    // nothing and what it showed stays.
    bool frameChanged(bool force = false);
    // Whether only endless loops changed what the frame drawn last showed,
    // against the one drawn before: what lies below them may be kept.
    bool onlyLoopsChanged() const { return onlyLoops_; }

    // How long the host may sleep before the next frame step, woken at once by
    // any event or posted work: nothing while anything moves or has just moved,
    // a tween runs, a finger is down or work waits; otherwise until the soonest
    // routine or delayed destroy falls due or the next decorative frame, and
    // never over kLongestStep, so game time keeps pace with the clock.
    double idleSeconds() const;

    // Draws the ads over what the frame has drawn, as test ads: placeholders,
    // then their labels. The runtime's screen size must be the output's size in pixels.
    void drawAds() const;

    // Whether the ads the host draws take a pointer event (screen pixels)
    // away from the game, as a real SDK's views would: the interstitial takes
    // every one and closes on a release on its close control once the
    // control's countdown has run out; a banner takes a press that lands on
    // it and the rest of that pointer's events, and a release still on it is
    // an ad click. `pointer` tells the host's pointers apart.
    bool adTakes(long pointer, PointerEvent::Kind kind, Vec2 at);

  private:
    Runtime& runtime_;
    AdsDisplay* ads_;
    Seams seams_;
    double last_;
    FrameFingerprint drawn_;  // of the last frame drawn
    bool drewAny_ = false;
    bool owed_ = false;  // a decorative change not drawn yet
    bool onlyLoops_ = false;
    double lastDraw_ = 0;
    double lastChange_ = 0;
    std::set<long> captured_;  // pointers pressed on a banner
};

}  // namespace platform
