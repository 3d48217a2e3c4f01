#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace platform {

// Arranges the children of its object in rows of `columns` cells from the top
// left, and sizes its own rectangle to fit them, so that a scroll view knows
// how far its content reaches. It arranges again whenever the number of
// children changes. With `fitColumns` it takes as many columns as its width
// holds (at least one) and centres them, arranging again when the width changes.
class GridLayout : public Component {
  public:
    Vec2 cellSize{180, 180};
    Vec2 spacing{20, 20};
    Vec2 padding{0, 0};  // left, top
    int columns = 5;
    bool fitColumns = false;

    void arrange();
    // The columns in use: `columns`, or what the width holds with fitColumns.
    int columnCount() const;

  protected:
    void onStart() override { arrange(); }
    void onUpdate() override;

  private:
    size_t arranged_ = static_cast<size_t>(-1);
    float arrangedWidth_ = -1;
};

// Keeps an element's proportions (as its size delta gives them at start) and
// sizes it to cover all that the main camera shows, centred on it, wherever
// its parent stands: a background picture bleeds to every edge of any screen
// without being stretched.
class CoverScreen : public Component {
  public:
    void fit();

  protected:
    void onStart() override;
    void onUpdate() override { fit(); }

  private:
    float aspect_ = 0;  // width over height
};

// Widens an element, centred where it stands, across as much of what the main
// camera shows as it can without leaving it: from its width at start up to
// `maxWidth`. `wings`, what stands in it beyond its first width, are on only
// while it is wider than that, so that a screen which never shows them never
// draws or fetches their pictures (off in the scene file, they never wake up
// on such a screen). A zoom view so widened pans over the wider picture.
class WidenToScreen : public Component {
  public:
    float maxWidth = 0;
    std::vector<Handle<GameObject>> wings;

    void fit();

  protected:
    void onStart() override;
    void onUpdate() override { fit(); }

  private:
    float baseWidth_ = 0;
};

}  // namespace platform
