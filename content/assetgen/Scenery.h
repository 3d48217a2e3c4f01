#pragma once

// Pieces of scenery shared by the stage backgrounds and the screen backgrounds.
// Everything here is drawn soft: pale fills with a slightly darker edge, so that
// the cats in front stay easy to tell apart from the picture.

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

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

// A place in the painted scene a cat may peek from: a window's lower pane,
// the gap above a tree's front leaves. In picture units (x right, y down,
// 0 to 1080 by 0 to 1920).
enum class OpeningKind { Window, Tree, Rim };
struct Opening {
    OpeningKind kind = OpeningKind::Window;
    // Where a peeking cat's head shows: from x0 to x1, from `top` down to `chin`,
    // the row below which whatever stands in front hides it.
    double x0 = 0, x1 = 0, top = 0, chin = 0;
    // What the opening and what stands in front of it take up: a cat in it stays
    // within, and nothing else may stand there behind the front layer.
    double bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;
};

// While one lives on a thread, the pieces below that make openings note them
// and draw what stands in front of a cat in them (a window's frame, its wall
// and sill; a tree's front leaves) into `front` as well: an A8 surface, the
// picture at `frontScale`, or none to only note the openings. Whatever the
// painting lays over an opening after it (a curtain over the glass) stands in
// front of it too: finish() marks it, once the scene is painted and before
// anything recolours it.
class SceneryRecorder {
  public:
    SceneryRecorder(cairo_t* painted, cairo_surface_t* front, double frontScale);
    ~SceneryRecorder();
    SceneryRecorder(const SceneryRecorder&) = delete;
    SceneryRecorder& operator=(const SceneryRecorder&) = delete;

    static SceneryRecorder* current();
    const std::vector<Opening>& openings() const { return openings_; }
    // Marks what was painted over the openings so far. Also called before a
    // see-through wash (sun rays, a haze) that lies over the cats as well: the
    // wash and whatever follows it over the openings noted so far stand behind.
    void finish();

    // For the pieces: `cr` is where they paint, in their own units. The opening's
    // rectangles are in those units too.
    void addOpening(cairo_t* cr, Opening o);
    // Whether any of x0..x1, in `cr`'s units, lies within the screen's picture:
    // an opening wholly in a wing is no place for a cat, and makes no front.
    bool inPicture(cairo_t* cr, double x0, double x1) const;
    // The front context, set to draw in `cr`'s units; null without a front.
    cairo_t* frontIn(cairo_t* cr);
    // Keeps the painted pixels of a rectangle, in `cr`'s units, to find what
    // finish() must add to the front.
    void keep(cairo_t* cr, double x0, double y0, double x1, double y1);

  private:
    struct Kept {
        int x0, y0, x1, y1;  // device pixels of the painted surface
        std::vector<uint32_t> pixels;
    };
    cairo_t* painted_;
    cairo_t* front_ = nullptr;
    double frontScale_;
    cairo_matrix_t toPicture_;  // the painted surface's pixels to picture units
    std::vector<Opening> openings_;
    std::vector<Kept> kept_;
    SceneryRecorder* outer_;
};

// Fills the current path and edges it with a darker shade.
void softFill(cairo_t* cr, const Color& c, double edge = 4);

void skyGradient(cairo_t* cr, double y0, double y1, const Color& top, const Color& bottom);
void cloud(cairo_t* cr, double x, double y, double s, const Color& c);
void window(cairo_t* cr, double x, double y, double w, double h, const Color& frame,
            const Color& skyTop, const Color& skyBottom, bool arched = false);
// An opening a painter draws its own way (a hatch, a round or arched window):
// called once its inside is painted and before what goes over it (bars, a
// sill, an awning), with `inside` tracing its shape within x0..x1, y0..y1.
// A cat peeks from it with its chin on the bottom edge, y1; within `across`
// of its middle its face still has room at that height.
void paintedOpening(cairo_t* cr, double x0, double y0, double x1, double y1, double across,
                    const std::function<void(cairo_t*)>& inside);
// Something a cat sits in or behind with its head above its edge (a tub's rim,
// a cart's side): `near` traces what stands in front, down to row `bottom`;
// the cat's chin rests on row `chin`, its head shows between x0 and x1 above
// it. Called once `near` is painted, before what goes over the head's place;
// `near` may fill its parts itself, in the recorder's colour.
void rimOpening(cairo_t* cr, double x0, double x1, double chin, double bottom,
                const std::function<void(cairo_t*)>& near);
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
