/*
 * Nulls the shared anchor's target on destruction, so remaining holders see null.
 */
#include "platform/Component.h"

#include "platform/GameObject.h"

namespace platform {

Component::~Component() {
    anchor_->target = nullptr;
}

Runtime& Component::runtime() const {
    return object_->runtime();
}

}  // namespace platform
