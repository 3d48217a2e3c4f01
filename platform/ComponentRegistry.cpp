/*
 * Turns the JSON values of scene files into component fields, and keeps the table of component
 * types that scenes can name. The codecs check the kind of value first and throw the context's
 * error on a mismatch. A value that names another object is only queued with deferReference, and
 * its callback fills the field in later through a raw pointer, so the field must stay at its
 * address until then. The constructor ties scene names to members of the built-in types, and the
 * find overloads look a type up by that name or by its C++ type.
 */
#include "platform/ComponentRegistry.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "platform/Audio.h"
#include "platform/Layout.h"
#include "platform/Particles.h"
#include "platform/Ui.h"
#include "platform/ZoomView.h"

namespace platform {

using nlohmann::json;

namespace detail {

// Whole numbers and fractions both pass, so 3 and 3.5 are fine, while the text "3" and true are
// refused.
float readNumber(const json& j, FieldContext& ctx) {
    if (!j.is_number()) {
        throw ctx.error("expected a number, got " + j.dump());
    }
    return j.get<float>();
}

// The exact length lets the Vec2, Vec3 and Color codecs index the result without checks. A Color
// given three numbers is refused, not filled up with a default fourth.
std::vector<float> readNumbers(const json& j, size_t n, FieldContext& ctx) {
    if (!j.is_array() || j.size() != n) {
        throw ctx.error("expected a list of " + std::to_string(n) + " numbers, got " + j.dump());
    }
    std::vector<float> out;
    out.reserve(n);
    for (const json& e : j) {
        out.push_back(readNumber(e, ctx));
    }
    return out;
}

size_t listSize(const json& j, FieldContext& ctx) {
    if (!j.is_array()) {
        throw ctx.error("expected a list");
    }
    return j.size();
}

// The index is not checked here: it must be below what listSize returned for the same value, as it
// is in the vector codec's loop.
const json& listItem(const json& j, size_t i) {
    return j[i];
}

// Only null means no reference. An empty text still counts as a path and goes on to
// deferReference.
std::optional<std::string> readComponentPath(const json& j, FieldContext& ctx) {
    if (j.is_null()) {
        return std::nullopt;
    }
    if (!j.is_string()) {
        throw ctx.error("expected an object path or null");
    }
    return j.get<std::string>();
}

}  // namespace detail

void FieldCodec<int32_t>::read(int32_t& v, const json& j, FieldContext& ctx) {
    // A value written 2.0 is stored as a floating-point number, so it is refused here although it
    // has no fraction.
    if (!j.is_number_integer()) {
        throw ctx.error("expected a whole number, got " + j.dump());
    }
    // Read into 64 bits first, so that 3000000000 is seen to exceed 2147483647 and is refused
    // instead of wrapping to a negative number.
    auto n = j.get<int64_t>();
    if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) {
        throw ctx.error("number " + j.dump() + " does not fit in 32 bits");
    }
    v = static_cast<int32_t>(n);
}

void FieldCodec<bool>::read(bool& v, const json& j, FieldContext& ctx) {
    if (!j.is_boolean()) {
        throw ctx.error("expected true or false, got " + j.dump());
    }
    v = j.get<bool>();
}

void FieldCodec<std::string>::read(std::string& v, const json& j, FieldContext& ctx) {
    if (!j.is_string()) {
        throw ctx.error("expected a text, got " + j.dump());
    }
    v = j.get<std::string>();
}

