/*
 * Paints the marks of the coat patterns over the head, body, legs, tail and ears of a cat, each
 * painter laying strokes, blobs or gradients over a base colour already there. Many marks run past
 * the part's edge, and some painters fill everything with cairo_paint, so the caller must have
 * clipped to the part first. Body painters that work in the part's own frame enter it and restore
 * the context before they return, while head and leg painters expect their frame to be set
 * already. Random placement comes from the caller's generator, but which side gets which calico
 * colour comes from bits of the look's seed.
 */
#include "content/assetgen/Patterns.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::assetgen {
namespace {

constexpr double kPi = std::numbers::pi;

// A stripe across the tail at `t` along its spine, `len` either side of it.
void across(cairo_t* cr, const Part& p, double t, double len, double width, const Color& c) {
    const Point* s = p.spine;
    // The tail's direction at `t` is taken from two points just either side of it, held within the
    // curve: at t = 1 they are 0.98 and 1.
    Point a = bezier(s[0], s[1], s[2], s[3], std::max(0.0, t - 0.02));
    Point b = bezier(s[0], s[1], s[2], s[3], std::min(1.0, t + 0.02));
    Point m = bezier(s[0], s[1], s[2], s[3], t);
    double dx = b.x - a.x, dy = b.y - a.y;
    // Kept above zero so that a spine whose two points coincide does not divide by zero.
    double n = std::max(1e-9, std::hypot(dx, dy));
    // The stripe runs along the normal, (-dy, dx) over the length, so it is 2 * len long: on a
    // tail running along x it goes from m.y + len to m.y - len.
    band(cr, {m.x - dy / n * len, m.y + dx / n * len}, {m.x + dy / n * len, m.y - dx / n * len},
         width, c);
}

// Patches of the coat and, for calico, its third colour, over a white body.
void patches(cairo_t* cr, const CatLook& L, const Part& p, Rng& rng, bool calico) {
    enterFrame(cr, p);
    int n = calico ? 3 : 2;
    for (int i = 0; i < n; ++i) {
        // Calico alternates coat, third, coat, or third, coat, third when the seed's second bit is
        // set; otherwise both patches take the coat.
        Color c = !calico || i % 2 == 0 ? L.coat : L.third;
        if (calico && (L.seed & 2) != 0) {
            c = i % 2 == 0 ? L.third : L.coat;
        }
        double u = rng.range(-p.a * 0.9, p.a * 0.9);
        // On a part that is not upright the patches are centred in its negative half, from just
        // past the edge to the middle; an upright one gets them on both sides.
        double v = p.upright ? rng.range(-p.b, p.b) : rng.range(-p.b * 1.1, 0);
        blob(cr, {u, v}, rng.range(0.35, 0.6) * p.a, rng.range(0.4, 0.7) * p.b, rng.range(0, kPi),
             c);
    }
    cairo_restore(cr);
}

}  // namespace

// Returns a reference into `look`, which must outlive it. Coat leaves the switch for the last
// return, so there is a colour on every path.
const Color& toneOf(const CatLook& look, Tone tone) {
    switch (tone) {
        case Tone::Second:
            return look.second;
        case Tone::Third:
            return look.third;
        case Tone::White:
            return look.white;
        case Tone::Coat:
            break;
    }
    return look.coat;
}

void tabbyHead(cairo_t* cr, const CatLook& L, Rng&) {
    for (double x : {-6.5, 0.0, 6.5}) {
        // The outer two lean inwards: the one at 6.5 ends at 4.875, while the middle one stays
        // straight.
        band(cr, {x, -22}, {x * 0.75, -12.5}, 2.6, L.second);
    }
    for (double s : {-1.0, 1.0}) {
        band(cr, {s * 26, -3}, {s * 18.5, -1}, 2.3, L.second);
        band(cr, {s * 26, 3.5}, {s * 19.5, 4.5}, 2.1, L.second);
    }
}

void tabbyBody(cairo_t* cr, const CatLook& L, const Part& p, Rng&) {
    enterFrame(cr, p);
    // One stripe for each 7 units of half length, but at least three: a = 35 gives five, centred
    // at -22.4, -11.2, 0, 11.2 and 22.4 before their slant.
    int n = std::max(3, static_cast<int>(p.a / 7));
    for (int i = 0; i < n; ++i) {
        double u = -p.a * 0.8 + (1.6 * p.a) * (i + 0.5) / n;
        if (p.upright) {
            for (double s : {-1.0, 1.0}) {
                // Upright, a pair comes in from both edges and stops at 0.45 of b, leaving the
                // middle bare. Otherwise a single stripe runs from the negative edge almost to the
                // centre line.
                band(cr, {u, s * p.b * 1.1}, {u + 2.5, s * p.b * 0.45}, 3.2, L.second);
            }
        } else {
            band(cr, {u, -p.b * 1.1}, {u + 2.5, -p.b * 0.05}, 3.2, L.second);
        }
    }
    cairo_restore(cr);
}

