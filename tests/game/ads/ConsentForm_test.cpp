/*
 * Follows the consent question from the first screen to the ad requests that depend on its answer.
 * Each test picks a region, opens scenes, and steps the game until the simulated ad network has
 * nothing left to answer. It then looks at the form on screen, the stored choice and the network's
 * record of calls. That record covers the whole life of the world, so checks on later requests
 * subtract the earlier ones.
 */
#include "game/ads/ConsentForm.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/Ads.h"
#include "platform/Runtime.h"
#include "tests/support/TestWorld.h"

namespace {

using Op = simads::SimulatedAds::Op;
using testing_support::TestWorld;
using testing_support::TestWorldOptions;

// The region is what separates the tests: with Eea and Uk the form comes up by itself, with Other
// it does not.
TestWorldOptions in(simads::Region region) {
    TestWorldOptions options;
    options.assets = WH_TEST_ASSETS_DIR;
    options.adsRegion = region;
    return options;
}

// Opens a scene and steps until the network has answered everything.
void openAndSettle(TestWorld& w, const std::string& scene) {
    w.open(scene);
    // The limits of 200 steps and five seconds turn a network that never falls quiet into a
    // failure, not a hang.
    ASSERT_TRUE(
        w.ads()->settle(w.runtime().ads(), 200, std::chrono::seconds(5), [&] { w.game().step(); }));
}

void tap(TestWorld& w, const std::string& path) {
    ASSERT_TRUE(w.game().tapObject(path)) << path;
    // A tap can lead to new requests, so the network is settled again before the caller checks
    // anything.
    ASSERT_TRUE(
        w.ads()->settle(w.runtime().ads(), 200, std::chrono::seconds(5), [&] { w.game().step(); }));
}

bool formShown(TestWorld& w) {
    const platform::GameObject* form = w.runtime().findObject("/Consent/Form");
    // A form that exists but sits under an inactive parent does not count as shown.
    return form != nullptr && form->activeInHierarchy();
}

// The requests the network has had, banners and interstitials, and how many were personalized.
struct Requests {
    int all = 0;
    int nonPersonalized = 0;
};
// Counts from the start of the world, across scene changes; other calls, such as Initialize, are
// left out.
Requests requests(TestWorld& w) {
    Requests r;
    for (const auto& c : w.ads()->calls()) {
        if (c.op == Op::LoadBanner || c.op == Op::LoadInterstitial) {
            ++r.all;
            r.nonPersonalized += c.nonPersonalized ? 1 : 0;
        }
    }
    return r;
}

TEST(ConsentFormTest, InTheEeaTheFormAsksFirstAndItsAnswerGoesWithEveryRequest) {
    TestWorld w(in(simads::Region::Eea));
    openAndSettle(w, "Top");
    w.game().advance(1.0);
    EXPECT_TRUE(formShown(w));
    EXPECT_EQ(requests(w).all, 0) << "an ad was requested before the player answered";
    // The SDK itself must not be initialised before the answer, which is stricter than sending no
    // request.
    EXPECT_EQ(w.ads()->count(Op::Initialize), 0u);

    // The form takes taps meant for the screen below it.
    ASSERT_TRUE(w.game().tapObject("/Canvas/PlayButton"));
    w.game().advance(0.5);
    EXPECT_EQ(w.runtime().activeSceneName(), "Top");

    // Leaving with the form up: the next screen asks the same question.
    openAndSettle(w, "Album");
    w.game().step();
    EXPECT_TRUE(formShown(w));

    tap(w, "/Consent/Form/DeclineButton");
    w.game().step();
    EXPECT_FALSE(formShown(w));
    // The answer is written to the store, and the next scene relies on it to request ads without
    // asking again.
    EXPECT_EQ(w.runtime().store().getString(platform::Ads::kConsentKey, ""),
              platform::Ads::kNonPersonalized);
    openAndSettle(w, "Clear");
    Requests r = requests(w);
    EXPECT_GE(r.all, 2);  // a banner, the interstitial
    EXPECT_EQ(r.nonPersonalized, r.all);
    EXPECT_FALSE(formShown(w)) << "asked again after an answer";
}

TEST(ConsentFormTest, BackIsNoAnswer) {
    TestWorld w(in(simads::Region::Uk));
    openAndSettle(w, "Album");
    w.game().step();
    ASSERT_TRUE(formShown(w));
    w.game().input().key("Back");
    w.game().advance(0.2);
    EXPECT_EQ(w.runtime().activeSceneName(), "Album");
    EXPECT_TRUE(formShown(w));
}

TEST(ConsentFormTest, PrivacyChoicesOpenTheFormAgainOverTheSettings) {
    TestWorld w(in(simads::Region::Other));
    openAndSettle(w, "Top");
    w.game().step();
    EXPECT_FALSE(formShown(w)) << "no form where none is required";
    Requests before = requests(w);
    // At least one request must exist, or the zero below would hold without testing anything.
    ASSERT_GE(before.all, 1);
    EXPECT_EQ(before.nonPersonalized, 0);

    tap(w, "/Canvas/SettingsButton");
    tap(w, "/Canvas/SettingsPanel/PrivacyButton");
    w.game().step();
    EXPECT_TRUE(formShown(w));
    tap(w, "/Consent/Form/DeclineButton");
    w.game().step();
    EXPECT_FALSE(formShown(w));
    EXPECT_TRUE(w.runtime().findObject("/Canvas/SettingsPanel")->activeSelf())
        << "the settings stay open under the form";

    openAndSettle(w, "Album");
    Requests after = requests(w);
    EXPECT_GT(after.all, before.all);
    // Only requests made after the refusal carry it: with 1 before and 3 after, exactly 2 must be
    // non-personalized.
    EXPECT_EQ(after.nonPersonalized, after.all - before.all);
}

}  // namespace
