#pragma once

#include <cstdint>

#include "game/stage/SetAnswer.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Ui.h"

namespace game {

// Shows a question slot's found mark (a stamp that reads without colour) once
// the slot is found and its cat has had time to arrive, popping it in, and fades
// the slot's question picture behind the arrived cat.
//
// Timeline: every frame → slot `order` of `answer` not found yet: nothing →
// found: the time is noted → `delay` seconds later (the cat's flight) `mark`
// is switched on and scales from 1.5 down to 1 over popDuration, and the
// slot's picture fades to slotAlpha → it stays so for the rest of the stage,
// as the found flag does.
class FoundMark : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<FoundMark>& type);

    platform::Handle<SetAnswer> answer;
    int32_t order = 0;
    // Off in the scene until the slot is found.
    platform::Handle<platform::GameObject> mark;
    // The slot's question picture, optional; faded to `slotAlpha` with the mark.
    platform::Handle<platform::Image> slot;
    float slotAlpha = 0.3f;
    // From the find to the mark: the flight of the cat to its slot.
    float delay = 1.0f;
    float popDuration = 0.25f;

  protected:
    void onUpdate() override;

  private:
    double foundAt_ = -1;
};

}  // namespace game
