/*
 * Draws a cat from an integer id, using coordinates in a square of 100 units. catLook turns the id
 * into a CatLook through a generator seeded by it, pose lays that look out as polygons with a head
 * position, and drawCat paints the result in layers. Each layer of parts goes through an outline
 * pass and then a colour pass, which is what merges overlapping parts into one silhouette. The
 * face and accessory are drawn in head units, under the same transform that placed the head's
 * polygon. The order of parts in a list, and the order of random draws, both affect the picture.
 */
#include "content/assetgen/CatArt.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "content/assetgen/Random.h"

namespace content::assetgen {
namespace {

constexpr double kPi = std::numbers::pi;
// Drawing units: the picture is 100 units square whatever its pixel size.
constexpr double kUnits = 100;
constexpr double kLine = 1.7;   // outer outline
constexpr double kInner = 1.1;  // lines inside the silhouette

// ---------------------------------------------------------------------------
// Palettes

struct CoatPair {
    // base becomes the coat. second goes to CatLook::second, except for calico, where catLook
    // stores it in third.
    const char* base;
    const char* second;
};

// The palettes are picked from with the generator seeded by the id, so adding, removing or
// reordering entries can recolour existing cats.
constexpr const char* kSolid[] = {"#F8F4EF", "#F5DFB8", "#F2A65A", "#A7ABB5", "#8A9BB3", "#3F3C45",
                                  "#A0765A", "#CDBBC9", "#D3D6DC", "#7A5443", "#E9C89A", "#5B5F6B"};
constexpr CoatPair kTabby[] = {
    {"#F4B066", "#D27427"}, {"#C9A070", "#7A5234"}, {"#B8BCC4", "#676C78"}, {"#F6E0BC", "#D39A5C"},
    {"#DDE0E5", "#7E8592"}, {"#D8B48A", "#8E6242"}, {"#F0C987", "#B8752F"}};
constexpr CoatPair kSpotted[] = {{"#E8B866", "#7E5026"},
                                 {"#D8DADF", "#575C69"},
                                 {"#F3EEE6", "#9A8C82"},
                                 {"#F3A457", "#9C521D"},
                                 {"#E6CFA4", "#6E5A45"}};
constexpr CoatPair kCalico[] = {
    {"#F0A050", "#48444C"}, {"#F4D2A2", "#8D96A6"}, {"#E88F45", "#5A4A44"}};
constexpr const char* kTuxedo[] = {"#3F3B44", "#8C93A0", "#EE9E52",
                                   "#8B6247", "#2F2C33", "#B6A390"};
constexpr CoatPair kPoint[] = {{"#F6EBD9", "#5A4034"},
                               {"#FBF7F1", "#6F7C92"},
                               {"#F7EEE6", "#A896A6"},
                               {"#FAF1E2", "#E08A4A"},
                               {"#F4E6D2", "#7A5443"}};
constexpr const char* kBicolour[] = {"#F0A050", "#3F3B44", "#9AA0AB",
                                     "#8B6247", "#F0D3A6", "#6E7E98"};
constexpr CoatPair kTortie[] = {
    {"#4A3D3D", "#E38A3C"}, {"#6B4A3A", "#E8B27A"}, {"#55505A", "#E9C08E"}};
constexpr const char* kEyes[] = {"#8DD06B", "#F5D04E", "#F2A33A", "#7EC3F0",
                                 "#E07B3C", "#BFB05A", "#7FDCCB", "#A7D86B"};
// Colourpoint cats take both eyes from this table and never get the two-coloured pair.
constexpr const char* kPointEyes[] = {"#7EC3F0", "#5FA8E8", "#9AD3F5"};
constexpr const char* kTrims[] = {"#E8505B", "#4F8FE0", "#F2B632", "#57B96A",
                                  "#9B6AD8", "#F07FAE", "#31B5B0", "#F28A3C"};
constexpr const char* kBoxes[] = {"#D9A86C", "#C98E56", "#E3B97E"};

// Weighs the channels by how bright they look. "#3F3C45" comes to about 0.24 and counts as dark,
// while "#A0765A" comes to about 0.50 and does not.
bool isDark(const Color& c) {
    return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b < 0.4;
}

// ---------------------------------------------------------------------------
// Parts of the silhouette

enum class Role { Head, Body, Leg, Tail, Ear, Paw };

// A polygon already placed in drawing units, plus the frame in which its coat is painted. The
// first six fields are filled by position in the functions below, so their order must not change.
struct Part {
    Role role;
    Polygon shape;
    Point c;               // frame for the coat pattern: centre,
    double ang = 0;        // main axis,
    double a = 1;          // half length along it
    double b = 1;          // and across
    bool inner = false;    // gets its own line inside the silhouette
    bool upright = false;  // a body standing up: stripes come in from both sides
    bool left = false;     // left ear, for calico's two-coloured ears
    Point chest{};         // where tuxedo's bib sits (bodies)
    // Zero means that no bib is drawn.
    double chestR = 0;
    // The control points after any change for the tail's shape; paintTailPattern follows them
    // instead of the frame.
    Point spine[4]{};  // tails
    double tailWidth = 0;
};

struct Head {
    // Centre in drawing units. Features are given in head units around it, with y growing
    // downwards.
    Point c;
    double k = 1;  // scale: 1 is 24 units half width
    double tilt = 0;
};

// Half width and half height in head units. headPart multiplies them by the head's scale to get
// the pattern frame.
constexpr double kHeadW = 24;
constexpr double kHeadH = 20;

// Scales, turns and then moves a point from head units to drawing units. With centre (38, 63), k =
// 0.8 and no tilt, (10, 0) lands on (46, 63). This has to match enterHead, otherwise the face
// drifts off the head's polygon.
Point onHead(const Head& h, double x, double y) {
    double ca = std::cos(h.tilt), sa = std::sin(h.tilt);
    x *= h.k;
    y *= h.k;
    return {h.c.x + x * ca - y * sa, h.c.y + x * sa + y * ca};
}

// Gives cairo the transform that onHead computes; the calls appear in reverse because cairo
// applies the latest one first. The caller must call cairo_restore. Line widths shrink with the
// head too.
void enterHead(cairo_t* cr, const Head& h) {
    cairo_save(cr);
    cairo_translate(cr, h.c.x, h.c.y);
    cairo_rotate(cr, h.tilt);
    cairo_scale(cr, h.k, h.k);
}

// Puts the origin at the part's centre with x along its main axis, so that patterns can be written
// in terms of a and b. It saves the state, and the caller must restore it.
void enterFrame(cairo_t* cr, const Part& p) {
    cairo_save(cr);
    cairo_translate(cr, p.c.x, p.c.y);
    cairo_rotate(cr, p.ang);
}

Polygon headShape(const CatLook& L, const Head& h) {
    Polygon out;
    const int steps = 90;
    for (int i = 0; i < steps; ++i) {
        double t = 2 * kPi * i / steps;
        double ct = std::cos(t), st = std::sin(t);
        // Exponents below 1 push the outline towards its corners, which makes the head fuller than
        // an ellipse.
        double x = kHeadW * std::copysign(std::pow(std::abs(ct), 0.82), ct);
        double y = kHeadH * std::copysign(std::pow(std::abs(st), 0.92), st);
        // y grows downwards, so a positive sine is the lower half. At st = 0.5 a fully chubby cat
        // (1) is 6 percent wider there, and its chin is 4 percent shorter.
        if (st > 0) {
            // Cheeks: the lower half is fuller, more so on a chubby cat.
            x *= 1 + (0.05 + 0.07 * L.chubby) * st;
            y *= 1 - 0.04 * L.chubby;
        }
        out.push_back(onHead(h, x, y));
    }
    return out;
}

// The triangles describe the left ear and the right one is mirrored from it. Mirroring comes after
// the turn by earTilt, so both ears lean inwards or outwards together.
Polygon earShape(const CatLook& L, const Head& h, bool left) {
    double s = left ? -1 : 1;
    Polygon tri;
    switch (L.ears) {
        case EarShape::Pointy:
        case EarShape::Tufted:
            tri = {{-22, -6}, {-21, -33}, {-4, -18}};
            break;
        case EarShape::Round:
            tri = {{-22, -6}, {-19, -29}, {-5, -18}};
            break;
        case EarShape::Big:
            tri = {{-24, -3}, {-26, -38}, {-3, -18}};
            break;
        // The folded tip stays low, near the ear's base, so the flap lies on the head instead of
        // standing above it.
        case EarShape::Folded:
            tri = {{-20, -12}, {-7, -20}, {-17, -21}};
            break;
    }
    Polygon out;
    double tilt = L.earTilt;
    Point pivot{-14, -14};
    // Round ears get a fourth smoothing pass, which gives 48 points from the triangle instead of
    // 24 and a softer tip.
    for (Point p : smooth(tri, L.ears == EarShape::Round ? 4 : 3)) {
        double dx = p.x - pivot.x, dy = p.y - pivot.y;
        double x = pivot.x + dx * std::cos(tilt) - dy * std::sin(tilt);
        double y = pivot.y + dx * std::sin(tilt) + dy * std::cos(tilt);
        out.push_back(onHead(h, s * x, y));
    }
    return out;
}

Part headPart(const CatLook& L, const Head& h) {
    Part p{Role::Head, headShape(L, h), h.c, h.tilt, kHeadW * h.k, kHeadH * h.k};
    // The body's colour hides the outline pass wherever the two overlap, so the head needs its own
    // line there.
    p.inner = true;
    return p;
}

Part earPart(const CatLook& L, const Head& h, bool left) {
    // The frame's size of 8 serves only as the radius for the shading; ear patterns cover the
    // whole clip.
    Part p{Role::Ear, earShape(L, h, left), onHead(h, left ? -14 : 14, -22), h.tilt, 8 * h.k,
           8 * h.k};
    p.left = left;
    // An ear lying on the head would otherwise vanish into it, since the head's colour is already
    // behind it.
    p.inner = L.ears == EarShape::Folded;
    return p;
}

// The radii double as the frame's half lengths, so a pattern that spans a and b fits the blob
// exactly.
Part blobPart(Role role, Point c, double rx, double ry, double ang, double power, bool inner) {
    Part p{role, ellipsePolygon(c, rx, ry, ang, power), c, ang, rx, ry};
    p.inner = inner;
    return p;
}

// The axis runs from top to paw, so positive x in the frame points to the paw; the sock and the
// dark colourpoint foot rely on that direction.
Part legPart(Point top, Point paw, double r, bool inner) {
    Point c{(top.x + paw.x) / 2, (top.y + paw.y) / 2};
    double ang = std::atan2(paw.y - top.y, paw.x - top.x);
    // Includes the round ends: from (43, 72) to (42, 90) with r = 5.8 the half length is about 9.0
    // + 5.8 = 14.8.
    double half = std::hypot(paw.x - top.x, paw.y - top.y) / 2 + r;
    Part p{Role::Leg, capsule(top, paw, r), c, ang, half, r};
    p.inner = inner;
    return p;
}

Part tailPart(const CatLook& L, Point p0, Point p1, Point p2, Point p3) {
    double w0 = 5.6, w1 = 4.4;
    switch (L.tail) {
        case TailShape::Long:
            break;
        case TailShape::Curled:
            // Ends in a hook.
            p3 = {p3.x + (p2.x - p1.x) * 0.5, p3.y - 4};
            // Must come after p3 has been moved, because p3 is computed from the old p2. For the
            // sitting tail p3 goes from (86, 58) to (90, 54) and p2 from (96, 72) to (105.6, 66).
            p2 = {p2.x + (p2.x - p0.x) * 0.3, p2.y - 6};
            break;
        case TailShape::Fluffy:
            w0 = 6.5;
            w1 = 9.5;
            break;
        case TailShape::Bob:
            // Shortens the tail to a stub near its root. Each call already uses the points
            // replaced before it, so the order of the three lines affects the shape.
            p1 = bezier(p0, p1, p2, p3, 0.12);
            p2 = bezier(p0, p1, p2, p3, 0.2);
            p3 = bezier(p0, p1, p2, p3, 0.25);
            w0 = 7;
            w1 = 8;
            break;
    }
    Point c = bezier(p0, p1, p2, p3, 0.5);
    // The frame is only a rough one: the stripes follow the spine, and the 20 serves as the
    // shading radius.
    Part p{Role::Tail, taperedCurve(p0, p1, p2, p3, w0, w1), c, 0, 20, 5};
    p.spine[0] = p0;
    p.spine[1] = p1;
    p.spine[2] = p2;
    p.spine[3] = p3;
    // The wider end is used as the reach of a stripe to each side, so stripes overshoot the tail
    // and the clip trims them.
    p.tailWidth = std::max(w0, w1);
    return p;
}

// ---------------------------------------------------------------------------
// Coat patterns, painted inside a part's clip

Color baseOf(const CatLook& L, Role role) {
    // The colour laid down before any pattern. Calico and bicolour start out white and receive
    // coloured patches; a calico's ears are white here too, but paintEarPattern covers them
    // completely. Colourpoint gives ears and tail the dark colour outright, while its legs and
    // face get theirs from gradients.
    switch (L.pattern) {
        case Pattern::Calico:
            return role == Role::Tail ? L.coat : L.white;
        case Pattern::Bicolour:
            return role == Role::Tail || role == Role::Ear ? L.coat : L.white;
        case Pattern::Colourpoint:
            return role == Role::Tail || role == Role::Ear ? L.second : L.coat;
        default:
            return L.coat;
    }
}

// Expects an empty path, since the stroke paints whatever has been traced so far. The round caps
// add half the width at each end.
void band(cairo_t* cr, Point a, Point b, double width, const Color& c) {
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    stroke(cr, c, width);
}

void blob(cairo_t* cr, Point c, double rx, double ry, double ang, const Color& col) {
    // Nine corners smoothed twice give 36 points, a patch slightly smaller and less regular than a
    // true ellipse.
    pathPolygon(cr, smooth(ellipsePolygon(c, rx, ry, ang, 2, 9), 2));
    fill(cr, col);
}

// Works in head units inside the clip that colourPass has set, so shapes may run past the head and
// are cut at its edge.
void paintHeadPattern(cairo_t* cr, const CatLook& L, const Head& h, Rng& rng) {
    enterHead(cr, h);
    switch (L.pattern) {
        case Pattern::Tabby:
            for (double x : {-6.5, 0.0, 6.5}) {
                // The stripes draw together towards the eyes: the outer ones go from x = 6.5 to
                // about 4.9.
                band(cr, {x, -22}, {x * 0.75, -12.5}, 2.6, L.second);
            }
            for (double s : {-1.0, 1.0}) {
                // Starts at 26, outside the half width of 24, so that the stripe meets the edge of
                // the face without a gap.
                band(cr, {s * 26, -3}, {s * 18.5, -1}, 2.3, L.second);
                band(cr, {s * 26, 3.5}, {s * 19.5, 4.5}, 2.1, L.second);
            }
            break;
        case Pattern::Spotted:
            for (int i = 0; i < 5; ++i) {
                // Spots stay on the forehead: the lowest reaches about y = -8, while an open eye
                // with its rim ends at -6.7.
                blob(cr, {rng.range(-14, 14), rng.range(-19, -10)}, rng.range(1.3, 2.2),
                     rng.range(1.2, 2), 0, L.second);
            }
            break;
        case Pattern::Calico: {
            // The lowest bit of the seed decides which side gets which colour. paintEarPattern
            // reads the same bit, so each ear matches the patch below it.
            bool flip = (L.seed & 1) != 0;
            blob(cr, {-15, -14}, 14, 12, 0.3, flip ? L.third : L.coat);
            blob(cr, {16, -13}, 12, 10, -0.2, flip ? L.coat : L.third);
            break;
        }
        case Pattern::Tortie:
            for (int i = 0; i < 4; ++i) {
                blob(cr, {rng.range(-20, 20), rng.range(-18, 8)}, rng.range(4, 8), rng.range(3, 6),
                     rng.range(0, kPi), L.second);
            }
            break;
        case Pattern::Tuxedo:
            blob(cr, {0, 10}, 13, 9, 0, L.white);
            // A white blaze above the muzzle patch, 4.4 wide at the bottom and narrowing to a
            // point on the forehead.
            cairo_move_to(cr, -2.2, 4);
            cairo_curve_to(cr, -1.2, -6, -0.6, -12, 0, -16);
            cairo_curve_to(cr, 0.6, -12, 1.2, -6, 2.2, 4);
            cairo_close_path(cr);
            fill(cr, L.white);
            break;
        case Pattern::Colourpoint: {
            // The mask is darkest around the nose and fades to nothing 19 units from (0, 5), so
            // the coat shows again towards the edge of the face.
            cairo_pattern_t* g = cairo_pattern_create_radial(0, 7, 2, 0, 5, 19);
            cairo_pattern_add_color_stop_rgba(g, 0, L.second.r, L.second.g, L.second.b, 0.95);
            cairo_pattern_add_color_stop_rgba(g, 0.55, L.second.r, L.second.g, L.second.b, 0.6);
            cairo_pattern_add_color_stop_rgba(g, 1, L.second.r, L.second.g, L.second.b, 0);
            cairo_set_source(cr, g);
            cairo_paint(cr);
            cairo_pattern_destroy(g);
            break;
        }
        case Pattern::Bicolour:
            // The coat covers the top of the head first, and the white stripe is painted over it
            // to part the two sides.
            blob(cr, {0, -15}, 34, 15, 0, L.coat);
            blob(cr, {0, 1}, 6.5, 15, 0, L.white);
            break;
        case Pattern::Solid:
            break;
    }
    cairo_restore(cr);
}

void paintBodyPattern(cairo_t* cr, const CatLook& L, const Part& p, Rng& rng) {
    switch (L.pattern) {
        case Pattern::Tabby: {
            enterFrame(cr, p);
            // One stripe for every 7 units of half length, but at least 3: a = 22 gives 3 and a =
            // 33 gives 4.
            int n = std::max(3, static_cast<int>(p.a / 7));
            for (int i = 0; i < n; ++i) {
                // Centres the stripes in n equal slices of the middle 80 percent of the body. For
                // a = 22 and n = 3 they start at about -11.7, 0 and 11.7.
                double u = -p.a * 0.8 + (1.6 * p.a) * (i + 0.5) / n;
                // An upright body gets short stripes from both sides with the middle left bare.
                // The others get stripes from the back that stop just before the centre line.
                if (p.upright) {
                    for (double s : {-1.0, 1.0}) {
                        band(cr, {u, s * p.b * 1.1}, {u + 2.5, s * p.b * 0.45}, 3.2, L.second);
                    }
                } else {
                    band(cr, {u, -p.b * 1.1}, {u + 2.5, -p.b * 0.05}, 3.2, L.second);
                }
            }
            cairo_restore(cr);
            break;
        }
        case Pattern::Spotted: {
            // The count grows with the area: half lengths 22 and 20 give 15 + 3 = 18 spots.
            int n = static_cast<int>(p.a * p.b / 28) + 3;
            enterFrame(cr, p);
            for (int i = 0; i < n; ++i) {
                Point c{rng.range(-p.a, p.a), rng.range(-p.b, p.b)};
                double r = rng.range(1.6, 2.8);
                blob(cr, c, r * 1.25, r, rng.range(0, kPi), L.second);
                // A smaller patch, much closer to the coat colour, turns the spot into a ring.
                blob(cr, c, r * 0.6, r * 0.45, 0, L.coat.mix(L.second, 0.35));
            }
            cairo_restore(cr);
            break;
        }
        case Pattern::Calico:
        case Pattern::Bicolour: {
            enterFrame(cr, p);
            int n = L.pattern == Pattern::Calico ? 3 : 2;
            for (int i = 0; i < n; ++i) {
                // Calico alternates coat, third, coat. The second bit of the seed swaps that to
                // third, coat, third, independently of the bit that arranges the head. Bicolour
                // uses the coat alone.
                Color c = L.pattern == Pattern::Bicolour || i % 2 == 0 ? L.coat : L.third;
                if (L.pattern == Pattern::Calico && (L.seed & 2) != 0) {
                    c = i % 2 == 0 ? L.third : L.coat;
                }
                double u = rng.range(-p.a * 0.9, p.a * 0.9);
                // On a body that is not upright the patch centres stay in the upper half, which
                // keeps the belly mostly white.
                double v = p.upright ? rng.range(-p.b, p.b) : rng.range(-p.b * 1.1, 0);
                blob(cr, {u, v}, rng.range(0.35, 0.6) * p.a, rng.range(0.4, 0.7) * p.b,
                     rng.range(0, kPi), c);
            }
            cairo_restore(cr);
            break;
        }
        case Pattern::Tortie: {
            enterFrame(cr, p);
            // As with the spots, larger bodies get more patches: 22 by 20 gives 7 + 4 = 11.
            int n = static_cast<int>(p.a * p.b / 60) + 4;
            for (int i = 0; i < n; ++i) {
                blob(cr, {rng.range(-p.a, p.a), rng.range(-p.b, p.b)}, rng.range(0.15, 0.32) * p.a,
                     rng.range(0.15, 0.35) * p.b, rng.range(0, kPi), L.second);
            }
            cairo_restore(cr);
            break;
        }
        case Pattern::Tuxedo:
            // The bib is given in drawing units, so this case paints without entering the part's
            // frame.
            if (p.chestR > 0) {
                blob(cr, p.chest, p.chestR * 0.8, p.chestR, 0, L.white);
            }
            break;
        case Pattern::Colourpoint: {
            // A little shade of the points on the back.
            enterFrame(cr, p);
            cairo_pattern_t* g = cairo_pattern_create_linear(0, -p.b, 0, p.b);
            cairo_pattern_add_color_stop_rgba(g, 0, L.second.r, L.second.g, L.second.b,
                                              p.upright ? 0.0 : 0.3);
            cairo_pattern_add_color_stop_rgba(g, 1, L.second.r, L.second.g, L.second.b,
                                              p.upright ? 0.25 : 0.0);
            cairo_set_source(cr, g);
            cairo_paint(cr);
            cairo_pattern_destroy(g);
            cairo_restore(cr);
            break;
        }
        case Pattern::Solid:
            break;
    }
}

void paintLegPattern(cairo_t* cr, const CatLook& L, const Part& p) {
    enterFrame(cr, p);
    switch (L.pattern) {
        case Pattern::Tabby:
            // Two stripes across the leg, either side of its middle. They run 1.3 times the half
            // width each way, and the clip ends them at the outline.
            for (double u : {-0.15, 0.25}) {
                band(cr, {u * p.a, -p.b * 1.3}, {u * p.a + 1, p.b * 1.3}, 2.3, L.second);
            }
            break;
        case Pattern::Tuxedo:
        case Pattern::Calico:
        case Pattern::Bicolour:
            if (L.pattern == Pattern::Tuxedo || p.role == Role::Paw) {
                // On a leg this is the sock: it begins a little past the middle and runs beyond
                // the paw, leaving the clip to give it its shape. With a = 14.8 it starts about
                // 5.2 units from the centre.
                cairo_rectangle(cr, p.a * 0.35, -p.b * 2, p.a * 2, p.b * 4);
                fill(cr, L.white);
            }
            break;
        case Pattern::Colourpoint: {
            // From almost clear at the top of a leg to the full point colour at the paw.
            cairo_pattern_t* g = cairo_pattern_create_linear(-p.a, 0, p.a, 0);
            cairo_pattern_add_color_stop_rgba(g, 0, L.second.r, L.second.g, L.second.b, 0.1);
            cairo_pattern_add_color_stop_rgba(g, 0.7, L.second.r, L.second.g, L.second.b, 0.95);
            cairo_pattern_add_color_stop_rgba(g, 1, L.second.r, L.second.g, L.second.b, 1);
            cairo_set_source(cr, g);
            cairo_paint(cr);
            cairo_pattern_destroy(g);
            break;
        }
        case Pattern::Spotted:
            // A paw on a rim is too small for a spot: it would read as an eye.
            if (p.role == Role::Leg) {
                blob(cr, {-p.a * 0.2, 0}, 1.8, 1.5, 0, L.second);
            }
            break;
        case Pattern::Tortie:
            blob(cr, {0, p.b * 0.3}, p.a * 0.3, p.b * 0.8, 0.4, L.second);
            break;
        case Pattern::Solid:
            break;
    }
    cairo_restore(cr);
}

void paintTailPattern(cairo_t* cr, const CatLook& L, const Part& p) {
    const Point* s = p.spine;
    // Paints a stripe at right angles to the spine at t, reaching len to each side. The direction
    // comes from a short chord around t, which is cut off at the ends so that t = 1 still works,
    // and the floor on its length avoids dividing by zero.
    auto across = [&](double t, double len, double width, const Color& c) {
        Point a = bezier(s[0], s[1], s[2], s[3], std::max(0.0, t - 0.02));
        Point b = bezier(s[0], s[1], s[2], s[3], std::min(1.0, t + 0.02));
        Point m = bezier(s[0], s[1], s[2], s[3], t);
        double dx = b.x - a.x, dy = b.y - a.y;
        double n = std::max(1e-9, std::hypot(dx, dy));
        band(cr, {m.x - dy / n * len, m.y + dx / n * len}, {m.x + dy / n * len, m.y - dx / n * len},
             width, c);
    };
    switch (L.pattern) {
        case Pattern::Tabby:
            for (double t : {0.3, 0.5, 0.7, 0.9}) {
                across(t, p.tailWidth, 2.4, L.second);
            }
            break;
        case Pattern::Spotted:
            for (double t : {0.35, 0.75}) {
                across(t, p.tailWidth * 0.4, 2.2, L.second);
            }
            break;
        case Pattern::Calico:
            for (double t : {0.55, 0.65, 0.75, 0.85, 0.95, 1.0}) {
                across(t, p.tailWidth, 3.5, L.third);
            }
            break;
        case Pattern::Tortie:
            across(0.6, p.tailWidth, 4, L.second);
            break;
        default:
            break;
    }
    // Painted after the stripes so that it covers them. The circle is wider than the tail, and the
    // clip cuts it to the tail's rounded end.
    if (L.whiteTailTip) {
        Point tip = s[3];
        pathEllipse(cr, tip.x, tip.y, p.tailWidth * 0.9, p.tailWidth * 0.9);
        fill(cr, L.white);
    }
}

void paintEarPattern(cairo_t* cr, const CatLook& L, const Part& p) {
    if (L.pattern == Pattern::Calico) {
        // Has to use the same bit as the calico patches on the head. With the bit clear, the left
        // ear and left patch take the coat and the right ones take third.
        bool flip = (L.seed & 1) != 0;
        setColor(cr, p.left != flip ? L.coat : L.third);
        cairo_paint(cr);
    } else if (L.pattern == Pattern::Tortie && p.left) {
        setColor(cr, L.second);
        cairo_paint(cr);
    }
}

// ---------------------------------------------------------------------------
// Drawing the parts

struct Ink {
    Color line;
};

// Must run over all parts of a layer before colourPass. The stroke is 3.4 wide and centred on the
// edge, so once the colours cover its inner half 1.7 units remain outside. Where parts overlap, a
// neighbour's colour hides the line, and the group reads as one shape.
void outlinePass(cairo_t* cr, const std::vector<Part>& parts, const Ink& ink) {
    for (const Part& p : parts) {
        pathPolygon(cr, p.shape);
        fillPreserve(cr, ink.line);
        stroke(cr, ink.line, 2 * kLine);
    }
}

void innerEar(cairo_t* cr, const CatLook& L, const Part& p) {
    Point c{0, 0};
    // The mean of the vertices serves as the centre. The shape is already in drawing units, so the
    // head's tilt is included and needs no transform here.
    for (const Point& q : p.shape) {
        c.x += q.x;
        c.y += q.y;
    }
    c.x /= static_cast<double>(p.shape.size());
    c.y /= static_cast<double>(p.shape.size());
    // The inner ear leans towards the tip, away from the head.
    Point tip = p.shape[0];
    // The highest vertex is taken as the tip, which has the smallest y.
    for (const Point& q : p.shape) {
        if (q.y < tip.y) {
            tip = q;
        }
    }
    // The inner shape shrinks to 55 percent around a point slightly towards the tip and 1.2 units
    // lower, so a rim of coat stays visible all round.
    Point about{c.x + (tip.x - c.x) * 0.1, c.y + (tip.y - c.y) * 0.1 + 1.2};
    Color pink = isDark(baseOf(L, Role::Ear)) ? hex("#C98C98") : hex("#F6B3C0");
    pathPolygon(cr, scaled(p.shape, about, 0.55));
    fill(cr, pink);
    if (L.ears == EarShape::Tufted) {
        // Three hairs that spread from the tip. The ear's clip has been lifted by now, so they can
        // stick out above it.
        for (double dx : {-1.2, 0.0, 1.2}) {
            cairo_move_to(cr, tip.x + dx * 0.5, tip.y + 1);
            cairo_line_to(cr, tip.x + dx * 1.4, tip.y - 5 + std::abs(dx));
        }
        stroke(cr, baseOf(L, Role::Ear).darker(0.3), 1.1);
    }
}

void colourPass(cairo_t* cr, const CatLook& L, const std::vector<Part>& parts, const Head* head,
                const Ink& ink) {
    // The generator restarts with the same seed on each call, so the patterns on the front parts
    // do not depend on how many draws the parts behind the head used.
    Rng rng(L.seed ^ 0x5bd1e995u);
    for (const Part& p : parts) {
        // Paws count as legs for the base colour, so they always match.
        Color base = baseOf(L, p.role == Role::Paw ? Role::Leg : p.role);
        pathPolygon(cr, p.shape);
        fillPreserve(cr, base);
        // The clip keeps the pattern inside the part. It has to be undone before the next part,
        // because cairo clips can only get smaller until the state is restored.
        cairo_save(cr);
        cairo_clip(cr);
        switch (p.role) {
            case Role::Head:
                // head is read only here, so it must be non-null whenever the list contains a head
                // part.
                paintHeadPattern(cr, L, *head, rng);
                break;
            case Role::Body:
                paintBodyPattern(cr, L, p, rng);
                break;
            case Role::Leg:
            case Role::Paw:
                paintLegPattern(cr, L, p);
                break;
            case Role::Tail:
                paintTailPattern(cr, L, p);
                break;
            case Role::Ear:
                paintEarPattern(cr, L, p);
                break;
        }
        cairo_restore(cr);
        // The clip consumed the path, so it is traced again for the shading and the inner line.
        pathPolygon(cr, p.shape);
        double r = std::max(p.a, p.b);
        shadePath(cr, p.c.x, p.c.y, r, isDark(base) ? 0.8 : 1.0);
        if (p.inner) {
            stroke(cr, ink.line, kInner);
        } else {
            // shadePath keeps the path; without this reset the next part's polygon would be added
            // to it and filled together with it.
            cairo_new_path(cr);
        }
        // Folded flaps show their outside only.
        if (p.role == Role::Ear && L.ears != EarShape::Folded) {
            innerEar(cr, L, p);
        }
    }
}

// Closed eyes: a soft arc, upwards when happy, downwards when asleep.
void closedEye(cairo_t* cr, double x, double y, bool up, const Ink& ink) {
    // Smaller y is higher, so the happy arc has its middle about 2.25 units above y and its ends
    // 1.2 below.
    cairo_move_to(cr, x - 4.6, y + (up ? 1.2 : -0.8));
    cairo_curve_to(cr, x - 2.2, y + (up ? -3.4 : 2.6), x + 2.2, y + (up ? -3.4 : 2.6), x + 4.6,
                   y + (up ? 1.2 : -0.8));
    stroke(cr, ink.line, 1.6);
}

// Builds the eye from the back to the front: a dark ellipse whose 0.9 unit margin serves as the
// outline, the iris, the pupil, the highlights and finally the lid if sleepy. Each ellipse covers
// part of the one before, so the order matters.
void openEye(cairo_t* cr, const CatLook& L, double x, double y, const Color& iris, bool sleepy,
             const Ink& ink) {
    const double rx = 5.3, ry = 6.3;
    pathEllipse(cr, x, y, rx + 0.9, ry + 0.9);
    fill(cr, ink.line);
    pathEllipse(cr, x, y, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y - ry, 0, y + ry);
    // Darker above and lighter below gives the iris its depth.
    Color top = iris.darker(0.35);
    Color bottom = iris.lighter(0.25);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    pathEllipse(cr, x, y + 0.4, 3.1, 4.5);
    fill(cr, hex("#2A1F27"));
    if (L.eyes == EyeStyle::Sparkle) {
        pathStar(cr, x - 1.6, y - 2.2, 2.6, 1.0, 4);
        fill(cr, {1, 1, 1, 1});
    } else {
        pathEllipse(cr, x - 1.7, y - 2.3, 1.9, 2.1);
        fill(cr, {1, 1, 1, 1});
    }
    pathEllipse(cr, x + 1.9, y + 2.3, 0.9, 0.9);
    fill(cr, {1, 1, 1, 0.9});
    if (sleepy) {
        // Heavy lids: the coat colour over the top of the eye, with a curved lid line.
        cairo_save(cr);
        // One unit larger than the iris, so the lid also covers the 0.9 unit rim at the top of the
        // eye.
        pathEllipse(cr, x, y, rx + 1, ry + 1);
        cairo_clip(cr);
        cairo_move_to(cr, x - 8, y - 9);
        cairo_line_to(cr, x + 8, y - 9);
        cairo_line_to(cr, x + 8, y + 0.4);
        cairo_curve_to(cr, x + 3, y - 3.4, x - 3, y - 3.4, x - 8, y + 0.4);
        cairo_close_path(cr);
        // A colourpoint face is tinted by the mask around the eyes, so the lid takes a mixture
        // close to it instead of the pale coat.
        fill(cr, L.pattern == Pattern::Colourpoint ? L.second.mix(L.coat, 0.3) : L.coat);
        // Retraces the lid's lower edge from the other end, so that only this edge gets a line.
        cairo_move_to(cr, x - 8, y + 0.4);
        cairo_curve_to(cr, x - 3, y - 3.4, x + 3, y - 3.4, x + 8, y + 0.4);
        stroke(cr, ink.line, 1.4);
        cairo_restore(cr);
    }
}

void drawFace(cairo_t* cr, const CatLook& L, const Head& h, bool asleep, const Ink& ink) {
    enterHead(cr, h);
    // Decides the tints for blush and nose from the colour around them. A tuxedo coat may be dark
    // but the muzzle is white, so white is tested for it.
    bool dark = isDark(L.pattern == Pattern::Tuxedo ? L.white : baseOf(L, Role::Head));
    // Blush first, so that whiskers cross it.
    for (double s : {-1.0, 1.0}) {
        pathEllipse(cr, s * 15.5, 7.8, 4.4, 2.5);
        fill(cr, hex("#FF7F98", dark ? 0.35 : 0.42));
    }
    const double ey = 0.5;
    // A sleeping pose overrides the eye style that was picked; the mouth is still drawn as chosen.
    if (asleep) {
        closedEye(cr, -10, ey, false, ink);
        closedEye(cr, 10, ey, false, ink);
    } else {
        switch (L.eyes) {
            case EyeStyle::Happy:
                closedEye(cr, -10, ey, true, ink);
                closedEye(cr, 10, ey, true, ink);
                break;
            case EyeStyle::Wink:
                // The eye on the viewer's left stays open and the other one closes in a happy arc.
                openEye(cr, L, -10, ey, L.eyeLeft, false, ink);
                closedEye(cr, 10, ey, true, ink);
                break;
            case EyeStyle::Sleepy:
                openEye(cr, L, -10, ey, L.eyeLeft, true, ink);
                openEye(cr, L, 10, ey, L.eyeRight, true, ink);
                break;
            case EyeStyle::Round:
            // Both styles share this branch because openEye itself looks at the style to choose
            // the highlight.
            case EyeStyle::Sparkle:
                openEye(cr, L, -10, ey, L.eyeLeft, false, ink);
                openEye(cr, L, 10, ey, L.eyeRight, false, ink);
                break;
        }
    }
    // Nose.
    cairo_move_to(cr, -2.6, 4.6);
    cairo_curve_to(cr, -1.2, 3.9, 1.2, 3.9, 2.6, 4.6);
    cairo_curve_to(cr, 2.4, 5.8, 0.8, 7.0, 0, 7.2);
    cairo_curve_to(cr, -0.8, 7.0, -2.4, 5.8, -2.6, 4.6);
    cairo_close_path(cr);
    fillOutlined(cr, dark ? hex("#D08A9A") : hex("#F58CA2"), ink.line, 0.7);
    // Mouth.
    Color tongue = hex("#F27C93");
    switch (L.mouth) {
        case Mouth::Open:
            cairo_move_to(cr, -3.2, 8.6);
            cairo_curve_to(cr, -2.6, 13.4, 2.6, 13.4, 3.2, 8.6);
            cairo_curve_to(cr, 1.4, 9.6, -1.4, 9.6, -3.2, 8.6);
            cairo_close_path(cr);
            fillOutlined(cr, hex("#8E3B4E"), ink.line, 0.9);
            pathEllipse(cr, 0, 11.4, 1.9, 1.2);
            fill(cr, tongue);
            break;
        case Mouth::Blep:
            // The tongue goes first so that the mouth lines, drawn by falling through, run over
            // its upper edge.
            pathEllipse(cr, 1.2, 10.4, 1.7, 2.2);
            fillOutlined(cr, tongue, ink.line, 0.7);
            [[fallthrough]];
        case Mouth::Omega:
            cairo_move_to(cr, 0, 7.2);
            cairo_line_to(cr, 0, 8.2);
            cairo_move_to(cr, -4.2, 7.6);
            cairo_curve_to(cr, -3.8, 10.2, -0.6, 10.4, 0, 8.2);
            cairo_curve_to(cr, 0.6, 10.4, 3.8, 10.2, 4.2, 7.6);
            stroke(cr, ink.line, 1.0);
            break;
        case Mouth::Smile:
            cairo_move_to(cr, 0, 7.2);
            cairo_line_to(cr, 0, 8.4);
            cairo_move_to(cr, -4.6, 8.8);
            cairo_curve_to(cr, -2.4, 10.6, -0.8, 9.8, 0, 8.4);
            cairo_curve_to(cr, 0.8, 9.8, 2.4, 10.6, 4.6, 8.8);
            stroke(cr, ink.line, 1.0);
            break;
    }
    // Whiskers.
    for (double s : {-1.0, 1.0}) {
        for (int i = 0; i < 3; ++i) {
            // The starts are 2.1 apart but the ends fan out: the outer ends lie at y = 3.8, 8.5
            // and 13.2, 30 units from the middle and thus outside the head.
            double y0 = 5.4 + i * 2.1;
            cairo_move_to(cr, s * 18, y0);
            cairo_curve_to(cr, s * 22, y0 - 0.8 + i * 0.4, s * 26, y0 - 1 + i * 1.4, s * 30,
                           y0 - 1.6 + i * 2.6);
        }
    }
    // All six whiskers share one stroke, so their transparency is applied once.
    stroke(cr, ink.line.withAlpha(0.75), 0.65);
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------
// Accessories, in head units

void drawAccessory(cairo_t* cr, const CatLook& L, const Head& h, const Ink& ink) {
    // Several cases move or turn the context further. The single restore after the switch undoes
    // all of it, so a case must not return early.
    enterHead(cr, h);
    const Color& c = L.trim;
    const Color& c2 = L.trimAccent;
    const double lw = 1.3;
    switch (L.accessory) {
        case Accessory::None:
            break;
        case Accessory::CollarBell: {
            cairo_move_to(cr, -15, 17.5);
            cairo_curve_to(cr, -8, 22.5, 8, 22.5, 15, 17.5);
            // The same curve is stroked twice: 6.4 wide in ink, then 4.0 in colour, which leaves
            // an outline of 1.2 on each side.
            stroke(cr, ink.line, 6.4);
            cairo_move_to(cr, -15, 17.5);
            cairo_curve_to(cr, -8, 22.5, 8, 22.5, 15, 17.5);
            stroke(cr, c, 4.0);
            pathEllipse(cr, 0, 23.5, 3.6, 3.6);
            fillOutlined(cr, hex("#F4C542"), ink.line, lw);
            cairo_move_to(cr, -2.6, 23.4);
            cairo_line_to(cr, 2.6, 23.4);
            stroke(cr, ink.line, 0.8);
            pathEllipse(cr, -1.2, 22.0, 1.0, 0.8);
            fill(cr, {1, 1, 1, 0.8});
            break;
        }
        case Accessory::Bow: {
            // Moves the origin to the upper right of the head, so that the loops can be mirrored
            // around the knot at (0, 0).
            cairo_translate(cr, 13, -17.5);
            cairo_rotate(cr, 0.35);
            for (double s : {-1.0, 1.0}) {
                cairo_move_to(cr, 0, 0);
                cairo_curve_to(cr, s * 4, -7, s * 10, -6, s * 9.5, 0);
                cairo_curve_to(cr, s * 10, 6, s * 4, 7, 0, 0);
                cairo_close_path(cr);
                fillOutlined(cr, c, ink.line, lw);
            }
            // The knot comes last and hides the place where the two loops meet.
            pathEllipse(cr, 0, 0, 2.6, 2.8);
            fillOutlined(cr, c.darker(0.15), ink.line, lw);
            break;
        }
        case Accessory::PartyHat: {
            cairo_translate(cr, 4, -18);
            cairo_rotate(cr, 0.28);
            cairo_move_to(cr, -9, 0);
            cairo_line_to(cr, 0, -24);
            cairo_line_to(cr, 9, 0);
            cairo_curve_to(cr, 4, 2, -4, 2, -9, 0);
            cairo_close_path(cr);
            fillPreserve(cr, c);
            cairo_save(cr);
            cairo_clip_preserve(cr);
            for (int i = 0; i < 4; ++i) {
                cairo_move_to(cr, -12, -2 - i * 6.5);
                cairo_line_to(cr, 12, -6 - i * 6.5);
            }
            stroke(cr, c2, 2.2);
            cairo_restore(cr);
            cairo_new_path(cr);
            // The stripes used up the path, so the cone is traced again and its outline lies over
            // the ends of the stripes.
            cairo_move_to(cr, -9, 0);
            cairo_line_to(cr, 0, -24);
            cairo_line_to(cr, 9, 0);
            cairo_curve_to(cr, 4, 2, -4, 2, -9, 0);
            cairo_close_path(cr);
            stroke(cr, ink.line, lw);
            pathEllipse(cr, 0, -25, 3.2, 3.2);
            fillOutlined(cr, c2, ink.line, lw);
            break;
        }
        case Accessory::Beanie: {
            cairo_move_to(cr, -20, -9);
            cairo_curve_to(cr, -20, -30, 20, -30, 20, -9);
            cairo_close_path(cr);
            fillOutlined(cr, c, ink.line, lw);
            // Five ribs from -12 to 12, drawing together to half that spread at the top. The step
            // is a whole number, so the double counter reaches 12 exactly.
            for (double x = -12; x <= 12; x += 6) {
                cairo_move_to(cr, x, -11);
                cairo_curve_to(cr, x * 0.9, -18, x * 0.7, -22, x * 0.5, -25);
            }
            stroke(cr, c.darker(0.2), 0.9);
            // Drawn after the ribs to cover their lower ends, and before the pompom.
            pathRoundedRect(cr, -21.5, -12.5, 43, 6.5, 3.2);
            fillOutlined(cr, c2, ink.line, lw);
            pathEllipse(cr, 0, -29, 4.5, 4.2);
            fillOutlined(cr, c2.lighter(0.3), ink.line, lw);
            break;
        }
        case Accessory::Scarf: {
            // Kept as a lambda because the wrap is traced twice: once to fill it and clip its
            // stripes, and once for the outline above them.
            auto scarfPath = [&] {
                cairo_move_to(cr, -17, 15.5);
                cairo_curve_to(cr, -9, 24, 9, 24, 17, 15.5);
                cairo_line_to(cr, 17.5, 21);
                cairo_curve_to(cr, 9, 29, -9, 29, -17.5, 21);
                cairo_close_path(cr);
            };
            // The hanging end goes first, so the wrap covers its upper edge.
            cairo_move_to(cr, 6, 22);
            cairo_line_to(cr, 12, 22);
            cairo_line_to(cr, 14, 37);
            cairo_line_to(cr, 7, 37);
            cairo_close_path(cr);
            fillOutlined(cr, c, ink.line, lw);
            cairo_move_to(cr, 7, 31);
            cairo_line_to(cr, 13.3, 31);
            stroke(cr, c2, 2.2);
            scarfPath();
            fillPreserve(cr, c);
            cairo_save(cr);
            cairo_clip_preserve(cr);
            for (double x = -15; x <= 15; x += 7.5) {
                cairo_move_to(cr, x, 12);
                cairo_line_to(cr, x + 1, 32);
            }
            stroke(cr, c2, 2.4);
            cairo_restore(cr);
            cairo_new_path(cr);
            scarfPath();
            stroke(cr, ink.line, lw);
            break;
        }
        case Accessory::Glasses: {
            // Moves the rim away from the coat's brightness so that it stands out: lighter on a
            // dark coat, much darker on a light one.
            Color rim = isDark(L.coat) ? c.lighter(0.2) : c.darker(0.45);
            for (double s : {-1.0, 1.0}) {
                pathEllipse(cr, s * 10, 0.5, 7.6, 7.6);
                fill(cr, {1, 1, 1, 0.18});
                pathEllipse(cr, s * 10, 0.5, 7.6, 7.6);
                stroke(cr, rim, 1.5);
            }
            // The bridge and both side pieces are separate subpaths of one stroke.
            cairo_move_to(cr, -2.6, -0.5);
            cairo_curve_to(cr, -1, -2, 1, -2, 2.6, -0.5);
            cairo_move_to(cr, -17.5, -0.5);
            cairo_line_to(cr, -23, -2);
            cairo_move_to(cr, 17.5, -0.5);
            cairo_line_to(cr, 23, -2);
            stroke(cr, rim, 1.5);
            break;
        }
        case Accessory::Flower: {
            cairo_translate(cr, -14, -17);
            for (int i = 0; i < 5; ++i) {
                // Petals stand 72 degrees apart. Each ellipse is turned by the same angle t, so
                // its long axis points away from the centre.
                double t = i * 2 * kPi / 5 + 0.3;
                pathEllipse(cr, 3.8 * std::cos(t), 3.8 * std::sin(t), 3.4, 2.6, t);
                fillOutlined(cr, c.lighter(0.25), ink.line, 1.0);
            }
            pathEllipse(cr, 0, 0, 2.4, 2.4);
            fillOutlined(cr, hex("#F6C945"), ink.line, 1.0);
            // Adds to the earlier move, so the leaf is placed relative to the flower and not to
            // the head.
            cairo_translate(cr, 7, -3);
            pathEllipse(cr, 0, 0, 2.6, 1.4, -0.6);
            fillOutlined(cr, hex("#6BBF59"), ink.line, 0.9);
            break;
        }
        case Accessory::BowTie: {
            cairo_translate(cr, 0, 21);
            for (double s : {-1.0, 1.0}) {
                cairo_move_to(cr, 0, 0);
                cairo_line_to(cr, s * 8, -4.5);
                cairo_curve_to(cr, s * 9.5, -1.5, s * 9.5, 1.5, s * 8, 4.5);
                cairo_close_path(cr);
                fillOutlined(cr, c, ink.line, lw);
            }
            pathRoundedRect(cr, -2.4, -2.6, 4.8, 5.2, 1.5);
            fillOutlined(cr, c.darker(0.2), ink.line, lw);
            pathEllipse(cr, -5, -0.4, 1, 1);
            pathEllipse(cr, 5, 0.6, 1, 1);
            fill(cr, c2.lighter(0.4));
            break;
        }
        case Accessory::Crown: {
            cairo_translate(cr, -3, -19);
            cairo_rotate(cr, -0.2);
            cairo_move_to(cr, -10, 2);
            cairo_line_to(cr, -11, -9);
            cairo_line_to(cr, -5, -4);
            cairo_line_to(cr, 0, -12);
            cairo_line_to(cr, 5, -4);
            cairo_line_to(cr, 11, -9);
            cairo_line_to(cr, 10, 2);
            cairo_curve_to(cr, 4, 3.5, -4, 3.5, -10, 2);
            cairo_close_path(cr);
            fillOutlined(cr, hex("#F7C948"), ink.line, lw);
            for (double x : {-11.0, 0.0, 11.0}) {
                // The pearls sit half a unit above their spikes: the middle spike ends at y = -12
                // and the outer ones at -9.
                pathEllipse(cr, x, x == 0 ? -12.5 : -9.5, 1.6, 1.6);
                fill(cr, hex("#FFF2B8"));
            }
            pathEllipse(cr, 0, -1.5, 2, 2.2);
            fillOutlined(cr, c, ink.line, 0.8);
            break;
        }
        case Accessory::Bandana: {
            cairo_move_to(cr, -16, 16);
            cairo_curve_to(cr, -8, 22, 8, 22, 16, 16);
            cairo_curve_to(cr, 10, 26, 3, 32, 0, 34);
            cairo_curve_to(cr, -3, 32, -10, 26, -16, 16);
            cairo_close_path(cr);
            fillPreserve(cr, c);
            cairo_save(cr);
            cairo_clip_preserve(cr);
            for (int i = 0; i < 9; ++i) {
                pathEllipse(cr, -10 + (i % 3) * 10 + (i / 3 % 2) * 5, 19 + (i / 3) * 5, 1.3, 1.3);
            }
            fill(cr, {1, 1, 1, 0.85});
            cairo_restore(cr);
            stroke(cr, ink.line, lw);
            break;
        }
    }
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------
// Containers a cat peeks out of

void containerBack(cairo_t* cr, const CatLook& L, const Ink& ink) {
    // Draws the inside of the opening before the cat, so that the cat stands between it and the
    // front. The ellipse spans x = 18 to 82 at y = 60, the same edges the fronts use.
    switch (L.container) {
        case Container::Box:
            cairo_move_to(cr, 18, 60);
            cairo_line_to(cr, 26, 50);
            cairo_line_to(cr, 74, 50);
            cairo_line_to(cr, 82, 60);
            cairo_close_path(cr);
            fillOutlined(cr, L.boxColor.darker(0.45), ink.line, kLine);
            break;
        case Container::Basket:
        case Container::Mug:
        case Container::Bag:
            pathEllipse(cr, 50, 60, 32, 6);
            fillOutlined(cr, L.boxColor.darker(0.5), ink.line, kLine);
            break;
    }
}

// Drawn over the cat and its accessory to hide everything below the rim at y = 60. The paws come
// later, so they rest on top of it.
void containerFront(cairo_t* cr, const CatLook& L, const Ink& ink) {
    const Color& c = L.boxColor;
    switch (L.container) {
        case Container::Box:
            pathRoundedRect(cr, 17, 60, 66, 35, 2);
            fillPreserve(cr, c);
            // The path survives the fill and the shading, and the stroke that follows uses it up.
            shadePath(cr, 50, 74, 34, 0.8);
            stroke(cr, ink.line, kLine);
            // Flaps.
            cairo_move_to(cr, 17, 60);
            cairo_line_to(cr, 8, 52);
            cairo_line_to(cr, 22, 51);
            cairo_line_to(cr, 26, 60);
            cairo_close_path(cr);
            fillOutlined(cr, c.lighter(0.12), ink.line, kInner);
            cairo_move_to(cr, 83, 60);
            cairo_line_to(cr, 93, 53);
            cairo_line_to(cr, 79, 51);
            cairo_line_to(cr, 74, 60);
            cairo_close_path(cr);
            fillOutlined(cr, c.lighter(0.12), ink.line, kInner);
            // With a radius of 0 the helper gives a plain square for the tape.
            pathRoundedRect(cr, 44, 60, 12, 12, 0);
            fill(cr, c.lighter(0.35).withAlpha(0.7));
            break;
        case Container::Basket: {
            cairo_move_to(cr, 18, 60);
            cairo_curve_to(cr, 18, 80, 24, 95, 34, 95);
            cairo_line_to(cr, 66, 95);
            cairo_curve_to(cr, 76, 95, 82, 80, 82, 60);
            cairo_close_path(cr);
            fillPreserve(cr, c.mix(hex("#C98B4A"), 0.6));
            cairo_save(cr);
            cairo_clip_preserve(cr);
            for (int row = 0; row < 6; ++row) {
                for (int col = 0; col < 9; ++col) {
                    double x = 16 + col * 8 + (row % 2) * 4;
                    double y = 63 + row * 6;
                    pathEllipse(cr, x, y, 3.6, 2.2);
                    fill(cr, c.mix(hex("#A86B33"), 0.7).withAlpha(0.6));
                }
            }
            cairo_restore(cr);
            shadePath(cr, 50, 76, 34, 0.8);
            stroke(cr, ink.line, kLine);
            pathRoundedRect(cr, 15, 57, 70, 7, 3.5);
            fillOutlined(cr, c.mix(hex("#B97A3E"), 0.6), ink.line, kLine);
            break;
        }
        case Container::Mug: {
            // The handle is drawn as a full ring, ink first and colour on top, before the body of
            // the mug, which then hides its left side.
            pathEllipse(cr, 86, 76, 9, 10);
            stroke(cr, ink.line, 6.4);
            pathEllipse(cr, 86, 76, 9, 10);
            stroke(cr, L.trimAccent, 3.6);
            cairo_move_to(cr, 18, 60);
            cairo_line_to(cr, 21, 90);
            cairo_curve_to(cr, 22, 96, 78, 96, 79, 90);
            cairo_line_to(cr, 82, 60);
            cairo_close_path(cr);
            fillPreserve(cr, L.trimAccent);
            shadePath(cr, 50, 76, 34, 0.9);
            stroke(cr, ink.line, kLine);
            pathHeart(cr, 50, 78, 6);
            fill(cr, L.trimAccent.lighter(0.55));
            break;
        }
        case Container::Bag: {
            cairo_move_to(cr, 18, 60);
            cairo_line_to(cr, 20, 95);
            cairo_line_to(cr, 80, 95);
            cairo_line_to(cr, 82, 60);
            cairo_close_path(cr);
            fillPreserve(cr, hex("#E4C79A"));
            shadePath(cr, 50, 76, 34, 0.8);
            stroke(cr, ink.line, kLine);
            cairo_move_to(cr, 18, 60);
            for (int i = 0; i < 8; ++i) {
                // A zigzag with a corner every 8 units: x = 22, 30 and so on up to 78, with y
                // alternating between 64 and 60.
                cairo_line_to(cr, 18 + (i + 0.5) * 8, i % 2 == 0 ? 64 : 60);
            }
            cairo_line_to(cr, 82, 60);
            stroke(cr, ink.line.withAlpha(0.5), kInner);
            break;
        }
    }
}

// ---------------------------------------------------------------------------
// Poses

struct Figure {
    // Both lists are painted in order, so a later part covers an earlier one. The head belongs to
    // neither; drawCat adds it after the back parts.
    std::vector<Part> back;   // behind the head
    std::vector<Part> front;  // over the head (raised paws, paws on a rim)
    Head head;
    // Closes the eyes whatever their style and adds the two letters above the cat.
    bool asleep = false;
    // Centre and half width of the ground shadow that drawCat paints at y = 95.
    double shadowX = 50, shadowW = 34;
};

// Appends the ears after the body and before the head, so that the head's colour covers their
// bases. Folded ears are left to drawCat, which has to put them after the head.
void addEars(const CatLook& L, Figure& f) {
    if (L.ears != EarShape::Folded) {
        f.back.push_back(earPart(L, f.head, true));
        f.back.push_back(earPart(L, f.head, false));
    }
}

// Sets the head and fills the part lists, in drawing units. The number of parts differs between
// poses, and the order of the push_back calls decides what covers what.
Figure pose(const CatLook& L) {
    Figure f;
    const double tilt = L.headTilt;
    switch (L.pose) {
        case Pose::Sitting:
        case Pose::Waving: {
            f.head = {{50, 38}, 1.0, tilt};
            f.back.push_back(tailPart(L, {64, 90}, {88, 94}, {96, 72}, {86, 58}));
            f.back.push_back(blobPart(Role::Leg, {33, 84}, 11, 9, 0, 2, false));
            f.back.push_back(blobPart(Role::Leg, {67, 84}, 11, 9, 0, 2, false));
            // The frame is turned by 90 degrees, so a = 22 is the half height and b = 20 the half
            // width. The polygon itself is built unturned, which is why its radii appear swapped
            // below.
            Part body{Role::Body, {}, {50, 73}, kPi / 2, 22, 20};
            for (const Point& q : ellipsePolygon({50, 73}, 20, 22, 0, 2.2)) {
                // Makes the body pear shaped: 18 percent wider at the bottom (y = 95) and 18
                // percent narrower at the top (y = 51).
                double widen = 1 + 0.18 * (q.y - 73) / 22;
                body.shape.push_back({50 + (q.x - 50) * widen, q.y});
            }
            body.upright = true;
            body.chest = {50, 62};
            body.chestR = 11;
            f.back.push_back(body);
            f.back.push_back(legPart({43, 72}, {42, 90}, 5.8, true));
            if (L.pose == Pose::Waving) {
                // The raised leg goes into the front list, so it is painted over the head and the
                // accessory. In the plain sitting pose the same leg stands on the ground behind
                // them.
                f.front.push_back(legPart({60, 74}, {73, 53}, 5.8, true));
            } else {
                f.back.push_back(legPart({57, 72}, {58, 90}, 5.8, true));
            }
            break;
        }
        case Pose::Loaf: {
            f.head = {{50, 53}, 0.98, tilt};
            Part body = blobPart(Role::Body, {50, 78}, 33, 16.5, 0, 2.8, false);
            // Seen from the front like the sitting cat, so stripes and patches come from both
            // sides, although the frame is not turned.
            body.upright = true;
            body.chest = {50, 80};
            body.chestR = 12;
            f.back.push_back(body);
            f.front.push_back(blobPart(Role::Paw, {41, 92}, 5.6, 3.6, 0, 2, true));
            f.front.push_back(blobPart(Role::Paw, {59, 92}, 5.6, 3.6, 0, 2, true));
            // The tail wraps round in front of the loaf.
            f.front.push_back(tailPart(L, {82, 86}, {88, 96}, {76, 98}, {64, 95}));
            f.shadowW = 38;
            break;
        }
        case Pose::Lying: {
            f.head = {{32, 57}, 0.86, tilt};
            f.back.push_back(tailPart(L, {84, 76}, {98, 72}, {97, 56}, {90, 48}));
            // The haunch goes in before the body, which covers its inner half and leaves a bump in
            // the silhouette.
            f.back.push_back(blobPart(Role::Leg, {77, 80}, 11, 9, 0.2, 2, false));
            Part body = blobPart(Role::Body, {60, 76}, 30, 14, 0, 2.2, false);
            body.chest = {40, 82};
            body.chestR = 9;
            f.back.push_back(body);
            f.back.push_back(legPart({79, 86}, {66, 91}, 4.8, true));
            f.back.push_back(legPart({44, 86}, {30, 91}, 5.2, true));
            // Only the nearer forepaw is in front of the head; the other one is part of the back
            // list and can be covered by it.
            f.front.push_back(legPart({30, 83}, {17, 89}, 5.2, true));
            f.shadowX = 56;
            f.shadowW = 40;
            break;
        }
        case Pose::Stretching: {
            f.head = {{30, 60}, 0.84, tilt};
            f.back.push_back(tailPart(L, {82, 56}, {94, 42}, {78, 28}, {88, 16}));
            f.back.push_back(legPart({79, 66}, {81, 91}, 5.6, true));
            // The negative angle lifts the right end, about 20 degrees, so the hips are high and
            // the chest is low.
            Part body = blobPart(Role::Body, {55, 70}, 24, 12.5, -0.36, 2.2, false);
            body.chest = {40, 78};
            body.chestR = 8;
            f.back.push_back(body);
            // A second body part for the hips. Its chestR stays 0, so a tuxedo gets only one bib.
            f.back.push_back(blobPart(Role::Body, {72, 61}, 14, 13, 0, 2, false));
            f.back.push_back(legPart({69, 68}, {68, 92}, 5.6, true));
            f.back.push_back(legPart({44, 86}, {24, 91}, 5.4, true));
            f.front.push_back(legPart({34, 88}, {13, 92}, 5.4, true));
            f.shadowW = 40;
            break;
        }
        case Pose::Peeking: {
            f.head = {{50, 46}, 1.0, tilt};
            // There is no body in this pose, because the container's front covers the place where
            // it would be.
            f.back.push_back(tailPart(L, {70, 62}, {86, 56}, {92, 40}, {82, 30}));
            // Centred on y = 60.5, right at the rim, and placed in the front list so that they are
            // painted after the container.
            f.front.push_back(blobPart(Role::Paw, {37, 60.5}, 6.4, 4.4, 0, 2, true));
            f.front.push_back(blobPart(Role::Paw, {63, 60.5}, 6.4, 4.4, 0, 2, true));
            f.shadowW = 36;
            break;
        }
        case Pose::Curled: {
            // Leans by -0.32 and takes only half of the cat's own tilt: with headTilt at 0.16 the
            // result is -0.24, and with -0.16 it is -0.40.
            f.head = {{38, 63}, 0.8, -0.32 + tilt * 0.5};
            f.asleep = true;
            Part body = blobPart(Role::Body, {54, 70}, 36, 22, 0, 2.1, false);
            body.chest = {30, 80};
            body.chestR = 9;
            f.back.push_back(body);
            f.front.push_back(tailPart(L, {86, 76}, {86, 96}, {50, 98}, {22, 88}));
            f.shadowW = 40;
            break;
        }
    }
    // Comes after the switch because the ears are placed from the head that each case sets.
    addEars(L, f);
    return f;
}

// One continuous line of three strokes around (x, y), with s as half its height and width.
void drawZ(cairo_t* cr, double x, double y, double s, const Ink& ink) {
    cairo_move_to(cr, x - s, y - s);
    cairo_line_to(cr, x + s, y - s);
    cairo_line_to(cr, x - s, y + s);
    cairo_line_to(cr, x + s, y + s);
    stroke(cr, ink.line.withAlpha(0.7), 1.2);
}

void drawToeBeans(cairo_t* cr, const Part& paw) {
    // a includes the leg's radius of 5.8, so subtracting 5.4 lands 0.4 units beyond the centre of
    // the paw's round end.
    Point tip{paw.c.x + std::cos(paw.ang) * (paw.a - 5.4),
              paw.c.y + std::sin(paw.ang) * (paw.a - 5.4)};
    pathEllipse(cr, tip.x, tip.y + 0.6, 2.2, 1.8);
    fill(cr, hex("#F6A3B3"));
    for (int i = -1; i <= 1; ++i) {
        // Three small pads above the large one, the middle one 0.6 higher. They are offset
        // straight up and sideways whatever the angle of the leg.
        pathEllipse(cr, tip.x + i * 2.2, tip.y - 2.2 - (i == 0 ? 0.6 : 0), 0.9, 1.0);
        fill(cr, hex("#F6A3B3"));
    }
}

}  // namespace

// Builds the whole look from the id, which must not be negative because its remainders index
// tables. The random draws form one sequence: adding, removing or moving a draw can change every
// choice after it.
CatLook catLook(int id) {
    CatLook L;
    L.id = id;
    // Pose, pattern and accessory come from the id's remainders by 7, 8 and 11: by the
    // Chinese remainder theorem no two ids below 616 share all three.
    static constexpr int kPatternOrder[kPatternCount] = {1, 3, 0, 5, 2, 6, 4, 7};
    static constexpr int kPoseOrder[kPoseCount] = {0, 2, 3, 5, 1, 4, 6};
    // For id 9 the remainder by 8 is 1, which selects pattern 3, and the remainder by 7 is 2,
    // which selects pose 3.
    L.pattern = static_cast<Pattern>(kPatternOrder[id % kPatternCount]);
    L.pose = static_cast<Pose>(kPoseOrder[id % kPoseCount]);
    // Multiplying by 4 still reaches all 11 values, since 4 and 11 share no factor, but spreads
    // neighbours: ids 0, 1, 2 and 3 give 3, 7, 0 and 4.
    L.accessory = static_cast<Accessory>((id * 4 + 3) % kAccessoryCount);
    Rng rng(static_cast<uint64_t>(id) + 1000);
    // Kept for drawing: colourPass seeds its own generator from it, and single bits arrange the
    // calico patches. Painting therefore does not disturb the choices made here.
    L.seed = rng.next();
    L.white = hex("#FAF7F2");
    switch (L.pattern) {
        case Pattern::Solid:
            L.coat = hex(rng.pick(kSolid));
            L.second = L.coat.darker(0.2);
            break;
        case Pattern::Tabby: {
            const CoatPair& p = rng.pick(kTabby);
            L.coat = hex(p.base);
            L.second = hex(p.second);
            break;
        }
        case Pattern::Spotted: {
            const CoatPair& p = rng.pick(kSpotted);
            L.coat = hex(p.base);
            L.second = hex(p.second);
            break;
        }
        case Pattern::Calico: {
            const CoatPair& p = rng.pick(kCalico);
            L.coat = hex(p.base);
            L.third = hex(p.second);
            break;
        }
        case Pattern::Tuxedo:
            L.coat = hex(rng.pick(kTuxedo));
            break;
        case Pattern::Colourpoint: {
            const CoatPair& p = rng.pick(kPoint);
            L.coat = hex(p.base);
            L.second = hex(p.second);
            break;
        }
        case Pattern::Bicolour:
            L.coat = hex(rng.pick(kBicolour));
            break;
        case Pattern::Tortie: {
            const CoatPair& p = rng.pick(kTortie);
            L.coat = hex(p.base);
            L.second = hex(p.second);
            break;
        }
    }
    if (L.pattern == Pattern::Colourpoint) {
        L.eyeLeft = L.eyeRight = hex(rng.pick(kPointEyes));
    } else {
        L.eyeLeft = L.eyeRight = hex(rng.pick(kEyes));
        // A few cats get one blue and one yellow eye, replacing the colour picked just before.
        if (rng.chance(0.08)) {
            L.eyeLeft = hex("#7EC3F0");
            L.eyeRight = hex("#F5C84E");
        }
    }
    // A value listed more than once holds several slots of its table: Pointy takes 2 of the 7
    // ears, and Round takes 3 of the 7 eye styles.
    static constexpr EarShape kEars[] = {EarShape::Pointy, EarShape::Pointy, EarShape::Round,
                                         EarShape::Round,  EarShape::Folded, EarShape::Big,
                                         EarShape::Tufted};
    static constexpr TailShape kTails[] = {TailShape::Long, TailShape::Long, TailShape::Curled,
                                           TailShape::Fluffy, TailShape::Bob};
    static constexpr EyeStyle kEyeStyles[] = {EyeStyle::Round,   EyeStyle::Round, EyeStyle::Round,
                                              EyeStyle::Sparkle, EyeStyle::Happy, EyeStyle::Wink,
                                              EyeStyle::Sleepy};
    static constexpr Mouth kMouths[] = {Mouth::Omega, Mouth::Omega, Mouth::Open, Mouth::Blep,
                                        Mouth::Smile};
    static constexpr Container kContainers[] = {Container::Box, Container::Basket, Container::Mug,
                                                Container::Bag};
    L.ears = rng.pick(kEars);
    L.tail = rng.pick(kTails);
    L.eyes = rng.pick(kEyeStyles);
    L.mouth = rng.pick(kMouths);
    L.container = rng.pick(kContainers);
    L.trim = hex(rng.pick(kTrims));
    // Draws again until the accent differs from the trim. Comparing red and green is enough,
    // because no two entries of kTrims share both. The loop ends only if the table holds at least
    // two such colours, and it can use a varying number of draws.
    do {
        L.trimAccent = hex(rng.pick(kTrims));
    } while (L.trimAccent.r == L.trim.r && L.trimAccent.g == L.trim.g);
    L.boxColor = hex(rng.pick(kBoxes));
    // Radians: 0.16 is about 9 degrees to either side, and the 0.12 for the ears about 7.
    L.headTilt = rng.range(-0.16, 0.16);
    L.earTilt = rng.range(-0.12, 0.12);
    L.chubby = rng.unit();
    L.whiteTailTip = L.pattern == Pattern::Tuxedo ? rng.chance(0.6) : rng.chance(0.08);
    // Overrides the result after the draw has been made, so these patterns use the generator just
    // as often as the others.
    if (L.pattern == Pattern::Calico || L.pattern == Pattern::Bicolour) {
        L.whiteTailTip = false;
    }
    return L;
}

// Runs pose again instead of keeping a table, so the answer follows any change to the layout. The
// centre is in the 100 unit square and the tilt is left out.
CatHead catHead(const CatLook& look) {
    const Figure f = pose(look);
    return {f.head.c.x, f.head.c.y, f.head.k};
}

// Paints from back to front: shadow, container back, back parts with the head, face, accessory,
// container front, front parts. The context's state is saved and restored, and size is the width
// the 100 units are stretched to.
void drawCat(cairo_t* cr, const CatLook& L, double size) {
    cairo_save(cr);
    cairo_scale(cr, size / kUnits, size / kUnits);
    // Set here as well because the context may come from somewhere other than makePicture, and the
    // ends of bands and whiskers rely on round caps.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // A dark coat gets a nearly black line. Calico and bicolour cats are mostly white even when
    // their coat colour is dark, so they keep the softer brown.
    Ink ink{isDark(L.coat) && L.pattern != Pattern::Calico && L.pattern != Pattern::Bicolour
                ? hex("#221C25")
                : hex("#4A3439")};
    Figure f = pose(L);

    // Comes first so that everything else lies over it.
    pathEllipse(cr, f.shadowX, 95, f.shadowW, 3.6);
    fill(cr, {0.25, 0.15, 0.25, 0.14});

    if (L.pose == Pose::Peeking) {
        containerBack(cr, L, ink);
    }
    // The head follows the body, tail and standing ears, so it covers the places where they meet
    // it.
    std::vector<Part> behind = f.back;
    behind.push_back(headPart(L, f.head));
    if (L.ears == EarShape::Folded) {
        behind.push_back(earPart(L, f.head, true));
        behind.push_back(earPart(L, f.head, false));
    }
    // Folded ears lie on the head, so they go after it; the outline pass covers them too.
    outlinePass(cr, behind, ink);
    colourPass(cr, L, behind, &f.head, ink);
    drawFace(cr, L, f.head, f.asleep, ink);
    // Collars and scarves sit under the chin, hats over the ears, all before any paw in
    // front; a container's rim goes over them.
    drawAccessory(cr, L, f.head, ink);
    // Follows the accessory, so a collar or scarf that hangs below the rim disappears into the
    // container.
    if (L.pose == Pose::Peeking) {
        containerFront(cr, L, ink);
    }
    // A separate outline pass gives the front parts their full line against the head and body,
    // instead of merging with them. For an empty list both passes draw nothing.
    outlinePass(cr, f.front, ink);
    colourPass(cr, L, f.front, &f.head, ink);
    for (const Part& p : f.front) {
        // In the waving pose the raised leg is the only part in front, and the pads are painted
        // over its finished colours.
        if (L.pose == Pose::Waving && p.role == Role::Leg) {
            drawToeBeans(cr, p);
        }
    }
    if (f.asleep) {
        // The second letter is smaller and higher to the right, as if drifting away.
        drawZ(cr, 74, 36, 3, ink);
        drawZ(cr, 84, 26, 2.2, ink);
    }
    cairo_restore(cr);
}

// size changes only the resolution, since the drawing is laid out in units and scaled as a whole.
Picture renderCat(int id, int size) {
    Picture p = makePicture(size, size);
    drawCat(p.cr.get(), catLook(id), size);
    return p;
}

}  // namespace content::assetgen
