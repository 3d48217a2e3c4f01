/*
 * Flips a setting held in the store and brings the label, the guard and the announcement in line
 * with it. The component keeps no copy: Flip and showChoice both read the store through relaxed().
 */
#include "game/menu/RelaxedChoice.h"

#include "game/progress/SaveKey.h"
#include "platform/ComponentRegistry.h"
#include "platform/PersistentStore.h"
#include "platform/Runtime.h"

namespace game {

namespace {

// Only 1 counts as on; a missing key or another number reads as off, and the next Flip writes 1.
bool relaxed(const platform::PersistentStore& store) {
    return store.getInt(SaveKey::SETTINGS_RELAXED, 0) == 1;
}

const char* wordsFor(bool on) {
    return on ? "Relaxed: on" : "Relaxed: off";
}

}  // namespace

void RelaxedChoice::describe(platform::ComponentTypeBuilder<RelaxedChoice>& type) {
    type.field("label", &RelaxedChoice::label)
        .field("guard", &RelaxedChoice::guard)
        .method("Flip", &RelaxedChoice::Flip);
}

void RelaxedChoice::onStart() {
    showChoice();
}

void RelaxedChoice::Flip() {
    platform::Runtime& rt = runtime();
    const bool on = !relaxed(rt.store());
    rt.store().setInt(SaveKey::SETTINGS_RELAXED, on ? 1 : 0);
    // A failed save is logged by the store; the choice is saved with the next one.
    (void)rt.store().save();
    if (TapGuard* g = guard.get()) {
        g->setRelaxed(on);
    }
    // Must follow setInt, as the label's words are read back from the store.
    showChoice();
    rt.announce(wordsFor(on));
}

void RelaxedChoice::showChoice() {
    if (platform::Text* text = label.get()) {
        text->text = wordsFor(relaxed(runtime().store()));
    }
}

}  // namespace game
