#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Resources.h"

namespace platform {

// A burst of particles from the object's position, played on request (or by
// itself when it is created, for effects that are copied in). The renderer
// draws the particles from the time since the last play; nothing is kept per particle.
class ParticleEffect : public Component {
  public:
    std::shared_ptr<const Sprite> sprite;
    Color color{1, 1, 1, 1};
    int count = 16;
    float duration = 0.8f;  // seconds a particle lives
    float speed = 400;      // units per second outwards
    float size = 40;        // units
    bool playOnCreate = false;

    void Play();
    int playCount() const { return plays_; }
    // Seconds since the last play, or a negative value if it never played.
    double age() const;
    bool isPlaying() const { return plays_ > 0 && age() < duration; }

    // Where particle `index` of the current play stands at the effect's age, in
    // the object's own space: a square of half-side `half` turned by `spin`
    // degrees around `at`, in the effect's colour faded by its age. Every
    // renderer draws the same burst from this; nothing is kept per particle.
    struct Particle {
        Vec2 at;
        float half = 0;
        float spin = 0;
        Color color;
    };
    Particle particle(int index) const;

  protected:
    void onCreate() override;

  private:
    int plays_ = 0;
    double playedAt_ = 0;
};

}  // namespace platform
