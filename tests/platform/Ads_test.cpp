/*
 * Drives the runtime's advertising facade with no SDK at all or with a scripted one whose answers
 * the test releases when it likes. The usual path is a call on the facade, an answer from the SDK,
 * often on another thread, and a step of the world in which the game's callback runs. The consent
 * tests add a gate in front of that path: requests wait until the SDK has told whether a form is
 * required and, if it is, until the player has answered. They then go out in the order they were
 * made, marked "npa" after a refusal.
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
    // Joining before returning means the SDK's call is complete when the test goes on, so the test
    // can read what the callbacks touch without a lock.
    t.join();
}

TEST(AdsTest, WithoutAnSdkEverythingWorksAndNothingFills) {
    AdsWorld w(nullptr);
    platform::Ads& ads = w.runtime().ads();
    int initialised = 0;
    ads.initialize([&](const platform::InitializationStatus&) { ++initialised; });
    // Even with no SDK to wait for, the callback is put off to the next step, so callers see one
    // order of events in both setups.
    EXPECT_EQ(initialised, 0) << "a callback ran inside the call";
    w.step();
    EXPECT_EQ(initialised, 1);

    platform::BannerView a = ads.createBannerView("unit", {1080, 169}, platform::AdPosition::Top);
    platform::BannerView b = ads.createBannerView("unit", {1080, 169}, platform::AdPosition::Top);
    EXPECT_TRUE(a && b && !(a == b));
    ads.loadAd(a, {{"cats"}});
    ads.destroy(a);

    std::optional<platform::LoadAdError> error;
    // Starts as a set handle, so the check below can pass only if the callback stored an empty
    // one.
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
    // The SDK has finished its call by now, so an empty list shows that the callback was queued
    // and not run on the SDK's thread.
    EXPECT_TRUE(ranOn.empty());
    w.step();
    EXPECT_EQ(ranOn, std::vector<std::thread::id>{std::this_thread::get_id()});
    // A second step shows that the callback was taken off the queue and does not run twice.
    w.step();
    EXPECT_EQ(ranOn.size(), 1u);
}

TEST(AdsTest, EventsReachTheHandlersOfALiveAdInTheirOrder) {
    ScriptedAdsSdk sdk;
    AdsWorld w(&sdk);
    platform::Ads& ads = w.runtime().ads();
    // The number is the id under which the scripted SDK files the listener, hence "listen 5" and
    // listeners.at(5) below.
    InterstitialAd ad{5};
    Lines heard;
    ads.onAdFullScreenContentClosed(ad, [&] { heard.push_back("closed 1"); });
    ads.onAdFullScreenContentClosed(ad, [&] { heard.push_back("closed 2"); });
    ads.onAdFullScreenContentFailed(ad, [&](const std::optional<platform::AdError>& e) {
        heard.push_back("failed " + (e ? e->message : std::string("-")));
    });
    EXPECT_EQ(sdk.count("listen 5"), 1u) << "one SDK listener per ad";
    // A copy, so the test can go on sending events through it after the ad is destroyed.
    platform::FullScreenListener listener = sdk.listeners.at(5);

    fromAnotherThread([&] {
        listener.closed();
        listener.failedToOpen(platform::AdError{1, "test", "boom"});
        listener.failedToOpen(std::nullopt);
    });
    w.step();
    // All three events are delivered in one step: handlers of one event in the order they were
    // added, events in the order they were sent. A failure without details arrives as an empty
    // optional, written here as "-".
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
    // The callback that throws is registered first, so the second can run only if the step catches
    // the exception and carries on.
    w.runtime().ads().initialize(
        [](const platform::InitializationStatus&) { throw std::runtime_error("broken"); });
    w.runtime().ads().initialize([&](const platform::InitializationStatus&) { ++ran; });
    sdk.completeInitialization();
    w.step();
    EXPECT_EQ(ran, 1);
    ASSERT_EQ(w.errors().size(), 1u);
    EXPECT_NE(w.errors()[0].find("broken"), std::string::npos);
}

TEST(AdsTest, ACallbackAfterTheRuntimeIsGoneIsDropped) {
    ScriptedAdsSdk sdk;  // outlives the game, as an SDK does
    // Declared outside the world's scope like the SDK, so that a callback arriving late would
    // still have a live variable to write to.
    bool ran = false;
    {
        AdsWorld w(&sdk);
        w.runtime().ads().initialize([&](const platform::InitializationStatus&) { ran = true; });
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
    // The heights fit 50/320 of the width: 1080 gives 168.75, hence 169. A width of 1920 would
    // give 300, but is held at 162, which is 15 percent of the 1080 pixel height. A width of 5000
    // is first cut to the screen's 1080.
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

// ---- consent -------------------------------------------------------------------

// The facade over a scripted SDK whose player must be asked, and a banner view to load.
struct ConsentWorld {
    explicit ConsentWorld(bool required) {
        sdk.consentInfo.formRequired = required;
        // The script keeps the consent question open until answerInfo() replies, which lets a test
        // look at the time in between.
        sdk.holdConsent = true;
    }
    platform::Ads& ads() { return w.runtime().ads(); }
    // Asks for everything a screen asks for at its start.
    void requestAll() {
        ads().initialize([this](const platform::InitializationStatus&) { ++initialised; });
        view = ads().createBannerView("banner", {1080, 169}, platform::AdPosition::Top);
        ads().loadAd(view, {{"cats"}});
        ads().loadInterstitial("inter", {{"cats"}}, [](InterstitialAd, const auto&) {});
    }
    // The SDK's answer to the consent question, from its own thread.
    void answerInfo() {
        // Guards the front() below. A failed ASSERT leaves only this helper, so the calling test
        // goes on after it.
        ASSERT_EQ(sdk.consentAsks.size(), 1u);
        fromAnotherThread([&] { sdk.consentAsks.front()(sdk.consentInfo); });
        w.step();
    }
    // The scripted SDK logs other calls too, such as "listen"; only initialisation and loads count
    // as requests that consent must hold back.
    Lines requests() const {
        Lines out;
        for (const std::string& c : sdk.calls) {
            if (c.starts_with("initialize") || c.starts_with("load")) {
                out.push_back(c);
            }
        }
        return out;
    }

    // Must stay above the world: the world is built with its address, and members are destroyed in
    // reverse order, so the SDK outlives it.
    ScriptedAdsSdk sdk;
    AdsWorld w{&sdk};
    platform::BannerView view;
    int initialised = 0;
};

TEST(AdsTest_Consent, NothingIsRequestedUntilTheRequiredAnswerAndThenItCarriesIt) {
    for (bool personalized : {true, false}) {
        SCOPED_TRACE(personalized);
        ConsentWorld t(true);
        t.requestAll();
        t.w.step();
        EXPECT_EQ(t.sdk.consentRequests, 1);
        EXPECT_TRUE(t.requests().empty()) << "a request went out before consent was asked";
        t.answerInfo();
        EXPECT_TRUE(t.ads().consentFormWanted());
        for (int i = 0; i < 5; ++i) {
            t.w.step();
        }
        EXPECT_TRUE(t.requests().empty()) << "a request went out before the player answered";

        // The requests are compared with no step in between, so answering must send everything
        // that waited within the call itself.
        t.ads().answerConsent(personalized);
        EXPECT_FALSE(t.ads().consentFormWanted());
        const std::string npa = personalized ? "" : " npa";
        // In the order they were asked for.
        EXPECT_EQ(t.requests(), (Lines{"initialize", "loadBanner 1 cats" + npa,
                                       "loadInterstitial inter cats" + npa}));
        t.sdk.completeInitialization();
        t.w.step();
        EXPECT_EQ(t.initialised, 1);
        // A load made after the answer no longer waits, and it carries the same mark as those that
        // did.
        t.ads().loadAd(t.view, {{"cats"}});
        EXPECT_EQ(t.requests().back(), "loadBanner 1 cats" + npa);
        EXPECT_EQ(t.w.runtime().store().getString(platform::Ads::kConsentKey, ""),
                  personalized ? platform::Ads::kPersonalized : platform::Ads::kNonPersonalized);
        EXPECT_EQ(t.sdk.consentRequests, 1) << "asked once per run";
    }
}

TEST(AdsTest_Consent, WhereNoFormIsRequiredOrAnAnswerIsKeptRequestsGoOutAtOnce) {
    struct Case {
        const char* name;
        bool required;
        const char* stored;
        const char* npa;
    };
    for (const Case& c :
         {Case{"not required", false, "", ""},
          Case{"kept: declined", true, platform::Ads::kNonPersonalized, " npa"},
          Case{"kept: agreed", true, platform::Ads::kPersonalized, ""},
          Case{"kept elsewhere: declined", false, platform::Ads::kNonPersonalized, " npa"}}) {
        SCOPED_TRACE(c.name);
        ConsentWorld t(c.required);
        t.w.runtime().store().setString(platform::Ads::kConsentKey, c.stored);
        t.requestAll();
        // Asserts that a question is pending, so the SDK is asked even when an answer is already
        // kept.
        t.answerInfo();
        EXPECT_FALSE(t.ads().consentFormWanted());
        // A kept refusal counts even where no form is required: the last case still expects " npa"
        // on both loads.
        EXPECT_EQ(t.requests(), (Lines{"initialize", std::string("loadBanner 1 cats") + c.npa,
                                       std::string("loadInterstitial inter cats") + c.npa}));
    }
}

TEST(AdsTest_Consent, AStoredValueOfAnotherKindIsReportedAndAskedAgain) {
    ConsentWorld t(true);
    t.w.runtime().store().setString(platform::Ads::kConsentKey, "maybe");
    t.requestAll();
    t.answerInfo();
    // A value that is neither of the two known answers counts as no answer, so the form is wanted
    // again, and the warning names both the key and the value found.
    EXPECT_TRUE(t.ads().consentFormWanted());
    Lines warnings = t.w.game().log().texts(platform::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("whisker_hunt_ads_consent holds 'maybe'"), std::string::npos)
        << warnings[0];
}

TEST(AdsTest_Consent, ABannerLoadWaitingForConsentGoesWithItsView) {
    ConsentWorld t(true);
    t.requestAll();
    t.ads().destroy(t.view);
    t.answerInfo();
    t.ads().answerConsent(true);
    // Destroying the view takes its waiting load out of the queue; the other requests keep their
    // order.
    EXPECT_EQ(t.requests(), (Lines{"initialize", "loadInterstitial inter cats"}));
}

TEST(AdsTest_Consent, PrivacyChoicesAskAgainAndLaterRequestsCarryTheNewAnswer) {
    ConsentWorld t(false);
    t.requestAll();
    t.answerInfo();
    EXPECT_EQ(t.requests().size(), 3u);
    // No form was required here, yet a review asks for one, and the new answer replaces the old
    // for later loads and in the store.
    t.ads().reviewConsent();
    EXPECT_TRUE(t.ads().consentFormWanted());
    t.ads().answerConsent(false);
    t.ads().loadAd(t.view, {{"cats"}});
    EXPECT_EQ(t.requests().back(), "loadBanner 1 cats npa");
    EXPECT_EQ(t.w.runtime().store().getString(platform::Ads::kConsentKey, ""),
              platform::Ads::kNonPersonalized);
}

}  // namespace
