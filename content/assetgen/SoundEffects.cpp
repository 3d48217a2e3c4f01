#include "content/assetgen/SoundEffects.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "content/assetgen/Instruments.h"
#include "content/assetgen/Loudness.h"
#include "content/assetgen/Random.h"
#include "content/assetgen/Waves.h"

namespace content::assetgen {
namespace {

constexpr double kRate = kSampleRate;
constexpr double kPi = std::numbers::pi;

// A mono buffer that notes are mixed into; with `wrap` what runs past the end
// comes back in at the start.
class Mix {
  public:
    Mix(double seconds, bool wrap)
        : out_(static_cast<size_t>(seconds * kRate), 0.0f), wrap_(wrap) {}

    void add(const std::vector<float>& note, double at, double gain) {
        const size_t start = static_cast<size_t>(std::llround(at * kRate));
        for (size_t i = 0; i < note.size(); ++i) {
            size_t j = start + i;
            if (j >= out_.size()) {
                if (!wrap_) {
                    break;
                }
                j %= out_.size();
            }
            out_[j] += static_cast<float>(note[i] * gain);
        }
    }

    Pcm finish(double peak) {
        // The last milliseconds fade, so that a cut ring never clicks.
        const size_t fade = wrap_ ? 0 : std::min<size_t>(out_.size(), 441);
        for (size_t i = 0; i < fade; ++i) {
            out_[out_.size() - 1 - i] *= static_cast<float>(static_cast<double>(i) / fade);
        }
        Pcm pcm;
        pcm.channels = 1;
        pcm.samples = std::move(out_);
        if (peak > 0) {
            normalise(pcm.samples, peak);
        }
        return pcm;
    }

