#pragma once

#include <cstdint>

#include "platform/Ads.h"

namespace platform {

class Runtime;

// A digest of what a frame would hand a renderer: the screen, every object
// that may show with its placement, clip, picture, tint and text, particle
// bursts at their age, and the ads a host draws over the game. Two frames with
// the same digest draw the same pixels, pictures being the same; a host
// compares digests to leave a frame undrawn.
//
// `steady` leaves out what endless tween loops move (a pulsing button and
// what lies on it): a decorative motion that a host may draw at a lower rate.
struct FrameFingerprint {
    uint64_t whole = 0;
    uint64_t steady = 0;

    static FrameFingerprint of(const Runtime& rt, const AdsDisplay* ads);
};

}  // namespace platform
