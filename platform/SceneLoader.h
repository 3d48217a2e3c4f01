#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"

namespace platform {

class Runtime;

// A scene read from its file: the root objects with their components and
// fields set and every reference resolved. Nothing has been created or
// started yet; the runtime adopts the roots when it switches scenes.
struct LoadedScene {
    std::string name;
    std::vector<std::unique_ptr<GameObject>> roots;
};

// Reads scene files. Bad content gives one SceneError naming the file, the
// object path and the field; no half-built scene ever comes out.
class SceneLoader {
  public:
    SceneLoader(Runtime& runtime, const ComponentRegistry& registry, Resources& resources)
        : runtime_(&runtime), registry_(&registry), resources_(&resources) {}

    LoadedScene loadFile(const std::string& sceneName, const std::filesystem::path& file) const;
    LoadedScene loadJson(const std::string& sceneName, const nlohmann::json& doc,
                         const std::string& fileLabel) const;

  private:
    Runtime* runtime_;
    const ComponentRegistry* registry_;
    Resources* resources_;
};

}  // namespace platform
