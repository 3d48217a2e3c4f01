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

  protected:
    void onCreate() override;

  private:
    int plays_ = 0;
    double playedAt_ = 0;
};

}  // namespace platform
