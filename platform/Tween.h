#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace platform {

enum class Ease { Linear, OutCubic, OutBack };

// Eased progress for linear progress t in [0, 1]; 0 maps to 0 and 1 to 1.
float evaluate(Ease ease, float t);

// One animated value over a duration. Time is normalised: the engine calls
// apply(eased progress) and the tween writes its value.
class Tween {
  public:
    Tween(Handle<GameObject> target, float duration, Ease ease)
        : target_(std::move(target)), duration_(duration), ease_(ease) {}
    virtual ~Tween() = default;

    float duration() const { return duration_; }
    Ease ease() const { return ease_; }
    GameObject* target() const { return target_.get(); }
    const Handle<GameObject>& targetHandle() const { return target_; }

    // Called once, when the tween's time first comes; captures start values.
    virtual void begin(GameObject&) {}
    virtual void apply(GameObject& target, float eased) = 0;

  private:
    Handle<GameObject> target_;
    float duration_;
    Ease ease_;
};

// Moves the world position by an offset, adding each update's change to the
// current position, so that several moves on one object add up.
class MoveByTween final : public Tween {
  public:
    MoveByTween(Handle<GameObject> target, Vec3 offset, float duration, Ease ease)
        : Tween(std::move(target), duration, ease), offset_(offset) {}
    void apply(GameObject& target, float eased) override;

  private:
    Vec3 offset_;
    Vec3 applied_{};
};

// Scales the local scale from its value when the tween begins to a target.
class ScaleToTween final : public Tween {
  public:
    ScaleToTween(Handle<GameObject> target, Vec3 to, float duration, Ease ease)
        : Tween(std::move(target), duration, ease), to_(to) {}
    void begin(GameObject& target) override { from_ = target.localScale(); }
    void apply(GameObject& target, float eased) override;

  private:
    Vec3 from_{};
    Vec3 to_;
};

enum class LoopType { Restart, Yoyo };

// Tweens and callbacks on one timeline. append() starts a tween when the
// timeline so far ends; join() starts it with the last appended one;
// appendCallback() runs at the end of the timeline so far. The sequence ends
// (without its remaining callbacks) when the object of any of its tweens, or
// its owner, is destroyed.
class Sequence {
  public:
    explicit Sequence(Handle<GameObject> owner) : owner_(std::move(owner)) {}

    Sequence& append(std::unique_ptr<Tween> tween);
    Sequence& join(std::unique_ptr<Tween> tween);
    Sequence& appendCallback(std::function<void()> callback);
    // -1 loops forever. In Yoyo mode every second lap runs the timeline backwards.
    Sequence& setLoops(int loops, LoopType type);

    float duration() const { return duration_; }
    double elapsed() const { return elapsed_; }
    bool finished() const { return finished_; }
    bool endless() const { return loops_ < 0; }
    void kill() { finished_ = true; }
    const Handle<GameObject>& owner() const { return owner_; }

    // Advances by dt seconds; callbacks run through `call` so that errors are contained.
    void advance(double dt, const std::function<void(const std::function<void()>&)>& call);

  private:
    struct Item {
        float start = 0;
        std::unique_ptr<Tween> tween;
        std::function<void()> callback;
        bool begun = false;
        bool called = false;
    };

    bool targetsAlive() const;
    void applyAt(double lapTime, bool forward,
                 const std::function<void(const std::function<void()>&)>& call);

    Handle<GameObject> owner_;
    std::vector<Item> items_;
    float duration_ = 0;
    float lastStart_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    double elapsed_ = 0;
    int lapsDone_ = 0;
    bool finished_ = false;
};

inline std::unique_ptr<Tween> moveBy(GameObject& target, Vec3 offset, float duration,
                                     Ease ease = Ease::Linear) {
    return std::make_unique<MoveByTween>(target.handle(), offset, duration, ease);
}
inline std::unique_ptr<Tween> scaleTo(GameObject& target, Vec3 to, float duration,
                                      Ease ease = Ease::Linear) {
    return std::make_unique<ScaleToTween>(target.handle(), to, duration, ease);
}

// Runs every sequence on the frame clock. A sequence made during a frame
// starts advancing in the next frame's tween phase.
class TweenEngine {
  public:
    // A new sequence owned by `owner`; it plays at once and is dropped when it ends.
    Sequence& newSequence(GameObject& owner);
    void advance(double dt, const std::function<void(const std::function<void()>&)>& call);
    size_t activeCount() const;
    // Whether a sequence owned by `owner` is still playing.
    [[nodiscard]] bool animates(const GameObject& owner) const;
    // Sequences playing that will end by themselves, as against endless loops.
    size_t endingCount() const;
    // Whether an endless loop owned by `owner` plays.
    [[nodiscard]] bool loopsForever(const GameObject& owner) const;
    void clear() { sequences_.clear(); }

  private:
    std::vector<std::unique_ptr<Sequence>> sequences_;
    size_t fresh_ = 0;  // sequences at the back made since the last advance
};

}  // namespace platform
