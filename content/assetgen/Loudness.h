#pragma once

// Loudness as broadcast meters read it (ITU-R BS.1770: K-weighted, gated in
// 400 ms blocks), and the mastering that brings a loop to a loudness without
// letting any sample past a ceiling.

#include "content/assetgen/Synth.h"

namespace content::assetgen {

// Integrated loudness in LUFS; -70 (the meter's floor) for silence. A sound
// shorter than the meter's 400 ms block is measured as one block of its length.
double integratedLoudness(const Pcm& pcm);

// The loudest sample, as a share of full scale.
double samplePeak(const Pcm& pcm);

struct Mastering {
    double lufs = -10;        // the loudness the loop is brought to
    double ceiling = 0.84;    // no sample above this (-1.5 dBFS: room for the encoder's overshoot)
    double highPassHz = 140;  // what a phone's speaker cannot play is taken out first
    double releaseSeconds = 0.06;
};

// The music's: loud, since the game plays it at a twentieth of full scale.
inline constexpr Mastering kMusicMastering = {};

// Masters a loop in place: every filter and the limiter run round it, so that
// its end still joins its start.
void masterLoop(Pcm& pcm, const Mastering& m);

}  // namespace content::assetgen
