/*
 * Loads SDL2_mixer while the program runs, so that the game can start without it. Mixer::load
 * tries each library name in turn, and tryLoad fills a table of function pointers from the first
 * that has them all. A finished table is kept for the rest of the run and shared by later calls
 * with the same names; a failure is not kept, so the next call tries again.
 */
#include "backends/sdl/Mixer.h"

#include <map>
#include <memory>
#include <mutex>

namespace sdl {

namespace {

// The type comes from the slot and nothing checks it against the library, so each slot must be
// declared with the function's true signature. Only the first missing name is kept for the
// message.
template <class F>
bool bind(void* library, const char* name, F& slot, std::string& missing) {
    slot = reinterpret_cast<F>(SDL_LoadFunction(library, name));
    if (slot == nullptr && missing.empty()) {
        missing = name;
    }
    return slot != nullptr;
}

std::unique_ptr<Mixer> tryLoad(const std::string& name, std::string& why) {
    void* library = SDL_LoadObject(name.c_str());
    if (library == nullptr) {
        // SDL's error text is copied at once, as a later SDL call may replace it.
        why = name + ": " + SDL_GetError();
        return nullptr;
    }
    auto m = std::make_unique<Mixer>();
    std::string missing;
    bind(library, "Mix_Init", m->Init, missing);
    bind(library, "Mix_Quit", m->Quit, missing);
    bind(library, "Mix_OpenAudio", m->OpenAudio, missing);
    bind(library, "Mix_CloseAudio", m->CloseAudio, missing);
    bind(library, "Mix_AllocateChannels", m->AllocateChannels, missing);
    bind(library, "Mix_LoadWAV_RW", m->LoadWAV_RW, missing);
    bind(library, "Mix_FreeChunk", m->FreeChunk, missing);
    bind(library, "Mix_GroupAvailable", m->GroupAvailable, missing);
    bind(library, "Mix_Volume", m->Volume, missing);
    bind(library, "Mix_PlayChannelTimed", m->PlayChannelTimed, missing);
    bind(library, "Mix_HaltChannel", m->HaltChannel, missing);
    bind(library, "Mix_Playing", m->Playing, missing);
    bind(library, "Mix_Pause", m->Pause, missing);
    bind(library, "Mix_Resume", m->Resume, missing);
    bind(library, "Mix_QuerySpec", m->QuerySpec, missing);
    bind(library, "Mix_RegisterEffect", m->RegisterEffect, missing);
    bind(library, "Mix_UnregisterAllEffects", m->UnregisterAllEffects, missing);
    // One missing function rejects the whole library. Unloading is fine here because the
    // half-filled table is never handed out.
    if (!missing.empty()) {
        why = name + " has no " + missing;
        SDL_UnloadObject(library);
        return nullptr;
    }
    return m;  // the library stays loaded for the rest of the run
}

}  // namespace

// Names are tried in this order; on Linux the versioned one comes first, as the plain .so usually
// comes with development packages.
std::vector<std::string> Mixer::libraryNames() {
#if defined(_WIN32)
    return {"SDL2_mixer.dll"};
#elif defined(__APPLE__)
    return {"libSDL2_mixer-2.0.0.dylib", "libSDL2_mixer.dylib"};
#else
    return {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"};
#endif
}

const Mixer* Mixer::load(const std::vector<std::string>& names, std::string& why) {
    static std::mutex mutex;
    static std::map<std::vector<std::string>, std::unique_ptr<Mixer>> loaded;
    // Held through the loading too, so two threads asking at once do not load the library twice.
    std::lock_guard lock(mutex);
    if (auto it = loaded.find(names); it != loaded.end()) {
        return it->second.get();
    }
    std::string reasons;
    for (const std::string& name : names) {
        std::string failed;
        if (auto m = tryLoad(name, failed)) {
            // The map owns the table, so callers must not delete it. On success why is left
            // untouched.
            return (loaded[names] = std::move(m)).get();
        }
        reasons += (reasons.empty() ? "" : "; ") + failed;
    }
    why = names.empty() ? std::string("no library named") : reasons;
    return nullptr;
}

}  // namespace sdl
