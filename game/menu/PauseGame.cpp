/*
 * Keeps the runtime's paused flag equal to the panel's visibility. Every path goes through
 * follow(), which acts only on a difference, so the check made each frame doesn't repeat an
 * announcement.
 */
#include "game/menu/PauseGame.h"

#include "platform/ComponentRegistry.h"
#include "platform/Runtime.h"

namespace game {

void PauseGame::describe(platform::ComponentTypeBuilder<PauseGame>& type) {
    type.field("panel", &PauseGame::panel)
        .method("Pause", &PauseGame::Pause)
        .method("Resume", &PauseGame::Resume);
}

void PauseGame::Pause() {
    panel.require("PauseGame.panel").setActive(true);
    follow(true);
}

void PauseGame::Resume() {
    panel.require("PauseGame.panel").setActive(false);
    follow(false);
}

void PauseGame::onUpdate() {
    const platform::GameObject* p = panel.get();
    // A missing panel counts as hidden, so the game can't stay paused without one.
    follow(p != nullptr && p->activeSelf());
}

void PauseGame::onDestroy() {
    // The flag lives in the runtime and would outlast this component.
    follow(false);
}

void PauseGame::follow(bool shown) {
    if (runtime().gamePaused() != shown) {
        runtime().setGamePaused(shown);
        runtime().announce(shown ? "Paused" : "Resumed");
    }
}

}  // namespace game
