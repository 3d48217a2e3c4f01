#pragma once

// The screens' own sounds, synthesised: short chimes for the buttons, panels,
// finds, the hint, the clear and a place's whole set found, and the home screen's ambience loop.

#include <string>

#include "content/assetgen/Synth.h"

namespace content::assetgen {

// The Prop cues answer a tap on a prop by what it is made of.
enum class Cue {
    Tap,
    PanelOpen,
    PanelClose,
    Find,
    SetComplete,
    Fanfare,
    SetCheer,
    Hint,
    PropKnock,
    PropClink,
    PropRustle,
    PropSoft
};

inline constexpr Cue kCues[] = {Cue::Tap,         Cue::PanelOpen, Cue::PanelClose, Cue::Find,
                                Cue::SetComplete, Cue::Fanfare,   Cue::SetCheer,   Cue::Hint,
                                Cue::PropKnock,   Cue::PropClink, Cue::PropRustle, Cue::PropSoft};

// The resource path of a cue ("Sounds/tap"), without its extension.
std::string cuePath(Cue cue);

// A cue: mono, every one under three seconds, each with a peak of its own
// (a tap softer than the fanfare).
Pcm synthCue(Cue cue);

// Loaded from "Ambience/home".
inline constexpr const char* kAmbiencePath = "Ambience/home";
inline constexpr double kAmbienceSeconds = 18;
// The loudness it is mastered to: soft beside the music, as a room is.
inline constexpr double kAmbienceLufs = -20;

// The home screen's room: a faint room tone, a cat purring on in slow breaths
// and birds now and then outside; mono, kAmbienceSeconds long, and its end
// runs on into its start.
Pcm synthAmbience();

}  // namespace content::assetgen
