/*
 * Counts recent misses and covers the picture for a while when too many come close together. The
 * ripples' miss event feeds a queue of times, and a full queue starts a rest, whose end time is
 * the only state that says one is under way. The frame update counts that rest down and ends it,
 * while switching to relaxed ends it early.
 */
#include "game/stage/TapGuard.h"

#include <cmath>
#include <string>

#include "game/progress/SaveKey.h"
#include "platform/ComponentRegistry.h"
#include "platform/PersistentStore.h"
#include "platform/Runtime.h"

namespace game {

void TapGuard::describe(platform::ComponentTypeBuilder<TapGuard>& type) {
    type.field("ripples", &TapGuard::ripples)
        .field("cover", &TapGuard::cover)
        .field("countdown", &TapGuard::countdown)
        .field("misses", &TapGuard::misses)
        .field("windowSeconds", &TapGuard::windowSeconds)
        .field("restSeconds", &TapGuard::restSeconds);
}

void TapGuard::onStart() {
    relaxed_ = runtime().store().getInt(SaveKey::SETTINGS_RELAXED, 0) == 1;
    cover.require("TapGuard.cover").setActive(false);
    // The listener keeps a handle rather than a bare pointer, so a miss reported after this
    // component is gone does nothing.
    platform::Handle<TapGuard> self = platform::handleOf(*this);
    ripples.require("TapGuard.ripples").onMiss.addListener([self] {
        if (TapGuard* guard = self.get()) {
            guard->missed();
        }
    });
}

void TapGuard::setRelaxed(bool on) {
    relaxed_ = on;
    // Cleared both ways, so counting starts from nothing when relaxed is turned off.
    missedAt_.clear();
    if (on && resting()) {
        restUntil_ = -1;
        cover.require("TapGuard.cover").setActive(false);
    }
}

void TapGuard::missed() {
    if (relaxed_ || resting()) {
        return;
    }
    const double now = runtime().time();
    missedAt_.push_back(now);
    // Times are added in order, so the oldest is in front. With the defaults, misses at 0, 1, 2,
    // 3, 3.5 and 4 s do not rest the picture: by the sixth, the one at 0 is 4 s old and dropped,
    // leaving five.
    while (!missedAt_.empty() && now - missedAt_.front() > windowSeconds) {
        missedAt_.pop_front();
    }
    if (static_cast<int>(missedAt_.size()) >= misses) {
        rest();
    }
}

void TapGuard::rest() {
    missedAt_.clear();
    restUntil_ = runtime().time() + restSeconds;
    cover.require("TapGuard.cover").setActive(true);
    // No countdown shows -1, so the first number is written.
    shownLeft_ = -1;
    showLeft(static_cast<int>(std::ceil(restSeconds)));
    runtime().log().info("taps rest for " + std::to_string(static_cast<int>(restSeconds)) +
                         " s after " + std::to_string(misses) + " misses");
    runtime().announce("Too many taps. Look again in " +
                       std::to_string(static_cast<int>(std::ceil(restSeconds))) + " seconds");
}

void TapGuard::onUpdate() {
    if (!resting()) {
        return;
    }
    const double left = restUntil_ - runtime().time();
    if (left <= 0) {
        restUntil_ = -1;
        cover.require("TapGuard.cover").setActive(false);
        runtime().announce("Tap again");
        return;
    }
    // Rounded up, 3.2 s left reads as 4, and 0 is not shown because the rest has ended by then.
    showLeft(static_cast<int>(std::ceil(left)));
}

void TapGuard::showLeft(int seconds) {
    if (seconds == shownLeft_) {
        return;
    }
    shownLeft_ = seconds;
    if (platform::Text* text = countdown.get()) {
        text->text = "Look again in " + std::to_string(seconds);
    }
}

}  // namespace game
