/*
 * Turns a JSON scene document into a tree of GameObjects with their components filled in, or
 * throws a SceneError that says where the document went wrong. loadFile parses the file and passes
 * the document to loadJson, which makes a fresh SceneBuilder for that one load. The builder works
 * in two passes: it builds the objects depth first and queues references, then looks up each
 * queued path among the finished roots. Meanwhile objectPath_ and field_ follow the reading
 * position for error(), so they must be set before a step that can throw.
 */
#include "platform/SceneLoader.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

namespace platform {

using nlohmann::json;

// Builds the object tree of one scene document and resolves its references.
class SceneBuilder final : public FieldContext {
  public:
    SceneBuilder(Runtime& runtime, const ComponentRegistry& registry, Resources& resources,
                 std::string fileLabel)
        : runtime_(runtime),
          registry_(registry),
          resources_(resources),
          file_(std::move(fileLabel)) {}

    // Meant to run once per builder: deferred_ is not emptied, so a second call would resolve the
    // first scene's references again. On a throw, the roots built so far are freed with the local
    // scene.
    LoadedScene build(const std::string& sceneName, const json& doc) {
        LoadedScene scene;
        scene.name = sceneName;
        objectPath_ = "/";
        field_.clear();
        if (!doc.is_object()) {
            throw error("a scene file holds one JSON object");
        }
        // Without this check a misspelt 'objects' would pass as an empty scene, since a missing
        // list counts as one with no objects.
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            if (it.key() != "objects") {
                throw error("unknown key '" + it.key() + "'");
            }
        }
        // By reference: a copy of a deep document would recurse as deep as it nests.
        static const json kNoObjects = json::array();
        const auto found = doc.find("objects");
        const json& objects = found != doc.end() ? *found : kNoObjects;
        if (!objects.is_array()) {
            field_ = "objects";
            throw error("expected a list of objects");
        }
        for (const json& o : objects) {
            scene.roots.push_back(buildObject(o, nullptr, ""));
        }
        roots_ = &scene.roots;
        // Only now does every object exist, so a reference may name one that stands later in the
        // document. The saved path and field are put back first, so that a failure names the place
        // of the reference and not the last object built. A resolve call must not defer again:
        // growing deferred_ would invalidate this loop.
        for (Deferred& d : deferred_) {
            objectPath_ = d.objectPath;
            field_ = d.field;
            GameObject* target = findByRootPath(*roots_, d.path);
            if (target == nullptr) {
                throw error("no object at path '" + d.path + "'");
            }
            d.resolve(*target);
        }
        return scene;
    }

    Resources& resources() override { return resources_; }
    const ComponentRegistry& registry() const override { return registry_; }
    // Saves copies of objectPath_ and field_, as both will have moved on by the time the reference
    // is resolved.
    void deferReference(std::string path, std::function<void(GameObject&)> resolve) override {
        deferred_.push_back({std::move(path), objectPath_, field_, std::move(resolve)});
    }
    // For a child Play of the root Menu, the message starts with the file, then object
    // '/Menu/Play' and, say, field 'rect.pivot'.
    SceneError error(std::string_view message) const override {
        std::string where = file_ + ": object '" + objectPath_ + "'";
        if (!field_.empty()) {
            where += ", field '" + field_ + "'";
        }
        return SceneError(where + ": " + std::string(message));
    }
    std::string typeName(const std::type_info& type) const override {
        const ComponentType* t = registry_.find(type);
        return t != nullptr ? t->name : type.name();
    }

  private:
    struct Deferred {
        std::string path;
        std::string objectPath;
        std::string field;
        std::function<void(GameObject&)> resolve;
    };

