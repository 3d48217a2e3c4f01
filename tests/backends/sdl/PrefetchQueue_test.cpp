#include "backends/sdl/PrefetchQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "backends/headless/HeadlessBackend.h"
#include "backends/sdl/SceneRenderer.h"
#include "backends/sdl/SdlBackend.h"
#include "game/GameComponents.h"
#include "game/album/AlbumPrefetch.h"
#include "platform/Runtime.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr int kWidth = 518;
constexpr int kHeight = 920;
constexpr double kFrame = 1.0 / 60;

// The real Top and Album scenes in a window-sized software renderer, decoding
// on workers whose results come back through the runtime's posted work.
class RealScenes {
  public:
    explicit RealScenes(bool prefetch, long keepFrames = sdl::TextureCache::Options{}.keepFrames) {
        auto registry = std::make_shared<platform::ComponentRegistry>();
        game::registerGameComponents(*registry);
        platform::RuntimeConfig config;
        config.assetsRoot = WH_TEST_ASSETS_DIR;
        config.dataDir = data_.path();
        config.logSink = &log_;
        config.registry = registry;
        config.screenSize = {kWidth, kHeight};
        config.decodePictures = false;
        config.random = std::make_unique<platform::SeededRandom>(7);
        config.pictures = prefetch ? &queue_ : nullptr;
        runtime_ = std::make_unique<platform::Runtime>(std::move(config));
        surface_.reset(
            SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32));
        renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
        sdl::TextureCache::Options pictures;
        pictures.workers = 2;
        pictures.keepFrames = keepFrames;
        pictures.post = [rt = runtime_.get()](std::function<void()> w) { rt->post(std::move(w)); };
        scene_ = std::make_unique<sdl::SceneRenderer>(renderer_.get(), sdl::requireFont(),
                                                      std::move(pictures));
    }
    ~RealScenes() { queue_.stop(); }

    // Steps a frame and draws it, as the window does.
    sdl::DrawStats frame(double dt = kFrame) {
        runtime_->step(dt);
        return scene_->draw(*runtime_);
    }
    // Top's first frames with its pictures, after which what it asked ahead
    // starts; says how many pictures were held until then.
    size_t showTop() {
        runtime_->loadScene("Top");
        frame();  // built and drawn
        frame();  // started
        scene_->textures().finishLoads();
        size_t held = queue_.waiting();
        queue_.start(*runtime_, scene_->textures());
        return held;
    }
    // The first frame in which the album shows its cards.
    sdl::DrawStats firstAlbumFrame() {
        runtime_->loadScene("Album");
        frame();  // the scene is built and drawn; its cards come as it starts
        return frame();
    }

    platform::Runtime& runtime() { return *runtime_; }
    sdl::TextureCache& textures() { return scene_->textures(); }
    sdl::PrefetchQueue& queue() { return queue_; }

  private:
    testing_support::TempFolder data_;
    headless::CaptureLog log_;
    sdl::PrefetchQueue queue_;
    std::unique_ptr<platform::Runtime> runtime_;
    sdl::SdlPtr<SDL_Surface> surface_;
    sdl::SdlPtr<SDL_Renderer> renderer_;
    std::unique_ptr<sdl::SceneRenderer> scene_;
};

TEST(PrefetchQueueTest, AskedFromTheHomeScreenTheAlbumsFirstFrameWaitsForNoPicture) {
    RealScenes scenes(true);
    EXPECT_GT(scenes.showTop(), 50u) << "the album's pictures wait for Top's first frame";
    EXPECT_EQ(scenes.queue().waiting(), 0u);
    scenes.textures().finishLoads();

    sdl::DrawStats stats = scenes.firstAlbumFrame();
    EXPECT_EQ(stats.waiting, 0);
    EXPECT_GE(stats.sprites, 30) << "the first rows of cards drawn with their cats";
}

TEST(PrefetchQueueTest, WithoutItTheAlbumsFirstFrameShowsWaitingCards) {
    // The same run without the home screen's help: shows the test above can fail.
    RealScenes scenes(false);
    scenes.showTop();
    scenes.textures().finishLoads();
    EXPECT_GT(scenes.firstAlbumFrame().waiting, 20);
}

TEST(PrefetchQueueTest, AskedPicturesLastWhileTheHomeScreenStaysOpen) {
    // Slow frames and a short keep time, in the game's proportion: Top asks
    // again every 20 frames, an unused texture goes after 40.
    constexpr double kSlowFrame = game::AlbumPrefetch::kAskAgainSeconds / 20;
    RealScenes scenes(true, 40);
    scenes.showTop();
    scenes.textures().finishLoads();
    const size_t decoded = scenes.textures().bytes();
    size_t fewest = decoded;
    for (int i = 0; i < 60; ++i) {  // half as long again as the keep time
        scenes.frame(kSlowFrame);
        fewest = std::min(fewest, scenes.textures().bytes());
    }
    // Never let go and decoded anew, which a later ask would hide by the end.
    EXPECT_EQ(fewest, decoded);
    EXPECT_EQ(scenes.firstAlbumFrame().waiting, 0);
}

}  // namespace
