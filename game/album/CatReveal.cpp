/*
 * Fills the album from the saved collection and rebuilds its cards whenever the filter or the
 * order changes. SetCatImage loads the shared state, found_ and seen_, which has to stand before
 * BuildCards runs, since Shows, AddCard and AddSetTile all read it. Each rebuild destroys the
 * objects listed in made_, makes new ones and then brings the control labels into line.
 * CelebrateSets runs after the first build and, when it shows the banner, builds once more;
 * BuildCards never calls it back, so the two cannot loop.
 */
#include "game/album/CatReveal.h"

#include <algorithm>
#include <span>
#include <string>

#include "game/GameSession.h"
#include "game/album/Kakudai.h"
#include "game/progress/CompletedSets.h"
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
        .field("countText", &CatReveal::countText)
        .field("setTemplate", &CatReveal::setTemplate)
        .field("celebration", &CatReveal::celebration)
        .field("filterLabels", &CatReveal::filterLabels)
        .field("sortLabel", &CatReveal::sortLabel)
        .method("SetCatImage", &CatReveal::SetCatImage)
        .method("ShowAll", &CatReveal::ShowAll)
        .method("ShowFound", &CatReveal::ShowFound)
        .method("ShowNew", &CatReveal::ShowNew)
        .method("ToggleSort", &CatReveal::ToggleSort);
}

void CatReveal::SetCatImage() {
    std::vector<int32_t> allCatIds = GetAllCatIds();
    std::vector<int32_t> publicCatIds = GetPublicCatIds();
    SetPublicCatRatio(allCatIds, publicCatIds);
    // Capped at the catalogue's size, so the text cannot claim more cats than there are. The count
    // stored at the end of this method is not capped, because it is compared with positions in
    // found_.
    const size_t shown = std::min(publicCatIds.size(), allCatIds.size());
    runtime().announce("Album: " + std::to_string(shown) + " of " +
                       std::to_string(allCatIds.size()) + " found");
    if (platform::Text* count = countText.get()) {
        count->text = std::to_string(shown) + " of " + std::to_string(allCatIds.size());
    }

    platform::Runtime& rt = runtime();
    // Cats found after the first `seen` of the collection are new to the album.
    seen_ = static_cast<size_t>(std::max(0, rt.store().getInt(SaveKey::ALBUM_SEEN_COUNT)));
    // Held for the whole visit together with seen_, so changing the filter or the order neither
    // reads the save again nor makes the "New" badges disappear.
    found_ = publicCatIds;
    GameSession& session = GameSession::of(rt);
    // A request good for one opening: the flag is cleared as it is used. With 46 cats found and 40
    // seen the filter becomes 2; with 46 seen it becomes 0, as New would show an empty album. This
    // must come before BuildCards, which reads the filter.
    if (session.albumOpensOnNew) {
        session.albumOpensOnNew = false;
        filter = found_.size() > seen_ ? 2 : 0;
    }
    BuildCards();
    CelebrateSets();
    // Stored only after the cards are built: if a card throws, the old count stays and the same
    // cats are still new next time. seen_ keeps the old value on purpose. An unchanged count is
    // not written again.
    if (rt.store().getInt(SaveKey::ALBUM_SEEN_COUNT) != static_cast<int>(publicCatIds.size())) {
        rt.store().setInt(SaveKey::ALBUM_SEEN_COUNT, static_cast<int>(publicCatIds.size()));
    }
}

void CatReveal::ShowFilter(int32_t which) {
    // Kept within 0 to 2, so that exactly one of the three names in UpdateControls matches it.
    filter = std::clamp(which, 0, 2);
    BuildCards();
}

void CatReveal::ShowAll() {
    ShowFilter(0);
}
void CatReveal::ShowFound() {
    ShowFilter(1);
}
void CatReveal::ShowNew() {
    ShowFilter(2);
}
void CatReveal::ToggleSort() {
    byPlace = !byPlace;
    BuildCards();
}

bool CatReveal::Shows(int32_t id) const {
    // The position in found_ serves as the cat's age, so the list must keep its saved order. With
    // seen_ at 40 and 46 cats found, positions 40 to 45 are new and position 39 is not. An id that
    // is not in the list is neither found nor new.
    auto at = std::find(found_.begin(), found_.end(), id);
    switch (filter) {
        case 1:
            return at != found_.end();
        case 2:
            return at != found_.end() && static_cast<size_t>(at - found_.begin()) >= seen_;
        default:
            return true;
    }
}

