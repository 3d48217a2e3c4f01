/*
 * Answers a tap with a short effect. Each frame looks at the first touch, and if it has just
 * begun, its screen point is turned into a world point, a copy of the template is made there and
 * its removal is booked at once. No copy is remembered, so several can be alive together when taps
 * come faster than deleteTime.
 */
#include "game/screen/TapParticle.h"

#include "platform/ComponentRegistry.h"
#include "platform/Errors.h"
#include "platform/Input.h"
#include "platform/Particles.h"
#include "platform/Runtime.h"
#include "platform/Ui.h"

namespace game {

namespace {
// How far in front of the camera the copies appear, in world units.
constexpr float kEffectDepth = 3;
}  // namespace

void TapParticle::describe(platform::ComponentTypeBuilder<TapParticle>& type) {
    type.field("effectTemplate", &TapParticle::effectTemplate)
        .field("parent", &TapParticle::parent)
        .field("deleteTime", &TapParticle::deleteTime);
}

void TapParticle::onStart() {
    const platform::GameObject* effect = effectTemplate.get();
    if (effect == nullptr) {
        return;  // said by the first touch, which needs it
    }
    // A template without a ParticleEffect of its own is simply not prefetched; the touch still
    // copies it.
    if (const auto* burst = effect->getComponent<platform::ParticleEffect>()) {
        runtime().prefetchPicture(burst->sprite, *effect, {burst->size, burst->size});
    }
}

void TapParticle::onUpdate() {
    platform::Runtime& rt = runtime();
    const platform::Input& input = rt.input();
    if (input.touchCount() < 1) {
        return;
    }
    const platform::Touch& touch = input.touches().front();
    if (touch.phase != platform::TouchPhase::Began) {
        return;
    }
    platform::Camera* camera = rt.mainCamera();
    // Checked only once a new touch needs a world point, so a scene without a camera runs until
    // the first tap.
    if (camera == nullptr) {
        throw platform::MissingObjectError("TapParticle on " + gameObject().path() +
                                           ": the scene has no active main camera");
    }
    platform::Vec3 world = camera->screenToWorldPoint(
        {touch.position.x, touch.position.y, kEffectDepth}, rt.screenSize());
    platform::GameObject& copy = rt.instantiate(
        effectTemplate.require("TapParticle.effectTemplate"), world, 0.0f, parent.get());
    rt.destroy(copy, deleteTime);
}

}  // namespace game
