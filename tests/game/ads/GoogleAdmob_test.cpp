/*
 * Spawns the component under one device model at a time, answers the SDK's initialisation, and
 * compares the log and the SDK calls: a tablet gets a bottom banner view and one load into it, the
 * other models nothing beyond the initialisation.
 */
#include "game/ads/GoogleAdmob.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ads/GlobalVariables.h"
#include "tests/platform/ScriptedAdsSdk.h"
#include "tests/support/AdsWorld.h"

namespace {

using Lines = std::vector<std::string>;

TEST(GoogleAdmobTest, LoadsTheBottomBannerOnTabletsOnly) {
    struct Case {
        const char* model;
        bool tablet;
    };
    // The names are matched with case: "iPad13,1" counts as a tablet but "ipad" does not, and
    // "Samsung Android Tablet" does but "android tablet" does not.
    for (Case c :
         {Case{"iPad13,1", true}, Case{"Samsung Android Tablet", true}, Case{"iPhone14,2", false},
          Case{"ipad", false}, Case{"android tablet", false}, Case{"Desktop", false}}) {
        SCOPED_TRACE(c.model);
        testing_support::ScriptedAdsSdk sdk;
        testing_support::AdsWorld w(&sdk, c.model);
        w.spawn<game::GoogleAdmob>();
        sdk.completeInitialization();
        w.step();
        w.step();
        if (c.tablet) {
            EXPECT_EQ(w.lines(), (Lines{"Creating banner view", "Loading banner ad."}));
            EXPECT_EQ(sdk.calls,
                      (Lines{"initialize", "bannerSize -1",
                             "createBannerView " + std::string(game::GlobalVariables::adUnitId) +
                                 " bottom",
                             "loadBanner 1 cats"}));
        } else {
            EXPECT_TRUE(w.lines().empty());
            EXPECT_EQ(sdk.calls, Lines{"initialize"});
        }
    }
}

}  // namespace
