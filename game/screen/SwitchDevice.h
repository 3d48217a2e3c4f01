#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

namespace game {

// Turns on the phone or the tablet layout of a screen when it starts, so that
// exactly one of the two stays active whatever the scene left them at.
class SwitchDevice : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<SwitchDevice>& type);

    platform::Handle<platform::GameObject> Phone;
    platform::Handle<platform::GameObject> Tablet;

  protected:
    void onStart() override;
};

}  // namespace game
