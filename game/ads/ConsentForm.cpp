/*
 * Keeps the form object's active state equal to what the ads facade wants, checked every frame and
 * again right after each button operation.
 */
#include "game/ads/ConsentForm.h"

#include "platform/ComponentRegistry.h"
#include "platform/Runtime.h"

namespace game {

void ConsentForm::describe(platform::ComponentTypeBuilder<ConsentForm>& type) {
    type.field("form", &ConsentForm::form)
        .method("Agree", &ConsentForm::Agree)
        .method("Decline", &ConsentForm::Decline)
        .method("Review", &ConsentForm::Review);
}

void ConsentForm::onUpdate() {
    platform::GameObject* shown = form.get();
    bool wanted = runtime().ads().consentFormWanted();
    // An absent form is skipped, and setActive runs only when the state differs.
    if (shown != nullptr && shown->activeSelf() != wanted) {
        shown->setActive(wanted);
    }
}

void ConsentForm::Agree() {
    runtime().ads().answerConsent(true);
    // Updates the form within this call instead of at the next frame.
    onUpdate();
}

void ConsentForm::Decline() {
    runtime().ads().answerConsent(false);
    onUpdate();
}

void ConsentForm::Review() {
    runtime().ads().reviewConsent();
    onUpdate();
}

}  // namespace game
