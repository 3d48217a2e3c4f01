#include "game/menu/ShowTipsAgain.h"

#include "game/stage/StageTips.h"
#include "platform/ComponentRegistry.h"
#include "platform/Runtime.h"

namespace game {

void ShowTipsAgain::describe(platform::ComponentTypeBuilder<ShowTipsAgain>& type) {
    type.field("label", &ShowTipsAgain::label).method("Reset", &ShowTipsAgain::Reset);
}

void ShowTipsAgain::Reset() {
    platform::PersistentStore& store = runtime().store();
    StageTips::ShowAgain(store);
    // A failed save is logged by the store; the change goes with the next one.
    (void)store.save();
    if (platform::Text* text = label.get()) {
        text->text = "Tips will show again";
    }
    runtime().announce("Tips will show again");
}

}  // namespace game
