/*
 * Sizes and places UI rectangles by writing their RectData directly. The grid sets its children's
 * rectangles and its own height, and its update does nothing until the child count or, with
 * fitColumns, the width differs from the last pass. The two screen fitters work from the main
 * camera and fit again on each update. They read their proportions or width in onStart before the
 * first fit, because fitting overwrites the size delta those come from.
 */
#include "platform/Layout.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Ui.h"

namespace platform {

// Only these two changes are noticed here: after changing cellSize, spacing, padding or columns,
// call arrange().
void GridLayout::onUpdate() {
    if (gameObject().children().size() != arranged_ ||
        (fitColumns && gameObject().rectSize().x != arrangedWidth_)) {
        arrange();
    }
}

int GridLayout::columnCount() const {
    if (!fitColumns) {
        return std::max(1, columns);
    }
    float width = gameObject().rectSize().x - 2 * padding.x;
    float step = cellSize.x + spacing.x;
    // The last column needs no spacing after it, so one spacing is added before dividing: a width
    // of 580 with cells of 180 and spacing of 20 gives 600 / 200 = 3 columns.
    return step > 0 ? std::max(1, static_cast<int>((width + spacing.x) / step)) : 1;
}

void GridLayout::arrange() {
    GameObject& self = gameObject();
    const auto& children = self.children();
    arranged_ = children.size();
    arrangedWidth_ = self.rectSize().x;
    int cols = columnCount();
    // Rounds up: 11 children in 5 columns make 15 / 5 = 3 rows, and no children make none.
    int rows = (static_cast<int>(children.size()) + cols - 1) / cols;
    Vec2 step = cellSize + spacing;
    RectData& own = self.rect();
    float height = padding.y + static_cast<float>(rows) * step.y - (rows > 0 ? spacing.y : 0);
    // Content hangs from its parent's top edge, so its height is its size delta.
    own.sizeDelta.y = std::max(0.0f, height);
    float left = padding.x;
    if (fitColumns) {
        float used = static_cast<float>(cols) * step.x - spacing.x;
        // A row wider than the object starts at the left padding. Width 1000 with the default
        // cells holds 5 columns using 980, so left is 10.
        left = std::max(padding.x, (arrangedWidth_ - used) * 0.5f);
    }
    for (size_t i = 0; i < children.size(); ++i) {
        GameObject& child = *children[i];
        RectData& r = child.rect();
        int col = static_cast<int>(i) % cols;
        int row = static_cast<int>(i) / cols;
        r.anchorMin = {0, 1};
        r.anchorMax = {0, 1};
        r.pivot = {0.5f, 0.5f};
        r.sizeDelta = cellSize;
        // The pivot is the cell's centre, hence the half cells, and y is negative because it runs
        // down from the top anchor. With the default cells in 5 columns, child 6 is at column 1,
        // row 1: (290, -290).
        r.anchoredPosition = {left + static_cast<float>(col) * step.x + cellSize.x * 0.5f,
                              -(padding.y + static_cast<float>(row) * step.y + cellSize.y * 0.5f)};
    }
}

void CoverScreen::onStart() {
    Vec2 size = gameObject().rect().sizeDelta;
    aspect_ = size.y > 0 ? size.x / size.y : 0;
    fit();
}

void CoverScreen::fit() {
    GameObject& self = gameObject();
    const Camera* cam = self.runtime().mainCamera();
    if (aspect_ <= 0 || cam == nullptr) {
        return;
    }
    Vec2 screen = self.runtime().screenSize();
    Vec2 shown = screen * (1 / cam->pixelsPerUnit(screen));
    RectData& r = self.rect();
    r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
    // The side that would fall short decides. If 1600 x 900 is shown and the aspect is 1.5, the
    // size is 1600 x 1067 and the extra height runs off the screen.
    r.sizeDelta = shown.x / shown.y > aspect_ ? Vec2{shown.x, shown.x / aspect_}
                                              : Vec2{shown.y * aspect_, shown.y};
    // Parents are neither scaled nor turned: moving by the world distance is enough.
    Vec2 off = cam->gameObject().worldPosition().xy() - self.worldPosition().xy();
    r.anchoredPosition = r.anchoredPosition + off;
}

void WidenToScreen::onStart() {
    baseWidth_ = gameObject().rect().sizeDelta.x;
    fit();
}

void WidenToScreen::fit() {
    GameObject& self = gameObject();
    const Camera* cam = self.runtime().mainCamera();
    if (cam == nullptr) {
        return;
    }
    Vec2 screen = self.runtime().screenSize();
    float shown = screen.x / cam->pixelsPerUnit(screen);
    // As far as the nearer edge of the screen on either side.
    float off = std::abs(self.worldPosition().x - cam->gameObject().worldPosition().x);
    // std::clamp needs its upper bound not below its lower one, hence the max: a maxWidth under
    // the starting width leaves the width as it was.
    float width = std::clamp(shown - 2 * off, baseWidth_, std::max(baseWidth_, maxWidth));
    self.rect().sizeDelta.x = width;
    const bool wider = width > baseWidth_ + 0.5f;
    for (Handle<GameObject>& h : wings) {
        if (GameObject* wing = h.get(); wing != nullptr && wing->activeSelf() != wider) {
            wing->setActive(wider);
        }
    }
}

}  // namespace platform
