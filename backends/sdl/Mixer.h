#pragma once

#include <string>
#include <vector>

#include "backends/sdl/SdlHandles.h"

#include <SDL_mixer.h>

namespace sdl {

// SDL2_mixer's entry points, loaded when the sound device first opens rather
// than with the program: the library brings a score of decoder libraries
// (MIDI, tracker, MP3, FLAC ...) whose loading would hold up the first frame.
struct Mixer {
    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_GroupAvailable) GroupAvailable = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_RegisterEffect) RegisterEffect = nullptr;
    decltype(&Mix_UnregisterAllEffects) UnregisterAllEffects = nullptr;

    // The file names the library goes by on this kind of system.
    static std::vector<std::string> libraryNames();
    // The first of `names` that loads with every entry point, kept for the
    // rest of the run; null, with `why` saying what failed, if none does.
    static const Mixer* load(const std::vector<std::string>& names, std::string& why);
};

}  // namespace sdl
