#pragma once

#include <vector>

#include "game/screen/MissRipple.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

namespace game {

// Answers a miss that lands on a prop with the prop itself: it rocks to and
// fro and settles, in place of the ripple, so that the picture feels touched.
// The miss still counts as one (the ripple's onMiss is called as for any other).
//
// Timeline: start → the ripple is told to ask here first → a miss on a prop of
// `front` (the topmost first) or else of `behind` → that prop rocks for
// `duration`, fading from `degrees` to still; a second tap on it restarts it.
class PropWobble : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<PropWobble>& type);

    platform::Handle<MissRipple> ripples;
    platform::Handle<platform::GameObject> front;   // the props over the cats
    platform::Handle<platform::GameObject> behind;  // optional: those behind them
    float degrees = 7;
    float duration = 0.6f;
    float swings = 2.5f;  // to-and-fro swings over the duration

    // The prop a tap at `world` lands on, topmost first, or null.
    platform::GameObject* propAt(platform::Vec2 world) const;

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    struct Rocking {
        platform::Handle<platform::GameObject> prop;
        double since;
    };
    bool react(platform::Vec2 world);
    std::vector<Rocking> rocking_;
};

}  // namespace game
