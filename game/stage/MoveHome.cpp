#include "game/stage/MoveHome.h"

#include "game/stage/SceneNames.h"
#include "platform/Runtime.h"

namespace game {

void MoveHome::MoveHomePage() {
    runtime().loadScene(kTopScene);
}

}  // namespace game
