/*
 * Generates the miss sound, the meows and the looping music by arithmetic and returns them as Pcm.
 * A meow is a sum of harmonics weighted by three moving vowel resonances, with breath noise on
 * top. Music goes from a track's description through lists of notes to renderNote, whose output is
 * added into a LoopBuffer; reverb, interleaving and mastering follow in that order. Random choices
 * come from streams seeded by the index, or by section letter and root, so a given sound comes out
 * the same each time.
 */
#include "content/assetgen/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "content/assetgen/Instruments.h"
#include "content/assetgen/Loudness.h"
#include "content/assetgen/Random.h"
#include "content/assetgen/Tracks.h"
#include "content/assetgen/Waves.h"

namespace content::assetgen {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRate = kSampleRate;

// ---------------------------------------------------------------------------
// Meows

struct Formant {
    double f, bw;
};

// Magnitude of a second-order resonance at frequency f, 1 at DC.
double resonance(double f, const Formant& r) {
    // At f = r.f the gain is r.f / r.bw, so a 900 Hz formant 90 Hz wide lifts its centre tenfold.
    // The bandwidth must not be zero, or the division there is by zero.
    double a = r.f * r.f - f * f;
    return r.f * r.f / std::sqrt(a * a + r.bw * r.bw * f * f);
}

struct Vowel {
    double f1, f2, f3;
};

// A t of 0 gives a and 1 gives b, in a straight line between; the caller does the easing.
Vowel mixVowel(const Vowel& a, const Vowel& b, double t) {
    return {a.f1 + (b.f1 - a.f1) * t, a.f2 + (b.f2 - a.f2) * t, a.f3 + (b.f3 - a.f3) * t};
}

// What one meow is made from. peakAt and openAt are fractions of the duration and must lie
// strictly between 0 and 1, since synthMeow divides by each and by what is left after it.
struct MeowShape {
    double duration;
    double f0;
    double start, peak, peakAt, end;  // pitch contour, as factors of f0
    double tilt;                      // harmonic roll-off
    double vibrato;
    double tract;   // formant scale: a smaller cat, higher formants
    double trill;   // depth of the purring flutter, 0 for none
    double breath;  // noise level
    double openAt;  // where the vowel is most open
};

MeowShape meowShape(int index) {
    // The values are drawn in a fixed order from one stream, so an extra draw in a case also
    // changes the shared values below the switch for that kind.
    Rng rng(static_cast<uint64_t>(index) * 977 + 5);
    // Zeroed first, so trill stays 0 in the kinds that do not set it.
    MeowShape m{};
    // The kinds take turns by index: 5 gives the same kind as 1, with other values.
    switch (index % 4) {
        case 0:  // an ordinary meow
            m.duration = rng.range(0.55, 0.75);
            m.f0 = rng.range(420, 620);
            m.start = rng.range(0.8, 0.9);
            m.peak = rng.range(1.15, 1.3);
            m.peakAt = rng.range(0.3, 0.42);
            m.end = rng.range(0.62, 0.78);
            break;
        case 1:  // a short kitten's mew
            m.duration = rng.range(0.3, 0.42);
            m.f0 = rng.range(700, 950);
            m.start = rng.range(0.9, 1.0);
            m.peak = rng.range(1.1, 1.2);
            m.peakAt = rng.range(0.35, 0.5);
            m.end = rng.range(0.8, 0.92);
            break;
        case 2:  // a trilled greeting that goes up
            m.duration = rng.range(0.35, 0.5);
            m.f0 = rng.range(380, 520);
            m.start = rng.range(0.85, 0.95);
            m.peak = rng.range(1.0, 1.08);
            m.peakAt = rng.range(0.25, 0.35);
            m.end = rng.range(1.25, 1.45);
            m.trill = rng.range(0.35, 0.55);
            break;
        default:  // a long, asking meeoow
            m.duration = rng.range(0.78, 0.92);
            m.f0 = rng.range(360, 520);
            m.start = rng.range(0.85, 0.95);
            m.peak = rng.range(1.25, 1.45);
            m.peakAt = rng.range(0.4, 0.55);
            m.end = rng.range(0.55, 0.7);
            break;
    }
    m.tilt = rng.range(1.0, 1.5);
    m.vibrato = rng.range(0.008, 0.025);
    m.tract = rng.range(1.15, 1.45) * (index % 4 == 1 ? 1.15 : 1.0);
    m.breath = rng.range(0.02, 0.06);
    m.openAt = rng.range(0.3, 0.45);
    return m;
}

}  // namespace

