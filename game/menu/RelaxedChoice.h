#pragma once

#include "game/stage/TapGuard.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Ui.h"

namespace game {

// A button that turns the relaxed mode on and off: on, a burst of misses never
// rests the stage's taps. The choice is kept in the store for every stage after,
// and the stage shown takes it at once.
//
// Timeline: start → `label` says the stored choice. Flip (a click) → the other
// choice is stored and saved, `guard` takes it and `label` says it.
class RelaxedChoice : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<RelaxedChoice>& type);

    platform::Handle<platform::Text> label;
    platform::Handle<TapGuard> guard;  // optional: the stage's

    void Flip();

  protected:
    void onStart() override;

  private:
    void showChoice();
};

}  // namespace game
