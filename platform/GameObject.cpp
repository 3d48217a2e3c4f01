/*
 * Implements the scene-tree node: name and path lookups, component attachment, and the mapping
 * between rectangle, local and world coordinates. Sizes, positions and matrices are not cached but
 * worked out up the parent chain at each call, so a change to a parent shows at once in its
 * descendants. An object with a rectangle takes x and y from its anchors and its parent's size,
 * while z stays in the plain position.
 */
#include "platform/GameObject.h"

#include "platform/Assert.h"
#include "platform/Runtime.h"

namespace platform {

GameObject::GameObject(Runtime& runtime, std::string name)
    : runtime_(&runtime),
      name_(std::move(name)),
      anchor_(std::make_shared<Anchor>(Anchor::Kind::Object)) {
    anchor_->target = this;
}

GameObject::~GameObject() {
    // Handles share these anchor cells and can outlive the object, so the cells are cleared before
    // the components go.
    anchor_->target = nullptr;
    for (auto& c : components_) {
        c->anchor_->target = nullptr;
    }
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (!o->active_) {
            return false;
        }
    }
    return !destroyed_;
}

void GameObject::setActive(bool active) {
    if (active_ == active) {
        return;
    }
    active_ = active;
    // The flag must already be set, because this check starts at the object itself. Under an
    // inactive parent the runtime is not told.
    if (active && activeInHierarchy()) {
        runtime_->activated(*this);
    }
}

GameObject* GameObject::findChild(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) {
            return c.get();
        }
    }
    return nullptr;
}

