#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

namespace game {

// A stage's pause: while `panel` shows, the game is paused, so the stage's
// timed waits (the cats' wiring, the way to the clear screen), its flights and
// its hint stand still. Whatever shows or hides the panel (Pause, Resume, a
// ClosePanel, Back) pauses or resumes with it.
//
// Timeline: every frame → the runtime's player pause follows the panel. Pause
// → panel shown and paused at once; Resume → hidden and resumed at once.
// Destroyed (the scene left, Home) → resumed.
class PauseGame : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<PauseGame>& type);

    platform::Handle<platform::GameObject> panel;

    void Pause();
    void Resume();

  protected:
    void onUpdate() override;
    void onDestroy() override;

  private:
    void follow(bool shown);
};

}  // namespace game