Pcm synthMiss() {
    constexpr double kSeconds = 0.22;
    const size_t n = static_cast<size_t>(kSeconds * kRate);
    Pcm pcm;
    pcm.channels = 1;
    pcm.samples.assign(n, 0.0f);
    double phase = 0, phase2 = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The pitch falls a little as the knock dies away; a soft attack keeps it from clicking.
        const double f = 420 - 120 * std::min(1.0, t / 0.08);
        // The phase is summed sample by sample, so a changing pitch bends the wave instead of
        // making it jump.
        phase += 2 * std::numbers::pi * f / kRate;
        // 2.76 is no whole multiple, so the second partial sounds struck rather than sung; its
        // decay rate of 60 against 28 makes it fade about twice as fast.
        phase2 += 2 * std::numbers::pi * f * 2.76 / kRate;
        const double attack = std::min(1.0, t / 0.004);
        const double body = std::exp(-t * 28) * attack;
        const double ring = std::exp(-t * 60) * attack;
        // The two gains add up to 0.67, so the result cannot clip and needs no normalising. By the
        // end, body is down to about 0.002, which lets the sound stop without a separate fade.
        pcm.samples[i] =
            static_cast<float>(0.55 * body * std::sin(phase) + 0.12 * ring * std::sin(phase2));
    }
    return pcm;
}

