/*
 * Displaces an element at start and brings it back to its scene position. onStart() records home_
 * and startedAt_, from which onUpdate() works out each position afresh, so uneven frames add no
 * drift; done_ ends the work.
 */
#include "game/screen/SlideIn.h"

#include <algorithm>

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"

namespace game {

void SlideIn::describe(platform::ComponentTypeBuilder<SlideIn>& type) {
    type.field("offset", &SlideIn::offset).field("duration", &SlideIn::duration);
}

void SlideIn::onStart() {
    platform::GameObject& o = gameObject();
    // Without a rectangle there is nothing to slide, and done_ keeps onUpdate() from calling
    // rect().
    if (!o.hasRect()) {
        done_ = true;
        return;
    }
    home_ = o.rect().anchoredPosition;
    startedAt_ = runtime().time();
    o.rect().anchoredPosition = {home_.x + offset.x, home_.y + offset.y};
}

void SlideIn::onUpdate() {
    if (done_) {
        return;
    }
    const double t =
        std::clamp((runtime().time() - startedAt_) / std::max(0.01f, duration), 0.0, 1.0);
    // The share of the offset still left: at t = 0.5 it is 0.125, so an offset of 320 has shrunk
    // to 40. At t = 1 it is exactly 0, and the last write lands on home_.
    const float left = static_cast<float>((1 - t) * (1 - t) * (1 - t));  // cubic ease-out
    gameObject().rect().anchoredPosition = {home_.x + offset.x * left, home_.y + offset.y * left};
    done_ = t >= 1;
}

}  // namespace game
