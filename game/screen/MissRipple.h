#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

namespace game {

// Answers a touch on the picture that finds nothing (no button that does
// anything) with a ripple spreading from the finger and a soft sound. Nothing
// else happens: a wrong tap costs nothing.
//
// Timeline: start → the sound is loaded and an audio source added here →
// every frame the ripples grow and fade, and those over `duration` are
// destroyed → a touch that began in this frame inside `area` on nothing that
// answers → a copy of rippleTemplate at its point under this object, and the
// sound once.
class MissRipple : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<MissRipple>& type);

    // Only touches inside this element's rectangle count.
    platform::Handle<platform::GameObject> area;
    // Copied under this object at each miss; it should be a small ring picture.
    platform::Handle<platform::GameObject> rippleTemplate;
    std::string sound = "Sounds/miss";
    float volume = 0.35f;
    float duration = 0.45f;
    float growth = 2.2f;

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    struct Ripple {
        platform::Handle<platform::GameObject> object;
        double bornAt;
    };
    void spread();
    std::vector<Ripple> ripples_;
    std::shared_ptr<const platform::AudioClip> clip_;
    platform::Handle<platform::AudioSource> source_;
};

}  // namespace game
