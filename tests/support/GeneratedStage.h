#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/stage/CatStageConst.h"
#include "tests/support/RecordingRandom.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

// Cats of the generated "Stage1" that the stage tests ask, in this order; the
// second shows small on a phone.
inline const game::CatStageConst::CatList kStage1Question{6, 11, 21, 26};

// A world over the build's generated assets, on a phone-shaped screen of
// 1080 x 1920 pixels, whose random source answers 0 to its first `draws`
// draws: a stage's question then takes its list's cats in order.
inline std::unique_ptr<TestWorld> generatedWorld(size_t draws) {
    TestWorldOptions options;
    options.assets = WH_TEST_ASSETS_DIR;
    options.random = std::make_unique<RecordingRandom>(std::vector<int32_t>(draws, 0));
    return std::make_unique<TestWorld>(std::move(options));
}

// Opens the generated "Stage1" asking `question`; built, not yet started.
inline void openStage1(TestWorld& world,
                       const game::CatStageConst::CatList& question = kStage1Question) {
    *game::CatStageConst::findStage(world.runtime(), 1) = question;
    world.open("Stage1");
}

}  // namespace testing_support
