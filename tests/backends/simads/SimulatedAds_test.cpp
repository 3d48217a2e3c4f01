/*
 * Runs the simulated ads SDK through loads, full-screen shows, banners, consent, frequency caps
 * and shutdown. Requests are queued and answered after a set delay, either on the SDK's own thread
 * or, with ownThread off, inside the host's call to deliverDue. Tests with the SDK's thread wait
 * for it to be idle and guard what the callbacks write with a mutex; those without it sleep past
 * the delay and deliver by hand. Outcomes follow the rates in the options and a seed, and the caps
 * follow a clock of play time that the test sets.
 */
#include "backends/simads/SimulatedAds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/Runtime.h"
#include "tests/support/AdsWorld.h"

namespace {

using platform::InterstitialAd;
using simads::SimulatedAds;
using simads::SimulatedAdsOptions;
using Op = SimulatedAds::Op;

// Waits, bounded, until the SDK has delivered everything.
bool drained(const SimulatedAds& sdk) {
    // The limit makes a stuck SDK fail the test instead of hanging it.
    return sdk.waitUntilIdle(std::chrono::seconds(5));
}

// The fill rate applies to loads that did not fail, so 0.6 with a failure rate of 0.2 fills 48 of
// 100 on average.
SimulatedAdsOptions options(double fill, double loadFailure, double openFailure = 0,
                            uint64_t seed = 1) {
    SimulatedAdsOptions o;
    o.delay = std::chrono::milliseconds(1);
    o.interstitialUnits = {};  // uncapped: the outcomes follow the rates alone
    o.fillRate = fill;
    o.loadFailureRate = loadFailure;
    o.openFailureRate = openFailure;
    o.seed = seed;
    return o;
}

// What the SDK answered, written on its thread and read on the test's.
struct Answers {
    std::mutex mutex;
    std::vector<int> codes;  // 0 for an ad
    std::vector<InterstitialAd> ads;
    std::vector<std::thread::id> threads;

