#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

namespace game {

// Turns on the phone or the tablet layout of a screen when it starts, so that
// exactly one of the two stays active whatever the scene left them at.
//
// Timeline: start → IsTablet(device model) → on a tablet Tablet on, then Phone
// off; elsewhere Tablet off, then Phone on. The tablet root always goes first.
// The components of the root turned on are created at once and start in the
// next frame. Once only: nothing per frame.
class SwitchDevice : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<SwitchDevice>& type);

    platform::Handle<platform::GameObject> Phone;
    platform::Handle<platform::GameObject> Tablet;

  protected:
    void onStart() override;
};

}  // namespace game
