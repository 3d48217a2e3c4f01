/*
 * Tests the interstitial ad component from load to destruction. Most tests script both the SDK's
 * answers and the random draws: a load is answered, a draw decides whether the ad is kept for the
 * break between screens, and leaving the screen shows a kept ad while the next scene waits. Log
 * lines and SDK calls are the evidence, often compared as whole lists, so their order counts. An
 * SDK answer is followed by a step, in which the game handles it. The last tests use a simulated
 * SDK that answers on its own thread, to check that game code stays on the main one.
 */
#include "game/ads/Inter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "backends/simads/SimulatedAds.h"
#include "game/ads/GlobalVariables.h"
#include "game/ads/GoogleAdmob.h"
#include "game/ads/LargeBanner.h"
#include "tests/platform/ScriptedAdsSdk.h"
#include "tests/support/AdsWorld.h"

namespace {

using game::Inter;
using Lines = std::vector<std::string>;
using platform::InterstitialAd;
using testing_support::AdsWorld;
using testing_support::ScriptedAdsSdk;

// The load call exactly as the scripted SDK records it, compared whole in the tests of call order.
const std::string kLoad =
    "loadInterstitial " + std::string(game::GlobalVariables::interAdUnitId) + " cats";
const std::string kLoading = "Loading the interstitial ad.";
const std::string kShowing = "Showing interstitial ad.";
const std::string kNotReady = "Interstitial ad is not ready yet.";
const std::string kClosed = "Interstitial Ad full screen content closed.";
// The lines ending in a colon and a space are prefixes. The details follow when the SDK gives
// some, and otherwise the prefix is the whole line.
const std::string kLoadFailed = "interstitial ad failed to load an ad with error : ";
const std::string kLoaded = "Interstitial ad loaded with response : ";
const std::string kOpenFailed = "Interstitial ad failed to open full screen content with error : ";

// Matches whole lines. The SDK's own count works on part of a call, so "loadInterstitial" there
// finds kLoad with its arguments.
size_t countOf(const Lines& lines, const std::string& text) {
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), text));
}

// Logged as "Code: 3, Domain: test, Message: No fill."
platform::LoadAdError noFill() {
    platform::LoadAdError e;
    e.code = 3;
    e.domain = "test";
    e.message = "No fill.";
    return e;
}

// An Inter over a scripted SDK and scripted draws.
struct InterWorld {
    // The raw pointer is taken before the generator moves into the world, so a test can still push
    // draws. When a source is passed in, that one drives the game and the scripted one stays here
    // unused.
    explicit InterWorld(std::unique_ptr<platform::Random> source = nullptr)
        : owned(std::make_unique<platform::ScriptedRandom>()),
          random(owned.get()),
          w(&sdk, "Desktop", source ? std::move(source) : std::move(owned)) {
        // The scene that leave() loads, so it has to exist before a test gets that far.
        w.writeEmptyScene("Next");
    }

    // Starts the component and answers the SDK's initialisation: one load is out.
    Inter& start() {
        inter = &w.spawn<Inter>();
        // The component holds its load back until this answer, so start() returns with one load
        // waiting for answer().
        sdk.completeInitialization();
        w.step();
        return *inter;
    }
    // An ad without an error is a success; an empty ad, or one that comes with an error, is a
    // failed load.
    void answer(InterstitialAd ad, const std::optional<platform::LoadAdError>& e = std::nullopt) {
        sdk.answerLoad(ad, e);
        w.step();
    }
    // The player leaves the screen (a button requests the next scene).
    void leave() {
        // This is only a request: an ad shown at the break can hold the scene back, so use left()
        // to see whether it opened.
        w.runtime().loadScene("Next");
        w.step();
    }
    bool left() { return w.runtime().activeSceneName() == "Next"; }

    // Members are initialised in this order, so owned has to come before random and w, which are
    // built from it.
    std::unique_ptr<platform::ScriptedRandom> owned;
    platform::ScriptedRandom* random;
    // Declared before the world so that it is destroyed after it: components that go with the
    // world can still call the SDK.
    ScriptedAdsSdk sdk;
    AdsWorld w;
    Inter* inter = nullptr;
};

