#include "game/menu/ClearRewards.h"

#include <string>

#include "game/GameSession.h"
#include "game/progress/RevealStore.h"
#include "game/stage/CatStageConst.h"
#include "platform/ComponentRegistry.h"
#include "platform/Runtime.h"

namespace game {

void ClearRewards::describe(platform::ComponentTypeBuilder<ClearRewards>& type) {
    type.field("imgLoad", &ClearRewards::imgLoad)
        .field("cards", &ClearRewards::cards)
        .field("countText", &ClearRewards::countText);
}

void ClearRewards::onStart() {
    const std::vector<RoundFinds::Find>& finds = GameSession::of(runtime()).roundFinds.finds();
    for (size_t k = 0; k < cards.size(); ++k) {
        platform::GameObject& card = cards[k].require("ClearRewards.cards");
        card.setActive(k < finds.size());
        if (k >= finds.size()) {
            continue;
        }
        if (auto* image = card.getComponent<platform::Image>()) {
            image->sprite = imgLoad.require("ClearRewards.imgLoad").GetImageById(finds[k].catId);
        }
        if (platform::GameObject* badge = card.findChild("New")) {
            badge->setActive(finds[k].isNew);
        }
    }
    const size_t found = RevealStore::readOrSetAside(runtime().store()).ids().size();
    countText.require("ClearRewards.countText").text =
        std::to_string(found) + " of " + std::to_string(CatStageConst::CAT_COUNT());
}

}  // namespace game
