#include "content/AdsContent.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/ads/GoogleAdmob.h"
#include "game/ads/Inter.h"
#include "game/ads/LargeBanner.h"
#include "tests/support/TestWorld.h"

namespace {

using testing_support::TestWorld;
using testing_support::TestWorldOptions;

// How many of each ad component a loaded scene holds, over all its objects.
struct AdsCarried {
    int largeBanner = 0;
    int googleAdmob = 0;
    int inter = 0;
    bool operator==(const AdsCarried&) const = default;
};

void PrintTo(const AdsCarried& a, std::ostream* os) {
    *os << "LargeBanner " << a.largeBanner << ", GoogleAdmob " << a.googleAdmob << ", Inter "
        << a.inter;
}

TEST(AdsContentTest, EachGeneratedSceneCarriesItsBannersAndOnlyClearTheInterstitial) {
    constexpr AdsCarried kBanners{1, 1, 0};
    constexpr AdsCarried kBannersAndInterstitial{1, 1, 1};
    constexpr AdsCarried kNone{0, 0, 0};
    // The interstitial shows on the clear screen, never on the first screen of a launch;
    // stages keep the whole screen for the hunt.
    std::map<std::string, AdsCarried> expected = {
        {"Top", kBanners}, {"Album", kBanners}, {"Clear", kBannersAndInterstitial}};
    for (int stage = 1; stage <= 50; ++stage) {
        expected["Stage" + std::to_string(stage)] = kNone;
    }

    TestWorldOptions options;
    options.assets = WH_TEST_ASSETS_DIR;
    TestWorld world(std::move(options));
    for (const auto& [scene, carried] : expected) {
        SCOPED_TRACE(scene);
        world.open(scene);
        ASSERT_EQ(world.runtime().activeSceneName(), scene);
        AdsCarried found;
        world.runtime().forEachObject([&](const platform::GameObject& o) {
            found.largeBanner += o.getComponent<game::LargeBanner>() != nullptr;
            found.googleAdmob += o.getComponent<game::GoogleAdmob>() != nullptr;
            found.inter += o.getComponent<game::Inter>() != nullptr;
        });
        EXPECT_EQ(found, carried);
    }
}

}  // namespace
