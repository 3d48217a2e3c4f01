#pragma once

#include "game/GameComponents.h"
#include "tests/support/PlatformWorld.h"

namespace testing_support {

// A headless game: the platform world with every game component registered.
class TestWorld : public PlatformWorld {
  public:
    explicit TestWorld(TestWorldOptions options = {})
        : PlatformWorld(std::move(options), game::registerGameComponents) {}
};

}  // namespace testing_support
