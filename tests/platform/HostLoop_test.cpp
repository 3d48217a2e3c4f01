/*
 * Tests the loop that a host runs around a runtime: it steps game time from the host's clock,
 * writes changed values out, draws simulated ads, takes the presses that belong to them and tells
 * whether a frame needs drawing. Clocks here are plain numbers that the tests move, so nothing
 * waits in real time. The first half works on Host, which records the panels and labels drawn. The
 * second half works on StillHost, whose render callback asks the loop whether the picture changed,
 * and its tests check both the frames drawn and how long the host may sleep.
 */
#include "platform/HostLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Runtime.h"
#include "platform/Tween.h"
#include "tests/platform/RuntimeProbe.h"
#include "tests/support/TestWorld.h"

namespace {

using platform::AdPosition;
using platform::AdsDisplay;
using platform::Color;
using platform::HostLoop;
using platform::Panel;
using testing_support::TempFolder;

// Drops every line, which keeps the tests' output free of the runtime's log.
class QuietSink : public platform::LogSink {
  public:
    void write(platform::LogLevel, std::string_view) override {}
};

// What a simulated SDK shows, as the test sets it.
class FakeDisplay : public AdsDisplay {
  public:
    std::vector<Placement> banners;
    bool interstitial = false;
    std::vector<Placement> shownBanners() const override { return banners; }
    double closeIn = 0;
    bool interstitialShowing() const override { return interstitial; }
    double interstitialCloseIn() const override { return closeIn; }
    // Clearing the flag lets a test see whether the loop asked for the close.
    void playerClosesInterstitial() override { interstitial = false; }
    void playerTapsBanner(AdPosition position) override { taps.push_back(position); }
    std::vector<AdPosition> taps;
};

// A runtime over a fresh folder, with a clock the test moves.
struct Host {
    TempFolder data;
    QuietSink sink;
    // config() reads the folder and the sink while this member is being built, so both have to be
    // declared above it. They also outlive the runtime, which is given the sink's address.
    platform::Runtime runtime{config()};
    double clock = 100;
    std::vector<Panel> filled;
    std::vector<std::string> labels;
    FakeDisplay display;

    platform::RuntimeConfig config() {
        platform::RuntimeConfig c;
        c.dataDir = data.path();
        c.logSink = &sink;
        c.screenSize = {1080, 1920};
        return c;
    }
    // The callbacks capture this Host, so it has to stay in place and outlive the loop it hands
    // out.
    HostLoop loop(AdsDisplay* ads) {
        return HostLoop(runtime, ads,
                        {[this] { return clock; }, [this](const Panel& p) { filled.push_back(p); },
                         [this](const platform::AdLabel& l) { labels.push_back(l.text); }});
    }
};

TEST(HostLoopTest, StepsTheTimeSinceThePreviousFrameCappedAndNeverBackwards) {
    Host h;
    HostLoop loop = h.loop(nullptr);
    struct Case {
        double gap;      // on the host's clock since the previous frame (or the loop's making)
        double stepped;  // game time
    };
    // The cases run in sequence on one loop. After the clock has gone back by a second the next
    // 0.05 s counts in full, so the loop measures from the last reading even when that was lower.
    // What the cap cuts off the 5 s gap is dropped and not made up in later frames.
    const Case cases[] = {
        {1.0 / 60, 1.0 / 60},        {0, 0},  {0.1, 0.1},
        {5, HostLoop::kLongestStep}, {-1, 0}, {0.05, 0.05},
    };
    long frames = h.runtime.frameCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        double before = h.runtime.time();
        h.clock += c.gap;
        loop.frame();
        EXPECT_NEAR(h.runtime.frameDelta(), c.stepped, 1e-12);
        EXPECT_NEAR(h.runtime.time() - before, c.stepped, 1e-12);
        // A frame is counted even when no time has passed.
        EXPECT_EQ(h.runtime.frameCount(), ++frames);
    }
}

TEST(HostLoopTest, WritesAValueOutOnceItHasWaitedASecondOnTheHostsClock) {
    Host h;
    HostLoop loop = h.loop(nullptr);
    int saves = 0;
    h.runtime.store().onSaved = [&](const std::string&) { ++saves; };
    h.runtime.store().setInt("found", 3);
    loop.frame();  // the change is first seen
    h.clock += 0.75;
    loop.frame();
    EXPECT_EQ(saves, 0);
    // Brings the wait to exactly kFlushAfterSeconds since the frame that first saw the change, so
    // the limit itself is already long enough.
    h.clock += HostLoop::kFlushAfterSeconds - 0.75;
    loop.frame();
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(h.runtime.store().hasUnsavedChanges());
}

