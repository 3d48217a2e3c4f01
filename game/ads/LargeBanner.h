#pragma once

#include "game/ads/BannerAd.h"
#include "game/ads/GlobalVariables.h"

namespace game {

// The banner across the top of the screen, on every device.
class LargeBanner : public BannerAd {
  public:
    LargeBanner() : BannerAd({GlobalVariables::largeAdUnitId, platform::AdPosition::Top, false}) {}
};

}  // namespace game
