#include "backends/sdl/TextureCache.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

#include "backends/sdl/PictureLoader.h"
#include "backends/sdl/SceneRenderer.h"
#include "backends/sdl/SdlBackend.h"
#include "tests/backends/sdl/SdlTestScene.h"

namespace {

using sdl::TextureCache;
using sdl_test::kRed;
using sdl_test::sprite;

struct MipCase {
    const char* name;
    int width, height;
    float drawnWidth, drawnHeight;
    int level;
};

void PrintTo(const MipCase& c, std::ostream* os) {
    *os << c.name;
}

class MipLevel : public ::testing::TestWithParam<MipCase> {};

TEST_P(MipLevel, IsTheCoarsestStepThatStillCoversTheDrawnSize) {
    const MipCase& c = GetParam();
    EXPECT_EQ(sdl::mipLevelFor(c.width, c.height, c.drawnWidth, c.drawnHeight), c.level);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MipLevel,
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

TEST(MipHalve, AveragesByAlphaSoClearPixelsLendNoColour) {
    // One opaque red pixel among three clear green ones; an odd column repeats the edge.
    sdl::MipPixels in{3, 2, {255, 0,   0, 255, 0, 255, 0, 0, 9, 9, 9, 255,  //
                             0,   255, 0, 0,   0, 255, 0, 0, 9, 9, 9, 255}};
    sdl::MipPixels out = sdl::halve(in);
    ASSERT_EQ(out.width, 1);
    ASSERT_EQ(out.height, 1);
    EXPECT_EQ(out.rgba[0], 255);
    EXPECT_EQ(out.rgba[1], 0) << "no green from the clear pixels";
    EXPECT_EQ(out.rgba[3], 64);
    EXPECT_TRUE(sdl::halve({}).rgba.empty()) << "nothing comes of nothing";
}

// The main thread's posted work, run when the test says.
class PostedWork {
  public:
    sdl::PictureLoader::Post post() {
        return [this](std::function<void()> work) {
            std::lock_guard lock(mutex_);
            work_.push_back(std::move(work));
            arrived_.notify_all();
        };
    }
    void runOnceSomethingArrives() {
        std::vector<std::function<void()>> now;
        {
            std::unique_lock lock(mutex_);
            arrived_.wait(lock, [&] { return !work_.empty(); });
            now.swap(work_);
        }
        for (auto& w : now) {
            w();
        }
    }

  private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::function<void()>> work_;
};

int widthOf(SDL_Texture* t) {
    int w = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, nullptr);
    return w;
}

class TextureCacheTest : public ::testing::Test {
  protected:
    TextureCache cacheWithWorkers(size_t budget = size_t{64} << 20) {
        TextureCache::Options o;
        o.workers = 2;
        o.post = posted.post();
        o.budgetBytes = budget;
        return TextureCache(scene.renderer(), std::move(o));
    }

