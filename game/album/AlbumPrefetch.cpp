/*
 * Asks the runtime ahead of time for the album's pictures and repeats the whole round on a timer.
 * onStart compares the lengths of the two parallel lists once, and ask then indexes both by the
 * same position without checking again. ask also stamps the time from which onUpdate measures the
 * next round.
 */
#include "game/album/AlbumPrefetch.h"

#include <algorithm>
#include <string>

#include "game/stage/CatStageConst.h"
#include "platform/ComponentRegistry.h"
#include "platform/Errors.h"
#include "platform/Runtime.h"

namespace game {

void AlbumPrefetch::describe(platform::ComponentTypeBuilder<AlbumPrefetch>& type) {
    type.field("imgLoad", &AlbumPrefetch::imgLoad)
        .field("cards", &AlbumPrefetch::cards)
        .field("cardSize", &AlbumPrefetch::cardSize)
        .field("pictures", &AlbumPrefetch::pictures)
        .field("pictureSizes", &AlbumPrefetch::pictureSizes);
}

void AlbumPrefetch::onStart() {
    if (pictures.size() != pictureSizes.size()) {
        throw platform::SceneError("AlbumPrefetch on " + gameObject().path() + ": " +
                                   std::to_string(pictures.size()) + " pictures but " +
                                   std::to_string(pictureSizes.size()) + " pictureSizes");
    }
    ask();
}

void AlbumPrefetch::onUpdate() {
    if (runtime().time() - askedAt_ >= kAskAgainSeconds) {
        ask();
    }
}

void AlbumPrefetch::ask() {
    // Stamped before the early returns, so a round that asks for nothing still waits the full
    // interval and is not retried every frame.
    askedAt_ = runtime().time();
    platform::Runtime& rt = runtime();
    if (!rt.prefetchesPictures()) {
        return;
    }
    for (size_t i = 0; i < pictures.size(); ++i) {
        rt.prefetchPicture(rt.resources().loadSprite(pictures[i]), gameObject(), pictureSizes[i]);
    }
    // With 12 cards and 10 cats this gives 10, so ids 0 to 9 are asked for. At zero or below the
    // loader is not needed, and imgLoad may stay unset.
    int32_t n = std::min(cards, CatStageConst::CAT_COUNT());
    if (n <= 0) {
        return;
    }
    const ImageLoader& loader = imgLoad.require("AlbumPrefetch.imgLoad");
    for (int32_t id = 0; id < n; ++id) {
        rt.prefetchPicture(loader.GetImageById(id), gameObject(), cardSize);
    }
}

}  // namespace game
