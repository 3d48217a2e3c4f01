// The album build: 521 card copies with one picture each, with the pictures
// already cached and with every picture decoded from its file, against the
// plain decode of the same files.

#include <benchmark/benchmark.h>
#include <png.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "game/album/CatReveal.h"
#include "platform/Resources.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;
using testing_support::TestWorld;
using testing_support::TestWorldOptions;

constexpr int kCats = 521;

// The built assets when they hold the cat pictures; otherwise a folder with the
// album scene and 521 generated 256-pixel pictures of the same kind of content.
class AlbumAssets {
  public:
    AlbumAssets() {
        fs::path built = WH_TEST_ASSETS_DIR;
        if (fs::exists(built / "Image/cat/520.png")) {
            root_ = built;
            return;
        }
        own_ = std::make_unique<TempFolder>();
        root_ = own_->path();
        fs::create_directories(root_ / "Scenes");
        fs::create_directories(root_ / "Image/cat");
        fs::copy_file(built / "Scenes/Album.json", root_ / "Scenes/Album.json");
        std::vector<uint8_t> px(256 * 256 * 4);
        for (int id = 0; id < kCats; ++id) {
            for (int y = 0; y < 256; ++y) {
                for (int x = 0; x < 256; ++x) {
                    uint8_t* p = &px[static_cast<size_t>((y * 256 + x) * 4)];
                    int dx = x - 128;
                    int dy = y - 128;
                    bool inside = dx * dx + dy * dy < 110 * 110;
                    p[0] = static_cast<uint8_t>(id * 7 + x / 16 * 9);
                    p[1] = static_cast<uint8_t>(id * 13 + y / 16 * 5);
                    p[2] = static_cast<uint8_t>((x ^ y) / 32 * 30);
                    p[3] = inside ? 255 : 0;
                }
            }
            png_image img{};
            img.version = PNG_IMAGE_VERSION;
            img.width = 256;
            img.height = 256;
            img.format = PNG_FORMAT_RGBA;
            fs::path file = root_ / "Image/cat" / (std::to_string(id) + ".png");
            png_image_write_to_file(&img, file.c_str(), 0, px.data(), 0, nullptr);
        }
    }
    const fs::path& root() const { return root_; }

  private:
    std::unique_ptr<TempFolder> own_;
    fs::path root_;
};

const AlbumAssets& assets() {
    static AlbumAssets a;
    return a;
}

// The album scene built but not started, so that the build can be timed alone.
struct Album {
    Album() : world(options()) {
        world.open("Album");
        reveal = world.runtime().findObject("/Canvas/CatReveal")->getComponent<game::CatReveal>();
        content = world.runtime().findObject("/Canvas/Scroll/Content");
    }
    static TestWorldOptions options() {
        TestWorldOptions o;
        o.assets = assets().root();
        return o;
    }
    void clearCards() {
        while (!content->children().empty()) {
            world.runtime().destroyNow(*content->children().back());
        }
    }
    TestWorld world;
    game::CatReveal* reveal = nullptr;
    platform::GameObject* content = nullptr;
};

void BM_AlbumBuildWarmCache(benchmark::State& state) {
    Album album;
    for (int id = 0; id < kCats; ++id) {
        album.world.runtime().resources().loadSprite("Image/cat/" + std::to_string(id));
    }
    for (auto _ : state) {
        album.reveal->SetCatImage();
        state.PauseTiming();
        album.clearCards();
        album.world.game().step();  // frees the destroyed cards
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AlbumBuildWarmCache)->Unit(benchmark::kMillisecond);

void BM_AlbumBuildColdCache(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto album = std::make_unique<Album>();
        state.ResumeTiming();
        album->reveal->SetCatImage();
        state.PauseTiming();
        album.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AlbumBuildColdCache)->Unit(benchmark::kMillisecond);

// The physical reference: decoding the same 521 files and nothing else.
void BM_DecodeAlbumPictures(benchmark::State& state) {
    for (auto _ : state) {
        for (int id = 0; id < kCats; ++id) {
            platform::Sprite s;
            if (!platform::decodePng(assets().root() / "Image/cat" / (std::to_string(id) + ".png"),
                                     s)) {
                state.SkipWithError("an album picture cannot be decoded");
                return;
            }
            benchmark::DoNotOptimize(s.pixels.data());
        }
    }
}
BENCHMARK(BM_DecodeAlbumPictures)->Unit(benchmark::kMillisecond);

}  // namespace
