#include "content/AdsContent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ads/GoogleAdmob.h"
#include "game/ads/Inter.h"
#include "game/ads/LargeBanner.h"
#include "tests/game/ads/AdsWorld.h"
#include "tests/platform/ScriptedAdsSdk.h"

namespace {

TEST(AdsContentTest, ScreensCarryBothBannersAndTheInterstitialOnlyWhereAsked) {
    for (bool withInterstitial : {false, true}) {
        SCOPED_TRACE(withInterstitial);
        testing_support::ScriptedAdsSdk sdk;
        testing_support::AdsWorld w(&sdk);
        content::Json scene = content::sceneFile(content::Json::array());
        for (const auto& o : content::adObjects(withInterstitial)) {
            scene["objects"].push_back(o);
        }
        w.open("Screen", scene);
        w.step();
        ASSERT_TRUE(w.errors().empty()) << w.errors()[0];
        platform::GameObject* ads = w.runtime().findObject("/Ads");
        ASSERT_NE(ads, nullptr);
        EXPECT_NE(ads->getComponent<game::LargeBanner>(), nullptr);
        EXPECT_NE(ads->getComponent<game::GoogleAdmob>(), nullptr);
        EXPECT_EQ(ads->getComponent<game::Inter>() != nullptr, withInterstitial);
        EXPECT_EQ(sdk.count("initialize"), withInterstitial ? 3u : 2u);
    }
}

}  // namespace
