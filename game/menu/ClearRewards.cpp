/*
 * Fills the clear screen once from the round's finds, the saved collection and the stored number
 * of the last stage. onStart deals the finds to the cards by index, writes the collection's total,
 * and adds the line about the place only when its label, its book and a stage with a row are all
 * there.
 */
#include "game/menu/ClearRewards.h"

#include <string>

#include "game/GameSession.h"
#include "game/progress/RevealStore.h"
#include "game/stage/CatStageConst.h"
#include "game/stage/MoveStage.h"
#include "game/stage/PlaceList.h"
#include "platform/ComponentRegistry.h"
#include "platform/Runtime.h"

namespace game {

void ClearRewards::describe(platform::ComponentTypeBuilder<ClearRewards>& type) {
    type.field("imgLoad", &ClearRewards::imgLoad)
        .field("cards", &ClearRewards::cards)
        .field("countText", &ClearRewards::countText)
        .field("setText", &ClearRewards::setText)
        .field("book", &ClearRewards::book);
}

void ClearRewards::onStart() {
    const std::vector<RoundFinds::Find>& finds = GameSession::of(runtime()).roundFinds.finds();
    // With 5 finds and 3 cards, only the first 3 finds are shown, while the count of new cats
    // further down still covers all 5.
    for (size_t k = 0; k < cards.size(); ++k) {
        platform::GameObject& card = cards[k].require("ClearRewards.cards");
        card.setActive(k < finds.size());
        if (k >= finds.size()) {
            continue;
        }
        // Image and badge are both optional: a card lacking either is still shown.
        if (auto* image = card.getComponent<platform::Image>()) {
            image->sprite = imgLoad.require("ClearRewards.imgLoad").GetImageById(finds[k].catId);
        }
        if (platform::GameObject* badge = card.findChild("New")) {
            badge->setActive(finds[k].isNew);
        }
    }
    const CatIdList list = RevealStore::readOrSetAside(runtime().store());
    const size_t found = list.ids().size();
    countText.require("ClearRewards.countText").text =
        std::to_string(found) + " of " + std::to_string(CatStageConst::CAT_COUNT());
    platform::Text* line = setText.get();
    const CatBook* places = book.get();
    const int32_t stage = runtime().store().getInt(MoveStage::kPreviousStageKey, 0);
    // The stage reads as 0 when none is stored. A stage whose row is empty leaves the label's text
    // as it was.
    if (line == nullptr || places == nullptr || CatStageConst::row(stage).empty()) {
        return;
    }
    size_t fresh = 0;
    for (const RoundFinds::Find& f : finds) {
        fresh += f.isNew ? 1 : 0;
    }
    const std::vector<int32_t> ids(list.ids().begin(), list.ids().end());
    // Tallies the list read above, so this round's finds count only if they were saved before this
    // screen started.
    const PlaceList::Tally t = PlaceList::tally(stage, ids);
    line->text = (fresh == 0 ? std::string("Nothing new") : std::to_string(fresh) + " new") +
                 " · " + places->place(stage) + ": " + std::to_string(t.found) + " of " +
                 std::to_string(t.total);
}

}  // namespace game
