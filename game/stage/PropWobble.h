#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/screen/MissRipple.h"
#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

namespace game {

// Answers a miss that lands on a prop with the prop itself: it rocks to and
// fro and settles, in place of the ripple, and sounds as what it is made of
// (a prop named in `clinks`, `rustles` or `softs`, else a knock), so that the
// picture feels touched. The miss still counts as one (the ripple's onMiss is
// called as for any other).
//
// Timeline: start → the sounds are loaded (a missing one stays silent) and an
// audio source added here; the ripple is told to ask here first → a miss on a prop of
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
    // Props by their names in the props table ("pot" for "prop_3_pot").
    std::vector<std::string> clinks;
    std::vector<std::string> rustles;
    std::vector<std::string> softs;
    std::string knockSound = "Sounds/prop_knock";
    std::string clinkSound = "Sounds/prop_clink";
    std::string rustleSound = "Sounds/prop_rustle";
    std::string softSound = "Sounds/prop_soft";
    float volume = 0.35f;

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
    using Clip = std::shared_ptr<const platform::AudioClip>;
    bool react(platform::Vec2 world);
    void sound(const platform::GameObject& prop);
    std::vector<Rocking> rocking_;
    Clip knock_, clink_, rustle_, soft_;
    platform::Handle<platform::AudioSource> source_;
};

}  // namespace game
