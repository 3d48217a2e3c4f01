/*
 * Checks the navigation components on a small scene whose one object, Nav, carries all three. Each
 * test builds a NavWorld, which scripts the random numbers and fills the store, then presses a
 * component and looks at the scene asked for, the bounds drawn and the stage number kept.
 * MoveRandomStage only requests a scene, and the next game step loads it. The number is read from
 * the live store and from disk, since a value can sit in memory unsaved.
 */
#include "game/stage/MoveStage.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/stage/MoveAlbum.h"
#include "game/stage/MoveHome.h"
#include "platform/PersistentStore.h"
#include "platform/Random.h"
#include "tests/support/RecordingRandom.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using testing_support::TestWorld;
using testing_support::TestWorldOptions;
using Bounds = std::pair<int32_t, int32_t>;

using testing_support::RecordingRandom;

constexpr const char* kNavScene = R"({"objects": [
  {"name": "Nav", "components": [{"type": "MoveStage"}, {"type": "MoveHome"}, {"type": "MoveAlbum"}]}
]})";
constexpr const char* kEmptyScene = R"({"objects": []})";

// A world showing the navigation scene, with `previous` stored (in memory)
// beforehand, for a player past the first round unless `firstRun`.
struct NavWorld {
    // The world takes over the random source, so rng is a borrowed pointer, good for as long as
    // the world is. The stored values are set before any component is pressed, and no save is
    // called for them here.
    NavWorld(std::optional<int> previous, std::vector<int32_t> script, bool firstRun = false) {
        auto random = std::make_unique<RecordingRandom>(std::move(script));
        rng = random.get();
        TestWorldOptions options;
        options.random = std::move(random);
        world = std::make_unique<TestWorld>(std::move(options));
        world->writeScene("Nav", kNavScene);
        world->open("Nav");
        if (previous) {
            world->runtime().store().setInt("PreviousStageNum", *previous);
        }
        if (!firstRun) {
            world->runtime().store().setInt(MoveStage::kFirstRoundKey, 1);
        }
        // Drops draws made while the scene was opening, so that calls holds just what the test
        // causes.
        rng->calls.clear();
    }

    platform::GameObject& nav() { return *world->runtime().findObject("/Nav"); }

    // What a fresh store over the same folder reads, i.e. what has reached the disk.
    std::optional<int> savedPrevious() const {
        headless::CaptureLog sink;
        platform::Log log(sink);
        platform::PersistentStore disk(world->dataDir(), log);
        // The message after << is evaluated only when the check fails, so front() is not reached
        // on an empty list.
        EXPECT_TRUE(sink.lines().empty()) << sink.lines().front().text;
        if (!disk.hasKey("PreviousStageNum")) {
            return std::nullopt;
        }
        return disk.getInt("PreviousStageNum");
    }

    RecordingRandom* rng = nullptr;
    std::unique_ptr<TestWorld> world;
};

// A script of one value over and over, then others: repeated(7, 50, {12}) is fifty 7s and a 12, 51
// numbers in all.
std::vector<int32_t> repeated(int32_t value, size_t times, std::vector<int32_t> then = {}) {
    std::vector<int32_t> v(times, value);
    v.insert(v.end(), then.begin(), then.end());
    return v;
}

