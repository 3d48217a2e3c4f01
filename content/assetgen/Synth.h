#pragma once

// The game's sounds, synthesised: meows from a harmonic voice shaped by moving
// formants, and music loops played by small synthesised instruments into a
// circular buffer, so that every loop's end joins its start.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "content/assetgen/Tracks.h"

namespace content::assetgen {

inline constexpr int kMeowCount = 16;
inline constexpr int kSampleRate = 44100;

// Interleaved float samples in [-1, 1].
struct Pcm {
    int rate = kSampleRate;
    int channels = 1;
    std::vector<float> samples;

    size_t frames() const { return samples.size() / static_cast<size_t>(channels); }
    double seconds() const { return static_cast<double>(frames()) / rate; }
};

// Meow `index` (0 to kMeowCount - 1): mono, under a second.
Pcm synthMeow(int index);

// The answer to a tap that finds nothing: a soft, low wooden "tock", mono, a fifth of a second.
Pcm synthMiss();

// Tempo, metre, length and key of each music loop.
const TrackInfo& trackInfo(int track);

// Music loop `track` (0 to kMusicCount - 1): stereo, a whole number of bars; played
// over and over, the last frame runs on into the first. Mastered loud (about
// -10 LUFS), since the game plays music far below full scale.
Pcm synthMusic(int track);

}  // namespace content::assetgen
