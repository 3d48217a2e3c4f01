#pragma once

// Waveforms and small helpers the sounds are synthesised from.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace content::assetgen {

// A table sine: the same numbers on every machine, and quick enough for the many
// partials of the instruments.
class SineTable {
  public:
    static constexpr int kSize = 4096;
    SineTable() {
        for (int i = 0; i <= kSize; ++i) {
            v_[static_cast<size_t>(i)] =
                static_cast<float>(std::sin(2 * std::numbers::pi * i / kSize));
        }
    }
    // sin(2 pi * cycles)
    double operator()(double cycles) const {
        double f = (cycles - std::floor(cycles)) * kSize;
        int i = static_cast<int>(f);
        double t = f - i;
        return v_[static_cast<size_t>(i)] +
               (v_[static_cast<size_t>(i) + 1] - v_[static_cast<size_t>(i)]) * t;
    }

  private:
    std::array<float, kSize + 1> v_{};
};

inline const SineTable& sine() {
    static const SineTable table;
    return table;
}

// One cycle of a soft saw (six partials) for the pads, looked up like the sine.
class SoftSawTable {
  public:
    static constexpr int kSize = 2048;
    SoftSawTable() {
        for (int i = 0; i <= kSize; ++i) {
            double s = 0;
            for (int k = 1; k <= 6; ++k) {
                s += std::sin(2 * std::numbers::pi * k * i / kSize) / (k * 1.4);
            }
            v_[static_cast<size_t>(i)] = static_cast<float>(s);
        }
    }
    double operator()(double cycles) const {
        double f = (cycles - std::floor(cycles)) * kSize;
        int i = static_cast<int>(f);
        double t = f - i;
        return v_[static_cast<size_t>(i)] +
               (v_[static_cast<size_t>(i) + 1] - v_[static_cast<size_t>(i)]) * t;
    }

  private:
    std::array<float, kSize + 1> v_{};
};

inline const SoftSawTable& softSaw() {
    static const SoftSawTable table;
    return table;
}

inline double smoothstep(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

inline double midiHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12);
}

// Scales the samples so that the loudest reaches `peak`.
inline void normalise(std::vector<float>& s, double peak) {
    float top = 0;
    for (float v : s) {
        top = std::max(top, std::abs(v));
    }
    if (top > 0) {
        float g = static_cast<float>(peak / top);
        for (float& v : s) {
            v *= g;
        }
    }
}

}  // namespace content::assetgen
