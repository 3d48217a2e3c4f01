/*
 * Checks the catalogue that gives each of the fifty stages its list of cat ids. The same data is
 * read as a whole table, as a single row and as a list for one stage, and the first test ties
 * these three together, so later tests may use whichever suits them. The rest compare sizes, sums,
 * order, repeated ids and full rows with values written here by hand. No state is shared, so the
 * tests can run in any order.
 */
#include "game/stage/CatStageConst.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <numeric>
#include <set>
#include <vector>

namespace game {
namespace {

using CatList = CatStageConst::CatList;

// Checked while compiling, so a changed count stops the build. Ids start at 0, which makes 520 the
// highest.
static_assert(CatStageConst::CAT_COUNT() == 521);
static_assert(CatStageConst::STAGE_COUNT == 50);

TEST(CatStageConstTest, TheTableHasARowForEachOfTheFiftyStages) {
    const CatStageConst::StageCatalogue stages = CatStageConst::table();
    ASSERT_EQ(stages.size(), 50u);
    // The keys are distinct and sorted, so fifty of them with 1 first and 50 last leave no room
    // for a gap.
    EXPECT_EQ(stages.begin()->first, 1);
    EXPECT_EQ(stages.rbegin()->first, 50);
    for (const auto& [stage, cats] : stages) {
        const auto row = CatStageConst::row(stage);
        EXPECT_EQ(cats, CatList(row.begin(), row.end())) << "stage " << stage;
        EXPECT_EQ(CatStageConst::originalStage(stage), cats) << "stage " << stage;
    }
}

TEST(CatStageConstTest, StageSizesMatchTheTable) {
    std::size_t total = 0;
    for (const auto& [stage, cats] : CatStageConst::table()) {
        const std::size_t expected = stage == 1 ? 33 : (stage == 23 || stage == 26) ? 29 : 30;
        EXPECT_EQ(cats.size(), expected) << "stage " << stage;
        total += cats.size();
    }
    // 33 for stage 1, 2 x 29 = 58 and 47 x 30 = 1410 add up to 1501. Repeated ids count each time
    // they stand in a list.
    EXPECT_EQ(total, 1501u);
}

TEST(CatStageConstTest, StageOneHoldsZeroToThirtyTwoAscending) {
    CatList expected(33);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(CatStageConst::originalStage(1), expected);
}

// Written out in full, independently of the runs in the catalogue's own table.
TEST(CatStageConstTest, RowsMatchTheTableEntryForEntry) {
    // Holds all five rows that are not ascending (17, 20, 23, 26 and 29), whose order the sum test
    // cannot check, along with 2 and 50.
    const std::map<int32_t, CatList> expected = {
        {2, {11,  18,  74,  75,  88,  102, 107, 142, 153, 196, 201, 228, 232, 269, 279,
             292, 293, 314, 341, 368, 387, 396, 405, 412, 434, 439, 476, 480, 493, 499}},
        {17, {452, 455, 458, 461, 464, 467, 470, 473, 476, 479, 482, 485, 488, 491, 494,
              497, 500, 503, 506, 509, 512, 515, 518, 519, 10,  16,  19,  25,  31,  37}},
        {20, {403, 409, 415, 421, 427, 433, 439, 445, 451, 457, 463, 469, 475, 481, 487,
              493, 499, 505, 511, 517, 518, 7,   13,  22,  28,  34,  40,  46,  52,  58}},
        {23, {424, 430, 436, 442, 448, 454, 460, 466, 472, 478, 484, 490, 496, 502, 508,
              514, 520, 4,   12,  18,  27,  33,  39,  45,  51,  57,  63,  69,  75}},
        {26, {441, 447, 453, 459, 465, 471, 477, 483, 489, 495, 501, 507, 513, 519, 1,
              9,   15,  24,  30,  36,  42,  48,  54,  60,  66,  72,  78,  84,  90}},
        {29, {341, 281, 119, 323, 269, 137, 359, 251, 383, 437, 503, 138, 101, 281, 252,
              221, 222, 371, 245, 113, 515, 431, 311, 167, 120, 246, 282, 59,  143, 389}},
        {50, {2,   9,   15,  37,  53,  73,  82,  112, 132, 154, 169, 181, 200, 222, 235,
              245, 262, 278, 296, 308, 320, 329, 344, 362, 379, 398, 408, 422, 439, 457}},
    };
    for (const auto& [stage, cats] : expected) {
        EXPECT_EQ(CatStageConst::originalStage(stage), cats) << "stage " << stage;
    }
}

// A mistyped id in any row shifts its sum; a swapped pair breaks the order of an ascending row.
// The sums were worked out from the table, not from the catalogue's code.
TEST(CatStageConstTest, EveryRowHasTheTableSumAndOrder) {
    // Indexed by stage - 1. Stage 1 holds 0 to 32, so its sum is 32 x 33 / 2 = 528.
    const int64_t sums[] = {
        528,   8204,  6221,  6967,  7892,  7881,  8090,  8190,  7646, 7885,   // 1 to 10
        7634,  1365,  4065,  6765,  9465,  12165, 11812, 3900,  9300, 10018,  // 11 to 20
        4530,  9930,  8517,  5040,  10440, 7429,  5490,  10890, 8010, 6772,   // 21 to 30
        5802,  3435,  4335,  5235,  6135,  7035,  7935,  8835,  9735, 10635,  // 31 to 40
        11535, 12435, 13335, 14235, 15135, 5072,  7564,  8527,  8700, 6923,   // 41 to 50
    };
    const std::set<int32_t> unordered = {17, 20, 23, 26, 29};

    for (int32_t stage = 1; stage <= 50; ++stage) {
        const CatList cats = CatStageConst::originalStage(stage);
        // The type of the starting value decides the type accumulate adds in; here it matches the
        // 64-bit sums.
        EXPECT_EQ(std::accumulate(cats.begin(), cats.end(), int64_t{0}), sums[stage - 1])
            << "stage " << stage;
        if (unordered.count(stage) == 0) {
            // Equal neighbours count as sorted, so stage 10 passes although 439 stands in it twice
            // in a row.
            EXPECT_TRUE(std::is_sorted(cats.begin(), cats.end())) << "stage " << stage;
        }
    }
}

// The question draw picks by position, so a duplicate's place is part of the data.
TEST(CatStageConstTest, DuplicateIdsStandAtTheirPositions) {
    struct Case {
        int32_t stage;
        int32_t id;
        std::vector<std::size_t> positions;
    };
    // Positions count from 0. In stage 10 the two stand side by side; in stage 29 they are twelve
    // places apart.
    const Case cases[] = {{10, 439, {25, 26}}, {29, 281, {1, 13}}};
    for (const Case& c : cases) {
        const CatList cats = CatStageConst::originalStage(c.stage);
        std::vector<std::size_t> positions;
        for (std::size_t i = 0; i < cats.size(); ++i) {
            if (cats[i] == c.id) {
                positions.push_back(i);
            }
        }
        EXPECT_EQ(positions, c.positions) << "stage " << c.stage;
        // Thirty entries with one id repeated once leave 29 distinct ids, so no other id may
        // repeat in these rows.
        EXPECT_EQ(std::set<int32_t>(cats.begin(), cats.end()).size(), 29u) << "stage " << c.stage;
    }
}

TEST(CatStageConstTest, EveryCatStandsInOneToSevenLists) {
    std::map<int32_t, int> listsPerId;
    for (const auto& [stage, cats] : CatStageConst::table()) {
        // Going through a set counts a list once for an id, even where the id stands in it twice.
        for (int32_t id : std::set<int32_t>(cats.begin(), cats.end())) {
            ++listsPerId[id];
        }
    }

    // An id gets a key only when some list holds it. 521 distinct keys from 0 to 520 therefore
    // prove that no cat is left out, which is the lower bound of one list.
    ASSERT_EQ(listsPerId.size(), 521u);
    EXPECT_EQ(listsPerId.begin()->first, 0);
    EXPECT_EQ(listsPerId.rbegin()->first, CatStageConst::CAT_COUNT() - 1);

    int inOneList = 0;
    for (const auto& [id, lists] : listsPerId) {
        EXPECT_LE(lists, 7) << "cat " << id;
        inOneList += lists == 1 ? 1 : 0;
    }
    EXPECT_EQ(inOneList, 17);
}

TEST(CatStageConstTest, NumbersOutsideOneToFiftyHaveNoEntry) {
    // 0 and 51 are the nearest numbers outside the range; the two extremes would expose index
    // arithmetic that overflows before the range is checked.
    for (int32_t stage :
         {0, 51, -1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}) {
        EXPECT_TRUE(CatStageConst::row(stage).empty()) << "stage " << stage;
        EXPECT_EQ(CatStageConst::originalStage(stage), CatList{}) << "stage " << stage;
    }
}

}  // namespace
}  // namespace game