// Names match exactly, so "Left" is refused. A text that matches none and a value that is no text
// end in the same error.
void FieldCodec<TextAlign>::read(TextAlign& v, const json& j, FieldContext& ctx) {
    static constexpr std::pair<const char*, TextAlign> kNames[] = {
        {"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}};
    if (j.is_string()) {
        for (auto [name, align] : kNames) {
            if (j.get<std::string>() == name) {
                v = align;
                return;
            }
        }
    }
    throw ctx.error("expected \"left\", \"center\" or \"right\", got " + j.dump());
}

void FieldCodec<std::vector<int32_t>>::read(std::vector<int32_t>& v, const json& j,
                                            FieldContext& ctx) {
    if (!j.is_array()) {
        throw ctx.error("expected a list of whole numbers, got " + j.dump());
    }
    // Cleared only after the kind check, so a value that is no list leaves the old content alone.
    // A bad item throws midway: [1, 2, "x"] leaves 1 and 2 in the list.
    v.clear();
    for (const json& e : j) {
        int32_t n = 0;
        FieldCodec<int32_t>::read(n, e, ctx);
        v.push_back(n);
    }
}

void FieldCodec<std::shared_ptr<const Sprite>>::read(std::shared_ptr<const Sprite>& v,
                                                     const json& j, FieldContext& ctx) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    if (!j.is_string()) {
        throw ctx.error("expected a picture path or null, got " + j.dump());
    }
    // A picture that is not there is shown as none, like a picture loaded in code.
    v = ctx.resources().loadSprite(j.get<std::string>());
}

void FieldCodec<std::shared_ptr<const AudioClip>>::read(std::shared_ptr<const AudioClip>& v,
                                                        const json& j, FieldContext& ctx) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    if (!j.is_string()) {
        throw ctx.error("expected a sound path or null, got " + j.dump());
    }
    // Loaded at once, since a sound does not depend on the object tree as an object path does.
    v = ctx.resources().loadAudioClip(j.get<std::string>());
}

void FieldCodec<Handle<GameObject>>::read(Handle<GameObject>& v, const json& j, FieldContext& ctx) {
    // Cleared before anything else, so the field holds no old target while the reference waits to
    // be resolved, or if reading fails.
    v = nullptr;
    if (j.is_null()) {
        return;
    }
    if (!j.is_string()) {
        throw ctx.error("expected an object path or null, got " + j.dump());
    }
    // The callback writes through this address later. That is why the generic vector codec resizes
    // its list before reading the items: growing it one by one would move earlier items and leave
    // their slots dangling.
    Handle<GameObject>* slot = &v;
    ctx.deferReference(j.get<std::string>(),
                       [slot](GameObject& target) { *slot = target.handle(); });
}

// Scene calls of a button: [{"target": path, "component": type, "method": name}].
template <>
struct FieldCodec<Button::SceneCall> {
    // Makes ComponentTypeBuilder::field install a remap function, so that a button copied together
    // with its target calls the copy, not the original.
    static constexpr bool kHasReferences = true;
    static void read(Button::SceneCall& v, const json& j, FieldContext& ctx) {
        // Each key is tested with contains before it is read, because indexing a const JSON object
        // with a missing key is undefined.
        if (!j.is_object() || !j.contains("target") || !j["target"].is_string() ||
            !j.contains("component") || !j["component"].is_string() || !j.contains("method") ||
            !j["method"].is_string()) {
            throw ctx.error("a call needs texts 'target', 'component' and 'method', got " +
                            j.dump());
        }
        std::string componentName = j["component"].get<std::string>();
        // The component type and the operation are looked up now, so a misspelt name fails while
        // this field is read. Only the target object has to wait for the tree.
        const ComponentType* type = ctx.registry().find(componentName);
        if (type == nullptr) {
            throw ctx.error("unknown component type '" + componentName + "'");
        }
        v.method = j["method"].get<std::string>();
        auto m = type->methods.find(v.method);
        if (m == type->methods.end()) {
            throw ctx.error("component " + componentName + " has no operation '" + v.method +
                            "' that a button can call");
        }
        v.invoke = m->second;
        Button::SceneCall* slot = &v;
        std::string path = j["target"].get<std::string>();
        // The type pointer stays valid because the registry owns each ComponentType on the heap.
        // The context is captured by reference, so it must outlive the queued callback.
        ctx.deferReference(path, [slot, type, path, &ctx](GameObject& target) {
            Component* c = target.getComponent(type->type);
            if (c == nullptr) {
                throw ctx.error("object '" + path + "' has no " + type->name + " component");
            }
            slot->target = handleOf(*c);
        });
    }
    static void remap(Button::SceneCall& v, const CloneMap& map) { map.remap(v.target); }
};

// A linear scan in order of declaration, so if a name was declared twice the first one wins. The
// pointer leads into the fields vector and is invalid once the builder adds another field.
const FieldInfo* ComponentType::field(std::string_view n) const {
    for (const FieldInfo& f : fields) {
        if (f.name == n) {
            return &f;
        }
    }
    return nullptr;
}

