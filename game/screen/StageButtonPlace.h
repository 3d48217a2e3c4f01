#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/PersistentStore.h"

namespace game {

// Where the player wants a stage's buttons: along the top, under the question
// bar, or along the bottom, within the thumb's reach on a tall phone, with the
// hint under the right thumb or, mirrored, under the left one.
enum class StageButtons { Top = 0, Bottom = 1, BottomLeftHanded = 2 };

// Stands one of a stage's buttons where the player wants them. The scene
// places the button for the top, pinned to a top corner; at the bottom it is
// pinned to the bottom corner below instead, `bottomY` up from the edge, and
// for a left hand the corner across.
//
// Timeline: start → the scene's placement is noted → Place(the stored choice).
// Place again (the choice changed) moves it at once.
class StageButtonPlace : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<StageButtonPlace>& type);

    static constexpr const char* kStoreKey = "whisker_hunt_stage_buttons";
    // The stored choice; anything but 1 or 2 is the top.
    static StageButtons chosen(const platform::PersistentStore& store);

    float bottomY = 40;

    void Place(StageButtons where);

  protected:
    void onStart() override;

  private:
    platform::RectData scene_{};
    bool noted_ = false;
};

}  // namespace game
