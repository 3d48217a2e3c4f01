#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace game {

// Opens a stage chosen at random, avoiding the one drawn last time (also in
// an earlier run of the game) as far as a bounded number of redraws allows.
class MoveStage : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<MoveStage>& type);

    static constexpr const char* kPreviousStageKey = "PreviousStageNum";

    void MoveRandomStage();

  private:
    int32_t GetRandomStageNumber(int32_t maxCount);
};

}  // namespace game