Pcm synthMeow(int index) {
    if (index < 0 || index >= kMeowCount) {
        throw std::out_of_range("meow " + std::to_string(index) + " does not exist (0 to " +
                                std::to_string(kMeowCount - 1) + ")");
    }
    const MeowShape m = meowShape(index);
    Rng rng(static_cast<uint64_t>(index) * 131 + 9);
    // Hides std::sin within this function. The table takes whole turns, not radians, so sin(6.0 *
    // t) is a 6 Hz wave.
    const SineTable& sin = sine();
    const size_t n = static_cast<size_t>(m.duration * kRate);
    Pcm pcm;
    pcm.channels = 1;
    pcm.samples.assign(n, 0.0f);

    const Vowel closed{380, 2100, 3100};  // "m" into "i"
    const Vowel open{880, 1550, 2900};    // "a"
    const Vowel round{450, 950, 2600};    // "ow"
    // An update runs a pow, an exp and three resonances for each harmonic, which doing it every
    // sample would make 32 times dearer.
    constexpr int kControl = 32;          // harmonic weights are updated every 32 samples
    constexpr int kMaxHarmonics = 40;
    std::array<double, kMaxHarmonics + 1> weight{};
    double phase = 0, jitter = 0;
    // Breath noise through a resonator near the second formant.
    double nz1 = 0, nz2 = 0;
    int harmonics = 1;
    double f = m.f0;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double u = t / m.duration;
        if (i % kControl == 0) {
            // Eased from start to peak, then from peak to end. With start 0.85 and peak 1.2, the
            // factor halfway to peakAt is 1.025.
            double c = u < m.peakAt ? m.start + (m.peak - m.start) * smoothstep(u / m.peakAt)
                                    : m.peak + (m.end - m.peak) *
                                                   smoothstep((u - m.peakAt) / (1 - m.peakAt));
            // Smoothed noise that stays within -1 to 1, so the 0.01 below lets it bend the pitch
            // by one percent at most.
            jitter = 0.97 * jitter + 0.03 * rng.range(-1, 1);
            // The vibrato grows in over the first 0.15 s, so the onset is steady.
            f = m.f0 * c * (1 + m.vibrato * sin(6.0 * t) * smoothstep(t / 0.15) + 0.01 * jitter);
            Vowel v = u < m.openAt
                          ? mixVowel(closed, open, smoothstep(u / m.openAt))
                          : mixVowel(open, round, smoothstep((u - m.openAt) / (1 - m.openAt)));
            Formant f1{v.f1 * m.tract, 90 * m.tract};
            Formant f2{v.f2 * m.tract, 140 * m.tract};
            Formant f3{v.f3 * m.tract, 220 * m.tract};
            // The lips are closed at the start: "m" lets only the low harmonics through.
            double closure = 1 - smoothstep(u / 0.12);
            // Takes harmonics up to about 9 kHz, so 18 of them at 500 Hz. The lower bound keeps at
            // least one, so there is something in the sum the weights are divided by.
            harmonics = std::clamp(static_cast<int>(9000 / f), 1, kMaxHarmonics);
            double sum = 0;
            for (int k = 1; k <= harmonics; ++k) {
                double fk = k * f;
                double w = std::pow(static_cast<double>(k), -m.tilt) * resonance(fk, f1) *
                           resonance(fk, f2) * resonance(fk, f3) * std::exp(-closure * k * 0.6);
                weight[static_cast<size_t>(k)] = w;
                sum += w;
            }
            // Scaled to add up to 1, so the voice stays within -1 to 1 however the vowel or the
            // number of harmonics changes; loudness is left to env.
            for (int k = 1; k <= harmonics; ++k) {
                weight[static_cast<size_t>(k)] /= sum;
            }
        }
        // Counted in turns and carried across the updates, so a new pitch starts where the last
        // one left off. Dropping whole turns changes nothing, as k is an integer.
        phase += f / kRate;
        phase -= std::floor(phase);
        double voice = 0;
        for (int k = 1; k <= harmonics; ++k) {
            voice += weight[static_cast<size_t>(k)] * sin(phase * k);
        }
        // Noise resonating round 2.5 kHz, a two-pole filter.
        double white = rng.range(-1, 1);
        // The pole radius r must stay below 1 for the ringing to die away; nearer to 1 it rings
        // longer and narrower. The centre moves up with tract, as the formants do.
        const double r = 0.97, w0 = 2 * kPi * 2500 * m.tract / kRate;
        double nz = white + 2 * r * std::cos(w0) * nz1 - r * r * nz2;
        nz2 = nz1;
        nz1 = nz;
        // A 50 ms attack, a swell from 0.35 to full over the first quarter, and a fall over the
        // last 30 percent that reaches nearly zero, so the end does not click.
        double env = smoothstep(t / 0.05) * (0.35 + 0.65 * smoothstep(u / 0.25)) *
                     (1 - smoothstep((u - 0.7) / 0.3));
        if (m.trill > 0) {
            // Flutters 27 times a second between full level and 1 - trill: a trill of 0.4 dips to
            // 0.6.
            env *= 1 - m.trill * (0.5 + 0.5 * sin(27.0 * t));
        }
        pcm.samples[i] = static_cast<float>(env * (voice + m.breath * 0.05 * nz));
    }
    normalise(pcm.samples, 0.85);
    return pcm;
}

namespace {

// ---------------------------------------------------------------------------
// Arrangement

// A stereo loop: whatever runs past the end comes back in at the start.
class LoopBuffer {
  public:
    // frames must be above 0, since mix takes positions modulo it.
    explicit LoopBuffer(size_t frames) : l_(frames, 0.0f), r_(frames, 0.0f) {}
    size_t frames() const { return l_.size(); }

    // Adds a mono note to what is already there. startSeconds must not be negative, since it
    // becomes an unsigned position. In a 10 s loop, a 2 s note begun at 9 s fills the last second
    // and then the first.
    void mix(const std::vector<float>& note, double startSeconds, double gain, double pan) {
        size_t start = static_cast<size_t>(std::llround(startSeconds * kRate)) % frames();
        // Equal-power panning: -1 is left, 1 is right, and 0 gives both sides 0.707, so a note
        // keeps its loudness wherever it is placed.
        float gl = static_cast<float>(gain * std::cos((pan + 1) * kPi / 4));
        float gr = static_cast<float>(gain * std::sin((pan + 1) * kPi / 4));
        for (size_t i = 0; i < note.size(); ++i) {
            size_t j = (start + i) % frames();
            l_[j] += note[i] * gl;
            r_[j] += note[i] * gr;
        }
    }

