#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

namespace game {

// Shows `panel`: a button calls Open. Nothing else happens.
class OpenPanel : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<OpenPanel>& type);

    platform::Handle<platform::GameObject> panel;

    void Open();
};

// Hides `panel`: a button calls Close. Nothing else happens.
class ClosePanel : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<ClosePanel>& type);

    platform::Handle<platform::GameObject> panel;

    void Close();
};

// Ends the run where the host can (a window): a button calls Quit; the host
// stops after the current frame step, saving the store on its way out.
class QuitGame : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<QuitGame>& type);

    void Quit();
};

}  // namespace game
