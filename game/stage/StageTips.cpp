/*
 * Shows the stage's tips one after another and remembers in the store which have been shown. Each
 * unpaused frame compares the number of found cats with the last one, moves the coach from find to
 * tap to none, and then passes the time and whether a cat was just found to the zoom tip and the
 * nudge. The coach goes first because the zoom tip waits until no coach step is left. A tip's
 * store key is written as it begins, so one cut short still counts as shown.
 */
#include "game/stage/StageTips.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "game/stage/Hint.h"
#include "game/stage/RandomCat.h"
#include "game/stage/SetAnswer.h"
#include "platform/ComponentRegistry.h"
#include "platform/Runtime.h"

namespace game {

using platform::GameObject;

namespace {

void show(const platform::Handle<GameObject>& tip, bool shown) {
    if (GameObject* o = tip.get()) {
        o->setActive(shown);
    }
}

}  // namespace

void StageTips::describe(platform::ComponentTypeBuilder<StageTips>& type) {
    type.field("answer", &StageTips::answer)
        .field("hint", &StageTips::hint)
        .field("view", &StageTips::view)
        .field("findTip", &StageTips::findTip)
        .field("tapTip", &StageTips::tapTip)
        .field("zoomTip", &StageTips::zoomTip)
        .field("tipSeconds", &StageTips::tipSeconds)
        .field("nudgeSeconds", &StageTips::nudgeSeconds);
}

// Zero reads the same as a key that was never written, which is what firstTime looks for.
void StageTips::ShowAgain(platform::PersistentStore& store) {
    for (const char* key : {kFindTipKey, kHintTipKey, kZoomTipKey}) {
        store.setInt(key, 0);
    }
}

// Asking is also marking: the first call for a key returns true and sets it, so call this only
// when the tip will really show.
bool StageTips::firstTime(const char* key) {
    platform::PersistentStore& store = runtime().store();
    if (store.getInt(key, 0) != 0) {
        return false;
    }
    store.setInt(key, 1);
    return true;
}

void StageTips::onStart() {
    show(findTip, false);
    show(tapTip, false);
    show(zoomTip, false);
    const double now = runtime().playTime();
    lastFindAt_ = now;
    // Cats already found at the start are the base count, so they do not pass for a find on the
    // first frame.
    found_ = foundCount();
    // The tap tip has no key of its own: it is only reached from the find tip, so skipping one
    // skips both.
    if (firstTime(kFindTipKey)) {
        showCoach(Coach::Find, now);
    }
}

void StageTips::showCoach(Coach step, double now) {
    coach_ = step;
    coachSince_ = now;
    show(findTip, step == Coach::Find);
    show(tapTip, step == Coach::Tap);
}

int StageTips::foundCount() const {
    const SetAnswer* a = answer.get();
    int n = 0;
    for (int32_t k = 0; a != nullptr && k < SetAnswer::kSlotCount; ++k) {
        n += a->found(k) ? 1 : 0;
    }
    return n;
}

bool StageTips::pressed() const {
    const auto& events = runtime().pointerEvents();
    return std::any_of(events.begin(), events.end(), [](const platform::PointerEvent& e) {
        return e.kind == platform::PointerEvent::Kind::Down;
    });
}

// The id at position k belongs to answer slot k, which is how a found cat is left out. Its larger
// side is compared with the hint's smallSize, and a size of zero does not count as small.
bool StageTips::smallCatShows() const {
    const RandomCat* question = RandomCat::instance(runtime()).get();
    const SetAnswer* a = answer.get();
    const Hint* h = hint.get();
    const GameObject* parent = a != nullptr ? a->parentObject.get() : nullptr;
    if (question == nullptr || parent == nullptr || h == nullptr) {
        return false;
    }
    const auto& ids = *question->selectedCatIds;
    for (size_t k = 0; k < ids.size() && k < SetAnswer::kSlotCount; ++k) {
        const GameObject* cat = parent->findChild("neko_" + std::to_string(ids[k]));
        if (a->found(static_cast<int32_t>(k)) || cat == nullptr || !cat->activeInHierarchy()) {
            continue;
        }
        const platform::Vec2 size = Hint::shownSize(*cat);
        const float shown = std::max(size.x, size.y);
        if (shown > 0 && shown < h->smallSize) {
            return true;
        }
    }
    return false;
}

void StageTips::onUpdate() {
    if (runtime().gamePaused()) {
        return;  // the pause panel's taps are not the stage's
    }
    const double now = runtime().playTime();
    const int found = foundCount();
    // Only a rise is a find; a lower count just becomes the new base.
    const bool aFind = found > found_;
    found_ = found;
    if (aFind) {
        lastFindAt_ = now;
    }
    const bool press = pressed();
    const bool timeUp = now - coachSince_ >= tipSeconds;
    // A press or the time running out moves on one step, and the else keeps one press from closing
    // both tips. A find ends the coaching at once, since the player has shown they know how to
    // tap.
    if (coach_ == Coach::Find && (press || timeUp || aFind)) {
        showCoach(aFind ? Coach::None : Coach::Tap, now);
    } else if (coach_ == Coach::Tap && (press || timeUp || aFind)) {
        showCoach(Coach::None, now);
    }
    updateZoomTip(now, aFind);
    updateNudge(now, aFind);
}

void StageTips::updateZoomTip(double now, bool found) {
    const platform::ZoomView* v = view.get();
    if (v == nullptr) {
        return;
    }
    if (zoomSince_ < 0) {
        // firstTime stands last because it writes the key: earlier, it would use up the tip while
        // no small cat shows. The plain read before it spares the search through the cats once the
        // tip has been shown.
        if (coach_ == Coach::None && runtime().store().getInt(kZoomTipKey, 0) == 0 &&
            smallCatShows() && firstTime(kZoomTipKey)) {
            zoomSince_ = now;
            zoomAt_ = v->zoom();
            show(zoomTip, true);
        }
        return;
    }
    // The change is relative: from a zoom of 2, the view must move by more than 0.1 either way.
    const bool zoomed = std::abs(v->zoom() - zoomAt_) > 0.05f * zoomAt_;
    if (zoomed || found || now - zoomSince_ >= 1.5 * tipSeconds) {
        show(zoomTip, false);
        zoomSince_ = -2;  // once a stage, and once at all
    }
}

void StageTips::updateNudge(double now, bool found) {
    Hint* h = hint.get();
    if (h == nullptr) {
        return;
    }
    if (!nudging()) {
        if (!found && h->ready() && found_ < SetAnswer::kSlotCount &&
            now - lastFindAt_ >= nudgeSeconds && runtime().store().getInt(kHintTipKey, 0) == 0 &&
            firstTime(kHintTipKey)) {
            nudgeSince_ = now;
        }
        return;
    }
    if (found || !h->ready() || now - nudgeSince_ >= nudgeSeconds) {
        endNudge();
        return;
    }
    // The sine's absolute value repeats every 2/3 s: the scale is 1 at the start, 1.15 after 1/3 s
    // and 1 again after 2/3 s.
    const double beat = std::sin((now - nudgeSince_) * std::numbers::pi * 1.5);
    const float s = 1 + 0.15f * static_cast<float>(std::abs(beat));
    h->gameObject().setLocalScale({s, s, 1});
}

void StageTips::endNudge() {
    nudgeSince_ = -1;
    // The pulse may stop at any size, so the button is put back to its full scale.
    if (Hint* h = hint.get()) {
        h->gameObject().setLocalScale({1, 1, 1});
    }
}

}  // namespace game
