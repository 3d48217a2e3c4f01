#pragma once

#include "platform/Component.h"

namespace game {

// Fits the canvas it stands on to the part of the screen that UI may use: all
// that the main camera shows (the short side matched, the long side extended),
// less the system's safe-area insets and, on screens that carry them, the
// banners' zones: the top banner's on every device, the bottom banner's on
// tablets only, where it is shown, each with kBannerRoom canvas units beside
// it. The zones are kept whether or not an ad has filled them, so nothing
// moves when one arrives.
//
// Timeline: start → fitted; every frame → fitted again, following the screen's
// size, orientation and insets.
class SafeZone : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<SafeZone>& type);

    // Canvas units kept free between a banner and the UI, against taps that miss.
    static constexpr float kBannerRoom = 48;

    bool topBanner = false;
    bool bottomBanner = false;

    void fit();

  protected:
    void onStart() override { fit(); }
    void onUpdate() override { fit(); }
};

}  // namespace game
