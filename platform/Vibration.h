#pragma once

namespace platform {

enum class ImpactStrength { Light, Medium, Heavy };

// The device's vibration motor and haptic engine. Each backend does what its
// platform can: Android vibrates for a number of milliseconds, iOS gives an
// impact; elsewhere nothing happens.
class Vibrator {
  public:
    virtual ~Vibrator() = default;
    virtual void vibrate(int milliseconds) = 0;
    virtual void impact(ImpactStrength strength) = 0;
};

class NoVibration final : public Vibrator {
  public:
    void vibrate(int) override {}
    void impact(ImpactStrength) override {}
};

}  // namespace platform
