#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/Errors.h"

namespace platform {

class Component;
class GameObject;

// The shared cell between a live object or component and every handle to it.
// Destroying the target clears it, so handles read as absent from then on.
struct Anchor {
    void* target = nullptr;
};

// A non-owning reference to a GameObject or a Component that reads as absent
// once its target is destroyed. Handles never keep their target alive.
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    explicit Handle(std::shared_ptr<Anchor> anchor) : anchor_(std::move(anchor)) {}

    // A handle to a derived component converts to a handle to its base.
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Handle(const Handle<U>& other) : anchor_(other.anchor()) {}

    T* get() const {
        if (!anchor_ || anchor_->target == nullptr) {
            return nullptr;
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            return static_cast<GameObject*>(anchor_->target);
        } else {
            return static_cast<T*>(static_cast<Component*>(anchor_->target));
        }
    }
    bool alive() const { return get() != nullptr; }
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
    std::shared_ptr<Anchor> anchor_;
};

}  // namespace platform