void CatReveal::BuildCards() {
    platform::Runtime& rt = runtime();
    // Cards and tiles of the last build go first, or the new ones would be added beside them. A
    // handle whose object is already gone gives null and is skipped.
    for (platform::Handle<platform::GameObject>& made : made_) {
        if (platform::GameObject* o = made.get()) {
            rt.destroyNow(*o);
        }
    }
    made_.clear();
    platform::GameObject& parent = ImageParent.require("CatReveal.ImageParent");
    if (!byPlace) {
        for (int32_t id : GetAllCatIds()) {
            if (Shows(id)) {
                AddCard(parent, id);
            }
        }
    } else {
        // Each place's cats as a set, under a tile that counts them all; a cat of several
        // places stands in the first.
        std::vector<bool> placed(static_cast<size_t>(CatStageConst::CAT_COUNT()), false);
        for (int32_t stage = 1; stage <= CatStageConst::STAGE_COUNT; ++stage) {
            std::vector<int32_t> ids;
            for (int32_t id : CatStageConst::row(stage)) {
                // Ids index `placed` without a check, so every id in a row must lie from 0 to
                // CAT_COUNT() - 1. A cat is marked only when it is shown, and the mark also drops
                // a repeat within the same row.
                if (!placed[static_cast<size_t>(id)] && Shows(id)) {
                    placed[static_cast<size_t>(id)] = true;
                    ids.push_back(id);
                }
            }
            // Every set shows its count in the whole album, also when its cats all stand
            // under earlier places; a filter leaves out the places it shows no cat of.
            if (ids.empty() && filter != 0) {
                continue;
            }
            // Adds nothing when the template or the book is not set; the place's cards follow all
            // the same.
            AddSetTile(parent, stage);
            for (int32_t id : ids) {
                AddCard(parent, id);
            }
        }
    }
    // Done on each rebuild, so the labels always tell the filter and order that the cards were
    // just built with.
    UpdateControls();
    // The scroll view sits on the parent of ImageParent. The new list may be shorter than the old
    // one, so the offset goes back to 0 instead of staying at a place that may no longer exist.
    if (auto* view = ImageParent.require("CatReveal.ImageParent").parent()) {
        if (auto* scroll = view->getComponent<platform::ScrollView>()) {
            scroll->setOffset(0);
        }
    }
}

void CatReveal::AddCard(platform::GameObject& parent, int32_t id) {
    platform::Runtime& rt = runtime();
    const platform::GameObject& card = nekoTemplate.require("CatReveal.nekoTemplate");
    platform::GameObject& copy = rt.instantiate(card, &parent);
    // Noted at once, before the checks below can throw, so that a card left half filled is still
    // removed by the next rebuild.
    made_.push_back(copy.handle());
    platform::GameObject* img = copy.findChild("img");
    if (img == nullptr) {
        throw platform::MissingObjectError("card " + copy.path() + " of cat " + std::to_string(id) +
                                           " has no child named img");
    }
    const ImageLoader& loader = imgLoad.require("CatReveal.imgLoad");
    auto at = std::find(found_.begin(), found_.end(), id);
    const bool found = at != found_.end();
    SetSprite(*img, found ? loader.GetImageById(id) : loader.GetSilhouetteById(id));
    // An unfound card skips both calls, so its colour and marks stay as the template has them.
    if (found) {
        SetSpriteColor(*img, {1, 1, 1, 1});
        ShowMarks(copy, static_cast<size_t>(at - found_.begin()) >= seen_);
    }
    // Kakudai fills in no texts while its catId is negative, so the id has to be set on each copy.
    if (auto* enlarge = img->getComponent<Kakudai>()) {
        enlarge->catId = id;
    }
    SetCardTexts(copy, id, found);
}

namespace {

// A missing child or one without a Text is passed over, so a template may leave out labels it has
// no room for.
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
    // The number counts the other stages: a cat listed by three reads "Hides in: Bakery +2", and a
    // cat of one stage gets no suffix.
    if (stages.size() > 1) {
        caption += " +" + std::to_string(stages.size() - 1);
    }
    setText(card, "Caption", caption);
}

