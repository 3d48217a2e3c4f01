#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/Assert.h"
#include "platform/Errors.h"

namespace platform {

class CloneMap;
class Component;
class GameObject;

// The shared cell between a live object or component and every handle to it.
// Destroying the target clears it, so handles read as absent from then on.
struct Anchor {
    enum class Kind : unsigned char { Object, Component };

    explicit Anchor(Kind k) : kind(k) {}

    void* target = nullptr;
    const Kind kind;  // what `target` points at, so a handle of the wrong type is caught
};

template <class T>
class Handle;

template <class T>
Handle<T> handleOf(const T& component);

// A non-owning reference to a GameObject or a Component that reads as absent
// once its target is destroyed. Handles never keep their target alive.
//
// Only the target itself hands out a handle to it (GameObject::handle(),
// handleOf(component)), so a Handle<T> always refers to a T: code cannot turn
// an anchor into a handle, and builds with checks on (debug and sanitizer
// builds) verify the type wherever a friend does.
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    // A handle to a derived component converts to a handle to its base.
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Handle(const Handle<U>& other) : anchor_(other.anchor()) {}

    [[nodiscard]] T* get() const {
        if (!anchor_ || anchor_->target == nullptr) {
            return nullptr;
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            return static_cast<GameObject*>(anchor_->target);
        } else {
            return static_cast<T*>(static_cast<Component*>(anchor_->target));
        }
    }
    [[nodiscard]] bool alive() const { return get() != nullptr; }
    explicit operator bool() const { return alive(); }

    // The target, or a MissingObjectError that says which reference was empty.
    T& require(std::string_view what) const {
        if (T* t = get()) {
            return *t;
        }
        throw MissingObjectError(std::string(what) + " is not set or has been destroyed");
    }
    T* operator->() const { return &require("reference"); }
    T& operator*() const { return require("reference"); }

    const std::shared_ptr<Anchor>& anchor() const { return anchor_; }
    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }

  private:
    template <class U>
    friend class Handle;
    friend class GameObject;
    friend class CloneMap;
    friend Handle handleOf<T>(const T& component);

    explicit Handle(std::shared_ptr<Anchor> anchor) : anchor_(std::move(anchor)) {
        WH_ASSERT(!anchor_ || refersToT(*anchor_),
                  "a handle was made from the anchor of another type of object or component");
    }

    static bool refersToT(const Anchor& a) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return a.kind == Anchor::Kind::Object;
        } else {
            // A component's anchor is empty until the component is attached to an object.
            return a.kind == Anchor::Kind::Component &&
                   (a.target == nullptr ||
                    dynamic_cast<T*>(static_cast<Component*>(a.target)) != nullptr);
        }
    }

    std::shared_ptr<Anchor> anchor_;
};

}  // namespace platform
