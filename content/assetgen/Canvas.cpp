/*
 * Drawing layer over cairo: it creates pictures, adds shapes to a context's current path, paints
 * that path, and writes the result as PNG. The path functions only extend the current path, and a
 * fill or stroke then either consumes it or, in the preserving variants, leaves it for the next
 * paint. Other helpers compute outlines as plain point lists, which can be smoothed or scaled
 * before pathPolygon turns them into a path. Errors in creating or writing a picture are thrown
 * through fail.
 */
#include "content/assetgen/Canvas.h"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <stdexcept>

namespace content::assetgen {

// Linear blend of the four channels, alpha included: t = 0 gives this colour and t = 1 the other.
// t is not clamped, so values outside 0 to 1 extrapolate. Red 0.2 mixed with 0.6 at t = 0.25 gives
// 0.3.
Color Color::mix(const Color& other, double t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t,
            a + (other.a - a) * t};
}

Color hex(const char* rgb, double alpha) {
    auto nibble = [rgb](char c) -> int {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        if (c >= 'A' && c <= 'F') {
            return c - 'A' + 10;
        }
        throw std::invalid_argument(std::string("colour \"") + rgb + "\": bad digit '" + c + "'");
    };
    // The leading '#' is optional, and characters after the sixth digit are ignored. "#ff8000"
    // gives 255/255 = 1.0, 128/255 = about 0.502, and 0.
    const char* p = rgb[0] == '#' ? rgb + 1 : rgb;
    double v[3];
    for (int i = 0; i < 3; ++i) {
        v[i] = (nibble(p[2 * i]) * 16 + nibble(p[2 * i + 1])) / 255.0;
    }
    return {v[0], v[1], v[2], alpha};
}

Picture makePicture(int width, int height) {
    Picture p;
    p.width = width;
    p.height = height;
    p.surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    // cairo reports failure through an error surface rather than a null pointer, so the status has
    // to be checked before drawing.
    if (cairo_surface_status(p.surface.get()) != CAIRO_STATUS_SUCCESS) {
        fail("cannot create a " + std::to_string(width) + "x" + std::to_string(height) +
             " surface: " + cairo_status_to_string(cairo_surface_status(p.surface.get())));
    }
    p.cr.reset(cairo_create(p.surface.get()));
    // Set once here so that strokes on this context have round joins and ends unless a caller
    // changes them.
    cairo_set_line_join(p.cr.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(p.cr.get(), CAIRO_LINE_CAP_ROUND);
    return p;
}

void writePng(const Picture& picture, const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        fail("cannot create folder " + file.parent_path().string() + ": " + ec.message());
    }
    // No row filter and zlib's highest level: measured on the cat pictures, the
    // smallest files that also decode fastest (bench/PictureDecode_bench.cpp).
    constexpr int kZlibLevel = 9;
    // The pixels are converted before setjmp below, so a libpng error never jumps over the
    // construction of this vector.
    std::vector<uint8_t> rgba = rgbaPixels(picture);
    FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) {
        fail("cannot write " + file.string() + ": " + std::strerror(errno));
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    // With no error handlers installed, libpng reports a failure by jumping back to this setjmp,
    // so errors from the calls below land in this branch as well. A null info is tested first
    // because the jump buffer needs a valid png. The struct and the file are released before fail
    // throws.
    if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        std::fclose(out);
        fail("cannot write " + file.string() + ": the PNG encoder failed");
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width),
                 static_cast<png_uint_32>(picture.height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, kZlibLevel);
    png_write_info(png, info);
    for (int y = 0; y < picture.height; ++y) {
        // Rows are packed at 4 bytes per pixel without padding. Widening y first keeps the offset
        // from being computed in int.
        png_write_row(png, rgba.data() + static_cast<size_t>(y) * picture.width * 4);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered data may reach the disk only at close, so a full disk can first show up here.
    if (std::fclose(out) != 0) {
        fail("cannot write " + file.string() + ": " + std::strerror(errno));
    }
}

