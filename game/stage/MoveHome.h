#pragma once

#include "platform/Component.h"

namespace game {

// Opens the home screen: a button calls MoveHomePage, which requests "Top"
// (carried out at the end of the frame step) and touches nothing else.
class MoveHome : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<MoveHome>& type);

    void MoveHomePage();
};

}  // namespace game