GameObject* GameObject::findPath(std::string_view path) const {
    const GameObject* at = this;
    // "Panel/img" looks up "Panel", then "img" below it. An empty path gives this object itself,
    // and a missing name ends the walk with null.
    while (!path.empty() && at != nullptr) {
        auto slash = path.find('/');
        at = at->findChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

GameObject* findByRootPath(const std::vector<std::unique_ptr<GameObject>>& roots,
                           std::string_view path) {
    if (path.empty() || path[0] != '/') {
        return nullptr;
    }
    path.remove_prefix(1);
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (const auto& r : roots) {
        if (r->name() == first) {
            // The first root with a matching name decides: a later root of the same name is not
            // tried, even when the rest of the path fails here.
            return slash == std::string_view::npos ? r.get() : r->findPath(path.substr(slash + 1));
        }
    }
    return nullptr;
}

GameObject& GameObject::root() {
    GameObject* o = this;
    while (o->parent_ != nullptr) {
        o = o->parent_;
    }
    return *o;
}

std::string GameObject::path() const {
    std::string p = "/" + name_;
    for (const GameObject* o = parent_; o != nullptr; o = o->parent_) {
        p = "/" + o->name_ + p;
    }
    return p;
}

Component* GameObject::getComponent(std::type_index type) const {
    for (const auto& c : components_) {
        const Component& component = *c;
        // Matches the exact dynamic type, unlike the template overload, whose dynamic_cast also
        // accepts derived components.
        if (std::type_index(typeid(component)) == type) {
            return c.get();
        }
    }
    return nullptr;
}

Component& GameObject::attach(std::unique_ptr<Component> component) {
    WH_ASSERT(!destroyed_, "addComponent on " + path() + ", which is destroyed");
    WH_ASSERT(component->object_ == nullptr,
              "a component already on " + component->object_->path() + " added to " + path());
    component->object_ = this;
    component->anchor_->target = component.get();
    Component& ref = *component;
    components_.push_back(std::move(component));
    // Components of an object still being built are not announced to the runtime here.
    if (live_) {
        runtime_->componentAdded(ref);
    }
    return ref;
}

// ---- transform ------------------------------------------------------------

Vec2 GameObject::parentSize() const {
    return parent_ != nullptr && parent_->rect_ ? parent_->rectSize() : Vec2{};
}

Vec2 GameObject::parentRectMin() const {
    return parent_ != nullptr && parent_->rect_ ? parent_->localRect().first : Vec2{};
}

Vec2 GameObject::rectSize() const {
    if (!rect_) {
        return {};
    }
    // Anchors 0 to 1 in a parent 800 wide with a delta of -20 give 780. With equal anchors, or no
    // parent rectangle, the delta alone is the size.
    return (rect_->anchorMax - rect_->anchorMin) * parentSize() + rect_->sizeDelta;
}

std::pair<Vec2, Vec2> GameObject::localRect() const {
    Vec2 size = rectSize();
    Vec2 pivot = rect_ ? rect_->pivot : Vec2{0.5f, 0.5f};
    Vec2 min = Vec2{} - pivot * size;
    return {min, min + size};
}

Vec2 GameObject::rectLocalPivot() const {
    // Callers must have checked that rect_ is set. With both anchors at 0, a centred parent 400
    // wide and an offset of 30, x is -200 + 0 + 30 = -170.
    const RectData& r = *rect_;
    Vec2 anchorPoint = r.anchorMin + (r.anchorMax - r.anchorMin) * r.pivot;
    return parentRectMin() + anchorPoint * parentSize() + r.anchoredPosition;
}

RectData& GameObject::rect() {
    if (!rect_) {
        // Calling this on a plain object gives it a default rectangle, after which position_.x and
        // position_.y are no longer read. The const overload adds nothing.
        rect_.emplace();
    }
    return *rect_;
}

const RectData& GameObject::rect() const {
    static const RectData kNone{};
    return rect_ ? *rect_ : kNone;
}

Vec3 GameObject::localPosition() const {
    if (rect_) {
        Vec2 p = rectLocalPivot();
        return {p.x, p.y, position_.z};
    }
    return position_;
}

void GameObject::setLocalPosition(Vec3 p) {
    if (rect_) {
        Vec2 now = rectLocalPivot();
        // Only the offset moves, by the distance still missing; anchors and size stay, so the
        // element keeps following its parent's size.
        rect_->anchoredPosition = rect_->anchoredPosition + (p.xy() - now);
        position_.z = p.z;
        return;
    }
    position_ = p;
}

Affine GameObject::worldMatrix() const {
    Vec3 p = localPosition();
    Affine local = Affine::trs(p.xy(), rotation_, scale_.xy());
    return parent_ != nullptr ? parent_->worldMatrix() * local : local;
}

Vec3 GameObject::worldPosition() const {
    Vec3 p = localPosition();
    if (parent_ == nullptr) {
        return p;
    }
    Vec2 xy = parent_->worldMatrix().apply(p.xy());
    // Depth is a plain sum along the parents, untouched by their rotation or scale;
    // setWorldPosition subtracts it the same way.
    return {xy.x, xy.y, parent_->worldPosition().z + p.z};
}

void GameObject::setWorldPosition(Vec3 p) {
    if (parent_ == nullptr) {
        setLocalPosition(p);
        return;
    }
    Vec2 xy = parent_->worldMatrix().inverse().apply(p.xy());
    setLocalPosition({xy.x, xy.y, p.z - parent_->worldPosition().z});
}

float GameObject::worldRotation() const {
    float r = rotation_;
    for (const GameObject* o = parent_; o != nullptr; o = o->parent_) {
        r += o->rotation_;
    }
    return r;
}

void GameObject::setWorldRotation(float degrees) {
    rotation_ = degrees - (parent_ != nullptr ? parent_->worldRotation() : 0.0f);
}

bool GameObject::containsWorldPoint(Vec2 p) const {
    if (!rect_) {
        return false;
    }
    // Testing in the element's own space keeps the result right under rotation and scale. Points
    // on the edges count as inside.
    Vec2 local = worldMatrix().inverse().apply(p);
    auto [min, max] = localRect();
    return local.x >= min.x && local.x <= max.x && local.y >= min.y && local.y <= max.y;
}

}  // namespace platform
