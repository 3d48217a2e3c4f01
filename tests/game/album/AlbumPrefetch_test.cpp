/*
 * Opens a scene whose prefetch component lists two pictures but one size, and checks that the
 * start logs a single error that names the loader path and both counts.
 */
#include "game/album/AlbumPrefetch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestWorld.h"

namespace {

using testing_support::TestWorld;

TEST(AlbumPrefetchTest, PicturesAndSizesThatDoNotPairUpAreNamedInTheError) {
    TestWorld world;
    world.writeScene("Home", R"({"objects": [{"name": "Warm", "components": [
        {"type": "ImageLoader"},
        {"type": "AlbumPrefetch", "imgLoad": "/Warm", "cards": 3, "cardSize": [160, 160],
         "pictures": ["UI/a", "UI/b"], "pictureSizes": [[10, 10]]}]}]})");
    world.open("Home");
    // Opening the scene does not report the mismatch yet; the component checks its lists when it
    // starts, in this step.
    world.game().step();  // starts
    std::vector<std::string> errors = world.log().texts(platform::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/Warm"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("2 pictures but 1 pictureSizes"), std::string::npos) << errors[0];
}

}  // namespace
