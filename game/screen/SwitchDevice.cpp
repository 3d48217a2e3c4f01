#include "game/screen/SwitchDevice.h"

#include "game/screen/DeviceClass.h"
#include "platform/ComponentRegistry.h"
#include "platform/Runtime.h"

namespace game {

void SwitchDevice::describe(platform::ComponentTypeBuilder<SwitchDevice>& type) {
    type.field("Phone", &SwitchDevice::Phone).field("Tablet", &SwitchDevice::Tablet);
}

void SwitchDevice::onStart() {
    platform::GameObject& phone = Phone.require("SwitchDevice.Phone");
    platform::GameObject& tablet = Tablet.require("SwitchDevice.Tablet");
    // The tablet root is always set first: components that wake up in it may
    // still see the phone root as the scene had it.
    if (IsTablet(runtime().device())) {
        tablet.setActive(true);
        phone.setActive(false);
    } else {
        tablet.setActive(false);
        phone.setActive(true);
    }
}

}  // namespace game
