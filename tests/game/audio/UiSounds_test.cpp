/*
 * Checks which cue is heard when a button is clicked, a panel opens or closes, a find effect plays
 * or the hint ring appears. A click sounds at once, while the other changes are noticed when the
 * next frame is stepped and yield a single cue for that frame. The audio keeps a running list of
 * played clips, so the checks note its length first and compare what was added. The fixture uses a
 * small scene with one UiSounds listening to everything; the later tests run the generated screens
 * to check how they are wired.
 */
#include "game/audio/UiSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "game/progress/RevealStore.h"
#include "game/stage/CatStageConst.h"
#include "game/stage/Hint.h"
#include "game/stage/SetAnswer.h"
#include "platform/Particles.h"
#include "platform/Runtime.h"
#include "tests/support/RecordingRandom.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using testing_support::TestWorld;
using testing_support::TestWorldOptions;
using Lines = std::vector<std::string>;

// A panel shown at start and one hidden, two find effects, a set effect, a
// ring shown at start and a button, all heard by one UiSounds.
constexpr const char* kScene = R"({"objects": [
  {"name": "Shown"}, {"name": "Hidden", "active": false},
  {"name": "F0", "components": [{"type": "ParticleEffect"}]},
  {"name": "F1", "components": [{"type": "ParticleEffect"}]},
  {"name": "Set", "components": [{"type": "ParticleEffect"}]},
  {"name": "Ring"},
  {"name": "Button", "components": [{"type": "Button"}]},
  {"name": "UiSounds", "components": [{"type": "UiSounds", "buttons": ["/Button"],
    "panels": ["/Shown", "/Hidden"], "finds": ["/F0", "/F1"], "setDone": "/Set",
    "hintRing": "/Ring"}]}]})";

class UiSoundsTest : public ::testing::Test {
  protected:
    // The clips are written before the scene opens, so they are there when UiSounds looks for
    // them. The first step lets it take in what is showing, and later frames are compared with
    // that.
    UiSoundsTest() {
        for (const char* clip :
             {"tap", "panel_open", "panel_close", "find", "set_complete", "hint"}) {
            world.writeSound(clip);
        }
        world.writeScene("Sounds", kScene);
        world.open("Sounds");
        world.game().step();
    }
    platform::GameObject& object(const std::string& path) {
        return *world.runtime().findObject(path);
    }
    void play(const std::string& path) {
        object(path).getComponent<platform::ParticleEffect>()->Play();
    }
    // What the next frame plays.
    Lines next() {
        // The length is read before the step, so a click made earlier, which sounds at once, is
        // not in the result; a panel or effect changed since the last frame is.
        const size_t before = world.game().audio().played().size();
        world.game().step();
        Lines all = world.game().audio().played();
        return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
    }

    TestWorld world;
};

TEST_F(UiSoundsTest, WhatShowsAtTheStartIsSilentAndEachLaterChangeSoundsOnce) {
    EXPECT_EQ(world.game().audio().played(), Lines{});  // the ring and panel shown at start
    EXPECT_EQ(next(), Lines{});

    // Opening and closing are told by the change from one frame to the next, so a panel that
    // simply stays open gives no second cue.
    object("/Hidden").setActive(true);
    EXPECT_EQ(next(), Lines{"Sounds/panel_open"});
    EXPECT_EQ(next(), Lines{});  // once, not for as long as it shows
    object("/Hidden").setActive(false);
    EXPECT_EQ(next(), Lines{"Sounds/panel_close"});
    // One panel giving way to another in one frame: the one that opens is heard.
    object("/Shown").setActive(false);
    object("/Hidden").setActive(true);
    EXPECT_EQ(next(), Lines{"Sounds/panel_open"});

    play("/F0");
    EXPECT_EQ(next(), Lines{"Sounds/find"});
    // Both effects start before the same step and share one cue.
    play("/F0");
    play("/F1");
    EXPECT_EQ(next(), Lines{"Sounds/find"});  // one sparkle a frame
    // The round's last find: the flourish, in place of its sparkle.
    play("/F1");
    // The set effect outranks a find in the same frame, so only the flourish is heard.
    play("/Set");
    EXPECT_EQ(next(), Lines{"Sounds/set_complete"});

    // The ring sounds only when it appears; unlike a panel, it disappears in silence.
    object("/Ring").setActive(false);
    EXPECT_EQ(next(), Lines{});
    object("/Ring").setActive(true);
    EXPECT_EQ(next(), Lines{"Sounds/hint"});
}

