#include "platform/Layout.h"

#include <algorithm>

#include "platform/GameObject.h"

namespace platform {

void GridLayout::onUpdate() {
    if (gameObject().children().size() != arranged_) {
        arrange();
    }
}

void GridLayout::arrange() {
    GameObject& self = gameObject();
    const auto& children = self.children();
    arranged_ = children.size();
    int cols = std::max(1, columns);
    int rows = (static_cast<int>(children.size()) + cols - 1) / cols;
    Vec2 step = cellSize + spacing;
    RectData& own = self.rect();
    float height = padding.y + static_cast<float>(rows) * step.y - (rows > 0 ? spacing.y : 0);
    // Content hangs from its parent's top edge, so its height is its size delta.
    own.sizeDelta.y = std::max(0.0f, height);
    for (size_t i = 0; i < children.size(); ++i) {
        GameObject& child = *children[i];
        RectData& r = child.rect();
        int col = static_cast<int>(i) % cols;
        int row = static_cast<int>(i) / cols;
        r.anchorMin = {0, 1};
        r.anchorMax = {0, 1};
        r.pivot = {0.5f, 0.5f};
        r.sizeDelta = cellSize;
        r.anchoredPosition = {padding.x + static_cast<float>(col) * step.x + cellSize.x * 0.5f,
                              -(padding.y + static_cast<float>(row) * step.y + cellSize.y * 0.5f)};
    }
}

}  // namespace platform
