/*
 * Steps a stored choice through three values and moves the stage buttons on screen to match. Next
 * stores the number, then reads it back through StageButtonPlace::chosen, so placement, label and
 * announcement all rest on the stored choice.
 */
#include "game/menu/StageButtonsChoice.h"

#include <string>
#include <vector>

#include "game/screen/StageButtonPlace.h"
#include "platform/ComponentRegistry.h"
#include "platform/Runtime.h"

namespace game {

namespace {

// Top shares the final return, so a value outside the three cases also reads as top.
const char* wordsFor(StageButtons where) {
    switch (where) {
        case StageButtons::Bottom:
            return "Buttons: bottom";
        case StageButtons::BottomLeftHanded:
            return "Buttons: bottom, left hand";
        case StageButtons::Top:
            break;
    }
    return "Buttons: top";
}

}  // namespace

void StageButtonsChoice::describe(platform::ComponentTypeBuilder<StageButtonsChoice>& type) {
    type.field("label", &StageButtonsChoice::label).method("Next", &StageButtonsChoice::Next);
}

void StageButtonsChoice::onStart() {
    showChoice();
}

void StageButtonsChoice::Next() {
    platform::Runtime& rt = runtime();
    // The remainder wraps the choice: 0 gives 1, 1 gives 2, 2 gives 0. The 3 has to match the
    // number of places, or an added one is never reached.
    const int next = (static_cast<int>(StageButtonPlace::chosen(rt.store())) + 1) % 3;
    rt.store().setInt(StageButtonPlace::kStoreKey, next);
    // A failed save is logged by the store; the choice is saved with the next one.
    (void)rt.store().save();
    const StageButtons where = StageButtonPlace::chosen(rt.store());
    // Gathered first and placed afterwards, so whatever Place() changes happens outside the walk
    // over the objects.
    std::vector<StageButtonPlace*> places;
    rt.forEachObject([&](const platform::GameObject& o) {
        if (auto* place = o.getComponent<StageButtonPlace>()) {
            places.push_back(place);
        }
    });
    for (StageButtonPlace* place : places) {
        place->Place(where);
    }
    showChoice();
    rt.announce(wordsFor(where));
}

void StageButtonsChoice::showChoice() {
    if (platform::Text* text = label.get()) {
        text->text = wordsFor(StageButtonPlace::chosen(runtime().store()));
    }
}

}  // namespace game
