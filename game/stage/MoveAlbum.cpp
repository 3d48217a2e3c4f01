/*
 * Requests the album scene from two entry points that differ only in a session flag.
 */
#include "game/stage/MoveAlbum.h"

#include "game/GameSession.h"
#include "game/stage/SceneNames.h"
#include "platform/ComponentRegistry.h"
#include "platform/Runtime.h"

namespace game {

void MoveAlbum::describe(platform::ComponentTypeBuilder<MoveAlbum>& type) {
    type.method("MoveAlbumPage", &MoveAlbum::MoveAlbumPage)
        .method("MoveAlbumNewPage", &MoveAlbum::MoveAlbumNewPage);
}

void MoveAlbum::MoveAlbumNewPage() {
    // Kept in the session, not in this component, whose scene is about to be replaced.
    GameSession::of(runtime()).albumOpensOnNew = true;
    runtime().loadScene(kAlbumScene);
}

void MoveAlbum::MoveAlbumPage() {
    runtime().loadScene(kAlbumScene);
}

}  // namespace game
