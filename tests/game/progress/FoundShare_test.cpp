/*
 * Checks how a count of finds becomes a share, a whole percent and a label. The percent is rounded
 * down, so 520 of 521 still reads 99%, and a total of zero or less gives 0%.
 */
#include "game/progress/FoundShare.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace game {
namespace {

TEST(FoundShareTest, SinglePrecisionGivesTheExactWholePercentForEveryCount) {
    for (int32_t found = 0; found <= 521; ++found) {
        const float share = FoundShare::share(found, 521);
        EXPECT_EQ(FoundShare::percent(share), 100 * found / 521) << found << " found";
        EXPECT_EQ(FoundShare::text(share), std::to_string(100 * found / 521) + "%");
    }
}

TEST(FoundShareTest, LabelsAtTheEdges) {
    const struct {
        int32_t found;
        int32_t total;
        const char* text;
    } cases[] = {
        {0, 521, "0%"},
        {5, 521, "0%"},
        {6, 521, "1%"},
        {520, 521, "99%"},
        {521, 521, "100%"},
        {0, 0, "0%"},
        {3, 0, "0%"},
        // A count past the collection's size, or below nothing, is held to its ends.
        {522, 521, "100%"},
        {700000, 521, "100%"},
        {-3, 521, "0%"},
        {5, -2, "0%"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FoundShare::text(FoundShare::share(c.found, c.total)), c.text)
            << c.found << " of " << c.total;
    }
}

TEST(FoundShareTest, PercentSaturatesInsteadOfOverflowing) {
    // 1e30 lies far outside int32_t, where a plain cast from float is undefined behaviour, so both
    // ends and NaN need results of their own.
    EXPECT_EQ(FoundShare::percent(1e30f), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(FoundShare::percent(-1e30f), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(FoundShare::percent(std::numeric_limits<float>::quiet_NaN()), 0);
    // Rounding goes down, not towards zero: -0.001 is -0.1 percent, which gives -1.
    EXPECT_EQ(FoundShare::percent(-0.001f), -1);
}

}  // namespace
}  // namespace game
