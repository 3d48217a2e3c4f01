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
//
// Timeline: start → 1 s → WireCatButtons → tap → find → flight → arrival → 2 s → "Clear".
//   start    the run's RoundFinds (kept by GameSession) is emptied for the new
//            round, WireCatButtons is started as a routine on this object (its
//            first step is the wait), then 16 meows are loaded onto a new
//            "Meows" source and the music player found among the loaded
//            objects switches track (without one, a warning and no music).
//   1 s      WireCatButtons: the question is read from the run's
//            RandomCat::instance, whose own start sets it; the wait is what
//            makes sure it has run. The button of each child "neko_<id>" of
//            parentObject gets a listener; a child missing or without a button
//            is skipped. Empty slots of a short question count as found; an
//            empty one plays `clear` and moves on 2 s later by itself. Taps
//            before this do nothing.
//   tap      find: the slot's flag is set at once, the cat is appended to the
//            saved collection if new (the store saves it on its own flush) and
//            to RoundFinds, marked whether it was new; PlayRandomMeow, then
//            Vibrate, "order:<k>" in the log and the flight to q<k>:
//            moveDuration long, joined by the scale to the arrival size over
//            flashDuration, both cubic ease-out.
//   arrival  upright, p<k> plays; if all four flags are set (cats still in
//            flight count, their flags were set at their taps) `clear` plays
//            and a 2 s wait starts, after which "Clear" is requested.
// Everything pending belongs to the stage's objects and ends with the scene.
// Set() runs WireCatButtons again, wait included, and so adds a second
// listener to each button.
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
    void SetCatStatus(int32_t order);
    void PlayRandomMeow();
    void SetSounds();
    void SetBGM();
    void Vibrate();
    platform::Routine WireCatButtons();
    void Set();
    void CollectAllCat();

    // Whether question slot `order` has been found. A slot outside 0 to 3
    // throws std::out_of_range, here and wherever a slot is named.
    [[nodiscard]] bool found(int32_t order) const { return slotFound_[SlotIndex(order)]; }

  protected:
    void onStart() override;

  private:
    platform::Routine DelayedCollectAllCat();
    void PlayAnimation(platform::GameObject& neko, int32_t order);
    void Arrive(platform::GameObject& neko, platform::ParticleEffect& effect);
    bool AllFound() const;
    void AnnounceFinds();
    static size_t SlotIndex(int32_t order);

    std::array<bool, kSlotCount> slotFound_{false, false, false, false};
    size_t asked_ = 0;  // how many of the slots the question fills
    bool clearAnnounced_ = false;
};

}  // namespace game