TEST(InterTest, WithoutAnSdkTheLoadFailsAsNoFillAndNothingElseRuns) {
    // With no SDK at all, the load still gets an answer, a no-fill error. The extra steps show
    // that no retry follows.
    AdsWorld w(nullptr);
    w.spawn<Inter>();
    w.step();
    w.step();
    EXPECT_EQ(w.lines(),
              (Lines{kLoading, kLoadFailed + "Code: 3, Domain: platform.ads, Message: No fill: "
                                             "the game runs without an advertising SDK."}));
}

TEST(InterTest, StartLoadsOneAdOnceTheSdkHasInitialised) {
    InterWorld t;
    t.w.spawn<Inter>();
    t.w.step();
    // Starting the component asks for initialisation alone; the load must wait for its completion.
    EXPECT_EQ(t.sdk.calls, Lines{"initialize"});
    EXPECT_TRUE(t.w.lines().empty());
    t.sdk.completeInitialization();
    t.w.step();
    EXPECT_EQ(t.w.lines(), Lines{kLoading});
    EXPECT_EQ(t.sdk.calls, (Lines{"initialize", kLoad}));
}

TEST(InterTest, TheDrawKeepsAnAdForTheBreakUpToTheSingleValueNearestThreeTenths) {
    struct Case {
        float draw;
        bool shows;
    };
    // The limit is included and is a float. 0.3f lies slightly above the double 0.3, so a
    // comparison in double would turn it away; nextafter gives the very next float, which must
    // fail.
    for (Case c : {Case{0.0f, true}, Case{0.3f, true}, Case{std::nextafter(0.3f, 1.0f), false},
                   Case{1.0f, false}}) {
        SCOPED_TRACE(c.draw);
        InterWorld t;
        t.random->pushFloat(c.draw);
        t.start();
        t.answer(t.sdk.readyAd(7));
        // Drawn or not, nothing opens while the player is on the screen.
        EXPECT_EQ(t.w.lines(),
                  (Lines{kLoading, kLoaded + "Response ID: response-7, Adapter: TestAdapter"}));
        EXPECT_EQ(t.sdk.count("show"), 0u);
        EXPECT_EQ(t.inter->drawnForBreak(), c.shows);
        // One draw is made for each loaded ad, and leaving the screen does not draw again.
        EXPECT_EQ(t.random->floatCalls(), 1);

        // At the break a drawn ad shows and the next screen waits; without one it opens at once.
        t.leave();
        EXPECT_EQ(t.sdk.count("show 7"), c.shows ? 1u : 0u);
        EXPECT_EQ(countOf(t.w.lines(), kShowing), c.shows ? 1u : 0u);
        // The two outcomes exclude each other: either the ad is up and the scene waits, or the
        // scene has opened.
        EXPECT_EQ(t.left(), !c.shows);
    }
}

TEST(InterTest, CloseToThirtyPercentOfLoadsAreDrawn) {
    // Seeded: the figure is the same on every run.
    InterWorld t(std::make_unique<platform::SeededRandom>(2024));
    Inter& inter = t.start();
    constexpr int kLoads = 2000;
    int drawn = 0;
    for (int i = 1; i <= kLoads; ++i) {
        t.answer(t.sdk.readyAd(static_cast<uint64_t>(i)));
        drawn += inter.drawnForBreak() ? 1 : 0;
        // Asks for the next ad without leaving the screen, so drawn ads are replaced and none is
        // shown.
        inter.LoadInterstitialAd();
    }
    // The expected count is 0.3 * 2000 = 600. The bounds allow 60 either way, about three standard
    // deviations of some 20 each.
    EXPECT_GE(drawn, 540);
    EXPECT_LE(drawn, 660);
    EXPECT_EQ(t.sdk.count("show "), 0u);
}

TEST(InterTest, AtTheBreakTheNextScreenWaitsForTheClose) {
    InterWorld t;
    t.random->pushFloat(0.0f);
    Inter& inter = t.start();
    t.answer(t.sdk.readyAd(7));
    t.leave();
    ASSERT_EQ(t.sdk.count("show 7"), 1u);
    // No number of steps may open the scene by itself; only the SDK's word on the ad does.
    for (int i = 0; i < 30; ++i) {
        t.w.step();
    }
    EXPECT_FALSE(t.left()) << "the next screen opened under the ad";
    // Showing the ad uses up the draw, so the same ad cannot be taken for another break.
    EXPECT_FALSE(inter.drawnForBreak());

    t.sdk.listeners.at(7).closed();
    t.w.step();
    EXPECT_TRUE(t.left());
    Lines lines = t.w.lines();
    auto showing = std::find(lines.begin(), lines.end(), kShowing);
    // If the showing line were absent, find would return the end and this check would fail.
    EXPECT_LT(showing, std::find(lines.begin(), lines.end(), kClosed));
    // No new load after the close; the spent ad went with the screen.
    EXPECT_EQ(t.sdk.count("loadInterstitial"), 1u);
    EXPECT_EQ(t.sdk.count("destroyInterstitial 7"), 1u);
}