// Converts cairo's premultiplied pixels to straight-alpha RGBA bytes, top row first, as the PNG
// format expects.
std::vector<uint8_t> rgbaPixels(const Picture& picture) {
    // cairo requires a flush before the pixel memory is read directly, or pending drawing could be
    // absent.
    cairo_surface_flush(picture.surface.get());
    const unsigned char* data = cairo_image_surface_get_data(picture.surface.get());
    int stride = cairo_image_surface_get_stride(picture.surface.get());
    std::vector<uint8_t> out(static_cast<size_t>(picture.width) * picture.height * 4);
    size_t o = 0;
    for (int y = 0; y < picture.height; ++y) {
        // The stride is in bytes, so it is added to the byte pointer before the cast to 32-bit
        // pixels. Reading whole pixels and shifting gives the same channels on either byte order.
        const auto* row =
            reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < picture.width; ++x) {
            uint32_t px = row[x];
            uint32_t a = px >> 24;
            // Division rounded to nearest: alpha 128 with a stored 64 gives (16320 + 64) / 128 =
            // 128. Fully transparent pixels become 0, which also avoids dividing by zero.
            auto unpremultiply = [a](uint32_t c) { return a == 0 ? 0u : (c * 255u + a / 2) / a; };
            out[o++] = static_cast<uint8_t>(unpremultiply((px >> 16) & 0xff));
            out[o++] = static_cast<uint8_t>(unpremultiply((px >> 8) & 0xff));
            out[o++] = static_cast<uint8_t>(unpremultiply(px & 0xff));
            out[o++] = static_cast<uint8_t>(a);
        }
    }
    return out;
}

void setColor(cairo_t* cr, const Color& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// An empty polygon adds nothing. The closing edge is added here, so the list need not repeat its
// first point.
void pathPolygon(cairo_t* cr, const Polygon& poly) {
    if (poly.empty()) {
        return;
    }
    cairo_move_to(cr, poly[0].x, poly[0].y);
    for (size_t i = 1; i < poly.size(); ++i) {
        cairo_line_to(cr, poly[i].x, poly[i].y);
    }
    cairo_close_path(cr);
}

// Closed shape between two curves. `back` has to run the opposite way, from near the end of `out`
// to near its start; if both ran the same way, the connecting lines would cross the band.
void pathCurvedBand(cairo_t* cr, const Cubic& out, const Cubic& back) {
    cairo_move_to(cr, out.p0.x, out.p0.y);
    cairo_curve_to(cr, out.p1.x, out.p1.y, out.p2.x, out.p2.y, out.p3.x, out.p3.y);
    cairo_line_to(cr, back.p0.x, back.p0.y);
    cairo_curve_to(cr, back.p1.x, back.p1.y, back.p2.x, back.p2.y, back.p3.x, back.p3.y);
    cairo_close_path(cr);
}

void pathCurve(cairo_t* cr, const Cubic& c) {
    cairo_move_to(cr, c.p0.x, c.p0.y);
    cairo_curve_to(cr, c.p1.x, c.p1.y, c.p2.x, c.p2.y, c.p3.x, c.p3.y);
}

void pathLine(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
}

void pathRoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    constexpr double kPi = std::numbers::pi;
    // Limits the radius to half the shorter side so that the corners cannot overlap: a 100x20 box
    // asked for 30 gets 10.
    r = std::min(r, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    // The corners go clockwise from the top right, since y grows downwards. cairo_arc draws a line
    // from the current point to the start of its arc, and those lines form the straight sides.
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// Draws a unit circle under a moved, turned and scaled matrix. Path points are transformed as they
// are added, so restoring the matrix keeps the ellipse while a later stroke has an even width. rx
// and ry must not be zero, because cairo rejects a matrix that cannot be inverted.
void pathEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void pathStar(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double angle) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        double r = i % 2 == 0 ? outer : inner;
        // The quarter turn puts the first tip straight up when angle is 0. Tips and notches
        // alternate, so 5 points make 10 vertices 36 degrees apart.
        double t = angle - std::numbers::pi / 2 + i * std::numbers::pi / points;
        double x = cx + r * std::cos(t);
        double y = cy + r * std::sin(t);
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
}

// Two mirrored curves, the left one rising from the bottom tip to the notch and the right one
// returning. With s = 10 around the origin, the tip is at (0, 9) and the notch at (0, -4.5).
void pathHeart(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + 0.9 * s);
    cairo_curve_to(cr, cx - 1.25 * s, cy + 0.05 * s, cx - 0.95 * s, cy - 1.0 * s, cx,
                   cy - 0.45 * s);
    cairo_curve_to(cr, cx + 0.95 * s, cy - 1.0 * s, cx + 1.25 * s, cy + 0.05 * s, cx, cy + 0.9 * s);
    cairo_close_path(cr);
}

