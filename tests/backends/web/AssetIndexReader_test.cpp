/*
 * Feeds small tab-separated asset indexes to a reader that parses a limited number of lines per
 * call. Repeated read calls fill one index, which can be queried between calls, until read returns
 * true. A malformed line instead ends in a runtime_error that quotes it.
 */
#include "backends/web/AssetIndexReader.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using web::AssetIndexReader;

TEST(AssetIndexReaderTest, ReadsTheIndexASliceAtATime) {
    AssetIndexReader reader(
        "Image/cat/0.png\t320\t240\nSounds/3.ogg\n\nUI/dot.png\t0\t0\nBGM/0.ogg",
        "assets/index.txt");
    // Five lines, the blank one included, make slices of 2, 2 and 1, so only the third call
    // returns true.
    EXPECT_FALSE(reader.read(2));
    EXPECT_NE(reader.index()->find("Sounds/3.ogg"), nullptr);
    EXPECT_EQ(reader.index()->find("UI/dot.png"), nullptr);  // not read yet
    EXPECT_FALSE(reader.read(2));
    EXPECT_TRUE(reader.read(2));  // the last line has no line break
    EXPECT_TRUE(reader.read(2));  // and reading on reads nothing

    const platform::AssetIndex& index = *reader.index();
    // Five lines give four entries, since the blank one adds none.
    EXPECT_EQ(index.size(), 4u);
    const platform::AssetIndex::Entry* cat = index.find("Image/cat/0.png");
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->width, 320);
    EXPECT_EQ(cat->height, 240);
    // A line holding only a path is valid and leaves the width at 0.
    EXPECT_EQ(index.find("BGM/0.ogg")->width, 0);
    EXPECT_EQ(index.find("Image/cat/0"), nullptr);
}

TEST(AssetIndexReaderTest, AnEmptyIndexIsReadAtOnce) {
    AssetIndexReader reader("", "assets/index.txt");
    EXPECT_TRUE(reader.read(1));
    EXPECT_EQ(reader.index()->size(), 0u);
}

TEST(AssetIndexReaderTest, ALineItCannotReadIsReportedWithItsNumber) {
    struct Case {
        const char* line;
        const char* why;
    };
    for (const Case& c : {
             // Too few fields and too many get different messages: 3, 3, 4 after the path is
             // reported as a bad number.
             Case{"UI/a.png\t3", "the path, its width and its height"},
             Case{"UI/a.png\tx\t3", "whole numbers from 0"},
             Case{"UI/a.png\t-1\t3", "whole numbers from 0"},
             Case{"UI/a.png\t3\t3\t4", "whole numbers from 0"},
             Case{"UI/a.png\t3 \t3", "whole numbers from 0"},
             Case{"\t3\t3", "no path"},
         }) {
        AssetIndexReader reader("Sounds/0.ogg\n" + std::string(c.line) + "\n", "assets/index.txt");
        try {
            // A limit of 10 covers both lines, so one call must reach the bad one.
            reader.read(10);
            ADD_FAILURE() << c.line << ": read without an error";
        } catch (const std::runtime_error& e) {
            std::string what = e.what();
            EXPECT_NE(
                what.find("asset index assets/index.txt: line 2 \"" + std::string(c.line) + "\""),
                std::string::npos)
                << what;
            EXPECT_NE(what.find(c.why), std::string::npos) << what;
        }
    }
}

}  // namespace
