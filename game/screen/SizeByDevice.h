#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace game {

// Gives its element the size of the device class: `phone` on a phone,
// `tablet` on a tablet. What lands on it at a size of its own per device (a
// found cat, scaled on arrival by device class) then covers it exactly.
//
// Timeline: start → IsTablet(device model) → the rectangle's size is set.
// Once only: nothing per frame.
class SizeByDevice : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<SizeByDevice>& type);

    platform::Vec2 phone{100, 100};
    platform::Vec2 tablet{100, 100};

  protected:
    void onStart() override;
};

}  // namespace game
