/*
 * Paints a stage in layers: the theme's scenery, mirrored for some stages, then a turn of the hue,
 * the light and the vignette. drawStageBackground is the one painter; the other public functions
 * run it again on a target of their own or with a shifted origin, and keep a part of the result.
 * That works because its random streams are seeded from the stage number, so repeated runs draw
 * the same scene. Openings and front pictures come from a SceneryRecorder that goes along with the
 * painting.
 */
#include "content/assetgen/StageArt.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

#include "content/StageLayout.h"

#include "content/assetgen/Random.h"
#include "content/assetgen/Scenery.h"

namespace content::assetgen {
namespace {

constexpr double W = kScreenWidth;
constexpr double H = kScreenHeight;
constexpr double kPi = std::numbers::pi;

// Turns every colour of the picture round the hue circle by `turns` (the YIQ
// rotation: light and saturation stay). Works on premultiplied pixels, since it is linear.
void shiftHue(cairo_surface_t* surface, double turns) {
    if (turns == 0) {
        return;
    }
    // Cairo must finish pending drawing before the bytes are touched and be told of the change
    // afterwards, or it may work from stale pixels. The loop covers the whole surface, whatever
    // the clip or transform, and reads it as 32-bit ARGB.
    cairo_surface_flush(surface);
    const double a = turns * 2 * kPi;
    const double c = std::cos(a), s = std::sin(a);
    // RGB -> YIQ, rotate I and Q, back to RGB, as one matrix.
    const double m[3][3] = {
        {0.299 + 0.701 * c + 0.168 * s, 0.587 - 0.587 * c + 0.330 * s,
         0.114 - 0.114 * c - 0.497 * s},
        {0.299 - 0.299 * c - 0.328 * s, 0.587 + 0.413 * c + 0.035 * s,
         0.114 - 0.114 * c + 0.292 * s},
        {0.299 - 0.300 * c + 1.250 * s, 0.587 - 0.588 * c - 1.050 * s,
         0.114 + 0.886 * c - 0.203 * s},
    };
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x];
            const double alpha = (p >> 24) & 0xff;
            const double r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            auto ch = [&](int i) {
                double v = m[i][0] * r + m[i][1] * g + m[i][2] * b;
                // Capped at alpha, since a premultiplied colour may not exceed it; this also keeps
                // each channel within its own eight bits when packed. With alpha 128, a result of
                // 140.2 becomes 128 and one of -3 becomes 0.
                return static_cast<uint32_t>(std::clamp(v, 0.0, alpha) + 0.5);
            };
            row[x] = (p & 0xff000000u) | (ch(0) << 16) | (ch(1) << 8) | ch(2);
        }
    }
    cairo_surface_mark_dirty(surface);
}

// The light's shade multiplied over the picture, and its lamps' pools of warm light.
void light(cairo_t* cr, const content::StageLook& look) {
    const content::Light& light = *look.light;
    if (light.shade.size() == 0 && !light.lamps) {
        return;
    }
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, H);
    for (const content::ShadeStop& stop : light.shade) {
        cairo_pattern_add_color_stop_rgb(g, stop.at, stop.r, stop.g, stop.b);
    }
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    if (light.lamps) {
        // Screen brightens and never darkens, so pools that overlap build up without running past
        // white.
        cairo_set_operator(cr, CAIRO_OPERATOR_SCREEN);
        const double spots[3][2] = {{250, 900}, {820, 1250}, {480, 1650}};
        for (const auto& sp : spots) {
            // The mirroring transform is already undone when this runs, so the lamps are flipped
            // by hand: 250 becomes 830.
            const double x = look.mirrored ? W - sp[0] : sp[0];
            cairo_pattern_t* glow = cairo_pattern_create_radial(x, sp[1], 30, x, sp[1], 460);
            cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.78, 0.45, 0.55);
            cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.78, 0.45, 0);
            cairo_set_source(cr, glow);
            cairo_paint(cr);
            cairo_pattern_destroy(glow);
        }
    }
    cairo_restore(cr);
}

}  // namespace