    // The callback holds `this`, so the struct must live until the last answer has come in.
    platform::InterstitialLoadCallback callback() {
        return [this](InterstitialAd ad, const std::optional<platform::LoadAdError>& e) {
            std::lock_guard lock(mutex);
            codes.push_back(e ? e->code : 0);
            if (ad) {
                ads.push_back(ad);
            }
            threads.push_back(std::this_thread::get_id());
        };
    }
};

std::vector<int> loadMany(SimulatedAds& sdk, Answers& answers, int n) {
    for (int i = 0; i < n; ++i) {
        sdk.loadInterstitial("unit", {{"cats"}}, answers.callback());
    }
    // Waits before taking the mutex. The other way round, the SDK's thread would block on it in
    // the callback and never become idle.
    EXPECT_TRUE(drained(sdk));
    std::lock_guard lock(answers.mutex);
    return answers.codes;
}

TEST(SimulatedAdsTest, AnswersOnAThreadOfItsOwnAndRecordsTheCaller) {
    SimulatedAds sdk(options(1, 0));
    Answers answers;
    loadMany(sdk, answers, 3);
    std::lock_guard lock(answers.mutex);
    ASSERT_EQ(answers.threads.size(), 3u);
    for (std::thread::id t : answers.threads) {
        EXPECT_EQ(t, sdk.deliveryThread());
        EXPECT_NE(t, std::this_thread::get_id());
    }
    for (const SimulatedAds::Call& c : sdk.calls()) {
        EXPECT_EQ(c.op, Op::LoadInterstitial);
        EXPECT_EQ(c.adUnitId, "unit");
        EXPECT_EQ(c.keywords, std::vector<std::string>{"cats"});
        // The record holds the thread that asked, not the one that answers.
        EXPECT_EQ(c.thread, std::this_thread::get_id());
    }
}

// A page has one thread: the host hands the SDK its turn, and answers arrive on it.
TEST(SimulatedAdsTest, WithoutAThreadOfItsOwnItAnswersOnlyWhenTheHostDelivers) {
    SimulatedAdsOptions o = options(1, 0);
    o.ownThread = false;
    SimulatedAds sdk(o);
    Answers answers;
    sdk.loadInterstitial("unit", {{"cats"}}, answers.callback());
    sdk.loadInterstitial("unit", {{"cats"}}, answers.callback());
    // Far longer than the 1 ms delay, so a missing answer is due to nobody delivering. No lock is
    // needed, as everything here runs on the test's thread.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(answers.codes.empty());  // overdue, but nobody delivered
    EXPECT_FALSE(sdk.idle());

    sdk.deliverDue();
    EXPECT_TRUE(sdk.idle());
    ASSERT_EQ(answers.threads.size(), 2u);
    EXPECT_EQ(answers.threads[0], std::this_thread::get_id());
    EXPECT_EQ(answers.codes, (std::vector<int>{0, 0}));

    // Not yet due: stays queued.
    o.delay = std::chrono::hours(1);
    SimulatedAds slow(o);
    slow.loadInterstitial("unit", {{"cats"}}, answers.callback());
    slow.deliverDue();
    // The two codes are those of the first SDK, as both write into the same answers.
    EXPECT_EQ(answers.codes.size(), 2u);
    EXPECT_FALSE(slow.idle());
}

TEST(SimulatedAdsTest, LoadOutcomesFollowTheRatesAndRepeatWithTheSeed) {
    Answers a;
    // Failure is settled first: 0.2 of 1000 fail with code 2, then 0.6 of the other 800 bring an
    // ad, and the remaining loads end without fill, code 3.
    SimulatedAds sdk(options(0.6, 0.2, 0, 11));
    std::vector<int> codes = loadMany(sdk, a, 1000);
    auto count = [&](int code) { return std::count(codes.begin(), codes.end(), code); };
    // Expected: 200 failures, 480 ads, 320 without fill; the seed fixes the figures.
    EXPECT_NEAR(count(2), 200, 50);
    EXPECT_NEAR(count(0), 480, 50);
    EXPECT_NEAR(count(3), 320, 50);

    Answers same;
    SimulatedAds again(options(0.6, 0.2, 0, 11));
    // The whole list must match, so the seed fixes the order of the outcomes and not just their
    // counts.
    EXPECT_EQ(loadMany(again, same, 1000), codes);
    Answers other;
    SimulatedAds reseeded(options(0.6, 0.2, 0, 12));
    EXPECT_NE(loadMany(reseeded, other, 1000), codes);
}

TEST(SimulatedAdsTest, ExtremeRatesGiveOneOutcomeOnly) {
    struct Case {
        double fill, loadFailure;
        int code;
    };
    // The last case asks for certain fill and certain failure at once, and the failure wins.
    for (Case c : {Case{1, 0, 0}, Case{0, 0, 3}, Case{1, 1, 2}}) {
        SCOPED_TRACE(c.code);
        Answers a;
        SimulatedAds sdk(options(c.fill, c.loadFailure));
        EXPECT_EQ(loadMany(sdk, a, 50), std::vector<int>(50, c.code));
    }
}

// The events a shown ad raised, written on the SDK's thread.
struct Events {
    std::mutex mutex;
    int closed = 0;
    std::vector<int> failed;