TEST(HostLoopTest, DrawsTheAdsOfItsDisplayOnlyAsTestAdsOverTheWholeScreen) {
    Host h;
    h.display.banners = {{AdPosition::Top, {1080, 169}}};
    h.display.interstitial = true;
    // The display has ads to show, but a loop made without a display draws none of them.
    h.loop(nullptr).drawAds();
    EXPECT_TRUE(h.filled.empty());

    // The placeholders first, then the labels' badges over them.
    h.loop(&h.display).drawAds();
    std::vector<Panel> expected = platform::adPlaceholders(h.display, {1080, 1920});
    // Two panels for the banner, its rim and its face, and three for the interstitial: the shade,
    // the card and the close control.
    ASSERT_EQ(expected.size(), 5u);
    for (const platform::AdLabel& l : platform::adLabels(h.display, {1080, 1920})) {
        // A label without text is a plain box and goes to the fill callback; one with text goes to
        // the label callback.
        if (l.text.empty()) {
            expected.push_back(l.box);
        }
    }
    ASSERT_EQ(h.filled.size(), expected.size());
    // Makes sure that at least one badge was drawn, or the order of badges after placeholders
    // would go untested.
    ASSERT_GT(h.filled.size(), 5u);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(h.filled[i].min, expected[i].min);
        EXPECT_EQ(h.filled[i].max, expected[i].max);
        EXPECT_EQ(h.filled[i].color, expected[i].color);
    }
    // The interstitial covers the banner: only its own labels show.
    EXPECT_EQ(h.labels, (std::vector<std::string>{"Test ad", "This is a test ad.",
                                                  "Simulated advertiser", "X"}));
}

TEST(HostLoopTest_AdLabels, EachAdReadsAsATestAdAndTheCloseControlCountsDown) {
    FakeDisplay display;
    display.banners = {{AdPosition::Top, {1080, 169}}, {AdPosition::Bottom, {1080, 169}}};
    // Reads the display anew on each call, so the changes made to it below show in the next
    // result.
    auto texts = [&] {
        std::vector<std::string> out;
        for (const platform::AdLabel& l : platform::adLabels(display, {1080, 1920})) {
            if (!l.text.empty()) {
                out.push_back(l.text);
            }
        }
        return out;
    };
    const std::vector<std::string> banner{"Test ad", "This is a test ad.", "Simulated advertiser"};
    std::vector<std::string> both = banner;
    both.insert(both.end(), banner.begin(), banner.end());
    EXPECT_EQ(texts(), both);
    // Each banner's labels lie on it.
    for (const platform::AdLabel& l : platform::adLabels(display, {1080, 1920})) {
        bool onTop = l.box.min.y >= 0 && l.box.max.y <= 169;
        // The bottom banner starts at 1920 - 169 = 1751.
        bool onBottom = l.box.min.y >= 1751 && l.box.max.y <= 1920;
        EXPECT_TRUE(onTop || onBottom) << l.text << " at " << l.box.min.y;
    }

    display.interstitial = true;
    // The time left is rounded up to whole seconds: 4.2 shows 5 and 0.1 still shows 1. The cross
    // appears only at zero.
    for (const auto& [left, mark] :
         {std::pair{5.0, "5"}, std::pair{4.2, "5"}, std::pair{0.1, "1"}, std::pair{0.0, "X"}}) {
        SCOPED_TRACE(left);
        display.closeIn = left;
        EXPECT_EQ(texts().back(), mark);
        // The close control's label comes last in the list, and its box must match the rectangle
        // used for presses, so that what the player sees is what can be pressed.
        const platform::AdLabel close = platform::adLabels(display, {1080, 1920}).back();
        platform::ScreenRect r = platform::interstitialCloseRect({1080, 1920});
        EXPECT_EQ(close.box.min, (platform::Vec2{r.x0, r.y0}));
        EXPECT_EQ(close.box.max, (platform::Vec2{r.x1, r.y1}));
    }
}

