#pragma once

#include <optional>

#include "platform/Ads.h"
#include "platform/Component.h"

namespace game {

// A full-screen interstitial: loaded when the object starts, shown at once
// on three loads in ten. An ad that fails to open is replaced by a new load;
// one that was shown and closed is not.
//
// Timeline (every SDK callback reaches it on the main thread, in a later frame,
// through the ads facade):
//   start     the SDK is initialised; its completion calls LoadInterstitialAd:
//             any held ad is destroyed, "Loading the interstitial ad.", request.
//   loaded    the response is logged, the ad held, its closed and failed-to-open
//             handlers subscribed, then a draw in [0, 1]: at most kShowChance
//             shows it now, otherwise it stays held and unshown.
//   failed    (to load) an error line; nothing is retried.
//   closed    a log line only; no new load.
//   failed to open  an error line, then LoadInterstitialAd again (a new draw).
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

  protected:
    void onStart() override;
    void onDestroy() override;

  private:
    void OnAdLoaded(platform::InterstitialAd ad, const std::optional<platform::LoadAdError>& error);
    void RegisterReloadHandler(platform::InterstitialAd ad);

    platform::InterstitialAd interstitialAd_;
};

}  // namespace game
