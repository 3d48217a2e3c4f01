/*
 * Paints simple scenery shapes straight onto the caller's cairo context, each one building a path
 * and filling it before the next begins. Shapes painted later cover earlier ones, so the order of
 * calls sets the depth of the scene.
 */
#include "content/assetgen/PlacePieces.h"

#include <numbers>

namespace content::assetgen {

void band(cairo_t* cr, double y0, double y1, const Color& top, const Color& bottom) {
    cairo_rectangle(cr, kSceneryLeft, y0, kSceneryRight - kSceneryLeft, y1 - y0);
    fillVertical(cr, y0, y1, top, bottom);
    cairo_new_path(cr);
}

void ledge(cairo_t* cr, double x0, double x1, double y, double thick, const Color& c) {
    pathRoundedRect(cr, x0, y - 4, x1 - x0, thick, 6);
    softFill(cr, c, 4);
    // The pale strip runs from y - 2 to y + 3, so it straddles the row things stand on.
    cairo_rectangle(cr, x0 + 6, y - 2, x1 - x0 - 12, 5);
    fill(cr, {1, 1, 1, 0.25});
}

void awning(cairo_t* cr, double x0, double top, int stripes, double w, double drop, double dip,
            double c1, double c2, const Color& a, const Color& b) {
    for (int k = 0; k < stripes; ++k) {
        const double x = x0 + k * w;
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + w, top);
        cairo_line_to(cr, x + w, top + drop);
        cairo_curve_to(cr, x + c1, top + drop + dip, x + c2, top + drop + dip, x, top + drop);
        cairo_close_path(cr);
        softFill(cr, k % 2 == 0 ? a : b, 3);
    }
}

void framed(cairo_t* cr, double x, double y, double w, double h, double border, double outerR,
            double innerR, const Color& frame, const Color& pane) {
    pathRoundedRect(cr, x, y, w, h, outerR);
    softFill(cr, frame);
    // The border comes off both sides, so w and h must exceed twice its width: 100 with a border
    // of 8 leaves 84.
    pathRoundedRect(cr, x + border, y + border, w - 2 * border, h - 2 * border, innerR);
    fill(cr, pane);
}

void glow(cairo_t* cr, double x, double y, double r, const Color& c, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, r * 0.05, x, y, r);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
    // Only the alpha changes between the stops, so the rim fades out without a tint.
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, x, y, r, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

}  // namespace content::assetgen
