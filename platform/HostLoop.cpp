/*
 * Runs the game for a host: steps the runtime by the clock, decides whether a frame needs drawing
 * and how long the host may sleep, and draws the ads and routes pointers to them. A round goes
 * frame, frameChanged, drawing when that gave true, then idleSeconds, which relies on the times
 * and the owed_ flag that frameChanged leaves behind. Clock readings come from seams_.now(), in
 * seconds.
 */
#include "platform/HostLoop.h"

#include <algorithm>
#include <utility>

#include "platform/Runtime.h"

namespace platform {

// last_ reads the clock through the member seams_, which must therefore be declared before it in
// the class. The first step is measured from here.
HostLoop::HostLoop(Runtime& runtime, AdsDisplay* ads, Seams seams)
    : runtime_(runtime), ads_(ads), seams_(std::move(seams)), last_(seams_.now()) {}

void HostLoop::frame() {
    double now = seams_.now();
    // A clock that runs backwards gives a step of 0, and time beyond kLongestStep is dropped, not
    // caught up later.
    double dt = std::clamp(now - last_, 0.0, kLongestStep);
    last_ = now;
    runtime_.step(dt);
    runtime_.store().flushAfter(now, kFlushAfterSeconds);
}

bool HostLoop::frameChanged(bool force) {
    double now = seams_.now();
    FrameFingerprint shown = FrameFingerprint::of(runtime_, ads_);
    bool moved = !drewAny_ || shown.steady != drawn_.steady || force;
    if (moved) {
        // Decorative draws leave this time alone, so an endless loop does not keep idleSeconds at
        // 0.
        lastChange_ = now;
    }
    // A millisecond early still counts: a sleep is rounded to whole ones.
    bool decorative = shown.whole != drawn_.whole && now - lastDraw_ >= kDecorativeFrame - 0.001;
    bool draw = moved || decorative;
    if (draw) {
        onlyLoops_ = !moved;
        // The frame is recorded as drawn already, so a host that gets true must draw it or the
        // change is lost.
        drawn_ = shown;
        drewAny_ = true;
        lastDraw_ = now;
    }
    // True only when a decorative change was held back because the last draw was too recent.
    owed_ = shown.whole != drawn_.whole;
    return draw;
}

double HostLoop::idleSeconds() const {
    double now = seams_.now();
    if (!drewAny_ || now - lastChange_ < kSettleSeconds || runtime_.workQueued() ||
        runtime_.tweens().endingCount() > 0 || runtime_.input().touchCount() > 0) {
        return 0;
    }
    if (ads_ != nullptr && ads_->interstitialShowing() && ads_->interstitialCloseIn() > 0) {
        return 0;  // its countdown shows the seconds
    }
    // Sleeping longer than kLongestStep would lose game time, as frame() cuts the step to that
    // length.
    double wait = std::min(kLongestStep, runtime_.nextDue() - runtime_.time());
    if (owed_ || runtime_.tweens().activeCount() > 0) {
        // Wakes the host when the next decorative frame falls due, counted from the last draw.
        wait = std::min(wait, lastDraw_ + kDecorativeFrame - now);
    }
    return std::max(0.0, wait);
}

void HostLoop::drawAds() const {
    if (ads_ == nullptr) {
        return;
    }
    for (const Panel& panel : adPlaceholders(*ads_, runtime_.screenSize(), runtime_.safeArea())) {
        seams_.fill(panel);
    }
    for (const AdLabel& l : adLabels(*ads_, runtime_.screenSize(), runtime_.safeArea())) {
        if (l.text.empty()) {
            seams_.fill(l.box);
        } else if (seams_.label) {
            seams_.label(l);
        }
    }
}

// True means that the ads took the event and the game should not see it.
bool HostLoop::adTakes(long pointer, PointerEvent::Kind kind, Vec2 at) {
    if (ads_ == nullptr) {
        return false;
    }
    if (ads_->interstitialShowing()) {
        // Forgets a press begun on a banner, so its release cannot count as a tap once the
        // interstitial is gone.
        captured_.erase(pointer);
        // A finger is wider than the cross: the control takes a margin around it.
        ScreenRect close = interstitialCloseRect(runtime_.screenSize());
        // On a screen 1000 pixels wide the margin is 25.
        float margin = runtime_.screenSize().x / 40;
        bool onClose = at.x >= close.x0 - margin && at.x < close.x1 + margin &&
                       at.y >= close.y0 - margin && at.y < close.y1 + margin;
        if (kind == PointerEvent::Kind::Up && onClose && ads_->interstitialCloseIn() <= 0) {
            ads_->playerClosesInterstitial();
        }
        return true;
    }
    const BannerPlacement* hit = nullptr;
    std::vector<BannerPlacement> banners =
        bannerRects(*ads_, runtime_.screenSize(), runtime_.safeArea());
    for (const BannerPlacement& b : banners) {
        // Left and lower bounds belong to the banner, the opposite ones do not. Where banners
        // overlap, the last in the list wins.
        if (at.x >= b.rect.x0 && at.x < b.rect.x1 && at.y >= b.rect.y0 && at.y < b.rect.y1) {
            hit = &b;
        }
    }
    if (kind == PointerEvent::Kind::Down) {
        if (hit == nullptr) {
            return false;
        }
        // From here on the pointer belongs to the ads, even when it slides off the banner. One
        // that went down on the game stays with the game, even when released over a banner.
        captured_.insert(pointer);
        return true;
    }
    if (captured_.count(pointer) == 0) {
        return false;
    }
    if (kind != PointerEvent::Kind::Move) {
        captured_.erase(pointer);
        // Only a release over a banner is a tap; sliding off or any other ending just frees the
        // pointer.
        if (kind == PointerEvent::Kind::Up && hit != nullptr) {
            ads_->playerTapsBanner(hit->position);
        }
    }
    return true;
}

}  // namespace platform
