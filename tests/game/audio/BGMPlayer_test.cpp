/*
 * Checks the player that switches between five music tracks by feeding it the numbers it draws and
 * reading what the audio recorded. The fixture's open() builds a fresh world with a scripted
 * random source, writes files for the tracks that should exist and opens a scene with the player.
 * play() then makes one switch and returns the number drawn last, which the tests compare with the
 * recorded events, the looping clips and the warnings. The last two tests open further scenes, to
 * check which player stays in charge when another arrives or when the first is destroyed.
 */
#include "game/audio/BGMPlayer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using testing_support::TestWorld;
using testing_support::TestWorldOptions;
using Kind = headless::RecordingAudio::Event::Kind;
using Lines = std::vector<std::string>;

// The source is given neither volume nor loop here, so the 0.05 and the looping that the tests
// find were not written in the scene.
constexpr const char* kPlayerScene = R"({"objects": [
  {"name": "Music", "components": [{"type": "AudioSource"}, {"type": "BGMPlayer"}]}]})";

// Hands out whole numbers from a script, or from a seeded source once it runs
// out, and remembers every number it gave.
class RecordingRandom final : public platform::Random {
  public:
    explicit RecordingRandom(uint64_t seed, std::vector<int32_t> script = {})
        : seeded_(seed), script_(std::move(script)) {}
    // Rejected draws are kept as well, so the last entry is the number the player settled on and
    // the length tells how many draws that took.
    std::vector<int32_t> given;
    int32_t range(int32_t minInclusive, int32_t maxExclusive) override {
        // The player must draw from 0 up to but not including 5. Other bounds fail the running
        // test, though a number is still handed out.
        EXPECT_EQ(minInclusive, 0);
        EXPECT_EQ(maxExclusive, 5);
        int32_t v =
            next_ < script_.size() ? script_[next_++] : seeded_.range(minInclusive, maxExclusive);
        given.push_back(v);
        return v;
    }
    // Fractional draws get the lower bound and are not remembered, so they use up nothing from the
    // script.
    float range(float min, float) override { return min; }

  private:
    platform::SeededRandom seeded_;
    std::vector<int32_t> script_;
    size_t next_ = 0;
};

class BGMPlayerTest : public ::testing::Test {
  protected:
    // A world with the tracks `present` on disk and the player scene open.
    void open(std::vector<int> present, uint64_t seed, std::vector<int32_t> script = {}) {
        auto random = std::make_unique<RecordingRandom>(seed, std::move(script));
        // The pointer is taken before the source moves into the options and from there into the
        // world. The world owns it from then on, so rng holds good until the next open() replaces
        // both.
        rng = random.get();
        TestWorldOptions options;
        options.random = std::move(random);
        world = std::make_unique<TestWorld>(std::move(options));
        for (int n : present) {
            std::filesystem::create_directories(world->assets() / "BGM");
            // Four bytes, the marker an Ogg stream begins with, are enough here, since the tests
            // look at which clip is played and not at its sound.
            std::ofstream(world->assets() / "BGM" / (std::to_string(n) + ".ogg")) << "OggS";
        }
        world->writeScene("Music", kPlayerScene);
        world->open("Music");
    }
    // Switches the track; the number it settled on.
    int32_t play() {
        BGMPlayer::instance(world->runtime()).require("BGMPlayer::instance").PlayBGM();
        // Draws are repeated until one differs from the previous pick, so the last number given is
        // the track chosen: with the script 0, 0, 3 one switch draws three times and this returns
        // 3.
        return rng->given.back();
    }
    headless::RecordingAudio& audio() { return world->game().audio(); }
    platform::AudioSource& source() {
        return *world->runtime().findObject("/Music")->getComponent<platform::AudioSource>();
    }
    Lines warnings() { return world->log().texts(platform::LogLevel::Warning); }
    // Walks the runtime's objects instead of one scene's path, so a player that outlived its scene
    // is counted too.
    int players() {
        int n = 0;
        world->runtime().forEachObject([&](const platform::GameObject& o) {
            n += o.getComponent<BGMPlayer>() != nullptr ? 1 : 0;
        });
        return n;
    }

    std::unique_ptr<TestWorld> world;
    RecordingRandom* rng = nullptr;
};

TEST_F(BGMPlayerTest, PlaysQuietlyOnALoopAndNothingBeforeTheFirstSwitch) {
    open({0, 1, 2, 3, 4}, 1, {2});
    EXPECT_FLOAT_EQ(source().volume(), 0.05f);
    EXPECT_TRUE(source().loop);
    world->game().advance(1);
    EXPECT_TRUE(audio().events().empty());

    play();
    ASSERT_EQ(audio().events().size(), 1u);
    const auto& e = audio().events()[0];
    EXPECT_EQ(e.kind, Kind::Play);
    EXPECT_EQ(e.clip, "BGM/2");
    EXPECT_FLOAT_EQ(e.volume, 0.05f);
    EXPECT_TRUE(e.loop);
    EXPECT_EQ(audio().looping(), Lines{"BGM/2"});
}