void tabbyLeg(cairo_t* cr, const CatLook& L, const Part& p) {
    for (double u : {-0.15, 0.25}) {
        band(cr, {u * p.a, -p.b * 1.3}, {u * p.a + 1, p.b * 1.3}, 2.3, L.second);
    }
}

void tabbyTail(cairo_t* cr, const CatLook& L, const Part& p) {
    for (double t : {0.3, 0.5, 0.7, 0.9}) {
        across(cr, p, t, p.tailWidth, 2.4, L.second);
    }
}

void spottedHead(cairo_t* cr, const CatLook& L, Rng& rng) {
    for (int i = 0; i < 5; ++i) {
        blob(cr, {rng.range(-14, 14), rng.range(-19, -10)}, rng.range(1.3, 2.2), rng.range(1.2, 2),
             0, L.second);
    }
}

void spottedBody(cairo_t* cr, const CatLook& L, const Part& p, Rng& rng) {
    // The count grows with the part's size so that the spots stay about as dense: a = 30 and b =
    // 20 give 21 + 3 = 24.
    int n = static_cast<int>(p.a * p.b / 28) + 3;
    enterFrame(cr, p);
    for (int i = 0; i < n; ++i) {
        Point c{rng.range(-p.a, p.a), rng.range(-p.b, p.b)};
        double r = rng.range(1.6, 2.8);
        blob(cr, c, r * 1.25, r, rng.range(0, kPi), L.second);
        // Laid over the spot just drawn, a smaller centre mixed from coat and second colour turns
        // it into a ring.
        blob(cr, c, r * 0.6, r * 0.45, 0, L.coat.mix(L.second, 0.35));
    }
    cairo_restore(cr);
}

void spottedLeg(cairo_t* cr, const CatLook& L, const Part& p) {
    // A paw on a rim is too small for a spot: it would read as an eye.
    if (p.role == Role::Leg) {
        blob(cr, {-p.a * 0.2, 0}, 1.8, 1.5, 0, L.second);
    }
}

void spottedTail(cairo_t* cr, const CatLook& L, const Part& p) {
    for (double t : {0.35, 0.75}) {
        // Reaches only 0.4 of the tail's width either side of the spine, where a tabby's stripe
        // reaches the full width.
        across(cr, p, t, p.tailWidth * 0.4, 2.2, L.second);
    }
}

void calicoHead(cairo_t* cr, const CatLook& L, Rng&) {
    // The same seed bit as in calicoEar, so patches and ears change over together; the body's
    // order hangs on another bit.
    bool flip = (L.seed & 1) != 0;
    blob(cr, {-15, -14}, 14, 12, 0.3, flip ? L.third : L.coat);
    blob(cr, {16, -13}, 12, 10, -0.2, flip ? L.coat : L.third);
}

void calicoBody(cairo_t* cr, const CatLook& L, const Part& p, Rng& rng) {
    patches(cr, L, p, rng, true);
}

void calicoTail(cairo_t* cr, const CatLook& L, const Part& p) {
    for (double t : {0.55, 0.65, 0.75, 0.85, 0.95, 1.0}) {
        across(cr, p, t, p.tailWidth, 3.5, L.third);
    }
}

// One ear in the coat, the other in the third colour.
void calicoEar(cairo_t* cr, const CatLook& L, const Part& p) {
    bool flip = (L.seed & 1) != 0;
    // With the bit clear the left ear takes the coat and the right the third colour; with it set
    // they swap.
    setColor(cr, p.left != flip ? L.coat : L.third);
    cairo_paint(cr);
}

void tuxedoHead(cairo_t* cr, const CatLook& L, Rng&) {
    blob(cr, {0, 10}, 13, 9, 0, L.white);
    // A blaze 4.4 wide at its foot, which starts within the muzzle patch, and narrowing to a point
    // at y = -16.
    cairo_move_to(cr, -2.2, 4);
    cairo_curve_to(cr, -1.2, -6, -0.6, -12, 0, -16);
    cairo_curve_to(cr, 0.6, -12, 1.2, -6, 2.2, 4);
    cairo_close_path(cr);
    fill(cr, L.white);
}

