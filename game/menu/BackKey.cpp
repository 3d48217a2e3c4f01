/*
 * Answers one Back press with one step, taking the first case that applies: the consent form, an
 * open panel, the quit prompt, the pause panel, then loading kTopScene. Back() is also registered
 * as a method, so it can run without the key.
 */
#include "game/menu/BackKey.h"

#include "game/stage/SceneNames.h"
#include "platform/ComponentRegistry.h"
#include "platform/Runtime.h"

namespace game {

void BackKey::describe(platform::ComponentTypeBuilder<BackKey>& type) {
    type.field("panels", &BackKey::panels)
        .field("quitPrompt", &BackKey::quitPrompt)
        .field("pausePanel", &BackKey::pausePanel)
        .method("Back", &BackKey::Back);
}

void BackKey::onUpdate() {
    if (runtime().input().pressed("Back")) {
        Back();
    }
}

void BackKey::Back() {
    if (runtime().ads().consentFormWanted()) {
        return;  // the consent form waits for one of its two answers; Back is neither
    }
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
        // Returns even when the host can't quit, so a screen with a prompt never falls through to
        // the pause panel or the scene load.
        return;
    }
    if (platform::GameObject* pause = pausePanel.get()) {
        pause->setActive(true);
        return;
    }
    runtime().loadScene(kTopScene);
}

}  // namespace game
