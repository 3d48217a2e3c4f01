#pragma once

#include <memory>

namespace platform {

class CloneMap;
class ComponentRegistry;
class GameObject;
class Runtime;

// Copies an object tree with every component the registry knows, then points
// the copies' references that lead into the original tree at the copy. The
// copy is not yet part of the runtime's tree; nothing in it has been created.
class ObjectCloner {
  public:
    ObjectCloner(Runtime& runtime, const ComponentRegistry& registry)
        : runtime_(runtime), registry_(registry) {}

    std::unique_ptr<GameObject> copy(const GameObject& original, GameObject* parent) const;

  private:
    std::unique_ptr<GameObject> cloneTree(const GameObject& original, GameObject* parent,
                                          CloneMap& map) const;
    void remapTree(GameObject& copy, const CloneMap& map) const;

    Runtime& runtime_;
    const ComponentRegistry& registry_;
};

}  // namespace platform
