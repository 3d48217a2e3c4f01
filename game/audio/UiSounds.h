#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Particles.h"
#include "platform/Resources.h"
#include "platform/Ui.h"

namespace game {

// The sounds a screen answers its player with, from one object per scene that
// hears what the scene's other parts do, so none of them plays a sound itself:
// a tap for each of `buttons`, a chime as each of `panels` opens and another
// as it closes, a sparkle when one of the `finds` effects plays (a cat landing
// on its slot), a flourish instead when `setDone` plays (the round's last
// cat), a twinkle when `hintRing` shows, a cheer when one of `cheers` shows
// (the album's banner for a set found whole, in place of its panel's chime),
// and `opening` once as the screen starts (the clear screen's fanfare).
//
// Timeline: start → clips loaded (a missing one stays silent), an audio source
// added here at `volume`, a tap listener on each button, `opening` played →
// the first frame notes what shows and how often each effect has played, but
// cheers for a cheer that shows → every later frame plays what changed since
// the frame before, at most one chime per kind.
class UiSounds : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<UiSounds>& type);

    std::vector<platform::Handle<platform::Button>> buttons;
    std::vector<platform::Handle<platform::GameObject>> panels;
    std::vector<platform::Handle<platform::ParticleEffect>> finds;
    platform::Handle<platform::ParticleEffect> setDone;
    platform::Handle<platform::GameObject> hintRing;
    std::vector<platform::Handle<platform::GameObject>> cheers;
    std::string opening;

    std::string tapSound = "Sounds/tap";
    std::string openSound = "Sounds/panel_open";
    std::string closeSound = "Sounds/panel_close";
    std::string findSound = "Sounds/find";
    std::string setSound = "Sounds/set_complete";
    std::string hintSound = "Sounds/hint";
    std::string cheerSound = "Sounds/set_cheer";
    float volume = 0.25f;

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    using Clip = std::shared_ptr<const platform::AudioClip>;
    void play(const Clip& clip);
    static int32_t plays(const platform::Handle<platform::ParticleEffect>& effect);
    static bool shows(const platform::Handle<platform::GameObject>& object);

    platform::Handle<platform::AudioSource> source_;
    Clip tap_, open_, close_, find_, set_, hint_, cheer_;
    bool watching_ = false;
    std::vector<bool> panelShown_;
    std::vector<int32_t> findPlays_;
    int32_t setPlays_ = 0;
    bool hintShown_ = false;
    std::vector<bool> cheerShown_;
};

}  // namespace game
