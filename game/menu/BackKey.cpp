/*
 * Turns a Back press, or a direct call to Back, into at most one step: hide a panel, offer to
 * quit, or load the top scene.
 */
#include "game/menu/BackKey.h"

#include "game/stage/SceneNames.h"
#include "platform/ComponentRegistry.h"
#include "platform/Runtime.h"

namespace game {

void BackKey::describe(platform::ComponentTypeBuilder<BackKey>& type) {
    type.field("panels", &BackKey::panels)
        .field("quitPrompt", &BackKey::quitPrompt)
        .method("Back", &BackKey::Back);
}

void BackKey::onUpdate() {
    if (runtime().input().pressed("Back")) {
        Back();
    }
}

void BackKey::Back() {
    // Handles that give no object are skipped, so an unset or destroyed panel does not block those
    // after it.
    for (const auto& handle : panels) {
        if (platform::GameObject* panel = handle.get(); panel != nullptr && panel->activeSelf()) {
            panel->setActive(false);
            return;
        }
    }
    if (platform::GameObject* prompt = quitPrompt.get()) {
        if (runtime().canQuit()) {
            prompt->setActive(true);
        }
        // Returns whether or not the prompt was shown, so a screen that has one does not go on to
        // load a scene.
        return;
    }
    runtime().loadScene(kTopScene);
}

}  // namespace game
