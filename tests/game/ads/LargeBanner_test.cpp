/*
 * Checks the banner that sits at the top of the screen: when it is first loaded, and which view
 * its operations reach. The scripted SDK records its calls in order and numbers the views from 1,
 * so "loadBanner 2" tells a replacement view from the first. The component holds at most one view,
 * and the tests follow it through creation, reloading, replacement and destruction, including an
 * initialisation that completes after the object has gone.
 */
#include "game/ads/LargeBanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameComponents.h"
#include "game/ads/GlobalVariables.h"
#include "tests/platform/ScriptedAdsSdk.h"
#include "tests/support/AdsWorld.h"

namespace {

using game::LargeBanner;
using Lines = std::vector<std::string>;
using testing_support::AdsWorld;
using testing_support::ScriptedAdsSdk;

const std::string kUnit(game::GlobalVariables::largeAdUnitId);

TEST(LargeBannerTest, LoadsTheTopBannerOnlyOnceTheSdkHasInitialised) {
    // A phone and a tablet, because this banner must load the same way on both.
    for (const char* model : {"iPhone14,2", "iPad13,1"}) {
        SCOPED_TRACE(model);
        ScriptedAdsSdk sdk;
        AdsWorld w(&sdk, model);
        w.spawn<LargeBanner>();
        w.step();
        EXPECT_EQ(sdk.calls, Lines{"initialize"});
        EXPECT_TRUE(w.lines().empty());

        sdk.completeInitialization();
        EXPECT_TRUE(w.lines().empty()) << "ran before the main thread's next step";
        w.step();
        EXPECT_EQ(w.lines(), (Lines{"Creating banner view", "Loading banner ad."}));
        EXPECT_EQ(sdk.calls, (Lines{"initialize", "bannerSize -1",
                                    "createBannerView " + kUnit + " top", "loadBanner 1 cats"}));
    }
}

TEST(LargeBannerTest, OperationsFollowTheHeldView) {
    ScriptedAdsSdk sdk;
    AdsWorld w(&sdk);
    LargeBanner& banner = w.spawn<LargeBanner>();
    // Drops the "initialize" entry. The initialisation is never completed here, so each later call
    // comes from the test's own requests.
    sdk.calls.clear();

    // No view: destroying does nothing at all.
    banner.DestroyAd();
    EXPECT_TRUE(w.lines().empty());
    EXPECT_TRUE(sdk.calls.empty());

    // No view: a load creates one first.
    banner.LoadAd();
    EXPECT_EQ(w.lines(), (Lines{"Creating banner view", "Loading banner ad."}));

    // View held: a load sends a fresh request into the same view.
    w.clearLog();
    sdk.calls.clear();
    banner.LoadAd();
    EXPECT_EQ(w.lines(), Lines{"Loading banner ad."});
    EXPECT_EQ(sdk.calls, Lines{"loadBanner 1 cats"});

    // View held: creating destroys it first and ends with a new, empty view.
    w.clearLog();
    sdk.calls.clear();
    banner.CreateBannerView();
    // The creating line is logged before the old view is destroyed, although the SDK sees the
    // destruction first and the creation after it.
    EXPECT_EQ(w.lines(), (Lines{"Creating banner view", "Destroying banner ad."}));
    EXPECT_EQ(sdk.calls,
              (Lines{"destroyBanner 1", "bannerSize -1", "createBannerView " + kUnit + " top"}));

    // The new view is the one held: it is what a load and a destroy reach.
    sdk.calls.clear();
    banner.LoadAd();
    banner.DestroyAd();
    // The first call gave up view 2, so this one finds nothing held and adds no SDK call.
    banner.DestroyAd();
    EXPECT_EQ(sdk.calls, (Lines{"loadBanner 2 cats", "destroyBanner 2"}));
}

TEST(LargeBannerTest, DestroyingTheObjectRemovesItsBannerOnce) {
    ScriptedAdsSdk sdk;
    AdsWorld w(&sdk);
    LargeBanner& banner = w.spawn<LargeBanner>();
    sdk.completeInitialization();
    w.step();
    w.clearLog();
    w.runtime().destroy(banner.gameObject());
    w.step();
    // The extra step would expose a second removal after the object has gone.
    w.step();
    EXPECT_EQ(w.lines(), Lines{"Destroying banner ad."});
    EXPECT_EQ(sdk.count("destroyBanner"), 1u);
}

TEST(LargeBannerTest, ACompletionAfterTheObjectIsGoneDoesNothing) {
    ScriptedAdsSdk sdk;
    AdsWorld w(&sdk);
    LargeBanner& banner = w.spawn<LargeBanner>();
    w.runtime().destroy(banner.gameObject());
    w.step();
    sdk.completeInitialization();
    w.step();
    EXPECT_TRUE(w.lines().empty());
    // No view was created for the missing object, so no banner is left on screen without an owner.
    EXPECT_EQ(sdk.calls, Lines{"initialize"});
}

TEST(LargeBannerTest, ACopyOfTheObjectOwnsNoView) {
    ScriptedAdsSdk sdk;
    AdsWorld w(&sdk, "Desktop", nullptr, game::registerGameComponents);  // copies need the registry
    LargeBanner& banner = w.spawn<LargeBanner>();
    banner.LoadAd();
    platform::GameObject& copy = w.runtime().instantiate(banner.gameObject(), nullptr);
    w.runtime().destroy(copy);
    w.step();
    EXPECT_EQ(sdk.count("destroyBanner"), 0u) << "the copy destroyed the original's view";
    // The original still holds view 1 and can destroy it; the count going from 0 to 1 ties the
    // destruction to this call.
    banner.DestroyAd();
    EXPECT_EQ(sdk.count("destroyBanner 1"), 1u);
}

}  // namespace
