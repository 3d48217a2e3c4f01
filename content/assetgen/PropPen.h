#pragma once

// What every prop drawing draws with; shared by the files that draw the props of
// each set of places.

#include <cairo.h>

#include "content/assetgen/Canvas.h"

namespace content::assetgen {

// Each prop draws in units where its picture is 100 wide and `h` high.
struct Pen {
    cairo_t* cr;
    double h;
    double lw;  // outline width in units: the same in pixels for every prop
    Color ink = hex("#4A3439");

    // Fills the current path with a little shading and outlines it.
    void paint(const Color& c, double cx, double cy, double r) const {
        fillPreserve(cr, c);
        shadePath(cr, cx, cy, r, 0.8);
        stroke(cr, ink, lw);
    }
    void flat(const Color& c) const { fillOutlined(cr, c, ink, lw); }
    void line(double width) const { stroke(cr, ink, width); }
};

// A band of colour along the current path, inked on both sides: ropes, rims, handles.
inline void inkedLine(const Pen& p, const Color& c, double width) {
    cairo_t* cr = p.cr;
    cairo_path_t* path = cairo_copy_path(cr);
    stroke(cr, p.ink, width + p.lw * 1.6);
    cairo_append_path(cr, path);
    stroke(cr, c, width);
    cairo_path_destroy(path);
}

inline void rrect(cairo_t* cr, double x, double y, double w, double h, double r) {
    pathRoundedRect(cr, x, y, w, h, r);
}

}  // namespace content::assetgen
