/*
 * Drives the runtime's ads interface against a scripted SDK, or none, and checks when and where
 * callbacks arrive. An SDK report may come from another thread; the runtime holds it until
 * w.step(), which runs the waiting callbacks on the stepping thread. Several tests therefore look
 * twice: nothing before the step, the result after it. The last test covers banner sizing, which
 * involves no callbacks.
 */
#include "platform/Ads.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/Runtime.h"
#include "tests/platform/ScriptedAdsSdk.h"
#include "tests/support/AdsWorld.h"

namespace {

using platform::AdSize;
using platform::InterstitialAd;
using testing_support::AdsWorld;
using testing_support::ScriptedAdsSdk;
using Lines = std::vector<std::string>;

// Runs `f` on a thread of its own, as an SDK would.
template <class F>
void fromAnotherThread(F&& f) {
    std::thread t(std::forward<F>(f));
    // Joining means the SDK call has finished before the test goes on, so values captured by
    // reference can be read without a lock and the next step sees the event.
    t.join();
}

TEST(AdsTest, WithoutAnSdkEverythingWorksAndNothingFills) {
    AdsWorld w(nullptr);
    platform::Ads& ads = w.runtime().ads();
    int initialised = 0;
    ads.initialize([&](const platform::InitializationStatus&) { ++initialised; });
    EXPECT_EQ(initialised, 0) << "a callback ran inside the call";
    w.step();
    EXPECT_EQ(initialised, 1);

    platform::BannerView a = ads.createBannerView("unit", {1080, 169}, platform::AdPosition::Top);
    platform::BannerView b = ads.createBannerView("unit", {1080, 169}, platform::AdPosition::Top);
    EXPECT_TRUE(a && b && !(a == b));
    ads.loadAd(a, {{"cats"}});
    ads.destroy(a);

    std::optional<platform::LoadAdError> error;
    // Starts as a valid handle, so the false check below passes only if the callback replaced it
    // with an empty one.
    InterstitialAd loaded{99};
    ads.loadInterstitial("unit", {{"cats"}},
                         [&](InterstitialAd ad, const std::optional<platform::LoadAdError>& e) {
                             loaded = ad;
                             error = e;
                         });
    w.step();
    EXPECT_FALSE(loaded);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->code, 3);
    EXPECT_EQ(error->message, "No fill: the game runs without an advertising SDK.");
}

TEST(AdsTest, CallbacksFromAnotherThreadRunOnTheMainThreadInTheNextStep) {
    ScriptedAdsSdk sdk;
    AdsWorld w(&sdk);
    std::vector<std::thread::id> ranOn;
    w.runtime().ads().initialize([&](const platform::InitializationStatus&) {
        ranOn.push_back(std::this_thread::get_id());
    });
    fromAnotherThread([&] { sdk.completeInitialization(); });
    EXPECT_TRUE(ranOn.empty());
    w.step();
    EXPECT_EQ(ranOn, std::vector<std::thread::id>{std::this_thread::get_id()});
    w.step();
    EXPECT_EQ(ranOn.size(), 1u);
}

TEST(AdsTest, EventsReachTheHandlersOfALiveAdInTheirOrder) {
    ScriptedAdsSdk sdk;
    AdsWorld w(&sdk);
    platform::Ads& ads = w.runtime().ads();
    InterstitialAd ad{5};
    Lines heard;
    ads.onAdFullScreenContentClosed(ad, [&] { heard.push_back("closed 1"); });
    ads.onAdFullScreenContentClosed(ad, [&] { heard.push_back("closed 2"); });
    ads.onAdFullScreenContentFailed(ad, [&](const std::optional<platform::AdError>& e) {
        heard.push_back("failed " + (e ? e->message : std::string("-")));
    });
    EXPECT_EQ(sdk.count("listen 5"), 1u) << "one SDK listener per ad";
    // A copy, because the test goes on sending through it after destroy, as an SDK still holding
    // the listener might.
    platform::FullScreenListener listener = sdk.listeners.at(5);

    fromAnotherThread([&] {
        listener.closed();
        listener.failedToOpen(platform::AdError{1, "test", "boom"});
        listener.failedToOpen(std::nullopt);
    });
    // One step delivers all three events: closed reaches its two handlers in registration order,
    // then each failure reaches its one handler, giving four lines. The missing error arrives as
    // an empty optional and is written as a dash.
    w.step();
    EXPECT_EQ(heard, (Lines{"closed 1", "closed 2", "failed boom", "failed -"}));

    // Destroyed: whatever the SDK still sends reaches nobody.
    ads.destroy(ad);
    fromAnotherThread([&] { listener.closed(); });
    w.step();
    EXPECT_EQ(heard.size(), 4u);
}

TEST(AdsTest, AFailingCallbackIsLoggedAndTheOthersStillRun) {
    ScriptedAdsSdk sdk;
    AdsWorld w(&sdk);
    int ran = 0;
    w.runtime().ads().initialize(
        [](const platform::InitializationStatus&) { throw std::runtime_error("broken"); });
    // Registered after the throwing callback, so it is reached only if an exception ends that one
    // callback and not the whole batch.
    w.runtime().ads().initialize([&](const platform::InitializationStatus&) { ++ran; });
    sdk.completeInitialization();
    w.step();
    EXPECT_EQ(ran, 1);
    ASSERT_EQ(w.errors().size(), 1u);
    EXPECT_NE(w.errors()[0].find("broken"), std::string::npos);
}

TEST(AdsTest, ACallbackAfterTheRuntimeIsGoneIsDropped) {
    ScriptedAdsSdk sdk;  // outlives the game, as an SDK does
    bool ran = false;
    {
        AdsWorld w(&sdk);
        w.runtime().ads().initialize([&](const platform::InitializationStatus&) { ran = true; });
        // The SDK has not completed yet, so this step has nothing to deliver and the callback is
        // still pending when the world goes away.
        w.step();
    }
    fromAnotherThread([&] { sdk.completeInitialization(); });
    EXPECT_FALSE(ran);
}

TEST(AdsTest, TheAdaptiveBannerFollowsTheScreenInItsCurrentOrientation) {
    struct Case {
        int width;
        platform::Vec2 screen;
        AdSize size;
    };
    // At full width 1080 gives 169, and the same ratio at 1920 would give about 300. The landscape
    // row expects 162 instead, which is 15% of the height 1080. In portrait 15% of 1920 is 288, so
    // that limit does not bite at 169.
    for (Case c : {Case{AdSize::kFullWidth, {1080, 1920}, {1080, 169}},
                   Case{AdSize::kFullWidth, {1920, 1080}, {1920, 162}},  // capped by the height
                   Case{320, {1080, 1920}, {320, 50}},                   // never below 50
                   Case{5000, {1080, 1920}, {1080, 169}}}) {             // never wider
        SCOPED_TRACE(c.width);
        EXPECT_EQ(platform::anchoredAdaptiveBannerSize(c.width, c.screen), c.size);
    }
    AdsWorld w(nullptr);
    w.runtime().setScreenSize({1920, 1080});
    EXPECT_EQ(w.runtime().ads().currentOrientationAnchoredAdaptiveBannerSize(AdSize::kFullWidth),
              (AdSize{1920, 162}));
}

}  // namespace
