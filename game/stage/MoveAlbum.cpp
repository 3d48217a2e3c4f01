#include "game/stage/MoveAlbum.h"

#include "game/stage/SceneNames.h"
#include "platform/Runtime.h"

namespace game {

void MoveAlbum::MoveAlbumPage() {
    runtime().loadScene(kAlbumScene);
}

}  // namespace game
