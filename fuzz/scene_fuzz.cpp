// Feeds arbitrary bytes to the scene loader as a scene file, with the game's components
// registered. Only a SceneError may come out; a crash, a sanitizer report or any other exception
// is a finding.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "game/GameComponents.h"
#include "platform/ComponentRegistry.h"
#include "platform/Runtime.h"
#include "platform/SceneLoader.h"

namespace {

namespace fs = std::filesystem;

class NullSink : public platform::LogSink {
  public:
    void write(platform::LogLevel, std::string_view) override {}
};

// The set-up shared by every input: a private folder and one runtime with the components
// registered. The runtime keeps a pointer to sink, so a World must stay where it was built.
struct World {
    World() {
        // On Linux /dev/shm is held in memory, which spares the disk a write per input.
        const fs::path shm = "/dev/shm";
        std::string pattern =
            ((fs::is_directory(shm) ? shm : fs::temp_directory_path()) / "scene-fuzz-XXXXXX")
                .string();
        // mkdtemp replaces the X characters inside pattern itself, so folder can be taken from it
        // only afterwards.
        if (::mkdtemp(pattern.data()) == nullptr) {
            __builtin_trap();
        }
        folder = pattern;
        auto registry = std::make_shared<platform::ComponentRegistry>();
        game::registerGameComponents(*registry);
        platform::RuntimeConfig config;
        config.assetsRoot = folder;
        config.dataDir = folder / "data";
        config.logSink = &sink;
        config.decodePictures = false;
        config.registry = registry;
        runtime = std::make_unique<platform::Runtime>(std::move(config));
    }

    // Members are destroyed in reverse order: runtime goes first, while the sink it points to
    // still exists.
    fs::path folder;
    NullSink sink;
    std::unique_ptr<platform::Runtime> runtime;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built on the first input and reused, so that later inputs pay only for the load.
    static World world;
    const fs::path file = world.folder / "Fuzz.json";
    {
        // The inner scope closes the stream, so the bytes are in the file before the loader opens
        // it.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    platform::Runtime& rt = *world.runtime;
    platform::SceneLoader loader(rt, rt.registry(), rt.resources());
    try {
        (void)loader.loadFile("Fuzz", file);
    } catch (const platform::SceneError&) {
    }
    return 0;
}
