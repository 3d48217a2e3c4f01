/*
 * Registers the component's two texts by name with the type builder, nothing more.
 */
#include "game/stage/StageInfo.h"

#include "platform/ComponentRegistry.h"

namespace game {

void StageInfo::describe(platform::ComponentTypeBuilder<StageInfo>& type) {
    type.field("place", &StageInfo::place).field("difficulty", &StageInfo::difficulty);
}

}  // namespace game
