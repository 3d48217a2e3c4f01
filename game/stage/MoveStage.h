#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace game {

// Opens a stage chosen at random, avoiding the one drawn last time (also in
// an earlier run of the game) as far as a bounded number of redraws allows.
//
// A new player's first round opens stage 1, the easiest place, instead: the
// choice is kept under kFirstRoundKey, and every later round draws.
//
// Timeline: nothing at start or per frame. A button calls MoveRandomStage:
// first round → stage 1; else draw (up to 50 redraws while it equals PreviousStageNum) → the number
// is stored and the store saved at once, so the next run avoids it too → the stage scene is
// requested; it replaces this one at the end of the frame step.
class MoveStage : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<MoveStage>& type);

    static constexpr const char* kPreviousStageKey = "PreviousStageNum";
    // 1 once the first round has been opened.
    static constexpr const char* kFirstRoundKey = "whisker_hunt_first_round_done";
    static constexpr int32_t kFirstStage = 1;

    void MoveRandomStage();
    // Opens `stage` as a draw would have: it is recorded under PreviousStageNum and the store
    // saved, so the next random draw avoids it. A number outside 1 to 50 opens nothing.
    void MoveToStage(int32_t stage);

  private:
    int32_t GetRandomStageNumber(int32_t maxCount);
    // Whether this is the player's first round: nothing drawn before, by this
    // version (the key) or an earlier one (a previous stage).
    bool FirstRound() const;
};

}  // namespace game
