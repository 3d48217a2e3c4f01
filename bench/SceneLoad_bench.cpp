// Reading a scene file: parsing, building the object tree, resolving references.

#include <benchmark/benchmark.h>

#include "platform/SceneLoader.h"
#include "tests/support/TestWorld.h"

namespace {

void BM_LoadStageSceneFile(benchmark::State& state) {
    testing_support::TestWorldOptions o;
    o.assets = WH_TEST_ASSETS_DIR;
    testing_support::TestWorld world(std::move(o));
    platform::Runtime& rt = world.runtime();
    platform::SceneLoader loader(rt, rt.registry(), rt.resources());
    auto file = rt.resources().sceneFile("Stage1");
    loader.loadFile("Stage1", file);  // the pictures it names are cached from here on
    for (auto _ : state) {
        platform::LoadedScene scene = loader.loadFile("Stage1", file);
        benchmark::DoNotOptimize(scene.roots.data());
    }
}
BENCHMARK(BM_LoadStageSceneFile)->Unit(benchmark::kMicrosecond);

}  // namespace
