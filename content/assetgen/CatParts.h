#pragma once

// The parts a cat's picture is made of, each with the frame its coat pattern is
// painted in: shared by the cat's drawing and the patterns' painters.

#include <cairo.h>

#include <cmath>

#include "content/assetgen/Canvas.h"

namespace content::assetgen {

enum class Role { Head, Body, Leg, Tail, Ear, Paw };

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
    double chestR = 0;
    Point spine[4]{};  // tails
    double tailWidth = 0;
};

struct Head {
    Point c;
    double k = 1;  // scale: 1 is 24 units half width
    double tilt = 0;
};

inline constexpr double kHeadW = 24;
inline constexpr double kHeadH = 20;

inline Point onHead(const Head& h, double x, double y) {
    double ca = std::cos(h.tilt), sa = std::sin(h.tilt);
    x *= h.k;
    y *= h.k;
    return {h.c.x + x * ca - y * sa, h.c.y + x * sa + y * ca};
}

inline void enterHead(cairo_t* cr, const Head& h) {
    cairo_save(cr);
    cairo_translate(cr, h.c.x, h.c.y);
    cairo_rotate(cr, h.tilt);
    cairo_scale(cr, h.k, h.k);
}

inline void enterFrame(cairo_t* cr, const Part& p) {
    cairo_save(cr);
    cairo_translate(cr, p.c.x, p.c.y);
    cairo_rotate(cr, p.ang);
}

// A straight stripe from a to b.
inline void band(cairo_t* cr, Point a, Point b, double width, const Color& c) {
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    stroke(cr, c, width);
}

inline void blob(cairo_t* cr, Point c, double rx, double ry, double ang, const Color& col) {
    pathPolygon(cr, smooth(ellipsePolygon(c, rx, ry, ang, 2, 9), 2));
    fill(cr, col);
}

}  // namespace content::assetgen
