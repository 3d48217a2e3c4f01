/*
 * Keeps one voice number, that of the source's own clip, and passes play, stop and volume changes
 * for it to the runtime's audio output. One-shot voices are not kept, so stop() and later volume
 * changes miss them.
 */
#include "platform/Audio.h"

#include <algorithm>

#include "platform/Runtime.h"

namespace platform {

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_ != 0) {
        runtime().audio().setVolume(voice_, volume_);
    }
}

void AudioSource::play() {
    stop();
    if (clip) {
        voice_ = runtime().audio().play(*clip, volume_, loop);
    }
}

void AudioSource::stop() {
    if (voice_ != 0) {
        runtime().audio().stop(voice_);
        voice_ = 0;
    }
}

void AudioSource::playOneShot(const std::shared_ptr<const AudioClip>& oneShot) {
    if (oneShot) {
        runtime().audio().play(*oneShot, volume_, false);
    }
}

bool AudioSource::isPlaying() const {
    return voice_ != 0 && runtime().audio().playing(voice_);
}

}  // namespace platform
