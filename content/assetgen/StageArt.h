#pragma once

// The stage backgrounds, one per stage, 1080 x 1920: the stage's theme in its
// own variant of light, palette and layout, with the shelves its cats stand on;
// and its wings, 180 x 1920 either side, where the place runs on for screens
// wider than 9:16.

#include <cairo.h>

#include <vector>

#include "content/Cover.h"

#include "content/assetgen/Scenery.h"

namespace content::assetgen {

// Draws stage `stage` (1 to content::kStageCount) with its picture at x 0 to 1080 and its wings
// past either side, from kSceneryLeft to kSceneryRight: the target keeps what
// its surface holds of that, so translating it picks a wing.
// With `rec`, the openings its scenery makes are noted, and what stands in
// front of them drawn, as the recorder asks.
void drawStageBackground(cairo_t* cr, int stage, SceneryRecorder* rec = nullptr);

// The stage's openings, and what stands in front of a cat in them: the
// picture's own pixels there, transparent elsewhere, "UI/stage_front_N".
// Drawn over the cats that peek from the openings and under all others.
struct StageFront {
    std::vector<Opening> openings;
    Mask front;  // the front picture's alpha, at the scale asked for
};
StageFront stageFront(int stage, double scale);
void drawStageFront(cairo_t* cr, int stage);
// Whether the stage's picture has openings at all, and so a front picture.
bool stageHasOpenings(int stage);

// The wings' own pictures, "UI/stage_background_N_left" and "_right".
enum class Wing { Left, Right };
void drawStageWing(cairo_t* cr, int stage, Wing wing);

}  // namespace content::assetgen
