/*
 * Follows one finger from landing to lift and turns it into a miss. The landing frame tests the
 * spot and stores a candidate; later frames drop it or, at the lift, hand its landing point to
 * ripple(). Each frame advances the existing ripples before it reads input, so a new one is first
 * scaled and faded on the next frame.
 */
#include "game/screen/MissRipple.h"

#include <algorithm>
#include <cmath>

#include "platform/ComponentRegistry.h"
#include "platform/Errors.h"
#include "platform/Input.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/Ui.h"

namespace game {

namespace {

// Whether a tap on `hit` does something: a button with a call or a listener on it or above it.
bool answers(platform::GameObject* hit) {
    // The nearest button upward decides alone: when it is not interactable or has nothing to call,
    // the search ends with false even if a button further up would answer, and the tap can count
    // as a miss.
    for (platform::GameObject* o = hit; o != nullptr; o = o->parent()) {
        if (auto* b = o->getComponent<platform::Button>()) {
            return b->interactable && (!b->sceneCalls.empty() || b->onClick.listenerCount() > 0);
        }
    }
    return false;
}

}  // namespace

void MissRipple::describe(platform::ComponentTypeBuilder<MissRipple>& type) {
    type.field("area", &MissRipple::area)
        .field("rippleTemplate", &MissRipple::rippleTemplate)
        .field("sound", &MissRipple::sound)
        .field("volume", &MissRipple::volume)
        .field("duration", &MissRipple::duration)
        .field("growth", &MissRipple::growth);
}

void MissRipple::onStart() {
    clip_ = runtime().resources().loadAudioClip(sound);
    auto& s = gameObject().addComponent<platform::AudioSource>();
    s.setVolume(volume);
    source_ = platform::handleOf(s);
}

void MissRipple::onUpdate() {
    spread();
    const platform::Input& input = runtime().input();
    // Zero touches end here too, so no candidate outlives its finger. A finger that stays down
    // after a pinch has none either, until a new touch begins.
    if (input.touchCount() != 1) {
        candidate_.reset();  // a second finger makes it a pinch, never a tap
        return;
    }
    watch(input.touches().front());
}

void MissRipple::watch(const platform::Touch& touch) {
    platform::Runtime& rt = runtime();
    if (touch.phase == platform::TouchPhase::Began) {
        candidate_.reset();
        platform::GameObject& where = area.require("MissRipple.area");
        platform::Camera* camera = rt.mainCamera();
        if (camera == nullptr) {
            throw platform::MissingObjectError("MissRipple on " + gameObject().path() +
                                               ": the scene has no active main camera");
        }
        const platform::Vec3 world =
            camera->screenToWorldPoint({touch.position.x, touch.position.y, 0}, rt.screenSize());
        if (where.containsWorldPoint(world.xy()) && !answers(rt.hitTest(touch.position))) {
            candidate_ = Candidate{touch.fingerId, touch.position, world};
        }
        return;
    }
    if (!candidate_ || candidate_->fingerId != touch.fingerId) {
        return;
    }
    const platform::Vec2 d = touch.position - candidate_->screenAt;
    // Tested before the lift, so a finger that lifts beyond the threshold in the same frame is
    // still a drag. The distance is straight from the landing point: an offset of (3, 4) counts as
    // 5.
    if (std::sqrt(d.x * d.x + d.y * d.y) >= platform::dragThreshold(rt.screenSize())) {
        candidate_.reset();  // a drag of the picture
        return;
    }
    if (touch.phase == platform::TouchPhase::Ended) {
        const platform::Vec3 at = candidate_->worldAt;
        candidate_.reset();
        ripple(at);
    } else if (touch.phase == platform::TouchPhase::Cancelled) {
        candidate_.reset();
    }
}

void MissRipple::ripple(platform::Vec3 at) {
    if (answerFirst && answerFirst(at.xy())) {
        onMiss.invoke();  // it made its own sound
        return;
    }
    platform::Runtime& rt = runtime();
    platform::GameObject& copy = rt.instantiate(rippleTemplate.require("MissRipple.rippleTemplate"),
                                                at, 0.0f, &gameObject());
    copy.setActive(true);
    ripples_.push_back({copy.handle(), rt.time()});
    if (clip_ != nullptr) {
        source_.require("MissRipple's audio source").playOneShot(clip_);
    }
    onMiss.invoke();
}

// Each ripple grows and fades, and goes when it has faded.
void MissRipple::spread() {
    const double now = runtime().time();
    for (Ripple& r : ripples_) {
        platform::GameObject* o = r.object.get();
        if (o == nullptr) {
            continue;
        }
        // With the default duration 0.45 and growth 2.2, a ripple 0.225 seconds old has t = 0.5,
        // eased = 0.75, scale 0.4 + 1.8 * 0.75 = 1.75 and alpha 0.4. The cap at 1 keeps a late
        // frame from overshooting.
        const float t = static_cast<float>(std::min(1.0, (now - r.bornAt) / duration));
        const float eased = 1 - (1 - t) * (1 - t);
        const float s = 0.4f + (growth - 0.4f) * eased;
        o->setLocalScale({s, s, 1});
        if (auto* img = o->getComponent<platform::Image>()) {
            img->color.a = 0.8f * (1 - t);
        }
        if (t >= 1) {
            runtime().destroy(*o);
            // Emptying the handle lets the erase after the loop drop this entry in the same frame,
            // whenever the object itself goes.
            r.object = {};
        }
    }
    std::erase_if(ripples_, [](const Ripple& r) { return !r.object.alive(); });
}

}  // namespace game