TEST_F(UiSoundsTest, AButtonTapsOnEveryClickAtItsVolumeUnlessSoundsAreOff) {
    auto* button = object("/Button").getComponent<platform::Button>();
    // Two clicks without a frame between them give two taps, because a click is not gathered up
    // per frame as finds are.
    button->click();
    button->click();
    EXPECT_EQ(world.game().audio().played(), (Lines{"Sounds/tap", "Sounds/tap"}));
    EXPECT_FLOAT_EQ(world.game().audio().events().back().volume, 0.25f);
    EXPECT_FALSE(world.game().audio().events().back().loop);

    world.runtime().settings().setSoundOn(false);
    button->click();
    object("/Hidden").setActive(true);
    EXPECT_EQ(next(), Lines{});
}

// Only the find clip exists here. The click and the panel's opening must pass without a sound and
// without an error in the log, and must not keep the sparkle from playing.
TEST(UiSoundsTest_Missing, AClipThatIsNotThereLeavesThatSoundSilentAndTheOthersPlaying) {
    TestWorld world;
    world.writeSound("find");
    world.writeScene("Sounds", kScene);
    world.open("Sounds");
    world.game().step();
    world.runtime().findObject("/Button")->getComponent<platform::Button>()->click();
    world.runtime().findObject("/Hidden")->setActive(true);
    world.runtime().findObject("/F0")->getComponent<platform::ParticleEffect>()->Play();
    world.game().step();
    EXPECT_EQ(world.game().audio().played(), Lines{"Sounds/find"});
    EXPECT_EQ(world.log().texts(platform::LogLevel::Error), Lines{});
}

// The generated screens, as they are wired.
TestWorldOptions generated() {
    TestWorldOptions options;
    options.assets = WH_TEST_ASSETS_DIR;
    return options;
}

// The count must come from the same world at an earlier moment; it is where the copy of the list
// begins.
Lines playedSince(TestWorld& world, size_t before) {
    Lines all = world.game().audio().played();
    return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
}

TEST(UiSoundsTest_Screens, TheHomeScreensButtonsTapAndItsPanelsChimeInsteadOfATap) {
    TestWorld world(generated());
    world.open("Top");
    world.game().advance(0.2);
    struct Step {
        std::string tap;
        Lines heard;
    };
    // The order matters, since each tap needs the panels the earlier ones left open: settings,
    // then the reset question over them, then back out. A button that opens or closes a panel is
    // heard through the panel's chime alone, and only the toggle gives a tap.
    const std::vector<Step> steps = {
        {"/Canvas/SettingsButton", {"Sounds/panel_open"}},
        {"/Canvas/SettingsPanel/MusicToggle", {"Sounds/tap"}},
        {"/Canvas/SettingsPanel/ResetButton", {"Sounds/panel_open"}},
        {"/Canvas/ResetConfirm/ResetNoButton", {"Sounds/panel_close"}},
        {"/Canvas/SettingsPanel/CloseButton", {"Sounds/panel_close"}},
    };
    for (const Step& s : steps) {
        const size_t before = world.game().audio().played().size();
        ASSERT_TRUE(world.game().tapObject(s.tap)) << s.tap;
        world.game().advance(0.1);
        EXPECT_EQ(playedSince(world, before), s.heard) << s.tap;
    }
}

