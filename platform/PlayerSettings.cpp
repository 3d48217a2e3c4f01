#include "platform/PlayerSettings.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

int clampLevel(int level) {
    return std::clamp(level, 0, PlayerSettings::kMaxLevel);
}

}  // namespace

// Stored levels are clamped on reading, so a stored 140 counts as 100; the store itself is not
// corrected. The two wrappers receive *this before the settings are initialised, so their
// constructors may only keep the reference.
PlayerSettings::PlayerSettings(PersistentStore& store, AudioOutput& output, Vibrator& vibrator)
    : store_(store),
      audio_(*this, output),
      vibrator_(*this, vibrator),
      musicOn_(store.getInt(kMusicOnKey, 1) != 0),
      musicLevel_(clampLevel(store.getInt(kMusicLevelKey, kDefaultLevel))),
      soundOn_(store.getInt(kSoundOnKey, 1) != 0),
      soundLevel_(clampLevel(store.getInt(kSoundLevelKey, kDefaultLevel))),
      vibrationOn_(store.getInt(kVibrationOnKey, 1) != 0) {}

void PlayerSettings::setMusicOn(bool on) {
    musicOn_ = on;
    store_.setInt(kMusicOnKey, on ? 1 : 0);
    // Must follow the change of musicOn_, which rescale() reads through scale().
    audio_.rescale();
}

void PlayerSettings::setMusicLevel(int level) {
    musicLevel_ = clampLevel(level);
    store_.setInt(kMusicLevelKey, musicLevel_);
    audio_.rescale();
}

void PlayerSettings::setSoundOn(bool on) {
    soundOn_ = on;
    store_.setInt(kSoundOnKey, on ? 1 : 0);
}

void PlayerSettings::setSoundLevel(int level) {
    soundLevel_ = clampLevel(level);
    store_.setInt(kSoundLevelKey, soundLevel_);
}

void PlayerSettings::setVibrationOn(bool on) {
    vibrationOn_ = on;
    store_.setInt(kVibrationOnKey, on ? 1 : 0);
}

float PlayerSettings::gainOf(int level) {
    level = clampLevel(level);
    if (level == 0) {
        return 0.0f;
    }
    // Linear in decibels on each side of the default, which sits at 0 dB.
    const float db = level >= kDefaultLevel ? kTopDb * static_cast<float>(level - kDefaultLevel) /
                                                  static_cast<float>(kMaxLevel - kDefaultLevel)
                                            : kFloorDb * static_cast<float>(kDefaultLevel - level) /
                                                  static_cast<float>(kDefaultLevel - 1);
    return std::pow(10.0f, db / 20.0f);
}

float PlayerSettings::scale(bool loop) const {
    bool on = loop ? musicOn_ : soundOn_;
    int level = loop ? musicLevel_ : soundLevel_;
    return on ? gainOf(level) : 0.0f;
}

float PlayerSettings::ScaledAudio::scaled(float volume, bool loop) const {
    return std::clamp(volume * settings_.scale(loop), 0.0f, 1.0f);
}

int PlayerSettings::ScaledAudio::play(const AudioClip& clip, float volume, bool loop) {
    if (!loop && settings_.scale(false) <= 0) {
        return 0;  // a sound turned off is not started at all
    }
    // Music turned off still runs, silent, so that turning it on needs no new start.
    int voice = output_.play(clip, scaled(volume, loop), loop);
    // The unscaled volume is kept: storing the scaled one would apply the factor twice at the next
    // rescale().
    if (loop && voice != 0) {
        music_[voice] = volume;
    }
    return voice;
}

void PlayerSettings::ScaledAudio::stop(int voice) {
    music_.erase(voice);
    output_.stop(voice);
}

// A voice absent from music_ is scaled as a sound.
void PlayerSettings::ScaledAudio::setVolume(int voice, float volume) {
    auto it = music_.find(voice);
    if (it != music_.end()) {
        it->second = volume;
    }
    output_.setVolume(voice, scaled(volume, it != music_.end()));
}

void PlayerSettings::ScaledAudio::rescale() {
    for (const auto& [voice, volume] : music_) {
        output_.setVolume(voice, scaled(volume, true));
    }
}

void PlayerSettings::SwitchedVibrator::vibrate(int milliseconds) {
    if (settings_.vibrationOn()) {
        vibrator_.vibrate(milliseconds);
    }
}

void PlayerSettings::SwitchedVibrator::impact(ImpactStrength strength) {
    if (settings_.vibrationOn()) {
        vibrator_.impact(strength);
    }
}

}  // namespace platform
