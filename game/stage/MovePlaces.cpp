/*
 * Requests the Places scene by its shared name when its registered method is called; it keeps no
 * state.
 */
#include "game/stage/MovePlaces.h"

#include "game/stage/SceneNames.h"
#include "platform/ComponentRegistry.h"
#include "platform/Runtime.h"

namespace game {

void MovePlaces::describe(platform::ComponentTypeBuilder<MovePlaces>& type) {
    type.method("MovePlacesPage", &MovePlaces::MovePlacesPage);
}

void MovePlaces::MovePlacesPage() {
    runtime().loadScene(kPlacesScene);
}

}  // namespace game
