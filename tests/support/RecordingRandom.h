#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Random.h"

namespace testing_support {

// Plays back a script of whole numbers and records the range of every request;
// past the script it gives the minimum. Single-precision draws give the minimum.
class RecordingRandom final : public platform::Random {
  public:
    using Bounds = std::pair<int32_t, int32_t>;

    explicit RecordingRandom(std::vector<int32_t> script) : script_(std::move(script)) {}

    std::vector<Bounds> calls;

    int32_t range(int32_t minInclusive, int32_t maxExclusive) override {
        calls.emplace_back(minInclusive, maxExclusive);
        return next_ < script_.size() ? script_[next_++] : minInclusive;
    }
    float range(float min, float) override { return min; }

  private:
    std::vector<int32_t> script_;
    size_t next_ = 0;
};

}  // namespace testing_support
