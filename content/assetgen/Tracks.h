#pragma once

// The music loops, one row each: tempo, metre and key, the chords bar by bar,
// the form of the tune and the instruments that play each part.

#include <initializer_list>
#include <iterator>

#include "content/assetgen/Instruments.h"

namespace content::assetgen {

struct TrackInfo {
    const char* name;
    double bpm;
    int beatsPerBar;
    int bars;
    int root;  // MIDI note of the key's tonic
    const char* key;
};

enum class ChordStyle { Arpeggio, Offbeat, Held, Waltz };
enum class BassStyle { RootFifth, Walking, Waltz, Bounce };

struct Lead {
    const Instrument* instrument = nullptr;
    int octave = 1;  // its lowest note: the tonic of this octave above the root
    double gain = 0;
};

struct Chords {
    const Instrument* instrument = nullptr;
    ChordStyle style = ChordStyle::Held;
    double gain = 0;
};

// A second chord layer held under the first, an octave down; none at gain 0.
struct Pad {
    const Instrument* instrument = nullptr;
    double gain = 0;
};

// A second voice that follows the tune a third below, in the sections named.
struct Counter {
    const Instrument* instrument = nullptr;
    const char* sections = "";  // letters of the form where it plays
    double gain = 0;
};

struct Bass {
    const Instrument* instrument = nullptr;
    BassStyle style = BassStyle::RootFifth;
    double gain = 0;
};

struct Drum {
    const Instrument* instrument = nullptr;
    const char* hits = nullptr;  // one character per eighth of the bar: 'x' loud, 'o' soft
    double gain = 0;
    double pan = 0;
    double pitch = 0;  // Hz; 0 for the instrument's own
};

struct Track {
    TrackInfo info;
    std::initializer_list<int> chords;  // scale degree of each bar's chord
    const char* form = nullptr;         // melody sections of four bars: same letter, same tune
    bool sevenths = false;
    Lead lead;
    Counter counter;
    Chords harmony;
    Pad pad;
    Bass bass;
    std::initializer_list<Drum> drums;
    double swing = 0;  // how late the off-beat eighths fall, as a share of an eighth
    double reverb = 0;
};

// Tempos a casual game moves at, and each loop a minute or more. Everything
// sits above the low bass a phone's speaker drops: the bass line plays an
// octave higher than a band's would, and the tunes an octave above middle C.
inline constexpr Track kTracks[] = {
    {.info = {"Sunny Room", 120, 4, 36, 60, "C major"},
     .chords = {0, 5, 3, 4, 0, 5, 3, 4, 3, 4, 2, 5, 1, 4, 0, 4},
     .form = "AABACABBA",
     .sevenths = false,
     .lead = {.instrument = &kMusicBox, .octave = 1, .gain = 0.34},
     .counter = {.instrument = &kMarimba, .sections = "BC", .gain = 0.2},
     .harmony = {.instrument = &kEPiano, .style = ChordStyle::Arpeggio, .gain = 0.14},
     .pad = {.instrument = &kPad, .gain = 0.05},
     .bass = {.instrument = &kBass, .style = BassStyle::RootFifth, .gain = 0.24},
     .drums = {{.instrument = &kKick, .hits = "x...o...", .gain = 0.3, .pan = 0, .pitch = 0},
               {.instrument = &kHat, .hits = "..o...o.", .gain = 0.12, .pan = 0.3, .pitch = 0},
               {.instrument = &kShaker, .hits = "o.o.o.o.", .gain = 0.06, .pan = -0.3, .pitch = 0}},
     .swing = 0.0,
     .reverb = 0.35},
    {.info = {"Garden Walk", 128, 4, 40, 65, "F major"},
     .chords = {0, 3, 1, 4, 0, 3, 1, 4, 5, 3, 0, 4, 5, 1, 3, 4},
     .form = "ABACABADBC",
     .sevenths = false,
     .lead = {.instrument = &kMarimba, .octave = 1, .gain = 0.36},
     .counter = {.instrument = &kFlute, .sections = "CD", .gain = 0.16},
     .harmony = {.instrument = &kPluck, .style = ChordStyle::Offbeat, .gain = 0.16},
     .pad = {.instrument = &kPad, .gain = 0.03},
     .bass = {.instrument = &kBass, .style = BassStyle::Bounce, .gain = 0.22},
     .drums = {{.instrument = &kKick, .hits = "x..x..o.", .gain = 0.28, .pan = 0, .pitch = 0},
               {.instrument = &kShaker, .hits = "oxoxoxox", .gain = 0.1, .pan = -0.35, .pitch = 0},
               {.instrument = &kRim, .hits = "....x...", .gain = 0.12, .pan = 0.25, .pitch = 0}},
     .swing = 0.12,
     .reverb = 0.25},
    {.info = {"Tea Waltz", 160, 3, 72, 67, "G major"},
     .chords = {0, 0, 3, 3, 4, 4, 0, 0, 5, 5, 1, 1, 4, 4, 0, 4, 3, 3, 0, 0, 1, 4, 0, 4},
     .form = "AABBACDDBBACAABBAC",
     .sevenths = false,
     .lead = {.instrument = &kFlute, .octave = 1, .gain = 0.3},
     .counter = {.instrument = &kMusicBox, .sections = "BD", .gain = 0.16},
     .harmony = {.instrument = &kEPiano, .style = ChordStyle::Waltz, .gain = 0.13},
     .pad = {.instrument = &kPad, .gain = 0.05},
     .bass = {.instrument = &kBass, .style = BassStyle::Waltz, .gain = 0.24},
     .drums = {{.instrument = &kBrush, .hits = "..o.o.", .gain = 0.14, .pan = 0.2, .pitch = 0},
               {.instrument = &kKick, .hits = "o.....", .gain = 0.18, .pan = 0, .pitch = 0}},
     .swing = 0.0,
     .reverb = 0.4},
    {.info = {"Beach Breeze", 132, 4, 40, 62, "D major"},
     .chords = {0, 4, 5, 3, 0, 4, 5, 3, 1, 4, 0, 5, 1, 3, 4, 4},
     .form = "AABACCABAB",
     .sevenths = false,
     .lead = {.instrument = &kSteelDrum, .octave = 1, .gain = 0.3},
     .counter = {.instrument = &kMarimba, .sections = "C", .gain = 0.18},
     .harmony = {.instrument = &kPluck, .style = ChordStyle::Offbeat, .gain = 0.15},
     .pad = {.instrument = &kPad, .gain = 0.04},
     .bass = {.instrument = &kBass, .style = BassStyle::Bounce, .gain = 0.22},
     .drums =
         {{.instrument = &kKick, .hits = "x..x.x..", .gain = 0.26, .pan = 0, .pitch = 0},
          {.instrument = &kShaker, .hits = "xoxoxoxo", .gain = 0.09, .pan = 0.3, .pitch = 0},
          {.instrument = &kBongo, .hits = "..x..x.o", .gain = 0.16, .pan = -0.4, .pitch = 300},
          {.instrument = &kBongo, .hits = ".......x", .gain = 0.14, .pan = -0.3, .pitch = 220}},
     .swing = 0.1,
     .reverb = 0.25},
    {.info = {"Night Stroll", 104, 4, 28, 63, "E-flat major"},
     .chords = {0, 5, 1, 4, 0, 5, 1, 4, 3, 2, 1, 4},
     .form = "ABACABA",
     .sevenths = true,
     .lead = {.instrument = &kBell, .octave = 1, .gain = 0.26},
     .counter = {.instrument = &kEPiano, .sections = "C", .gain = 0.12},
     .harmony = {.instrument = &kEPiano, .style = ChordStyle::Held, .gain = 0.11},
     .pad = {.instrument = &kPad, .gain = 0.06},
     .bass = {.instrument = &kBass, .style = BassStyle::Walking, .gain = 0.24},
     .drums = {{.instrument = &kBrush, .hits = "x.o.x.o.", .gain = 0.12, .pan = 0.25, .pitch = 0},
               {.instrument = &kKick, .hits = "o.....o.", .gain = 0.2, .pan = 0, .pitch = 0},
               {.instrument = &kRim, .hits = "......x.", .gain = 0.07, .pan = -0.3, .pitch = 0}},
     .swing = 0.2,
     .reverb = 0.5},
};

inline constexpr int kMusicCount = static_cast<int>(std::size(kTracks));

}  // namespace content::assetgen