    // A small Schroeder reverb run round the loop twice: the first lap fills the
    // delay lines with the loop's own end, the second is kept.
    void reverb(double wet) {
        // A delay line that feeds back through a one-pole low-pass, so high tones die out sooner
        // than low ones. feedback must stay under 1, or the echoes would build up without end.
        struct Comb {
            std::vector<float> buf;
            size_t at = 0;
            float store = 0;
            float step(float in, float feedback, float damp) {
                float out = buf[at];
                store = out * (1 - damp) + store * damp;
                buf[at] = in + store * feedback;
                at = (at + 1) % buf.size();
                return out;
            }
        };
        // Thickens the combs' separate echoes into a denser tail, while a steady level passes
        // through unchanged.
        struct Allpass {
            std::vector<float> buf;
            size_t at = 0;
            float step(float in) {
                float b = buf[at];
                buf[at] = in + b * 0.5f;
                at = (at + 1) % buf.size();
                return b - in;
            }
        };
        auto channel = [&](std::vector<float>& x, size_t spread) {
            std::vector<Comb> combs;
            for (size_t d : {1557u, 1617u, 1491u, 1422u, 1277u, 1356u}) {
                combs.push_back({std::vector<float>(d + spread, 0.0f)});
            }
            std::vector<Allpass> passes;
            for (size_t d : {556u, 441u, 341u, 225u}) {
                passes.push_back({std::vector<float>(d + spread, 0.0f)});
            }
            // Kept apart from x so that both laps read the dry sound; adding the tail inside the
            // loop would feed the first lap's reverb into the second.
            std::vector<float> out(x.size());
            for (int lap = 0; lap < 2; ++lap) {
                for (size_t i = 0; i < x.size(); ++i) {
                    // Makes up for the combs' build-up: a steady input grows to 1 / (1 - 0.84) =
                    // 6.25 times in each of the six, 37.5 together, and 0.015 brings that to about
                    // 0.56.
                    float in = x[i] * 0.015f;
                    float acc = 0;
                    for (Comb& c : combs) {
                        acc += c.step(in, 0.84f, 0.25f);
                    }
                    for (Allpass& a : passes) {
                        acc = a.step(acc);
                    }
                    out[i] = acc;
                }
            }
            for (size_t i = 0; i < x.size(); ++i) {
                x[i] += static_cast<float>(wet) * out[i];
            }
        };
        channel(l_, 0);
        channel(r_, 23);
    }

    Pcm finish() const {
        Pcm pcm;
        pcm.channels = 2;
        pcm.samples.resize(frames() * 2);
        for (size_t i = 0; i < frames(); ++i) {
            pcm.samples[2 * i] = l_[i];
            pcm.samples[2 * i + 1] = r_[i];
        }
        return pcm;
    }

  private:
    std::vector<float> l_, r_;
};

constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};

// Semitones above the root for a scale step (which may be negative or past an octave).
int stepToSemitone(int step) {
    // Octaves round downwards, so deg stays within 0 to 6 for negative steps too: step -2 gives
    // oct -1 and deg 5, so -12 + 9 = -3. Step 9 gives 12 + 4 = 16.
    int oct = step >= 0 ? step / 7 : -((-step + 6) / 7);
    int deg = step - oct * 7;
    return oct * 12 + kMajor[deg];
}

struct Note {
    // Counted from the start of the track, not of the section.
    double beat;
    double beats;
    int step;  // melody: scale step above the lead's tonic
};

