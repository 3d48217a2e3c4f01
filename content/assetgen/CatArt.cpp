/*
 * Turns a cat's id into a picture, or into a white silhouette of it. catLook fixes the traits from
 * remainders of the id and a generator seeded with it, pose places the body parts on a 100-unit
 * square with y growing downwards, and drawCat scales that square to pixels and paints it.
 * Painting runs from back to front, and each list of parts gets an ink pass and then a colour
 * pass, so that only the outer rim of the ink stays visible. The face, the accessory and the walls
 * of a container go in between the rear and the front parts. No state outlives a call, so the same
 * id gives the same cat again.
 */
#include "content/assetgen/CatArt.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "content/assetgen/CatParts.h"
#include "content/assetgen/Patterns.h"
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

constexpr const char* kTrims[] = {"#E8505B", "#4F8FE0", "#F2B632", "#57B96A",
                                  "#9B6AD8", "#F07FAE", "#31B5B0", "#F28A3C"};
constexpr const char* kBoxes[] = {"#D9A86C", "#C98E56", "#E3B97E"};

// Weighs the channels by how bright they look to the eye, green most and blue least, and expects
// them in 0 to 1. A grey of #606060 gives 0.376 and counts as dark, while #808080 gives 0.502 and
// does not. Callers use it to switch ink, blush, nose and shading so that they still show on the
// coat.
bool isDark(const Color& c) {
    return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b < 0.4;
}

// Walks once round a squared-off ellipse in head units and maps each point through onHead.
// Exponents below 1 push the sides outwards. pow works on the absolute value because a negative
// base with a fractional exponent gives NaN, and copysign then puts the sign back.
Polygon headShape(const CatLook& L, const Head& h) {
    Polygon out;
    const int steps = 90;
    for (int i = 0; i < steps; ++i) {
        double t = 2 * kPi * i / steps;
        double ct = std::cos(t), st = std::sin(t);
        double x = kHeadW * std::copysign(std::pow(std::abs(ct), 0.82), ct);
        double y = kHeadH * std::copysign(std::pow(std::abs(st), 0.92), st);
        if (st > 0) {
            // Cheeks: the lower half is fuller, more so on a chubby cat.
            x *= 1 + (0.05 + 0.07 * L.chubby) * st;
            // The widening grows with st and this factor acts on a y that starts from 0, so the
            // lower half meets the upper one without a step. At chubby 1 and 45 degrees below the
            // middle, x grows by 0.12 * 0.707, about 8.5 percent, while y shrinks by 4 percent.
            y *= 1 - 0.04 * L.chubby;
        }
        out.push_back(onHead(h, x, y));
    }
    return out;
}

// Builds the ear from a three-point outline in head units, which smooth rounds into its final
// form. The tilt turns about a pivot near the ear's base and is applied before x is multiplied by
// s, so the two ears lean as mirror images instead of both the same way.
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
        case EarShape::Folded:
            // This triangle reaches up to -21 only, against -33 for a pointy ear, so it stays low
            // on the head.
            tri = {{-20, -12}, {-7, -20}, {-17, -21}};
            break;
    }
    Polygon out;
    double tilt = L.earTilt;
    Point pivot{-14, -14};
    // Round ears get a fourth corner-cutting pass, which takes more off the tip than the three
    // passes of the other kinds.
    for (Point p : smooth(tri, L.ears == EarShape::Round ? 4 : 3)) {
        double dx = p.x - pivot.x, dy = p.y - pivot.y;
        double x = pivot.x + dx * std::cos(tilt) - dy * std::sin(tilt);
        double y = pivot.y + dx * std::sin(tilt) + dy * std::cos(tilt);
        out.push_back(onHead(h, s * x, y));
    }
    return out;
}

// The head overlaps the body, whose colour would otherwise run into it. Setting inner makes
// colourPass draw a thin line round it after the fill.
Part headPart(const CatLook& L, const Head& h) {
    Part p{Role::Head, headShape(L, h), h.c, h.tilt, kHeadW * h.k, kHeadH * h.k};
    p.inner = true;
    return p;
}

Part earPart(const CatLook& L, const Head& h, bool left) {
    Part p{Role::Ear, earShape(L, h, left), onHead(h, left ? -14 : 14, -22), h.tilt, 8 * h.k,
           8 * h.k};
    p.left = left;
    // A folded ear is painted over the head and needs its own line to stand out. The other kinds
    // sit behind the head and show by the outer outline.
    p.inner = L.ears == EarShape::Folded;
    return p;
}

