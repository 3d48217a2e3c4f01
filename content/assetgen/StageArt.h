#pragma once

// The stage backgrounds, one per theme, 1080 x 1920: illustrated but quiet, so
// that the hidden cats stay findable.

#include <cairo.h>

namespace content::assetgen {

inline constexpr int kStageThemeCount = 10;

// "room", "garden", ... for theme 0 to kStageThemeCount - 1.
const char* stageThemeName(int theme);

// Draws theme `theme` over the whole 1080 x 1920 screen.
void drawStageBackground(cairo_t* cr, int theme);

}  // namespace content::assetgen
