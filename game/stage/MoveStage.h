#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace game {

// Opens a stage chosen at random, avoiding the one drawn last time (also in
// an earlier run of the game) as far as a bounded number of redraws allows.
//
// Timeline: nothing at start or per frame. A button calls MoveRandomStage:
// draw (up to 50 redraws while it equals PreviousStageNum) → the number is
// stored and the store saved at once, so the next run avoids it too → the
// stage scene is requested; it replaces this one at the end of the frame step.
class MoveStage : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<MoveStage>& type);

    static constexpr const char* kPreviousStageKey = "PreviousStageNum";

    void MoveRandomStage();
    // Opens `stage` as a draw would have: it is recorded under PreviousStageNum and the store
    // saved, so the next random draw avoids it. A number outside 1 to 50 opens nothing.
    void MoveToStage(int32_t stage);

  private:
    int32_t GetRandomStageNumber(int32_t maxCount);
};

}  // namespace game
