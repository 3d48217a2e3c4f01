#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/Component.h"
#include "platform/Errors.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Resources.h"

namespace platform {

class Runtime;
class ComponentRegistry;
enum class TextAlign;  // Ui.h

// Maps objects and components of a copied tree to their copies, so that
// references inside the tree point into the copy.
class CloneMap {
  public:
    void add(const void* original, std::shared_ptr<Anchor> copy) {
        map_[original] = std::move(copy);
    }
    template <class T>
    void remap(Handle<T>& handle) const {
        if (T* t = handle.get()) {
            const void* key = static_cast<const void*>(t);
            if constexpr (!std::is_same_v<T, GameObject>) {
                key = static_cast<const Component*>(t);
            }
            if (auto it = map_.find(key); it != map_.end()) {
                handle = Handle<T>(it->second);
            }
        }
    }

  private:
    std::unordered_map<const void*, std::shared_ptr<Anchor>> map_;
};

// What a field setter needs while a scene is built. References are resolved
// after the whole tree exists, so a field may name an object further down.
class FieldContext {
  public:
    virtual ~FieldContext() = default;
    virtual Resources& resources() = 0;
    virtual const ComponentRegistry& registry() const = 0;
    // Runs `resolve` once the tree is complete, with the object the path names.
    // While it runs, error() still names the field that asked for it.
    virtual void deferReference(std::string path,
                                std::function<void(GameObject& target)> resolve) = 0;
    // The error for this field, naming the file, the object path and the field.
    virtual SceneError error(std::string_view message) const = 0;
    // The name scene files give a component type.
    virtual std::string typeName(const std::type_info& type) const = 0;
};

// How a field of type T is read from a scene file and fixed up in copies.
template <class T>
struct FieldCodec;

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const nlohmann::json&, FieldContext&)> set;
    std::function<void(Component&, const CloneMap&)> remap;  // empty when no references
};

struct ComponentType {
    std::string name;
    std::type_index type{typeid(void)};
    std::function<std::unique_ptr<Component>()> create;
    std::function<std::unique_ptr<Component>(const Component&)> clone;
    std::vector<FieldInfo> fields;
    std::map<std::string, std::function<void(Component&)>, std::less<>> methods;

    const FieldInfo* field(std::string_view n) const;
};

// Declares, once per component type, its name in scene files, its fields and
// the operations that scene buttons may call.
template <class T>
class ComponentTypeBuilder {
  public:
    explicit ComponentTypeBuilder(ComponentType& type) : type_(&type) {}

    template <class V>
    ComponentTypeBuilder& field(std::string name, V T::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.set = [member](Component& c, const nlohmann::json& j, FieldContext& ctx) {
            FieldCodec<V>::read(static_cast<T&>(c).*member, j, ctx);
        };
        if constexpr (FieldCodec<V>::kHasReferences) {
            f.remap = [member](Component& c, const CloneMap& map) {
                FieldCodec<V>::remap(static_cast<T&>(c).*member, map);
            };
        }
        type_->fields.push_back(std::move(f));
        return *this;
    }

    ComponentTypeBuilder& method(std::string name, void (T::*fn)()) {
        type_->methods[std::move(name)] = [fn](Component& c) { (static_cast<T&>(c).*fn)(); };
        return *this;
    }

  private:
    ComponentType* type_;
};

class ComponentRegistry {
  public:
    // Starts with the runtime's own components (Image, Text, Button, Camera, ...).
    ComponentRegistry();

    // Registers T under the name scene files give it, with what T::describe
    // declares, if T has one; the builder may declare more. A name or a type
    // that is registered already is refused with std::invalid_argument, and
    // the registry stays as it was.
    template <class T>
    ComponentTypeBuilder<T> add(std::string name) {
        refuseTaken(name, typeid(T));
        auto type = std::make_unique<ComponentType>();
        type->name = name;
        type->type = std::type_index(typeid(T));
        type->create = [] { return std::make_unique<T>(); };
        type->clone = [](const Component& c) {
            return std::make_unique<T>(static_cast<const T&>(c));
        };
        ComponentType& ref = *type;
        byType_[ref.type] = &ref;
        byName_[std::move(name)] = std::move(type);
        ComponentTypeBuilder<T> builder(ref);
        if constexpr (requires { T::describe(builder); }) {
            T::describe(builder);
        }
        return builder;
    }

    const ComponentType* find(std::string_view name) const;
    const ComponentType* find(const std::type_info& type) const;

  private:
    void refuseTaken(std::string_view name, const std::type_info& type) const;

    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName_;
    std::unordered_map<std::type_index, const ComponentType*> byType_;
};

// ---- field codecs -------------------------------------------------------

