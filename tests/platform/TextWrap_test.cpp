/*
 * Checks how `platform::wrapText` splits text into lines, using a made-up measure of ten units a
 * character in place of a font, so the expected breaks can be counted by hand. Both tests walk a
 * table of cases and differ in the flag passed: without it an overlong word overhangs, with it the
 * word is cut and ends in an ellipsis.
 */
#include "platform/TextWrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Ten units a character, counting a UTF-8 sequence as one.
float tenEach(std::string_view s) {
    float w = 0;
    for (unsigned char c : s) {
        w += (c & 0xC0) == 0x80 ? 0 : 10;
    }
    return w;
}

TEST(TextWrapTest, BreaksBetweenWordsAtTheWidthAndAtLineBreaks) {
    struct Case {
        const char* what;
        std::string text;
        float width;
        Lines lines;
    };
    const Case cases[] = {
        {"fits on one line", "No. 12", 60, {"No. 12"}},
        {"the next word would pass the width",
         "Hides in: Bakery +1",
         100,
         {"Hides in:", "Bakery +1"}},
        {"a line exactly as wide as the width", "abc def", 70, {"abc def"}},
        {"no width: only at line breaks", "one two\nthree", 0, {"one two", "three"}},
        {"an empty paragraph stays a line", "a\n\nb", 50, {"a", "", "b"}},
        {"a word wider than the width overhangs on its own line",
         "in Observatory now",
         80,
         {"in", "Observatory", "now"}},
    };
    for (const Case& c : cases) {
        // "Hides in: Bakery" would measure 160 against a width of 100, so the line breaks after
        // "Hides in:", which takes 90.
        EXPECT_EQ(platform::wrapText(c.text, c.width, false, tenEach), c.lines) << c.what;
    }
}

TEST(TextWrapTest, WithAnEllipsisCutsOnlyTheWordsWiderThanTheWidth) {
    struct Case {
        const char* what;
        std::string text;
        float width;
        Lines lines;
    };
    const Case cases[] = {
        {"a short word stays whole", "Hides in: Bakery", 90, {"Hides in:", "Bakery"}},
        {"a long word keeps what fits with the ellipsis",
         "in Observatory",
         60,
         {"in", "Obser\u2026"}},
        {"the cut word may share a line", "a Observatory", 60, {"a", "Obser\u2026"}},
        {"cut between characters, never inside one",
         "caf\u00e9\u00e9\u00e9s",
         50,
         {"caf\u00e9\u2026"}},
        {"one character at the least", "Wide", 5, {"W\u2026"}},
        {"no width: nothing is cut", "Observatory", 0, {"Observatory"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::wrapText(c.text, c.width, true, tenEach), c.lines) << c.what;
    }
}

}  // namespace