Part blobPart(Role role, Point c, double rx, double ry, double ang, double power, bool inner) {
    Part p{role, ellipsePolygon(c, rx, ry, ang, power), c, ang, rx, ry};
    p.inner = inner;
    return p;
}

// The part's frame is centred between the two ends and turned along the leg. The half length
// includes the round cap: from {43, 72} to {42, 90} with radius 5.8 it is about 9.0 + 5.8 = 14.8.
// drawToeBeans relies on this to find the paw end again.
Part legPart(Point top, Point paw, double r, bool inner) {
    Point c{(top.x + paw.x) / 2, (top.y + paw.y) / 2};
    double ang = std::atan2(paw.y - top.y, paw.x - top.x);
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
            // p3 has already been moved by the old p2, so this line must come second. For the
            // sitting tail p3 goes from {86, 58} to {90, 54} and p2 from {96, 72} to {105.6, 66}.
            p2 = {p2.x + (p2.x - p0.x) * 0.3, p2.y - 6};
            break;
        case TailShape::Fluffy:
            w0 = 6.5;
            w1 = 9.5;
            break;
        case TailShape::Bob:
            // The control points and the end are drawn in close to p0, which leaves a short stub,
            // and the widths are raised so that it looks plump.
            p1 = bezier(p0, p1, p2, p3, 0.12);
            p2 = bezier(p0, p1, p2, p3, 0.2);
            p3 = bezier(p0, p1, p2, p3, 0.25);
            w0 = 7;
            w1 = 8;
            break;
    }
    Point c = bezier(p0, p1, p2, p3, 0.5);
    Part p{Role::Tail, taperedCurve(p0, p1, p2, p3, w0, w1), c, 0, 20, 5};
    // The spine holds the points as the tail kind changed them, not as the pose passed them in.
    // paintTailPattern takes the tip from spine[3], so storing them before the switch would put
    // the white tip off the tail's end.
    p.spine[0] = p0;
    p.spine[1] = p1;
    p.spine[2] = p2;
    p.spine[3] = p3;
    p.tailWidth = std::max(w0, w1);
    return p;
}

// ---------------------------------------------------------------------------
// Coat patterns, painted inside a part's clip

Color baseOf(const CatLook& L, Role role) {
    const Pattern& pattern = *L.pattern;
    return toneOf(L, role == Role::Tail  ? pattern.tail
                     : role == Role::Ear ? pattern.ears
                                         : pattern.base);
}

// The head's painter works in head units, so one set of marks fits each pose's size and tilt. The
// restore stands outside the null check because the frame is entered whether or not the pattern
// has a painter.
void paintHeadPattern(cairo_t* cr, const CatLook& L, const Head& h, Rng& rng) {
    enterHead(cr, h);
    if (L.pattern->paintHead != nullptr) {
        L.pattern->paintHead(cr, L, rng);
    }
    cairo_restore(cr);
}

// Unlike the head and leg painters, this one gets no frame of its own: it draws in picture units
// and takes the position from the part.
void paintBodyPattern(cairo_t* cr, const CatLook& L, const Part& p, Rng& rng) {
    if (L.pattern->paintBody != nullptr) {
        L.pattern->paintBody(cr, L, p, rng);
    }
}

void paintLegPattern(cairo_t* cr, const CatLook& L, const Part& p) {
    enterFrame(cr, p);
    if (L.pattern->paintLeg != nullptr) {
        L.pattern->paintLeg(cr, L, p);
    }
    cairo_restore(cr);
}

void paintTailPattern(cairo_t* cr, const CatLook& L, const Part& p) {
    if (L.pattern->paintTail != nullptr) {
        L.pattern->paintTail(cr, L, p);
    }
    // The white tip goes on after the pattern so that it covers the marks there. Its circle may
    // spill past the tail's edge, because colourPass has already clipped to the tail's shape.
    if (L.whiteTailTip) {
        Point tip = p.spine[3];
        pathEllipse(cr, tip.x, tip.y, p.tailWidth * 0.9, p.tailWidth * 0.9);
        fill(cr, L.white);
    }
}

void paintEarPattern(cairo_t* cr, const CatLook& L, const Part& p) {
    if (L.pattern->paintEar != nullptr) {
        L.pattern->paintEar(cr, L, p);
    }
}

// ---------------------------------------------------------------------------
// Drawing the parts

