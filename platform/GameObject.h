#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace platform {

class Runtime;

// Placement of a UI element inside its parent's rectangle. Anchors are
// fractions of the parent's size (x from the left edge, y from the bottom);
// the anchored position is the pivot's offset from the point that the anchors
// and the pivot give; the size delta is the element's size minus the span
// between its anchors.
struct RectData {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};
};

// A node of the scene tree. It owns its components and its children; its
// transform is a position, a rotation about the view axis in degrees and a
// scale, each relative to its parent, or an anchored rectangle for UI elements.
class GameObject {
  public:
    GameObject(Runtime& runtime, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Runtime& runtime() const { return *runtime_; }
    Handle<GameObject> handle() const { return Handle<GameObject>(anchor_); }

    // Active flags. Activating an object whose parents are active runs the
    // onCreate of components that have not been created yet and queues their starts.
    bool activeSelf() const { return active_; }
    [[nodiscard]] bool activeInHierarchy() const;
    void setActive(bool active);

    // Tree.
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    // The first direct child in child order with exactly this name, or null.
    [[nodiscard]] GameObject* findChild(std::string_view name) const;
    // "/"-separated names below this object, e.g. "Panel/img".
    [[nodiscard]] GameObject* findPath(std::string_view path) const;
    GameObject& root();
    // The names from the scene root down to this object, e.g. "/Canvas/Panel/img".
    [[nodiscard]] std::string path() const;

    // Components.
    template <class T, class... Args>
    T& addComponent(Args&&... args);
    template <class T>
    [[nodiscard]] T* getComponent() const;
    [[nodiscard]] Component* getComponent(std::type_index type) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Local transform.
    Vec3 localPosition() const;
    void setLocalPosition(Vec3 p);
    float localRotation() const { return rotation_; }
    void setLocalRotation(float degrees) { rotation_ = degrees; }
    Vec3 localScale() const { return scale_; }
    void setLocalScale(Vec3 s) { scale_ = s; }

    // World transform.
    Affine worldMatrix() const;
    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 p);
    float worldRotation() const;
    void setWorldRotation(float degrees);

    // Anchored rectangle (UI elements only).
    bool hasRect() const { return rect_.has_value(); }
    RectData& rect();
    const RectData& rect() const;
    void setRect(const RectData& r) { rect_ = r; }
    // The element's size in its own space: the anchors' span of the parent plus the size delta.
    Vec2 rectSize() const;
    // The element's rectangle in its own space, relative to its pivot: (min, max).
    std::pair<Vec2, Vec2> localRect() const;
    // Whether a world point falls inside the element's rectangle.
    [[nodiscard]] bool containsWorldPoint(Vec2 p) const;

  private:
    friend class Runtime;
    friend class ObjectCloner;
    friend class SceneBuilder;

    Vec2 parentSize() const;
    Vec2 parentRectMin() const;
    Vec2 rectLocalPivot() const;
    Component& attach(std::unique_ptr<Component> component);

    Runtime* runtime_;
    std::string name_;
    std::shared_ptr<Anchor> anchor_;
    bool active_ = true;
    bool destroyed_ = false;
    bool keepAcrossScenes_ = false;
    bool live_ = false;  // part of the runtime's tree, not a scene still being built
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 position_{};
    float rotation_ = 0;
    Vec3 scale_{1, 1, 1};
    std::optional<RectData> rect_;
};

// The first object of the path "/Root/child/..." among `roots`, or null.
[[nodiscard]] GameObject* findByRootPath(const std::vector<std::unique_ptr<GameObject>>& roots,
                                         std::string_view path);

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::getComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
T* Component::getComponent() const {
    return object_->getComponent<T>();
}

}  // namespace platform
