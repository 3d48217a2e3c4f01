#include "content/AdsContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "game/ads/ConsentForm.h"
#include "game/ads/GoogleAdmob.h"
#include "game/ads/Inter.h"
#include "game/ads/LargeBanner.h"
#include "platform/Ui.h"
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

// Where ads are asked for, the consent form stands ready, its two answers of
// one weight: the same size, picture, tint and type, side by side.
TEST(AdsContentTest, TheConsentFormStandsBesideTheBannersWithTwoAnswersOfOneWeight) {
    TestWorldOptions options;
    options.assets = WH_TEST_ASSETS_DIR;
    TestWorld world(std::move(options));
    for (const std::string scene : {"Top", "Album", "Clear"}) {
        SCOPED_TRACE(scene);
        world.open(scene);
        platform::Runtime& rt = world.runtime();
        const platform::GameObject* root = rt.findObject("/Consent");
        ASSERT_NE(root, nullptr);
        const auto* form = root->getComponent<game::ConsentForm>();
        ASSERT_NE(form, nullptr);
        ASSERT_NE(form->form.get(), nullptr);
        EXPECT_FALSE(form->form->activeSelf()) << "shown before anyone asked";
        // Drawn over the screen's own canvas: the last root of the scene with a canvas.
        EXPECT_GT(std::find_if(rt.roots().begin(), rt.roots().end(),
                               [&](const auto& r) { return r.get() == root; }),
                  std::find_if(rt.roots().begin(), rt.roots().end(),
                               [](const auto& r) { return r->name() == "Canvas"; }));

        const platform::GameObject* agree = rt.findObject("/Consent/Form/AgreeButton");
        const platform::GameObject* decline = rt.findObject("/Consent/Form/DeclineButton");
        ASSERT_NE(agree, nullptr);
        ASSERT_NE(decline, nullptr);
        EXPECT_EQ(agree->rect().sizeDelta, decline->rect().sizeDelta);
        EXPECT_EQ(agree->rect().anchoredPosition.y, decline->rect().anchoredPosition.y);
        EXPECT_EQ(agree->rect().anchoredPosition.x, -decline->rect().anchoredPosition.x);
        const auto* a = agree->getComponent<platform::Image>();
        const auto* d = decline->getComponent<platform::Image>();
        ASSERT_TRUE(a != nullptr && d != nullptr);
        EXPECT_EQ(a->sprite, d->sprite);
        EXPECT_EQ(a->color, d->color);
        const auto* at = agree->children().front()->getComponent<platform::Text>();
        const auto* dt = decline->children().front()->getComponent<platform::Text>();
        ASSERT_TRUE(at != nullptr && dt != nullptr);
        EXPECT_EQ(at->fontSize, dt->fontSize);
        EXPECT_EQ(at->color, dt->color);
    }
}

}  // namespace