// The tune of one four-bar section. Rhythm and contour come from the section's letter;
// the notes follow the chords of the bars where it is played.
std::vector<Note> sectionTune(const Track& t, char letter, std::initializer_list<int> chords,
                              int barOffset) {
    // A stream of its own, so calls for the same letter repeat the rhythm and rests exactly, and
    // the notes too where the chords are the same. The lead and the counter-voice rely on this to
    // share one tune.
    Rng rng(static_cast<uint64_t>(letter) * 7919 + static_cast<uint64_t>(t.info.root));
    const int bpb = t.info.beatsPerBar;
    // Each row must add up to four beats (three in kThree), or notes would run over the bar line
    // or leave a gap. The order of the rows matters too, as the last bar picks its row by index.
    static const std::vector<std::vector<double>> kFour = {
        {1, 1, 1, 1},     {1.5, 0.5, 1, 1}, {0.5, 0.5, 1, 2},        {2, 1, 1},
        {1, 0.5, 0.5, 2}, {1, 1, 2},        {0.5, 0.5, 0.5, 0.5, 2}, {1.5, 0.5, 2}};
    static const std::vector<std::vector<double>> kThree = {
        {1, 1, 1}, {2, 1}, {1.5, 0.5, 1}, {1, 0.5, 0.5, 1}, {3}};
    const auto& rhythms = bpb == 3 ? kThree : kFour;
    std::vector<Note> out;
    int step = 4 + rng.below(3);
    for (int bar = 0; bar < 4; ++bar) {
        int chord = chords.begin()[static_cast<size_t>(barOffset + bar) % chords.size()];
        // The section's last bar has a fixed rhythm, {1, 1, 2} or in three {2, 1}, and takes no
        // random draw for it.
        const std::vector<double>& rhythm =
            bar == 3 ? rhythms[bpb == 3 ? 1 : 5]
                     : rhythms[static_cast<size_t>(rng.below(static_cast<int>(rhythms.size())))];
        double beat = 0;
        for (size_t k = 0; k < rhythm.size(); ++k) {
            // True on beats 0 and 2 of a four-beat bar and on beat 0 of a three-beat one. The
            // lengths are multiples of a half, which a double holds exactly, so comparing with 0
            // works.
            bool strong = std::fmod(beat, bpb == 3 ? 3.0 : 2.0) == 0;
            if (strong || k + 1 == rhythm.size()) {
                // The chord tone nearest to where the tune is heading.
                int dir = rng.below(3) - 1;
                // Aims two steps up, two down or at the present step, and on a tie takes the lower
                // tone. From step 5 heading up over chord 3, the target 7 is itself a chord tone
                // (rel 4) and wins.
                int best = step, bestDist = 99;
                for (int s = -2; s <= 14; ++s) {
                    // Taken modulo twice, since % keeps the sign: s 0 over chord 5 gives -5 and
                    // then 2, the chord's third.
                    int rel = ((s - chord) % 7 + 7) % 7;
                    if (rel != 0 && rel != 2 && rel != 4) {
                        continue;
                    }
                    int d = std::abs(s - (step + dir * 2));
                    if (d < bestDist) {
                        bestDist = d;
                        best = s;
                    }
                }
                step = best;
            } else {
                // Between chord tones the tune moves mostly by neighbours: four of the seven
                // choices are single steps.
                static constexpr int kMoves[] = {-2, -1, -1, 1, 1, 2, 0};
                step += rng.pick(kMoves);
            }
            // Holds the tune between the lead's tonic and the fifth above its octave (step 11, 19
            // semitones).
            step = std::clamp(step, 0, 11);
            // A breath now and then, never on the first beat of a section.
            bool rest = (bar > 0 || k > 0) && rhythm[k] <= 1 && rng.chance(0.08);
            if (!rest) {
                out.push_back({(barOffset + bar) * bpb + beat, rhythm[k], step});
            }
            beat += rhythm[k];
        }
    }
    return out;
}

}  // namespace

const TrackInfo& trackInfo(int track) {
    if (track < 0 || track >= kMusicCount) {
        throw std::out_of_range("music track " + std::to_string(track) + " does not exist (0 to " +
                                std::to_string(kMusicCount - 1) + ")");
    }
    return kTracks[static_cast<size_t>(track)].info;
}

