#pragma once

#include "backends/sdl/SdlHandles.h"
#include "platform/Vibration.h"

namespace sdl {

// Vibration through SDL's haptic device where there is one (the phone's motor
// on Android, a rumbling controller elsewhere); without one it does nothing.
// The device is looked for by `open`, which the window calls once its first
// frame shows: the search through the input devices need not delay it.
class SdlVibrator final : public platform::Vibrator {
  public:
    SdlVibrator() = default;
    SdlVibrator(const SdlVibrator&) = delete;
    SdlVibrator& operator=(const SdlVibrator&) = delete;
    ~SdlVibrator() override;

    // Opens the haptic device once; before that, or without one, vibrations do nothing.
    void open();

    void vibrate(int milliseconds) override;
    void impact(platform::ImpactStrength strength) override;

  private:
    bool opened_ = false;
    bool subsystem_ = false;
    SdlPtr<SDL_Haptic> haptic_;
};

}  // namespace sdl
