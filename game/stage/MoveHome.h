#pragma once

#include "platform/Component.h"

namespace game {

// Opens the home screen.
class MoveHome : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<MoveHome>& type);

    void MoveHomePage();
};

}  // namespace game
