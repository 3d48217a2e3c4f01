#include "game/album/CatReveal.h"

#include <algorithm>
#include <string>

#include "game/album/Kakudai.h"
#include "game/progress/FoundShare.h"
#include "game/progress/RevealStore.h"
#include "game/progress/SaveKey.h"
#include "game/stage/CatStageConst.h"
#include "platform/ComponentRegistry.h"
#include "platform/Runtime.h"

namespace game {

void CatReveal::describe(platform::ComponentTypeBuilder<CatReveal>& type) {
    type.field("imgLoad", &CatReveal::imgLoad)
        .field("nekoTemplate", &CatReveal::nekoTemplate)
        .field("ImageParent", &CatReveal::ImageParent)
        .field("ratioText", &CatReveal::ratioText)
        .field("book", &CatReveal::book)
        .method("SetCatImage", &CatReveal::SetCatImage);
}

void CatReveal::SetCatImage() {
    std::vector<int32_t> allCatIds = GetAllCatIds();
    std::vector<int32_t> publicCatIds = GetPublicCatIds();
    SetPublicCatRatio(allCatIds, publicCatIds);
    runtime().announce("Album: " + std::to_string(std::min(publicCatIds.size(), allCatIds.size())) +
                       " of " + std::to_string(allCatIds.size()) + " found");

    platform::Runtime& rt = runtime();
    // Cats found after the first `seen` of the collection are new to the album.
    const size_t seen =
        static_cast<size_t>(std::max(0, rt.store().getInt(SaveKey::ALBUM_SEEN_COUNT)));
    platform::GameObject& parent = ImageParent.require("CatReveal.ImageParent");
    const platform::GameObject& card = nekoTemplate.require("CatReveal.nekoTemplate");
    for (int32_t id : allCatIds) {
        platform::GameObject& copy = rt.instantiate(card, &parent);
        platform::GameObject* img = copy.findChild("img");
        if (img == nullptr) {
            throw platform::MissingObjectError("card " + copy.path() + " of cat " +
                                               std::to_string(id) + " has no child named img");
        }
        const ImageLoader& loader = imgLoad.require("CatReveal.imgLoad");
        auto at = std::find(publicCatIds.begin(), publicCatIds.end(), id);
        const bool found = at != publicCatIds.end();
        SetSprite(*img, found ? loader.GetImageById(id) : loader.GetSilhouetteById(id));
        if (found) {
            SetSpriteColor(*img, {1, 1, 1, 1});
            ShowMarks(copy, static_cast<size_t>(at - publicCatIds.begin()) >= seen);
        }
        if (auto* enlarge = img->getComponent<Kakudai>()) {
            enlarge->catId = id;
        }
        SetCardTexts(copy, id, found);
    }
    if (rt.store().getInt(SaveKey::ALBUM_SEEN_COUNT) != static_cast<int>(publicCatIds.size())) {
        rt.store().setInt(SaveKey::ALBUM_SEEN_COUNT, static_cast<int>(publicCatIds.size()));
    }
}

namespace {

void setText(platform::GameObject& card, const char* child, const std::string& text) {
    if (platform::GameObject* o = card.findChild(child)) {
        if (auto* label = o->getComponent<platform::Text>()) {
            label->text = text;
        }
    }
}

}  // namespace

void CatReveal::SetCardTexts(platform::GameObject& card, int32_t id, bool found) {
    const CatBook* cats = book.get();
    if (cats == nullptr) {
        return;
    }
    setText(card, "Number", "No. " + std::to_string(id));
    setText(card, "Rarity", CatBook::rarity(id));
    if (found) {
        setText(card, "Caption", cats->name(id));
        return;
    }
    // The small card has room for one place; the enlarged card names them all.
    const std::vector<int32_t> stages = CatBook::stagesOf(id);
    std::string caption = stages.empty() ? std::string() : "Hides in: " + cats->place(stages[0]);
    if (stages.size() > 1) {
        caption += " +" + std::to_string(stages.size() - 1);
    }
    setText(card, "Caption", caption);
}

void CatReveal::ShowMarks(platform::GameObject& card, bool isNew) {
    if (platform::GameObject* mark = card.findChild("Found")) {
        mark->setActive(true);
    }
    if (platform::GameObject* badge = card.findChild("New")) {
        badge->setActive(isNew);
    }
}

std::vector<int32_t> CatReveal::GetAllCatIds() const {
    std::vector<int32_t> ids(static_cast<size_t>(CatStageConst::CAT_COUNT()));
    for (size_t i = 0; i < ids.size(); ++i) {
        ids[i] = static_cast<int32_t>(i);
    }
    return ids;
}

std::vector<int32_t> CatReveal::GetPublicCatIds() {
    platform::PersistentStore& store = runtime().store();
    CatIdList list = RevealStore::readOrSetAside(store);
    // The album is where a player looks for lost finds, so it says where they are kept.
    for (const std::string& key : RevealStore::setAsideKeys(store)) {
        runtime().log().warning(
            "album: an earlier collection that could not be read is kept "
            "unchanged under key \"" +
            key + "\"");
    }
    return {list.ids().begin(), list.ids().end()};
}

void CatReveal::SetSprite(platform::GameObject& obj,
                          std::shared_ptr<const platform::Sprite> sprite) {
    if (auto* image = obj.getComponent<platform::Image>()) {
        image->sprite = std::move(sprite);
    }
}

void CatReveal::SetSpriteColor(platform::GameObject& obj, platform::Color color) {
    if (auto* image = obj.getComponent<platform::Image>()) {
        image->color = color;
    }
}

float CatReveal::CalculatePublicCatRatio(const std::vector<int32_t>& allCatIds,
                                         const std::vector<int32_t>& publicCatIds) const {
    if (allCatIds.empty()) {
        return 0;
    }
    return FoundShare::share(static_cast<int32_t>(publicCatIds.size()),
                             static_cast<int32_t>(allCatIds.size()));
}

void CatReveal::SetPublicCatRatio(const std::vector<int32_t>& allCatIds,
                                  const std::vector<int32_t>& publicCatIds) {
    float share = CalculatePublicCatRatio(allCatIds, publicCatIds);
    ratioText.require("CatReveal.ratioText").text = FoundShare::text(share);
}

}  // namespace game
