/*
 * Runs a stage's round from the wiring of the cat buttons to the request for the clear screen.
 * WireCatButtons ties each button to CorrectAnswer with its slot number; CorrectAnswer marks the
 * slot, records the find and starts the flight, and the flight's end calls Arrive. slotFound_
 * links these steps: it is written at wiring and at taps, and read at arrival to decide whether
 * the round is over. Listeners and tween callbacks hold handles and look them up when they run,
 * because the scene's objects may have gone by then.
 */
#include "game/stage/SetAnswer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "game/GameSession.h"
#include "game/audio/BGMPlayer.h"
#include "game/progress/FoundDates.h"
#include "game/progress/RevealStore.h"
#include "game/screen/DeviceClass.h"
#include "game/stage/ArrivalScale.h"
#include "game/stage/RandomCat.h"
#include "game/stage/SceneNames.h"
#include "platform/ComponentRegistry.h"
#include "platform/Runtime.h"
#include "platform/Tween.h"
#include "platform/Ui.h"

namespace game {

using platform::GameObject;
using platform::Handle;

namespace {

// "Stage 7: find these four cats", from the scene "Stage7".
std::string StageIntroduction(std::string scene, size_t cats) {
    // Indexed by the count itself, so the first entry only fills the place of zero; zero and one
    // return before the table is read.
    static constexpr std::array<const char*, 5> kWords{"", "one", "two", "three", "four"};
    // rfind from position 0 matches only at the start of the string. The length test keeps a bare
    // "Stage" from gaining a trailing space.
    if (scene.rfind("Stage", 0) == 0 && scene.size() > 5) {
        scene.insert(5, " ");
    }
    if (cats == 0) {
        return scene + ": nothing to find";
    }
    if (cats == 1) {
        return scene + ": find this one cat";
    }
    std::string count = cats < kWords.size() ? kWords[cats] : std::to_string(cats);
    return scene + ": find these " + count + " cats";
}

}  // namespace

void SetAnswer::describe(platform::ComponentTypeBuilder<SetAnswer>& type) {
    type.field("audioList", &SetAnswer::audioList)
        .field("parentObject", &SetAnswer::parentObject)
        .field("q0", &SetAnswer::q0)
        .field("q1", &SetAnswer::q1)
        .field("q2", &SetAnswer::q2)
        .field("q3", &SetAnswer::q3)
        .field("p0", &SetAnswer::p0)
        .field("p1", &SetAnswer::p1)
        .field("p2", &SetAnswer::p2)
        .field("p3", &SetAnswer::p3)
        .field("flashDuration", &SetAnswer::flashDuration)
        .field("moveDuration", &SetAnswer::moveDuration)
        .field("clear", &SetAnswer::clear)
        .method("Set", &SetAnswer::Set)
        .method("CollectAllCat", &SetAnswer::CollectAllCat);
}

// The finds are emptied before any button is wired, so none of this round's can be lost. The
// sounds can be set up after the routine is started, because its first step is a wait and no tap
// is answered until that is over.
void SetAnswer::onStart() {
    GameSession::of(runtime()).roundFinds.clear();
    runtime().startRoutine(gameObject(), WireCatButtons());
    SetSounds();
    SetBGM();
}

void SetAnswer::Set() {
    runtime().startRoutine(gameObject(), WireCatButtons());
}

platform::Routine SetAnswer::WireCatButtons() {
    co_await platform::WaitSeconds{1};
    // Sharing the list keeps this question alive and unchanged for the listeners below, even if
    // the RandomCat later replaces its selectedCatIds with a new one.
    std::shared_ptr<RandomCat::CatList> question =
        RandomCat::instance(runtime()).require("RandomCat.instance").selectedCatIds;
    GameObject& parent = parentObject.require("SetAnswer.parentObject");
    Handle<SetAnswer> self = platform::handleOf(*this);
    for (size_t k = 0; k < question->size(); ++k) {
        GameObject* child = parent.findChild("neko_" + std::to_string((*question)[k]));
        auto* button = child != nullptr ? child->getComponent<platform::Button>() : nullptr;
        if (button == nullptr) {
            continue;
        }
        Handle<GameObject> neko = child->handle();
        // The slot number is the cat's position in the question, the same order in which RandomCat
        // fills its pictures, so a cat flies to the slot that shows it.
        button->onClick.addListener([self, neko, question, k] {
            SetAnswer* answer = self.get();
            GameObject* cat = neko.get();
            if (answer != nullptr && cat != nullptr && k < question->size()) {
                answer->CorrectAnswer(*cat, static_cast<int32_t>(k), (*question)[k]);
            }
        });
    }
    // The number of cats really asked for is kept apart from the flags, because the loop below
    // also marks the unused slots as found. It must be set before the introduction and any find
    // are announced.
    asked_ = std::min(question->size(), slotFound_.size());
    runtime().announce(StageIntroduction(runtime().activeSceneName(), asked_));
    // A question of fewer than four cats (a scene without a stage number)
    // must still end: its empty slots count
    // as found, and a stage with nothing to find moves on by itself.
    for (size_t k = question->size(); k < slotFound_.size(); ++k) {
        SetCatStatus(static_cast<int32_t>(k));
    }
    // With no cats there is no tap and so no arrival to end the round; this branch does the ending
    // that Arrive does otherwise. Here the clear effect may be unset, and the stage still moves
    // on.
    if (question->empty()) {
        runtime().log().warning("stage " + runtime().activeSceneName() +
                                " has no cats left to ask for; moving on");
        if (platform::ParticleEffect* effect = clear.get()) {
            effect->Play();
        }
        runtime().announce("Stage clear");
        runtime().startRoutine(gameObject(), DelayedCollectAllCat());
    }
}

void SetAnswer::CorrectAnswer(GameObject& neko, int32_t order, int32_t catId) {
    // Read before SetCatStatus sets the flag; afterwards every tap would look like a repeat and no
    // find would be announced.
    bool first = !found(order);
    SetCatStatus(order);
    if (first) {
        AnnounceFinds();
    }
    // recordFind tells whether the cat was new to the collection. The date is recorded only then,
    // so finding the same cat in a later round leaves its first date alone.
    const bool isNew = RevealStore::recordFind(runtime().store(), catId);
    if (isNew) {
        FoundDates::record(runtime().store(), catId, runtime().today());
    }
    GameSession::of(runtime()).roundFinds.add(catId, isNew);
    PlayRandomMeow();
    PlayAnimation(neko, order);
}

// Every slot number passes through here before it is used as an index. The range is tested while
// the number is still signed, since a negative one cast to size_t would become a huge index.
size_t SetAnswer::SlotIndex(int32_t order) {
    if (order < 0 || order >= kSlotCount) {
        throw std::out_of_range("SetAnswer: there is no question slot " + std::to_string(order) +
                                "; the slots are 0 to " + std::to_string(kSlotCount - 1));
    }
    return static_cast<size_t>(order);
}

void SetAnswer::SetCatStatus(int32_t order) {
    slotFound_[SlotIndex(order)] = true;
}

// Returns early on an empty list, as there would be no valid index to draw. A null clip stays in
// the list and can be drawn, in which case this find is silent.
void SetAnswer::PlayRandomMeow() {
    if (audioList.empty()) {
        return;
    }
    int32_t at = runtime().random().range(0, static_cast<int32_t>(audioList.size()));
    const auto& clip = audioList[static_cast<size_t>(at)];
    if (clip) {
        audioSource.require("SetAnswer.audioSource").playOneShot(clip);
    }
}

void SetAnswer::SetSounds() {
    GameObject& holder = runtime().createObject("Meows");
    auto& source = holder.addComponent<platform::AudioSource>();
    audioSource = platform::handleOf(source);
    source.setVolume(0.2f);
    // Clips are appended as "Sounds/0" to "Sounds/15", so any that audioList already holds remain
    // in the draw.
    for (int32_t i = 0; i < kMeowCount; ++i) {
        audioList.push_back(runtime().resources().loadAudioClip("Sounds/" + std::to_string(i)));
    }
}

void SetAnswer::SetBGM() {
    BGMPlayer* player = runtime().findObjectOfType<BGMPlayer>();
    if (player == nullptr) {
        runtime().log().warning("no music player is loaded; the stage plays without music");
        return;
    }
    player->PlayBGM();
}

void SetAnswer::Vibrate() {
    switch (runtime().device().platform) {
        case platform::PlatformKind::Android:
            runtime().vibrator().vibrate(100);
            break;
        case platform::PlatformKind::IOS:
            runtime().vibrator().impact(platform::ImpactStrength::Medium);
            break;
        case platform::PlatformKind::Other:
            break;
    }
}

void SetAnswer::CollectAllCat() {
    runtime().loadScene(kClearScene);
}

platform::Routine SetAnswer::DelayedCollectAllCat() {
    co_await platform::WaitSeconds{2};
    CollectAllCat();
}

// Counts only the first asked_ flags. In a two-cat question the last two are set from the start,
// so after one find counting all four would announce "Found 3 of 2" instead of "Found 1 of 2".
void SetAnswer::AnnounceFinds() {
    auto asked = slotFound_.begin() + static_cast<std::ptrdiff_t>(asked_);
    auto found = std::count(slotFound_.begin(), asked, true);
    runtime().announce("Found " + std::to_string(found) + " of " + std::to_string(asked_));
}

// Tests all four flags whatever the question's size, which works for a short one because
// WireCatButtons has set the flags of its unused slots.
bool SetAnswer::AllFound() const {
    return std::all_of(slotFound_.begin(), slotFound_.end(), [](bool b) { return b; });
}

void SetAnswer::PlayAnimation(GameObject& neko, int32_t order) {
    Vibrate();
    runtime().log().info("order:" + std::to_string(order));
    const std::array<const Handle<GameObject>*, 4> slots{&q0, &q1, &q2, &q3};
    const std::array<const Handle<platform::ParticleEffect>*, 4> effects{&p0, &p1, &p2, &p3};
    // The slot number is checked before either array is indexed.
    size_t k = SlotIndex(order);
    GameObject& slot = slots[k]->require("SetAnswer.q" + std::to_string(k));
    Handle<platform::ParticleEffect> effect = *effects[k];
    const ArrivalScale arrival =
        IsTablet(runtime().device()) ? kTabletArrivalScale : kPhoneArrivalScale;
    const platform::Vec3 scale{arrival.x, arrival.y, 1};

    platform::Sequence& seq = runtime().tweens().newSequence(neko);
    // moveBy takes a distance, not a target, so the offset is measured in world space from where
    // the cat is now. This holds even if the cat and the slot have different parents.
    platform::Vec3 offset = slot.worldPosition() - neko.worldPosition();
    seq.append(platform::moveBy(neko, offset, moveDuration, platform::Ease::OutCubic));
    // Joined, not appended, so the scaling runs alongside the move. With the defaults it is done
    // 0.2 s into a flight of 1 s, and the cat travels the rest at its arrival size.
    seq.join(platform::scaleTo(neko, scale, flashDuration, platform::Ease::OutCubic));
    Handle<SetAnswer> self = platform::handleOf(*this);
    Handle<GameObject> cat = neko.handle();
    // Runs at the end of the flight, long after this call has returned, so everything it needs is
    // captured by value. The slot's particle effect is required only at that point.
    seq.appendCallback([self, cat, effect, k] {
        SetAnswer* answer = self.get();
        GameObject* c = cat.get();
        if (answer != nullptr && c != nullptr) {
            answer->Arrive(*c, effect.require("SetAnswer.p" + std::to_string(k)));
        }
    });
}

void SetAnswer::Arrive(GameObject& neko, platform::ParticleEffect& effect) {
    neko.setWorldRotation(0);
    effect.Play();
    if (AllFound()) {
        clear.require("SetAnswer.clear").Play();
        // Several arrivals can find all flags set. If the last two cats are tapped 0.5 s apart,
        // both flags are set before the earlier one lands, so both landings get here; this flag
        // keeps the announcement to one.
        if (!clearAnnounced_) {
            clearAnnounced_ = true;
            runtime().announce("Stage clear");
        }
        runtime().startRoutine(gameObject(), DelayedCollectAllCat());
    }
}

}  // namespace game