ComponentRegistry::ComponentRegistry() {
    add<Image>("Image")
        .field("sprite", &Image::sprite)
        .field("color", &Image::color)
        .field("raycastTarget", &Image::raycastTarget);
    add<Text>("Text")
        .field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("color", &Text::color)
        .field("align", &Text::align)
        .field("ellipsis", &Text::ellipsis);
    // Scene names need not match the members: "onClick" fills sceneCalls. "Click" is an operation,
    // which the SceneCall codec finds in the methods table.
    add<Button>("Button")
        .field("interactable", &Button::interactable)
        .field("onClick", &Button::sceneCalls)
        .field("shortcut", &Button::shortcut)
        .method("Click", &Button::click);
    // A type without fields still has to be registered, or looking up its name finds nothing.
    add<RectMask>("RectMask");
    add<Toggle>("Toggle")
        .field("isOn", &Toggle::isOn)
        .field("label", &Toggle::label)
        .field("knob", &Toggle::knob)
        .method("Flip", &Toggle::Flip);
    add<Slider>("Slider").field("value", &Slider::value).field("knob", &Slider::knob);
    add<ScrollView>("ScrollView")
        .field("content", &ScrollView::content)
        .field("decelerationRate", &ScrollView::decelerationRate)
        .field("wheelStep", &ScrollView::wheelStep);
    add<Modal>("Modal");
    add<ZoomView>("ZoomView")
        .field("content", &ZoomView::content)
        .field("lifted", &ZoomView::lifted)
        .field("maxZoom", &ZoomView::maxZoom)
        .field("doubleTapZoom", &ZoomView::doubleTapZoom)
        .field("wheelStep", &ZoomView::wheelStep)
        .field("easeRate", &ZoomView::easeRate)
        .field("doubleTapSeconds", &ZoomView::doubleTapSeconds);
    add<GridLayout>("GridLayout")
        .field("cellSize", &GridLayout::cellSize)
        .field("spacing", &GridLayout::spacing)
        .field("padding", &GridLayout::padding)
        .field("columns", &GridLayout::columns)
        .field("fitColumns", &GridLayout::fitColumns);
    add<CoverScreen>("CoverScreen");
    add<WidenToScreen>("WidenToScreen")
        .field("maxWidth", &WidenToScreen::maxWidth)
        .field("wings", &WidenToScreen::wings);
    add<Camera>("Camera").field("viewSize", &Camera::viewSize).field("main", &Camera::main);
    // The volume goes straight into the private member, which the friend declaration in
    // AudioSource allows, and does not pass through setVolume.
    add<AudioSource>("AudioSource")
        .field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume_)
        .field("loop", &AudioSource::loop)
        .method("Play", &AudioSource::play)
        .method("Stop", &AudioSource::stop);
    add<ParticleEffect>("ParticleEffect")
        .field("sprite", &ParticleEffect::sprite)
        .field("color", &ParticleEffect::color)
        .field("count", &ParticleEffect::count)
        .field("duration", &ParticleEffect::duration)
        .field("speed", &ParticleEffect::speed)
        .field("size", &ParticleEffect::size)
        .field("playOnCreate", &ParticleEffect::playOnCreate)
        .method("Play", &ParticleEffect::Play);
}

// add() calls this before it touches either map. Without the name check, storing a second type
// under a taken name would destroy the first ComponentType while byType_ still pointed at it.
void ComponentRegistry::refuseTaken(std::string_view name, const std::type_info& type) const {
    if (find(name) != nullptr) {
        throw std::invalid_argument("component type name '" + std::string(name) +
                                    "' is already registered");
    }
    if (const ComponentType* other = find(type)) {
        throw std::invalid_argument("cannot register '" + std::string(name) +
                                    "': its type is already registered as '" + other->name + "'");
    }
}

// Returns null for an unknown name. The pointer stays good when more types are added, since the
// map holds each entry through a unique_ptr.
const ComponentType* ComponentRegistry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

// Matches the exact registered type only: asking for a base class does not find a type derived
// from it.
const ComponentType* ComponentRegistry::find(const std::type_info& type) const {
    auto it = byType_.find(std::type_index(type));
    return it == byType_.end() ? nullptr : it->second;
}

}  // namespace platform
