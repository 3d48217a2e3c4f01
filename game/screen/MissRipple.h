#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Input.h"
#include "platform/Ui.h"

namespace game {

// Answers a touch on the picture that finds nothing (no button that does
// anything) with a ripple spreading from the finger and a soft sound. Nothing
// else happens: a wrong tap costs nothing.
//
// Timeline: start → the sound is loaded and an audio source added here →
// every frame the ripples grow and fade, and those over `duration` are
// destroyed → a finger lands alone inside `area` on nothing that answers →
// it lifts without having moved past the drag threshold → a copy of
// rippleTemplate at its landing point under this object, the sound once, and
// onMiss.
// Waiting for the lift keeps pans and pinches of the picture silent.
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
    // Called at each miss, after its ripple.
    platform::Event onMiss;
    // Asked first at each miss, with where it landed: true when it answered
    // the miss itself (a prop that rocks and sounds), and no ripple or sound is made.
    std::function<bool(platform::Vec2 world)> answerFirst;

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    struct Ripple {
        platform::Handle<platform::GameObject> object;
        double bornAt;
    };
    // A finger that landed on a miss and may still turn out to be a tap.
    struct Candidate {
        int fingerId;
        platform::Vec2 screenAt;
        platform::Vec3 worldAt;
    };
    void spread();
    void watch(const platform::Touch& touch);
    void ripple(platform::Vec3 at);
    std::optional<Candidate> candidate_;
    std::vector<Ripple> ripples_;
    std::shared_ptr<const platform::AudioClip> clip_;
    platform::Handle<platform::AudioSource> source_;
};

}  // namespace game
