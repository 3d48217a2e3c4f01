#pragma once

#include "backends/web/Glue.h"
#include "platform/Vibration.h"

namespace web {

// The page's vibration, where the browser has one (most phones but iPhones);
// an impact is a short buzz of its strength's length.
class WebVibrator final : public platform::Vibrator {
  public:
    void vibrate(int milliseconds) override { wh_vibrate(milliseconds); }
    void impact(platform::ImpactStrength strength) override {
        wh_vibrate(strength == platform::ImpactStrength::Light    ? 10
                   : strength == platform::ImpactStrength::Medium ? 20
                                                                  : 35);
    }
};

}  // namespace web
