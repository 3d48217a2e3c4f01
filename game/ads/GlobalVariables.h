#pragma once

#include <string_view>

#include "platform/Ads.h"

namespace game {

// The product's ad units are set when the build is configured (WH_AD_UNIT_BANNER,
// WH_AD_UNIT_LARGE_BANNER, WH_AD_UNIT_INTERSTITIAL). Without them the ids below
// stand in: publisher number zero is nobody's account.
#ifndef WH_AD_UNIT_BANNER
#define WH_AD_UNIT_BANNER "ca-app-pub-0000000000000000/0000000001"
#endif
#ifndef WH_AD_UNIT_LARGE_BANNER
#define WH_AD_UNIT_LARGE_BANNER "ca-app-pub-0000000000000000/0000000002"
#endif
#ifndef WH_AD_UNIT_INTERSTITIAL
#define WH_AD_UNIT_INTERSTITIAL "ca-app-pub-0000000000000000/0000000003"
#endif

// The game's ad units at the ad network: one publisher, one unit per placement.
// Constant-initialised, so they hold their values before any code runs.
struct GlobalVariables {
    static constexpr std::string_view adUnitId = WH_AD_UNIT_BANNER;
    static constexpr std::string_view largeAdUnitId = WH_AD_UNIT_LARGE_BANNER;
    static constexpr std::string_view interAdUnitId = WH_AD_UNIT_INTERSTITIAL;
};

// The one targeting keyword of every ad request of the game.
inline constexpr std::string_view kAdKeyword = "cats";

// A request carrying exactly that keyword.
platform::AdRequest BuildAdRequest();

}  // namespace game
