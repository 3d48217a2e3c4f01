/*
 * Pins down the contract of the two random sources. SeededRandom must repeat its sequence for a
 * given seed and respect its bounds, which exclude the maximum for whole numbers and include it
 * for floats. ScriptedRandom hands out queued values first, then makes up values inside the
 * requested range, and counts its calls.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

namespace {

using platform::ScriptedRandom;
using platform::SeededRandom;

TEST(RandomTest, SameSeedSameRun) {
    SeededRandom a(7);
    SeededRandom b(7);
    SeededRandom other(8);
    std::vector<int32_t> ra, rb, ro;
    for (int i = 0; i < 100; ++i) {
        ra.push_back(a.range(0, 1000));
        rb.push_back(b.range(0, 1000));
        ro.push_back(other.range(0, 1000));
        EXPECT_EQ(a.range(-1.0f, 1.0f), b.range(-1.0f, 1.0f));
        // The result is dropped; the draw keeps this source in step with the other two, so that
        // only the seed differs.
        other.range(-1.0f, 1.0f);
    }
    EXPECT_EQ(ra, rb);
    EXPECT_NE(ra, ro);
}

TEST(RandomTest, WholeNumbersComeFromAHalfOpenRange) {
    SeededRandom r(1);
    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        seen.insert(r.range(3, 7));
    }
    EXPECT_EQ(seen, (std::set<int32_t>{3, 4, 5, 6}));

    // An empty or reversed range gives its minimum.
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(5, 4), 5);
    // This range holds a single value, since -2 is excluded.
    EXPECT_EQ(r.range(-3, -2), -3);

    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 200; ++i) {
        // The span is 4294967295, which does not fit in int32_t, so computing it in that type
        // would overflow.
        int32_t v = r.range(kMin, kMax);
        EXPECT_LT(v, kMax);
        negative = negative || v < 0;
        positive = positive || v > 0;
    }
    EXPECT_TRUE(negative && positive);  // the full span, not an overflowed one
}

TEST(RandomTest, SinglePrecisionNumbersStayInTheClosedRange) {
    SeededRandom r(2);
    // Both start on the far side of the range, so the first draw replaces them.
    float lo = 1;
    float hi = -1;
    for (int i = 0; i < 20000; ++i) {
        float v = r.range(-0.5f, 0.5f);
        ASSERT_GE(v, -0.5f);
        ASSERT_LE(v, 0.5f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // Spread over the whole range, not stuck in part of it.
    EXPECT_LT(lo, -0.49f);
    EXPECT_GT(hi, 0.49f);
    EXPECT_EQ(r.range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, ScriptedSourcePlaysBackThenFallsBackInRange) {
    ScriptedRandom r;
    r.pushInt(7);
    r.pushInt(7);
    r.pushInt(12);
    r.pushFloat(0.25f);
    EXPECT_EQ(r.range(0, 51), 7);
    EXPECT_EQ(r.range(0, 51), 7);
    EXPECT_EQ(r.range(0.0f, 1.0f), 0.25f);
    EXPECT_EQ(r.range(0, 51), 12);
    for (int i = 0; i < 50; ++i) {
        int32_t v = r.range(10, 13);
        EXPECT_GE(v, 10);
        EXPECT_LT(v, 13);
        float f = r.range(4.0f, 5.0f);
        EXPECT_GE(f, 4.0f);
        EXPECT_LE(f, 5.0f);
    }
    // Three scripted whole numbers plus 50 fallback draws make 53; one scripted float plus 50
    // makes 51.
    EXPECT_EQ(r.intCalls(), 53);
    EXPECT_EQ(r.floatCalls(), 51);
}

}  // namespace
