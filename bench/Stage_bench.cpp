// A stage in play: one frame step with its hidden cats, four flights under way
// and a pulsing button, and the whole handling of a tap on a new find. Each
// reports the heap allocations it makes.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/progress/CatIdList.h"
#include "game/progress/SaveKey.h"
#include "game/progress/SerializeUtils.h"
#include "game/screen/ScaleButton.h"
#include "game/stage/CatStageConst.h"
#include "game/stage/RandomCat.h"
#include "game/stage/SetAnswer.h"
#include "platform/Runtime.h"
#include "platform/Ui.h"
#include "tests/support/TestWorld.h"

namespace {

std::atomic<uint64_t> gAllocations{0};

}  // namespace

// Counting versions of the global allocation functions; the array, nothrow and
// sized forms of the standard library end up in these. They stay out of line:
// inlined into a caller, GCC takes malloc() and free() against new and delete
// for a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using testing_support::TestWorld;
using testing_support::TestWorldOptions;

uint64_t allocations() {
    return gAllocations.load(std::memory_order_relaxed);
}

// "Stage2" (30 hidden cats) started and bound, on an Android phone.
struct Stage {
    Stage() : world(options()) {
        world.open("Stage2");
        world.game().advance(1.1);
        answer = object("/Canvas/SetAnswer").getComponent<game::SetAnswer>();
        question = *game::RandomCat::instance(world.runtime()).require("RandomCat").selectedCatIds;
    }
    static TestWorldOptions options() {
        TestWorldOptions o;
        o.assets = WH_TEST_ASSETS_DIR;
        o.device = {"Pixel 7", platform::PlatformKind::Android};
        return o;
    }
    // A scene that moved its cats fails the run with the path it looked for, not a crash.
    platform::GameObject& object(const std::string& path) {
        platform::GameObject* found = world.runtime().findObject(path);
        if (found == nullptr) {
            throw std::runtime_error("Stage2 has no object " + path);
        }
        return *found;
    }
    platform::Button& catButton(int32_t id) {
        return *object("/Canvas/ZoomView/Picture/Cats/neko_" + std::to_string(id))
                    .getComponent<platform::Button>();
    }

    TestWorld world;
    game::SetAnswer* answer = nullptr;
    std::vector<int32_t> question;
};

void BM_StageFrame(benchmark::State& state) {
    Stage stage;
    // Flights that stay under way for as long as the benchmark runs.
    stage.answer->moveDuration = 1e6f;
    for (int32_t id : stage.question) {
        stage.catButton(id).click();
    }
    platform::Runtime& rt = stage.world.runtime();
    platform::GameObject& home = stage.object("/Canvas/HomeButton");
    auto& pulse = rt.createObject("Pulse").addComponent<game::ScaleButton>();
    pulse.button = platform::handleOf(*home.getComponent<platform::Button>());
    stage.world.game().advance(1);
    if (rt.tweens().activeCount() != 5) {
        state.SkipWithError("expected 4 flights and 1 pulse");
        return;
    }

    const uint64_t before = allocations();
    for (auto _ : state) {
        stage.world.game().step();
    }
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations() - before),
                                                        benchmark::Counter::kAvgIterations);
    state.counters["sequences"] = static_cast<double>(rt.tweens().activeCount());
}
BENCHMARK(BM_StageFrame);

// A click on a question cat that the collection does not hold yet, with
// state.range(0) other cats in it: status, store read and write, meow,
// vibration, log line and flight. Only the click is timed.
void BM_NewFindTap(benchmark::State& state) {
    Stage stage;
    const int32_t id = stage.question[0];
    game::CatIdList earlier;
    for (int32_t other = 0; earlier.count() < state.range(0); ++other) {
        if (other != id) {
            earlier.add(other);
        }
    }
    const std::string baseline = SaveList::SerializeUtils::Serialize(earlier);
    platform::Runtime& rt = stage.world.runtime();
    platform::Button& button = stage.catButton(id);

    uint64_t counted = 0;
    for (auto _ : state) {
        rt.store().setString(game::SaveKey::REVEAL_CAT_ID_LIST, baseline);
        rt.tweens().clear();
        stage.world.log().clear();
        const uint64_t before = allocations();
        auto start = std::chrono::steady_clock::now();
        button.click();
        auto end = std::chrono::steady_clock::now();
        counted += allocations() - before;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    if (rt.store().getString(game::SaveKey::REVEAL_CAT_ID_LIST) == baseline) {
        state.SkipWithError("the click recorded no find");
    }
    state.counters["allocs/tap"] =
        benchmark::Counter(static_cast<double>(counted), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NewFindTap)->Arg(0)->Arg(520)->UseManualTime();

}  // namespace
