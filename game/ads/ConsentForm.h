#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

namespace game {

// The ad consent form of a screen: `form` shows whenever the ads facade wants
// the player's answer, before the first ad request where the network requires
// it or when the player opens their privacy choices. Its two buttons, of equal
// weight, call Agree (personalized ads) and Decline (non-personalized ads);
// either answer is kept and hides the form. Review opens it again.
//
// Timeline: every frame → the form shown while the facade wants it. A scene
// load takes the form away; the next screen's form shows the same question.
class ConsentForm : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<ConsentForm>& type);

    platform::Handle<platform::GameObject> form;

    void Agree();
    void Decline();
    void Review();

  protected:
    void onUpdate() override;
};

}  // namespace game