TEST(InterTest, AtTheBreakAnAdThatCannotShowLetsTheNextScreenOpen) {
    {
        // It fails to open once shown: the load goes ahead and a new one is asked for.
        InterWorld t;
        t.random->pushFloat(0.0f);
        t.start();
        t.answer(t.sdk.readyAd(7));
        t.leave();
        // The scene is waiting on this ad, so the failure has to release it just as a close would.
        t.sdk.listeners.at(7).failedToOpen(std::nullopt);
        t.w.step();
        EXPECT_TRUE(t.left());
        EXPECT_EQ(t.w.errors(), Lines{kOpenFailed});
        // One load from the start and one to replace the ad that failed.
        EXPECT_EQ(t.sdk.count("loadInterstitial"), 2u);
    }
    {
        // The SDK no longer has it ready: an error line, and the next screen at once.
        InterWorld t;
        t.random->pushFloat(0.0f);
        t.start();
        // A bare id, not made by readyAd: the load succeeds and the ad is drawn, but the SDK does
        // not report it as showable at the break.
        t.answer({7});
        t.leave();
        EXPECT_TRUE(t.left());
        EXPECT_EQ(t.w.errors(), Lines{kNotReady});
        EXPECT_EQ(t.sdk.count("show"), 0u);
    }
}

TEST(InterTest, ADrawnAdIsDroppedWhenTheGameGoesToTheBackground) {
    InterWorld t;
    t.random->pushFloat(0.0f);
    Inter& inter = t.start();
    t.answer(t.sdk.readyAd(7));
    t.w.runtime().setPaused(true);
    // The ad goes within setPaused itself, with no step in between.
    EXPECT_EQ(t.sdk.count("destroyInterstitial 7"), 1u);
    EXPECT_FALSE(inter.drawnForBreak());
    t.w.runtime().setPaused(false);
    t.leave();
    EXPECT_TRUE(t.left());
    EXPECT_EQ(t.sdk.count("show"), 0u);
    EXPECT_TRUE(t.w.errors().empty());

    // One already shown at the break stays the SDK's, and the screen waits for it.
    InterWorld s;
    // The same draw, but here the pause comes after the ad was shown, and the outcome is the
    // opposite.
    s.random->pushFloat(0.0f);
    s.start();
    s.answer(s.sdk.readyAd(7));
    s.leave();
    s.w.runtime().setPaused(true);
    s.w.step();
    EXPECT_EQ(s.sdk.count("destroyInterstitial"), 0u);
    EXPECT_FALSE(s.left());
}

TEST(InterTest, AFailedLoadLogsTheErrorAndKeepsAndRetriesNothing) {
    struct Case {
        const char* name;
        InterstitialAd ad;
        std::optional<platform::LoadAdError> error;
        std::string line;
    };
    std::string text = "Code: 3, Domain: test, Message: No fill.";
    for (const Case& c : {Case{"nothing came", {}, std::nullopt, kLoadFailed},
                          Case{"an error came", {}, noFill(), kLoadFailed + text},
                          Case{"an ad with an error", {7}, noFill(), kLoadFailed + text}}) {
        SCOPED_TRACE(c.name);
        InterWorld t;
        Inter& inter = t.start();
        // The SDK would be willing to show ad 7, so a refusal below can only mean that the
        // component did not keep it.
        t.sdk.showable.insert(7);
        t.answer(c.ad, c.error);
        EXPECT_EQ(t.w.errors(), Lines{c.line});
        inter.ShowAd();
        EXPECT_EQ(t.w.errors(), (Lines{c.line, kNotReady}));
        EXPECT_EQ(t.sdk.count("loadInterstitial"), 1u);
        EXPECT_EQ(t.sdk.count("show"), 0u);
        // A failed load uses no draw, so the next successful one gets the next value in line.
        EXPECT_EQ(t.random->floatCalls(), 0);
        // An ad that arrives together with an error is not kept, yet it exists in the SDK and must
        // be destroyed there.
        EXPECT_EQ(t.sdk.count("destroyInterstitial"), c.ad ? 1u : 0u) << "the unused ad leaked";
    }
}

