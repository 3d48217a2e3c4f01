#pragma once

#include "platform/Component.h"

namespace game {

// Opens the Places screen, where the player picks the stage to play. A button calls
// MovePlacesPage; nothing else runs.
class MovePlaces : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<MovePlaces>& type);

    void MovePlacesPage();
};

}  // namespace game