TEST(HostLoopTest, ABannerTakesThePressesThatLandOnItAndItsReleasesAreAdClicks) {
    using Kind = platform::PointerEvent::Kind;
    Host h;
    // With this inset the top banner covers y from 100 to 269, so a press at 50 misses it and one
    // at 150 lands on it.
    h.runtime.setSafeArea({100, 0, 0, 0});  // the top banner stands below a notch
    h.display.banners = {{AdPosition::Top, {1080, 169}}, {AdPosition::Bottom, {1080, 169}}};
    HostLoop loop = h.loop(&h.display);
    struct Step {
        long pointer;
        Kind kind;
        platform::Vec2 at;
        bool taken;
    };
    // Whose press it is gets settled when the pointer goes down and holds for that pointer until
    // it is released, wherever it moves. Pointers are followed by their number, so fingers 3 and 4
    // overlap without disturbing each other.
    const Step steps[] = {
        {1, Kind::Down, {500, 50}, false},   // in the notch, above the banner
        {1, Kind::Up, {500, 150}, false},    // the game's press, whatever it ends on
        {2, Kind::Down, {500, 150}, true},   // on the top banner
        {2, Kind::Move, {500, 900}, true},   // the rest of that press is the banner's
        {2, Kind::Up, {500, 900}, true},     // ...but off it: no click
        {3, Kind::Down, {10, 1800}, true},   // on the bottom banner
        {4, Kind::Down, {10, 1000}, false},  // another finger, on the game
        {3, Kind::Up, {1000, 1900}, true},   // released on the banner: a click
        {4, Kind::Up, {10, 1000}, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "pointer " << s.pointer << " at " << s.at.y);
        EXPECT_EQ(loop.adTakes(s.pointer, s.kind, s.at), s.taken);
    }
    // Only pointer 3 went down and up on a banner; pointer 2 was released off it and counts for
    // nothing.
    EXPECT_EQ(h.display.taps, std::vector<AdPosition>{AdPosition::Bottom});

    // The interstitial takes everything; only a release on its close control
    // closes it, and only once the countdown has run out.
    h.display.interstitial = true;
    h.display.closeIn = 2;
    platform::ScreenRect close = platform::interstitialCloseRect({1080, 1920});
    platform::Vec2 onClose{(close.x0 + close.x1) / 2, (close.y0 + close.y1) / 2};
    EXPECT_TRUE(loop.adTakes(5, Kind::Down, onClose));
    EXPECT_TRUE(loop.adTakes(5, Kind::Up, onClose));
    EXPECT_TRUE(h.display.interstitial) << "closed during the countdown";
    h.display.closeIn = 0;
    EXPECT_TRUE(loop.adTakes(5, Kind::Down, {10, 1000}));
    EXPECT_TRUE(loop.adTakes(5, Kind::Up, {10, 1000}));
    EXPECT_TRUE(h.display.interstitial) << "closed by a tap off its close control";
    // This release is 20 pixels to the right of the drawn box and 20 above it, and still closes
    // the ad.
    EXPECT_TRUE(loop.adTakes(5, Kind::Up, {close.x1 + 20, close.y0 - 20}));
    EXPECT_FALSE(h.display.interstitial) << "the control's margin is the control's";
    EXPECT_FALSE(h.loop(nullptr).adTakes(6, Kind::Down, {10, 10})) << "no display: nothing taken";
}

// Colours from 0 to 255 as the floats the panels carry. The tests compare them exactly, with no
// tolerance.
Color bytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

