/*
 * Checks how a player's saved choices change what reaches the audio and vibration backends.
 * PlayerSettings is built over a store, an audio output and a vibrator, and the tests play through
 * its own audio() and vibrator(), then read what arrived at the recording backends underneath.
 * Levels and switches are changed between those calls, and the store is read back to see what was
 * saved.
 */
#include "platform/PlayerSettings.h"

#include <gtest/gtest.h>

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

// Member order matters: the store is built from the folder and runtimeLog, and runtimeLog from the
// log, so those must be declared first. Destruction runs in reverse, so the store goes before the
// folder it was given.
struct Fixture {
    TempFolder folder;
    headless::CaptureLog log;
    Log runtimeLog{log};
    PersistentStore store{folder.path(), runtimeLog};
    RecordingAudio output;
    headless::RecordingVibrator motor;
};

TEST(PlayerSettingsTest, LevelsScaleTheGamesVolumesAndClampToFullScale) {
    struct Case {
        int level;
        float volume;
        float expected;
    };
    // The expected volume is volume * level / 50, capped at 1: 0.2 at level 100 gives 0.4, while
    // 0.8 at level 100 would give 1.6 and becomes 1.0.
    const std::vector<Case> cases = {
        {50, 0.2f, 0.2f},   // the middle mark: the game's own level
        {100, 0.2f, 0.4f},  // raised
        {25, 0.2f, 0.1f},  {0, 0.2f, 0.0f}, {100, 0.8f, 1.0f},  // never past full scale
    };
    for (const Case& c : cases) {
        Fixture f;
        PlayerSettings settings(f.store, f.output, f.motor);
        settings.setMusicLevel(c.level);
        settings.audio().play(clip("BGM/1"), c.volume, true);
        ASSERT_EQ(f.output.events().size(), 1u);
        EXPECT_FLOAT_EQ(f.output.events()[0].volume, c.expected) << c.level << " " << c.volume;
    }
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
    // The setter clamps before it saves, so the store receives kMaxLevel and not 130.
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
    const size_t before = f.output.events().size();

    settings.setMusicLevel(25);
    ASSERT_EQ(f.output.events().size(), before + 1);  // the stopped voice is left alone
    EXPECT_EQ(f.output.events().back().voice, second);
    // The base is the 0.1 set through setVolume, not the 0.05 given to play: 0.1 * 25 / 50 = 0.05.
    EXPECT_FLOAT_EQ(f.output.events().back().volume, 0.05f);
    settings.setMusicOn(false);
    EXPECT_FLOAT_EQ(f.output.events().back().volume, 0.0f);
    EXPECT_EQ(f.output.looping(), std::vector<std::string>{"BGM/2"});  // silent, not stopped
    settings.setMusicOn(true);
    EXPECT_FLOAT_EQ(f.output.events().back().volume, 0.05f);
}

TEST(PlayerSettingsTest, SoundsAndVibrationSwitchedOffAreNotStarted) {
    Fixture f;
    PlayerSettings settings(f.store, f.output, f.motor);
    settings.setSoundOn(false);
    settings.setVibrationOn(false);
    // A voice of 0 means that nothing was started.
    EXPECT_EQ(settings.audio().play(clip("Sounds/1"), 0.2f, false), 0);
    settings.vibrator().vibrate(100);
    settings.vibrator().impact(ImpactStrength::Medium);
    EXPECT_TRUE(f.output.events().empty());
    EXPECT_TRUE(f.motor.calls().empty());

    settings.setVibrationOn(true);
    settings.vibrator().impact(ImpactStrength::Heavy);
    // Only the heavy impact arrives: the two calls made while vibration was off are dropped, not
    // kept for later.
    ASSERT_EQ(f.motor.calls().size(), 1u);
    EXPECT_EQ(f.motor.calls()[0].strength, ImpactStrength::Heavy);
    // The fallback passed here is the opposite of the expected value, so a key that was never
    // written fails the check.
    EXPECT_EQ(f.store.getInt(PlayerSettings::kSoundOnKey, 1), 0);
    EXPECT_EQ(f.store.getInt(PlayerSettings::kVibrationOnKey, 0), 1);
}

}  // namespace
}  // namespace platform
