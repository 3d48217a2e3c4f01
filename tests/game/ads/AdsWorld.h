#pragma once

// A headless game with an advertising SDK of the test's choosing, for the ad
// components. Each log line notes the thread it was written on.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "backends/headless/HeadlessBackend.h"
#include "backends/simads/SimulatedAds.h"
#include "game/GameComponents.h"
#include "platform/Runtime.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

class AdsWorld {
  public:
    explicit AdsWorld(platform::AdsSdk* sdk, std::string model = "Desktop",
                      std::unique_ptr<platform::Random> random = nullptr) {
        auto registry = std::make_shared<platform::ComponentRegistry>();
        game::registerGameComponents(*registry);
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
    platform::Runtime& runtime() { return game_->runtime(); }
    void step() { game_->step(); }

    // A fresh object carrying a T, stepped once so that T has started.
    template <class T>
    T& spawn() {
        T& c = runtime().createObject("Ads").addComponent<T>();
        step();
        return c;
    }

    // Writes a scene file and opens it; its components start in the next step.
    void open(const std::string& name, const nlohmann::ordered_json& scene) {
        std::filesystem::create_directories(assets_.path() / "Scenes");
        std::ofstream(assets_.path() / "Scenes" / (name + ".json")) << scene.dump();
        runtime().loadScene(name);
        step();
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
