#pragma once

#include "platform/ComponentRegistry.h"

namespace game {

// Declares every game component with its scene fields and button operations.
void registerGameComponents(platform::ComponentRegistry& registry);

}  // namespace game
