/*
 * Loops one ambience clip on an audio source of its own and yields to music for good. onStart
 * creates the source only when no track plays and the clip loads, and onUpdate stops it on the
 * first frame that finds a track playing. Both work through source_, where an empty handle means
 * there is nothing to stop.
 */
#include "game/audio/HomeAmbience.h"

#include "game/audio/BGMPlayer.h"
#include "platform/ComponentRegistry.h"
#include "platform/Runtime.h"

namespace game {

void HomeAmbience::describe(platform::ComponentTypeBuilder<HomeAmbience>& type) {
    type.field("sound", &HomeAmbience::sound).field("volume", &HomeAmbience::volume);
}

bool HomeAmbience::musicPlays() const {
    const BGMPlayer* music = BGMPlayer::instance(runtime()).get();
    return music != nullptr && music->playing();
}

bool HomeAmbience::playing() const {
    const platform::AudioSource* source = source_.get();
    return source != nullptr && source->isPlaying();
}

void HomeAmbience::onStart() {
    if (musicPlays()) {
        return;
    }
    auto clip = runtime().resources().loadAudioClip(sound);
    if (!clip) {
        runtime().log().warning("HomeAmbience on " + gameObject().path() + ": no sound at path " +
                                sound + "; the home screen stays quiet");
        return;
    }
    auto& source = gameObject().addComponent<platform::AudioSource>();
    source.setVolume(volume);
    source.loop = true;
    source.clip = std::move(clip);
    source.play();
    source_ = platform::handleOf(source);
}

void HomeAmbience::onUpdate() {
    platform::AudioSource* source = source_.get();
    if (source != nullptr && musicPlays()) {
        source->stop();
        // Only onStart sets this handle, so once cleared the ambience stays off even after the
        // track ends.
        source_ = {};
    }
}

}  // namespace game