TEST(InterTest, ALoadWithoutResponseInformationLogsThePrefixAlone) {
    InterWorld t;
    t.random->pushFloat(1.0f);
    t.start();
    // Showable, but without the response details that readyAd adds, so nothing follows the prefix.
    t.sdk.showable.insert(7);
    t.answer({7});
    EXPECT_EQ(t.w.game().log().texts(platform::LogLevel::Info), (Lines{kLoading, kLoaded}));
}

TEST(InterTest, ShowAdWithNothingShowableOnlyLogs) {
    InterWorld t;
    t.random->pushFloat(1.0f);
    Inter& inter = t.start();
    inter.ShowAd();  // loading
    EXPECT_EQ(t.w.errors(), Lines{kNotReady});

    // A bound ShowAd shows at once; shown, the SDK no longer reports the ad as showable.
    t.answer(t.sdk.readyAd(7));
    // A direct call ignores the draw: 1.0 missed the break, yet the ad shows. The second call
    // finds it spent and logs the error.
    inter.ShowAd();
    inter.ShowAd();
    EXPECT_EQ(t.w.errors(), (Lines{kNotReady, kNotReady}));
    EXPECT_EQ(t.sdk.count("show 7"), 1u);
}

TEST(InterTest, ClosingAShownAdLoadsNothing) {
    InterWorld t;
    t.random->pushFloat(1.0f);
    Inter& inter = t.start();
    t.answer(t.sdk.readyAd(7));
    inter.ShowAd();
    t.sdk.listeners.at(7).closed();
    t.w.step();
    EXPECT_EQ(t.w.lines().back(), kClosed);
    EXPECT_EQ(countOf(t.w.lines(), kLoading), 1u);
    // The count is still the one load from the start; only a failure to open asks for a
    // replacement.
    EXPECT_EQ(t.sdk.count("loadInterstitial"), 1u);

    // The spent ad is still held, and goes with the object.
    t.w.runtime().destroy(inter.gameObject());
    // destroy() is followed by a step before the result is checked, whereas tests that need the
    // object gone at once use destroyNow().
    t.w.step();
    EXPECT_EQ(t.sdk.count("destroyInterstitial 7"), 1u);
}

TEST(InterTest, AFailureToOpenDestroysTheAdAndLoadsAnew) {
    platform::AdError error{1, "test", "Could not present."};
    // Runs once with error details and once without, when the log line is the bare prefix.
    for (const auto& [e, line] :
         {std::pair{std::optional(error), kOpenFailed + "Code: 1, Domain: test, "
                                                        "Message: Could not present."},
          std::pair{std::optional<platform::AdError>(), kOpenFailed}}) {
        SCOPED_TRACE(line);
        InterWorld t;
        t.random->pushFloat(1.0f);
        Inter& inter = t.start();
        t.answer(t.sdk.readyAd(7));
        inter.ShowAd();
        t.w.clearLog();
        // Log and calls are emptied here, so the exact lists below hold only what the failure
        // itself causes.
        t.sdk.calls.clear();
        t.sdk.listeners.at(7).failedToOpen(e);
        t.w.step();
        EXPECT_EQ(t.w.lines(), (Lines{line, kLoading}));
        // The order matters: the failed ad is destroyed before its replacement is requested.
        EXPECT_EQ(t.sdk.calls, (Lines{"destroyInterstitial 7", kLoad}));

        // The new ad goes through the same draw.
        t.random->pushFloat(0.0f);
        t.answer(t.sdk.readyAd(8));
        EXPECT_TRUE(inter.drawnForBreak());
        EXPECT_EQ(t.random->floatCalls(), 2);
    }
}

