#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace game {

// Brings its element in from `offset` away to where the scene put it, easing out,
// so that the screen visibly settles while it is not yet ready for taps.
//
// Timeline: start → the element's anchored position is noted and it is moved
// `offset` away → every frame it comes back along a cubic ease-out → after
// `duration` seconds it stands where the scene put it, and is left alone.
class SlideIn : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<SlideIn>& type);

    platform::Vec2 offset{0, 320};
    float duration = 0.7f;

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    platform::Vec2 home_{};
    double startedAt_ = 0;
    bool done_ = false;
};

}  // namespace game
