/*
 * Synthesises single notes as float samples. renderNote() sizes a buffer, has the instrument's
 * voice overwrite it and fades its end; a voice never changes the length. Most voices hand
 * eachFrame() a formula of time and phase, with phase counted in cycles rather than radians. Noise
 * comes from the caller's generator, so those voices advance it and the order in which notes are
 * rendered affects their sound.
 */
#include "content/assetgen/Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/assetgen/Synth.h"
#include "content/assetgen/Waves.h"

namespace content::assetgen {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRate = kSampleRate;

// A held note's envelope: rises over `attack`, lets go at `dur` over `release`.
double held(double t, double dur, double attack, double release) {
    // At t = dur the exponential is 1, so the release starts without a jump. With a release of
    // 0.3, the level is down to about 0.37 of its value 0.3 s later. A note shorter than its
    // attack starts its release before reaching full level.
    double a = smoothstep(t / attack);
    return t < dur ? a : a * std::exp(-(t - dur) / release);
}

// Fills `out` with sample(t, phase) at each frame's time and phase.
template <typename Sample>
void eachFrame(std::vector<float>& out, double freq, Sample sample) {
    // Frames run strictly in order, once each, which the noise filters kept in the lambdas rely
    // on. Phase is computed from t, not summed, so rounding doesn't build up; it suits a constant
    // freq only.
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double ph = freq * t;
        out[i] = static_cast<float>(sample(t, ph));
    }
}

// Filtered noise: a first difference for a hiss, low-passed for a brush.
void hiss(std::vector<float>& out, Rng& rng, double decay, double attack, bool brushed) {
    double noiseLp = 0;
    double prevNoise = 0;
    eachFrame(out, 0, [&](double t, double) {
        double white = rng.range(-1, 1);
        double high = white - prevNoise;  // a first difference: only the hiss
        prevNoise = white;
        noiseLp += 0.5 * (high - noiseLp);
        // The difference of two values within ±1 can reach ±2, hence the 0.5.
        return (brushed ? noiseLp : high) * 0.5 * std::exp(-t / decay) * smoothstep(t / attack);
    });
}

}  // namespace

void musicBoxVoice(std::vector<float>& out, double freq, double, Rng&) {
    // Higher partials die sooner, so the note starts bright and ends nearly pure. The decays
    // multiply: the second partial's 0.25 s and the shared 0.55 s act together as about 0.17 s.
    const SineTable& sin = sine();
    eachFrame(out, freq, [&](double t, double ph) {
        return (sin(ph) + 0.35 * std::exp(-t / 0.25) * sin(2 * ph) +
                0.18 * std::exp(-t / 0.12) * sin(3.01 * ph) +
                0.08 * std::exp(-t / 0.06) * sin(5.4 * ph)) *
               std::exp(-t / 0.55) * smoothstep(t / 0.003);
    });
}

void marimbaVoice(std::vector<float>& out, double freq, double, Rng&) {
    const SineTable& sin = sine();
    eachFrame(out, freq, [&](double t, double ph) {
        return (sin(ph) + 0.3 * std::exp(-t / 0.08) * sin(3.93 * ph) +
                0.08 * std::exp(-t / 0.03) * sin(9.2 * ph)) *
               std::exp(-t / 0.32) * smoothstep(t / 0.002);
    });
}

void ePianoVoice(std::vector<float>& out, double freq, double dur, Rng&) {
    const SineTable& sin = sine();
    eachFrame(out, freq, [&](double t, double ph) {
        // The modulation depth is in radians, 1.85 at the strike and settling to 0.25, so it is
        // divided by 2 pi before joining a phase in cycles.
        double index = 1.6 * std::exp(-t / 0.35) + 0.25;
        return sin(ph + index * sin(ph) / (2 * kPi)) * held(t, dur, 0.004, 0.3) *
                   (0.55 + 0.45 * std::exp(-t / 1.2)) +
               0.12 * std::exp(-t / 0.05) * sin(14 * ph);
    });
}

void fluteVoice(std::vector<float>& out, double freq, double dur, Rng& rng) {
    const SineTable& sin = sine();
    double noiseLp = 0;
    eachFrame(out, freq, [&](double t, double ph) {
        double vib = 1 + 0.005 * sin(5.2 * t) * smoothstep((t - 0.15) / 0.2);
        double p = ph * vib;
        double white = rng.range(-1, 1);
        // A much smaller step than the 0.5 in hiss(), which leaves a darker, breathy noise.
        noiseLp += 0.08 * (white - noiseLp);
        return (sin(p) + 0.22 * sin(2 * p) + 0.07 * sin(3 * p) + 0.25 * noiseLp) *
               held(t, dur, 0.07, 0.12);
    });
}

// Three detuned soft saws.
void padVoice(std::vector<float>& out, double freq, double dur, Rng&) {
    const SoftSawTable& saw = softSaw();
    eachFrame(out, freq, [&](double t, double ph) {
        // The slight detuning makes the saws beat: at 220 Hz they run at about 219.3, 220 and
        // 220.9 Hz. The offsets keep them from starting in step.
        return (saw(ph * 0.997) + saw(ph + 0.33) + saw(ph * 1.004 + 0.71)) * 0.22 *
               held(t, dur, 0.45, 0.6);
    });
}

