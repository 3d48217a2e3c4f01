#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

namespace game {

// Leaves a short-lived copy of an effect wherever a new touch lands: one per
// frame at most, for the first finger of the frame's touch list, and only in
// the frame it touched down. Mouse input never counts.
//
// Timeline: every frame → no touch, or the first one did not begin in this
// frame: nothing → its screen point at depth 3 through the main camera → a
// copy of effectTemplate there, under `parent` → the copy is destroyed
// deleteTime seconds later. Copies outlive neither their scene nor that time.
class TapParticle : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<TapParticle>& type);

    // Copied at each new touch; it has to play by itself when it is created.
    platform::Handle<platform::GameObject> effectTemplate;
    // Where the copies go; empty: the top level of the scene.
    platform::Handle<platform::GameObject> parent;
    float deleteTime = 1.0f;

  protected:
    // Asks for the effect's picture ahead: a first touch on a slow device
    // would otherwise end before its picture arrives, and show nothing.
    void onStart() override;
    void onUpdate() override;
};

}  // namespace game
