#pragma once

// Small drawing helpers over cairo shared by the picture generators.

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace content::assetgen {

struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    // Mixes towards `other` by `t` (0 keeps this colour).
    Color mix(const Color& other, double t) const;
    Color darker(double t) const { return mix({0.12, 0.08, 0.1, a}, t); }
    Color lighter(double t) const { return mix({1, 1, 1, a}, t); }
    Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
};

// "#rrggbb" to a colour; the palettes are written the way designers write them.
Color hex(const char* rgb, double alpha = 1);

struct Point {
    double x = 0, y = 0;
};

using Polygon = std::vector<Point>;

// A cubic Bezier from p0 to p3, bent towards p1 and p2.
struct Cubic {
    Point p0, p1, p2, p3;
};

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

// A transparent ARGB surface and a context on it.
struct Picture {
    Surface surface;
    Context cr;
    int width = 0;
    int height = 0;
};
Picture makePicture(int width, int height);

// Writes the picture as PNG, creating the folder; the message names the file on failure.
void writePng(const Picture& picture, const std::filesystem::path& file);

// Straight-alpha RGBA rows of the picture, for hashing and tests.
std::vector<uint8_t> rgbaPixels(const Picture& picture);

void setColor(cairo_t* cr, const Color& c);
void pathPolygon(cairo_t* cr, const Polygon& poly);
// The shape between two curves: along `out`, straight across to `back` and along it,
// and closed; a trunk, a bough, a ribbon.
void pathCurvedBand(cairo_t* cr, const Cubic& out, const Cubic& back);
// A lone curve, to stroke.
void pathCurve(cairo_t* cr, const Cubic& c);
// A lone straight segment from (x0, y0) to (x1, y1), to stroke.
void pathLine(cairo_t* cr, double x0, double y0, double x1, double y1);
void pathRoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void pathEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = 0);
void pathStar(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double angle = 0);
void pathHeart(cairo_t* cr, double cx, double cy, double size);

void fill(cairo_t* cr, const Color& c);
void fillPreserve(cairo_t* cr, const Color& c);
void stroke(cairo_t* cr, const Color& c, double width);
void strokePreserve(cairo_t* cr, const Color& c, double width);

// Fills the current path with `c` and outlines it, the look of every picture.
void fillOutlined(cairo_t* cr, const Color& c, const Color& line, double width);

// A vertical gradient over [y0, y1] from `top` to `bottom`, filling the current path.
void fillVertical(cairo_t* cr, double y0, double y1, const Color& top, const Color& bottom);

// Soft light from the upper left over the current path (kept), as a radial overlay.
void shadePath(cairo_t* cr, double cx, double cy, double radius, double strength);

// Polygons for the rounded shapes of the pictures.
// An ellipse turned by `angle`; `power` above 2 squares it off (a superellipse).
Polygon ellipsePolygon(Point c, double rx, double ry, double angle = 0, double power = 2,
                       int steps = 72);
// A stadium around the segment a-b.
Polygon capsule(Point a, Point b, double radius, int steps = 24);
// A band along the cubic Bezier p0..p3 whose width goes from w0 to w1, with round ends.
Polygon taperedCurve(Point p0, Point p1, Point p2, Point p3, double w0, double w1, int steps = 40);
// Point on the cubic Bezier p0..p3 at t.
Point bezier(Point p0, Point p1, Point p2, Point p3, double t);
// Corner cutting: each pass rounds every corner a little more.
Polygon smooth(const Polygon& poly, int passes);
// `poly` scaled by `s` about the point `about`.
Polygon scaled(const Polygon& poly, Point about, double s);

// Raises the error that the generator reports for a file it cannot write.
[[noreturn]] void fail(const std::string& message);

}  // namespace content::assetgen
