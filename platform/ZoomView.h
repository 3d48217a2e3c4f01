#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Ui.h"

namespace platform {

// A viewport onto a picture that the player zooms and pans: a pinch zooms
// about the fingers' midpoint, one finger or the mouse drags the zoomed
// picture, a double tap zooms in at that point or back out, and the wheel
// zooms about the mouse; the keys "+" and "-" zoom about the middle and the
// arrows pan by a fifth of the view. `content` is a child with the viewport's own size;
// the view scales and shifts it, eases towards where it was sent, and never
// shows anything beyond its edges.
//
// Whatever in the picture starts an animation of its own (a find flying off
// to the question bar) leaves the picture for `lifted`, keeping where and how
// large it shows, so that the view's moves no longer carry it along.
class ZoomView : public Component, public ZoomHandler {
  public:
    Handle<GameObject> content;
    Handle<GameObject> lifted;
    float maxZoom = 3;
    float doubleTapZoom = 2;
    float wheelStep = 1.25f;  // zoom factor per wheel notch
    float easeRate = 12;      // share of the way left covered per second, as a rate
    float doubleTapSeconds = 0.35f;

    float zoom() const { return zoom_; }
    Vec2 pan() const { return pan_; }  // the content's shift, in the view's own units
    float targetZoom() const { return targetZoom_; }
    bool settled() const;

    // Eases to `zoom` about a screen point, which keeps its place on the screen.
    void zoomAt(Vec2 screenPoint, float zoom);
    // Eases to at least `zoom`, and centres a world point as far as the edges allow.
    void focus(Vec2 worldPoint, float zoom);
    // Eases back to the whole picture.
    void reset();

    void beginDrag() override;
    void drag(Vec2 screenDelta) override;
    void endDrag() override;
    void pinch(Vec2 from, Vec2 to, float factor) override;
    void wheel(Vec2 at, float notches) override;
    void tap(Vec2 at) override;

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    Vec2 toLocal(Vec2 screenPoint) const;
    Vec2 clampPan(float zoom, Vec2 pan) const;
    // The shift that keeps `local` (view units) in place when going from zoom/pan to `zoom`.
    static Vec2 panAbout(Vec2 local, float fromZoom, Vec2 fromPan, float toZoom);
    void setNow(float zoom, Vec2 pan);
    void apply();
    void liftAnimated();
    void followKeys();

    float zoom_ = 1;
    Vec2 pan_{};
    float targetZoom_ = 1;
    Vec2 targetPan_{};
    double lastTapAt_ = -1;
    Vec2 lastTap_{};
};

}  // namespace platform
