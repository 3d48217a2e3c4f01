/*
 * Plays generated scenes in a headless game and checks how found cats are shown on the clear
 * screen, in the question bar and in the album. Each test builds its own TestWorld, so finds
 * written by one do not reach another. Finds go into the store through RevealStore, and the scene
 * that shows them must open afterwards; the checks then look objects up by path and read their
 * texts and child marks. The question is a random draw, so expectations are worked out from the
 * drawn ids rather than from fixed ones.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "game/album/CatBook.h"
#include "game/progress/CatIdList.h"
#include "game/progress/RevealStore.h"
#include "game/progress/SaveKey.h"
#include "game/stage/CatStageConst.h"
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

// A child that does not exist counts as not shown, so a true result proves both that it exists and
// that its own active flag is set.
bool childShown(const GameObject& card, const std::string& name) {
    const GameObject* c = card.findChild(name);
    return c != nullptr && c->activeSelf();
}

TEST(RewardsTest, TheClearScreenShowsTheRoundsCatsTheirNewBadgesAndTheCount) {
    TestWorld world(generatedAssets());
    platform::Runtime& rt = world.runtime();
    rt.store().setInt("PreviousStageNum", 3);  // as the draw that opened it left it
    world.open("Stage3");
    world.game().advance(1.2);
    const auto question = *game::RandomCat::instance(rt).require("test").selectedCatIds;
    // The indexing below, question[2] and question[k] up to 3, relies on these four entries.
    ASSERT_EQ(question.size(), 4u);
    // One of the four was found in an earlier round, and so is no news.
    game::RevealStore::recordFind(rt.store(), question[2]);
    // This find belongs to the total but not to the played place's set: the total ends at 2 + 3 =
    // 5, the set at 1 + 3 = 4.
    game::RevealStore::recordFind(rt.store(), 500);
    const GameObject& cats =
        rt.findObjectOfType<game::SetAnswer>()->parentObject.require("SetAnswer.parentObject");
    for (int32_t id : question) {
        const GameObject* cat = cats.findChild("neko_" + std::to_string(id));
        ASSERT_NE(cat, nullptr) << id;
        world.game().input().tap(world.game().screenPointOf(*cat));
        world.game().advance(1.1);  // the found cat's flight ends, so it covers no other
    }
    // The fourth find leads to the Clear scene without further input; the reward objects can be
    // looked up once that scene is active.
    ASSERT_TRUE(world.game().runUntil([&] { return rt.activeSceneName() == "Clear"; }, 6));
    world.game().step();

    for (int k = 0; k < 4; ++k) {
        const GameObject* card = rt.findObject("/Canvas/Rewards/Found" + std::to_string(k));
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->activeInHierarchy());
        const auto* image = card->getComponent<platform::Image>();
        ASSERT_NE(image->sprite, nullptr);
        EXPECT_EQ(image->sprite->logicalPath, "Image/cat/" + std::to_string(question[k]));
        // Card k shows question[k], so index 2, the cat recorded beforehand, is the one without
        // the badge.
        EXPECT_EQ(childShown(*card, "New"), k != 2) << k;
    }
    EXPECT_EQ(rt.findObject("/Canvas/Rewards/Count")->getComponent<platform::Text>()->text,
              "5 of 521");
    // Three of the round's cats are new, and they move the played place's set to 4 of its 30.
    const auto* book = rt.findObjectOfType<game::CatBook>();
    // The place name comes from the book at index 2, because places count from 0 and the stored
    // stage number 3 counts from 1.
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(rt.findObject("/Canvas/Rewards/SetLine")->getComponent<platform::Text>()->text,
              "3 new · " + book->places.at(2) + ": 4 of 30");
}

// In the question bar, a cat not in the collection yet wears a "New" tag.
TEST(RewardsTest, QuestionCatsNotFoundYetWearANewTag) {
    TestWorld world(generatedAssets());
    platform::Runtime& rt = world.runtime();
    const auto row = game::CatStageConst::row(3);
    // Half the stage's cats are found already.
    for (size_t i = 0; i < row.size(); i += 2) {
        game::RevealStore::recordFind(rt.store(), row[i]);
    }
    world.open("Stage3");
    world.game().step();
    const auto question = *game::RandomCat::instance(rt).require("test").selectedCatIds;
    ASSERT_EQ(question.size(), 4u);
    // The draw may hold found and new cats in any mix, so the store decides which slots should be
    // tagged; with one found cat among the four, three tags are expected.
    const game::CatIdList found = game::RevealStore::read(rt.store());
    int tagged = 0;
    for (size_t k = 0; k < 4; ++k) {
        const GameObject* slot = rt.findObject("/Canvas/Question/q" + std::to_string(k));
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(childShown(*slot, "New"), !found.contains(question[k])) << question[k];
        tagged += childShown(*slot, "New") ? 1 : 0;
    }
    EXPECT_EQ(tagged, 4 - std::count_if(question.begin(), question.end(),
                                        [&](int32_t id) { return found.contains(id); }));
}

TEST(RewardsTest, AlbumCardsCarryAFoundMarkAndANewBadgeUntilSeen) {
    TestWorld world(generatedAssets());
    platform::PersistentStore& store = world.runtime().store();
    game::RevealStore::recordFind(store, 9);
    game::RevealStore::recordFind(store, 5);
    // The seen count covers finds in the order they were recorded, not by id: a count of 1 covers
    // cat 9, and cat 5 is still new.
    store.setInt(SaveKey::ALBUM_SEEN_COUNT, 1);  // 9 was shown on an earlier visit

    // Cards are indexed by cat id. The lookup runs afresh on each call, since the album is opened
    // twice and a kept reference would belong to the first scene.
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
    // Opening the album already stores both finds as seen, while the badge on card 5 stays for
    // this visit.
    EXPECT_EQ(store.getInt(SaveKey::ALBUM_SEEN_COUNT), 2);

    // The enlarged card carries the mark of the card it shows.
    auto enlarge = [&](int id) {
        world.game().input().tap(world.game().screenPointOf(*card(id).findChild("img")));
        world.game().advance(0.1);
        return childShown(*world.runtime().findObject("/Canvas/Kakudai"), "Found");
    };
    EXPECT_TRUE(enlarge(5));
    // Closed first, so that the next tap goes to a card and not to the enlarged one.
    ASSERT_TRUE(world.game().tapObject("/Canvas/Kakudai/CloseButton"));
    world.game().advance(0.1);
    EXPECT_FALSE(enlarge(0));

    // Leaving and coming back reads the stored count of 2, which now covers cat 5 too: its badge
    // goes and its found mark stays.
    world.open("Top");
    world.open("Album");
    world.game().step();
    EXPECT_TRUE(childShown(card(5), "Found"));
    EXPECT_FALSE(childShown(card(5), "New"));
}

}  // namespace
