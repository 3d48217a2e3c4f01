#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

namespace game {

// Pins a UI element to the left edge of its parent, once, when it starts; the
// element then spans the parent's height. Later size changes are not followed.
//
// Timeline: start → anchors (0, 0) and (0, 1) → the size delta read after them
// (its x is then the width) → anchored position (width / 2, 0), which puts a
// centred pivot's left edge on the parent's. Nothing per frame.
class KeepLeft : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<KeepLeft>& type);

    // An object with an anchored rectangle.
    platform::Handle<platform::GameObject> targetRect;

  protected:
    void onStart() override;
};

}  // namespace game
