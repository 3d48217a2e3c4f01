/*
 * Points the player at a cat not found yet, then makes the button wait. A small state machine
 * drives it: ShowHint moves Ready to Showing, and onUpdate moves on to Resting and back to Ready.
 * One time stamp serves both timed states, so it is set again at each change. All times are play
 * time from the runtime. The ring and the fill are both optional, and the states advance without
 * them.
 */
#include "game/stage/Hint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/stage/RandomCat.h"
#include "game/stage/SetAnswer.h"
#include "platform/ComponentRegistry.h"
#include "platform/Runtime.h"

namespace game {

using platform::GameObject;
using platform::Vec2;

// The walk starts at the object itself, so its own scale counts too: a 100 wide rectangle at scale
// 0.5 under a parent at scale 3 shows 150 wide. Absolute values keep a mirrored object's size
// positive. Without a rectangle the result is zero.
Vec2 Hint::shownSize(const GameObject& o) {
    Vec2 size = o.hasRect() ? o.rectSize() : Vec2{0, 0};
    for (const GameObject* p = &o; p != nullptr; p = p->parent()) {
        size = {size.x * std::abs(p->localScale().x), size.y * std::abs(p->localScale().y)};
    }
    return size;
}

void Hint::describe(platform::ComponentTypeBuilder<Hint>& type) {
    type.field("answer", &Hint::answer)
        .field("ring", &Hint::ring)
        .field("fill", &Hint::fill)
        .field("view", &Hint::view)
        .field("showSeconds", &Hint::showSeconds)
        .field("restSeconds", &Hint::restSeconds)
        .field("smallSize", &Hint::smallSize)
        .method("ShowHint", &Hint::ShowHint);
}

void Hint::onStart() {
    if (GameObject* r = ring.get()) {
        r->setActive(false);
    }
    if (GameObject* f = fill.get()) {
        f->setActive(false);
    }
}

float Hint::restProgress() const {
    switch (state_) {
        case State::Ready:
            return 1;
        case State::Showing:
            return 0;
        case State::Resting:
            break;
    }
    // Without this a rest of zero seconds would divide by zero; it counts as over at once.
    if (restSeconds <= 0) {
        return 1;
    }
    return std::clamp(static_cast<float>((runtime().playTime() - since_) / restSeconds), 0.0f,
                      1.0f);
}

// Writes order only when it returns a cat. The index k is both the place in the question's id list
// and the slot number asked of SetAnswer, so the two must keep the same order. A cat that is
// absent or inactive is passed over for the next slot.
GameObject* Hint::unfoundCat(int32_t& order) const {
    const RandomCat* question = RandomCat::instance(runtime()).get();
    const SetAnswer* a = answer.get();
    GameObject* parent = a != nullptr ? a->parentObject.get() : nullptr;
    if (question == nullptr || parent == nullptr) {
        return nullptr;
    }
    const auto& ids = *question->selectedCatIds;
    for (size_t k = 0; k < ids.size() && k < SetAnswer::kSlotCount; ++k) {
        if (a->found(static_cast<int32_t>(k))) {
            continue;
        }
        GameObject* cat = parent->findChild("neko_" + std::to_string(ids[k]));
        if (cat != nullptr && cat->activeInHierarchy()) {
            order = static_cast<int32_t>(k);
            return cat;
        }
    }
    return nullptr;
}

void Hint::ShowHint() {
    // Its key still reaches the button while the pause panel covers it.
    if (state_ != State::Ready || runtime().gamePaused()) {
        return;
    }
    int32_t order = -1;
    GameObject* cat = unfoundCat(order);
    if (cat == nullptr) {
        return;  // nothing left to point at; the hint stays ready
    }
    state_ = State::Showing;
    since_ = runtime().playTime();
    // Kept so that onUpdate can ask whether this very slot has been found while the ring shows.
    order_ = order;
    target_ = cat->handle();
    bringIntoView(*cat);
    if (GameObject* r = ring.get()) {
        r->setActive(true);
        placeRing(*cat, 0);
    }
    showFill(0);
}

void Hint::bringIntoView(GameObject& cat) {
    platform::ZoomView* v = view.get();
    if (v == nullptr) {
        return;
    }
    const GameObject& box = v->gameObject();
    Vec2 at = cat.worldPosition().xy();
    float shown = std::max(shownSize(cat).x, shownSize(cat).y);
    bool outside = !box.containsWorldPoint(at);
    // Zoom is raised by the missing factor: a cat showing at 110 with smallSize 220 asks for twice
    // the current zoom. A size of zero skips this branch, which would divide by it.
    if (shown > 0 && shown < smallSize) {
        v->focus(at, v->zoom() * smallSize / shown);
    } else if (outside) {
        v->focus(at, v->zoom());
    }
}

void Hint::placeRing(GameObject& cat, double sinceShown) {
    GameObject* r = ring.get();
    if (r == nullptr) {
        return;
    }
    Vec2 size = shownSize(cat);
    Vec2 own = r->hasRect() ? r->rectSize() : Vec2{1, 1};
    // The ring is 1.3 times the cat's longer side, and the pulse swings that by a tenth either
    // way, one and a half times a second.
    float span = std::max(size.x, size.y) * 1.3f;
    float pulse = 1 + 0.1f * static_cast<float>(std::sin(sinceShown * 2 * std::numbers::pi * 1.5));
    Vec2 above{1, 1};
    // Scales above the ring are divided out again, so its world size depends on the cat alone: if
    // s is 2 and the parents scale by 0.5, the local scale becomes 4.
    for (const GameObject* p = r->parent(); p != nullptr; p = p->parent()) {
        above = {above.x * p->localScale().x, above.y * p->localScale().y};
    }
    float s = own.x > 0 ? span * pulse / own.x : 1;
    r->setLocalScale({s / above.x, s / above.y, 1});
    r->setWorldPosition(cat.worldPosition());
}

void Hint::rest() {
    state_ = State::Resting;
    since_ = runtime().playTime();
    target_ = nullptr;
    if (GameObject* r = ring.get()) {
        r->setActive(false);
    }
}

void Hint::showFill(int step) {
    GameObject* f = fill.get();
    // onUpdate calls this every frame of the rest; comparing steps means the picture is loaded
    // only when it changes.
    if (f == nullptr || step == fillStep_) {
        return;
    }
    fillStep_ = step;
    f->setActive(true);
    if (auto* image = f->getComponent<platform::Image>()) {
        image->sprite =
            runtime().resources().loadSprite("UI/hint_fill_" + std::to_string(std::max(0, step)));
    }
}

void Hint::onUpdate() {
    const double now = runtime().playTime();
    if (state_ == State::Showing) {
        GameObject* cat = target_.get();
        const SetAnswer* a = answer.get();
        // A lost SetAnswer counts as found, so the hint ends instead of reading through a null
        // pointer.
        bool foundMeanwhile = a == nullptr || a->found(order_);
        if (cat == nullptr || foundMeanwhile || now - since_ >= showSeconds) {
            rest();
        } else {
            placeRing(*cat, now - since_);
        }
    }
    // Not an else: a hint that ended just above is handled in the same frame, so a rest of zero
    // seconds is ready again at once.
    if (state_ == State::Resting) {
        float p = restProgress();
        if (p >= 1) {
            state_ = State::Ready;
            // Forgets the last step, so that the next hint's showFill(0) is not taken for a repeat
            // and switches the fill on again.
            fillStep_ = -1;
            if (GameObject* f = fill.get()) {
                f->setActive(false);
            }
        } else {
            // Progress is below 1 here, so the step runs from 0 to 11; 7.5 seconds into a rest of
            // 30 gives 0.25 * 12 = 3.
            showFill(static_cast<int>(std::floor(p * kFillSteps)));
        }
    }
}

}  // namespace game
