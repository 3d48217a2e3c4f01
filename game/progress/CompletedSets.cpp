/*
 * Keeps a set of stage numbers in the store as comma-joined text. That text is the only state: has
 * and add parse it anew through read, and add writes the whole set back in ascending order.
 */
#include "game/progress/CompletedSets.h"

#include <charconv>

#include "game/progress/SaveKey.h"
#include "game/stage/CatStageConst.h"

namespace game {

std::set<int32_t> CompletedSets::read(const platform::PersistentStore& store) {
    const std::string text = store.getString(SaveKey::COMPLETED_SETS, "");
    std::set<int32_t> stages;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(',', at);
        end = end == std::string::npos ? text.size() : end;
        int32_t stage = 0;
        auto [ptr, ec] = std::from_chars(text.data() + at, text.data() + end, stage);
        // The number must fill the whole entry, so "7x", " 7" and an empty entry are skipped
        // without ending the read.
        if (ec == std::errc() && ptr == text.data() + end && stage >= 1 &&
            stage <= CatStageConst::STAGE_COUNT) {
            stages.insert(stage);
        }
        at = end + 1;
    }
    return stages;
}

bool CompletedSets::has(const platform::PersistentStore& store, int32_t stage) {
    return read(store).contains(stage);
}

void CompletedSets::add(platform::PersistentStore& store, int32_t stage) {
    std::set<int32_t> stages = read(store);
    // A stage already present leaves the stored text untouched.
    if (!stages.insert(stage).second) {
        return;
    }
    std::string text;
    for (int32_t s : stages) {
        text += (text.empty() ? "" : ",") + std::to_string(s);
    }
    store.setString(SaveKey::COMPLETED_SETS, text);
}

}  // namespace game
