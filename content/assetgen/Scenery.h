#pragma once

// Pieces of scenery shared by the stage backgrounds and the screen backgrounds.
// Everything here is drawn soft: pale fills with a slightly darker edge, so that
// the cats in front stay easy to tell apart from the picture.

#include <cairo.h>

#include "content/StageLayout.h"

#include "content/assetgen/Canvas.h"
#include "content/assetgen/Random.h"

namespace content::assetgen {

inline constexpr int kScreenWidth = 1080;
inline constexpr int kScreenHeight = 1920;
// A stage picture drawn small, for the places list.
inline constexpr int kThumbWidth = 135;
inline constexpr int kThumbHeight = 240;
// How far a stage's scenery runs on past each side of the screen's picture:
// full-width fills span kSceneryLeft to kSceneryRight.
inline constexpr double kSceneryLeft = -static_cast<double>(content::kWingWidth);
inline constexpr double kSceneryRight = kScreenWidth + static_cast<double>(content::kWingWidth);

// Fills the current path and edges it with a darker shade.
void softFill(cairo_t* cr, const Color& c, double edge = 4);

void skyGradient(cairo_t* cr, double y0, double y1, const Color& top, const Color& bottom);
void cloud(cairo_t* cr, double x, double y, double s, const Color& c);
void window(cairo_t* cr, double x, double y, double w, double h, const Color& frame,
            const Color& skyTop, const Color& skyBottom, bool arched = false);
void roundTree(cairo_t* cr, double x, double groundY, double h, const Color& trunk,
               const Color& leaves);
void pineTree(cairo_t* cr, double x, double groundY, double h, const Color& leaves);
void bookshelf(cairo_t* cr, double x, double y, double w, double h, const Color& wood, Rng& rng,
               double fade);
void plankFloor(cairo_t* cr, double y0, double y1, const Color& wood, Rng& rng);
void checker(cairo_t* cr, double x0, double y0, double x1, double y1, double size, const Color& a,
             const Color& b);
void pawPrint(cairo_t* cr, double x, double y, double s, double angle, const Color& c);
// A soft vignette towards the corners.
void vignette(cairo_t* cr, double w, double h, double strength);

}  // namespace content::assetgen
