#pragma once

#include <deque>

#include "game/screen/MissRipple.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Ui.h"

namespace game {

// Keeps tapping at random from winning a stage. A miss costs nothing, but a
// burst of them (`misses` within `windowSeconds`) rests the picture for
// `restSeconds`: `cover` shows over it, catching every tap, and `countdown`
// says how long is left. A player who looks before tapping never meets it, and
// one who turned on the relaxed mode never does.
//
// Timeline: start → the relaxed setting is read; the cover hidden → each miss
// of `ripples` is noted, and those older than windowSeconds forgotten → the
// `misses`th → the cover shows and the misses are forgotten → every frame the
// countdown shows the whole seconds left → restSeconds later the cover hides.
class TapGuard : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<TapGuard>& type);

    platform::Handle<MissRipple> ripples;
    platform::Handle<platform::GameObject> cover;
    platform::Handle<platform::Text> countdown;  // optional
    int misses = 6;
    float windowSeconds = 3;
    float restSeconds = 4;

    bool resting() const { return restUntil_ >= 0; }
    // Relaxed, misses are not counted and a rest under way ends.
    void setRelaxed(bool on);

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    void missed();
    void rest();
    void showLeft(int seconds);

    bool relaxed_ = false;
    std::deque<double> missedAt_;
    double restUntil_ = -1;
    int shownLeft_ = -1;
};

}  // namespace game
