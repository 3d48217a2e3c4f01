#pragma once

#include <string_view>

#include "platform/Ads.h"
#include "platform/Component.h"
#include "platform/ComponentRegistry.h"

namespace game {

// What tells the two banner components apart.
struct BannerSettings {
    std::string_view adUnitId;
    platform::AdPosition position = platform::AdPosition::Top;
    bool tabletsOnly = false;  // load once the SDK is ready only on a tablet
};

// An adaptive, full-width banner that the component owns from its creation
// through the SDK to its destruction. Loads once the SDK has initialised.
//
// Timeline:
//   start     the SDK is initialised again, on every start.
//   complete  (a later frame: the ads facade hands every SDK callback to the
//             main thread) LoadAd, on a tablet only if tabletsOnly: "Creating
//             banner view" and a new view if none is held, then "Loading
//             banner ad." and the request. A completion that comes after the
//             component is gone finds its handle absent and does nothing.
//   destroy   DestroyAd: "Destroying banner ad." if a view is held.
// A loaded banner shows at its position by itself; load results are not heard.
// Nor are its taps: the host takes a press on a shown banner before the scene
// sees it, and a release still on it is the ad's click
// (platform::HostLoop::adTakes); nothing here handles input.
class BannerAd : public platform::Component {
  public:
    // Both banners offer scene buttons the same three operations.
    template <class Banner>
    static void describe(platform::ComponentTypeBuilder<Banner>& type) {
        type.method("CreateBannerView", &Banner::CreateBannerView)
            .method("LoadAd", &Banner::LoadAd)
            .method("DestroyAd", &Banner::DestroyAd);
    }

    // Replaces any held banner view by a new, empty one.
    void CreateBannerView();
    // Requests an ad into the held view, creating the view first if there is none.
    void LoadAd();
    // Destroys the held view, if there is one.
    void DestroyAd();

  protected:
    explicit BannerAd(BannerSettings settings) : settings_(settings) {}
    // A copy owns no view: the original's stays the original's.
    BannerAd(const BannerAd& other) : platform::Component(other), settings_(other.settings_) {}

    void onStart() override;
    void onDestroy() override;

  private:
    BannerSettings settings_;
    platform::BannerView bannerView_;
};

}  // namespace game