TEST(HostLoopTest_AdPlaceholders, BannersSpanTheWidthAtTheirEdgeAndTheInterstitialCoversAll) {
    const Color rim = bytes(60, 64, 72);
    const Color face = bytes(235, 238, 242);
    struct Case {
        const char* name;
        std::vector<AdsDisplay::Placement> banners;
        bool interstitial;
        platform::Vec2 screen;
        std::vector<Panel> panels;
        platform::SafeInsets safe{};
    };
    // The face is inset by about an eighth of the banner's height in whole pixels: 169 / 8 gives
    // 21 and 50 / 8 gives 6. A 540 by 84 banner on a 1080 pixel screen doubles to a height of 168,
    // so it starts at 1920 - 168 = 1752. The card's corner and size are cut to whole pixels
    // separately and then added: on a width of 777, 77.7 becomes 77 and 621.6 becomes 621, so the
    // right edge is 698.
    const Case cases[] = {
        {"nothing shown", {}, false, {1080, 1920}, {}},
        {"a top banner in screen pixels",
         {{AdPosition::Top, {1080, 169}}},
         false,
         {1080, 1920},
         {{{0, 0}, {1080, 169}, rim}, {{21, 21}, {1059, 148}, face}}},
        // Half the screen's width in the SDK's units: twice as tall on the screen.
        {"a bottom banner, scaled to the width",
         {{AdPosition::Bottom, {540, 84}}},
         false,
         {1080, 1920},
         {{{0, 1752}, {1080, 1920}, rim}, {{21, 1773}, {1059, 1899}, face}}},
        {"banners inside the safe area, below a notch and above a home indicator",
         {{AdPosition::Top, {1080, 169}}, {AdPosition::Bottom, {1080, 169}}},
         false,
         {1080, 2340},
         {{{0, 130}, {1080, 299}, rim},
          {{21, 151}, {1059, 278}, face},
          {{0, 2081}, {1080, 2250}, rim},
          {{21, 2102}, {1059, 2229}, face}},
         {130, 0, 90, 0}},
        {"a banner without a width keeps its height",
         {{AdPosition::Top, {0, 50}}},
         false,
         {300, 500},
         {{{0, 0}, {300, 50}, rim}, {{6, 6}, {294, 44}, face}}},
        {"the interstitial over both banners",
         {{AdPosition::Top, {1080, 169}}, {AdPosition::Bottom, {1080, 169}}},
         true,
         {1080, 1920},
         {{{0, 0}, {1080, 169}, rim},
          {{21, 21}, {1059, 148}, face},
          {{0, 1751}, {1080, 1920}, rim},
          {{21, 1772}, {1059, 1899}, face},
          {{0, 0}, {1080, 1920}, bytes(20, 22, 28, 235)},
          {{108, 384}, {972, 1536}, bytes(245, 246, 248)},
          {{868, 411}, {945, 488}, bytes(90, 96, 110)}}},
        // Whole pixels on an odd screen, the same on every host.
        {"the interstitial on an odd screen",
         {},
         true,
         {777, 1333},
         {{{0, 0}, {777, 1333}, bytes(20, 22, 28, 235)},
          {{77, 266}, {698, 1065}, bytes(245, 246, 248)},
          {{624, 285}, {679, 340}, bytes(90, 96, 110)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDisplay display;
        display.banners = c.banners;
        display.interstitial = c.interstitial;
        // The insets default to zero, so only the case with a notch shifts its banners inwards.
        std::vector<Panel> panels = platform::adPlaceholders(display, c.screen, c.safe);
        ASSERT_EQ(panels.size(), c.panels.size());
        for (size_t i = 0; i < panels.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(panels[i].min, c.panels[i].min);
            EXPECT_EQ(panels[i].max, c.panels[i].max);
            EXPECT_EQ(panels[i].color, c.panels[i].color);
        }
    }
}

}  // namespace

namespace frames {

using platform::PointerEvent;
using platform::Vec2;

// A still screen: a full-screen picture and a labelled button that, pressed,
// calls its probe (which the test may make relabel it).
constexpr const char* kStillScene = R"({"objects": [
  {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
  {"name": "Canvas", "rect": {"sizeDelta": [1080, 1920]}, "children": [
    {"name": "Back", "rect": {"sizeDelta": [1080, 1920]},
     "components": [{"type": "Image", "raycastTarget": false}]},
    {"name": "Play", "rect": {"sizeDelta": [300, 200]},
     "components": [{"type": "Image"}, {"type": "Text", "text": "Play"},
                    {"type": "Probe", "tag": "play"},
                    {"type": "Button", "onClick": [
                      {"target": "/Canvas/Play", "component": "Probe", "method": "Ping"}]}]}]}
]})";

// The button has no anchored position and so sits at the centre of the 1080 by 1920 screen.
constexpr Vec2 kOnPlay{540, 960};
constexpr double kFrame = 1.0 / 60;

// Holds a plain pointer across the wait, so the label has to stay alive until the routine has
// finished.
platform::Routine relabelAfter(double seconds, platform::Text* label) {
    co_await platform::WaitSeconds{seconds};
    label->text = "Again";
}

// A host on a clock the test moves, that tells which frames it is to draw.
class StillHost {
  public:
    StillHost() {
        // The probe's journal and hook are shared by all tests, so each host starts by clearing
        // what an earlier one left.
        probe::journal().clear();
        probe::hook() = nullptr;
        world.writeScene("Still", kStillScene);
        // Set before the scene loads, so that the first rendered frame is judged too.
        rt().onRender = [this] { drew_ = loop_.frameChanged(force); };
        rt().loadScene("Still");
    }
    // A hook may capture this host by reference and must not outlive it.
    ~StillHost() { probe::hook() = nullptr; }
    // The callbacks hold this object's address, so a copy would leave them pointing at the
    // original.
    StillHost(const StillHost&) = delete;
    StillHost& operator=(const StillHost&) = delete;

    platform::Runtime& rt() { return world.runtime(); }
    platform::GameObject& object(std::string_view path) {
        platform::GameObject* o = rt().findObject(path);
        if (o == nullptr) {
            throw std::runtime_error("test scene has no object " + std::string(path));
        }
        return *o;
    }

    // Steps one frame a 60th of a second on; whether it was drawn.
    bool frame(double seconds = kFrame) {
        clock_ += seconds;
        // Cleared first, because the render callback sets it during the step; a step that renders
        // nothing then counts as not drawn.
        drew_ = false;
        loop_.frame();
        return drew_;
    }
    // Frames drawn out of `n`.
    int drawnOf(int n) {
        int drawn = 0;
        for (int i = 0; i < n; ++i) {
            drawn += frame() ? 1 : 0;
        }
        return drawn;
    }
    // Opens the scene and leaves it alone until it settles.
    void settle() {
        // A second of frames lets the opening changes die down, and the half second after it must
        // be quiet. Tests call this before a change so that a later draw can come only from that
        // change.
        drawnOf(60);
        ASSERT_EQ(drawnOf(30), 0) << "a still screen kept drawing";
        ASSERT_GT(loop_.idleSeconds(), 0) << "a still screen kept the host awake";
    }
    platform::Text& label() { return *object("/Canvas/Play").getComponent<platform::Text>(); }
    HostLoop& loop() { return loop_; }

    testing_support::PlatformWorld world{probe::probeOptions()};
    bool force = false;  // the host lost its picture, or one of its pictures arrived
    FakeDisplay display;

  private:
    double clock_ = 50;
    bool drew_ = false;
    // Declared last because it is built from the runtime, the display and the clock above it.
    // Panels are discarded and no label callback is given, as these tests look only at whether a
    // frame was drawn.
    HostLoop loop_{rt(), &display, {[this] { return clock_; }, [](const Panel&) {}, {}}};
};

TEST(HostLoopTest_Frames, AStillScreenIsDrawnOnceAndTheHostMaySleepTheLongestStep) {
    StillHost h;
    EXPECT_TRUE(h.frame()) << "the first frame is always drawn";
    h.settle();
    // With nothing due, the sleep is limited only by the longest step: sleeping longer would lose
    // game time to the cap on a step.
    EXPECT_DOUBLE_EQ(h.loop().idleSeconds(), HostLoop::kLongestStep);
    // Sleeping the longest step and stepping again shows nothing new.
    EXPECT_FALSE(h.frame(HostLoop::kLongestStep));
}

TEST(HostLoopTest_Frames, EachChangeIsDrawnInTheFrameThatMakesIt) {
    struct Case {
        const char* what;
        std::function<void(StillHost&)> cause;
        int frames;  // steps until the change is made: the last of them must draw
    };
    // The counts are in 60ths of a second: half a second of waiting is 30 frames. A tap needs one
    // step for the press and one for the release, and a new tween first moves its object in the
    // second step.
    const Case cases[] = {
        {"a tap relabels the button on its release",
         [](StillHost& t) {
             probe::hook() = [&t](probe::Probe&, std::string_view event) {
                 if (event == "ping") {
                     t.label().text = "Pressed";
                 }
             };
             t.world.game().input().tap(kOnPlay);
         },
         2},
        {"a routine relabels it when its wait is over",
         [](StillHost& t) {
             t.rt().startRoutine(t.object("/Canvas/Play"), relabelAfter(0.5, &t.label()));
         },
         30},
        {"a tween starts moving the button (in the first frame that advances it)",
         [](StillHost& t) {
             platform::GameObject& play = t.object("/Canvas/Play");
             t.rt().tweens().newSequence(play).append(platform::moveBy(play, {0, 100, 0}, 1));
         },
         2},
        {"a picture arrives", [](StillHost& t) { t.force = true; }, 1},
        {"a banner fills",
         [](StillHost& t) {
             t.display.banners = {{AdPosition::Bottom, {1080, 169}}};
         },
         1},
        {"an object is destroyed", [](StillHost& t) { t.rt().destroy(t.object("/Canvas/Back")); },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new host for each case, so no change left over from the case before can cause a draw.
        StillHost t;
        t.settle();
        c.cause(t);
        // Each frame before the last must stay undrawn. With a count of 1 the loop is skipped and
        // the very next frame has to draw.
        for (int i = 1; i < c.frames; ++i) {
            ASSERT_FALSE(t.frame()) << "frame " << i << " drew before the change";
        }
        EXPECT_TRUE(t.frame()) << "the change was not drawn";
        t.force = false;
        probe::hook() = nullptr;
    }
}

TEST(HostLoopTest_Frames, TheSleepEndsWhenARoutineIsDueAndNeverWhileAnythingMoves) {
    StillHost h;
    h.settle();
    h.rt().startRoutine(h.object("/Canvas/Play"), relabelAfter(0.04, &h.label()));
    h.frame(0);  // the routine runs to its wait in the step it starts
    // Shorter than the longest step, so the waiting routine and not the cap decides how long the
    // host may sleep.
    EXPECT_NEAR(h.loop().idleSeconds(), 0.04, 1e-9);
    EXPECT_TRUE(h.frame(0.04)) << "the routine did not fire on time";
    EXPECT_EQ(h.label().text, "Again");
    EXPECT_EQ(h.loop().idleSeconds(), 0) << "a screen that just changed stays awake";

    h.settle();
    // Pressed and not released, so the finger stays down through the second of frames that
    // follows.
    h.world.game().input().queue(
        {PointerEvent::Kind::Down, 0, kOnPlay, true});  // a finger rests on the screen
    h.frame();
    for (int i = 0; i < 60; ++i) {
        h.frame();
    }
    EXPECT_EQ(h.loop().idleSeconds(), 0) << "a finger down keeps the host awake";

    h.world.game().input().queue({PointerEvent::Kind::Up, 0, kOnPlay, true});
    // Passes only if the host may sleep again once the finger is up, and gives the tween below a
    // quiet start.
    h.settle();
    platform::GameObject& play = h.object("/Canvas/Play");
    // Moves by nothing for two seconds. The 61 frames below take just over one second, so the
    // tween is still running when the sleep is checked, though the picture has not changed.
    h.rt().tweens().newSequence(play).append(platform::moveBy(play, {0, 0, 0}, 2));
    h.frame();
    for (int i = 0; i < 60; ++i) {
        h.frame();
    }
    EXPECT_EQ(h.loop().idleSeconds(), 0) << "a tween that stands still still keeps the host awake";
}

TEST(HostLoopTest_Frames, AnEndlessPulseAloneIsDrawnAtTheDecorativeRate) {
    StillHost h;
    h.settle();
    platform::GameObject& play = h.object("/Canvas/Play");
    h.rt()
        .tweens()
        .newSequence(play)
        .append(platform::scaleTo(play, {1.2f, 1.2f, 1}, 0.5f))
        .setLoops(-1, platform::LoopType::Yoyo);
    // Two seconds of frames. Drawing each of them would give 120, while the endless pulse alone
    // should give about two seconds' worth of decorative frames.
    int drawn = h.drawnOf(120);
    EXPECT_NEAR(drawn, 2 / HostLoop::kDecorativeFrame, 2) << "in two seconds";
    EXPECT_GT(h.loop().idleSeconds(), 0);
    // The host may sleep between the pulse's frames, but no longer than one decorative frame, or
    // the pulse would fall behind its rate.
    EXPECT_LE(h.loop().idleSeconds(), HostLoop::kDecorativeFrame);
    // Anything else that changes meanwhile is drawn at once.
    h.frame();
    // A change outside the pulse must not wait for the next decorative frame.
    h.object("/Canvas/Back").getComponent<platform::Image>()->color.a = 0.5f;
    EXPECT_TRUE(h.frame());
}

}  // namespace frames
