/*
 * Registers MoveHomePage by name, so that a button can call it, and has it request the home scene.
 */
#include "game/stage/MoveHome.h"

#include "game/stage/SceneNames.h"
#include "platform/ComponentRegistry.h"
#include "platform/Runtime.h"

namespace game {

void MoveHome::describe(platform::ComponentTypeBuilder<MoveHome>& type) {
    type.method("MoveHomePage", &MoveHome::MoveHomePage);
}

void MoveHome::MoveHomePage() {
    runtime().loadScene(kTopScene);
}

}  // namespace game
