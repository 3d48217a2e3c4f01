/*
 * Fills the list of places with one row per stage and lets each row open its stage. The rows are
 * built once at start from the saved finds and the constant stage table, so the counts are those
 * of that moment. Each row is told its stage number, which PlaceButton later passes to the
 * MoveStage on the same object.
 */
#include "game/stage/PlaceList.h"

#include <algorithm>
#include <set>
#include <string>

#include "game/progress/RevealStore.h"
#include "game/stage/CatStageConst.h"
#include "game/stage/MoveStage.h"
#include "platform/ComponentRegistry.h"
#include "platform/Errors.h"
#include "platform/Runtime.h"
#include "platform/Ui.h"

namespace game {

void PlaceList::describe(platform::ComponentTypeBuilder<PlaceList>& type) {
    type.field("rowTemplate", &PlaceList::rowTemplate)
        .field("parent", &PlaceList::parent)
        .field("book", &PlaceList::book);
}

PlaceList::Tally PlaceList::tally(int32_t stage, const std::vector<int32_t>& found) {
    const std::span<const int32_t> row = CatStageConst::row(stage);
    // A set, because a row may repeat an id: stage 10 has 30 entries but 29 different cats, and
    // counting entries would make the total unreachable.
    const std::set<int32_t> cats(row.begin(), row.end());
    Tally t;
    t.total = static_cast<int32_t>(cats.size());
    // Goes through the stage's cats, not the finds, so cats found elsewhere are not counted.
    for (int32_t id : cats) {
        t.found += std::find(found.begin(), found.end(), id) != found.end() ? 1 : 0;
    }
    return t;
}

std::string PlaceList::countText(Tally t) {
    // The first test keeps an empty stage from reading as complete, since 0 equals 0. A tally of
    // 29 out of 29 gives "All 29 cats found", and 5 out of 29 gives "5 of 29 cats found".
    if (t.total > 0 && t.found == t.total) {
        return "All " + std::to_string(t.total) + " cats found";
    }
    return std::to_string(t.found) + " of " + std::to_string(t.total) + " cats found";
}

namespace {

// A row without that child, or a child without a Text, is left as it is, so a template may omit
// any of the labels.
void setText(platform::GameObject& row, const char* child, const std::string& text) {
    if (platform::GameObject* o = row.findChild(child)) {
        if (auto* label = o->getComponent<platform::Text>()) {
            label->text = text;
        }
    }
}

}  // namespace

void PlaceList::onStart() {
    platform::Runtime& rt = runtime();
    // Read once before the loop, so every row is counted against the same finds.
    const CatIdList list = RevealStore::readOrSetAside(rt.store());
    const std::vector<int32_t> found(list.ids().begin(), list.ids().end());
    platform::GameObject& under = parent.require("PlaceList.parent");
    const platform::GameObject& templ = rowTemplate.require("PlaceList.rowTemplate");
    const CatBook* places = book.get();
    for (int32_t stage = 1; stage <= CatStageConst::STAGE_COUNT; ++stage) {
        platform::GameObject& row = rt.instantiate(templ, &under);
        row.setName("Place" + std::to_string(stage));
        // Without a book the title still names the stage, as in "7. Stage 7", and the level stays
        // blank.
        const std::string name =
            places != nullptr ? places->place(stage) : "Stage " + std::to_string(stage);
        setText(row, "Title", std::to_string(stage) + ". " + name);
        setText(row, "Level", places != nullptr ? places->level(stage) : std::string());
        setText(row, "Count", countText(tally(stage, found)));
        if (platform::GameObject* thumb = row.findChild("Thumb")) {
            if (auto* image = thumb->getComponent<platform::Image>()) {
                image->sprite =
                    rt.resources().loadSprite("UI/stage_thumb_" + std::to_string(stage));
            }
        }
        if (auto* button = row.getComponent<PlaceButton>()) {
            // Each copy needs its own number; otherwise it would keep the template's, and Play
            // would open that stage from every row.
            button->stage = stage;
        }
    }
}

void PlaceButton::describe(platform::ComponentTypeBuilder<PlaceButton>& type) {
    type.field("stage", &PlaceButton::stage).method("Play", &PlaceButton::Play);
}

void PlaceButton::Play() {
    MoveStage* move = gameObject().getComponent<MoveStage>();
    if (move == nullptr) {
        throw platform::MissingObjectError("place row " + gameObject().path() +
                                           " has no MoveStage to open stage " +
                                           std::to_string(stage));
    }
    // MoveToStage does the range check, records the stage and requests the scene.
    move->MoveToStage(stage);
}

}  // namespace game