  private:
    std::vector<float> out_;
    bool wrap_;
};

// One note of `instrument`, shortened to `keep` seconds by a fade of its own.
std::vector<float> note(const Instrument& instrument, double midi, double dur, double keep,
                        Rng& rng) {
    std::vector<float> n = renderNote(instrument, midiHz(midi), dur, rng);
    n.resize(std::min(n.size(), static_cast<size_t>(keep * kRate)), 0.0f);
    const double tau = keep / 4;
    for (size_t i = 0; i < n.size(); ++i) {
        n[i] *=
            static_cast<float>(std::exp(-static_cast<double>(i) / kRate / tau) * 0.7 +
                               0.3 * (1 - static_cast<double>(i) / static_cast<double>(n.size())));
    }
    return n;
}

// A bright brass-like tone: a saw whose upper partials open with the attack.
std::vector<float> horn(double midi, double dur) {
    const SineTable& sin = sine();
    const double f = midiHz(midi);
    const size_t n = static_cast<size_t>((dur + 0.25) * kRate);
    std::vector<float> out(n);
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double open = smoothstep(t / 0.06) * (0.75 + 0.25 * std::exp(-t / 0.3));
        double v = 0;
        for (int k = 1; k <= 10 && k * f < 9000; ++k) {
            v +=
                sin(k * f * t * (1 + 0.002 * sin(5.5 * t))) / k * std::exp(-(k - 1) * (1.4 - open));
        }
        const double env = smoothstep(t / 0.025) * (t < dur ? 1 : std::exp(-(t - dur) / 0.08));
        out[i] = static_cast<float>(v * env * 0.5);
    }
    return out;
}

Pcm tap() {
    // A soft wooden tick: a high marimba struck short, a hint of a click.
    Rng rng(11);
    Mix mix(0.12, false);
    mix.add(note(kMarimba, 88, 0.05, 0.1, rng), 0, 1.0);
    mix.add(note(kMarimba, 100, 0.03, 0.04, rng), 0, 0.25);
    return mix.finish(0.45);
}

Pcm panelOpen() {
    Rng rng(12);
    Mix mix(0.4, false);
    mix.add(note(kMusicBox, 81, 0.1, 0.3, rng), 0, 1.0);     // A5
    mix.add(note(kMusicBox, 88, 0.1, 0.3, rng), 0.07, 0.9);  // E6
    return mix.finish(0.55);
}

Pcm panelClose() {
    Rng rng(13);
    Mix mix(0.35, false);
    mix.add(note(kMusicBox, 86, 0.1, 0.25, rng), 0, 0.9);     // D6
    mix.add(note(kMusicBox, 79, 0.1, 0.25, rng), 0.06, 1.0);  // G5
    return mix.finish(0.45);
}

Pcm find() {
    // A rising sparkle on the major chord.
    Rng rng(14);
    Mix mix(0.7, false);
    const double notes[] = {84, 88, 91, 96};  // C6 E6 G6 C7
    for (size_t k = 0; k < std::size(notes); ++k) {
        mix.add(note(kBell, notes[k], 0.2, 0.55, rng), 0.045 * static_cast<double>(k),
                1.0 - 0.12 * static_cast<double>(k));
    }
    return mix.finish(0.6);
}

Pcm setComplete() {
    // Up the chord and a held bright chord over it: the round's four are found.
    Rng rng(15);
    Mix mix(1.4, false);
    const double run[] = {72, 76, 79, 84, 88, 91};
    for (size_t k = 0; k < std::size(run); ++k) {
        mix.add(note(kMusicBox, run[k], 0.2, 0.8, rng), 0.07 * static_cast<double>(k), 0.8);
    }
    for (double m : {84.0, 88.0, 91.0, 96.0}) {
        mix.add(note(kBell, m, 0.5, 1.0, rng), 0.42, 0.45);
    }
    return mix.finish(0.75);
}

Pcm fanfare() {
    // Ta-ta-ta-taa on the horns, then the whole chord held, a bell run above it.
    Rng rng(16);
    Mix mix(2.6, false);
    const double beat = 0.13;
    const struct {
        double at, dur, midi;
    } calls[] = {{0, 0.1, 67},
                 {beat, 0.1, 67},
                 {2 * beat, 0.1, 67},
                 {3 * beat, 0.45, 72},
                 {3 * beat + 0.5, 0.12, 71},
                 {3 * beat + 0.65, 1.1, 72}};
    for (const auto& c : calls) {
        mix.add(horn(c.midi, c.dur), c.at, 0.7);
        mix.add(horn(c.midi + 4, c.dur), c.at, 0.35);  // a third above, as a second horn
    }
    const double chordAt = 3 * beat + 0.65;
    for (double m : {60.0, 64.0, 67.0}) {
        mix.add(horn(m, 1.1), chordAt, 0.3);
    }
    const double sparkle[] = {84, 88, 91, 96, 100};
    for (size_t k = 0; k < std::size(sparkle); ++k) {
        mix.add(note(kBell, sparkle[k], 0.2, 0.9, rng), chordAt + 0.06 * static_cast<double>(k),
                0.3);
    }
    return mix.finish(0.85);
}

Pcm setCheer() {
    // A place's whole set found: two quick bell calls, then a music-box run up
    // two octaves that lands on a held bright chord.
    Rng rng(22);
    Mix mix(1.8, false);
    mix.add(note(kBell, 91, 0.08, 0.3, rng), 0, 0.8);     // G6
    mix.add(note(kBell, 96, 0.08, 0.3, rng), 0.11, 0.8);  // C7
    const double run[] = {72, 76, 79, 84, 88, 91, 96};
    for (size_t k = 0; k < std::size(run); ++k) {
        mix.add(note(kMusicBox, run[k], 0.15, 0.6, rng), 0.26 + 0.055 * static_cast<double>(k),
                0.75);
    }
    for (double m : {84.0, 88.0, 91.0, 96.0, 100.0}) {
        mix.add(note(kBell, m, 0.7, 1.2, rng), 0.68, 0.4);
    }
    return mix.finish(0.85);  // as loud as the round's flourish
}

Pcm hint() {
    // Two soft high twinkles: look here.
    Rng rng(17);
    Mix mix(0.8, false);
    mix.add(note(kBell, 91, 0.15, 0.5, rng), 0, 1.0);      // G6
    mix.add(note(kBell, 98, 0.15, 0.6, rng), 0.12, 0.85);  // D7
    return mix.finish(0.55);
}

// Wood knocked twice: a low marimba struck short.
Pcm propKnock() {
    Rng rng(18);
    Mix mix(0.3, false);
    mix.add(note(kMarimba, 67, 0.04, 0.08, rng), 0, 1.0);
    mix.add(note(kMarimba, 64, 0.04, 0.08, rng), 0.09, 0.8);
    return mix.finish(0.5);
}

// A pot or a glass touched: two high bells, quickly damped.
Pcm propClink() {
    Rng rng(19);
    Mix mix(0.4, false);
    mix.add(note(kBell, 96, 0.05, 0.22, rng), 0, 1.0);
    mix.add(note(kBell, 103, 0.05, 0.18, rng), 0.05, 0.6);
    return mix.finish(0.45);
}

// Leaves or paper stirred: bright noise in a few soft swells.
Pcm propRustle() {
    Rng rng(20);
    const size_t n = static_cast<size_t>(0.35 * kRate);
    std::vector<float> out(n);
    double last = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double white = rng.range(-1, 1);
        // A first difference keeps the noise above what a phone cannot play.
        const double bright = white - last;
        last = white;
        const double swell = std::sin(kPi * t / 0.35) * (0.6 + 0.4 * std::sin(2 * kPi * 9 * t));
        out[i] = static_cast<float>(bright * swell * swell);
    }
    Mix mix(0.35, false);
    mix.add(out, 0, 1.0);
    return mix.finish(0.35);
}

// Something soft patted: a muffled, short low note.
Pcm propSoft() {
    Rng rng(21);
    Mix mix(0.25, false);
    mix.add(note(kMarimba, 60, 0.03, 0.12, rng), 0, 1.0);
    return mix.finish(0.5);  // as loud as a knock: softer, it was lost under the music
}

}  // namespace

