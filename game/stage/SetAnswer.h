#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Particles.h"
#include "platform/Resources.h"
#include "platform/Routine.h"

namespace game {

// Turns taps on the stage's hidden question cats into finds: one second after
// the stage starts it wires the cats' buttons; each find is saved to the
// collection, meows, vibrates and flies to its question slot; once all four
// slots are found the clear effect plays and the clear screen follows.
class SetAnswer : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<SetAnswer>& type);

    static constexpr int32_t kMeowCount = 16;
    static constexpr int32_t kSlotCount = 4;

    std::vector<std::shared_ptr<const platform::AudioClip>> audioList;
    platform::Handle<platform::AudioSource> audioSource;
    platform::Handle<platform::GameObject> parentObject;
    platform::Handle<platform::GameObject> q0;
    platform::Handle<platform::GameObject> q1;
    platform::Handle<platform::GameObject> q2;
    platform::Handle<platform::GameObject> q3;
    platform::Handle<platform::ParticleEffect> p0;
    platform::Handle<platform::ParticleEffect> p1;
    platform::Handle<platform::ParticleEffect> p2;
    platform::Handle<platform::ParticleEffect> p3;
    float flashDuration = 0.2f;
    float moveDuration = 1.0f;
    platform::Handle<platform::ParticleEffect> clear;

    void CorrectAnswer(platform::GameObject& neko, int32_t order, int32_t catId);
    void SetCatStatus(int32_t orderId);
    void RandomNya();
    void SetSounds();
    void SetBGM();
    void Vive();
    platform::Routine SetCatImages();
    void Set();
    void CollectAllCat();

    // Whether question slot `order` has been found. A slot outside 0 to 3
    // throws std::out_of_range, here and wherever a slot is named.
    [[nodiscard]] bool found(int32_t order) const { return isCat[slotIndex(order)]; }

  protected:
    void onStart() override;

  private:
    platform::Routine DelayedCollectAllCat();
    void PlayAnimation(platform::GameObject& neko, int32_t order);
    void Arrive(platform::GameObject& neko, platform::ParticleEffect& effect);
    bool allFound() const;
    static size_t slotIndex(int32_t order);

    std::array<bool, kSlotCount> isCat{false, false, false, false};
};

}  // namespace game