    platform::FullScreenListener listener() {
        return {[this] {
                    std::lock_guard lock(mutex);
                    ++closed;
                },
                [this](const std::optional<platform::AdError>& e) {
                    std::lock_guard lock(mutex);
                    // Stands for a failure that came without an error, so that it still shows in
                    // the list.
                    failed.push_back(e ? e->code : -1);
                }};
    }
};

TEST(SimulatedAdsTest, AShownAdCoversTheScreenUntilThePlayerClosesIt) {
    SimulatedAds sdk(options(1, 0));
    Answers a;
    loadMany(sdk, a, 1);
    // Throws if no ad was loaded, which ends the test instead of reading past the list.
    InterstitialAd ad = a.ads.at(0);
    Events events;
    // Registered before the show, since the events are raised on the SDK's thread as soon as it
    // gets to them.
    sdk.setFullScreenListener(ad, events.listener());
    ASSERT_TRUE(sdk.responseInfo(ad).has_value());

    EXPECT_FALSE(sdk.closeInterstitial()) << "nothing on screen yet";
    EXPECT_TRUE(sdk.canShow(ad));
    sdk.show(ad);
    // The show is carried out through the SDK's queue, so the screen is looked at after draining.
    ASSERT_TRUE(drained(sdk));
    EXPECT_EQ(sdk.onScreen(), ad.id);
    EXPECT_FALSE(sdk.canShow(ad)) << "an ad shows once";

    EXPECT_TRUE(sdk.closeInterstitial());
    EXPECT_FALSE(sdk.onScreen().has_value());
    EXPECT_FALSE(sdk.closeInterstitial());
    // The closed event is queued as well; draining here keeps it apart from the second show.
    ASSERT_TRUE(drained(sdk));

    // Shown again: it cannot open.
    sdk.show(ad);
    ASSERT_TRUE(drained(sdk));
    std::lock_guard lock(events.mutex);
    EXPECT_EQ(events.closed, 1);
    // Code 4 marks an ad that was already shown; an opening that fails by the rate gives 1, as in
    // the next test.
    EXPECT_EQ(events.failed, std::vector<int>{4});
}

TEST(SimulatedAdsTest, AnAdThatFailsToOpenNeverReachesTheScreen) {
    SimulatedAds sdk(options(1, 0, 1.0));
    Answers a;
    loadMany(sdk, a, 1);
    Events events;
    sdk.setFullScreenListener(a.ads.at(0), events.listener());
    sdk.show(a.ads.at(0));
    ASSERT_TRUE(drained(sdk));
    EXPECT_FALSE(sdk.onScreen().has_value());
    std::lock_guard lock(events.mutex);
    EXPECT_EQ(events.failed, std::vector<int>{1});
    // A failed opening raises no closed event, so a game that waits for the ad to end has to
    // listen for both.
    EXPECT_EQ(events.closed, 0);
}

TEST(SimulatedAdsTest, DestroyingTheAdOnScreenTakesItOff) {
    SimulatedAds sdk(options(1, 0));
    Answers a;
    loadMany(sdk, a, 1);
    sdk.show(a.ads.at(0));
    ASSERT_TRUE(drained(sdk));
    ASSERT_TRUE(sdk.onScreen().has_value());
    // Takes effect inside the call, with no draining before the checks. No close is left for the
    // player either.
    sdk.destroyInterstitial(a.ads.at(0));
    EXPECT_FALSE(sdk.onScreen().has_value());
    EXPECT_FALSE(sdk.closeInterstitial());
    EXPECT_TRUE(sdk.liveInterstitials().empty());
}

TEST(SimulatedAdsTest, KeepsTheBannersAWindowDraws) {
    // With and without fill: a banner that got no ad must stay in the list, but unfilled.
    for (double fill : {1.0, 0.0}) {
        SCOPED_TRACE(fill);
        SimulatedAds sdk(options(fill, 0));
        platform::AdSize size = sdk.bannerSize(platform::AdSize::kFullWidth, {1080, 1920});
        platform::BannerView top =
            sdk.createBannerView("top-unit", size, platform::AdPosition::Top);
        platform::BannerView bottom =
            sdk.createBannerView("bottom-unit", size, platform::AdPosition::Bottom);
        sdk.loadBanner(top, {{"cats"}});
        ASSERT_TRUE(drained(sdk));

        auto banners = sdk.banners();
        // Listed in the order they were created, which the indexes below rely on.
        ASSERT_EQ(banners.size(), 2u);
        EXPECT_EQ(banners[0].position, platform::AdPosition::Top);
        EXPECT_EQ(banners[0].size.width, 1080);
        EXPECT_EQ(banners[0].filled, fill == 1.0);
        EXPECT_EQ(banners[1].position, platform::AdPosition::Bottom);
        EXPECT_FALSE(banners[1].filled) << "never loaded";

        // A tap on a filled banner is its click; one on a banner with no ad is nothing.
        sdk.playerTapsBanner(platform::AdPosition::Top);
        sdk.playerTapsBanner(platform::AdPosition::Bottom);
        EXPECT_EQ(sdk.count(SimulatedAds::Op::BannerClick), fill == 1.0 ? 1u : 0u);
        if (fill == 1.0) {
            // The tap on the empty bottom banner left no record, so the click on the top one is
            // still the last call.
            EXPECT_EQ(sdk.calls().back().id, top.id);
        }

        sdk.destroyBanner(top);
        ASSERT_EQ(sdk.banners().size(), 1u);
        EXPECT_EQ(sdk.banners()[0].id, bottom.id);
    }
}

// A host's step may take longer than the SDK takes to answer: what comes
// during a step, and what the game asks in answer, must reach the game too.
TEST(SimulatedAdsTest, SettleEndsOnlyOnceTheGameHasTakenEveryAnswerIn) {
    SimulatedAds sdk(options(1, 0));
    testing_support::AdsWorld w(&sdk);
    platform::Ads& ads = w.runtime().ads();
    std::optional<InterstitialAd> loaded;
    // The load is asked for inside the answer to initialize, so settling has to go through a
    // second round of request and answer.
    ads.initialize([&](const platform::InitializationStatus&) {
        ads.loadInterstitial("unit", {{"cats"}},
                             [&](InterstitialAd ad, const auto&) { loaded = ad; });
    });
    auto slowStep = [&] {
        w.step();
        // Ten times the SDK's delay, so that answers arrive while a step is still running.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };
    // Gives up after 100 steps or five seconds, whichever comes first; true means it came to rest
    // before that.
    ASSERT_TRUE(sdk.settle(ads, 100, std::chrono::seconds(5), slowStep));
    ASSERT_TRUE(loaded.has_value()) << "settled with the load's answer still on its way";
    EXPECT_TRUE(*loaded);
    EXPECT_FALSE(ads.callbacksWaiting());
    EXPECT_TRUE(sdk.idle());
}

TEST(SimulatedAdsTest, SettleGivesUpOnAnSdkThatNeverAnswersOrAGameThatNeverRests) {
    {
        // No thread of its own and nobody delivering: the answer never comes.
        SimulatedAdsOptions o = options(1, 0);
        o.ownThread = false;
        SimulatedAds sdk(o);
        testing_support::AdsWorld w(&sdk);
        w.runtime().ads().initialize([](const platform::InitializationStatus&) {});
        // With the time limit at 20 ms the test ends soon, although the answer stays queued.
        EXPECT_FALSE(
            sdk.settle(w.runtime().ads(), 100, std::chrono::milliseconds(20), [&] { w.step(); }));
    }
    {
        // Every step asks again.
        SimulatedAds sdk(options(1, 0));
        testing_support::AdsWorld w(&sdk);
        platform::Ads& ads = w.runtime().ads();
        int steps = 0;
        auto askingStep = [&] {
            ++steps;
            ads.initialize([](const platform::InitializationStatus&) {});
            w.step();
        };
        // New requests come with each step, so it never rests. The time limit is generous, which
        // leaves the limit of 30 steps to end it, and exactly 30 are run.
        EXPECT_FALSE(sdk.settle(ads, 30, std::chrono::seconds(5), askingStep));
        EXPECT_EQ(steps, 30);
    }
}

TEST(SimulatedAdsTest, DestructionJoinsAndDropsWhatIsPending) {
    bool ran = false;  // only the SDK's thread could write it, and it must not
    {
        SimulatedAdsOptions o;
        // The destructor must come back at once and not sit out the hour.
        o.delay = std::chrono::hours(1);
        SimulatedAds sdk(o);
        sdk.initialize([&](const platform::InitializationStatus&) { ran = true; });
        EXPECT_FALSE(sdk.idle());
    }
    EXPECT_FALSE(ran);
}

// The caps count play on the host's clock, here a number the test sets.
struct CappedAds {
    // By default no interstitial in the first 180 seconds of play, and then at least 90 seconds
    // between two. The clock callback holds `this`, so an object must stay where it was made.
    explicit CappedAds(simads::AdUnitSettings caps = {180, 90}) {
        SimulatedAdsOptions o = options(1, 0);
        o.ownThread = false;
        o.interstitialUnits = caps;
        // An entry for a unit replaces the general caps; this empty one sets none.
        o.units["free"] = {};
        o.playSeconds = [this] { return played; };
        sdk = std::make_unique<SimulatedAds>(o);
    }
    // The load's error message, or empty for an ad, which is shown at once.
    std::string loadAndShow(const std::string& unit = "inter") {
        std::string message;
        InterstitialAd got;
        sdk->loadInterstitial(
            unit, {{"cats"}},
            [&](InterstitialAd ad, const std::optional<platform::LoadAdError>& e) {
                message = e ? e->message : "";
                got = ad;
            });
        // Waits out the 1 ms delay and delivers before returning, because the callback writes to
        // the locals above by reference.
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        sdk->deliverDue();
        if (got) {
            // Showing at once sets the moment from which the gap to the next interstitial is
            // counted.
            sdk->show(got);
        }
        return message;
    }
    double played = 0;
    std::unique_ptr<SimulatedAds> sdk;
};

TEST(SimulatedAdsTest, InterstitialCapsKeepANewPlayersFirstMinutesFreeAndAdsApart) {
    CappedAds t;
    struct Step {
        double at;
        bool capped;
    };
    // The ad at 180 is the first one. 269 is 89 s after it and capped, 270 is 90 s after and
    // allowed. 300 is 30 s after that one, and 360.5 is 90.5 s after it, so the capped tries in
    // between do not restart the gap.
    for (Step s : {Step{0, true}, Step{179.5, true}, Step{180, false}, Step{269, true},
                   Step{270, false}, Step{300, true}, Step{360.5, false}}) {
        SCOPED_TRACE(s.at);
        t.played = s.at;
        std::string message = t.loadAndShow();
        EXPECT_EQ(message.starts_with("Frequency capped: "), s.capped) << message;
    }
    // The clock is set back below 180, so the rule for the first minutes applies again and its
    // message names both the limit and the time played.
    t.played = 10;
    EXPECT_NE(t.loadAndShow().find("first 180 s of play (10 s played)"), std::string::npos);
    // A unit with caps of its own, none here, fills whenever.
    EXPECT_EQ(t.loadAndShow("free"), "");
    // Banners are not capped.
    platform::BannerView view =
        t.sdk->createBannerView("banner", {1080, 169}, platform::AdPosition::Top);
    t.sdk->loadBanner(view, {{"cats"}});
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    t.sdk->deliverDue();
    EXPECT_TRUE(t.sdk->banners().front().filled);

    // Zeros switch both rules off: an ad comes at zero seconds of play, and another right after
    // it.
    CappedAds none({0, 0});
    EXPECT_EQ(none.loadAndShow(), "");
    EXPECT_EQ(none.loadAndShow(), "");
}

TEST(SimulatedAdsTest, TheInterstitialsCloseControlCountsDownFromItsShow) {
    CappedAds t({0, 0});
    t.played = 50;
    ASSERT_EQ(t.loadAndShow(), "");
    // loadAndShow delivers before it shows, so the opening itself still waits in the queue and
    // needs a delivery of its own.
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    t.sdk->deliverDue();
    ASSERT_TRUE(t.sdk->interstitialShowing());
    // Five seconds from the show at 50, on the play clock: 1.5 are left at 53.5, and at 60 it
    // stays at 0 instead of going below.
    EXPECT_DOUBLE_EQ(t.sdk->interstitialCloseIn(), 5);
    t.played = 53.5;
    EXPECT_DOUBLE_EQ(t.sdk->interstitialCloseIn(), 1.5);
    t.played = 60;
    EXPECT_DOUBLE_EQ(t.sdk->interstitialCloseIn(), 0);
}

TEST(SimulatedAdsTest, ConsentIsRequiredInTheEeaAndTheUkAndRequestsAreRecordedWithIt) {
    for (const auto& [word, required] : {std::pair{"eea", true}, std::pair{"uk", true},
                                         std::pair{"us", false}, std::pair{"other", false}}) {
        SCOPED_TRACE(word);
        SimulatedAdsOptions o = options(1, 0);
        o.ownThread = false;
        std::optional<simads::Region> region = simads::parseRegion(word);
        ASSERT_TRUE(region.has_value());
        o.region = *region;
        SimulatedAds sdk(o);
        std::optional<bool> asked;
        sdk.requestConsentInfo(
            [&](const platform::ConsentInfo& info) { asked = info.formRequired; });
        // Even with no thread in play, the answer waits for a delivery, so callers cannot count on
        // it when the call returns.
        EXPECT_FALSE(asked.has_value()) << "answered inside the call";
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        sdk.deliverDue();
        // An optional without a value equals neither true nor false, so an answer that never came
        // fails here too.
        EXPECT_EQ(asked, required);
    }
    // Region words are matched by case, and an unknown one gives no region.
    EXPECT_FALSE(simads::parseRegion("EEA").has_value());

    SimulatedAds sdk(options(1, 0));
    platform::AdRequest request{{"cats"}};
    request.nonPersonalized = true;
    sdk.loadInterstitial("unit", request, [](InterstitialAd, const auto&) {});
    // The call is recorded as it is made, so nothing has to be drained before reading it.
    EXPECT_TRUE(sdk.calls().back().nonPersonalized);
}

}  // namespace
