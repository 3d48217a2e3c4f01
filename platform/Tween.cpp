/*
 * Moves and scales game objects over time. A Sequence holds tweens and callbacks, each with a
 * start time on one shared timeline, and TweenEngine owns the sequences and advances them by each
 * frame's dt. Sequence::advance turns the total elapsed time into laps, and applyAt turns a lap
 * time into eased progress for each tween. A sequence ends through finished_, and the engine
 * destroys it at the end of its own advance.
 */
#include "platform/Tween.h"

#include <algorithm>
#include <cmath>

namespace platform {

float evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutCubic: {
            float u = 1 - t;
            return 1 - u * u * u;
        }
        // Overshoots before settling at 1: t = 0.5 gives about 1.09.
        case Ease::OutBack: {
            constexpr float s = 1.70158f;
            float u = t - 1;
            return 1 + (s + 1) * u * u * u + s * u * u;
        }
    }
    return t;
}

// Adds only the difference from the last step, so movement from elsewhere is kept. With an offset
// of 10, going from eased 0.25 to 0.5 adds 2.5. When eased falls back, the change is negative.
void MoveByTween::apply(GameObject& target, float eased) {
    Vec3 now = offset_ * eased;
    Vec3 change = now - applied_;
    applied_ = now;
    target.setWorldPosition(target.worldPosition() + change);
}

void ScaleToTween::apply(GameObject& target, float eased) {
    target.setLocalScale(from_ + (to_ - from_) * eased);
}

// Starts where the timeline ends so far, after joined tweens too: append 0.3 s, join 0.5 s, and
// the next append starts at 0.5.
Sequence& Sequence::append(std::unique_ptr<Tween> tween) {
    float start = duration_;
    lastStart_ = start;
    duration_ = std::max(duration_, start + tween->duration());
    items_.push_back({start, std::move(tween), {}});
    return *this;
}

Sequence& Sequence::join(std::unique_ptr<Tween> tween) {
    float start = lastStart_;
    duration_ = std::max(duration_, start + tween->duration());
    items_.push_back({start, std::move(tween), {}});
    return *this;
}

// Leaves lastStart_ alone, so a later join still runs beside the last appended tween.
Sequence& Sequence::appendCallback(std::function<void()> callback) {
    items_.push_back({duration_, nullptr, std::move(callback)});
    return *this;
}

// A negative count loops without end; 0 and 1 both play a single lap.
Sequence& Sequence::setLoops(int loops, LoopType type) {
    loops_ = loops;
    loopType_ = type;
    return *this;
}

// One dead target ends the whole sequence. The owner is checked only when its handle has an
// anchor.
bool Sequence::targetsAlive() const {
    if (owner_.anchor() && !owner_.alive()) {
        return false;
    }
    for (const Item& item : items_) {
        if (item.tween && !item.tween->targetHandle().alive()) {
            return false;
        }
    }
    return true;
}

void Sequence::applyAt(double lapTime, bool forward,
                       const std::function<void(const std::function<void()>&)>& call) {
    for (Item& item : items_) {
        if (finished_) {
            return;
        }
        if (item.tween) {
            // Looked up again for each item, because a callback earlier in this pass may have
            // destroyed the target.
            GameObject* target = item.tween->target();
            if (target == nullptr) {
                finished_ = true;
                return;
            }
            if (lapTime < item.start) {
                continue;
            }
            // begun is not reset between laps, so begin runs once, when the timeline first reaches
            // the tween.
            if (!item.begun) {
                item.begun = true;
                item.tween->begin(*target);
            }
            float d = item.tween->duration();
            // A tween past its end stays at t = 1 and is still applied; one without length jumps
            // there, avoiding a division by zero.
            float t = d <= 0 ? 1.0f : static_cast<float>(std::min(1.0, (lapTime - item.start) / d));
            // A backward lap mirrors progress before easing, so t = 0.25 is drawn as 0.75 on the
            // same curve.
            float p = forward ? t : 1 - t;
            item.tween->apply(*target, evaluate(item.tween->ease(), p));
        } else if (!item.called && lapTime >= item.start) {
            item.called = true;
            call(item.callback);
        }
    }
}

