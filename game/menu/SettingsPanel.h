#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Ui.h"

namespace game {

// The settings panel of the home screen: switches and levels for music and
// sounds, and a vibration switch. It shows the player's settings and hands
// every change to the runtime's settings at once, which scale the sound and
// vibration and keep them in the store.
//
// Timeline: start → each control shows its setting, without reporting it
// back → every flip or drag afterwards sets that one setting.
class SettingsPanel : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<SettingsPanel>& type);

    platform::Handle<platform::Toggle> musicToggle;
    platform::Handle<platform::Slider> musicSlider;
    platform::Handle<platform::Toggle> soundToggle;
    platform::Handle<platform::Slider> soundSlider;
    platform::Handle<platform::Toggle> vibrationToggle;

  protected:
    void onStart() override;
};

// Empties the collection after the player confirmed it: a button of the
// confirmation calls Reset. The collection and the album's record of what it
// showed are set back to empty and saved at once; `confirm` is hidden.
class ResetCollection : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<ResetCollection>& type);

    platform::Handle<platform::GameObject> confirm;

    void Reset();
};

}  // namespace game