struct Ink {
    Color line;
};

// A stroke is centred on its path, so a width of 2 * kLine puts 1.7 units outside the shape and
// 1.7 inside. colourPass then covers the inside half, along with ink lying under neighbouring
// parts, which leaves one outline round the whole group. This pass must therefore finish for a
// list before colourPass starts on it.
void outlinePass(cairo_t* cr, const std::vector<Part>& parts, const Ink& ink) {
    for (const Part& p : parts) {
        pathPolygon(cr, p.shape);
        fillPreserve(cr, ink.line);
        stroke(cr, ink.line, 2 * kLine);
    }
}

// Expects a polygon with at least one point, as it divides by the count and reads the first. It
// runs after the part's clip is gone, which lets the tufts stick out beyond the ear.
void innerEar(cairo_t* cr, const CatLook& L, const Part& p) {
    Point c{0, 0};
    for (const Point& q : p.shape) {
        c.x += q.x;
        c.y += q.y;
    }
    c.x /= static_cast<double>(p.shape.size());
    c.y /= static_cast<double>(p.shape.size());
    // The inner ear leans towards the tip, away from the head.
    Point tip = p.shape[0];
    // With y growing downwards, the tip is the point with the smallest y. On a tie the earlier
    // point stays.
    for (const Point& q : p.shape) {
        if (q.y < tip.y) {
            tip = q;
        }
    }
    // Scaling by 0.55 about a point moves the centre by 0.45 of its distance to that point. The
    // 1.2 units downwards therefore lower the pink shape by 0.54.
    Point about{c.x + (tip.x - c.x) * 0.1, c.y + (tip.y - c.y) * 0.1 + 1.2};
    Color pink = isDark(baseOf(L, Role::Ear)) ? hex("#C98C98") : hex("#F6B3C0");
    pathPolygon(cr, scaled(p.shape, about, 0.55));
    fill(cr, pink);
    if (L.ears == EarShape::Tufted) {
        // Three hairs fan out from the tip. The outer ones start 0.6 to the side and end 1.68 to
        // the side at 3.8 above the tip, while the middle one rises straight to 5.
        for (double dx : {-1.2, 0.0, 1.2}) {
            cairo_move_to(cr, tip.x + dx * 0.5, tip.y + 1);
            cairo_line_to(cr, tip.x + dx * 1.4, tip.y - 5 + std::abs(dx));
        }
        stroke(cr, baseOf(L, Role::Ear).darker(0.3), 1.1);
    }
}

