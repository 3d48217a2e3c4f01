#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Ui.h"

namespace game {

// Makes a button pulse for as long as the button exists: it grows to
// scaleFactor times its starting scale and back, with a springy overshoot at
// each turn, one leg every scaleDuration seconds.
//
// Timeline: start → the button's local scale is remembered → one endless
// back-and-forth scale tween to it × scaleFactor, back ease-out, scaleDuration
// per leg, starting at once. The tween belongs to the button's object, not to
// this one, so it ends with the button; nothing here stops or restarts it.
class ScaleButton : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<ScaleButton>& type);

    platform::Handle<platform::Button> button;
    float scaleDuration = 0.5f;
    float scaleFactor = 1.2f;

  protected:
    void onStart() override;

  private:
    void StartContinuousAnimation();

    platform::Vec3 initialScale_{0, 0, 0};
};

}  // namespace game