void fill(cairo_t* cr, const Color& c) {
    setColor(cr, c);
    cairo_fill(cr);
}

void fillPreserve(cairo_t* cr, const Color& c) {
    setColor(cr, c);
    cairo_fill_preserve(cr);
}

void stroke(cairo_t* cr, const Color& c, double width) {
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void strokePreserve(cairo_t* cr, const Color& c, double width) {
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
}

// The outline goes on after the fill and is centred on the path, so half its width covers the edge
// of the fill. The path is consumed by the stroke.
void fillOutlined(cairo_t* cr, const Color& c, const Color& line, double width) {
    fillPreserve(cr, c);
    stroke(cr, line, width);
}

// Keeps the path, so the caller can still shade or outline it and must consume or clear it before
// starting another shape. Above y0 and below y1 the end colours continue.
void fillVertical(cairo_t* cr, double y0, double y1, const Color& top, const Color& bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this drops only the local one.
    cairo_pattern_destroy(g);
}

// Lays a soft highlight, offset to the upper left, and a darker rim over whatever is already
// painted inside the path. strength scales the opacities only.
void shadePath(cairo_t* cr, double cx, double cy, double radius, double strength) {
    cairo_save(cr);
    // The clip confines the paint below to the shape. The restore at the end lifts the clip but
    // not the path, which cairo does not keep in its saved state, so the path can still be
    // outlined.
    cairo_clip_preserve(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - radius * 0.35, cy - radius * 0.4,
                                                     radius * 0.1, cx, cy, radius * 1.25);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.22 * strength);
    cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.8, 0.2, 0.1, 0.2, 0.12 * strength);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.2, 0.1, 0.2, 0.28 * strength);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// power bends the ellipse: 2 gives a true one, larger values push it towards a rectangle. With
// power 4 the exponent is 0.5, so at 45 degrees x is about 0.84 rx instead of 0.71 rx.
Polygon ellipsePolygon(Point c, double rx, double ry, double angle, double power, int steps) {
    Polygon out;
    out.reserve(static_cast<size_t>(steps));
    double ca = std::cos(angle), sa = std::sin(angle);
    for (int i = 0; i < steps; ++i) {
        double t = 2 * std::numbers::pi * i / steps;
        double ct = std::cos(t), st = std::sin(t);
        double e = 2 / power;
        // The power is taken of the absolute value and the sign put back, because a negative base
        // with a fractional exponent gives NaN.
        double x = rx * std::copysign(std::pow(std::abs(ct), e), ct);
        double y = ry * std::copysign(std::pow(std::abs(st), e), st);
        out.push_back({c.x + x * ca - y * sa, c.y + x * sa + y * ca});
    }
    return out;
}

// Half a circle around b, then half a circle around a; joining them in order makes the straight
// sides. The result has 2 * steps + 2 points, and steps must be at least 1 because it divides the
// angle.
Polygon capsule(Point a, Point b, double radius, int steps) {
    Polygon out;
    double ang = std::atan2(b.y - a.y, b.x - a.x);
    for (int i = 0; i <= steps; ++i) {
        double t = ang - std::numbers::pi / 2 + std::numbers::pi * i / steps;
        out.push_back({b.x + radius * std::cos(t), b.y + radius * std::sin(t)});
    }
    for (int i = 0; i <= steps; ++i) {
        double t = ang + std::numbers::pi / 2 + std::numbers::pi * i / steps;
        out.push_back({a.x + radius * std::cos(t), a.y + radius * std::sin(t)});
    }
    return out;
}

Point bezier(Point p0, Point p1, Point p2, Point p3, double t) {
    double u = 1 - t;
    double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y};
}