// Parts are painted in list order, later ones over earlier ones. `head` must point to a head
// whenever the list holds a head part, because it is dereferenced there without a check.
void colourPass(cairo_t* cr, const CatLook& L, const std::vector<Part>& parts, const Head* head,
                const Ink& ink) {
    // The generator is rebuilt from the cat's seed on each call, so marks do not depend on what
    // was drawn before. Head and body painters share it in list order, so reordering those parts,
    // or changing how many numbers a painter takes, can move the marks on existing cats.
    Rng rng(L.seed ^ 0x5bd1e995u);
    for (const Part& p : parts) {
        Color base = baseOf(L, p.role == Role::Paw ? Role::Leg : p.role);
        pathPolygon(cr, p.shape);
        fillPreserve(cr, base);
        // A clip can only be narrowed, never widened, so the save and restore round it are what
        // let the next part paint outside this one.
        cairo_save(cr);
        cairo_clip(cr);
        switch (p.role) {
            case Role::Head:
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
        // cairo_clip used up the path, and restoring the state does not bring a path back. The
        // shape is laid again for the shading, which keeps it, and for the inner line.
        pathPolygon(cr, p.shape);
        double r = std::max(p.a, p.b);
        shadePath(cr, p.c.x, p.c.y, r, isDark(base) ? 0.8 : 1.0);
        if (p.inner) {
            stroke(cr, ink.line, kInner);
        } else {
            // Nothing has consumed the path in this branch, so it is dropped here before it can
            // join the next part's shape.
            cairo_new_path(cr);
        }
        if (p.role == Role::Ear && L.ears != EarShape::Folded) {
            innerEar(cr, L, p);
        }
    }
}

// Closed eyes: a soft arc, upwards when happy, downwards when asleep.
void closedEye(cairo_t* cr, double x, double y, bool up, const Ink& ink) {
    // The curve's middle lies at a quarter of the end height plus three quarters of the control
    // height. A happy eye peaks at 0.3 - 2.55 = -2.25, above y, and a sleeping one sags to -0.2 +
    // 1.95 = 1.75 below it.
    cairo_move_to(cr, x - 4.6, y + (up ? 1.2 : -0.8));
    cairo_curve_to(cr, x - 2.2, y + (up ? -3.4 : 2.6), x + 2.2, y + (up ? -3.4 : 2.6), x + 4.6,
                   y + (up ? 1.2 : -0.8));
    stroke(cr, ink.line, 1.6);
}

// Builds the eye in layers: an ink ellipse 0.9 larger that serves as the outline, the iris, the
// pupil, and the highlights. The highlights keep the same offset in both eyes instead of being
// mirrored, so the light seems to come from one side.
void openEye(cairo_t* cr, const CatLook& L, double x, double y, const Color& iris, bool sleepy,
             const Ink& ink) {
    const double rx = 5.3, ry = 6.3;
    pathEllipse(cr, x, y, rx + 0.9, ry + 0.9);
    fill(cr, ink.line);
    pathEllipse(cr, x, y, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y - ry, 0, y + ry);
    Color top = iris.darker(0.35);
    Color bottom = iris.lighter(0.25);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the source pattern, so this gives up only ours.
    // Without it each eye would leak a pattern.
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
        // The clip is slightly larger than the inked eye, so the lid covers the outline at the top
        // but cannot spread over the face.
        pathEllipse(cr, x, y, rx + 1, ry + 1);
        cairo_clip(cr);
        cairo_move_to(cr, x - 8, y - 9);
        cairo_line_to(cr, x + 8, y - 9);
        cairo_line_to(cr, x + 8, y + 0.4);
        cairo_curve_to(cr, x + 3, y - 3.4, x - 3, y - 3.4, x - 8, y + 0.4);
        cairo_close_path(cr);
        Color lid = toneOf(L, L.pattern->lid);
        // The pattern can blend its lid tone towards the coat, for a lid that should match neither
        // tone exactly.
        if (L.pattern->lidMix > 0) {
            lid = lid.mix(L.coat, L.pattern->lidMix);
        }
        fill(cr, lid);
        // Follows the lid's lower edge again, from the other end, as the fill used up the path. In
        // the middle the edge is at 0.1 - 2.55 = -2.45, so the pupil shows from there down. The
        // clip is still active and trims the ends of the line to the eye.
        cairo_move_to(cr, x - 8, y + 0.4);
        cairo_curve_to(cr, x - 3, y - 3.4, x + 3, y - 3.4, x + 8, y + 0.4);
        stroke(cr, ink.line, 1.4);
        cairo_restore(cr);
    }
}

// Draws in head units from the head's centre, with the eyes at x -10 and 10. The order matters
// where features meet: blush lies under the whiskers, and the tongue under the mouth line.
void drawFace(cairo_t* cr, const CatLook& L, const Head& h, bool asleep, const Ink& ink) {
    enterHead(cr, h);
    bool dark = isDark(toneOf(L, L.pattern->muzzle));
    // Blush first, so that whiskers cross it.
    for (double s : {-1.0, 1.0}) {
        pathEllipse(cr, s * 15.5, 7.8, 4.4, 2.5);
        fill(cr, hex("#FF7F98", dark ? 0.35 : 0.42));
    }
    const double ey = 0.5;
    // Sleep comes from the pose and overrides the eye style of the look, so a curled cat never
    // winks or stares.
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
                openEye(cr, L, -10, ey, L.eyeLeft, false, ink);
                closedEye(cr, 10, ey, true, ink);
                break;
            case EyeStyle::Sleepy:
                openEye(cr, L, -10, ey, L.eyeLeft, true, ink);
                openEye(cr, L, 10, ey, L.eyeRight, true, ink);
                break;
            case EyeStyle::Round:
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
            // The tongue goes down first, and the fall-through then draws the omega mouth across
            // its top, so that it seems to hang out from under the lip.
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
            // The three whiskers start 2.1 apart and fan out: from 5.4, 7.5 and 9.6 they end at
            // 3.8, 8.5 and 13.2.
            double y0 = 5.4 + i * 2.1;
            cairo_move_to(cr, s * 18, y0);
            cairo_curve_to(cr, s * 22, y0 - 0.8 + i * 0.4, s * 26, y0 - 1 + i * 1.4, s * 30,
                           y0 - 1.6 + i * 2.6);
        }
    }
    // Both sides go into one stroke, so the translucent ink does not get darker where lines touch.
    stroke(cr, ink.line.withAlpha(0.75), 0.65);
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------
// Accessories, in head units

