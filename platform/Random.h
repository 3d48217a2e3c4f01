#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace platform {

// The shared pseudo-random source. The runtime seeds it once; the game never does.
class Random {
  public:
    virtual ~Random() = default;
    // A whole number from minInclusive up to, but not including, maxExclusive.
    // An empty range gives minInclusive.
    virtual int32_t range(int32_t minInclusive, int32_t maxExclusive) = 0;
    // A single-precision number from min to max, both ends included.
    virtual float range(float min, float max) = 0;
};

// Mersenne twister; the same seed gives the same run.
class SeededRandom final : public Random {
  public:
    explicit SeededRandom(uint64_t seed) : engine_(seed) {}
    // Seeded from the operating system's entropy source.
    static uint64_t osSeed();

    int32_t range(int32_t minInclusive, int32_t maxExclusive) override;
    float range(float min, float max) override;

  private:
    std::mt19937_64 engine_;
};

// Plays back given values, for tests; when they run out it falls back to a fixed-seed source.
class ScriptedRandom final : public Random {
  public:
    ScriptedRandom() = default;
    void pushInt(int32_t value) { ints_.push_back(value); }
    void pushFloat(float value) { floats_.push_back(value); }
    int intCalls() const { return intCalls_; }
    int floatCalls() const { return floatCalls_; }

    int32_t range(int32_t minInclusive, int32_t maxExclusive) override;
    float range(float min, float max) override;

  private:
    std::deque<int32_t> ints_;
    std::deque<float> floats_;
    int intCalls_ = 0;
    int floatCalls_ = 0;
    SeededRandom fallback_{12345};
};

}  // namespace platform
