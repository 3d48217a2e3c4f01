/*
 * Copies a tree in two passes over one CloneMap. The first builds the objects and components and
 * records which copy belongs to which original; the second hands the finished map to each field
 * that can remap itself. They stay separate because a field may refer to an object further on in
 * the tree, which has no copy yet during the first pass.
 */
#include "platform/ObjectCloner.h"

#include <stdexcept>

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"

namespace platform {

std::unique_ptr<GameObject> ObjectCloner::copy(const GameObject& original,
                                               GameObject* parent) const {
    CloneMap map;
    auto copy = cloneTree(original, parent, map);
    remapTree(*copy, map);
    return copy;
}

std::unique_ptr<GameObject> ObjectCloner::cloneTree(const GameObject& original, GameObject* parent,
                                                    CloneMap& map) const {
    auto copy = std::make_unique<GameObject>(runtime_, original.name_);
    // Only the copy learns of its parent here; the top copy is not added to that parent's
    // children, and the caller owns it.
    copy->parent_ = parent;
    copy->active_ = original.active_;
    copy->position_ = original.position_;
    copy->rotation_ = original.rotation_;
    copy->scale_ = original.scale_;
    copy->rect_ = original.rect_;
    map.add(&original, copy->anchor_);
    for (const auto& c : original.components_) {
        const Component& component = *c;
        const ComponentType* type = registry_.find(typeid(component));
        if (type == nullptr) {
            // Throwing frees the part built so far through its unique_ptrs and leaves the original
            // untouched.
            throw std::logic_error("cannot copy " + original.path() + ": its component " +
                                   typeid(component).name() + " is not registered");
        }
        auto cc = type->clone(*c);
        map.add(static_cast<const Component*>(c.get()), cc->anchor());
        copy->attach(std::move(cc));
    }
    for (const auto& child : original.children_) {
        copy->children_.push_back(cloneTree(*child, copy.get(), map));
    }
    return copy;
}

void ObjectCloner::remapTree(GameObject& copy, const CloneMap& map) const {
    for (const auto& c : copy.components_) {
        const Component& component = *c;
        const ComponentType* type = registry_.find(typeid(component));
        // No null test is needed: cloneTree has already thrown for a component type the registry
        // lacks.
        for (const FieldInfo& f : type->fields) {
            if (f.remap) {
                f.remap(*c, map);
            }
        }
    }
    for (const auto& child : copy.children_) {
        remapTree(*child, map);
    }
}

}  // namespace platform
