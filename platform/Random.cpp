/*
 * Draws numbers from a seeded Mersenne twister, or plays back queued values and turns to a seeded
 * source once they are used up.
 */
#include "platform/Random.h"

namespace platform {

uint64_t SeededRandom::osSeed() {
    std::random_device device;
    // The first draw fills the high 32 bits, the second the low 32.
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

int32_t SeededRandom::range(int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Bounds of 64 bits keep the subtraction from overflowing; 0 and 3 give 0, 1 or 2.
    std::uniform_int_distribution<int64_t> dist(minInclusive, int64_t{maxExclusive} - 1);
    return static_cast<int32_t>(dist(engine_));
}

float SeededRandom::range(float min, float max) {
    // 2^24 + 1 equally spaced steps, so that both ends can come up.
    constexpr uint32_t kSteps = 1u << 24;
    std::uniform_int_distribution<uint32_t> dist(0, kSteps);
    // A float holds whole numbers up to 2^24 exactly, so t runs from exactly 0 to exactly 1.
    float t = static_cast<float>(dist(engine_)) / static_cast<float>(kSteps);
    return min + (max - min) * t;
}

// A queued value is returned as it is, even outside the range asked for.
int32_t ScriptedRandom::range(int32_t minInclusive, int32_t maxExclusive) {
    ++intCalls_;
    if (ints_.empty()) {
        return fallback_.range(minInclusive, maxExclusive);
    }
    int32_t v = ints_.front();
    ints_.pop_front();
    return v;
}

float ScriptedRandom::range(float min, float max) {
    ++floatCalls_;
    if (floats_.empty()) {
        return fallback_.range(min, max);
    }
    float v = floats_.front();
    floats_.pop_front();
    return v;
}

}  // namespace platform
