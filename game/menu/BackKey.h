#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

namespace game {

// Back (Escape, or a phone's Back button) goes back one screen.
//
// Timeline: every frame, when Back was pressed since the last one: the first
// of `panels` that is shown is hidden, and that is all; with none shown, a
// screen with a `quitPrompt` (the home screen) shows it where the host can
// quit and does nothing where it cannot (a web page); any other screen
// requests "Top", but for a screen with a `pausePanel` (a stage), which shows
// it instead. Panels are listed topmost first, so a confirmation closes
// before the panel below it, and a second Back closes the quit prompt again.
// While the ad consent form is up, Back does nothing.
class BackKey : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<BackKey>& type);

    std::vector<platform::Handle<platform::GameObject>> panels;
    platform::Handle<platform::GameObject> quitPrompt;
    platform::Handle<platform::GameObject> pausePanel;

    void Back();

  protected:
    void onUpdate() override;
};

}  // namespace game
