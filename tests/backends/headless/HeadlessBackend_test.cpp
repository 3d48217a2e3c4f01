/*
 * Drives the game with no window or sound device and checks the tools that do it: stepping the
 * clock, waiting on a condition, tapping an object by its path, capturing log lines and recording
 * audio calls. The clock and tap cases go through a test world, which owns the runtime and the
 * scripted input; time moves there when a test advances it. The log and audio cases need no world
 * and build their object directly. Both of those are recorders: calls go in, and the test then
 * reads back what was kept and in which order.
 */
#include "backends/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Ui.h"
#include "tests/platform/RuntimeProbe.h"

namespace {

using headless::CaptureLog;
using headless::RecordingAudio;
using platform::LogLevel;
using platform::Vec2;

// Supplies world, rt() and object() from the probe base. GoogleTest wants one fixture class per
// suite, so the cases that use plain TEST carry a suffixed suite name instead of this one.
class HeadlessBackendTest : public probe::ProbeTest {};

// Each case starts its own clock at zero: ten steps of 0.1 s add up to just
// under 1 s, and must still count as 1 s.
TEST(HeadlessBackendTest_Clock, AdvanceStepsWholeFramesUntilTheTimeHasPassed) {
    // frames is the exact number of whole steps of dt expected for the asked seconds.
    struct Case {
        double seconds, dt;
        long frames;
    };
    // Time that is no multiple of the step is overshot, not cut: 0.5 s in steps of 0.2 stands at
    // 0.4 after two frames, so a third takes it to 0.6. Asking for 0.6 also takes three, not four,
    // and asking for 0 runs no frame.
    for (Case c : {Case{1.0, headless::HeadlessGame::kFrame, 60}, Case{1.0, 0.1, 10},
                   Case{0.5, 0.2, 3}, Case{0.6, 0.2, 3}, Case{0, 0.1, 0}}) {
        SCOPED_TRACE(std::to_string(c.seconds) + " s in steps of " + std::to_string(c.dt));
        testing_support::PlatformWorld world;
        world.game().advance(c.seconds, c.dt);
        EXPECT_EQ(world.runtime().frameCount(), c.frames);
        // The clock shows the time really stepped, 0.6 in the 0.5 s case, not the time asked for.
        EXPECT_NEAR(world.runtime().time(), static_cast<double>(c.frames) * c.dt, 1e-9);
    }
}

// A condition that comes true ends the wait on that very frame, with none run after it; one that
// never does ends it with false once the time is up.
TEST_F(HeadlessBackendTest, RunUntilStopsWhenDoneOrOutOfTime) {
    long start = rt().frameCount();
    EXPECT_TRUE(world.game().runUntil([&] { return rt().frameCount() == start + 5; }, 1.0));
    EXPECT_EQ(rt().frameCount(), start + 5);

    double t = rt().time();
    EXPECT_FALSE(world.game().runUntil([] { return false; }, 0.5, 0.1));
    // The wait may end up to one whole step of 0.1 away from 0.5, and the 1e-9 allows for rounding
    // in the sum.
    EXPECT_NEAR(rt().time() - t, 0.5, 0.1 + 1e-9);
}

// The tap point comes through the same camera mapping as the hit test, on any screen.
TEST_F(HeadlessBackendTest, TapObjectHitsItsButtonOnAnyScreenShape) {
    world.writeScene("Ui", R"({"objects": [
  {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
  {"name": "Canvas", "rect": {"sizeDelta": [1080, 1920]}, "children": [
    {"name": "Corner", "rect": {"anchoredPosition": [300, -700], "sizeDelta": [120, 80]},
     "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "Middle", "rect": {"sizeDelta": [120, 80]},
     "components": [{"type": "Image"}, {"type": "Button"}]}]}
]})");
    for (Vec2 screen : {Vec2{1080, 1920}, Vec2{540, 960}, Vec2{1080, 1080}, Vec2{1536, 2048}}) {
        SCOPED_TRACE(std::to_string(screen.x) + " x " + std::to_string(screen.y));
        rt().setScreenSize(screen);
        // The counters last for one pass, so each screen opens the scene again and adds its own
        // listeners; a listener left from an earlier pass would write to a counter that is gone.
        world.open("Ui");
        int corner = 0;
        int middle = 0;
        object("/Canvas/Corner").getComponent<platform::Button>()->onClick.addListener([&] {
            ++corner;
        });
        object("/Canvas/Middle").getComponent<platform::Button>()->onClick.addListener([&] {
            ++middle;
        });
        // Middle has no offset from the canvas centre, so it must map to the middle of the screen,
        // (270, 480) on 540 x 960.
        EXPECT_EQ(world.game().screenPointOf(object("/Canvas/Middle")), screen * 0.5f);

        ASSERT_TRUE(world.game().tapObject("/Canvas/Corner"));
        world.game().advance(0.1);
        EXPECT_EQ(corner, 1);
        EXPECT_EQ(middle, 0);
    }
    // A path that finds no object must fail without leaving a press waiting in the input.
    EXPECT_FALSE(world.game().tapObject("/Canvas/Nope"));
    EXPECT_TRUE(world.game().input().idle());
}

