#include "platform/Particles.h"

#include "platform/Runtime.h"

namespace platform {

void ParticleEffect::onCreate() {
    if (playOnCreate) {
        Play();
    }
}

void ParticleEffect::Play() {
    ++plays_;
    playedAt_ = runtime().time();
}

double ParticleEffect::age() const {
    return plays_ == 0 ? -1.0 : runtime().time() - playedAt_;
}

}  // namespace platform