TEST(InterTest, OfTwoLoadsOutAtOnceTheLaterAdReplacesAndDestroysTheEarlier) {
    InterWorld t;
    t.random->pushFloat(1.0f);
    // Each of the two answered loads makes its own draw, so two values are needed.
    t.random->pushFloat(1.0f);
    Inter& inter = t.start();
    inter.LoadInterstitialAd();  // a bound button, while the first load is out
    t.answer(t.sdk.readyAd(7));
    t.answer(t.sdk.readyAd(8));
    EXPECT_EQ(t.sdk.count("destroyInterstitial"), 1u);
    // Ad 7 goes when ad 8 arrives. Ad 8 stays held until the object is destroyed, so neither is
    // leaked or destroyed twice.
    EXPECT_EQ(t.sdk.count("destroyInterstitial 7"), 1u);
    t.w.runtime().destroy(inter.gameObject());
    t.w.step();
    EXPECT_EQ(t.sdk.count("destroyInterstitial 8"), 1u);
}

TEST(InterTest, DestructionDestroysOnlyAHeldAd) {
    {
        InterWorld t;
        Inter& inter = t.start();
        t.w.clearLog();
        // The load is still unanswered, so there is no ad to hand back and nothing to log.
        t.w.runtime().destroy(inter.gameObject());
        t.w.step();
        EXPECT_TRUE(t.w.lines().empty());
        EXPECT_EQ(t.sdk.count("destroyInterstitial"), 0u);
    }
    {
        InterWorld t;
        t.random->pushFloat(1.0f);
        Inter& inter = t.start();
        t.answer(t.sdk.readyAd(7));
        t.w.runtime().destroy(inter.gameObject());
        t.w.step();
        EXPECT_EQ(t.sdk.count("destroyInterstitial"), 1u);
    }
}

TEST(InterTest, CallbacksThatOutliveTheComponentAreHarmless) {
    // The initialisation completes after the object has gone.
    {
        InterWorld t;
        // The object goes before initialisation completes, so the late answer must not start a
        // load.
        t.w.runtime().destroyNow(t.w.spawn<Inter>().gameObject());
        t.sdk.completeInitialization();
        t.w.step();
        EXPECT_TRUE(t.w.lines().empty());
        EXPECT_EQ(t.sdk.count("loadInterstitial"), 0u);
    }
    // A load answers after the object has gone: nobody holds the ad, so it goes.
    {
        InterWorld t;
        t.w.runtime().destroyNow(t.start().gameObject());
        t.w.clearLog();
        t.answer(t.sdk.readyAd(9));
        EXPECT_TRUE(t.w.lines().empty());
        EXPECT_EQ(t.sdk.count("destroyInterstitial 9"), 1u);
    }
    // A shown ad fails to open after the object has gone.
    {
        InterWorld t;
        t.random->pushFloat(0.0f);
        t.start();
        t.answer(t.sdk.readyAd(7));
        // A copy of the callbacks, taken while the component lives, can be called after it has
        // gone, whatever the SDK does with its own entry.
        platform::FullScreenListener late = t.sdk.listeners.at(7);
        t.w.runtime().destroyNow(t.inter->gameObject());
        t.w.clearLog();
        late.failedToOpen(std::nullopt);
        late.closed();
        t.w.step();
        EXPECT_TRUE(t.w.lines().empty());
        // The single load is the one from the start: a late failure must not request a replacement
        // for a component that no longer exists.
        EXPECT_EQ(t.sdk.count("loadInterstitial"), 1u);
    }
}

// With a simulated SDK, whose callbacks come on a thread of its own.
struct Simulated {
    // The SDK member comes before the world, which keeps a pointer to it, and is therefore
    // destroyed after it.
    explicit Simulated(simads::SimulatedAdsOptions options, std::vector<float> draws = {})
        : sdk(options), w(&sdk, "iPad13,1", scripted(std::move(draws))) {}

    static std::unique_ptr<platform::Random> scripted(std::vector<float> draws) {
        auto r = std::make_unique<platform::ScriptedRandom>();
        // Values are queued in the order given, one for each load that succeeds.
        for (float d : draws) {
            r->pushFloat(d);
        }
        return r;
    }
    void expectAllOnTheMainThread() {
        std::thread::id main = std::this_thread::get_id();
        // If the SDK delivered on the main thread, the checks below would pass without proving
        // anything; the same goes for an empty log.
        EXPECT_NE(sdk.deliveryThread(), main);
        EXPECT_FALSE(w.logThreads().empty());
        for (std::thread::id t : w.logThreads()) {
            EXPECT_EQ(t, main) << "game code ran off the main thread";
        }
        // The rule holds in both directions: callbacks are brought to the main thread, and calls
        // into the SDK start from it.
        for (const auto& call : sdk.calls()) {
            EXPECT_EQ(call.thread, main) << "the SDK was called off the main thread";
        }
    }

