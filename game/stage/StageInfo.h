#pragma once

#include <string>

#include "platform/Component.h"

namespace game {

// What a stage scene says about itself, for screens that show it: the place it
// is set in and how hard it hides its cats. Plain data set in the scene; it
// does nothing at start or per frame.
class StageInfo : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<StageInfo>& type);

    // The place's title as the player reads it ("Bakery").
    std::string place;
    // "easy", "medium" or "hard".
    std::string difficulty = "easy";
};

}  // namespace game
