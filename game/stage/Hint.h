#pragma once

#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Resources.h"
#include "platform/Ui.h"
#include "platform/ZoomView.h"

namespace game {

class SetAnswer;

// The stage's hint button. A press circles one question cat not found yet,
// the first in slot order, with a pulsing ring for `showSeconds`; if the cat
// shows small, the view zooms to it first, and if it lies outside the view,
// the view brings it in. Then the button rests for `restSeconds`, its ring
// filling up as the rest runs out; presses meanwhile do nothing. A hint costs
// nothing.
//
// Timeline: start → ring and fill hidden. ShowHint (a click) → the view sent
// towards the cat, ring shown. Every frame while it shows → the ring follows
// the cat and pulses; at `showSeconds`, or as soon as the cat is found, the
// ring hides and the rest begins. Every frame of the rest → the fill's picture
// for the share gone by; at `restSeconds` the fill hides and the button is ready.
class Hint : public platform::Component {
  public:
    static constexpr int kFillSteps = 12;  // pictures "UI/hint_fill_0" to "UI/hint_fill_12"

    static void describe(platform::ComponentTypeBuilder<Hint>& type);

    platform::Handle<SetAnswer> answer;
    platform::Handle<platform::GameObject> ring;  // shown around the cat
    platform::Handle<platform::GameObject> fill;  // on the button, an Image
    platform::Handle<platform::ZoomView> view;    // optional
    float showSeconds = 3;
    float restSeconds = 30;
    float smallSize = 220;  // world units: a cat showing smaller than this is zoomed to

    void ShowHint();

    // How large an object shows in the world: its rectangle under every scale above it.
    static platform::Vec2 shownSize(const platform::GameObject& o);

    bool ready() const { return state_ == State::Ready; }
    bool showing() const { return state_ == State::Showing; }
    // How far the rest has run, 0 to 1; 1 when the button is ready.
    float restProgress() const;
    // The cat the ring circles, or null.
    platform::GameObject* target() const { return target_.get(); }

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    enum class State { Ready, Showing, Resting };

    platform::GameObject* unfoundCat(int32_t& order) const;
    void placeRing(platform::GameObject& cat, double sinceShown);
    void bringIntoView(platform::GameObject& cat);
    void rest();
    void showFill(int step);

    State state_ = State::Ready;
    double since_ = 0;
    int32_t order_ = -1;
    platform::Handle<platform::GameObject> target_;
    int fillStep_ = -1;
};

}  // namespace game
