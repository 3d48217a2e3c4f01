/*
 * Checks the shape of three ad unit ids, and that they share one publisher part while their unit
 * parts differ. Both parts are cut out by fixed position, so the length is settled first.
 */
#include "game/ads/GlobalVariables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>

namespace {

using game::GlobalVariables;

bool digits(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

TEST(GlobalVariablesTest, AdUnitsShareOnePublisherAndDifferInTheUnit) {
    std::set<std::string_view> publishers;
    std::set<std::string_view> units;
    for (std::string_view id : {GlobalVariables::adUnitId, GlobalVariables::largeAdUnitId,
                                GlobalVariables::interAdUnitId}) {
        SCOPED_TRACE(std::string(id));
        // Prefix 11, publisher digits 16, slash 1 and unit digits 10 make 38. A shorter id could
        // make substr throw, so a wrong length ends the test here.
        ASSERT_EQ(id.size(), 38u);
        EXPECT_TRUE(id.starts_with("ca-app-pub-"));
        EXPECT_TRUE(digits(id.substr(11, 16)));
        EXPECT_EQ(id[27], '/');
        EXPECT_TRUE(digits(id.substr(28)));
        publishers.insert(id.substr(11, 16));
        units.insert(id.substr(28));
    }
    EXPECT_EQ(publishers.size(), 1u);
    EXPECT_EQ(units.size(), 3u);
}

}  // namespace
