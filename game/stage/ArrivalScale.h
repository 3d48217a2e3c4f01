#pragma once

namespace game {

// The local scale a found cat ends at on its question slot, by device class:
// a phone's is narrower than high, not one common factor. The scenes size
// their slots by these, so the cat covers its slot's picture exactly.
struct ArrivalScale {
    float x;
    float y;
};
inline constexpr ArrivalScale kPhoneArrivalScale{0.76f, 0.7f};
inline constexpr ArrivalScale kTabletArrivalScale{1, 1};

}  // namespace game
