/*
 * Runs one banner view through the ads facade: starting the component initialises the SDK, whose
 * completion leads to LoadAd, which creates the view when none is held and then requests an ad
 * into it. The steps share bannerView_, and whether it is empty decides between creating, reusing
 * and doing nothing.
 */
#include "game/ads/BannerAd.h"

#include <string>

#include "game/ads/GlobalVariables.h"
#include "game/screen/DeviceClass.h"
#include "platform/Runtime.h"

namespace game {

void BannerAd::onStart() {
    // Every start initialises anew, as the SDK allows; the handle keeps a
    // completion that outlives the component harmless.
    runtime().ads().initialize(
        [self = platform::handleOf(*this)](const platform::InitializationStatus&) {
            BannerAd* banner = self.get();
            if (banner == nullptr) {
                return;
            }
            if (!banner->settings_.tabletsOnly || IsTablet(banner->runtime().device())) {
                banner->LoadAd();
            }
        });
}

void BannerAd::onDestroy() {
    DestroyAd();
}

void BannerAd::CreateBannerView() {
    platform::Runtime& rt = runtime();
    rt.log().info("Creating banner view");
    // The old view is destroyed first, because the assignment below overwrites the only handle to
    // it kept here.
    if (bannerView_) {
        DestroyAd();
    }
    platform::AdSize size =
        rt.ads().currentOrientationAnchoredAdaptiveBannerSize(platform::AdSize::kFullWidth);
    bannerView_ =
        rt.ads().createBannerView(std::string(settings_.adUnitId), size, settings_.position);
}

void BannerAd::LoadAd() {
    if (!bannerView_) {
        CreateBannerView();
    }
    platform::AdRequest request = BuildAdRequest();
    runtime().log().info("Loading banner ad.");
    runtime().ads().loadAd(bannerView_, request);
}

void BannerAd::DestroyAd() {
    if (!bannerView_) {
        return;
    }
    runtime().log().info("Destroying banner ad.");
    runtime().ads().destroy(bannerView_);
    // Emptying the handle makes a second DestroyAd do nothing and the next LoadAd build a new
    // view.
    bannerView_ = {};
}

}  // namespace game