void drawAccessory(cairo_t* cr, const CatLook& L, const Head& h, const Ink& ink) {
    enterHead(cr, h);
    const Color& c = L.trim;
    const Color& c2 = L.trimAccent;
    const double lw = 1.3;
    switch (L.accessory) {
        case Accessory::None:
            break;
        case Accessory::CollarBell: {
            // The same curve is stroked twice, 6.4 wide in ink and then 4.0 in the trim colour,
            // which leaves a border of 1.2 on each side.
            cairo_move_to(cr, -15, 17.5);
            cairo_curve_to(cr, -8, 22.5, 8, 22.5, 15, 17.5);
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
            cairo_translate(cr, 13, -17.5);
            cairo_rotate(cr, 0.35);
            for (double s : {-1.0, 1.0}) {
                cairo_move_to(cr, 0, 0);
                cairo_curve_to(cr, s * 4, -7, s * 10, -6, s * 9.5, 0);
                cairo_curve_to(cr, s * 10, 6, s * 4, 7, 0, 0);
                cairo_close_path(cr);
                fillOutlined(cr, c, ink.line, lw);
            }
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
            // The stripes run past the hat on both sides and rise 4 units from left to right. The
            // clip cuts them to the cone.
            for (int i = 0; i < 4; ++i) {
                cairo_move_to(cr, -12, -2 - i * 6.5);
                cairo_line_to(cr, 12, -6 - i * 6.5);
            }
            stroke(cr, c2, 2.2);
            cairo_restore(cr);
            cairo_new_path(cr);
            // The stripe stroke used up the path, so the cone is laid again. This comes after the
            // restore because the clip would cut away the outer half of the outline.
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
            // Five ribs start at x -12, -6, 0, 6 and 12 and close in to half that at the top. The
            // band drawn next hides their lower ends.
            for (double x = -12; x <= 12; x += 6) {
                cairo_move_to(cr, x, -11);
                cairo_curve_to(cr, x * 0.9, -18, x * 0.7, -22, x * 0.5, -25);
            }
            stroke(cr, c.darker(0.2), 0.9);
            pathRoundedRect(cr, -21.5, -12.5, 43, 6.5, 3.2);
            fillOutlined(cr, c2, ink.line, lw);
            pathEllipse(cr, 0, -29, 4.5, 4.2);
            fillOutlined(cr, c2.lighter(0.3), ink.line, lw);
            break;
        }
        case Accessory::Scarf: {
            // The outline is needed twice, for the fill with its clip and for the final line,
            // because stroking the stripes consumes it in between.
            auto scarfPath = [&] {
                cairo_move_to(cr, -17, 15.5);
                cairo_curve_to(cr, -9, 24, 9, 24, 17, 15.5);
                cairo_line_to(cr, 17.5, 21);
                cairo_curve_to(cr, 9, 29, -9, 29, -17.5, 21);
                cairo_close_path(cr);
            };
            // The hanging end comes first so that the scarf's band overlaps its top and seems to
            // hold it.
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
            // The rim moves away from the coat's brightness, so glasses in the trim colour stay
            // visible on dark and light cats.
            Color rim = isDark(L.coat) ? c.lighter(0.2) : c.darker(0.45);
            for (double s : {-1.0, 1.0}) {
                pathEllipse(cr, s * 10, 0.5, 7.6, 7.6);
                fill(cr, {1, 1, 1, 0.18});
                pathEllipse(cr, s * 10, 0.5, 7.6, 7.6);
                stroke(cr, rim, 1.5);
            }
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
                // Petals stand 72 degrees apart, and each is turned by its own angle so that its
                // long side points outwards.
                double t = i * 2 * kPi / 5 + 0.3;
                pathEllipse(cr, 3.8 * std::cos(t), 3.8 * std::sin(t), 3.4, 2.6, t);
                fillOutlined(cr, c.lighter(0.25), ink.line, 1.0);
            }
            pathEllipse(cr, 0, 0, 2.4, 2.4);
            fillOutlined(cr, hex("#F6C945"), ink.line, 1.0);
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
    // Runs before the cat is painted. The opening spans x 18 to 82 at y 60, where the walls of
    // containerFront begin, so the cat rises between the two. Moving the rim means changing both
    // methods and the paws of the peeking pose.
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

void containerFront(cairo_t* cr, const CatLook& L, const Ink& ink) {
    const Color& c = L.boxColor;
    switch (L.container) {
        case Container::Box:
            pathRoundedRect(cr, 17, 60, 66, 35, 2);
            fillPreserve(cr, c);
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
                    // Odd rows shift by 4, half the spacing of 8, so the weave is staggered like
                    // brickwork.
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
            // The handle is drawn before the mug so that the wall covers its inner side. Its two
            // strokes, 6.4 and 3.6 wide, leave a border of 1.4 on each side.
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
                // The points step by 8 from x 22 to x 78 and alternate between y 64 and 60, which
                // gives the paper a jagged fold below the rim.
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
    // The order inside each list is the depth order, with the first entry farthest away. The head
    // is in neither list, since drawCat adds it after `back`.
    std::vector<Part> back;   // behind the head
    std::vector<Part> front;  // over the head (raised paws, paws on a rim)
    Head head;
    bool asleep = false;
    // shadowW is used as a radius, so the defaults cover x 16 to 84.
    double shadowX = 50, shadowW = 34;
};

// Must run once the other rear parts are in the list, so that the ears cover the body while the
// head, added later, hides their base. Folded ears are left out here because drawCat places them
// after the head.
void addEars(const CatLook& L, Figure& f) {
    if (L.ears != EarShape::Folded) {
        f.back.push_back(earPart(L, f.head, true));
        f.back.push_back(earPart(L, f.head, false));
    }
}

// Uses nothing but the look and takes no random numbers, so catHead and drawCat get the same
// layout from separate calls. Coordinates are in the 100-unit square, with the ground shadow
// centred at y 95.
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
            Part body{Role::Body, {}, {50, 73}, kPi / 2, 22, 20};
            for (const Point& q : ellipsePolygon({50, 73}, 20, 22, 0, 2.2)) {
                // Makes the ellipse pear-shaped: the factor is 0.82 at the top (y 51), 1 in the
                // middle and 1.18 at the bottom (y 95).
                double widen = 1 + 0.18 * (q.y - 73) / 22;
                body.shape.push_back({50 + (q.x - 50) * widen, q.y});
            }
            body.upright = true;
            body.chest = {50, 62};
            body.chestR = 11;
            f.back.push_back(body);
            f.back.push_back(legPart({43, 72}, {42, 90}, 5.8, true));
            // The raised foreleg goes in front so that it passes over the face and the accessory.
            // Its sitting counterpart stays with the rear parts, below the chin.
            if (L.pose == Pose::Waving) {
                f.front.push_back(legPart({60, 74}, {73, 53}, 5.8, true));
            } else {
                f.back.push_back(legPart({57, 72}, {58, 90}, 5.8, true));
            }
            break;
        }
        case Pose::Loaf: {
            f.head = {{50, 53}, 0.98, tilt};
            Part body = blobPart(Role::Body, {50, 78}, 33, 16.5, 0, 2.8, false);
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
            f.back.push_back(blobPart(Role::Leg, {77, 80}, 11, 9, 0.2, 2, false));
            Part body = blobPart(Role::Body, {60, 76}, 30, 14, 0, 2.2, false);
            body.chest = {40, 82};
            body.chestR = 9;
            f.back.push_back(body);
            f.back.push_back(legPart({79, 86}, {66, 91}, 4.8, true));
            f.back.push_back(legPart({44, 86}, {30, 91}, 5.2, true));
            f.front.push_back(legPart({30, 83}, {17, 89}, 5.2, true));
            f.shadowX = 56;
            f.shadowW = 40;
            break;
        }
        case Pose::Stretching: {
            f.head = {{30, 60}, 0.84, tilt};
            f.back.push_back(tailPart(L, {82, 56}, {94, 42}, {78, 28}, {88, 16}));
            f.back.push_back(legPart({79, 66}, {81, 91}, 5.6, true));
            Part body = blobPart(Role::Body, {55, 70}, 24, 12.5, -0.36, 2.2, false);
            body.chest = {40, 78};
            body.chestR = 8;
            f.back.push_back(body);
            // A second body shape forms the raised rump. Neither has an inner line, so both merge
            // into one silhouette. The negative angle of the first lifts its right end towards
            // this one.
            f.back.push_back(blobPart(Role::Body, {72, 61}, 14, 13, 0, 2, false));
            f.back.push_back(legPart({69, 68}, {68, 92}, 5.6, true));
            f.back.push_back(legPart({44, 86}, {24, 91}, 5.4, true));
            f.front.push_back(legPart({34, 88}, {13, 92}, 5.4, true));
            f.shadowW = 40;
            break;
        }
        case Pose::Peeking: {
            f.head = {{50, 46}, 1.0, tilt};
            f.back.push_back(tailPart(L, {70, 62}, {86, 56}, {92, 40}, {82, 30}));
            // There is no body, as the container hides that area. The paws are centred at y 60.5,
            // right on the rim at y 60.
            f.front.push_back(blobPart(Role::Paw, {37, 60.5}, 6.4, 4.4, 0, 2, true));
            f.front.push_back(blobPart(Role::Paw, {63, 60.5}, 6.4, 4.4, 0, 2, true));
            f.shadowW = 36;
            break;
        }
        case Pose::Curled: {
            // A fixed lean rests the head on the body, and half of the cat's own tilt varies it.
            // With tilts within 0.16 either way the result stays between -0.40 and -0.24.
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
    addEars(L, f);
    return f;
}

// `s` is half the letter's width and height. The four points form one open line, so the corners
// are joined.
void drawZ(cairo_t* cr, double x, double y, double s, const Ink& ink) {
    cairo_move_to(cr, x - s, y - s);
    cairo_line_to(cr, x + s, y - s);
    cairo_line_to(cr, x - s, y + s);
    cairo_line_to(cr, x + s, y + s);
    stroke(cr, ink.line.withAlpha(0.7), 1.2);
}

// Steps from the leg's centre along its axis to near the paw end. The waving leg has a half length
// of about 18.15, so the step is 12.75 and lands at about {73.2, 52.7}, beside the paw point {73,
// 53}.
void drawToeBeans(cairo_t* cr, const Part& paw) {
    Point tip{paw.c.x + std::cos(paw.ang) * (paw.a - 5.4),
              paw.c.y + std::sin(paw.ang) * (paw.a - 5.4)};
    pathEllipse(cr, tip.x, tip.y + 0.6, 2.2, 1.8);
    fill(cr, hex("#F6A3B3"));
    // The small pads sit above the large one in picture directions and do not turn with the leg,
    // which suits a paw that points mostly upwards. The middle one is 0.6 higher.
    for (int i = -1; i <= 1; ++i) {
        pathEllipse(cr, tip.x + i * 2.2, tip.y - 2.2 - (i == 0 ? 0.6 : 0), 0.9, 1.0);
        fill(cr, hex("#F6A3B3"));
    }
}

}  // namespace

// The id must not be negative, since its remainders index arrays. Traits are drawn from one
// generator in a fixed order, so adding, removing or moving a draw changes the later traits of
// existing cats.
CatLook catLook(int id) {
    CatLook L;
    L.id = id;
    // Pose, pattern and accessory come from the id's remainders by 7, 8 and 11: by the
    // Chinese remainder theorem no two ids below 616 share all three.
    static constexpr int kPoseOrder[kPoseCount] = {0, 2, 3, 5, 1, 4, 6};
    L.pattern = &kPatterns[id % kPatternCount];
    L.pose = static_cast<Pose>(kPoseOrder[id % kPoseCount]);
    // Multiplying by 4 shares no factor with 11, so eleven ids in a row get eleven different
    // accessories while neighbours lie far apart: ids 0, 1 and 2 give 3, 7 and 0. A change to one
    // of the three counts must keep them free of common factors, or combinations repeat sooner.
    L.accessory = static_cast<Accessory>((id * 4 + 3) % kAccessoryCount);
    Rng rng(static_cast<uint64_t>(id) + 1000);
    // colourPass starts its own generator from this number, so painting can draw as much as it
    // likes without touching the traits below.
    L.seed = rng.next();
    L.white = hex("#FAF7F2");
    const Pattern& pattern = *L.pattern;
    const Coat& coat = rng.pick(pattern.coats);
    L.coat = hex(coat.base);
    // A coat with its own marking colour puts it in the tone slot that the pattern names.
    // Otherwise the second tone is a darker coat, and with a shade of zero both slots keep their
    // defaults.
    if (coat.marks != nullptr) {
        (pattern.marks == Tone::Third ? L.third : L.second) = hex(coat.marks);
    } else if (pattern.shade > 0) {
        L.second = L.coat.darker(pattern.shade);
    }
    L.eyeLeft = L.eyeRight = hex(rng.pick(pattern.eyes));
    // The chance is tried only for patterns that allow odd eyes, because && stops at a false left
    // side.
    if (pattern.oddEyes && rng.chance(0.08)) {
        L.eyeLeft = hex("#7EC3F0");
        L.eyeRight = hex("#F5C84E");
    }
    // Repeated entries act as weights: pointy and round ears hold two of the seven slots each and
    // the others one. The tables below work the same way.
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
    // Picked for each cat although only the peeking pose shows it, so the draws that follow do not
    // depend on the pose.
    L.container = rng.pick(kContainers);
    L.trim = hex(rng.pick(kTrims));
    // Draws again until the accent differs from the trim. Red and green are enough to compare
    // because no two entries of kTrims share both, and exact equality works as both values come
    // from the same conversion. The table needs at least two distinct colours, or the loop would
    // not end.
    do {
        L.trimAccent = hex(rng.pick(kTrims));
    } while (L.trimAccent.r == L.trim.r && L.trimAccent.g == L.trim.g);
    L.boxColor = hex(rng.pick(kBoxes));
    L.headTilt = rng.range(-0.16, 0.16);
    L.earTilt = rng.range(-0.12, 0.12);
    L.chubby = rng.unit();
    L.whiteTailTip = rng.chance(pattern.whiteTipChance);
    return L;
}

// Gives the head's centre and scale in the 100-unit square, before drawCat's scaling, so a caller
// has to multiply by size / 100 to get pixels.
CatHead catHead(const CatLook& look) {
    const Figure f = pose(look);
    return {f.head.c.x, f.head.c.y, f.head.k};
}

// Leaves the context as it found it and paints no background. Line widths scale with the picture
// too: at size 200 the outline of 1.7 units becomes 3.4 pixels.
void drawCat(cairo_t* cr, const CatLook& L, double size) {
    cairo_save(cr);
    cairo_scale(cr, size / kUnits, size / kUnits);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Ink ink{isDark(baseOf(L, Role::Body)) ? hex("#221C25") : hex("#4A3439")};
    Figure f = pose(L);

    pathEllipse(cr, f.shadowX, 95, f.shadowW, 3.6);
    fill(cr, {0.25, 0.15, 0.25, 0.14});

    if (L.pose == Pose::Peeking) {
        containerBack(cr, L, ink);
    }
    std::vector<Part> behind = f.back;
    // The head goes last among the rear parts, so it hides the bases of upright ears and the top
    // of the body.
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
    if (L.pose == Pose::Peeking) {
        containerFront(cr, L, ink);
    }
    // The front parts get passes of their own, so they keep a full outline where they cross the
    // face or body. In one list with the rest, their ink would be covered as if they were part of
    // the same silhouette. Coming after containerFront, they also put the paws over the rim.
    outlinePass(cr, f.front, ink);
    colourPass(cr, L, f.front, &f.head, ink);
    for (const Part& p : f.front) {
        if (L.pose == Pose::Waving && p.role == Role::Leg) {
            drawToeBeans(cr, p);
        }
    }
    if (f.asleep) {
        drawZ(cr, 74, 36, 3, ink);
        drawZ(cr, 84, 26, 2.2, ink);
    }
    cairo_restore(cr);
}

Picture renderCat(int id, int size) {
    Picture p = makePicture(size, size);
    drawCat(p.cr.get(), catLook(id), size);
    return p;
}

// Removes the accessory after catLook has finished, so the remaining traits are those of the
// coloured picture. A peeking cat keeps its container.
Picture renderSilhouette(int id, int size) {
    CatLook look = catLook(id);
    look.accessory = Accessory::None;
    Picture cat = makePicture(size, size);
    drawCat(cat.cr.get(), look, size);
    // Completes any pending drawing on the cat's surface before it is read as a mask.
    cairo_surface_flush(cat.surface.get());
    Picture p = makePicture(size, size);
    cairo_set_source_rgba(p.cr.get(), 1, 1, 1, 1);
    // A mask uses the alpha of the cat's picture and ignores its colours, so opaque parts turn
    // solid white, soft edges stay soft, and the ground shadow remains as a faint white patch.
    cairo_mask_surface(p.cr.get(), cat.surface.get(), 0, 0);
    return p;
}

}  // namespace content::assetgen