    // Refuses a key outside the allowed list, so that a typing mistake fails the load rather than
    // quietly leaving a default in place. Callers first make sure that j is a JSON object.
    static void checkKeys(const json& j, std::initializer_list<std::string_view> allowed,
                          const SceneBuilder& self, std::string_view what) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool ok = false;
            for (std::string_view a : allowed) {
                ok = ok || it.key() == a;
            }
            if (!ok) {
                throw self.error("unknown key '" + it.key() + "' in " + std::string(what));
            }
        }
    }

    // Calls itself for the children, with the path so far; roots get an empty one. A child can
    // keep a plain pointer to its parent because the GameObject stays at its heap address while
    // the unique_ptr to it moves.
    std::unique_ptr<GameObject> buildObject(const json& j, GameObject* parent,
                                            const std::string& parentPath) {
        field_.clear();
        if (!j.is_object()) {
            objectPath_ = parentPath + "/?";
            throw error("expected an object description");
        }
        // The contains test must come first: operator[] on a const json needs the key to exist.
        // The '?' fills the path where no name could be read.
        if (!j.contains("name") || !j["name"].is_string()) {
            objectPath_ = parentPath + "/?";
            throw error("every object needs a text 'name'");
        }
        std::string name = j["name"].get<std::string>();
        objectPath_ = parentPath + "/" + name;
        checkKeys(j,
                  {"name", "active", "position", "rotation", "scale", "rect", "z", "components",
                   "children"},
                  *this, "object");
        auto obj = std::make_unique<GameObject>(runtime_, name);
        obj->parent_ = parent;
        if (j.contains("active")) {
            field_ = "active";
            FieldCodec<bool>::read(obj->active_, j["active"], *this);
        }
        if (j.contains("rect")) {
            field_ = "rect";
            const json& r = j["rect"];
            if (!r.is_object()) {
                throw error("expected an object");
            }
            checkKeys(r, {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta"},
                      *this, "rect");
            RectData rect;
            auto vec = [&](const char* key, Vec2& out) {
                if (r.contains(key)) {
                    field_ = std::string("rect.") + key;
                    FieldCodec<Vec2>::read(out, r[key], *this);
                }
            };
            vec("anchorMin", rect.anchorMin);
            vec("anchorMax", rect.anchorMax);
            vec("pivot", rect.pivot);
            vec("anchoredPosition", rect.anchoredPosition);
            vec("sizeDelta", rect.sizeDelta);
            obj->rect_ = rect;
            if (j.contains("position")) {
                field_ = "position";
                throw error("a UI element is placed by its rect; give 'z' for its depth");
            }
        }
        if (j.contains("position")) {
            field_ = "position";
            FieldCodec<Vec3>::read(obj->position_, j["position"], *this);
        }
        // Read after position so that it wins: position 1, 2, 3 with z 5 ends as 1, 2, 5. For an
        // object with a rect it is the way to set depth, as position is refused above.
        if (j.contains("z")) {
            field_ = "z";
            FieldCodec<float>::read(obj->position_.z, j["z"], *this);
        }
        if (j.contains("rotation")) {
            field_ = "rotation";
            FieldCodec<float>::read(obj->rotation_, j["rotation"], *this);
        }
        if (j.contains("scale")) {
            field_ = "scale";
            FieldCodec<Vec3>::read(obj->scale_, j["scale"], *this);
        }
        if (j.contains("components")) {
            field_ = "components";
            if (!j["components"].is_array()) {
                throw error("expected a list of components");
            }
            for (const json& c : j["components"]) {
                buildComponent(*obj, c);
            }
        }
        if (j.contains("children")) {
            field_ = "children";
            if (!j["children"].is_array()) {
                throw error("expected a list of objects");
            }
            // Each level is a call: a bound keeps a hostile file from exhausting the stack.
            if (depth_ >= kMaxDepth) {
                // Roots are read at depth_ 0, so the deepest objects stand at 100, where even an
                // empty 'children' list is refused.
                throw error("objects are nested more than " + std::to_string(kMaxDepth) + " deep");
            }
            // A copy, since each child overwrites objectPath_. Passing the member itself by
            // reference would put the second child's path below the first child.
            std::string myPath = objectPath_;
            ++depth_;
            for (const json& c : j["children"]) {
                auto child = buildObject(c, obj.get(), myPath);
                obj->children_.push_back(std::move(child));
            }
            --depth_;
            objectPath_ = myPath;
        }
        return obj;
    }

    // The component is attached before its fields are set, so setters run on a component its
    // object already holds. Fields the document leaves out keep what create() gave them.
    void buildComponent(GameObject& obj, const json& c) {
        field_ = "components";
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            throw error("every component needs a text 'type'");
        }
        std::string typeName = c["type"].get<std::string>();
        const ComponentType* type = registry_.find(typeName);
        if (type == nullptr) {
            throw error("unknown component type '" + typeName + "'");
        }
        auto component = type->create();
        Component& ref = *component;
        obj.attach(std::move(component));
        // The default json type keeps object keys sorted, so setters run in alphabetical order of
        // the field names, not in the order of the file. A setter must not count on the file's
        // order.
        for (auto it = c.begin(); it != c.end(); ++it) {
            if (it.key() == "type") {
                continue;
            }
            field_ = typeName + "." + it.key();
            const FieldInfo* f = type->field(it.key());
            if (f == nullptr) {
                throw error("component " + typeName + " has no field '" + it.key() + "'");
            }
            f->set(ref, it.value(), *this);
        }
        field_.clear();
    }

    Runtime& runtime_;
    const ComponentRegistry& registry_;
    Resources& resources_;
    std::string file_;
    std::string objectPath_;
    std::string field_;
    std::vector<Deferred> deferred_;
    const std::vector<std::unique_ptr<GameObject>>* roots_ = nullptr;
    static constexpr int kMaxDepth = 100;
    int depth_ = 0;
};

LoadedScene SceneLoader::loadFile(const std::string& sceneName,
                                  const std::filesystem::path& file) const {
    std::ifstream in(file);
    if (!in) {
        throw SceneError(file.string() + ": scene '" + sceneName + "' not found");
    }
    json doc;
    // parse_error derives from json::exception, so its handler has to stand first or the general
    // one would take it.
    try {
        doc = json::parse(in);
    } catch (const json::parse_error& e) {
        throw SceneError(file.string() + ": not valid JSON: " + e.what());
    } catch (const json::exception& e) {
        // Valid JSON this reader cannot hold: a number beyond a double (1e400), say.
        throw SceneError(file.string() + ": cannot be read: " + e.what());
    }
    return loadJson(sceneName, doc, file.string());
}

LoadedScene SceneLoader::loadJson(const std::string& sceneName, const json& doc,
                                  const std::string& fileLabel) const {
    SceneBuilder builder(*runtime_, *registry_, *resources_, fileLabel);
    return builder.build(sceneName, doc);
}

}  // namespace platform