void CatReveal::AddSetTile(platform::GameObject& parent, int32_t stage) {
    const platform::GameObject* templ = setTemplate.get();
    const CatBook* cats = book.get();
    if (templ == nullptr || cats == nullptr) {
        return;
    }
    platform::GameObject& tile = runtime().instantiate(*templ, &parent);
    tile.setName("Set" + std::to_string(stage));
    made_.push_back(tile.handle());
    // Counted over all of found_, whatever the filter, so the tile's numbers need not equal the
    // number of cards under it.
    const SetTally t = setTally(stage, found_);
    setText(tile, "Place", cats->place(stage));
    setText(tile, "Count", std::to_string(t.found) + " of " + std::to_string(t.total));
    // The mark comes from the stored record, not from the tally. A set that has just been filled
    // therefore reads "30 of 30" without a mark until CelebrateSets records it and builds the
    // tiles again.
    const bool complete = CompletedSets::has(runtime().store(), stage);
    setText(tile, "Done", complete ? "Complete!" : "");
    if (platform::GameObject* mark = tile.findChild("Found")) {
        mark->setActive(complete);
    }
}

CatReveal::SetTally CatReveal::setTally(int32_t stage, const std::vector<int32_t>& found) {
    std::span<const int32_t> row = CatStageConst::row(stage);
    std::vector<int32_t> cats(row.begin(), row.end());
    // Sorted first because unique drops only neighbouring repeats: 4, 7, 4 becomes 4, 4, 7 and
    // then 4, 7, so the total is 2.
    std::sort(cats.begin(), cats.end());
    cats.erase(std::unique(cats.begin(), cats.end()), cats.end());
    SetTally t;
    t.total = static_cast<int32_t>(cats.size());
    for (int32_t id : cats) {
        t.found += std::find(found.begin(), found.end(), id) != found.end() ? 1 : 0;
    }
    return t;
}

// Records each newly filled set before it looks for the banner, so a set is celebrated at most
// once, and in a scene without a banner it is recorded silently.
void CatReveal::CelebrateSets() {
    platform::Runtime& rt = runtime();
    std::vector<std::string> places;
    for (int32_t stage = 1; stage <= CatStageConst::STAGE_COUNT; ++stage) {
        const SetTally t = setTally(stage, found_);
        // A stage without cats would otherwise pass as complete, with 0 of 0 found.
        if (t.total > 0 && t.found == t.total && !CompletedSets::has(rt.store(), stage)) {
            CompletedSets::add(rt.store(), stage);
            const CatBook* cats = book.get();
            places.push_back(cats != nullptr ? cats->place(stage)
                                             : "Stage " + std::to_string(stage));
        }
    }
    platform::GameObject* banner = celebration.get();
    if (places.empty() || banner == nullptr) {
        return;
    }
    std::string done;
    for (const std::string& place : places) {
        done += (done.empty() ? "" : ", ") + place;
    }
    if (platform::GameObject* line = banner->findChild("Line")) {
        if (auto* label = line->getComponent<platform::Text>()) {
            // The banner's line holds three places' names; more, as a restored
            // collection may complete at once, are counted.
            constexpr size_t kNamed = 3;
            std::string named;
            for (size_t i = 0; i < std::min(kNamed, places.size()); ++i) {
                named += (i == 0 ? "" : ", ") + places[i];
            }
            // Three places read "Set complete: A, B, C!", while five read "Sets complete: A, B, C
            // and 2 more!". The announcement below names all five.
            label->text = places.size() <= kNamed
                              ? "Set complete: " + done + "!"
                              : "Sets complete: " + named + " and " +
                                    std::to_string(places.size() - kNamed) + " more!";
        }
    }
    banner->setActive(true);
    rt.announce("Set complete: " + done);
    BuildCards();  // the tiles show the new marks
}

void CatReveal::UpdateControls() {
    static constexpr const char* kNames[] = {"All", "Found", "New"};
    for (int32_t k = 0; k < 3; ++k) {
        // The scene may set fewer than three labels; the size test keeps the index within the
        // list, and an unset handle is skipped.
        if (platform::Text* label = filterLabels.size() > static_cast<size_t>(k)
                                        ? filterLabels[static_cast<size_t>(k)].get()
                                        : nullptr) {
            // The chosen filter reads by its marks, not by colour alone.
            label->text = k == filter ? std::string("• ") + kNames[k] + " •" : kNames[k];
        }
    }
    if (platform::Text* label = sortLabel.get()) {
        label->text = byPlace ? "By place" : "By number";
    }
}

void CatReveal::ShowMarks(platform::GameObject& card, bool isNew) {
    // More than decoration: Kakudai reads whether this child is active to decide if the tapped cat
    // counts as found.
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

// Nothing here removes the keys that were set aside, so the warnings come again on each call for
// as long as the store lists them.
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
    // Copies the ids in list order, which the test for new cats in Shows and AddCard depends on.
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
    // An empty catalogue gives a share of 0 without asking FoundShare for a part of nothing.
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