void drawStageBackground(cairo_t* cr, int stage, SceneryRecorder* rec) {
    const content::StageLook look = content::stageLook(stage);
    const content::Theme& theme = content::kThemes[look.theme];
    // Two streams with seeds of their own, so the number of draws taken from one leaves the
    // other's values as they are.
    Rng rng(static_cast<uint64_t>(stage) * 31 + 7);
    Rng wing(static_cast<uint64_t>(stage) * 31 + 11);
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Flips about the picture's middle: x goes to 1080 - x, which also swaps the two wings.
    if (look.mirrored) {
        cairo_translate(cr, W, 0);
        cairo_scale(cr, -1, 1);
    }
    theme.paint(cr, rng, wing);
    cairo_restore(cr);
    if (rec != nullptr) {
        rec->finish();
    }
    // The hue is turned before the light goes on, so the shade and the lamps keep their own
    // colours. It changes the whole target surface, so anything already there turns too.
    shiftHue(cairo_get_target(cr), look.hue);
    light(cr, look);
    vignette(cr, W, H, look.light->vignette);
}

StageFront stageFront(int stage, double scale) {
    const int w = static_cast<int>(std::lround(W * scale));
    const int h = static_cast<int>(std::lround(H * scale));
    Picture painted = makePicture(w, h);
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_scale(painted.cr.get(), scale, scale);
    StageFront out;
    {
        // A scope of its own, so the recorder is gone before the mask's bytes are read; the
        // openings are taken out while it lives.
        SceneryRecorder rec(painted.cr.get(), mask, scale);
        drawStageBackground(painted.cr.get(), stage, &rec);
        out.openings = rec.openings();
    }
    cairo_surface_flush(mask);
    const unsigned char* data = cairo_image_surface_get_data(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    out.front.width = w;
    out.front.height = h;
    out.front.alpha.reserve(static_cast<size_t>(w) * static_cast<size_t>(h));
    // Cairo pads A8 rows to a multiple of four bytes, so they are copied one at a time to leave
    // the alpha packed: at scale 0.25 a row is 270 wide but 272 apart.
    for (int y = 0; y < h; ++y) {
        const unsigned char* row = data + static_cast<ptrdiff_t>(y) * stride;
        out.front.alpha.insert(out.front.alpha.end(), row, row + w);
    }
    cairo_surface_destroy(mask);
    return out;
}

void drawStageFront(cairo_t* cr, int stage) {
    const int w = static_cast<int>(W), h = static_cast<int>(H);
    // Painted aside rather than on cr, because the hue shift and the light would reach everything
    // on cr's surface. The finished, tinted picture is then let through where the mask is set.
    Picture painted = makePicture(w, h);
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    {
        SceneryRecorder rec(painted.cr.get(), mask, 1);
        drawStageBackground(painted.cr.get(), stage, &rec);
    }
    cairo_surface_flush(painted.surface.get());
    cairo_surface_flush(mask);
    cairo_save(cr);
    cairo_set_source_surface(cr, painted.surface.get(), 0, 0);
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

bool stageHasOpenings(int stage) {
    // Drawn tiny: only the pieces' notes are wanted.
    Picture painted = makePicture(8, 15);
    // W and H are doubles, so these divisions give fractions and squeeze the whole 1080 x 1920
    // into 8 x 15 pixels.
    cairo_scale(painted.cr.get(), 8 / W, 15 / H);
    SceneryRecorder rec(painted.cr.get(), nullptr, 1);
    drawStageBackground(painted.cr.get(), stage, &rec);
    return !rec.openings().empty();
}

void drawStageWing(cairo_t* cr, int stage, Wing wing) {
    cairo_save(cr);
    // Moves the wing's left edge to x 0; the rest of the scene is drawn as well and falls outside
    // a target as wide as the wing.
    cairo_translate(cr, wing == Wing::Left ? -kSceneryLeft : -W, 0);
    drawStageBackground(cr, stage);
    cairo_restore(cr);
}

}  // namespace content::assetgen
