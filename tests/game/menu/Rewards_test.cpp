#include <gtest/gtest.h>

#include <string>

#include "game/progress/RevealStore.h"
#include "game/progress/SaveKey.h"
#include "game/stage/RandomCat.h"
#include "game/stage/SetAnswer.h"
#include "platform/Runtime.h"
#include "platform/Ui.h"
#include "tests/support/TestWorld.h"

namespace {

using game::SaveKey;
using platform::GameObject;
using testing_support::TestWorld;
using testing_support::TestWorldOptions;

TestWorldOptions generatedAssets() {
    TestWorldOptions options;
    options.assets = WH_TEST_ASSETS_DIR;
    options.ads = false;
    return options;
}

bool childShown(const GameObject& card, const std::string& name) {
    const GameObject* c = card.findChild(name);
    return c != nullptr && c->activeSelf();
}

TEST(RewardsTest, TheClearScreenShowsTheRoundsCatsTheirNewBadgesAndTheCount) {
    TestWorld world(generatedAssets());
    platform::Runtime& rt = world.runtime();
    world.open("Stage3");
    world.game().advance(1.2);
    const auto question = *game::RandomCat::instance(rt).require("test").selectedCatIds;
    ASSERT_EQ(question.size(), 4u);
    // One of the four was found in an earlier round, and so is no news.
    game::RevealStore::recordFind(rt.store(), question[2]);
    game::RevealStore::recordFind(rt.store(), 500);
    const GameObject& cats =
        rt.findObjectOfType<game::SetAnswer>()->parentObject.require("SetAnswer.parentObject");
    for (int32_t id : question) {
        const GameObject* cat = cats.findChild("neko_" + std::to_string(id));
        ASSERT_NE(cat, nullptr) << id;
        world.game().input().tap(world.game().screenPointOf(*cat));
        world.game().advance(1.1);  // the found cat's flight ends, so it covers no other
    }
    ASSERT_TRUE(world.game().runUntil([&] { return rt.activeSceneName() == "Clear"; }, 6));
    world.game().step();

    for (int k = 0; k < 4; ++k) {
        const GameObject* card = rt.findObject("/Canvas/Rewards/Found" + std::to_string(k));
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->activeInHierarchy());
        const auto* image = card->getComponent<platform::Image>();
        ASSERT_NE(image->sprite, nullptr);
        EXPECT_EQ(image->sprite->logicalPath, "Image/cat/" + std::to_string(question[k]));
        EXPECT_EQ(childShown(*card, "New"), k != 2) << k;
    }
    EXPECT_EQ(rt.findObject("/Canvas/Rewards/Count")->getComponent<platform::Text>()->text,
              "5 of 521");
}

TEST(RewardsTest, AlbumCardsCarryAFoundMarkAndANewBadgeUntilSeen) {
    TestWorld world(generatedAssets());
    platform::PersistentStore& store = world.runtime().store();
    game::RevealStore::recordFind(store, 9);
    game::RevealStore::recordFind(store, 5);
    store.setInt(SaveKey::ALBUM_SEEN_COUNT, 1);  // 9 was shown on an earlier visit

    auto card = [&](int id) -> const GameObject& {
        return *world.runtime().findObject("/Canvas/Scroll/Content")->children().at(id);
    };
    world.open("Album");
    world.game().step();
    EXPECT_TRUE(childShown(card(9), "Found"));
    EXPECT_FALSE(childShown(card(9), "New"));
    EXPECT_TRUE(childShown(card(5), "Found"));
    EXPECT_TRUE(childShown(card(5), "New"));
    EXPECT_FALSE(childShown(card(0), "Found"));
    EXPECT_FALSE(childShown(card(0), "New"));
    EXPECT_EQ(store.getInt(SaveKey::ALBUM_SEEN_COUNT), 2);

    // The enlarged card carries the mark of the card it shows.
    auto enlarge = [&](int id) {
        world.game().input().tap(world.game().screenPointOf(*card(id).findChild("img")));
        world.game().advance(0.1);
        return childShown(*world.runtime().findObject("/Canvas/Kakudai"), "Found");
    };
    EXPECT_TRUE(enlarge(5));
    ASSERT_TRUE(world.game().tapObject("/Canvas/Kakudai/CloseButton"));
    world.game().advance(0.1);
    EXPECT_FALSE(enlarge(0));

    world.open("Top");
    world.open("Album");
    world.game().step();
    EXPECT_TRUE(childShown(card(5), "Found"));
    EXPECT_FALSE(childShown(card(5), "New"));
}

}  // namespace
