/*
 * Checks which font file the search picks from a folder tree, by laying out throwaway trees of
 * named files and comparing the path found.
 */
#include "backends/sdl/Fonts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <string>

#include "tests/support/TestWorld.h"

namespace {

// Returns the pick relative to the temporary root, which is gone once this returns. The files hold
// plain text, so the choice can rest on names alone.
std::optional<std::string> fontAmong(std::initializer_list<const char*> files) {
    testing_support::TempFolder root;
    for (const char* f : files) {
        std::filesystem::path p = root.path() / f;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << "not really a font";
    }
    auto found = sdl::findFont(root.path());
    if (!found) {
        return std::nullopt;
    }
    return std::filesystem::relative(*found, root.path()).string();
}

TEST(FontsTest, PrefersDejaVuSansBoldThenDejaVuSansThenTheFirstTrueTypeFontByPath) {
    EXPECT_EQ(fontAmong({"truetype/dejavu/DejaVuSans.ttf", "truetype/dejavu/DejaVuSans-Bold.ttf",
                         "truetype/a/Aardvark.ttf"}),
              "truetype/dejavu/DejaVuSans-Bold.ttf");
    EXPECT_EQ(fontAmong({"truetype/dejavu/DejaVuSans.ttf", "truetype/a/Aardvark.ttf"}),
              "truetype/dejavu/DejaVuSans.ttf");
    // The extension matches in either case, and the files under a/ sort first but are not
    // TrueType.
    EXPECT_EQ(fontAmong({"z/Zebra.ttf", "b/Bee.TTF", "a/readme.txt", "a/Type1.pfb"}), "b/Bee.TTF");
}

TEST(FontsTest, AFolderWithoutTrueTypeFontsOrNoFolderAtAllHasNone) {
    EXPECT_EQ(fontAmong({}), std::nullopt);
    EXPECT_EQ(fontAmong({"opentype/Thing.otf", "README"}), std::nullopt);
    // A missing folder gives an empty result, not an exception.
    EXPECT_EQ(sdl::findFont("no/such/folder"), std::nullopt);
}

}  // namespace
