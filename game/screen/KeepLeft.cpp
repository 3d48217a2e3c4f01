#include "game/screen/KeepLeft.h"

#include "platform/ComponentRegistry.h"
#include "platform/Errors.h"

namespace game {

void KeepLeft::describe(platform::ComponentTypeBuilder<KeepLeft>& type) {
    type.field("targetRect", &KeepLeft::targetRect);
}

void KeepLeft::onStart() {
    platform::GameObject& target = targetRect.require("KeepLeft.targetRect");
    if (!target.hasRect()) {
        // rect() would quietly give it one; an element placed by position is a content error.
        throw platform::MissingObjectError("KeepLeft.targetRect: " + target.path() +
                                           " is not a UI element (it has no rect)");
    }
    platform::RectData& r = target.rect();
    r.anchorMin = {0, 0};
    r.anchorMax = {0, 1};
    // With both anchors on the left edge the size delta's x is the width.
    float width = r.sizeDelta.x;
    r.anchoredPosition = {width * 0.5f, 0};
}

}  // namespace game