TEST_F(BGMPlayerTest, TheFirstSwitchOfARunNeverPicksTrackZero) {
    // A draw of 0 is drawn again, as often as it comes.
    open({0, 1, 2, 3, 4}, 1, {0, 0, 3});
    EXPECT_EQ(play(), 3);
    EXPECT_EQ(rng->given.size(), 3u);
    EXPECT_EQ(audio().played(), Lines{"BGM/3"});

    std::array<int, 5> firsts{};
    // Each open() is a new run, so every seed gives one first pick. No track files are needed,
    // because the pick is read from the numbers drawn.
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        open({}, seed);
        ++firsts[static_cast<size_t>(play())];
    }
    EXPECT_EQ(firsts[0], 0);
    // 400 runs over four possible tracks give about 100 each; the bounds leave 40 either way for
    // chance.
    for (size_t n = 1; n < 5; ++n) {
        EXPECT_GT(firsts[n], 60) << n;
        EXPECT_LT(firsts[n], 140) << n;
    }
}

TEST_F(BGMPlayerTest, NoTwoSwitchesInARowPickTheSameTrackEvenWhenOneIsMissing) {
    open({0, 2, 4}, 7);
    std::array<int, 5> picks{};
    // Starting from 0 matches the rule that a run's first switch does not pick track 0.
    int32_t previous = 0;
    for (int i = 0; i < 1000; ++i) {
        size_t before = audio().played().size();
        int32_t n = play();
        ASSERT_NE(n, previous) << "switch " << i;
        previous = n;
        ++picks[static_cast<size_t>(n)];
        bool present = n % 2 == 0;
        // Tracks 1 and 3 have no file, so an odd pick must add nothing to what was played and an
        // even one exactly one clip.
        ASSERT_EQ(audio().played().size(), before + (present ? 1 : 0)) << "switch " << i;
    }
    for (size_t n = 0; n < 5; ++n) {
        // Five tracks over 1000 switches come to about 200 each, the missing ones included, since
        // they are drawn like the rest.
        EXPECT_GT(picks[n], 150) << n;
    }
}

TEST_F(BGMPlayerTest, AMissingTrackWarnsAndLeavesTheMusicPlaying) {
    open({1}, 1, {1, 3, 3, 1});
    play();
    ASSERT_EQ(audio().looping(), Lines{"BGM/1"});
    const size_t events = audio().events().size();

    EXPECT_EQ(play(), 3);
    EXPECT_EQ(warnings(), Lines{"BGM AudioClip not found at path: BGM/3"});
    // An equal count means that the failed switch neither stopped the old track nor started it
    // again.
    EXPECT_EQ(audio().events().size(), events);
    EXPECT_EQ(audio().looping(), Lines{"BGM/1"});
    EXPECT_TRUE(source().isPlaying());
    EXPECT_EQ(source().clip->logicalPath, "BGM/1");

    // The missing track still counts as the last one drawn.
    EXPECT_EQ(play(), 1);
    // The third switch drew 3 and rejected it as the last pick, then took 1, although track 1 was
    // the one still sounding.
    EXPECT_EQ(rng->given, (std::vector<int32_t>{1, 3, 3, 1}));
    EXPECT_EQ(audio().looping(), Lines{"BGM/1"});
}

TEST_F(BGMPlayerTest, ALaterPlayerRemovesItselfAndTheFirstPlaysOn) {
    open({0, 1, 2, 3, 4}, 1, {4});
    BGMPlayer* first = BGMPlayer::instance(world->runtime()).get();
    ASSERT_NE(first, nullptr);
    play();
    const size_t events = audio().events().size();

    // A scene that brings a player of its own, twice over.
    world->writeScene("Other", R"({"objects": [
      {"name": "Music", "components": [{"type": "AudioSource", "volume": 1}, {"type": "BGMPlayer"}]},
      {"name": "Label"}]})");
    // The second round replaces a scene that had brought a player itself, so the first player must
    // survive more than one change of scene.
    for (int i = 0; i < 2; ++i) {
        world->open("Other");
        world->game().step();
        EXPECT_EQ(world->runtime().activeSceneName(), "Other");
        EXPECT_EQ(BGMPlayer::instance(world->runtime()).get(), first);
        EXPECT_EQ(players(), 1);
        // Only the surplus player goes; the rest of the arriving scene has to be there.
        EXPECT_NE(world->runtime().findObject("/Label"), nullptr);
    }
    EXPECT_EQ(audio().events().size(), events);
    EXPECT_EQ(audio().looping(), Lines{"BGM/4"});
    EXPECT_TRUE(first->getComponent<platform::AudioSource>()->isPlaying());
    EXPECT_EQ(world->log().texts(platform::LogLevel::Error), Lines{});
}

TEST_F(BGMPlayerTest, APlayerWhoseObjectIsGoneCountsAsNone) {
    open({0, 1, 2, 3, 4}, 1);
    // With the first player destroyed, the next scene's player must take its place and not remove
    // itself as a surplus one.
    world->runtime().destroyNow(*world->runtime().findObject("/Music"));
    world->open("Music");
    BGMPlayer* second = BGMPlayer::instance(world->runtime()).get();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(players(), 1);
    EXPECT_FLOAT_EQ(source().volume(), 0.05f);
    EXPECT_TRUE(source().loop);
}

}  // namespace
}  // namespace game
