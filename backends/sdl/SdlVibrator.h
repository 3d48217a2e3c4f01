#pragma once

#include "backends/sdl/SdlHandles.h"
#include "platform/Vibration.h"

namespace sdl {

// Vibration through SDL's haptic device where there is one (the phone's motor
// on Android, a rumbling controller elsewhere); without one it does nothing.
class SdlVibrator final : public platform::Vibrator {
  public:
    SdlVibrator();
    SdlVibrator(const SdlVibrator&) = delete;
    SdlVibrator& operator=(const SdlVibrator&) = delete;
    ~SdlVibrator() override;

    void vibrate(int milliseconds) override;
    void impact(platform::ImpactStrength strength) override;

  private:
    bool subsystem_ = false;
    SdlPtr<SDL_Haptic> haptic_;
};

}  // namespace sdl
