#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/stage/CatStageConst.h"
#include "game/stage/ImageLoader.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Ui.h"

namespace game {

// The question of a stage: four cats drawn from the stage's catalogue list,
// shown in the four question slots. The draw removes them from that list
// for the rest of the run; a list left with fewer than four ids is refilled
// from the table before the draw, so that a long run never runs dry.
//
// Timeline:
//   create  (at scene build, before anything in the scene starts) it becomes
//           the run's `instance` unless a live one is registered; the last
//           stage's has gone with its scene by then, so the handle reads it as
//           absent.
//   start   SetCatQuestion runs on `instance`, not on this component: the
//           question SetAnswer wires one second later is the one it reads from
//           `instance`, so the one that is drawn and shown must be that one's,
//           also if a scene held a second RandomCat.
//   SetCatQuestion: scene name → stage number → the run's list of that stage
//           (refilled from the table when fewer than four are left) →
//           up to four draws, each removed from it → "catId:" and "sprite:" logged
//           per cat → the pictures into q0 to q3 (none for a missing cat).
// Nothing per frame; the question does not change after the start.
class RandomCat : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<RandomCat>& type);

    using CatList = CatStageConst::CatList;

    // The run's current question component; absent once its scene is gone.
    // GameSession keeps it, so every runtime has its own.
    static platform::Handle<RandomCat>& instance(platform::Runtime& rt);

    platform::Handle<ImageLoader> imgLoad;
    // After setup: the run's own list of the stage (not a copy), holding the
    // ids not drawn yet in this run.
    CatList* allCatIds = nullptr;
    // The question, in slot order; shared with whoever wires the answers.
    std::shared_ptr<CatList> selectedCatIds = std::make_shared<CatList>();
    platform::Handle<platform::Image> q0;
    platform::Handle<platform::Image> q1;
    platform::Handle<platform::Image> q2;
    platform::Handle<platform::Image> q3;

    void SetCatQuestion();

    // The stage number in a scene name: everything from the first decimal digit
    // on must be a 32-bit number, optionally followed by white space.
    static std::optional<int32_t> ParseStageNumber(std::string_view sceneName);

  protected:
    void onCreate() override;
    void onStart() override;

  private:
    CatList& GetCatIdsForCurrentStage();
    CatList GetRandomCatIds(CatList& ids, int32_t num);

    // The list handed out for a scene name without a catalogue entry.
    CatList noStageList_;
};

}  // namespace game
