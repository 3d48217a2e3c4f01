/*
 * Registers MoveAlbumPage by name, so that a button can call it, and has it request the album
 * scene.
 */
#include "game/stage/MoveAlbum.h"

#include "game/stage/SceneNames.h"
#include "platform/ComponentRegistry.h"
#include "platform/Runtime.h"

namespace game {

void MoveAlbum::describe(platform::ComponentTypeBuilder<MoveAlbum>& type) {
    type.method("MoveAlbumPage", &MoveAlbum::MoveAlbumPage);
}

void MoveAlbum::MoveAlbumPage() {
    runtime().loadScene(kAlbumScene);
}

}  // namespace game
