#include "content/assetgen/Loudness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "content/assetgen/Synth.h"

namespace {

using namespace content::assetgen;

// `seconds` of a sine at `hz` and `amplitude`, the same in every channel.
Pcm tone(double hz, double amplitude, double seconds, int channels, int rate = kSampleRate) {
    Pcm pcm;
    pcm.rate = rate;
    pcm.channels = channels;
    const size_t n = static_cast<size_t>(seconds * rate);
    for (size_t i = 0; i < n; ++i) {
        const double v =
            amplitude * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate);
        for (int c = 0; c < channels; ++c) {
            pcm.samples.push_back(static_cast<float>(v));
        }
    }
    return pcm;
}

Pcm then(Pcm a, const Pcm& b) {
    a.samples.insert(a.samples.end(), b.samples.begin(), b.samples.end());
    return a;
}

// The readings of the standard's own examples (a full-scale sine near 1 kHz in
// one channel reads -3.01), and of other tones as ffmpeg's ebur128 meter reads them.
TEST(LoudnessTest, TonesReadAsABroadcastMeterReadsThem) {
    struct Case {
        std::string what;
        Pcm pcm;
        double lufs;
    };
    const std::vector<Case> cases = {
        {"997 Hz at full scale, one channel", tone(997, 1, 5, 1), -3.01},
        {"997 Hz at full scale, both channels", tone(997, 1, 5, 2), 0.0},
        {"997 Hz 20 dB down, both channels", tone(997, 0.1, 5, 2), -20.0},
        {"at 48 kHz", tone(997, 0.1, 5, 2, 48000), -20.0},
        // K-weighting lifts the highs and lowers the lows.
        {"10 kHz", tone(10000, 1, 5, 1), 0.34},
        {"100 Hz", tone(100, 1, 5, 1), -4.83},
        {"60 Hz", tone(60, 1, 5, 1), -6.60},
        // Silence is under the absolute gate and leaves the reading as it was, but for the
        // three blocks across the change, in part silent.
        {"tone then as long a silence", then(tone(997, 0.1, 5, 2), tone(997, 0, 5, 2)), -20.13},
        // A passage 30 dB down is under the relative gate: averaged in, it would read -23.
        {"tone then as long a quiet tone", then(tone(997, 0.1, 5, 2), tone(997, 0.1 / 31.6, 5, 2)),
         -20.13},
        {"shorter than a block", tone(997, 0.1, 0.2, 1), -23.01},
        {"silence", tone(997, 0, 2, 2), -70.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(integratedLoudness(c.pcm), c.lufs, 0.05) << c.what;
    }
}

// A loop of sharp plucks over a low hum, one of them so late that its ring runs on
// past the end into the start, as a music loop's last notes do.
Pcm plucksOverHum() {
    Pcm pcm;
    pcm.channels = 2;
    const size_t n = 4 * kSampleRate;
    pcm.samples.assign(2 * n, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double hum = 0.3 * std::sin(2 * std::numbers::pi * 50 * t);
        pcm.samples[2 * i] += static_cast<float>(hum);
        pcm.samples[2 * i + 1] += static_cast<float>(hum);
    }
    for (double at : {0.25, 1.3, 2.2, 3.9}) {
        for (size_t k = 0; k < kSampleRate; ++k) {
            const double t = static_cast<double>(k) / kSampleRate;
            const double v = 0.9 * std::exp(-t / 0.15) * std::sin(2 * std::numbers::pi * 660 * t);
            const size_t j = (static_cast<size_t>(at * kSampleRate) + k) % n;
            pcm.samples[2 * j] += static_cast<float>(v);
            pcm.samples[2 * j + 1] += static_cast<float>(0.6 * v);
        }
    }
    return pcm;
}

// What a Goertzel filter finds of `hz` in channel 0: the tone's amplitude.
double amplitudeAt(const Pcm& pcm, double hz) {
    const size_t n = pcm.frames();
    const double w = 2 * std::numbers::pi * hz / pcm.rate;
    double s1 = 0, s2 = 0;
    for (size_t i = 0; i < n; ++i) {
        const double s =
            pcm.samples[i * static_cast<size_t>(pcm.channels)] + 2 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    return 2 * std::sqrt(s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2) / static_cast<double>(n);
}

TEST(LoudnessTest, MasteringReachesTheLoudnessKeepsUnderTheCeilingAndDropsTheHum) {
    for (double target : {-10.0, -16.0}) {
        SCOPED_TRACE("target " + std::to_string(target));
        Pcm pcm = plucksOverHum();
        const double hum = amplitudeAt(pcm, 50);
        Mastering m;
        m.lufs = target;
        masterLoop(pcm, m);
        EXPECT_NEAR(integratedLoudness(pcm), target, 0.1);
        EXPECT_LE(samplePeak(pcm), m.ceiling + 1e-6);
        // 50 Hz is 1.5 octaves under the high-pass: 36 dB down, whatever the gain put on.
        EXPECT_LT(amplitudeAt(pcm, 50), hum * 0.05);
    }
}

TEST(LoudnessTest, AMasteredLoopStillJoinsItsEndToItsStart) {
    Pcm pcm = plucksOverHum();
    masterLoop(pcm, kMusicMastering);  // the pluck at 3.9 s is limited across the seam
    const size_t n = pcm.frames();
    auto at = [&](size_t frame, int c) {
        return pcm.samples[(frame % n) * 2 + static_cast<size_t>(c)];
    };
    for (int c = 0; c < 2; ++c) {
        double around = 0;
        for (size_t i = n - 441; i < n + 441; ++i) {
            if (i != n - 1) {
                around = std::max(around, static_cast<double>(std::abs(at(i + 1, c) - at(i, c))));
            }
        }
        EXPECT_LE(std::abs(at(0, c) - at(n - 1, c)), around * 1.5 + 1e-4) << "channel " << c;
    }
}

}  // namespace
