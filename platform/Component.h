#pragma once

#include <memory>

#include "platform/Handle.h"

namespace platform {

class GameObject;
class Runtime;
template <class T>
class ComponentTypeBuilder;

// Base of every behaviour on a scene object.
//
// Lifecycle, driven by the Runtime:
//   onCreate  - when the component's object is first active in the hierarchy
//               (at scene build, in scene order, after every field is set; or when
//               its inactive object is activated later; or at once for a component
//               added or copied at run time onto an active object);
//   onStart   - in the next frame's start phase, before the component's first
//               onUpdate; a component of an inactive object waits for activation;
//   onUpdate  - once per frame while its object is active in the hierarchy;
//   onDestroy - when its object is destroyed, if onCreate ran;
//   onPause   - when the app goes to the background or the player pauses
//               (true), and when neither holds any more (false), at once,
//               if onCreate ran and it is not destroyed.
// An error thrown from any of them is logged with the component and object
// names; the frame goes on.
//
// A type may declare `static void describe(ComponentTypeBuilder<T>& type)` beside
// its members, naming the fields scene files set and the operations buttons call;
// ComponentRegistry::add runs it when the type is registered.
class Component {
  public:
    Component() = default;
    Component(const Component&) : Component() {}
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject& gameObject() const { return *object_; }
    Runtime& runtime() const;

    template <class T>
    T* getComponent() const;

    std::shared_ptr<Anchor> anchor() const { return anchor_; }

  protected:
    virtual void onCreate() {}
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onDestroy() {}
    virtual void onPause(bool /*paused*/) {}

  private:
    friend class GameObject;
    friend class Runtime;

    GameObject* object_ = nullptr;
    std::shared_ptr<Anchor> anchor_ = std::make_shared<Anchor>(Anchor::Kind::Component);
    bool created_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
};

// A handle to a component, typed as the component is seen here.
template <class T>
Handle<T> handleOf(const T& component) {
    return Handle<T>(component.anchor());
}

}  // namespace platform
