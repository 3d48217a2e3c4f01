#include "game/GameComponents.h"

#include "game/stage/ImageLoader.h"
#include "game/stage/MoveAlbum.h"
#include "game/stage/MoveHome.h"
#include "game/stage/MoveStage.h"
#include "game/stage/RandomCat.h"

namespace game {

void registerGameComponents(platform::ComponentRegistry& registry) {
    registry.add<MoveStage>("MoveStage").method("MoveRandomStage", &MoveStage::MoveRandomStage);
    registry.add<MoveHome>("MoveHome").method("MoveHomePage", &MoveHome::MoveHomePage);
    registry.add<MoveAlbum>("MoveAlbum").method("MoveAlbumPage", &MoveAlbum::MoveAlbumPage);
    registry.add<ImageLoader>("ImageLoader");
    registry.add<RandomCat>("RandomCat")
        .field("imgLoad", &RandomCat::imgLoad)
        .field("q0", &RandomCat::q0)
        .field("q1", &RandomCat::q1)
        .field("q2", &RandomCat::q2)
        .field("q3", &RandomCat::q3)
        .method("SetCatQuestion", &RandomCat::SetCatQuestion);
}

}  // namespace game
