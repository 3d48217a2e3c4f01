/*
 * Works out a button's rectangle from the stored choice by mirroring the one the scene gave it.
 * The first placement that finds a rectangle keeps a copy, and each placement starts from that
 * copy instead of the current rectangle, so choices can change in any order without mirroring
 * twice.
 */
#include "game/screen/StageButtonPlace.h"

#include "platform/ComponentRegistry.h"
#include "platform/Runtime.h"

namespace game {

void StageButtonPlace::describe(platform::ComponentTypeBuilder<StageButtonPlace>& type) {
    type.field("bottomY", &StageButtonPlace::bottomY);
}

StageButtons StageButtonPlace::chosen(const platform::PersistentStore& store) {
    switch (store.getInt(kStoreKey, 0)) {
        case 1:
            return StageButtons::Bottom;
        case 2:
            return StageButtons::BottomLeftHanded;
        default:
            return StageButtons::Top;
    }
}

void StageButtonPlace::onStart() {
    Place(chosen(runtime().store()));
}

void StageButtonPlace::Place(StageButtons where) {
    platform::GameObject& o = gameObject();
    if (!o.hasRect()) {
        runtime().log().warning("StageButtonPlace on " + o.path() +
                                ": the object has no rectangle to place");
        return;
    }
    if (!noted_) {
        scene_ = o.rect();
        noted_ = true;
    }
    platform::RectData r = scene_;
    if (where != StageButtons::Top) {
        // Min and max trade places so that min stays the smaller: anchors from 0.8 to 1 become 0
        // to 0.2, and a pivot of 1 becomes 0.
        r.anchorMin.y = 1 - scene_.anchorMax.y;
        r.anchorMax.y = 1 - scene_.anchorMin.y;
        r.pivot.y = 1 - scene_.pivot.y;
        r.anchoredPosition.y = bottomY;
    }
    if (where == StageButtons::BottomLeftHanded) {
        r.anchorMin.x = 1 - scene_.anchorMax.x;
        r.anchorMax.x = 1 - scene_.anchorMin.x;
        r.pivot.x = 1 - scene_.pivot.x;
        r.anchoredPosition.x = -scene_.anchoredPosition.x;
    }
    o.rect() = r;
}

}  // namespace game
