#pragma once

// The small synthesised instruments the music is played on, one row each: how
// long a note of it rings and the voice that renders it.

#include <cstddef>
#include <vector>

#include "content/assetgen/Random.h"

namespace content::assetgen {

// Renders one note of `dur` seconds at `freq` Hz into `out`, sized for its ring.
using Voice = void (*)(std::vector<float>& out, double freq, double dur, Rng& rng);

struct Instrument {
    const char* name = nullptr;
    double ring = 0;    // seconds a note sounds,
    bool held = false;  // counted from its end rather than its start
    Voice voice = nullptr;
};

void musicBoxVoice(std::vector<float>& out, double freq, double dur, Rng& rng);
void marimbaVoice(std::vector<float>& out, double freq, double dur, Rng& rng);
void ePianoVoice(std::vector<float>& out, double freq, double dur, Rng& rng);
void fluteVoice(std::vector<float>& out, double freq, double dur, Rng& rng);
void padVoice(std::vector<float>& out, double freq, double dur, Rng& rng);
void pluckVoice(std::vector<float>& out, double freq, double dur, Rng& rng);
void bassVoice(std::vector<float>& out, double freq, double dur, Rng& rng);
void steelDrumVoice(std::vector<float>& out, double freq, double dur, Rng& rng);
void bellVoice(std::vector<float>& out, double freq, double dur, Rng& rng);
void kickVoice(std::vector<float>& out, double freq, double dur, Rng& rng);
void hatVoice(std::vector<float>& out, double freq, double dur, Rng& rng);
void shakerVoice(std::vector<float>& out, double freq, double dur, Rng& rng);
void rimVoice(std::vector<float>& out, double freq, double dur, Rng& rng);
void brushVoice(std::vector<float>& out, double freq, double dur, Rng& rng);
void bongoVoice(std::vector<float>& out, double freq, double dur, Rng& rng);

inline constexpr Instrument kMusicBox = {
    .name = "music box", .ring = 1.8, .held = false, .voice = musicBoxVoice};
inline constexpr Instrument kMarimba = {
    .name = "marimba", .ring = 0.9, .held = false, .voice = marimbaVoice};
inline constexpr Instrument kEPiano = {
    .name = "electric piano", .ring = 0.9, .held = true, .voice = ePianoVoice};
inline constexpr Instrument kFlute = {
    .name = "flute", .ring = 0.2, .held = true, .voice = fluteVoice};
inline constexpr Instrument kPad = {.name = "pad", .ring = 1.0, .held = true, .voice = padVoice};
// A plucked string (Karplus-Strong).
inline constexpr Instrument kPluck = {
    .name = "pluck", .ring = 1.6, .held = false, .voice = pluckVoice};
inline constexpr Instrument kBass = {
    .name = "bass", .ring = 0.12, .held = true, .voice = bassVoice};
inline constexpr Instrument kSteelDrum = {
    .name = "steel drum", .ring = 1.0, .held = false, .voice = steelDrumVoice};
inline constexpr Instrument kBell = {
    .name = "bell", .ring = 2.4, .held = false, .voice = bellVoice};
inline constexpr Instrument kKick = {
    .name = "kick", .ring = 0.35, .held = false, .voice = kickVoice};
inline constexpr Instrument kHat = {.name = "hat", .ring = 0.08, .held = false, .voice = hatVoice};
inline constexpr Instrument kShaker = {
    .name = "shaker", .ring = 0.12, .held = false, .voice = shakerVoice};
inline constexpr Instrument kRim = {.name = "rim", .ring = 0.1, .held = false, .voice = rimVoice};
inline constexpr Instrument kBrush = {
    .name = "brush", .ring = 0.22, .held = false, .voice = brushVoice};
inline constexpr Instrument kBongo = {
    .name = "bongo", .ring = 0.3, .held = false, .voice = bongoVoice};

inline constexpr const Instrument* kInstruments[] = {
    &kMusicBox, &kMarimba, &kEPiano, &kFlute,  &kPad, &kPluck, &kBass, &kSteelDrum,
    &kBell,     &kKick,    &kHat,    &kShaker, &kRim, &kBrush, &kBongo};

// One note of `instrument`, its ring included, mono, ending in a short fade.
std::vector<float> renderNote(const Instrument& instrument, double freq, double dur, Rng& rng);

}  // namespace content::assetgen
