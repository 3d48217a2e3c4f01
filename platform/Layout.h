#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

// Arranges the children of its object in rows of `columns` cells from the top
// left, and sizes its own rectangle to fit them, so that a scroll view knows
// how far its content reaches. It arranges again whenever the number of
// children changes.
class GridLayout : public Component {
  public:
    Vec2 cellSize{180, 180};
    Vec2 spacing{20, 20};
    Vec2 padding{0, 0};  // left, top
    int columns = 5;

    void arrange();

  protected:
    void onStart() override { arrange(); }
    void onUpdate() override;

  private:
    size_t arranged_ = static_cast<size_t>(-1);
};

}  // namespace platform
