#pragma once

// What makes each stage its own place: its theme row (place, light, palette,
// mirrored layout) and the surfaces its picture draws, on which props and cats
// rest. Shared by the scene writer and the background painter, so
// that what stands in a scene stands on what the picture shows. Plain data.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "content/Themes.h"

namespace content {

// How far the picture runs on past each side edge of its 1080 units, for
// screens wider than 9:16 (a 3:4 canvas is 1440 wide). Nothing of the play
// stands there: cats keep to the 1080, so a phone misses none of them.
inline constexpr float kWingWidth = 180;

// A place to stand: the top edge at picture row `y` (0 at the top of the
// 1080 x 1920 picture) from column x0 to x1. `depth` scales what stands on it:
// 1 on the near floor, smaller further away.
struct Surface {
    float y;
    float x0;
    float x1;
    float depth;
    bool shelf;  // drawn by the picture as a plank or ledge
};

struct StageLook {
    int stage = 1;
    int theme = 0;  // its row in kThemes
    const Light* light = &kDaylight;
    bool mirrored = false;
    float hue = 0;  // palette shift of the picture, in turns
    std::vector<Surface> surfaces;
};

inline StageLook stageLook(int32_t stage) {
    StageLook s;
    s.stage = stage;
    s.theme = (stage - 1 + kThemeCount) % kThemeCount;
    const Theme& theme = kThemes[s.theme];
    s.light = theme.light;
    s.mirrored = theme.mirrored;
    s.hue = theme.hue;
    const float ground = theme.ground;
    // Four ground rows from the far edge of the floor to the bottom of the picture.
    const float near = 1815;
    const float far = std::min(std::max(ground + 60, 1290.0f), 1450.0f);
    for (int r = 0; r < 4; ++r) {
        const float t = static_cast<float>(r) / 3;
        s.surfaces.push_back({far + (near - far) * t, 30, 1050, 0.72f + 0.36f * t, false});
    }
    for (const Shelf& f : theme.shelves) {
        s.surfaces.push_back({f.y, f.x0, f.x1, 0.6f, true});
    }
    if (s.mirrored) {
        for (Surface& f : s.surfaces) {
            const float x0 = 1080 - f.x1;
            f.x1 = 1080 - f.x0;
            f.x0 = x0;
        }
    }
    return s;
}

// Whether something whose foot is at picture row `row`, at column `x`, stands on
// the picture: on the floor (the ground rows span it) or on a shelf.
inline bool restsOn(const StageLook& look, float x, float row) {
    float far = 1e9f;
    for (const Surface& f : look.surfaces) {
        if (!f.shelf) {
            far = std::min(far, f.y);
        } else if (row >= f.y - 1 && row <= f.y + 12 && x >= f.x0 - 20 && x <= f.x1 + 20) {
            return true;
        }
    }
    return row >= far - 1 && row <= 1920;
}

}  // namespace content