    sdl_test::DrawScene scene;
    PostedWork posted;
};

TEST_F(TextureCacheTest, APictureIsDecodedOffTheFrameAndArrivesThroughPostedWork) {
    TextureCache cache = cacheWithWorkers();
    auto s = sprite(kRed, kRed, kRed, kRed, 16);

    bool pending = false;
    EXPECT_EQ(cache.get(s, 4, 4, &pending), nullptr) << "never decoded on the frame";
    EXPECT_TRUE(pending);
    posted.runOnceSomethingArrives();
    SDL_Texture* thumb = cache.get(s, 4, 4, &pending);
    ASSERT_NE(thumb, nullptr);
    EXPECT_EQ(widthOf(thumb), 4) << "kept at the drawn size";

    // Drawn larger, the thumbnail stands in until the full picture comes.
    EXPECT_EQ(cache.get(s, 16, 16), thumb);
    cache.finishLoads();
    EXPECT_EQ(widthOf(cache.get(s, 16, 16)), 16);
    EXPECT_EQ(widthOf(cache.get(s, 4, 4)), 4) << "both steps kept while both are drawn";
}

TEST_F(TextureCacheTest, OverTheBudgetWhatWasNotDrawnThisFrameGoesFirst) {
    TextureCache::Options o;
    o.budgetBytes = 16 * 16 * 4;  // one full picture
    TextureCache cache(scene.renderer(), std::move(o));
    auto a = sprite(kRed, kRed, kRed, kRed, 16);
    auto b = sprite(sdl_test::kBlue, sdl_test::kBlue, sdl_test::kBlue, sdl_test::kBlue, 16);
    ASSERT_NE(cache.get(a, 16, 16), nullptr);
    ASSERT_NE(cache.get(b, 16, 16), nullptr);
    cache.endFrame();
    EXPECT_EQ(cache.bytes(), 2u * 16 * 16 * 4) << "both drawn in the frame: kept over the budget";

    cache.get(b, 16, 16);
    cache.endFrame();
    EXPECT_EQ(cache.bytes(), 16u * 16 * 4);
    bool pending = true;
    SDL_Texture* again = cache.get(a, 16, 16, &pending);
    EXPECT_NE(again, nullptr) << "a let-go picture is made again when drawn";
}

TEST_F(TextureCacheTest, WhatGoesUndrawnForTheKeepTimeIsLetGoAndWhatIsDrawnStays) {
    TextureCache::Options o;
    o.keepFrames = 10;  // looked over every frame
    TextureCache cache(scene.renderer(), std::move(o));
    auto drawn = sprite(kRed, kRed, kRed, kRed, 16);
    auto left = sprite(sdl_test::kBlue, sdl_test::kBlue, sdl_test::kBlue, sdl_test::kBlue, 16);
    ASSERT_NE(cache.get(left, 16, 16), nullptr);
    for (int frame = 1; frame <= 15; ++frame) {
        ASSERT_NE(cache.get(drawn, 16, 16), nullptr);
        cache.endFrame();
        EXPECT_EQ(cache.size(), frame <= 10 ? 2u : 1u) << "after frame " << frame;
    }
    EXPECT_EQ(cache.bytes(), 16u * 16 * 4);
}

TEST_F(TextureCacheTest, AnUnreadablePictureIsNeitherDrawnNorWaitedFor) {
    TextureCache cache = cacheWithWorkers();
    auto broken = std::make_shared<platform::Sprite>();
    broken->logicalPath = "Image/broken";
    broken->file = "no-such-picture.png";
    cache.get(broken, 10, 10);
    cache.finishLoads();
    bool pending = true;
    EXPECT_EQ(cache.get(broken, 10, 10, &pending), nullptr);
    EXPECT_FALSE(pending);
}

TEST(SceneRendererPrefetch, PicturesWithinAScreenOfShowingAreDecodedAheadAndFarOnesAreNot) {
    sdl_test::DrawScene scene;
    scene.camera({100, 100});
    sdl::SceneRenderer renderer(scene.renderer(), sdl::requireFont());
    auto shown = sprite(kRed, kRed, kRed, kRed, 16);
    auto above = sprite(kRed, kRed, kRed, kRed, 16);
    auto below = sprite(kRed, kRed, kRed, kRed, 16);
    auto far = sprite(kRed, kRed, kRed, kRed, 16);
    scene.image(scene.element("Shown", 0, 0, 8, 8), shown);
    scene.image(scene.element("Next row up", 0, 90, 8, 8), above);
    scene.image(scene.element("Next row down", 0, -90, 8, 8), below);
    scene.image(scene.element("Far", 0, -400, 8, 8), far);
    sdl::DrawStats stats = renderer.draw(scene.runtime());
    EXPECT_EQ(stats.sprites, 1);
    renderer.textures().finishLoads();
    // Each at its drawn 16 pixels: the full picture.
    EXPECT_EQ(renderer.textures().bytes(), 3u * 16 * 16 * 4);
}

}  // namespace
