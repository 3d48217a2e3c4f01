/*
 * Tests how the player's sound, music and vibration settings act on what reaches the outputs.
 * PlayerSettings is built over a store, an audio output and a vibrator; the tests then play or
 * vibrate through the wrappers it hands out, audio() and vibrator(). Recording back ends keep what
 * got through, so checks compare those records, or the stored integers, with the expected result.
 */
#include "platform/PlayerSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "backends/headless/HeadlessBackend.h"
#include "tests/support/TestWorld.h"

namespace platform {
namespace {

using headless::RecordingAudio;
using testing_support::TempFolder;

AudioClip clip(const std::string& path) {
    return AudioClip{"c", path, {}};
}

// Members are built in declaration order, so the folder and log exist before the store that takes
// them, and they outlive it on destruction.
struct Fixture {
    TempFolder folder;
    headless::CaptureLog log;
    Log runtimeLog{log};
    PersistentStore store{folder.path(), runtimeLog};
    RecordingAudio output;
    headless::RecordingVibrator motor;
};

TEST(PlayerSettingsTest, LevelsMoveBothVolumesInDecibelsFromSilenceToTwelveAbove) {
    struct Case {
        int level;
        double db;  // the change to the game's own volume
    };
    const std::vector<Case> cases = {
        {50, 0},    // the default: the game's own level
        {100, 12},  // the top
        {75, 6},    // halfway up
        {1, -40},   // the lowest level that still sounds
        {25, -40.0 * 25 / 49},
    };
    for (bool music : {true, false}) {
        for (const Case& c : cases) {
            // A fresh fixture for each case keeps levels from carrying over and makes event 0 this
            // case's own play.
            Fixture f;
            PlayerSettings settings(f.store, f.output, f.motor);
            music ? settings.setMusicLevel(c.level) : settings.setSoundLevel(c.level);
            // The base of 0.05 leaves headroom: +12 dB multiplies it by about 3.98, giving 0.199,
            // so the full-scale limit can't distort the measured change.
            settings.audio().play(clip(music ? "BGM/1" : "Sounds/1"), 0.05f, music);
            ASSERT_EQ(f.output.events().size(), 1u);
            EXPECT_NEAR(20 * std::log10(f.output.events()[0].volume / 0.05), c.db, 0.01)
                << (music ? "music" : "sounds") << " at level " << c.level;
        }
    }
}

TEST(PlayerSettingsTest, LevelZeroIsSilentEveryStepIsLouderAndNothingPassesFullScale) {
    EXPECT_EQ(PlayerSettings::gainOf(0), 0.0f);
    for (int level = 1; level <= PlayerSettings::kMaxLevel; ++level) {
        EXPECT_GT(PlayerSettings::gainOf(level), PlayerSettings::gainOf(level - 1)) << level;
    }
    Fixture f;
    PlayerSettings settings(f.store, f.output, f.motor);
    settings.setMusicLevel(PlayerSettings::kMaxLevel);
    // Unlimited, 0.8 at +12 dB would be about 3.18; the output must receive 1.0.
    settings.audio().play(clip("BGM/1"), 0.8f, true);
    EXPECT_FLOAT_EQ(f.output.events().back().volume, 1.0f);
    settings.setMusicLevel(0);
    EXPECT_FLOAT_EQ(f.output.events().back().volume, 0.0f);  // silent, still running
    EXPECT_EQ(f.output.looping(), std::vector<std::string>{"BGM/1"});
}

TEST(PlayerSettingsTest, StoredValuesOutOfRangeAreClampedAndMissingOnesAreTheDefaults) {
    Fixture f;
    f.store.setInt(PlayerSettings::kMusicLevelKey, 900);
    f.store.setInt(PlayerSettings::kSoundLevelKey, -4);
    PlayerSettings settings(f.store, f.output, f.motor);
    EXPECT_EQ(settings.musicLevel(), PlayerSettings::kMaxLevel);
    EXPECT_EQ(settings.soundLevel(), 0);
    EXPECT_TRUE(settings.musicOn());
    EXPECT_TRUE(settings.soundOn());
    EXPECT_TRUE(settings.vibrationOn());
    // The setter clamps too, and the limited value is what gets stored.
    settings.setSoundLevel(130);
    EXPECT_EQ(f.store.getInt(PlayerSettings::kSoundLevelKey), PlayerSettings::kMaxLevel);
}

TEST(PlayerSettingsTest, AChangeRescalesTheMusicStillPlayingAndNothingStopped) {
    Fixture f;
    PlayerSettings settings(f.store, f.output, f.motor);
    AudioOutput& audio = settings.audio();
    int first = audio.play(clip("BGM/1"), 0.05f, true);
    audio.stop(first);
    int second = audio.play(clip("BGM/2"), 0.05f, true);
    audio.setVolume(second, 0.1f);  // the game's own change is kept as the base
    // Counted after setVolume, so the one extra event can come only from the level change.
    const size_t before = f.output.events().size();

    settings.setMusicLevel(75);                       // +6 dB
    ASSERT_EQ(f.output.events().size(), before + 1);  // the stopped voice is left alone
    EXPECT_EQ(f.output.events().back().voice, second);
    // 0.1 times 10^(6/20) is about 0.1995; scaling the original 0.05 would give about 0.0998.
    EXPECT_NEAR(f.output.events().back().volume, 0.1995f, 1e-4f);
    settings.setMusicOn(false);
    EXPECT_FLOAT_EQ(f.output.events().back().volume, 0.0f);
    EXPECT_EQ(f.output.looping(), std::vector<std::string>{"BGM/2"});  // silent, not stopped
    // Switching back on restores both the level of 75 and the base of 0.1.
    settings.setMusicOn(true);
    EXPECT_NEAR(f.output.events().back().volume, 0.1995f, 1e-4f);
}

TEST(PlayerSettingsTest, SoundsAndVibrationSwitchedOffAreNotStarted) {
    Fixture f;
    PlayerSettings settings(f.store, f.output, f.motor);
    settings.setSoundOn(false);
    settings.setVibrationOn(false);
    // A sound that is switched off returns 0 as its voice and never reaches the output.
    EXPECT_EQ(settings.audio().play(clip("Sounds/1"), 0.2f, false), 0);
    settings.vibrator().vibrate(100);
    settings.vibrator().impact(ImpactStrength::Medium);
    EXPECT_TRUE(f.output.events().empty());
    EXPECT_TRUE(f.motor.calls().empty());

    settings.setVibrationOn(true);
    settings.vibrator().impact(ImpactStrength::Heavy);
    // Only the heavy impact arrives, so calls made while vibration was off are dropped, not
    // queued.
    ASSERT_EQ(f.motor.calls().size(), 1u);
    EXPECT_EQ(f.motor.calls()[0].strength, ImpactStrength::Heavy);
    // Each fallback is the opposite of the expected value, so a key that was never written fails
    // the check.
    EXPECT_EQ(f.store.getInt(PlayerSettings::kSoundOnKey, 1), 0);
    EXPECT_EQ(f.store.getInt(PlayerSettings::kVibrationOnKey, 0), 1);
}

}  // namespace
}  // namespace platform
