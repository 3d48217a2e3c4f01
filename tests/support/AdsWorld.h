#pragma once

// A headless runtime with an advertising SDK of the test's choosing, for the ads
// facade and the ad components, which it creates in code. It registers only the
// components `registerComponents` names, for a test that copies an object. Each
// log line notes the thread it was written on.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "backends/headless/HeadlessBackend.h"
#include "backends/simads/SimulatedAds.h"
#include "platform/Runtime.h"
#include "tests/support/PlatformWorld.h"

namespace testing_support {

class AdsWorld {
  public:
    explicit AdsWorld(platform::AdsSdk* sdk, std::string model = "Desktop",
                      std::unique_ptr<platform::Random> random = nullptr,
                      void (*registerComponents)(platform::ComponentRegistry&) = nullptr) {
        auto registry = std::make_shared<platform::ComponentRegistry>();
        if (registerComponents != nullptr) {
            registerComponents(*registry);
        }
        headless::HeadlessOptions o;
        o.assetsRoot = assets_.path();
        o.dataDir = data_.path();
        o.device.model = std::move(model);
        o.registry = registry;
        o.random = random ? std::move(random) : std::make_unique<platform::SeededRandom>(7);
        o.ads = sdk;
        game_ = std::make_unique<headless::HeadlessGame>(std::move(o));
        game_->log().echo = [this](const headless::LogLine&) {
            threads_.push_back(std::this_thread::get_id());
        };
    }

    headless::HeadlessGame& game() { return *game_; }
    // An empty scene file, for a scene load to go to.
    void writeEmptyScene(const std::string& name) {
        std::filesystem::create_directories(assets_.path() / "Scenes");
        std::ofstream(assets_.path() / "Scenes" / (name + ".json")) << R"({"objects": []})";
    }
    platform::Runtime& runtime() { return game_->runtime(); }
    void step() { game_->step(); }

    // A fresh object carrying a T, stepped once so that T has started.
    template <class T>
    T& spawn() {
        T& c = runtime().createObject("Ads").addComponent<T>();
        step();
        return c;
    }

    // Every line's text, in order.
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const auto& l : game_->log().lines()) {
            out.push_back(l.text);
        }
        return out;
    }
    std::vector<std::string> errors() const {
        return game_->log().texts(platform::LogLevel::Error);
    }
    void clearLog() { game_->log().clear(); }
    // The threads the lines were written on.
    const std::vector<std::thread::id>& logThreads() const { return threads_; }

    // Steps until the simulated SDK has nothing left to deliver and the game
    // has run all it delivered; bounded, so a hang fails the test.
    bool settle(simads::SimulatedAds& sdk, int maxSteps = 5000) {
        return sdk.settle(runtime().ads(), maxSteps, std::chrono::seconds(5), [this] { step(); });
    }

  private:
    TempFolder data_;
    TempFolder assets_;
    std::vector<std::thread::id> threads_;
    std::unique_ptr<headless::HeadlessGame> game_;
};

}  // namespace testing_support