void Sequence::advance(double dt, const std::function<void(const std::function<void()>&)>& call) {
    if (finished_) {
        return;
    }
    if (!targetsAlive()) {
        finished_ = true;
        return;
    }
    // Durations are single precision (0.3f is a little above 0.3), so a timeline
    // ends within a microsecond of its length: 30 steps of 0.01 s end 0.3f.
    constexpr double kEpsilon = 1e-6;
    elapsed_ += dt;
    double d = duration_;
    // A timeline without length gets one pass whatever its loop count, as its laps would never use
    // up any time.
    if (d <= 0) {
        applyAt(0, true, call);
        finished_ = true;
        return;
    }
    // Laps that ended since the last advance are completed at their end value
    // first, so that the overshoot carries into the next lap without drift.
    while (!finished_) {
        // elapsed_ counts from the first lap. With d = 1, one lap done and elapsed_ at 2.3, the
        // second lap is completed, then the third is applied at 0.3.
        double lapEnd = (lapsDone_ + 1) * d;
        bool forward = loopType_ == LoopType::Restart || lapsDone_ % 2 == 0;
        if (elapsed_ + kEpsilon < lapEnd) {
            applyAt(elapsed_ - lapsDone_ * d, forward, call);
            return;
        }
        // Applying at exactly d also reaches callbacks appended at the very end of the timeline.
        applyAt(d, forward, call);
        ++lapsDone_;
        if (loops_ >= 0 && lapsDone_ >= loops_) {
            finished_ = true;
            return;
        }
        // Lets callbacks fire again in the next lap.
        for (Item& item : items_) {
            item.called = false;
        }
    }
}

// The reference outlasts growth of the list, which holds pointers, but not the advance that
// removes the finished sequence.
Sequence& TweenEngine::newSequence(GameObject& owner) {
    sequences_.push_back(std::make_unique<Sequence>(owner.handle()));
    ++fresh_;
    return *sequences_.back();
}

void TweenEngine::advance(double dt,
                          const std::function<void(const std::function<void()>&)>& call) {
    // New sequences sit at the back, so leaving out fresh_ skips those made since the last
    // advance: with 3 held and 1 new, 2 run.
    size_t n = sequences_.size() - fresh_;
    for (size_t i = 0; i < n; ++i) {
        // Callbacks may add sequences, which land at the back and wait a frame.
        Sequence* s = sequences_[i].get();
        s->advance(dt, call);
    }
    fresh_ = 0;
    // Removal waits until the loop is over, so indexes stay valid while callbacks run.
    std::erase_if(sequences_, [](const auto& s) { return s->finished(); });
}

// Finished sequences stay listed until the engine's advance ends, so the counts and queries here
// filter them out.
size_t TweenEngine::activeCount() const {
    return static_cast<size_t>(std::count_if(sequences_.begin(), sequences_.end(),
                                             [](const auto& s) { return !s->finished(); }));
}

bool TweenEngine::animates(const GameObject& owner) const {
    return std::any_of(sequences_.begin(), sequences_.end(),
                       [&](const auto& s) { return !s->finished() && s->owner().get() == &owner; });
}

size_t TweenEngine::endingCount() const {
    return static_cast<size_t>(
        std::count_if(sequences_.begin(), sequences_.end(),
                      [](const auto& s) { return !s->finished() && !s->endless(); }));
}

bool TweenEngine::loopsForever(const GameObject& owner) const {
    return std::any_of(sequences_.begin(), sequences_.end(), [&](const auto& s) {
        return !s->finished() && s->endless() && s->owner().get() == &owner;
    });
}

}  // namespace platform
