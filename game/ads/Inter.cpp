/*
 * Loads one interstitial at a time and may hold back a scene load while it shows. Start registers
 * the hold and initialises the SDK; the completion requests an ad, and OnAdLoaded stores it,
 * subscribes its handlers and draws whether it is for the break. HoldForBreak then reads two
 * flags: drawn_ says an ad is due, atBreak_ that one is on show. The handlers clear atBreak_,
 * which lets the scene load go on.
 */
#include "game/ads/Inter.h"

#include <string>

#include "game/ads/GlobalVariables.h"
#include "platform/ComponentRegistry.h"
#include "platform/Runtime.h"

namespace game {

void Inter::describe(platform::ComponentTypeBuilder<Inter>& type) {
    type.method("LoadInterstitialAd", &Inter::LoadInterstitialAd).method("ShowAd", &Inter::ShowAd);
}

void Inter::onStart() {
    // The callbacks keep a handle, not this, since they can run after the component is gone; the
    // hold then answers false, so a scene load does not wait for an absent component.
    runtime().holdSceneLoads(gameObject(),
                             [self = platform::handleOf(*this)](const std::string& next) {
                                 Inter* inter = self.get();
                                 return inter != nullptr && inter->HoldForBreak(next);
                             });
    runtime().ads().initialize(
        [self = platform::handleOf(*this)](const platform::InitializationStatus&) {
            if (Inter* inter = self.get()) {
                inter->LoadInterstitialAd();
            }
        });
}

void Inter::onDestroy() {
    if (interstitialAd_) {
        runtime().ads().destroy(interstitialAd_);
    }
}

void Inter::onPause(bool paused) {
    // An ad already on show at a break is left alone, since its closed or failed callback is what
    // clears atBreak_.
    if (!paused || !drawn_ || atBreak_) {
        return;
    }
    // Shown on the way back it would open under a finger, unasked: dropped instead.
    runtime().log().info("Interstitial ad dropped: the game went to the background.");
    drawn_ = false;
    if (interstitialAd_) {
        runtime().ads().destroy(interstitialAd_);
        interstitialAd_ = {};
    }
}

bool Inter::HoldForBreak(const std::string& next) {
    // While the ad is on show, a further ask gets the same answer and does not show it twice.
    if (atBreak_) {
        return true;
    }
    if (!drawn_) {
        return false;
    }
    // The draw is used up before the attempt, whatever its result. Once the ad has closed, both
    // flags are false and the next ask lets the load through; an ad that is not ready does not
    // hold the load at all.
    drawn_ = false;
    runtime().log().info("Interstitial ad at the break, before " + next + ".");
    atBreak_ = TryShow();
    return atBreak_;
}

void Inter::LoadInterstitialAd() {
    platform::Ads& ads = runtime().ads();
    // The draw belonged to the ad being dropped; the new one gets its own in OnAdLoaded.
    drawn_ = false;
    if (interstitialAd_) {
        ads.destroy(interstitialAd_);
        interstitialAd_ = {};
    }
    runtime().log().info("Loading the interstitial ad.");
    platform::AdRequest request = BuildAdRequest();
    // The facade is captured separately so that an ad arriving for a vanished component can still
    // be destroyed without going through that component.
    ads.loadInterstitial(
        std::string(GlobalVariables::interAdUnitId), request,
        [self = platform::handleOf(*this), facade = &ads](
            platform::InterstitialAd ad, const std::optional<platform::LoadAdError>& error) {
            if (Inter* inter = self.get()) {
                inter->OnAdLoaded(ad, error);
            } else if (ad) {
                facade->destroy(ad);  // nobody is left to hold it
            }
        });
}

void Inter::OnAdLoaded(platform::InterstitialAd ad,
                       const std::optional<platform::LoadAdError>& error) {
    platform::Runtime& rt = runtime();
    // An ad counts as loaded only if it is present and came without an error; otherwise any ad
    // held before stays as it was.
    if (!ad || error) {
        rt.log().error("interstitial ad failed to load an ad with error : " +
                       (error ? platform::toString(*error) : std::string()));
        if (ad) {
            rt.ads().destroy(ad);  // came with an error: unused, and nobody else holds it
        }
        return;
    }
    std::optional<platform::ResponseInfo> response = rt.ads().responseInfo(ad);
    rt.log().info("Interstitial ad loaded with response : " +
                  (response ? platform::toString(*response) : std::string()));
    // Two loads out at once (a bound button) would otherwise leak the first ad.
    if (interstitialAd_ && interstitialAd_ != ad) {
        rt.ads().destroy(interstitialAd_);
    }
    interstitialAd_ = ad;
    RegisterReloadHandler(ad);
    // For example, 0.25 marks the ad for the break, while 0.31 leaves it held for ShowAd only.
    drawn_ = rt.random().range(0.0f, 1.0f) <= kShowChance;
}

void Inter::ShowAd() {
    (void)TryShow();
}

bool Inter::TryShow() {
    platform::Runtime& rt = runtime();
    // A shown ad stays in interstitialAd_ until a new load, a replacement or onDestroy destroys
    // it.
    if (!interstitialAd_ || !rt.ads().canShowAd(interstitialAd_)) {
        rt.log().error("Interstitial ad is not ready yet.");
        return false;
    }
    rt.log().info("Showing interstitial ad.");
    rt.ads().show(interstitialAd_);
    return true;
}

void Inter::RegisterReloadHandler(platform::InterstitialAd ad) {
    platform::Ads& ads = runtime().ads();
    ads.onAdFullScreenContentClosed(ad, [self = platform::handleOf(*this)] {
        if (Inter* inter = self.get()) {
            inter->runtime().log().info("Interstitial Ad full screen content closed.");
            inter->atBreak_ = false;
        }
    });
    ads.onAdFullScreenContentFailed(
        ad, [self = platform::handleOf(*this)](const std::optional<platform::AdError>& error) {
            Inter* inter = self.get();
            if (inter == nullptr) {
                return;
            }
            inter->runtime().log().error(
                "Interstitial ad failed to open full screen content with error : " +
                (error ? platform::toString(*error) : std::string()));
            // Releases the waiting scene load first; the reload then destroys the failed ad and
            // does not touch atBreak_.
            inter->atBreak_ = false;
            inter->LoadInterstitialAd();
        });
}

}  // namespace game
