/*
 * Asks the runtime to prepare the album's pictures ahead of time, once at start and again whenever
 * kAskAgainSeconds have passed since the last ask. Each ask covers the listed pictures first, then
 * the first cards by cat id, with the saved collection deciding between picture and silhouette.
 */
#include "game/album/AlbumPrefetch.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "game/progress/RevealStore.h"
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
    // The two lists are read by the same index in ask, so unequal lengths stop here instead of
    // reading past the shorter one.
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
    // Noted before the early returns, so an ask that prefetches nothing also waits the full
    // interval before the next.
    askedAt_ = runtime().time();
    platform::Runtime& rt = runtime();
    if (!rt.prefetchesPictures()) {
        return;
    }
    for (size_t i = 0; i < pictures.size(); ++i) {
        rt.prefetchPicture(rt.resources().loadSprite(pictures[i]), gameObject(), pictureSizes[i]);
    }
    // Ids run from 0 to n - 1, so 12 cards cover ids 0 to 11, and never go beyond the catalogue.
    // With none to show, imgLoad is not required.
    int32_t n = std::min(cards, CatStageConst::CAT_COUNT());
    if (n <= 0) {
        return;
    }
    const ImageLoader& loader = imgLoad.require("AlbumPrefetch.imgLoad");
    // A found cat's card shows its picture, any other its silhouette. Only looks: a collection
    // that cannot be read is the album's to set aside, and shows silhouettes there.
    std::string problem;
    std::optional<CatIdList> list =
        RevealStore::decode(RevealStore::storedText(rt.store()), problem);
    // Stays empty when decoding fails. Stored ids outside the range are harmless, since the set is
    // only asked about ids below n.
    std::set<int32_t> found;
    if (list) {
        found.insert(list->ids().begin(), list->ids().end());
    }
    for (int32_t id = 0; id < n; ++id) {
        rt.prefetchPicture(
            found.contains(id) ? loader.GetImageById(id) : loader.GetSilhouetteById(id),
            gameObject(), cardSize);
    }
}

}  // namespace game