// A burst of noise round a delay line with a soft low-pass.
void pluckVoice(std::vector<float>& out, double freq, double, Rng& rng) {
    // freq must be above zero. Whole samples only approximate the pitch, more coarsely for high
    // notes; the minimum of 2 keeps the neighbour read below a different slot.
    size_t period = std::max<size_t>(2, static_cast<size_t>(kRate / freq));
    std::vector<double> line(period);
    for (double& v : line) {
        v = rng.range(-1, 1);
    }
    double prev = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        size_t j = i % period;
        double cur = line[j];
        // Averaging neighbours wears down high partials faster than low ones on each pass, and
        // 0.996 makes the rest fade too. This loop is the note's only decay.
        double next = 0.996 * 0.5 * (cur + line[(j + 1) % period]);
        line[j] = 0.7 * next + 0.3 * prev;
        prev = next;
        out[i] = static_cast<float>(cur * 0.6);
    }
}

void bassVoice(std::vector<float>& out, double freq, double dur, Rng&) {
    const SineTable& sin = sine();
    eachFrame(out, freq, [&](double t, double ph) {
        // Strong upper partials: on a small speaker the ear hears the bass through them.
        return (sin(ph) + 0.5 * sin(2 * ph) + 0.3 * sin(3 * ph) + 0.12 * sin(4 * ph)) *
               held(t, dur, 0.006, 0.06) * (0.75 + 0.25 * std::exp(-t / 0.2));
    });
}

void steelDrumVoice(std::vector<float>& out, double freq, double, Rng&) {
    const SineTable& sin = sine();
    eachFrame(out, freq, [&](double t, double ph) {
        // A modulator at twice the pitch adds only odd multiples, so the partial at 1.99 supplies
        // the near-octave.
        double index = 1.3 * std::exp(-t / 0.2);
        return (sin(ph + index * sin(2 * ph) / (2 * kPi)) +
                0.3 * sin(1.99 * ph) * std::exp(-t / 0.15)) *
               std::exp(-t / 0.35) * smoothstep(t / 0.003);
    });
}

void bellVoice(std::vector<float>& out, double freq, double, Rng&) {
    const SineTable& sin = sine();
    eachFrame(out, freq, [&](double t, double ph) {
        // The ratio of 3.5 puts partials at 2.5 and 4.5 times the pitch, off the harmonic series,
        // which gives the metallic ring.
        double index = 2.0 * std::exp(-t / 0.6);
        return sin(ph + index * sin(3.5 * ph) / (2 * kPi)) * std::exp(-t / 0.8) *
               smoothstep(t / 0.002);
    });
}

// The pitch falls from 230 Hz to 90 Hz, a thump a small speaker still gives;
// the phase is its integral.
void kickVoice(std::vector<float>& out, double, double, Rng&) {
    const SineTable& sin = sine();
    eachFrame(out, 0, [&](double t, double) {
        // The slope is 90 + 140 * exp(-t / 0.03) Hz: 230 at the start and about 141 after 0.03 s.
        double p = 90 * t + 140 * 0.03 * (1 - std::exp(-t / 0.03));
        return sin(p) * std::exp(-t / 0.1) * smoothstep(t / 0.002);
    });
}

void hatVoice(std::vector<float>& out, double, double, Rng& rng) {
    hiss(out, rng, 0.018, 0.001, false);
}

void shakerVoice(std::vector<float>& out, double, double, Rng& rng) {
    // The slower attack makes this swell where the hat ticks.
    hiss(out, rng, 0.035, 0.012, false);
}

void brushVoice(std::vector<float>& out, double, double, Rng& rng) {
    hiss(out, rng, 0.07, 0.02, true);
}

void rimVoice(std::vector<float>& out, double, double, Rng& rng) {
    const SineTable& sin = sine();
    eachFrame(out, 0, [&](double t, double) {
        double white = rng.range(-1, 1);
        // With no attack ramp, the noise begins at full level, giving a hard click.
        return (0.6 * sin(1700 * t) + 0.4 * white) * std::exp(-t / 0.018);
    });
}

void bongoVoice(std::vector<float>& out, double freq, double, Rng&) {
    const SineTable& sin = sine();
    eachFrame(out, freq, [&](double t, double) {
        // The pitch starts at 1.4 times freq and settles on it: 280 Hz falling to 200 for a freq
        // of 200.
        double p = freq * t + 0.4 * freq * 0.03 * (1 - std::exp(-t / 0.03));
        return sin(p) * std::exp(-t / 0.09) * smoothstep(t / 0.002);
    });
}

std::vector<float> renderNote(const Instrument& instrument, double freq, double dur, Rng& rng) {
    // Only held instruments grow with dur: 0.5 s with a ring of 0.3 gives 0.8 s. Others last for
    // their ring, whatever dur is.
    const double tail = instrument.held ? dur + instrument.ring : instrument.ring;
    const size_t n = static_cast<size_t>(tail * kRate);
    std::vector<float> out(n, 0.0f);
    instrument.voice(out, freq, dur, rng);
    // A last short fade, so that no note ends on a step.
    const size_t fade = std::min<size_t>(n, 220);
    for (size_t i = 0; i < fade; ++i) {
        // Counts back from the end: the last sample is multiplied by 0, the one 219 earlier by
        // 219/220. A note under 220 samples fades over its whole length, and an empty one skips
        // the loop, so nothing divides by zero.
        out[n - 1 - i] *= static_cast<float>(static_cast<double>(i) / fade);
    }
    return out;
}

}  // namespace content::assetgen
