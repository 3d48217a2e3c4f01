#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace platform {
class Runtime;
}

namespace game {

// The size of the collection and which cats each stage's question may ask for. The table is
// constant data, fixed at compile time; what the question draw shortens is the run's copy of
// it, which GameSession keeps (stageCats, findStage), so a new run starts from the full table.
class CatStageConst {
  public:
    using CatList = std::vector<int32_t>;
    using StageCatalogue = std::map<int32_t, CatList>;

    CatStageConst() = delete;

    // Number of cats in the collection; valid cat ids are 0 to CAT_COUNT() - 1.
    static constexpr int32_t CAT_COUNT() { return 521; }
    // Stages are numbered 1 to STAGE_COUNT, and every one of them has a row.
    static constexpr int32_t STAGE_COUNT = 50;

    // A stage's row of the table, in question-draw order; empty when the number has no row.
    static std::span<const int32_t> row(int32_t stage);
    // A copy of that row; empty when the number has no row.
    static CatList originalStage(int32_t stage);
    // A copy of every row, stage number to list: what a run's draws start from.
    static StageCatalogue table();

    // The run's lists, stage number to the ids not drawn yet in this run. They are the run's
    // own objects, so a change made through one lookup is seen by every later one in the same
    // run and by no other run.
    static StageCatalogue& stageCats(platform::Runtime& rt);
    // The run's list for a stage, or nullptr when the number has no entry. Never adds an
    // entry, unlike stageCats(rt)[stage].
    static CatList* findStage(platform::Runtime& rt, int32_t stage);
};

}  // namespace game
