#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "game/progress/Base64.h"
#include "game/progress/CatIdList.h"
#include "game/progress/RevealStore.h"
#include "game/progress/SaveKey.h"
#include "game/progress/SerializeUtils.h"
#include "platform/Log.h"
#include "platform/PersistentStore.h"

namespace {

using game::CatIdList;
using SaveList::SerializeUtils;

CatIdList listOfFirst(int32_t n) {
    CatIdList list;
    for (int32_t id = 0; id < n; ++id) {
        list.add(id);
    }
    return list;
}

void BM_Serialize(benchmark::State& state) {
    const CatIdList list = listOfFirst(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        std::string text = SerializeUtils::Serialize(list);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_Serialize)->Arg(1)->Arg(64)->Arg(521);

void BM_Deserialize(benchmark::State& state) {
    const std::string text =
        SerializeUtils::Serialize(listOfFirst(static_cast<int32_t>(state.range(0))));
    for (auto _ : state) {
        auto list = SerializeUtils::Deserialize<CatIdList>(text);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_Deserialize)->Arg(1)->Arg(64)->Arg(521);

// The target: Serialize plus Deserialize of the full collection.
void BM_RoundTrip521(benchmark::State& state) {
    const CatIdList list = listOfFirst(521);
    for (auto _ : state) {
        std::string text = SerializeUtils::Serialize(list);
        auto back = SerializeUtils::Deserialize<CatIdList>(text);
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_RoundTrip521);

// The same without the processor's vector instructions, as on hosts that lack them.
void BM_RoundTrip521Scalar(benchmark::State& state) {
    const bool previous = SaveList::Base64::useVectorCode(false);
    BM_RoundTrip521(state);
    SaveList::Base64::useVectorCode(previous);
}
BENCHMARK(BM_RoundTrip521Scalar);

class DiscardSink : public platform::LogSink {
  public:
    void write(platform::LogLevel, std::string_view) override {}
};

// One whole find on a list of 520 ids: read the text from the store, decode, append, encode,
// set the text. Each iteration starts again from the same 520-id text.
void BM_RecordFind520(benchmark::State& state) {
    DiscardSink sink;
    platform::Log log(sink);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("wh-bench-store-" + std::to_string(::getpid()));
    {
        platform::PersistentStore store(folder, log);
        const std::string start = SerializeUtils::Serialize(listOfFirst(520));
        for (auto _ : state) {
            store.setString(game::SaveKey::REVEAL_CAT_ID_LIST, start);
            const bool written = game::RevealStore::recordFind(store, 520);
            benchmark::DoNotOptimize(written);
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RecordFind520);

// The physical reference: copying a text as long as the stored text of all 521 cats.
void BM_CopyText11468(benchmark::State& state) {
    const std::string text = SerializeUtils::Serialize(listOfFirst(521));
    for (auto _ : state) {
        std::string copy = text;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_CopyText11468);

}  // namespace