std::string cuePath(Cue cue) {
    switch (cue) {
        case Cue::Tap:
            return "Sounds/tap";
        case Cue::PanelOpen:
            return "Sounds/panel_open";
        case Cue::PanelClose:
            return "Sounds/panel_close";
        case Cue::Find:
            return "Sounds/find";
        case Cue::SetComplete:
            return "Sounds/set_complete";
        case Cue::Fanfare:
            return "Sounds/fanfare";
        case Cue::SetCheer:
            return "Sounds/set_cheer";
        case Cue::Hint:
            return "Sounds/hint";
        case Cue::PropKnock:
            return "Sounds/prop_knock";
        case Cue::PropClink:
            return "Sounds/prop_clink";
        case Cue::PropRustle:
            return "Sounds/prop_rustle";
        case Cue::PropSoft:
            return "Sounds/prop_soft";
    }
    return {};
}

Pcm synthCue(Cue cue) {
    switch (cue) {
        case Cue::Tap:
            return tap();
        case Cue::PanelOpen:
            return panelOpen();
        case Cue::PanelClose:
            return panelClose();
        case Cue::Find:
            return find();
        case Cue::SetComplete:
            return setComplete();
        case Cue::Fanfare:
            return fanfare();
        case Cue::SetCheer:
            return setCheer();
        case Cue::Hint:
            return hint();
        case Cue::PropKnock:
            return propKnock();
        case Cue::PropClink:
            return propClink();
        case Cue::PropRustle:
            return propRustle();
        case Cue::PropSoft:
            return propSoft();
    }
    return {};
}

Pcm synthAmbience() {
    Rng rng(0xA3B1);
    Mix mix(kAmbienceSeconds, true);
    const size_t n = static_cast<size_t>(kAmbienceSeconds * kRate);

    // The room: soft noise with its highs rolled off, as through a window.
    // The same noise twice round: the first lap settles the filter on the loop's own end.
    std::vector<double> white(n);
    for (double& w : white) {
        w = rng.range(-1, 1);
    }
    std::vector<float> room(n);
    double lp1 = 0, lp2 = 0;
    for (int lap = 0; lap < 2; ++lap) {
        for (size_t i = 0; i < n; ++i) {
            lp1 += 0.06 * (white[i] - lp1);
            lp2 += 0.06 * (lp1 - lp2);
            room[i] = static_cast<float>(lp2);
        }
    }
    mix.add(room, 0, 0.35);

    // The purr: a buzz of pulses some 26 a second, on the breath in and
    // louder on the breath out, eight breaths to the loop.
    const double breath = kAmbienceSeconds / 8;
    // Silent at the loop's seam (between breaths), so one lap joins up.
    std::vector<float> purr(n);
    double phase = 0, body1 = 0, body2 = 0;
    {
        for (size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double b = std::fmod(t, breath) / breath;  // 0 to 1 over a breath
            const bool out = b >= 0.45;
            const double rate = out ? 27.0 : 24.5;
            phase += rate / kRate;
            if (phase >= 1) {
                phase -= 1;
            }
            // Each pulse a short burst of noise through the throat's resonance.
            const double pulse = std::exp(-phase * 9) * rng.range(-1, 1);
            const double w0 = 2 * kPi * 380 / kRate, r = 0.985;
            const double body = pulse + 2 * r * std::cos(w0) * body1 - r * r * body2;
            body2 = body1;
            body1 = body;
            const double shape = out ? std::sin(kPi * (b - 0.45) / 0.5) * (b < 0.95 ? 1 : 0)
                                     : 0.55 * std::sin(kPi * b / 0.42) * (b < 0.42 ? 1 : 0);
            purr[i] = static_cast<float>(body * 0.02 * std::max(0.0, shape));
        }
    }
    mix.add(purr, 0, 1.0);

    // Birds outside: now and then a few quick falling chirps.
    const SineTable& sin = sine();
    for (double group : {1.3, 6.8, 10.9, 15.2}) {
        const int chirps = 2 + rng.below(4);
        const double top = rng.range(3600, 4600);
        double at = group;
        for (int c = 0; c < chirps; ++c) {
            const double len = rng.range(0.05, 0.11);
            std::vector<float> chirp(static_cast<size_t>(len * kRate));
            double ph = 0;
            for (size_t i = 0; i < chirp.size(); ++i) {
                const double u = static_cast<double>(i) / static_cast<double>(chirp.size());
                const double f = top * (1 - 0.3 * u) * (1 + 0.04 * sin(u * 6));
                ph += f / kRate;
                chirp[i] = static_cast<float>(sin(ph) * std::sin(kPi * u) * std::sin(kPi * u));
            }
            mix.add(chirp, at, rng.range(0.14, 0.24));
            at += len + rng.range(0.04, 0.12);
        }
    }
    // Nothing in it needs the upper half of the spectrum: at half the rate the
    // file is half the size. Neighbours averaged are the low-pass that halving needs.
    Pcm full = mix.finish(0);
    Pcm pcm;
    pcm.rate = kSampleRate / 2;
    pcm.channels = 1;
    for (size_t i = 0; i + 1 < full.samples.size(); i += 2) {
        pcm.samples.push_back(0.5f * (full.samples[i] + full.samples[i + 1]));
    }
    masterLoop(pcm,
               {.lufs = kAmbienceLufs, .ceiling = 0.8, .highPassHz = 150, .releaseSeconds = 0.06});
    return pcm;
}

}  // namespace content::assetgen
