#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Ui.h"

namespace game {

// A button of the settings that has every stage tip show again, from the
// next stage on: a click calls Reset, which also says so on `label`.
class ShowTipsAgain : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<ShowTipsAgain>& type);

    platform::Handle<platform::Text> label;  // optional

    void Reset();
};

}  // namespace game
