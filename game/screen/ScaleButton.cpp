#include "game/screen/ScaleButton.h"

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Tween.h"

namespace game {

void ScaleButton::describe(platform::ComponentTypeBuilder<ScaleButton>& type) {
    type.field("button", &ScaleButton::button)
        .field("scaleDuration", &ScaleButton::scaleDuration)
        .field("scaleFactor", &ScaleButton::scaleFactor);
}

void ScaleButton::onStart() {
    initialScale_ = button.require("ScaleButton.button").gameObject().localScale();
    StartContinuousAnimation();
}

void ScaleButton::StartContinuousAnimation() {
    platform::GameObject& target = button.require("ScaleButton.button").gameObject();
    platform::Vec3 enlarged{initialScale_.x * scaleFactor, initialScale_.y * scaleFactor,
                            initialScale_.z * scaleFactor};
    // Owned by the button's object rather than this one: the pulse lives exactly
    // as long as the button, and nothing here stops it.
    runtime()
        .tweens()
        .newSequence(target)
        .append(platform::scaleTo(target, enlarged, scaleDuration, platform::Ease::OutBack))
        .setLoops(-1, platform::LoopType::Yoyo);
}

}  // namespace game
