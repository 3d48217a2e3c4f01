/*
 * Pins how the id list grows, counts its changes and comes back from stored parts. Lists built
 * with add show the growth steps; lists built with restore start from a chosen array, count and
 * change counter, which reaches states that appends alone do not give. ids() is checked for the
 * counted part, backing() for the whole array.
 */
#include "game/progress/CatIdList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

namespace game {
namespace {

std::vector<int32_t> toVector(std::span<const int32_t> span) {
    return {span.begin(), span.end()};
}

TEST(CatIdListTest, GrowsFromZeroToFourThenDoublesAndCountsEveryAppend) {
    CatIdList list;
    EXPECT_EQ(list.capacity(), 0);
    std::vector<int32_t> capacities;
    for (int32_t id = 0; id < 17; ++id) {
        list.add(100 + id);
        capacities.push_back(list.capacity());
    }
    // Ids 1 to 4 fit in 4, the 5th doubles to 8, the 9th to 16 and the 17th to 32.
    const std::vector<int32_t> expected = {4,  4,  4,  4,  8,  8,  8,  8, 16,
                                           16, 16, 16, 16, 16, 16, 16, 32};
    EXPECT_EQ(capacities, expected);
    EXPECT_EQ(list.count(), 17);
    EXPECT_EQ(list.version(), 17);
    for (int32_t i = 0; i < 17; ++i) {
        EXPECT_EQ(list.ids()[static_cast<size_t>(i)], 100 + i);
    }
    // Unused entries of the grown array are zeros.
    EXPECT_EQ(toVector(list.backing().subspan(17)), std::vector<int32_t>(15, 0));
}

TEST(CatIdListTest, KeepsDuplicatesAndOrder) {
    CatIdList list;
    for (int32_t id : {5, 3, 5}) {
        list.add(id);
    }
    EXPECT_EQ(toVector(list.ids()), (std::vector<int32_t>{5, 3, 5}));
}

TEST(CatIdListTest, ContainsLooksOnlyAtTheListedIds) {
    // The backing array holds 0 and 9 past the count; neither is in the list.
    const CatIdList list = CatIdList::restore({7, 9, 0, 0}, 1, 1);
    EXPECT_TRUE(list.contains(7));
    EXPECT_FALSE(list.contains(0));
    EXPECT_FALSE(list.contains(9));
    EXPECT_FALSE(CatIdList().contains(0));
}

TEST(CatIdListTest, RestoredListKeepsItsArrayUntilFullAndOverwritesStaleEntries) {
    CatIdList list = CatIdList::restore({1, 2, 3, 4, 5, 66, 77, 88}, 5, 5);
    // With 5 of 8 entries in use, the new id takes the place of the stale 66; 77 and 88 stay.
    list.add(6);
    EXPECT_EQ(toVector(list.backing()), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 77, 88}));
    list.add(7);
    list.add(8);
    EXPECT_EQ(list.capacity(), 8);
    // The ninth id finds the array full at 8, so only now does it double.
    list.add(9);
    EXPECT_EQ(list.capacity(), 16);
    EXPECT_EQ(list.version(), 9);
}

TEST(CatIdListTest, ChangeCounterWrapsLikeA32BitValue) {
    CatIdList list = CatIdList::restore({}, 0, std::numeric_limits<int32_t>::max());
    list.add(1);
    EXPECT_EQ(list.version(), std::numeric_limits<int32_t>::min());
}

TEST(CatIdListTest, RestoreRefusesACountOutsideTheArray) {
    EXPECT_THROW(CatIdList::restore({0, 0}, 3, 0), std::invalid_argument);
    // A negative count must be refused on its own, before it can serve as a size.
    EXPECT_THROW(CatIdList::restore({0, 0}, -1, 0), std::invalid_argument);
    EXPECT_NO_THROW(CatIdList::restore({0, 0}, 2, 0));
}

}  // namespace
}  // namespace game