TEST(MoveStageTest, RandomStageDrawsAvoidingThePreviousOneAndSavesBeforeLoading) {
    struct Case {
        const char* what;
        std::optional<int> previous;
        std::vector<int32_t> draws;
        const char* scene;
        size_t drawCount;
    };
    // A draw equal to the stored stage is repeated up to 50 times, so a round makes at most 51
    // draws. After fifty 7s the 51st draw gives 12; with fifty-one 7s the script's 12 stays
    // undrawn and 7 is taken.
    const Case cases[] = {
        {"nothing stored: the first number stands", std::nullopt, {33, 34}, "Stage33", 1},
        {"two redraws", 7, {7, 7, 12}, "Stage12", 3},
        {"the last of the 50 redraws may still differ", 7, repeated(7, 50, {12}), "Stage12", 51},
        {"redraws used up: the previous number is taken", 7, repeated(7, 51, {12}), "Stage7", 51},
        {"stage 1", 50, {1}, "Stage1", 1},
        {"stage 50", std::nullopt, {50}, "Stage50", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavWorld w(c.previous, c.draws);
        w.world->writeScene(c.scene, kEmptyScene);

        w.nav().getComponent<MoveStage>()->MoveRandomStage();

        const platform::Runtime& rt = w.world->runtime();
        ASSERT_EQ(rt.pendingScene(), std::optional<std::string>(c.scene));
        const int drawn = std::stoi(std::string(c.scene).substr(5));
        EXPECT_EQ(rt.activeSceneName(), "Nav");  // only requested so far
        EXPECT_EQ(w.savedPrevious(), drawn);
        EXPECT_EQ(w.world->runtime().store().getInt("PreviousStageNum"), drawn);
        // The upper bound is excluded: 1 and 51 cover stages 1 to 50. Redraws use the same bounds
        // and do not leave out the previous number.
        EXPECT_EQ(w.rng->calls, std::vector<Bounds>(c.drawCount, Bounds{1, 51}));

        w.world->game().step();
        EXPECT_EQ(rt.activeSceneName(), c.scene);
    }
}

// A new player starts on the easiest stage without a draw; an earlier
// version's player (a previous stage stored, no first-round key) draws as before.
TEST(MoveStageTest, TheFirstRoundOpensStageOneAndEveryLaterRoundDraws) {
    // The three numbers are meant for the second round: 1 and 1 are rejected as the stage just
    // played, 9 is taken. A draw in the first round would use up one of them.
    NavWorld w(std::nullopt, {1, 1, 9}, true);
    w.world->writeScene("Stage1", kEmptyScene);
    w.world->writeScene("Stage9", kEmptyScene);
    platform::Runtime& rt = w.world->runtime();

    w.nav().getComponent<MoveStage>()->MoveRandomStage();
    EXPECT_EQ(rt.pendingScene(), std::optional<std::string>("Stage1"));
    EXPECT_TRUE(w.rng->calls.empty());
    EXPECT_EQ(w.savedPrevious(), 1);

    // The second round is the usual draw, avoiding stage 1 as the last one drawn.
    w.nav().getComponent<MoveStage>()->MoveRandomStage();
    EXPECT_EQ(rt.pendingScene(), std::optional<std::string>("Stage9"));
    EXPECT_EQ(w.rng->calls.size(), 3u);

    NavWorld earlier(12, {12, 30}, true);
    earlier.world->writeScene("Stage30", kEmptyScene);
    earlier.nav().getComponent<MoveStage>()->MoveRandomStage();
    EXPECT_EQ(earlier.world->runtime().pendingScene(), std::optional<std::string>("Stage30"));
    // The key is set by a round that drew as well, not just by one that opened stage 1.
    EXPECT_EQ(earlier.world->runtime().store().getInt(MoveStage::kFirstRoundKey), 1);
}

TEST(MoveStageTest, HomeAndAlbumLoadTheirSceneAndLeaveThePreviousStage) {
    struct Case {
        const char* scene;
        void (*press)(platform::GameObject&);
    };
    const Case cases[] = {
        {"Top", [](platform::GameObject& o) { o.getComponent<MoveHome>()->MoveHomePage(); }},
        {"Album", [](platform::GameObject& o) { o.getComponent<MoveAlbum>()->MoveAlbumPage(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        NavWorld w(7, {});
        // NavWorld puts 7 in memory; saving it here gives the disk check below something to find
        // even if the press saves nothing.
        ASSERT_TRUE(w.world->runtime().store().save());
        w.world->writeScene(c.scene, kEmptyScene);

        c.press(w.nav());
        w.world->game().step();

        EXPECT_EQ(w.world->runtime().activeSceneName(), c.scene);
        EXPECT_EQ(w.world->runtime().store().getInt("PreviousStageNum"), 7);
        EXPECT_EQ(w.savedPrevious(), 7);
        EXPECT_TRUE(w.rng->calls.empty());
    }
}

}  // namespace
}  // namespace game
