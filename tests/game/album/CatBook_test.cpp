/*
 * Checks how the cat catalogue answers three questions: which stages list a cat, how rare that
 * makes it, and what text stands in when a scene supplies no name or place. The first two are
 * asked through static calls on fixed data. The fallback test fills a CatBook by hand.
 */
#include "game/album/CatBook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

TEST(CatBookTest, ACatsPlacesAreTheStagesThatListItEachOnce) {
    // Stage 10 lists 439 twice; it is still one place.
    EXPECT_EQ(CatBook::stagesOf(439), (std::vector<int32_t>{2, 10, 11, 20, 43, 50}));
    EXPECT_EQ(CatBook::stagesOf(0), (std::vector<int32_t>{1}));
    // Ids run from 0 to 520, so 521 is the first one past the end and gets an empty list.
    EXPECT_EQ(CatBook::stagesOf(521), std::vector<int32_t>{});
}

TEST(CatBookTest, RarityFollowsHowManyStagesListTheCat) {
    struct Case {
        int32_t id;
        size_t stages;
        const char* rarity;
    };
    const Case cases[] = {
        {0, 1, "Very rare"}, {3, 2, "Rare"},      {439, 6, "Common"},
        {112, 7, "Common"},  {30, 3, "Uncommon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(CatBook::stagesOf(c.id).size(), c.stages);
        EXPECT_STREQ(CatBook::rarity(c.id), c.rarity);
    }
    // Every rarity is given to some cat.
    std::vector<int> counts(4, 0);
    const std::vector<std::string> order{"Very rare", "Rare", "Uncommon", "Common"};
    for (int32_t id = 0; id < 521; ++id) {
        for (size_t k = 0; k < order.size(); ++k) {
            counts[k] += order[k] == CatBook::rarity(id) ? 1 : 0;
        }
    }
    for (size_t k = 0; k < order.size(); ++k) {
        EXPECT_GT(counts[k], 0) << order[k];
    }
    // An exact count catches a changed catalogue that the check above would let through.
    EXPECT_EQ(counts[0], 17);  // the catalogue's cats listed by one stage only
}

TEST(CatBookTest, TextsFallBackWhereTheSceneGivesNone) {
    CatBook book;
    book.names = {"Mochi"};
    book.places = {"Bakery", "Harbour"};
    EXPECT_EQ(book.name(0), "Mochi");
    EXPECT_EQ(book.name(1), "Cat 1");
    EXPECT_EQ(book.name(-1), "Cat -1");
    EXPECT_EQ(book.line(0), "");
    // Names are indexed by cat id from 0, places by stage number from 1: stage 2 reads places[1].
    EXPECT_EQ(book.place(2), "Harbour");
    EXPECT_EQ(book.place(3), "Stage 3");
    EXPECT_EQ(book.placesOf(0), "Bakery");
}

}  // namespace
}  // namespace game
