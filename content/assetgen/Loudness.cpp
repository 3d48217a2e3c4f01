#include "content/assetgen/Loudness.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>
#include <vector>

namespace content::assetgen {
namespace {

// A second-order section, direct form I, a0 = 1.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
};

// The two stages of K-weighting, for any sample rate (the standard gives them
// at 48 kHz; these are its analogue prototypes through the bilinear transform).
Biquad kShelf(double rate) {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double vh = std::pow(10.0, gainDb / 20);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

Biquad kHighPass(double rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double a0 = 1 + k / q + k * k;
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

// A Butterworth high-pass (q = 1/sqrt 2).
Biquad highPass(double hz, double rate) {
    const double k = std::tan(std::numbers::pi * hz / rate);
    const double q = std::numbers::sqrt2 / 2;
    const double a0 = 1 + k / q + k * k;
    return {1 / a0, -2 / a0, 1 / a0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

// Runs `f` over the samples `x`. Round a loop, the first lap only settles the
// filter on the loop's own end, so the second joins up.
void filter(std::vector<double>& x, const Biquad& f, bool loop) {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    std::vector<double> out(x.size());
    for (int lap = loop ? 0 : 1; lap < 2; ++lap) {
        for (size_t i = 0; i < x.size(); ++i) {
            const double y = f.b0 * x[i] + f.b1 * x1 + f.b2 * x2 - f.a1 * y1 - f.a2 * y2;
            x2 = x1;
            x1 = x[i];
            y2 = y1;
            y1 = y;
            out[i] = y;
        }
    }
    x = std::move(out);
}

std::vector<double> channel(const Pcm& pcm, int c) {
    const size_t n = pcm.frames();
    const size_t stride = static_cast<size_t>(pcm.channels);
    std::vector<double> x(n);
    for (size_t i = 0; i < n; ++i) {
        x[i] = pcm.samples[i * stride + static_cast<size_t>(c)];
    }
    return x;
}

void setChannel(Pcm& pcm, int c, const std::vector<double>& x) {
    const size_t stride = static_cast<size_t>(pcm.channels);
    for (size_t i = 0; i < x.size(); ++i) {
        pcm.samples[i * stride + static_cast<size_t>(c)] = static_cast<float>(x[i]);
    }
}

// The gain that keeps every frame of a loop under `ceiling`: each peak is
// met by the time it comes (the gain falls over the `ahead` frames before it)
// and let go over `release` seconds.
std::vector<double> limiterGain(const std::vector<std::vector<double>>& chans, double ceiling,
                                double release, int rate) {
    const size_t n = chans.front().size();
    std::vector<double> need(n, 1.0);
    for (const std::vector<double>& x : chans) {
        for (size_t i = 0; i < n; ++i) {
            const double a = std::abs(x[i]);
            if (a > ceiling) {
                need[i] = std::min(need[i], ceiling / a);
            }
        }
    }
    const size_t ahead = static_cast<size_t>(rate / 1000);  // a millisecond
    // The least need within `ahead` frames either side, round the loop.
    std::vector<double> low(n);
    std::deque<size_t> window;  // indexes into the doubled loop, needs rising
    for (size_t j = 0; j < n + 2 * ahead; ++j) {
        const double v = need[j % n];
        while (!window.empty() && need[window.back() % n] >= v) {
            window.pop_back();
        }
        window.push_back(j);
        if (window.front() + 2 * ahead < j) {
            window.pop_front();
        }
        if (j >= 2 * ahead) {
            low[(j - ahead) % n] = need[window.front() % n];
        }
    }
    // Let go slowly: never above what is needed, rising towards 1 between peaks.
    const double rise = 1 - std::exp(-1.0 / (release * rate));
    std::vector<double> held(n);
    double g = 1;
    for (int lap = 0; lap < 2; ++lap) {
        for (size_t i = 0; i < n; ++i) {
            g = std::min(low[i], g + (1 - g) * rise);
            held[i] = g;
        }
    }
    // Smoothed over `ahead` frames either way, which stays under every need:
    // each frame's need holds for the whole window around it.
    std::vector<double> gain(n);
    const size_t width = 2 * (ahead / 2) + 1;
    double sum = 0;
    for (size_t k = 0; k < width; ++k) {
        sum += held[(n - ahead / 2 + k) % n];
    }
    for (size_t i = 0; i < n; ++i) {
        gain[i] = sum / static_cast<double>(width);
        sum += held[(i + ahead / 2 + 1) % n] - held[(i + n - ahead / 2) % n];
    }
    return gain;
}

}  // namespace

double integratedLoudness(const Pcm& pcm) {
    constexpr double kFloor = -70;
    const size_t n = pcm.frames();
    if (n == 0) {
        return kFloor;
    }
    // A sound shorter than a block is one block of its own length.
    const size_t block = std::min(n, static_cast<size_t>(std::lround(0.4 * pcm.rate)));
    const size_t step = std::max<size_t>(1, block / 4);
    // The K-weighted power of each frame, the channels summed (left and right weigh 1).
    std::vector<double> power(n, 0.0);
    for (int c = 0; c < pcm.channels; ++c) {
        std::vector<double> x = channel(pcm, c);
        filter(x, kShelf(pcm.rate), false);
        filter(x, kHighPass(pcm.rate), false);
        for (size_t i = 0; i < n; ++i) {
            power[i] += x[i] * x[i];
        }
    }
    std::vector<double> sums(n + 1, 0.0);
    for (size_t i = 0; i < n; ++i) {
        sums[i + 1] = sums[i] + power[i];
    }
    auto lufs = [](double meanSquare) { return -0.691 + 10 * std::log10(meanSquare); };
    std::vector<double> blocks;
    for (size_t at = 0; at + block <= n; at += step) {
        const double z = (sums[at + block] - sums[at]) / static_cast<double>(block);
        if (z > 0 && lufs(z) > kFloor) {
            blocks.push_back(z);
        }
    }
    if (blocks.empty()) {
        return kFloor;
    }
    auto mean = [](const std::vector<double>& v) {
        double s = 0;
        for (double z : v) {
            s += z;
        }
        return s / static_cast<double>(v.size());
    };
    const double relative = lufs(mean(blocks)) - 10;
    std::vector<double> kept;
    for (double z : blocks) {
        if (lufs(z) > relative) {
            kept.push_back(z);
        }
    }
    return lufs(mean(kept));
}

double samplePeak(const Pcm& pcm) {
    double top = 0;
    for (float v : pcm.samples) {
        top = std::max(top, static_cast<double>(std::abs(v)));
    }
    return top;
}

void masterLoop(Pcm& pcm, const Mastering& m) {
    std::vector<std::vector<double>> chans;
    for (int c = 0; c < pcm.channels; ++c) {
        chans.push_back(channel(pcm, c));
        filter(chans.back(), highPass(m.highPassHz, pcm.rate), true);
        filter(chans.back(), highPass(m.highPassHz, pcm.rate), true);  // 24 dB an octave
    }
    // Gain, then the limiter, then again with the gain corrected by what the
    // limiter took: a few rounds settle on the loudness asked for.
    Pcm out = pcm;
    double gain = 1;
    for (int round = 0; round < 5; ++round) {
        std::vector<std::vector<double>> raised = chans;
        for (std::vector<double>& x : raised) {
            for (double& v : x) {
                v *= gain;
            }
        }
        const std::vector<double> g = limiterGain(raised, m.ceiling, m.releaseSeconds, pcm.rate);
        for (int c = 0; c < pcm.channels; ++c) {
            std::vector<double>& x = raised[static_cast<size_t>(c)];
            for (size_t i = 0; i < x.size(); ++i) {
                x[i] *= g[i];
            }
            setChannel(out, c, x);
        }
        const double loud = integratedLoudness(out);
        if (std::abs(loud - m.lufs) < 0.05) {
            break;
        }
        gain *= std::pow(10.0, (m.lufs - loud) / 20);
    }
    pcm = std::move(out);
}

}  // namespace content::assetgen
