#pragma once

#include <map>
#include <string_view>

#include "platform/Audio.h"
#include "platform/PersistentStore.h"
#include "platform/Vibration.h"

namespace platform {

// The player's own settings: music and sounds on or off with a level each,
// and vibration on or off. They live in the store under their own keys and
// scale what the game asks of the sound output and the vibrator, so the game
// sets its levels as ever and never reads these.
//
// Looping voices are music, the rest are sounds. A level runs from 0 to
// kMaxLevel and moves the game's volumes in decibels, as an ear hears steps:
// kDefaultLevel plays them unchanged, kMaxLevel raises them by kTopDb (clamped
// to full scale), and below the default they fall evenly to kFloorDb at level
// 1, with level 0 silent. A change applies at once to the music playing; the
// store saves it with its next flush.
class PlayerSettings {
  public:
    static constexpr std::string_view kMusicOnKey = "whisker_hunt_settings_music_on";
    static constexpr std::string_view kMusicLevelKey = "whisker_hunt_settings_music_level";
    static constexpr std::string_view kSoundOnKey = "whisker_hunt_settings_sound_on";
    static constexpr std::string_view kSoundLevelKey = "whisker_hunt_settings_sound_level";
    static constexpr std::string_view kVibrationOnKey = "whisker_hunt_settings_vibration_on";
    static constexpr int kMaxLevel = 100;
    static constexpr int kDefaultLevel = 50;
    static constexpr float kTopDb = 12;
    static constexpr float kFloorDb = -40;

    // The gain a level applies to the game's volumes: 0 at level 0, 1 at the
    // default, kTopDb above it at kMaxLevel. Levels out of range are clamped.
    static float gainOf(int level);

    PlayerSettings(PersistentStore& store, AudioOutput& output, Vibrator& vibrator);
    PlayerSettings(const PlayerSettings&) = delete;
    PlayerSettings& operator=(const PlayerSettings&) = delete;

    bool musicOn() const { return musicOn_; }
    int musicLevel() const { return musicLevel_; }
    bool soundOn() const { return soundOn_; }
    int soundLevel() const { return soundLevel_; }
    bool vibrationOn() const { return vibrationOn_; }

    void setMusicOn(bool on);
    void setMusicLevel(int level);  // clamped to 0 .. kMaxLevel
    void setSoundOn(bool on);
    void setSoundLevel(int level);
    void setVibrationOn(bool on);

    // What the game plays through and vibrates with.
    AudioOutput& audio() { return audio_; }
    Vibrator& vibrator() { return vibrator_; }

    // The factor a volume of music (loop) or of a sound is multiplied by.
    float scale(bool loop) const;

  private:
    class ScaledAudio final : public AudioOutput {
      public:
        ScaledAudio(PlayerSettings& settings, AudioOutput& output)
            : settings_(settings), output_(output) {}
        int play(const AudioClip& clip, float volume, bool loop) override;
        void stop(int voice) override;
        void setVolume(int voice, float volume) override;
        bool playing(int voice) const override { return output_.playing(voice); }
        void rescale();

      private:
        float scaled(float volume, bool loop) const;
        PlayerSettings& settings_;
        AudioOutput& output_;
        std::map<int, float> music_;  // looping voices and the volume the game set
    };
    class SwitchedVibrator final : public Vibrator {
      public:
        SwitchedVibrator(const PlayerSettings& settings, Vibrator& vibrator)
            : settings_(settings), vibrator_(vibrator) {}
        void vibrate(int milliseconds) override;
        void impact(ImpactStrength strength) override;

      private:
        const PlayerSettings& settings_;
        Vibrator& vibrator_;
    };

    PersistentStore& store_;
    ScaledAudio audio_;
    SwitchedVibrator vibrator_;
    bool musicOn_;
    int musicLevel_;
    bool soundOn_;
    int soundLevel_;
    bool vibrationOn_;
};

}  // namespace platform
