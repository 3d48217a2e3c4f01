/*
 * Checks how TextureCache makes, sizes, keeps and lets go of textures for sprites drawn in a
 * scene. With workers, a picture is decoded on another thread and comes in through work posted to
 * the test's thread; without them, get makes it within the call. The endFrame calls mark the
 * frames by which the cache judges what is still drawn, both for its byte budget and for its keep
 * time.
 */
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

// The main thread's posted work, run when the test says.
class PostedWork {
  public:
    // The returned function is called from the workers, hence the lock, and it holds `this`, so
    // the object must outlive the cache using it.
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
            // Taken out under the lock but run after its release, so that work which posts more
            // work does not block on the mutex.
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
    // A null or invalid texture leaves the width at 0.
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
    // Brings the outstanding loads in without the test running the posted work itself.
    cache.finishLoads();
    EXPECT_EQ(widthOf(cache.get(s, 16, 16)), 16);
    EXPECT_EQ(widthOf(cache.get(s, 4, 4)), 4) << "both steps kept while both are drawn";
}

TEST_F(TextureCacheTest, OverTheBudgetWhatWasNotDrawnThisFrameGoesFirst) {
    TextureCache::Options o;
    // 1024 bytes. No workers are set, so get returns the texture in the same call.
    o.budgetBytes = 16 * 16 * 4;  // one full picture
    TextureCache cache(scene.renderer(), std::move(o));
    auto a = sprite(kRed, kRed, kRed, kRed, 16);
    auto b = sprite(sdl_test::kBlue, sdl_test::kBlue, sdl_test::kBlue, sdl_test::kBlue, 16);
    ASSERT_NE(cache.get(a, 16, 16), nullptr);
    ASSERT_NE(cache.get(b, 16, 16), nullptr);
    cache.endFrame();
    // Two pictures take 2048 bytes, twice the budget, but dropping one drawn this frame would mean
    // making it again in the next.
    EXPECT_EQ(cache.bytes(), 2u * 16 * 16 * 4) << "both drawn in the frame: kept over the budget";

    // Only b is drawn in this second frame, so a is the one to go and 1024 bytes remain.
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
    // Drawn before the first endFrame, so it counts as drawn in frame 1; it is still there after
    // frame 10 and gone after frame 11.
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
    // Starts as true to show that get clears it; a caller waiting for pictures would otherwise
    // wait on this one for good.
    bool pending = true;
    EXPECT_EQ(cache.get(broken, 10, 10, &pending), nullptr);
    EXPECT_FALSE(pending);
}

}  // namespace
