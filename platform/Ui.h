#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Resources.h"

namespace platform {

// A picture on a UI element, tinted by its colour. Only elements with an
// image that is a raycast target catch taps.
class Image : public Component {
  public:
    std::shared_ptr<const Sprite> sprite;
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
};

// Where a text's lines stand across its element: against its left edge, in
// its middle or against its right edge.
enum class TextAlign { Left, Center, Right };

// A line of text on a UI element, wrapped between words at the element's
// width and centred on it from top to bottom.
class Text : public Component {
  public:
    std::string text;
    float fontSize = 48;
    Color color{0, 0, 0, 1};
    TextAlign align = TextAlign::Center;
    // A word wider than the element is cut short with an ellipsis rather than
    // running past its edges.
    bool ellipsis = false;
};

// A list of no-argument callbacks. Calls made while it runs see the listeners
// as they stood when it started.
class Event {
  public:
    using Listener = std::function<void()>;

    void addListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    size_t listenerCount() const { return listeners_.size(); }
    const std::vector<Listener>& listeners() const { return listeners_; }
    void invoke() const;

  private:
    std::vector<Listener> listeners_;
};

// A tappable element. Its click calls first the calls set in the scene, then
// the listeners added at run time, in the order they were added.
class Button : public Component {
  public:
    // A call set in the scene: a named operation of a component.
    struct SceneCall {
        Handle<Component> target;
        std::string method;
        std::function<void(Component&)> invoke;
    };

    Button() = default;
    // A copy keeps the calls set in the scene; listeners added at run time
    // capture the original and stay with it.
    Button(const Button& other)
        : Component(other),
          interactable(other.interactable),
          sceneCalls(other.sceneCalls),
          shortcut(other.shortcut) {}

    bool interactable = true;
    std::vector<SceneCall> sceneCalls;
    // A key (by its name, see KeyEvent) that clicks the button while it shows.
    std::string shortcut;
    Event onClick;

    // What a completed tap does.
    void click();
};

// A layer that takes the player's whole attention while it shows (a panel
// over a dimmed screen): the topmost one that shows is all that input reaches.
// A press that began outside it ends, and key shortcuts and a zoom view's keys
// answer only within it.
class Modal : public Component {};

// Clips what stands below it to its own rectangle: nothing outside it is
// drawn or catches taps.
class RectMask : public Component {};

// Receives a finger or mouse drag that started on its object or below it.
// Once a press moves far enough to count as a drag, it no longer clicks.
class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void beginDrag() = 0;
    virtual void drag(Vec2 screenDelta) = 0;  // pixels, y down
    virtual void endDrag() = 0;
};

// A drag handler that also takes two-finger pinches, wheel turns and taps over
// its object. A second finger on the same handler turns a drag into a pinch;
// a pinch never clicks.
class ZoomHandler : public DragHandler {
  public:
    // The fingers' midpoint moved from `from` to `to` (pixels) while their
    // spread changed by `factor`.
    virtual void pinch(Vec2 from, Vec2 to, float factor) = 0;
    virtual void wheel(Vec2 at, float notches) = 0;
    // A press released without dragging; it may have clicked a button as well.
    virtual void tap(Vec2 at) = 0;
};

// Receives a press that ended without moving far, at the point of release
// (pixels, origin top left), where no button took it.
class TapHandler {
  public:
    virtual ~TapHandler() = default;
    virtual void tap(Vec2 screenPoint) = 0;
};

// A viewport whose content the player drags up and down, with inertia after
// release and clamped at both ends. The content hangs from the viewport's top
// edge; its anchored y is how far it has been scrolled.
class ScrollView : public Component, public DragHandler {
  public:
    Handle<GameObject> content;
    float decelerationRate = 0.135f;  // share of the speed kept after one second
    // How far one notch of a mouse wheel scrolls, in the content's units; 0: one row of the
    // content's GridLayout (a cell and its spacing), or 120 without one.
    float wheelStep = 0;

    float offset() const;
    float maxOffset() const;
    void setOffset(float offset);
    float velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }

    void beginDrag() override;
    void drag(Vec2 screenDelta) override;
    void endDrag() override;
    // `notches` turned away from the player scroll back towards the top.
    void wheel(float notches);

  protected:
    void onUpdate() override;

  private:
    float worldUnitsPerPixel() const;

    float velocity_ = 0;
    float pending_ = 0;  // drag distance since the last frame, world units
    bool dragging_ = false;
};

// An on/off switch: its button calls Flip. The label says "On" or "Off", so
// the state never rests on a colour alone.
class Toggle : public Component {
  public:
    bool isOn = true;
    Handle<Text> label;
    // A child that stands at the toggle's right end while on and its left end
    // while off, the label on its other side: the state reads by shape.
    Handle<GameObject> knob;
    Event onValueChanged;

    void Flip() { set(!isOn); }
    // Sets the state and shows it; listeners hear of it only when `notify`.
    void set(bool on, bool notify = true);
};

// A level from 0 to 1 that the player drags left and right along the
// slider's own width, or taps at a point of it; `knob` (a child) shows where
// it stands.
class Slider : public Component, public DragHandler, public TapHandler {
  public:
    float value = 0.5f;
    Handle<GameObject> knob;
    Event onValueChanged;

    // Sets the level (clamped) and moves the knob; listeners hear of it only when `notify`.
    void set(float level, bool notify = true);

    void beginDrag() override {}
    void drag(Vec2 screenDelta) override;
    void endDrag() override {}
    void tap(Vec2 screenPoint) override;

  protected:
    void onStart() override { set(value, false); }
};

// The view onto the world. The main camera fits `viewSize` world units into
// the screen by its short side, keeping their proportions; on the long side
// the screen shows more of the world than `viewSize`.
class Camera : public Component {
  public:
    Vec2 viewSize{1080, 1920};
    bool main = true;

    float pixelsPerUnit(Vec2 screen) const;
    // A screen point (pixels, origin top left) at `depth` units in front of the camera.
    Vec3 screenToWorldPoint(Vec3 screenPoint, Vec2 screen) const;
    Vec2 worldToScreenPoint(Vec3 world, Vec2 screen) const;
};

}  // namespace platform