// Outline of a stroke along a cubic curve whose full width goes linearly from w0 to w1. It runs
// along one side, round the end cap, back along the other side and round the start cap. With 10
// steps that is 11 + 11 + 11 + 11 = 44 points.
Polygon taperedCurve(Point p0, Point p1, Point p2, Point p3, double w0, double w1, int steps) {
    std::vector<Point> centre, normal;
    std::vector<double> half;
    for (int i = 0; i <= steps; ++i) {
        double t = static_cast<double>(i) / steps;
        // The direction comes from two samples 0.01 either side of t, clamped to the curve at its
        // ends. This still works where a control point coincides with an endpoint and the exact
        // derivative would vanish.
        Point a = bezier(p0, p1, p2, p3, std::max(0.0, t - 0.01));
        Point b = bezier(p0, p1, p2, p3, std::min(1.0, t + 0.01));
        double dx = b.x - a.x, dy = b.y - a.y;
        // The lower bound avoids dividing by zero when both samples coincide.
        double len = std::max(1e-9, std::hypot(dx, dy));
        centre.push_back(bezier(p0, p1, p2, p3, t));
        normal.push_back({-dy / len, dx / len});
        // Half the width at t: from 10 to 2, the middle gets (10 - 4) / 2 = 3.
        half.push_back((w0 + (w1 - w0) * t) / 2);
    }
    Polygon out;
    for (size_t i = 0; i < centre.size(); ++i) {
        out.push_back({centre[i].x + normal[i].x * half[i], centre[i].y + normal[i].y * half[i]});
    }
    // Round cap at the end: half a circle from the left side to the right side.
    auto cap = [&](size_t i, double from) {
        double base = std::atan2(normal[i].y, normal[i].x);
        // k stops short of 0 and 12 because those two points already belong to the sides.
        for (int k = 1; k < 12; ++k) {
            double t = base + from * std::numbers::pi * k / 12;
            out.push_back(
                {centre[i].x + half[i] * std::cos(t), centre[i].y + half[i] * std::sin(t)});
        }
    };
    cap(centre.size() - 1, -1);
    for (size_t i = centre.size(); i-- > 0;) {
        out.push_back({centre[i].x - normal[i].x * half[i], centre[i].y - normal[i].y * half[i]});
    }
    // Starts from the opposite normal, where the second side ended, and turns the same way, so
    // this cap bulges backwards from the start of the curve.
    double base = std::atan2(-normal[0].y, -normal[0].x);
    for (int k = 1; k < 12; ++k) {
        double t = base - std::numbers::pi * k / 12;
        out.push_back({centre[0].x + half[0] * std::cos(t), centre[0].y + half[0] * std::sin(t)});
    }
    return out;
}

// Corner cutting on a closed outline: each pass replaces an edge by its points at one and three
// quarters, so (0,0)-(8,0) leaves (2,0) and (6,0). The count doubles per pass, 4 points becoming
// 32 after 3, so passes should stay small. An empty polygon stays empty.
Polygon smooth(const Polygon& poly, int passes) {
    Polygon cur = poly;
    for (int p = 0; p < passes; ++p) {
        Polygon next;
        next.reserve(cur.size() * 2);
        for (size_t i = 0; i < cur.size(); ++i) {
            const Point& a = cur[i];
            const Point& b = cur[(i + 1) % cur.size()];
            next.push_back({0.75 * a.x + 0.25 * b.x, 0.75 * a.y + 0.25 * b.y});
            next.push_back({0.25 * a.x + 0.75 * b.x, 0.25 * a.y + 0.75 * b.y});
        }
        cur = std::move(next);
    }
    return cur;
}

// `about` stays fixed while the other points move towards or away from it: around x = 10, a point
// at x = 14 scaled by 0.5 lands on 12.
Polygon scaled(const Polygon& poly, Point about, double s) {
    Polygon out;
    out.reserve(poly.size());
    for (const Point& p : poly) {
        out.push_back({about.x + (p.x - about.x) * s, about.y + (p.y - about.y) * s});
    }
    return out;
}

// Does not return, so callers holding raw handles must release them first, as writePng does with
// its file.
void fail(const std::string& message) {
    throw std::runtime_error(message);
}

}  // namespace content::assetgen