Pcm synthMusic(int track) {
    // Comes first for its range check, which the indexing of kTracks relies on.
    const TrackInfo& info = trackInfo(track);
    const Track& t = kTracks[static_cast<size_t>(track)];
    const double beat = 60.0 / info.bpm;
    const int bpb = info.beatsPerBar;
    // Rounded to whole frames, as the loop wraps at exactly this length: 16 bars of four beats at
    // 120 bpm make 32 s.
    const size_t frames = static_cast<size_t>(std::llround(info.bars * bpb * beat * kRate));
    LoopBuffer loop(frames);
    // The parts below share this stream, so adding or removing a draw changes the small variations
    // in whatever is rendered after it.
    Rng rng(static_cast<uint64_t>(track) * 104729 + 3);
    auto at = [&](double beats) {
        // Swing: the off-beat eighths come a little late.
        double whole = std::floor(beats);
        double frac = beats - whole;
        // Matches half beats alone, with a tolerance for rounding: with a swing of 0.2, beat 3.5
        // sounds at 3.6. Other fractions stay where they are.
        if (std::abs(frac - 0.5) < 1e-9) {
            frac += t.swing * 0.5;
        }
        return (whole + frac) * beat;
    };
    auto chordNotes = [&](int degree) {
        std::vector<int> notes;
        // Stacks every second scale step, so the scale decides the kind of chord: degree 0 gives
        // 0, 4, 7 (major) and degree 1 gives 2, 5, 9 (minor).
        for (int k = 0; k < (t.sevenths ? 4 : 3); ++k) {
            notes.push_back(info.root + stepToSemitone(degree + 2 * k));
        }
        return notes;
    };

    // Lead.
    const int leadRoot = info.root + 12 * t.lead.octave;
    // Each letter of the form covers four bars, hence s * 4 as the bar offset.
    for (size_t s = 0; t.form[s] != '\0'; ++s) {
        for (const Note& n : sectionTune(t, t.form[s], t.chords, static_cast<int>(s) * 4)) {
            double freq = midiHz(leadRoot + stepToSemitone(n.step));
            auto pcm = renderNote(*t.lead.instrument, freq, n.beats * beat * 0.92, rng);
            double pan = 0.15 * std::sin(n.beat * 0.7);
            loop.mix(pcm, at(n.beat), t.lead.gain * rng.range(0.85, 1.0), pan);
        }
    }
    // The counter-voice: the same tune a third below, across the stereo field from the lead.
    if (t.counter.instrument != nullptr) {
        const std::string sections = t.counter.sections;
        for (size_t s = 0; t.form[s] != '\0'; ++s) {
            if (sections.find(t.form[s]) == std::string::npos) {
                continue;
            }
            for (const Note& n : sectionTune(t, t.form[s], t.chords, static_cast<int>(s) * 4)) {
                // Two scale steps down rather than a fixed interval, so the voice stays in key.
                // The step may go negative here, which stepToSemitone allows.
                double freq = midiHz(leadRoot + stepToSemitone(n.step - 2));
                auto pcm = renderNote(*t.counter.instrument, freq, n.beats * beat * 0.9, rng);
                double pan = -0.35 * std::sin(n.beat * 0.7 + 0.5) - 0.1;
                loop.mix(pcm, at(n.beat), t.counter.gain * rng.range(0.85, 1.0), pan);
            }
        }
    }
    // Chords, bass and drums, bar by bar.
    for (int bar = 0; bar < info.bars; ++bar) {
        const int degree = t.chords.begin()[static_cast<size_t>(bar) % t.chords.size()];
        const std::vector<int> notes = chordNotes(degree);
        const double b0 = bar * bpb;
        switch (t.harmony.style) {
            case ChordStyle::Arpeggio: {
                static constexpr int kOrder[] = {0, 1, 2, 3, 2, 1, 2, 1};
                for (int e = 0; e < bpb * 2; ++e) {
                    int idx = kOrder[e % 8];
                    // A triad has no fourth note, so index 3 becomes the root an octave up.
                    int note = idx < static_cast<int>(notes.size())
                                   ? notes[static_cast<size_t>(idx)]
                                   : notes[0] + 12;
                    auto pcm = renderNote(*t.harmony.instrument, midiHz(note), beat * 0.45, rng);
                    loop.mix(pcm, at(b0 + e * 0.5), t.harmony.gain * (e % 2 == 0 ? 1.0 : 0.75),
                             -0.3 + 0.6 * (idx / 3.0));
                }
                break;
            }
            case ChordStyle::Offbeat:
                for (int b = 0; b < bpb; ++b) {
                    for (size_t k = 0; k < notes.size(); ++k) {
                        auto pcm =
                            renderNote(*t.harmony.instrument, midiHz(notes[k]), beat * 0.4, rng);
                        // A strum: each string a little later than the one below.
                        loop.mix(pcm, at(b0 + b + 0.5) + 0.012 * static_cast<double>(k),
                                 t.harmony.gain, -0.25 + 0.2 * static_cast<double>(k));
                    }
                }
                break;
            case ChordStyle::Held:
                for (size_t k = 0; k < notes.size(); ++k) {
                    auto pcm =
                        renderNote(*t.harmony.instrument, midiHz(notes[k]), bpb * beat * 0.95, rng);
                    loop.mix(pcm, at(b0) + 0.02 * static_cast<double>(k), t.harmony.gain,
                             -0.3 + 0.2 * static_cast<double>(k));
                    // Odd bars strike the chord again, shorter and softer, half a beat after beat
                    // 2, with the panning mirrored.
                    if (bar % 2 == 1) {
                        auto again =
                            renderNote(*t.harmony.instrument, midiHz(notes[k]), beat * 0.9, rng);
                        loop.mix(again, at(b0 + 2.5), t.harmony.gain * 0.6,
                                 0.3 - 0.2 * static_cast<double>(k));
                    }
                }
                break;
            case ChordStyle::Waltz:
                // Starts at 1 to leave the first beat free. The count is fixed, so the style fits
                // bars of three beats.
                for (int b = 1; b < 3; ++b) {
                    for (size_t k = 0; k < notes.size(); ++k) {
                        auto pcm =
                            renderNote(*t.harmony.instrument, midiHz(notes[k]), beat * 0.6, rng);
                        loop.mix(pcm, at(b0 + b), t.harmony.gain * (b == 1 ? 1.0 : 0.8),
                                 -0.2 + 0.2 * static_cast<double>(k));
                    }
                }
                break;
        }
        // Without gain there is no pad, and its instrument is not touched.
        if (t.pad.gain > 0) {
            for (int note : notes) {
                auto pcm = renderNote(*t.pad.instrument, midiHz(note - 12), bpb * beat, rng);
                loop.mix(pcm, at(b0), t.pad.gain, 0);
            }
        }
        const int bassRoot = notes[0] - 12;
        const int fifth = bassRoot + 7;
        // when and beats count in beats, when from the start of the bar; going through at() makes
        // a note at 1.5 swing with the other parts.
        auto bass = [&](int note, double when, double beats, double gain) {
            auto pcm = renderNote(*t.bass.instrument, midiHz(note), beats * beat, rng);
            loop.mix(pcm, at(b0 + when), t.bass.gain * gain, 0);
        };
        switch (t.bass.style) {
            case BassStyle::RootFifth:
                bass(bassRoot, 0, 1.8, 1.0);
                bass(fifth, 2, 1.8, 0.85);
                break;
            case BassStyle::Bounce:
                bass(bassRoot, 0, 0.9, 1.0);
                bass(bassRoot, 1.5, 0.4, 0.7);
                bass(fifth, 2, 0.9, 0.9);
                bass(bassRoot + 12, 3.5, 0.4, 0.6);
                break;
            case BassStyle::Waltz:
                bass(bassRoot, 0, 0.9, 1.0);
                break;
            case BassStyle::Walking: {
                const int next =
                    chordNotes(
                        t.chords.begin()[static_cast<size_t>(bar + 1) % t.chords.size()])[0] -
                    24;
                const int line[4] = {bassRoot, bassRoot + stepToSemitone(2) - stepToSemitone(0),
                                     fifth, next + (next > bassRoot ? -1 : 1)};
                for (int b = 0; b < 4; ++b) {
                    bass(line[b], b, 0.85, b == 0 ? 1.0 : 0.8);
                }
                break;
            }
        }
        for (const Drum& d : t.drums) {
            // One character per eighth, begun afresh each bar: '.' is silent, 'x' is full and
            // anything else plays at 0.6. Eight characters fill a four-beat bar.
            for (int e = 0; d.hits[e] != '\0'; ++e) {
                char c = d.hits[e];
                if (c == '.') {
                    continue;
                }
                auto pcm = renderNote(*d.instrument, d.pitch > 0 ? d.pitch : 100, 0.1, rng);
                loop.mix(pcm, at(b0 + e * 0.5), d.gain * (c == 'x' ? 1.0 : 0.6), d.pan);
            }
        }
    }
    // Must come after the last mix, since the tail is made from what the loop holds at that
    // moment. Mastering then works on the finished samples, reverb included.
    loop.reverb(t.reverb);
    Pcm pcm = loop.finish();
    masterLoop(pcm, kMusicMastering);
    return pcm;
}

}  // namespace content::assetgen
