/*
 * Checks IsTablet against a table of model strings. The words "iPad" and "Android Tablet" count
 * anywhere in the text and in that exact case, so "iPad13,8" is a tablet while "Android tablet" is
 * not.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/screen/DeviceClass.h"

namespace {

TEST(DeviceClassTest, TabletOnlyForTheExactWordsAnywhereInTheModel) {
    struct Case {
        std::string model;
        bool tablet;
    };
    const Case cases[] = {
        {"iPad", true},
        {"iPad13,8", true},
        {"Apple iPad Pro", true},
        {"ipad", false},
        {"IPAD", false},
        {"iPhone15,2", false},
        {"Android Tablet", true},
        {"Samsung Android Tablet SM-X200", true},
        {"Android tablet", false},
        {"Android Phone", false},
        {"", false},
        // The iPad test comes first, but either word alone is enough.
        {"iPad Android tablet", true},
    };
    for (const Case& c : cases) {
        // The quotes in the failure message keep the empty model visible as "".
        EXPECT_EQ(game::IsTablet(c.model), c.tablet) << '"' << c.model << '"';
    }
}

}  // namespace