TEST(HeadlessBackendTest_CaptureLog, KeepsEveryLineWithItsLevelInOrder) {
    CaptureLog log;
    std::vector<std::string> echoed;
    log.echo = [&](const headless::LogLine& l) { echoed.push_back(l.text); };
    platform::Log writer(log);
    writer.info("one");
    writer.error("two");
    writer.warning("three");
    writer.error("four");

    EXPECT_EQ(log.lines(), (std::vector<headless::LogLine>{{LogLevel::Info, "one"},
                                                           {LogLevel::Error, "two"},
                                                           {LogLevel::Warning, "three"},
                                                           {LogLevel::Error, "four"}}));
    EXPECT_EQ(log.texts(LogLevel::Error), (std::vector<std::string>{"two", "four"}));
    EXPECT_EQ(echoed, (std::vector<std::string>{"one", "two", "three", "four"}));
    log.clear();
    EXPECT_TRUE(log.lines().empty());
}

// With keep at 3 the log may grow to twice that, 6 lines, but it never falls below the last 3 once
// that many were written. Lines dropped and lines held together always make up the lines written.
TEST(HeadlessBackendTest_CaptureLog, ALongRunKeepsABoundedTailAndEchoesEveryLine) {
    CaptureLog log;
    log.keep = 3;
    size_t echoed = 0;
    log.echo = [&](const headless::LogLine&) { ++echoed; };
    platform::Log writer(log);
    for (int i = 1; i <= 100; ++i) {
        writer.info(std::to_string(i));
        ASSERT_LE(log.lines().size(), 6u);
        ASSERT_GE(log.lines().size(), std::min<size_t>(i, 3));
        ASSERT_EQ(log.lines().back().text, std::to_string(i));
        ASSERT_EQ(log.dropped() + log.lines().size(), static_cast<size_t>(i));
    }
    EXPECT_EQ(echoed, 100u);
    // What is kept is the tail, in order.
    const size_t first = log.dropped() + 1;
    // If 96 lines were dropped, first is 97 and the four held must read 97 to 100, without a gap.
    for (size_t k = 0; k < log.lines().size(); ++k) {
        EXPECT_EQ(log.lines()[k].text, std::to_string(first + k));
    }
}

// Nothing really sounds, so a one-shot counts as over as soon as play returns, while a loop lasts
// until stop. Clips are listed by their path, such as BGM/2.
TEST(HeadlessBackendTest_RecordingAudio, LoopsPlayUntilStoppedAndOneShotsEndAtOnce) {
    RecordingAudio audio;
    platform::AudioClip music{"2", "BGM/2", {}};
    platform::AudioClip beep{"3", "Sounds/3", {}};
    int loop = audio.play(music, 0.5f, true);
    int once = audio.play(beep, 1.0f, false);
    EXPECT_NE(loop, 0);
    EXPECT_NE(once, loop);
    EXPECT_TRUE(audio.playing(loop));
    EXPECT_FALSE(audio.playing(once));
    EXPECT_EQ(audio.looping(), (std::vector<std::string>{"BGM/2"}));

    audio.setVolume(loop, 0.25f);
    audio.stop(loop);
    EXPECT_FALSE(audio.playing(loop));
    EXPECT_TRUE(audio.looping().empty());
    EXPECT_EQ(audio.played(), (std::vector<std::string>{"BGM/2", "Sounds/3"}));
    // Two plays, one volume change and one stop make four events, which puts the last two at
    // indexes 2 and 3.
    ASSERT_EQ(audio.events().size(), 4u);
    EXPECT_EQ(audio.events()[2].kind, RecordingAudio::Event::Kind::Volume);
    EXPECT_EQ(audio.events()[2].volume, 0.25f);
    EXPECT_EQ(audio.events()[3].kind, RecordingAudio::Event::Kind::Stop);
    EXPECT_EQ(audio.events()[3].voice, loop);
}

}  // namespace
