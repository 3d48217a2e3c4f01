#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/PersistentStore.h"
#include "platform/ZoomView.h"

namespace game {

class Hint;
class SetAnswer;

// Teaches a new player the stage, each tip once (until the player asks for
// them again): first the cats to find, then that they are tapped in the
// picture; the hint button drawing attention after `nudgeSeconds` without a
// find; and, the first time a question cat shows small, how to zoom. The tips
// take no taps: every tap goes through to the stage beneath. Each is marked
// shown in the store as it first shows.
//
// Timeline, in play time (a pause stops it): start → "find these cats" (unless
// shown before) → a press or `tipSeconds` → "tap them in the picture" → a
// press, a find or `tipSeconds` → gone. Once no coach tip shows, a small
// unfound question cat → the zoom tip, until the view zooms, a find or
// 1.5 × `tipSeconds`. `nudgeSeconds` after the start or the last find, with
// the hint ready → the hint button pulses until it is pressed, a find, or
// `nudgeSeconds` more.
class StageTips : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<StageTips>& type);

    static constexpr const char* kFindTipKey = "whisker_hunt_tip_find_shown";
    static constexpr const char* kHintTipKey = "whisker_hunt_tip_hint_shown";
    static constexpr const char* kZoomTipKey = "whisker_hunt_tip_zoom_shown";
    // Every tip shows again, from the next stage on.
    static void ShowAgain(platform::PersistentStore& store);

    platform::Handle<SetAnswer> answer;
    platform::Handle<Hint> hint;
    platform::Handle<platform::ZoomView> view;  // optional: no zoom tip without it
    platform::Handle<platform::GameObject> findTip;
    platform::Handle<platform::GameObject> tapTip;
    platform::Handle<platform::GameObject> zoomTip;
    float tipSeconds = 4;
    float nudgeSeconds = 20;

    bool nudging() const { return nudgeSince_ >= 0; }

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    enum class Coach { None, Find, Tap };

    int foundCount() const;
    bool smallCatShows() const;
    bool pressed() const;
    void showCoach(Coach step, double now);
    void updateZoomTip(double now, bool found);
    void updateNudge(double now, bool found);
    void endNudge();
    bool firstTime(const char* key);

    Coach coach_ = Coach::None;
    double coachSince_ = 0;
    double zoomSince_ = -1;  // -1: the zoom tip does not show
    float zoomAt_ = 1;
    double nudgeSince_ = -1;  // -1: the hint button is left alone
    double lastFindAt_ = 0;
    int found_ = 0;
};

}  // namespace game
