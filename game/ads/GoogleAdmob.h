#pragma once

#include "game/ads/BannerAd.h"
#include "game/ads/GlobalVariables.h"

namespace game {

// The banner across the bottom of the screen; it loads on tablets only, so a
// phone never creates or requests it.
class GoogleAdmob : public BannerAd {
  public:
    GoogleAdmob() : BannerAd({GlobalVariables::adUnitId, platform::AdPosition::Bottom, true}) {}
};

}  // namespace game
