/*
 * Plays vibrations on SDL's first haptic device, which is held only if it can rumble, so a null
 * handle makes every request a no-op.
 */
#include "backends/sdl/SdlVibrator.h"

namespace sdl {

void SdlVibrator::open() {
    if (opened_) {
        return;
    }
    // Set before the attempt, so a failed search is not repeated.
    opened_ = true;
    subsystem_ = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (!subsystem_ || SDL_NumHaptics() < 1) {
        return;
    }
    haptic_.reset(SDL_HapticOpen(0));
    if (haptic_ && SDL_HapticRumbleInit(haptic_.get()) != 0) {
        haptic_.reset();
    }
}

SdlVibrator::~SdlVibrator() {
    // The device must close before its subsystem quits; left to the member's own destructor, it
    // would close afterwards.
    haptic_.reset();
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
}

void SdlVibrator::vibrate(int milliseconds) {
    // A negative length would turn into a huge unsigned one in the cast.
    if (haptic_ && milliseconds > 0) {
        SDL_HapticRumblePlay(haptic_.get(), 0.8f, static_cast<Uint32>(milliseconds));
    }
}

void SdlVibrator::impact(platform::ImpactStrength strength) {
    if (!haptic_) {
        return;
    }
    // A haptic engine's taps, as short pulses of rising strength.
    switch (strength) {
        case platform::ImpactStrength::Light:
            SDL_HapticRumblePlay(haptic_.get(), 0.35f, 15);
            break;
        case platform::ImpactStrength::Medium:
            SDL_HapticRumblePlay(haptic_.get(), 0.6f, 25);
            break;
        case platform::ImpactStrength::Heavy:
            SDL_HapticRumblePlay(haptic_.get(), 1.0f, 40);
            break;
    }
}

}  // namespace sdl
