#pragma once

#include <cstdint>
#include <string>

namespace game {

// The share of the collection found, as the album shows it. Single precision on purpose: with
// 521 cats it gives the exact whole percentage for every count, and only 521 finds read 100%.
class FoundShare {
  public:
    FoundShare() = delete;

    // found / total in 32-bit float arithmetic, or 0 when total is 0. A found count outside 0 to
    // total is taken as the nearer end, so no share is below 0% or above 100%.
    static float share(int32_t found, int32_t total);

    // The greatest whole number not above share * 100 (a 32-bit float product).
    static int32_t percent(float share);

    // percent() in decimal followed by "%", for example "37%".
    static std::string text(float share);
};

}  // namespace game
