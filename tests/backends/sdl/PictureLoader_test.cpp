/*
 * Checks how far a picture may be halved for the size it is drawn at, then one halving step
 * itself, pixel by pixel, down to an empty picture that must stay empty.
 */
#include "backends/sdl/PictureLoader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct MipCase {
    const char* name;
    int width, height;
    float drawnWidth, drawnHeight;
    int level;
};

// GoogleTest finds this by the argument's type and prints the case's name in failures instead of
// its raw bytes.
void PrintTo(const MipCase& c, std::ostream* os) {
    *os << c.name;
}

class PictureLoaderTest_MipLevel : public ::testing::TestWithParam<MipCase> {};

TEST_P(PictureLoaderTest_MipLevel, IsTheCoarsestStepThatStillCoversTheDrawnSize) {
    const MipCase& c = GetParam();
    EXPECT_EQ(sdl::mipLevelFor(c.width, c.height, c.drawnWidth, c.drawnHeight), c.level);
}

// For the album card, two halvings give 80 pixels, enough for 77, while a third gives 40. For the
// width case, 400 halves to 200, which covers 190, though the height alone would allow more.
INSTANTIATE_TEST_SUITE_P(
    Cases, PictureLoaderTest_MipLevel,
    ::testing::Values(MipCase{"Album_card", 320, 320, 77, 77, 2},
                      MipCase{"Drawn_full_size", 320, 320, 320, 320, 0},
                      MipCase{"Just_over_half", 320, 320, 160.5f, 150, 0},
                      MipCase{"Exactly_half", 320, 320, 160, 160, 1},
                      MipCase{"Enlarged_beyond_the_picture", 320, 320, 900, 900, 0},
                      MipCase{"Tall_background", 1080, 1920, 518, 920, 1},
                      MipCase{"Width_decides", 400, 100, 190, 10, 1},
                      MipCase{"Tiny_stops_at_the_last_step", 320, 320, 0.5f, 0.5f, 6},
                      MipCase{"One_pixel_cannot_shrink", 1, 1, 0, 0, 0},
                      MipCase{"Size_unknown", 0, 0, 10, 10, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PictureLoaderTest, HalvingAveragesByAlphaSoClearPixelsLendNoColour) {
    // One opaque red pixel among three clear green ones; an odd column repeats the edge.
    sdl::MipPixels in{3, 2, {255, 0,   0, 255, 0, 255, 0, 0, 9, 9, 9, 255,  //
                             0,   255, 0, 0,   0, 255, 0, 0, 9, 9, 9, 255}};
    sdl::MipPixels out = sdl::halve(in);
    ASSERT_EQ(out.width, 1);
    ASSERT_EQ(out.height, 1);
    EXPECT_EQ(out.rgba[0], 255);
    EXPECT_EQ(out.rgba[1], 0) << "no green from the clear pixels";
    // Alpha is a plain average, 255 / 4 = 63.75, rounded up.
    EXPECT_EQ(out.rgba[3], 64);
    EXPECT_TRUE(sdl::halve({}).rgba.empty()) << "nothing comes of nothing";
}

}  // namespace
