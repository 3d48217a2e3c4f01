/*
 * Draws up to four cat ids from the current stage's list and shows them in the question slots,
 * tagging those not collected yet. The number in the active scene's name selects the list, and
 * drawn ids leave it, so later draws in the run work from what remains. allCatIds points at that
 * shared list, while selectedCatIds is a new list for each draw. onCreate has to register an
 * instance before onStart, which draws on the registered component.
 */
#include "game/stage/RandomCat.h"

#include "game/progress/RevealStore.h"

#include <array>
#include <limits>
#include <string>

#include "game/GameSession.h"
#include "game/stage/CatStageConst.h"
#include "platform/ComponentRegistry.h"
#include "platform/Runtime.h"

namespace game {

platform::Handle<RandomCat>& RandomCat::instance(platform::Runtime& rt) {
    return GameSession::of(rt).question;
}

void RandomCat::describe(platform::ComponentTypeBuilder<RandomCat>& type) {
    type.field("imgLoad", &RandomCat::imgLoad)
        .field("q0", &RandomCat::q0)
        .field("q1", &RandomCat::q1)
        .field("q2", &RandomCat::q2)
        .field("q3", &RandomCat::q3)
        .method("SetCatQuestion", &RandomCat::SetCatQuestion);
}

void RandomCat::onCreate() {
    platform::Handle<RandomCat>& registered = instance(runtime());
    // A live instance keeps its place; a handle whose component has gone is overwritten.
    if (!registered.alive()) {
        registered = platform::handleOf(*this);
    }
}

void RandomCat::onStart() {
    instance(runtime()).require("RandomCat.instance").SetCatQuestion();
}

// "Stage12" gives 12 and "Stage 7 " gives 7, while "Stage", "Stage7b" and "Stage1-2" give nothing.
std::optional<int32_t> RandomCat::ParseStageNumber(std::string_view name) {
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    size_t at = 0;
    while (at < name.size() && !isDigit(name[at])) {
        ++at;
    }
    std::string_view rest = name.substr(at);
    int64_t value = 0;
    size_t i = 0;
    while (i < rest.size() && isDigit(rest[i])) {
        value = value * 10 + (rest[i] - '0');
        // Checking after each digit keeps the value within 32 bits before the next multiplication
        // by 10, so the 64-bit sum cannot overflow however long the digits run.
        if (value > std::numeric_limits<int32_t>::max()) {
            return std::nullopt;
        }
        ++i;
    }
    if (i == 0) {
        return std::nullopt;
    }
    for (; i < rest.size(); ++i) {
        char c = rest[i];
        // The range from '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage
        // return.
        if (c != ' ' && (c < '\t' || c > '\r')) {
            return std::nullopt;
        }
    }
    return static_cast<int32_t>(value);
}

RandomCat::CatList& RandomCat::GetCatIdsForCurrentStage() {
    if (auto stage = ParseStageNumber(runtime().activeSceneName())) {
        if (CatList* list = CatStageConst::findStage(runtime(), *stage)) {
            return *list;
        }
    }
    // No number, or a number without a catalogue entry: an empty question.
    noStageList_.clear();
    return noStageList_;
}

// Draws without replacement by erasing each picked position from the caller's list. It stops early
// when the list runs out: asked for 4 of 3 ids, it returns 3.
RandomCat::CatList RandomCat::GetRandomCatIds(CatList& ids, int32_t num) {
    CatList result;
    while (static_cast<int32_t>(result.size()) < num && !ids.empty()) {
        int32_t at = runtime().random().range(0, static_cast<int32_t>(ids.size()));
        result.push_back(ids[static_cast<size_t>(at)]);
        ids.erase(ids.begin() + at);
    }
    return result;
}

void RandomCat::SetCatQuestion() {
    platform::Log& log = runtime().log();
    allCatIds = &GetCatIdsForCurrentStage();
    // A stage visited often in one run would run dry and ask for fewer than four cats:
    // its list starts over from the table before the draw.
    if (allCatIds->size() < 4) {
        if (auto stage = ParseStageNumber(runtime().activeSceneName())) {
            // Only a list that belongs to the stage is refilled; for a scene without an entry
            // allCatIds points to noStageList_, which stays empty. A list of 10 goes to 6, then 2,
            // and the third draw starts from the full table again.
            if (CatStageConst::findStage(runtime(), *stage) == allCatIds) {
                *allCatIds = CatStageConst::originalStage(*stage);
            }
        }
    }
    // A new list is made instead of changing the old one, so whoever still shares the previous
    // question keeps it intact.
    selectedCatIds = std::make_shared<CatList>(GetRandomCatIds(*allCatIds, 4));

    std::vector<std::shared_ptr<const platform::Sprite>> pictures;
    for (int32_t id : *selectedCatIds) {
        log.info("catId:" + std::to_string(id));
        auto sprite = imgLoad.require("RandomCat.imgLoad").GetImageById(id);
        log.info("sprite:" + (sprite ? sprite->describe() : std::string()));
        // A null sprite is pushed too, so that picture k stays matched to id k.
        pictures.push_back(std::move(sprite));
    }
    // A question of fewer than four cats leaves its last slots without a picture.
    const std::array<const platform::Handle<platform::Image>*, 4> slots{&q0, &q1, &q2, &q3};
    // A cat not in the collection yet wears its slot's "New" tag, where the slot has one.
    std::string problem;
    // If the stored text can't be decoded there is no collection, and every asked cat is tagged as
    // new.
    const std::optional<CatIdList> collection =
        RevealStore::decode(RevealStore::storedText(runtime().store()), problem);
    for (size_t k = 0; k < slots.size(); ++k) {
        platform::Image& slot = slots[k]->require("RandomCat.q" + std::to_string(k));
        slot.sprite = k < pictures.size() ? pictures[k] : nullptr;
        if (platform::GameObject* tag = slot.gameObject().findChild("New")) {
            const bool asked = k < selectedCatIds->size();
            tag->setActive(
                asked &&
                !(collection && RevealStore::validIds(*collection).contains((*selectedCatIds)[k])));
        }
    }
}

}  // namespace game
