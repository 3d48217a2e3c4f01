/*
 * Turns Cairo pictures into masks of one alpha byte a pixel, whether they are read from a PNG or
 * drawn afresh at a small size. All the mask functions end in maskOf, which copies the pixels out,
 * so the surface can go as soon as it returns. The face is worked out from the cat's look alone,
 * with no drawing.
 */
#include "content/assetgen/Masks.h"

#include <cmath>
#include <string>

#include "content/assetgen/CatArt.h"
#include "content/assetgen/PropArt.h"

namespace content::assetgen {

Mask maskOf(cairo_surface_t* surface) {
    // Drawing still pending must reach the pixels before they are read directly.
    cairo_surface_flush(surface);
    Mask m;
    m.width = cairo_image_surface_get_width(surface);
    m.height = cairo_image_surface_get_height(surface);
    // Rows may be padded, so they are found by the stride in bytes, not by the width.
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    m.alpha.resize(static_cast<size_t>(m.width) * static_cast<size_t>(m.height));
    for (int y = 0; y < m.height; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < m.width; ++x) {
            // Alpha is the top byte of a native-endian ARGB32 pixel. Other formats count as
            // opaque: a PNG without alpha loads as RGB24, whose top byte means nothing.
            m.alpha[static_cast<size_t>(y * m.width + x)] =
                format == CAIRO_FORMAT_ARGB32 ? static_cast<uint8_t>(row[x] >> 24) : 255;
        }
    }
    return m;
}

Mask maskOfPng(const std::filesystem::path& file) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
    // Cairo reports a failed load through the status of the surface it returns, not by a null
    // pointer, and even that surface is destroyed.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        fail(file.string() + ": not a readable PNG");
    }
    Mask m = maskOf(s);
    cairo_surface_destroy(s);
    return m;
}

Mask catMask(int id, int size) {
    Picture p = renderCat(id, size);
    return maskOf(p.surface.get());
}

Mask propMask(int index, double scale) {
    const PropInfo& info = kProps[static_cast<size_t>(index)];
    // At least one pixel, since a small prop at a small scale could round to none.
    const int w = std::max(1, static_cast<int>(std::lround(info.width * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(info.height * scale)));
    Picture p = makePicture(w, h);
    // Scales by the rounded size rather than by `scale`, so the prop fills its picture exactly: a
    // width of 33 at 0.25 becomes 8 pixels, drawn at 8/33.
    cairo_scale(p.cr.get(), static_cast<double>(w) / info.width,
                static_cast<double>(h) / info.height);
    drawProp(p.cr.get(), index);
    return maskOf(p.surface.get());
}

Face catFace(int id) {
    const CatHead h = catHead(catLook(id));
    // The head's half sizes are 24 and 20 units of the 100-unit picture at scale 1; the face
    // is its middle.
    return {static_cast<float>(h.x / 100), static_cast<float>(h.y / 100),
            static_cast<float>(0.2 * h.k), static_cast<float>(0.16 * h.k)};
}

}  // namespace content::assetgen
