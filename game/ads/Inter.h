#pragma once

#include <optional>
#include <string>

#include "platform/Ads.h"
#include "platform/Component.h"

namespace game {

// A full-screen interstitial: loaded when the object starts; three loads in
// ten are drawn to show, and a drawn ad shows at the next break, when the
// player leaves the screen, never while they may be reaching for a button. An
// ad that fails to open is replaced by a new load; one that was shown and
// closed is not.
//
// Timeline (every SDK callback reaches it on the main thread, in a later frame,
// through the ads facade):
//   start     the SDK is initialised; its completion calls LoadInterstitialAd:
//             any held ad is destroyed, "Loading the interstitial ad.", request.
//   loaded    the response is logged, the ad held, its closed and failed-to-open
//             handlers subscribed, then a draw in [0, 1]: at most kShowChance
//             keeps it for the break, otherwise it stays held and unshown.
//   break     a scene load is requested (Next, Album, Home, Back): a drawn ad
//             is shown and the load waits until it is closed or fails to
//             open; with none drawn the load goes ahead at once.
//   failed    (to load, a frequency cap too) an error line; nothing is retried.
//   closed    a log line; a load waiting at the break goes ahead. No new load.
//   failed to open  an error line, a waiting load goes ahead, and
//             LoadInterstitialAd again (a new draw).
//   pause     the app goes to the background: a drawn ad not yet shown is
//             destroyed, not kept for later.
//   destroy   the held ad is destroyed. A callback that comes after the
//             component is gone finds its handle absent; an ad loaded for it
//             then is destroyed, since nobody holds it.
class Inter : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<Inter>& type);

    // The draw shows the ad when it is at most this.
    static constexpr float kShowChance = 0.3f;

    Inter() = default;
    // A copy holds no ad: the original's stays the original's.
    Inter(const Inter& other) : platform::Component(other) {}

    // Drops any held ad and requests a new one.
    void LoadInterstitialAd();
    // Shows the held ad if the SDK reports it ready, else logs an error.
    void ShowAd();

    // Whether a drawn ad waits for the next break.
    bool drawnForBreak() const { return drawn_; }

  protected:
    void onStart() override;
    void onDestroy() override;
    void onPause(bool paused) override;

  private:
    // Asked when the scene is about to be left for `next`: true while the load must wait.
    bool HoldForBreak(const std::string& next);
    // ShowAd, saying whether the show went out.
    bool TryShow();
    void OnAdLoaded(platform::InterstitialAd ad, const std::optional<platform::LoadAdError>& error);
    void RegisterReloadHandler(platform::InterstitialAd ad);

    platform::InterstitialAd interstitialAd_;
    bool drawn_ = false;    // the held ad is to show at the next break
    bool atBreak_ = false;  // shown at the break: the scene load waits for its close
};

}  // namespace game
