/*
 * Sets the element's size delta once, at start, to one of two configured sizes picked by the
 * device's model; an object without a rectangle gets a logged warning and is left as it is.
 */
#include "game/screen/SizeByDevice.h"

#include "game/screen/DeviceClass.h"
#include "platform/ComponentRegistry.h"
#include "platform/Runtime.h"

namespace game {

void SizeByDevice::describe(platform::ComponentTypeBuilder<SizeByDevice>& type) {
    type.field("phone", &SizeByDevice::phone).field("tablet", &SizeByDevice::tablet);
}

void SizeByDevice::onStart() {
    if (!gameObject().hasRect()) {
        runtime().log().warning("SizeByDevice on " + gameObject().path() +
                                ": the object has no rectangle to size");
        return;
    }
    gameObject().rect().sizeDelta = IsTablet(runtime().device()) ? tablet : phone;
}

}  // namespace game
