/*
 * Builds the request an ad load sends, copying the keyword into a string of its own.
 */
#include "game/ads/GlobalVariables.h"

#include <string>

namespace game {

platform::AdRequest BuildAdRequest() {
    return platform::AdRequest{{std::string(kAdKeyword)}};
}

}  // namespace game
