/*
 * Polls one slot's found flag and, once it is set, plays a delayed pop computed from the time
 * elapsed. foundAt_ carries the state between frames: negative until the find is first seen, then
 * fixed, so the delay and the pop count from one moment.
 */
#include "game/stage/FoundMark.h"

#include <algorithm>

#include "platform/ComponentRegistry.h"
#include "platform/Runtime.h"

namespace game {

void FoundMark::describe(platform::ComponentTypeBuilder<FoundMark>& type) {
    type.field("answer", &FoundMark::answer)
        .field("order", &FoundMark::order)
        .field("mark", &FoundMark::mark)
        .field("slot", &FoundMark::slot)
        .field("slotAlpha", &FoundMark::slotAlpha)
        .field("delay", &FoundMark::delay)
        .field("popDuration", &FoundMark::popDuration);
}

void FoundMark::onUpdate() {
    SetAnswer* a = answer.get();
    platform::GameObject* m = mark.get();
    // A find is noted only while both answer and mark exist; slot may be missing.
    if (a == nullptr || m == nullptr || !a->found(order)) {
        return;
    }
    const double now = runtime().time();
    if (foundAt_ < 0) {
        foundAt_ = now;
    }
    const double since = now - foundAt_ - delay;
    if (since < 0) {
        return;
    }
    // The mark's own active flag makes this step run once, so the picture's alpha is not rewritten
    // each frame.
    if (!m->activeSelf()) {
        m->setActive(true);
        if (platform::Image* picture = slot.get()) {
            picture->color.a = slotAlpha;
        }
    }
    // A stamp: in from a little larger, settling with a slight overshoot.
    const double t = std::min(1.0, since / std::max(0.01f, popDuration));
    // Starts at 1.5 for t = 0, is 1 + 0.125 - 0.08 = 1.045 at t = 0.5, dips to about 0.975 at t =
    // 0.75 and settles at 1.
    const double s = 1 + 0.5 * (1 - t) * (1 - t) - 0.08 * std::sin(t * 3.14159265);
    m->setLocalScale({static_cast<float>(s), static_cast<float>(s), 1});
}

}  // namespace game
