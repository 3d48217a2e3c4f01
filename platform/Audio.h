#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/Resources.h"

namespace platform {

// The backend's sound output. Voices are numbered by the output; 0 is no voice.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual int play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void stop(int voice) = 0;
    virtual void setVolume(int voice, float volume) = 0;
    virtual bool playing(int voice) const = 0;
};

// Plays clips on the object it sits on. The clip set on it plays with play()
// and stops with stop(); one-shots overlap whatever is playing and end by themselves.
class AudioSource : public Component {
  public:
    std::shared_ptr<const AudioClip> clip;

    float volume() const { return volume_; }
    void setVolume(float volume);  // 0 silent to 1 full scale
    bool loop = false;

    void play();
    void stop();
    void playOneShot(const std::shared_ptr<const AudioClip>& oneShot);
    bool isPlaying() const;

  protected:
    void onDestroy() override { stop(); }

  private:
    friend class ComponentRegistry;
    float volume_ = 1;
    int voice_ = 0;
};

// An output that plays nothing, for runs without sound.
class SilentAudio final : public AudioOutput {
  public:
    int play(const AudioClip&, float, bool) override { return 0; }
    void stop(int) override {}
    void setVolume(int, float) override {}
    bool playing(int) const override { return false; }
};

}  // namespace platform
