#pragma once

// Pieces the painters of every set of places build their scenes from. All in
// picture units, over the screen's 1080 and on through both wings.

#include <cairo.h>

#include <numbers>

#include "content/assetgen/Canvas.h"
#include "content/assetgen/Random.h"
#include "content/assetgen/Scenery.h"

namespace content::assetgen {

// Short names for the painters' long runs of coordinates: the screen's size, and
// the painted range, the screen's 1080 and the wings either side of it.
namespace place {
inline constexpr double W = kScreenWidth;
inline constexpr double H = kScreenHeight;
inline constexpr double kPi = std::numbers::pi;
inline constexpr double L = kSceneryLeft;
inline constexpr double R = kSceneryRight;
}  // namespace place

// A band across the whole painted range, shaded from `top` to `bottom`.
void band(cairo_t* cr, double y0, double y1, const Color& top, const Color& bottom);

// A board or slab whose top edge, where things stand, is row y, lit along its front.
void ledge(cairo_t* cr, double x0, double x1, double y, double thick, const Color& c);

// A striped awning along row `top`: `stripes` stripes `w` wide from x0, taking
// turns in `a` and `b`, each hanging `drop` and dipping `dip` lower in a
// scallop that bends through x + c1 and x + c2 of its stripe.
void awning(cairo_t* cr, double x0, double top, int stripes, double w, double drop, double dip,
            double c1, double c2, const Color& a, const Color& b);

// A frame `border` wide with rounded corners around a flat pane: a picture, a
// board, a window's glass.
void framed(cairo_t* cr, double x, double y, double w, double h, double border, double outerR,
            double innerR, const Color& frame, const Color& pane);

// A soft disc of light.
void glow(cairo_t* cr, double x, double y, double r, const Color& c, double alpha);

// Small things drawn between rows y0 and y1: `middle` of them between columns
// x0 and x1 with `rng`, then `wings` between wx0 and wx1 of the left wing with
// `wing`, every other one mirrored into the right wing: the middle's stay the
// same however many the wings take.
template <typename F>
void scatterAcross(int middle, double x0, double x1, int wings, double wx0, double wx1, double y0,
                   double y1, Rng& rng, Rng& wing, F&& draw) {
    for (int i = 0; i < middle; ++i) {
        const double x = rng.range(x0, x1), y = rng.range(y0, y1);
        draw(x, y, rng);
    }
    for (int i = 0; i < wings; ++i) {
        const double x = wing.range(wx0, wx1), y = wing.range(y0, y1);
        draw(i % 2 == 0 ? x : place::W - x, y, wing);
    }
}

// The same on the wall or the floor, clear of the picture's edges.
template <typename F>
void scatter(int middle, int wings, double y0, double y1, Rng& rng, Rng& wing, F&& draw) {
    scatterAcross(middle, 20, place::W - 20, wings, place::L + 10, -10, y0, y1, rng, wing, draw);
}

}  // namespace content::assetgen
