/*
 * Keeps one looping music source for the run and changes its track on request. onCreate settles
 * through the session's handle which object is the player and fills audioSource_, so it must run
 * before PlayBGM, which requires that source; playing() just answers false without it.
 */
#include "game/audio/BGMPlayer.h"

#include <string>

#include "game/GameSession.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"

namespace game {

platform::Handle<BGMPlayer>& BGMPlayer::instance(platform::Runtime& rt) {
    return GameSession::of(rt).music;
}

void BGMPlayer::describe(platform::ComponentTypeBuilder<BGMPlayer>& type) {
    type.method("PlayBGM", &BGMPlayer::PlayBGM);
}

void BGMPlayer::onCreate() {
    platform::Handle<BGMPlayer>& registered = instance(runtime());
    if (BGMPlayer* existing = registered.get(); existing != nullptr && existing != this) {
        runtime().destroyNow(gameObject());
        // The object that holds this component has just been destroyed, so nothing after this
        // point may touch it.
        return;
    }
    registered = platform::handleOf(*this);
    runtime().keepAcrossScenes(gameObject());
    platform::AudioSource* source = getComponent<platform::AudioSource>();
    if (source == nullptr) {
        throw platform::MissingObjectError("BGMPlayer on " + gameObject().path() +
                                           " needs an AudioSource on the same object");
    }
    audioSource_ = platform::handleOf(*source);
    source->setVolume(0.05f);
    source->loop = true;
}

bool BGMPlayer::playing() const {
    const platform::AudioSource* source = audioSource_.get();
    return source != nullptr && source->isPlaying();
}

void BGMPlayer::PlayBGM() {
    platform::Runtime& rt = runtime();
    int32_t n = rt.random().range(0, kTrackCount);
    // After track 3, draws of 3, 3, 1 give track 1. The loop can end only while kTrackCount is at
    // least 2.
    while (n == previousTrack_) {
        n = rt.random().range(0, kTrackCount);
    }
    // Remembered before loading, so a number whose clip is missing is also left out of the next
    // draw.
    previousTrack_ = n;
    std::string path = "BGM/" + std::to_string(n);
    auto clip = rt.resources().loadAudioClip(path);
    if (!clip) {
        rt.log().warning("BGM AudioClip not found at path: " + path);
        return;
    }
    platform::AudioSource& source = audioSource_.require("BGMPlayer.audioSource");
    source.stop();
    source.clip = std::move(clip);
    source.play();
}

}  // namespace game
