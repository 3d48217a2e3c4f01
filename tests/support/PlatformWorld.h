#pragma once

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "backends/headless/HeadlessBackend.h"
#include "backends/simads/SimulatedAds.h"
#include "platform/ComponentRegistry.h"

namespace testing_support {

// A folder of its own under the system's temporary folder, removed at the end.
class TempFolder {
  public:
    TempFolder() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("wh-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

struct TestWorldOptions {
    // Assets root; empty: a fresh folder of the world's own (write scenes with writeScene).
    std::filesystem::path assets;
    platform::DeviceInfo device;
    // Registers the test's own components (next to the game's, in a TestWorld).
    std::function<void(platform::ComponentRegistry&)> registerExtra;
    // A scripted source the test keeps a pointer to; null: a fixed seed.
    std::unique_ptr<platform::Random> random;
    // A simulated advertising SDK that fills every request at once (true), or
    // none at all (false: every interstitial load fails as without a network).
    bool ads = true;
    simads::Region adsRegion = simads::Region::Other;  // where the player is, for ad consent
    bool canQuit = false;  // on: the host can end the run, as a window can
    // Told of pictures asked for ahead of their drawing; must outlive the world.
    platform::PicturePrefetcher* pictures = nullptr;
    // The merges the store installs as the runtime starts.
    platform::PersistentStore::Merges storeMerges;
};

// A headless runtime over a temporary data folder (and assets folder, unless
// given), knowing no component but the test's own: the platform's tests use it.
class PlatformWorld {
  public:
    explicit PlatformWorld(TestWorldOptions options = {},
                           void (*registerBase)(platform::ComponentRegistry&) = nullptr) {
        auto registry = std::make_shared<platform::ComponentRegistry>();
        if (registerBase != nullptr) {
            registerBase(*registry);
        }
        if (options.registerExtra) {
            options.registerExtra(*registry);
        }
        assets_ = options.assets.empty() ? ownAssets_.path() : options.assets;
        headless::HeadlessOptions ho;
        ho.assetsRoot = assets_;
        ho.dataDir = data_.path();
        ho.device = options.device;
        ho.registry = registry;
        ho.canQuit = options.canQuit;
        ho.pictures = options.pictures;
        ho.storeMerges = std::move(options.storeMerges);
        ho.random = options.random ? std::move(options.random)
                                   : std::make_unique<platform::SeededRandom>(42);
        if (options.ads) {
            simads::SimulatedAdsOptions ao;
            ao.delay = std::chrono::milliseconds(0);
            ao.interstitialUnits = {};  // uncapped: every load fills
            ao.region = options.adsRegion;
            ads_ = std::make_unique<simads::SimulatedAds>(ao);
            ho.ads = ads_.get();
        }
        game_ = std::make_unique<headless::HeadlessGame>(std::move(ho));
    }

    headless::HeadlessGame& game() { return *game_; }
    platform::Runtime& runtime() { return game_->runtime(); }
    headless::CaptureLog& log() { return game_->log(); }
    const std::filesystem::path& dataDir() const { return data_.path(); }
    const std::filesystem::path& assets() const { return assets_; }
    simads::SimulatedAds* ads() { return ads_.get(); }

    // Writes a scene file into the world's own assets folder.
    void writeScene(const std::string& name, const std::string& json) {
        std::filesystem::create_directories(assets_ / "Scenes");
        std::ofstream(assets_ / "Scenes" / (name + ".json")) << json;
    }
    // Writes a stand-in clip at Sounds/NAME.ogg: the headless game decodes no
    // samples, so a file that is there is enough for its sound to play.
    void writeSound(const std::string& name) {
        std::filesystem::create_directories(assets_ / "Sounds");
        std::ofstream(assets_ / "Sounds" / (name + ".ogg")) << "OggS";
    }
    // Requests the scene and steps once, so that it is built (not yet started).
    void open(const std::string& name) {
        runtime().loadScene(name);
        game_->step();
    }

  private:
    TempFolder data_;
    TempFolder ownAssets_;
    std::filesystem::path assets_;
    std::unique_ptr<simads::SimulatedAds> ads_;  // outlives the game that holds it
    std::unique_ptr<headless::HeadlessGame> game_;
};

}  // namespace testing_support