    simads::SimulatedAds sdk;
    AdsWorld w;
};

// A rate of 1.0 makes each show fail to open and 0.0 makes none fail, which keeps both outcomes
// predictable. The short delay still leaves the answers to the other thread.
simads::SimulatedAdsOptions quick(double openFailureRate) {
    simads::SimulatedAdsOptions o;
    o.delay = std::chrono::milliseconds(2);
    o.interstitialUnits = {};
    o.openFailureRate = openFailureRate;
    return o;
}

TEST(InterTest, WithTheSimulatedSdkGameCodeRunsOnTheMainThreadOnly) {
    {
        // A drawn ad that fails to open at the break brings a new load, which
        // goes with the screen.
        Simulated s(quick(1.0), {0.0f, 0.0f});
        s.w.writeEmptyScene("Next");
        s.w.spawn<game::LargeBanner>();
        s.w.spawn<game::GoogleAdmob>();
        s.w.spawn<Inter>();
        ASSERT_TRUE(s.w.settle(s.sdk));
        auto banners = s.sdk.banners();
        ASSERT_EQ(banners.size(), 2u);
        EXPECT_TRUE(banners[0].filled && banners[1].filled);
        s.w.runtime().loadScene("Next");
        ASSERT_TRUE(s.w.settle(s.sdk));
        EXPECT_EQ(s.w.runtime().activeSceneName(), "Next");
        Lines lines = s.w.lines();
        EXPECT_EQ(countOf(lines, "Loading banner ad."), 2u);
        EXPECT_EQ(countOf(lines, kLoading), 2u);
        // Two loads but a single show: the replacement is not opened, because the scene change is
        // already going ahead.
        EXPECT_EQ(countOf(lines, kShowing), 1u);
        EXPECT_EQ(s.w.errors().size(), 1u);
        // Covers both ads, the one that failed and the replacement that went with the screen.
        EXPECT_TRUE(s.sdk.liveInterstitials().empty());
        s.expectAllOnTheMainThread();
    }
    {
        // A show that opens at the break, and a player who closes it.
        Simulated s(quick(0.0), {0.0f});
        s.w.writeEmptyScene("Next");
        s.w.spawn<Inter>();
        ASSERT_TRUE(s.w.settle(s.sdk));
        s.w.runtime().loadScene("Next");
        // Settling ends with the ad still up, since the SDK has nothing to deliver until the
        // player closes it.
        ASSERT_TRUE(s.w.settle(s.sdk));
        ASSERT_TRUE(s.sdk.onScreen().has_value());
        EXPECT_NE(s.w.runtime().activeSceneName(), "Next");
        EXPECT_TRUE(s.sdk.closeInterstitial());
        ASSERT_TRUE(s.w.settle(s.sdk));
        EXPECT_EQ(s.w.lines().back(), kClosed);
        EXPECT_EQ(s.w.runtime().activeSceneName(), "Next");
        EXPECT_EQ(countOf(s.w.lines(), kLoading), 1u);
        s.expectAllOnTheMainThread();
    }
}

TEST(InterTest, WithTheSimulatedSdkALoadThatOutlivesTheComponentLeavesNoAd) {
    simads::SimulatedAdsOptions o;
    // Long enough for the object to be destroyed between the request and its answer.
    o.delay = std::chrono::milliseconds(20);
    o.interstitialUnits = {};
    Simulated s(o);
    Inter& inter = s.w.spawn<Inter>();
    // Initialisation is answered on another thread, so this polls until the load is out, and gives
    // up after 5000 steps. Settling instead would let the load finish as well.
    for (int i = 0; i < 5000 && s.sdk.count(simads::SimulatedAds::Op::LoadInterstitial) == 0; ++i) {
        s.w.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(s.sdk.count(simads::SimulatedAds::Op::LoadInterstitial), 1u);
    s.w.runtime().destroyNow(inter.gameObject());
    ASSERT_TRUE(s.w.settle(s.sdk));
    // Neither a loaded nor a failed line may follow, as the component that would write it has
    // gone.
    EXPECT_EQ(s.w.lines(), Lines{kLoading});
    // The ad that arrived too late has been destroyed, not left live in the SDK.
    EXPECT_TRUE(s.sdk.liveInterstitials().empty());
}

}  // namespace