TEST(UiSoundsTest_Screens, AStagesFindsSparkleItsLastFindFlourishesAndTheHintTwinkles) {
    TestWorldOptions options = generated();
    // Eight scripted zeros fix the first draws, so the run does not depend on chance.
    options.random = std::make_unique<testing_support::RecordingRandom>(std::vector<int32_t>(8, 0));
    TestWorld world(std::move(options));
    const CatStageConst::CatList question{6, 11, 21, 26};
    *CatStageConst::findStage(world.runtime(), 1) = question;
    world.open("Stage1");
    // Goes past the first second of play, after which the stage has wired its cats.
    world.game().advance(1.2);
    platform::Runtime& rt = world.runtime();
    auto* answer = rt.findObject("/Canvas/SetAnswer")->getComponent<SetAnswer>();

    size_t before = world.game().audio().played().size();
    rt.findObject("/Canvas/HintButton")->getComponent<Hint>()->ShowHint();
    world.game().advance(0.1);
    EXPECT_EQ(playedSince(world, before), Lines{"Sounds/hint"});

    auto sounds = [](const Lines& heard) {
        Lines cues;
        for (const std::string& s : heard) {
            // "Sounds/" has seven characters, so s[7] is the first one of the clip's name; the
            // prefix test comes first and makes that index valid. A digit there marks a meow and
            // is dropped, while "Sounds/find" stays. The cast is needed because isdigit is
            // undefined for negative char values.
            if (!s.starts_with("Sounds/") || !std::isdigit(static_cast<unsigned char>(s[7]))) {
                cues.push_back(s);  // all but the meows
            }
        }
        return cues;
    };
    for (size_t k = 0; k < question.size(); ++k) {
        before = world.game().audio().played().size();
        const std::string path =
            "/Canvas/ZoomView/Picture/Cats/neko_" + std::to_string(question[k]);
        answer->CorrectAnswer(*rt.findObject(path), static_cast<int32_t>(k), question[k]);
        world.game().advance(1.5);  // the cat's flight to its slot, a second
        // With four cats, finds 1 to 3 sparkle and the fourth gives the flourish in place of a
        // sparkle.
        EXPECT_EQ(sounds(playedSince(world, before)),
                  Lines{k + 1 < question.size() ? "Sounds/find" : "Sounds/set_complete"})
            << "find " << k + 1;
    }
}

TEST(UiSoundsTest_Screens, TheClearScreenOpensWithItsFanfare) {
    TestWorld world(generated());
    world.open("Clear");
    world.game().advance(0.1);
    const Lines played = world.game().audio().played();
    // Counted instead of comparing the whole list, so other clips that start with the screen do
    // not matter.
    EXPECT_EQ(std::count(played.begin(), played.end(), "Sounds/fanfare"), 1);
}

// The banner for a set found whole shows as the album starts: it cheers then,
// in place of a panel's chime, once; Hooray closes it with the closing chime.
TEST(UiSoundsTest_Screens, TheAlbumCheersASetFoundWholeAsItOpensAndOnlyThatOnce) {
    TestWorld world(generated());
    // Every cat of the row is recorded before the album opens, which makes the set whole by the
    // time the album looks.
    for (int32_t id : CatStageConst::row(7)) {
        RevealStore::recordFind(world.runtime().store(), id);
    }
    world.open("Album");
    world.game().advance(0.2);
    ASSERT_TRUE(world.runtime().findObject("/Canvas/Celebration")->activeInHierarchy());
    EXPECT_EQ(world.game().audio().played(), Lines{"Sounds/set_cheer"});

    ASSERT_TRUE(world.game().tapObject("/Canvas/Celebration/OkButton"));
    world.game().advance(0.1);
    EXPECT_EQ(world.game().audio().played(), (Lines{"Sounds/set_cheer", "Sounds/panel_close"}));

    const size_t before = world.game().audio().played().size();
    world.open("Album");
    world.game().advance(0.2);
    // The set is still whole, but it has been celebrated already, so opening the album again is
    // silent.
    EXPECT_EQ(playedSince(world, before), Lines{});
}

}  // namespace
}  // namespace game
