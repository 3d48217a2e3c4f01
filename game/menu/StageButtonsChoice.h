#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Ui.h"

namespace game {

// A button that steps the stage's buttons through their places: top, bottom,
// bottom for a left hand, and round again. The choice is kept in the store
// for every stage after, and the buttons of the screen shown move at once.
//
// Timeline: start → `label` says the stored choice. Next (a click) → the next
// choice is stored and saved, every StageButtonPlace of the screen is placed
// anew and `label` says it.
class StageButtonsChoice : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<StageButtonsChoice>& type);

    platform::Handle<platform::Text> label;

    void Next();

  protected:
    void onStart() override;

  private:
    void showChoice();
};

}  // namespace game
