/*
 * Computes each particle of a burst from its index, the play count and the age alone, so repeated
 * calls at one moment agree. Play() restarts the age and, by raising the count, gives the next
 * burst a different scatter.
 */
#include "platform/Particles.h"

#include <cmath>
#include <cstdint>

#include "platform/Runtime.h"

namespace platform {

namespace {

constexpr float kPi = 3.14159265358979f;

// Four well-mixed numbers in [0, 1) for particle `index` of play `play`.
struct ParticleDice {
    float u[4];
};

ParticleDice diceFor(int index, int play) {
    uint32_t x =
        static_cast<uint32_t>(index) * 0x9E3779B9u ^ static_cast<uint32_t>(play) * 0x85EBCA6Bu;
    ParticleDice d{};
    for (float& u : d.u) {
        x += 0x6D2B79F5u;
        uint32_t z = x;
        z = (z ^ (z >> 15)) * (z | 1u);
        z ^= z + (z ^ (z >> 7)) * (z | 61u);
        z ^= z >> 14;
        // The top 24 bits fit a float exactly, so the result stays below 1.
        u = static_cast<float>(z >> 8) / 16777216.0f;
    }
    return d;
}

}  // namespace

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

// Meant for while isPlaying() holds: beyond the duration t passes 1 and the alpha turns negative.
ParticleEffect::Particle ParticleEffect::particle(int index) const {
    float a = static_cast<float>(age());
    float t = duration > 0 ? a / duration : 1;
    ParticleDice d = diceFor(index, plays_);
    // Each particle has its own sector and strays over at most 0.8 of it: with 16 particles, less
    // than 18 of 22.5 degrees.
    float angle = 2 * kPi * (static_cast<float>(index) + d.u[0] * 0.8f) /
                  static_cast<float>(count > 0 ? count : 1);
    // Fast at first, slowing towards the end.
    float distance = speed * (0.5f + 0.5f * d.u[1]) * a * (1 - 0.5f * t);
    Particle p;
    p.at = {std::cos(angle) * distance, std::sin(angle) * distance};
    // For size 40 the half-side starts between 12 and 20 and ends at half that.
    p.half = size * (0.6f + 0.4f * d.u[2]) * (1 - 0.5f * t) * 0.5f;
    p.spin = (d.u[3] - 0.5f) * 720 * a;
    p.color = color;
    p.color.a *= 1 - t;  // fades out over its life
    return p;
}

}  // namespace platform
