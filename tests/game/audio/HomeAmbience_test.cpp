/*
 * Checks that the home screen loops its room sound until a stage has started a music track, and
 * that this track then plays on alone when home opens again. One test walks a single world from
 * home to a stage and back; the other names a clip that does not exist.
 */
#include "game/audio/HomeAmbience.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Runtime.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using testing_support::TestWorld;
using testing_support::TestWorldOptions;
using Lines = std::vector<std::string>;

TestWorldOptions generated() {
    TestWorldOptions options;
    options.assets = WH_TEST_ASSETS_DIR;
    return options;
}

TEST(HomeAmbienceTest, TheHomeScreenSoundsItsRoomUntilAStageStartsTheMusicThenOnlyTheMusic) {
    TestWorld world(generated());
    world.open("Top");
    world.game().advance(0.2);
    const headless::RecordingAudio& audio = world.game().audio();
    EXPECT_EQ(audio.looping(), Lines{"Ambience/home"});  // no music track before a stage
    EXPECT_FLOAT_EQ(audio.events().back().volume, 0.1f);

    // The ambience counts as music in the settings: turned off, it is silent.
    world.runtime().settings().setMusicOn(false);
    // The last event carries the volume now in force, so the loop is muted and not merely left out
    // of later plays.
    EXPECT_FLOAT_EQ(audio.events().back().volume, 0.0f);
    world.runtime().settings().setMusicOn(true);

    world.open("Stage3");
    world.game().advance(0.2);
    // Exactly one loop means the room sound has ended; it also makes reading entry 0 valid. The
    // track is drawn at random, so its name is kept for the comparison later.
    ASSERT_EQ(audio.looping().size(), 1u);
    const std::string track = audio.looping()[0];
    EXPECT_TRUE(track.starts_with("BGM/")) << track;

    world.open("Top");
    world.game().advance(0.2);
    EXPECT_EQ(audio.looping(), Lines{track});  // the track goes on, alone
}

TEST(HomeAmbienceTest, AMissingClipIsNamedInAWarningAndTheScreenStaysQuiet) {
    TestWorld world;
    world.writeScene("Home", R"({"objects": [
      {"name": "Room", "components": [{"type": "HomeAmbience", "sound": "Ambience/none"}]}]})");
    world.open("Home");
    world.game().step();
    EXPECT_EQ(world.game().audio().played(), Lines{});
    // The warning names both the object's path and the clip's, so whoever reads the log can find
    // the scene entry.
    EXPECT_EQ(world.log().texts(platform::LogLevel::Warning),
              Lines{"HomeAmbience on /Room: no sound at path Ambience/none; the home screen "
                    "stays quiet"});
}

}  // namespace
}  // namespace game
