#pragma once

// The stage backgrounds, one per stage, 1080 x 1920: the stage's theme in its
// own variant of light, palette and layout, with the shelves its cats stand on.

#include <cairo.h>

namespace content::assetgen {

inline constexpr int kStageThemeCount = 10;

// "room", "garden", ... for theme 0 to kStageThemeCount - 1.
const char* stageThemeName(int theme);

// Draws stage `stage` (1 to 50) over the whole 1080 x 1920 screen.
void drawStageBackground(cairo_t* cr, int stage);

}  // namespace content::assetgen
