#pragma once

#include "platform/Component.h"

namespace game {

// Opens the home screen.
class MoveHome : public platform::Component {
  public:
    void MoveHomePage();
};

}  // namespace game
