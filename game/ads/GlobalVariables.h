#pragma once

#include <string_view>

#include "platform/Ads.h"

namespace game {

// The game's ad units at the ad network: one publisher, one unit per placement.
// Constant-initialised, so they hold their values before any code runs.
struct GlobalVariables {
    static constexpr std::string_view adUnitId = "ca-app-pub-4813062957102846/5930172846";
    static constexpr std::string_view largeAdUnitId = "ca-app-pub-4813062957102846/7218364059";
    static constexpr std::string_view interAdUnitId = "ca-app-pub-4813062957102846/3097452618";
};

// The one targeting keyword of every ad request of the game.
inline constexpr std::string_view kAdKeyword = "cats";

// A request carrying exactly that keyword.
platform::AdRequest BuildAdRequest();

}  // namespace game
