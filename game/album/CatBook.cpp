/*
 * Looks up texts for cats and stages with a bounds check, so a list that is short or empty in a
 * scene gives a fallback text instead of a bad read. Which stages list a cat is not stored:
 * stagesOf scans the catalogue again on each call, and both placesOf and rarity build on that
 * scan.
 */
#include "game/album/CatBook.h"

#include <algorithm>

#include "game/stage/CatStageConst.h"
#include "platform/ComponentRegistry.h"

namespace game {

void CatBook::describe(platform::ComponentTypeBuilder<CatBook>& type) {
    type.field("names", &CatBook::names)
        .field("lines", &CatBook::lines)
        .field("places", &CatBook::places)
        .field("levels", &CatBook::levels);
}

namespace {

const std::string* entry(const std::vector<std::string>& list, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        return nullptr;
    }
    return &list[static_cast<size_t>(index)];
}

}  // namespace

std::string CatBook::name(int32_t catId) const {
    const std::string* n = entry(names, catId);
    return n != nullptr ? *n : "Cat " + std::to_string(catId);
}

std::string CatBook::line(int32_t catId) const {
    const std::string* l = entry(lines, catId);
    return l != nullptr ? *l : std::string();
}

std::string CatBook::place(int32_t stage) const {
    // Stages count from 1 and the list from 0: stage 1 reads entry 0, while stage 0 becomes -1 and
    // falls back to "Stage 0".
    const std::string* p = entry(places, stage - 1);
    return p != nullptr ? *p : "Stage " + std::to_string(stage);
}

std::string CatBook::level(int32_t stage) const {
    const std::string* l = entry(levels, stage - 1);
    return l != nullptr ? *l : std::string();
}

std::string CatBook::placesOf(int32_t catId) const {
    std::string text;
    for (int32_t stage : stagesOf(catId)) {
        text += (text.empty() ? "" : ", ") + place(stage);
    }
    return text;
}

std::vector<int32_t> CatBook::stagesOf(int32_t catId) {
    std::vector<int32_t> stages;
    for (int32_t stage = 1; stage <= CatStageConst::STAGE_COUNT; ++stage) {
        std::span<const int32_t> row = CatStageConst::row(stage);
        // The search stops at the first match, so a row that lists the cat twice still adds its
        // stage once; rarity relies on that count.
        if (std::find(row.begin(), row.end(), catId) != row.end()) {
            stages.push_back(stage);
        }
    }
    return stages;
}

const char* CatBook::rarity(int32_t catId) {
    // A cat that no stage lists shares "Very rare" with a cat of one stage.
    switch (stagesOf(catId).size()) {
        case 0:
        case 1:
            return "Very rare";
        case 2:
            return "Rare";
        case 3:
            return "Uncommon";
        default:
            return "Common";
    }
}

}  // namespace game
