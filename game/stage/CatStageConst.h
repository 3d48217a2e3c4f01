#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace game {

// The size of the collection and which cats each stage's question may ask for. Built once per
// run, on the first call of either accessor, and never rebuilt: the question draw shortens the
// lists it is handed, and that must last for the rest of the run.
class CatStageConst {
  public:
    using CatList = std::vector<int32_t>;
    using StageCatalogue = std::map<int32_t, CatList>;

    CatStageConst() = delete;

    // Number of cats in the collection; valid cat ids are 0 to CAT_COUNT() - 1.
    static int32_t CAT_COUNT();

    // Stage number (1 to 50) to that stage's list, in question-draw order. The lists are the
    // catalogue's own objects, so a change made through one lookup is seen by every later one.
    static StageCatalogue& stageCats();

    // The catalogue's own list for a stage, or nullptr when the number has no entry. Never adds
    // an entry, unlike stageCats()[stage].
    static CatList* findStage(int32_t stage);

    // A fresh copy of a stage's list as the table holds it, whatever the draws have removed
    // since; empty when the number has no entry.
    static CatList originalStage(int32_t stage);
};

}  // namespace game