void tuxedoBody(cairo_t* cr, const CatLook& L, const Part& p, Rng&) {
    // A part with no chest radius gets no bib. The chest is placed in the context as passed in,
    // without entering the part's frame.
    if (p.chestR > 0) {
        blob(cr, p.chest, p.chestR * 0.8, p.chestR, 0, L.white);
    }
}

void pointHead(cairo_t* cr, const CatLook& L, Rng&) {
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 7, 2, 0, 5, 19);
    cairo_pattern_add_color_stop_rgba(g, 0, L.second.r, L.second.g, L.second.b, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 0.55, L.second.r, L.second.g, L.second.b, 0.6);
    // The same colour at alpha 0, so the mask fades out without a tint; a gradient carries its
    // last stop outwards, which leaves the rest of the head untouched.
    cairo_pattern_add_color_stop_rgba(g, 1, L.second.r, L.second.g, L.second.b, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

// A little shade of the points on the back.
void pointBody(cairo_t* cr, const CatLook& L, const Part& p, Rng&) {
    enterFrame(cr, p);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -p.b, 0, p.b);
    // The shade is strongest at -b and gone at b, or the other way round and a little fainter when
    // the part is upright.
    cairo_pattern_add_color_stop_rgba(g, 0, L.second.r, L.second.g, L.second.b,
                                      p.upright ? 0.0 : 0.3);
    cairo_pattern_add_color_stop_rgba(g, 1, L.second.r, L.second.g, L.second.b,
                                      p.upright ? 0.25 : 0.0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void pointLeg(cairo_t* cr, const CatLook& L, const Part& p) {
    cairo_pattern_t* g = cairo_pattern_create_linear(-p.a, 0, p.a, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, L.second.r, L.second.g, L.second.b, 0.1);
    // 0.7 of the way from -a to a is 0.4 * a, so the leg is almost fully dark from there to its
    // end.
    cairo_pattern_add_color_stop_rgba(g, 0.7, L.second.r, L.second.g, L.second.b, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 1, L.second.r, L.second.g, L.second.b, 1);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

void bicolourHead(cairo_t* cr, const CatLook& L, Rng&) {
    blob(cr, {0, -15}, 34, 15, 0, L.coat);
    // Must follow the coat's cap, since this white blaze is cut through it.
    blob(cr, {0, 1}, 6.5, 15, 0, L.white);
}

void bicolourBody(cairo_t* cr, const CatLook& L, const Part& p, Rng& rng) {
    patches(cr, L, p, rng, false);
}

void tortieHead(cairo_t* cr, const CatLook& L, Rng& rng) {
    for (int i = 0; i < 4; ++i) {
        blob(cr, {rng.range(-20, 20), rng.range(-18, 8)}, rng.range(4, 8), rng.range(3, 6),
             rng.range(0, kPi), L.second);
    }
}

void tortieBody(cairo_t* cr, const CatLook& L, const Part& p, Rng& rng) {
    enterFrame(cr, p);
    // Fewer and larger than spots, as their radii are shares of the part's own: a = 30 and b = 20
    // give 10 + 4 = 14.
    int n = static_cast<int>(p.a * p.b / 60) + 4;
    for (int i = 0; i < n; ++i) {
        blob(cr, {rng.range(-p.a, p.a), rng.range(-p.b, p.b)}, rng.range(0.15, 0.32) * p.a,
             rng.range(0.15, 0.35) * p.b, rng.range(0, kPi), L.second);
    }
    cairo_restore(cr);
}

void tortieLeg(cairo_t* cr, const CatLook& L, const Part& p) {
    blob(cr, {0, p.b * 0.3}, p.a * 0.3, p.b * 0.8, 0.4, L.second);
}

void tortieTail(cairo_t* cr, const CatLook& L, const Part& p) {
    across(cr, p, 0.6, p.tailWidth, 4, L.second);
}

// The left ear in the second colour.
void tortieEar(cairo_t* cr, const CatLook& L, const Part& p) {
    if (p.left) {
        setColor(cr, L.second);
        cairo_paint(cr);
    }
}

void whiteLeg(cairo_t* cr, const CatLook& L, const Part& p) {
    // The sock starts at 0.35 of the half length and overshoots the end and both sides, leaving
    // the clip to shape it.
    cairo_rectangle(cr, p.a * 0.35, -p.b * 2, p.a * 2, p.b * 4);
    fill(cr, L.white);
}

void whitePaw(cairo_t* cr, const CatLook& L, const Part& p) {
    if (p.role == Role::Paw) {
        whiteLeg(cr, L, p);
    }
}

}  // namespace content::assetgen
