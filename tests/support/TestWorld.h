#pragma once

#include "game/GameComponents.h"
#include "game/progress/RevealStore.h"
#include "tests/support/PlatformWorld.h"

namespace testing_support {

// A headless game: the platform world with every game component registered.
class TestWorld : public PlatformWorld {
  public:
    explicit TestWorld(TestWorldOptions options = {})
        : PlatformWorld(withGameMerges(std::move(options)), game::registerGameComponents) {}

  private:
    static TestWorldOptions withGameMerges(TestWorldOptions options) {
        options.storeMerges = game::RevealStore::storeMerges();
        return options;
    }
};

}  // namespace testing_support