// The codecs read JSON only through functions defined out of line, so that
// this header needs no more than the JSON library's declarations.
namespace detail {
float readNumber(const nlohmann::json& j, FieldContext& ctx);
std::vector<float> readNumbers(const nlohmann::json& j, size_t n, FieldContext& ctx);
// The length of a list, or the error "expected a list".
size_t listSize(const nlohmann::json& j, FieldContext& ctx);
const nlohmann::json& listItem(const nlohmann::json& j, size_t i);
// The object path of a component reference, none for null.
std::optional<std::string> readComponentPath(const nlohmann::json& j, FieldContext& ctx);
}  // namespace detail

template <>
struct FieldCodec<int32_t> {
    static constexpr bool kHasReferences = false;
    static void read(int32_t& v, const nlohmann::json& j, FieldContext& ctx);
};
template <>
struct FieldCodec<float> {
    static constexpr bool kHasReferences = false;
    static void read(float& v, const nlohmann::json& j, FieldContext& ctx) {
        v = detail::readNumber(j, ctx);
    }
};
template <>
struct FieldCodec<bool> {
    static constexpr bool kHasReferences = false;
    static void read(bool& v, const nlohmann::json& j, FieldContext& ctx);
};
template <>
struct FieldCodec<std::string> {
    static constexpr bool kHasReferences = false;
    static void read(std::string& v, const nlohmann::json& j, FieldContext& ctx);
};
template <>
struct FieldCodec<TextAlign> {
    static constexpr bool kHasReferences = false;
    static void read(TextAlign& v, const nlohmann::json& j, FieldContext& ctx);
};
template <>
struct FieldCodec<Vec2> {
    static constexpr bool kHasReferences = false;
    static void read(Vec2& v, const nlohmann::json& j, FieldContext& ctx) {
        auto n = detail::readNumbers(j, 2, ctx);
        v = {n[0], n[1]};
    }
};
template <>
struct FieldCodec<Vec3> {
    static constexpr bool kHasReferences = false;
    static void read(Vec3& v, const nlohmann::json& j, FieldContext& ctx) {
        auto n = detail::readNumbers(j, 3, ctx);
        v = {n[0], n[1], n[2]};
    }
};
template <>
struct FieldCodec<Color> {
    static constexpr bool kHasReferences = false;
    static void read(Color& v, const nlohmann::json& j, FieldContext& ctx) {
        auto n = detail::readNumbers(j, 4, ctx);
        v = {n[0], n[1], n[2], n[3]};
    }
};
template <>
struct FieldCodec<std::vector<int32_t>> {
    static constexpr bool kHasReferences = false;
    static void read(std::vector<int32_t>& v, const nlohmann::json& j, FieldContext& ctx);
};
template <>
struct FieldCodec<std::shared_ptr<const Sprite>> {
    static constexpr bool kHasReferences = false;
    static void read(std::shared_ptr<const Sprite>& v, const nlohmann::json& j, FieldContext& ctx);
};
template <>
struct FieldCodec<std::shared_ptr<const AudioClip>> {
    static constexpr bool kHasReferences = false;
    static void read(std::shared_ptr<const AudioClip>& v, const nlohmann::json& j,
                     FieldContext& ctx);
};
template <class E>
struct FieldCodec<std::vector<E>> {
    static constexpr bool kHasReferences = FieldCodec<E>::kHasReferences;
    static void read(std::vector<E>& v, const nlohmann::json& j, FieldContext& ctx) {
        size_t n = detail::listSize(j, ctx);
        v.clear();
        v.resize(n);
        for (size_t i = 0; i < n; ++i) {
            FieldCodec<E>::read(v[i], detail::listItem(j, i), ctx);
        }
    }
    static void remap(std::vector<E>& v, const CloneMap& map) {
        if constexpr (kHasReferences) {
            for (auto& e : v) {
                FieldCodec<E>::remap(e, map);
            }
        }
    }
};

// An object reference: the object's path from the scene root, or null.
template <>
struct FieldCodec<Handle<GameObject>> {
    static constexpr bool kHasReferences = true;
    static void read(Handle<GameObject>& v, const nlohmann::json& j, FieldContext& ctx);
    static void remap(Handle<GameObject>& v, const CloneMap& map) { map.remap(v); }
};

// A component reference: the path of the object that carries the component.
template <class T>
struct FieldCodec<Handle<T>> {
    static constexpr bool kHasReferences = true;
    static void read(Handle<T>& v, const nlohmann::json& j, FieldContext& ctx) {
        v = nullptr;
        std::optional<std::string> given = detail::readComponentPath(j, ctx);
        if (!given) {
            return;
        }
        Handle<T>* slot = &v;
        std::string path = std::move(*given);
        ctx.deferReference(path, [slot, path, &ctx](GameObject& target) {
            T* c = target.getComponent<T>();
            if (c == nullptr) {
                throw ctx.error("object '" + path + "' has no " + ctx.typeName(typeid(T)) +
                                " component");
            }
            *slot = handleOf(*c);
        });
    }
    static void remap(Handle<T>& v, const CloneMap& map) { map.remap(v); }
};

}  // namespace platform
