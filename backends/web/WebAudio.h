#pragma once

#include "platform/Audio.h"

namespace web {

// Sound through the page's Web Audio. Each clip is fetched and decoded once,
// when first played; every voice has its own gain, so one-shots overlap. The
// browser keeps sound off until the player first touches the page: music
// asked for before then starts with that touch, one-shots are dropped.
class WebAudio final : public platform::AudioOutput {
  public:
    int play(const platform::AudioClip& clip, float volume, bool loop) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume) override;
    bool playing(int voice) const override;

    // Holds and resumes everything, for when the page is hidden and shown.
    void pause(bool paused);
};

}  // namespace web
