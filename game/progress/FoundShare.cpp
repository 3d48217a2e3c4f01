/*
 * Turns a found count into a rounded-down percentage: 260 of 521 gives about 0.499, then 49, then
 * "49%".
 */
#include "game/progress/FoundShare.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

float FoundShare::share(int32_t found, int32_t total) {
    if (total <= 0) {
        return 0.0f;
    }
    // clamp needs a total not below 0, which the check above ensures.
    return static_cast<float>(std::clamp(found, 0, total)) / static_cast<float>(total);
}

int32_t FoundShare::percent(float share) {
    const float floored = std::floor(share * 100.0f);
    // Saturates instead of overflowing on shares that no real collection reaches.
    if (!(floored > -2147483648.0f)) {
        // The negated comparison also lets NaN in here, which no integer cast can represent.
        return std::isnan(floored) ? 0 : std::numeric_limits<int32_t>::min();
    }
    if (floored >= 2147483648.0f) {
        return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(floored);
}

std::string FoundShare::text(float share) {
    return std::to_string(percent(share)) + "%";
}

}  // namespace game
