/*
 * Paints soft cairo scenery and, for pieces a cat can peek from, also records the place and builds
 * an opaque mask of what hides the cat. Painting comes first; the piece then asks for the thread's
 * recorder and stops if there is none or the place lies outside the screen's picture, so recording
 * never alters the picture. Otherwise it calls addOpening(), then keep() to snapshot the pixels,
 * then draws its near parts through frontIn(). finish() later compares the snapshots with the
 * surface and adds changed pixels to the mask, so a snapshot must precede whatever is laid over
 * the opening.
 */
#include "content/assetgen/Scenery.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace content::assetgen {
namespace {

// One pointer per thread, so scenes painted on different threads cannot record into each other.
// Null means the pieces just paint.
thread_local SceneryRecorder* gRecorder = nullptr;

// Goes through device pixels, so any shift or scale the caller has put on `cr` is undone together
// with the scale of the painted surface. `m` must map device pixels to picture units.
void toPicture(const cairo_matrix_t& m, cairo_t* cr, double& x, double& y) {
    cairo_user_to_device(cr, &x, &y);
    cairo_matrix_transform_point(&m, &x, &y);
}

}  // namespace

SceneryRecorder::SceneryRecorder(cairo_t* painted, cairo_surface_t* front, double frontScale)
    : painted_(painted), frontScale_(frontScale), outer_(gRecorder) {
    // The matrix is read once, here, so `painted` must be in plain picture units at this moment; a
    // shift made earlier would move every recorded opening.
    cairo_get_matrix(painted, &toPicture_);
    cairo_matrix_invert(&toPicture_);
    if (front != nullptr) {
        front_ = cairo_create(front);
        cairo_set_line_join(front_, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(front_, CAIRO_LINE_CAP_ROUND);
    }
    gRecorder = this;
}

// Recorders nest like a stack: the one that was current before comes back. They must therefore end
// in reverse order of creation, on the thread that made them.
SceneryRecorder::~SceneryRecorder() {
    gRecorder = outer_;
    if (front_ != nullptr) {
        cairo_destroy(front_);
    }
}

SceneryRecorder* SceneryRecorder::current() {
    return gRecorder;
}

// Turns both rectangles from the units of `cr` into picture units before storing them. Taking the
// smaller and larger of each pair keeps x0 below x1 even when `cr` is mirrored: with x turned into
// 100 - x, the span 20 to 60 becomes 80 to 40 and is stored as 40 to 80.
void SceneryRecorder::addOpening(cairo_t* cr, Opening o) {
    auto box = [&](double& x0, double& y0, double& x1, double& y1) {
        double ax = x0, ay = y0, bx = x1, by = y1;
        toPicture(toPicture_, cr, ax, ay);
        toPicture(toPicture_, cr, bx, by);
        x0 = std::min(ax, bx);
        x1 = std::max(ax, bx);
        y0 = std::min(ay, by);
        y1 = std::max(ay, by);
    };
    box(o.x0, o.top, o.x1, o.chin);
    box(o.bx0, o.by0, o.bx1, o.by1);
    openings_.push_back(o);
}

// Only the horizontal span counts, so the rows passed along are dummies. Touching an edge is not
// enough: a span from -50 to 0 is outside, one from -50 to 1 is inside.
bool SceneryRecorder::inPicture(cairo_t* cr, double x0, double x1) const {
    double y0 = 0, y1 = 0;
    toPicture(toPicture_, cr, x0, y0);
    toPicture(toPicture_, cr, x1, y1);
    return std::max(x0, x1) > 0 && std::min(x0, x1) < kScreenWidth;
}

// The matrix is worked out anew from `cr` on each call, so a context obtained earlier does not
// follow later shifts of `cr`. The recorder owns the context; callers must not destroy it.
cairo_t* SceneryRecorder::frontIn(cairo_t* cr) {
    if (front_ == nullptr) {
        return nullptr;
    }
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    cairo_matrix_t scale;
    cairo_matrix_init_scale(&scale, frontScale_, frontScale_);
    // Cairo applies the left matrix first: units of `cr` to painted pixels, then to picture units,
    // then to front pixels. With painting at scale 2, `cr` shifted by 100 and a front scale of
    // 0.5, x = 10 goes to 220, 110 and at last 55.
    cairo_matrix_multiply(&m, &m, &toPicture_);
    cairo_matrix_multiply(&m, &m, &scale);
    cairo_set_matrix(front_, &m);
    return front_;
}

// Reads from the painted surface, whatever `cr` is, so `cr` must share its device pixels. Without
// a front there is nothing to add to later, and only an image surface lets its pixels be read, so
// other cases keep nothing.
void SceneryRecorder::keep(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_surface_t* s = cairo_get_target(painted_);
    if (front_ == nullptr || cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE) {
        return;
    }
    cairo_user_to_device(cr, &x0, &y0);
    cairo_user_to_device(cr, &x1, &y1);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    // Rounded outwards so that partly covered edge pixels are included: 10.3 to 20.2 becomes 10 to
    // 21. The clamp keeps the reads inside the surface; a rectangle wholly outside shrinks to an
    // empty one.
    Kept k{std::clamp(static_cast<int>(std::floor(std::min(x0, x1))), 0, w),
           std::clamp(static_cast<int>(std::floor(std::min(y0, y1))), 0, h),
           std::clamp(static_cast<int>(std::ceil(std::max(x0, x1))), 0, w),
           std::clamp(static_cast<int>(std::ceil(std::max(y0, y1))), 0, h),
           {}};
    // Cairo may hold drawing back, so the surface is flushed before its memory is read directly.
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = k.y0; y < k.y1; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        // Rows are packed without the stride's padding, in the order in which finish() walks them
        // with a single running index.
        k.pixels.insert(k.pixels.end(), row + k.x0, row + k.x1);
    }
    kept_.push_back(std::move(k));
}

void SceneryRecorder::finish() {
    if (front_ == nullptr) {
        return;
    }
    cairo_surface_t* s = cairo_get_target(painted_);
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    cairo_matrix_t m = toPicture_, scale;
    cairo_matrix_init_scale(&scale, frontScale_, frontScale_);
    cairo_matrix_multiply(&m, &m, &scale);
    // The rectangles below are in painted pixels, so the front gets a matrix that starts from
    // those and not from a piece's units.
    cairo_set_matrix(front_, &m);
    for (const Kept& k : kept_) {
        size_t i = 0;
        for (int y = k.y0; y < k.y1; ++y) {
            const auto* row =
                reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
            for (int x = k.x0; x < k.x1; ++x, ++i) {
                // A pixel that differs from its snapshot was painted since keep(), so it belongs
                // in front of the cat. The comparison is exact: even a faint tint counts and is
                // marked fully opaque.
                if (row[x] != k.pixels[i]) {
                    cairo_rectangle(front_, x, y, 1, 1);
                }
            }
        }
    }
    cairo_set_source_rgba(front_, 0, 0, 0, 1);
    cairo_fill(front_);
    // Dropping the snapshots ends the watch on these openings, so a second call looks only at
    // those kept since. The openings themselves stay listed.
    kept_.clear();
}

// The edge needs the same path as the fill, so the fill has to preserve it. Stroking last leaves
// the edge's full width visible.
void softFill(cairo_t* cr, const Color& c, double edge) {
    fillPreserve(cr, c);
    stroke(cr, c.darker(0.14), edge);
}

void skyGradient(cairo_t* cr, double y0, double y1, const Color& top, const Color& bottom) {
    cairo_rectangle(cr, kSceneryLeft, y0, kSceneryRight - kSceneryLeft, y1 - y0);
    fillVertical(cr, y0, y1, top, bottom);
    cairo_new_path(cr);
}

void cloud(cairo_t* cr, double x, double y, double s, const Color& c) {
    pathEllipse(cr, x, y, 1.6 * s, 0.55 * s);
    pathEllipse(cr, x - 0.6 * s, y - 0.35 * s, 0.6 * s, 0.5 * s);
    pathEllipse(cr, x + 0.3 * s, y - 0.5 * s, 0.75 * s, 0.65 * s);
    // The ellipses overlap. Filled once by winding they make one shape, so a see-through colour
    // shows no darker patches and no holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fill(cr, c);
}

void window(cairo_t* cr, double x, double y, double w, double h, const Color& frame,
            const Color& skyTop, const Color& skyBottom, bool arched) {
    // Traces the outline drawn in by `inset` on each side: 0 gives the frame, 18 the glass. It
    // takes the context as a parameter because the front needs the very same glass shape. The arch
    // is a half circle as wide as the window, so `h` should be at least half of `w`.
    auto shape = [&](cairo_t* c, double inset) {
        double xi = x + inset, yi = y + inset, wi = w - 2 * inset, hi = h - 2 * inset;
        if (arched) {
            // cairo_arc draws a line from the current point if there is one. On the front a
            // rectangle comes just before, and the new sub-path keeps the two apart.
            cairo_new_sub_path(c);
            cairo_arc(c, xi + wi / 2, yi + wi / 2, wi / 2, std::numbers::pi, 2 * std::numbers::pi);
            cairo_line_to(c, xi + wi, yi + hi);
            cairo_line_to(c, xi, yi + hi);
            cairo_close_path(c);
        } else {
            pathRoundedRect(c, xi, yi, wi, hi, 14);
        }
    };
    shape(cr, 0);
    softFill(cr, frame);
    shape(cr, 18);
    fillVertical(cr, y, y + h, skyTop, skyBottom);
    cairo_new_path(cr);
    cloud(cr, x + w * 0.35, y + h * 0.4, w * 0.12, {1, 1, 1, 0.7});
    cairo_move_to(cr, x + w / 2, y + 18);
    cairo_line_to(cr, x + w / 2, y + h - 18);
    cairo_move_to(cr, x + 18, y + h * 0.55);
    cairo_line_to(cr, x + w - 18, y + h * 0.55);
    stroke(cr, frame, 14);
    pathRoundedRect(cr, x - 20, y + h - 6, w + 40, 30, 10);
    softFill(cr, frame.darker(0.06));
    SceneryRecorder* rec = SceneryRecorder::current();
    if (rec == nullptr || !rec->inPicture(cr, x + 18, x + w - 18)) {
        return;
    }
    // A cat peeks in from outside: all but the glass stands in front of it,
    // the frame, the bars and the wall round the window.
    constexpr double kWall = 70;
    // The box takes in the sill, which sticks out 20 at each side and ends 24 below the window,
    // plus the strip of wall beyond it.
    const double bx0 = x - 20 - kWall, by0 = y - 20, bx1 = x + w + 20 + kWall,
                 by1 = y + h + 24 + kWall;
    // The crossbar is 14 wide, so the lower panes start 7 below its middle. A window 300 by 400 at
    // the origin has panes from 18 to 143 and from 157 to 282, with the head between rows 227 and
    // 382.
    const double paneTop = y + h * 0.55 + 7, chin = y + h - 18;
    rec->addOpening(
        cr, {OpeningKind::Window, x + 18, x + w / 2 - 7, paneTop, chin, bx0, by0, bx1, by1});
    rec->addOpening(
        cr, {OpeningKind::Window, x + w / 2 + 7, x + w - 18, paneTop, chin, bx0, by0, bx1, by1});
    rec->keep(cr, x + 18, y + 18, x + w - 18, y + h - 18);
    if (cairo_t* f = rec->frontIn(cr)) {
        cairo_rectangle(f, bx0, by0, bx1 - bx0, by1 - by0);
        shape(f, 18);
        // Even-odd turns the glass outline into a hole in the wall's rectangle. The bars cross
        // that hole, so they are stroked separately afterwards.
        cairo_set_fill_rule(f, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_set_source_rgba(f, 0, 0, 0, 1);
        cairo_fill(f);
        // The front context is shared by later pieces and by finish(), which count on winding for
        // overlapping shapes.
        cairo_set_fill_rule(f, CAIRO_FILL_RULE_WINDING);
        cairo_move_to(f, x + w / 2, y + 18);
        cairo_line_to(f, x + w / 2, y + h - 18);
        cairo_move_to(f, x + 18, y + h * 0.55);
        cairo_line_to(f, x + w - 18, y + h * 0.55);
        cairo_set_line_width(f, 14);
        cairo_stroke(f);
    }
}

void paintedOpening(cairo_t* cr, double x0, double y0, double x1, double y1, double across,
                    const std::function<void(cairo_t*)>& inside) {
    SceneryRecorder* rec = SceneryRecorder::current();
    if (rec == nullptr || !rec->inPicture(cr, x0, x1)) {
        return;
    }
    // As for a window: all but the inside stands in front, the wall round it too.
    constexpr double kWall = 70;
    const double bx0 = x0 - kWall, by0 = y0 - 20, bx1 = x1 + kWall, by1 = y1 + kWall;
    const double middle = (x0 + x1) / 2;
    rec->addOpening(
        cr, {OpeningKind::Window, middle - across, middle + across, y0, y1, bx0, by0, bx1, by1});
    // Bars or a sill painted after this call differ from the snapshot, so finish() brings them to
    // the front; unlike in window(), nothing here draws them there.
    rec->keep(cr, x0, y0, x1, y1);
    if (cairo_t* f = rec->frontIn(cr)) {
        cairo_rectangle(f, bx0, by0, bx1 - bx0, by1 - by0);
        // `inside` may only add to the path: filling it would use up the wall's rectangle too. The
        // fill rule is set after the call, so one set by `inside` does not matter.
        inside(f);
        cairo_set_fill_rule(f, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_set_source_rgba(f, 0, 0, 0, 1);
        cairo_fill(f);
        cairo_set_fill_rule(f, CAIRO_FILL_RULE_WINDING);
    }
}

void rimOpening(cairo_t* cr, double x0, double x1, double chin, double bottom,
                const std::function<void(cairo_t*)>& near) {
    SceneryRecorder* rec = SceneryRecorder::current();
    if (rec == nullptr || !rec->inPicture(cr, x0, x1)) {
        return;
    }
    // Room for the head and ears above the rim.
    const double top = chin - (x1 - x0) * 0.6;
    // The head's room grows with the width: an opening 200 wide with its chin at row 900 starts at
    // row 780, and its box at 760.
    rec->addOpening(cr, {OpeningKind::Rim, x0, x1, top, chin, x0 - 20, top - 20, x1 + 20, bottom});
    rec->keep(cr, x0 - 20, top - 20, x1 + 20, chin + 4);
    if (cairo_t* f = rec->frontIn(cr)) {
        // `near` may fill its parts one by one, so that their windings never cancel.
        cairo_set_source_rgba(f, 0, 0, 0, 1);
        // The colour is set beforehand for a `near` that fills its own parts. The fill after it
        // takes whatever path is left, and does nothing if there is none.
        near(f);
        cairo_fill(f);
    }
}

void roundTree(cairo_t* cr, double x, double groundY, double h, const Color& trunk,
               const Color& leaves) {
    pathRoundedRect(cr, x - h * 0.06, groundY - h * 0.55, h * 0.12, h * 0.55, h * 0.04);
    softFill(cr, trunk);
    // Winding joins the three ellipses into one crown. It reaches from 0.48h left to 0.47h right
    // of the trunk and from 0.38h to 1.06h above the ground, which are the limits of the opening's
    // box below; change them together.
    auto crown = [&](cairo_t* c) {
        pathEllipse(c, x - h * 0.2, groundY - h * 0.62, h * 0.28, h * 0.24);
        pathEllipse(c, x + h * 0.2, groundY - h * 0.66, h * 0.27, h * 0.23);
        pathEllipse(c, x, groundY - h * 0.8, h * 0.3, h * 0.26);
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_WINDING);
    };
    crown(cr);
    fillPreserve(cr, leaves);
    shadePath(cr, x, groundY - h * 0.7, h * 0.45, 0.6);
    cairo_new_path(cr);
    // The near leaves: a scalloped band over the crown's lower half, in its own
    // shade and edged, so that what sits in the crown is seen to sit behind them.
    const double chin = groundY - h * 0.64, bump = h * 0.09;
    // The bumps are 1.6 radii apart, so neighbours overlap and leave no gap. At h = 300 they have
    // radius 27, stand 43.2 apart and ride up or down by at most 8.1. The rectangle fills in below
    // them, and the clip to the crown trims what sticks out.
    auto nearLeaves = [&](cairo_t* c) {
        for (double bx = x - h * 0.5; bx <= x + h * 0.5; bx += bump * 1.6) {
            const double lift = std::sin(bx / (h * 0.13) + x) * bump * 0.3;
            pathEllipse(c, bx, chin + bump + lift, bump, bump);
        }
        cairo_rectangle(c, x - h * 0.55, chin + bump, h * 1.1, h * 0.5);
    };
    cairo_save(cr);
    crown(cr);
    cairo_clip(cr);
    nearLeaves(cr);
    // Edged on the outside only: the fill covers the stroke's inner half.
    strokePreserve(cr, leaves.darker(0.16), 6);
    fill(cr, leaves.lighter(0.06));
    cairo_restore(cr);
    // A small tree stands far off (in a view through a window): a cat in it
    // would be a speck, and out of the place.
    constexpr double kNearTree = 200;
    SceneryRecorder* rec = SceneryRecorder::current();
    if (rec == nullptr || h < kNearTree || !rec->inPicture(cr, x - h * 0.2, x + h * 0.2)) {
        return;
    }
    rec->addOpening(cr, {OpeningKind::Tree, x - h * 0.2, x + h * 0.2, groundY - h * 1.02, chin,
                         x - h * 0.48, groundY - h * 1.06, x + h * 0.47, groundY - h * 0.38});
    // Watching can stop a little below the chin, since further down the near leaves already cover
    // the crown.
    rec->keep(cr, x - h * 0.48, groundY - h * 1.06, x + h * 0.47, chin + bump * 2);
    if (cairo_t* f = rec->frontIn(cr)) {
        cairo_save(f);
        crown(f);
        cairo_clip(f);
        nearLeaves(f);
        // Fill and stroke together cover the leaves and their edge as painted, so no rim of the
        // edge is left behind the cat.
        cairo_set_source_rgba(f, 0, 0, 0, 1);
        cairo_fill_preserve(f);
        cairo_set_line_width(f, 6);
        cairo_stroke(f);
        cairo_restore(f);
    }
}

void pineTree(cairo_t* cr, double x, double groundY, double h, const Color& leaves) {
    pathRoundedRect(cr, x - h * 0.04, groundY - h * 0.2, h * 0.08, h * 0.2, 4);
    softFill(cr, hex("#9C7A5E"));
    // Tiers rise by a quarter of the height and narrow as they go. At h = 400 on ground row 1000
    // the bases lie at 940, 840 and 740, the half widths are 128, 100 and 72, and the tips are 168
    // above each base, so a tier overlaps the one under it.
    auto tier = [&](cairo_t* c, int i) {
        const double base = groundY - h * (0.15 + 0.25 * i);
        const double half = h * (0.32 - 0.07 * i);
        Polygon tri = {{x - half, base}, {x, base - h * 0.42}, {x + half, base}};
        pathPolygon(c, smooth(tri, 3));
    };
    for (int i = 0; i < 3; ++i) {
        tier(cr, i);
        softFill(cr, leaves.lighter(0.05 * i));
    }
    // A far pine (a tree line, a wing's edge) is no place for a cat: it would
    // be as big as a bough.
    constexpr double kNearPine = 320;
    // Leaves before the near boughs are painted, so a far pine is just its three tiers, with or
    // without a recorder.
    if (h < kNearPine) {
        return;
    }
    // The near boughs: a row of needle tufts across the middle tier, its lower
    // part in front, so that a cat on the bough behind shows its head above them.
    const double chin = groundY - h * 0.52, tuft = h * 0.035;
    // A zigzag closed into a band. At h = 400 the points are 19.6 apart and rise about 8 above the
    // chin row, with dips nearly 6 below it. The band's foot at 0.3h lies below the middle tier's
    // base at 0.4h, so the clip decides where it ends.
    auto nearBoughs = [&](cairo_t* c) {
        cairo_move_to(c, x - h * 0.3, chin + tuft);
        for (double bx = x - h * 0.3; bx < x + h * 0.3; bx += tuft * 1.4) {
            const double lift = std::sin(bx / (h * 0.05) + x) * tuft * 0.3;
            cairo_line_to(c, bx + tuft * 0.7, chin - tuft * 0.6 + lift);
            cairo_line_to(c, bx + tuft * 1.4, chin + tuft * 0.4);
        }
        cairo_line_to(c, x + h * 0.3, groundY - h * 0.3);
        cairo_line_to(c, x - h * 0.3, groundY - h * 0.3);
        cairo_close_path(c);
    };
    cairo_save(cr);
    tier(cr, 1);
    cairo_clip(cr);
    nearBoughs(cr);
    // Edged on the outside only: the fill covers the stroke's inner half.
    strokePreserve(cr, leaves.darker(0.16), 5);
    fill(cr, leaves.lighter(0.09));
    cairo_restore(cr);
    SceneryRecorder* rec = SceneryRecorder::current();
    if (rec == nullptr || !rec->inPicture(cr, x - h * 0.12, x + h * 0.12)) {
        return;
    }
    rec->addOpening(cr, {OpeningKind::Tree, x - h * 0.12, x + h * 0.12, chin - h * 0.3, chin,
                         x - h * 0.3, groundY - h * 1.07, x + h * 0.3, groundY - h * 0.15});
    rec->keep(cr, x - h * 0.3, groundY - h * 1.07, x + h * 0.3, chin + tuft * 2);
    if (cairo_t* f = rec->frontIn(cr)) {
        // Below the bough the lowest tier stands in front as well.
        cairo_save(f);
        tier(f, 0);
        tier(f, 1);
        // The two tiers overlap; winding makes the clip their union.
        cairo_set_fill_rule(f, CAIRO_FILL_RULE_WINDING);
        cairo_clip(f);
        nearBoughs(f);
        cairo_set_source_rgba(f, 0, 0, 0, 1);
        cairo_fill_preserve(f);
        cairo_set_line_width(f, 5);
        cairo_stroke(f);
        cairo_restore(f);
    }
}

void bookshelf(cairo_t* cr, double x, double y, double w, double h, const Color& wood, Rng& rng,
               double fade) {
    static constexpr const char* kSpines[] = {"#D98C8C", "#8CB0D9", "#9CCB94", "#E8C77D",
                                              "#B9A0D6", "#E8A27D", "#7FC4BE"};
    pathRoundedRect(cr, x, y, w, h, 10);
    softFill(cr, wood);
    // At least two shelves, else one for each full 190 of height: 600 gives three, each (600 - 30)
    // / 3 = 190 high.
    const int shelves = std::max(2, static_cast<int>(h / 190));
    const double shelfH = (h - 30) / shelves;
    for (int s = 0; s < shelves; ++s) {
        double top = y + 15 + s * shelfH;
        cairo_rectangle(cr, x + 15, top, w - 30, shelfH - 16);
        fill(cr, wood.darker(0.3));
        double bx = x + 22;
        // A book is less than 34 wide, so one started before x + w - 50 ends before x + w - 16,
        // within the back panel.
        while (bx < x + w - 50) {
            // The draws come in a fixed order, and their results decide how many books fit. Adding
            // or moving one changes the later books and whatever else is drawn from the same
            // generator.
            double bw = rng.range(18, 34);
            double bh = rng.range(0.6, 0.92) * (shelfH - 16);
            Color c = hex(rng.pick(kSpines)).mix(wood, fade);
            if (rng.chance(0.12)) {
                // A leaning book.
                cairo_save(cr);
                // The origin moves to the book's lower left corner so that it tilts to the right
                // about its foot on the shelf; the wider step after it leaves room for the lean.
                cairo_translate(cr, bx, top + shelfH - 16);
                cairo_rotate(cr, 0.25);
                pathRoundedRect(cr, 0, -bh, bw, bh, 3);
                softFill(cr, c, 2);
                cairo_restore(cr);
                bx += bw + 18;
                continue;
            }
            pathRoundedRect(cr, bx, top + shelfH - 16 - bh, bw, bh, 3);
            softFill(cr, c, 2);
            cairo_rectangle(cr, bx + 3, top + shelfH - 16 - bh * 0.8, bw - 6, 5);
            fill(cr, c.lighter(0.35));
            bx += bw + 2;
        }
        // The board goes on last and covers the lowest 2 units of the books, so they appear to
        // stand on it.
        cairo_rectangle(cr, x + 8, top + shelfH - 18, w - 16, 14);
        softFill(cr, wood.lighter(0.08), 2);
    }
}

void plankFloor(cairo_t* cr, double y0, double y1, const Color& wood, Rng& rng) {
    cairo_rectangle(cr, kSceneryLeft, y0, kSceneryRight - kSceneryLeft, y1 - y0);
    fillVertical(cr, y0, y1, wood.darker(0.08), wood.lighter(0.05));
    cairo_new_path(cr);
    double row = 70;
    for (double y = y0; y < y1; y += row) {
        cairo_move_to(cr, kSceneryLeft, y);
        cairo_line_to(cr, kSceneryRight, y);
        // One draw per row, so the joints past the edges cost the picture nothing.
        double offset = rng.range(0, 300);
        for (double x = offset - 300; x < kSceneryRight; x += 300) {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y + row);
        }
        // Rows grow by 8% towards the viewer. The loop's step adds the height already grown, so
        // the lines fall at y0, y0 + 75.6, y0 + 157.2 and so on.
        row *= 1.08;
    }
    stroke(cr, wood.darker(0.16), 3);
}

// Lays `a` over the whole area, then collects the odd squares into one path filled with `b`; the
// top left square is `a`. `size` must be above zero, or the loops would not advance.
void checker(cairo_t* cr, double x0, double y0, double x1, double y1, double size, const Color& a,
             const Color& b) {
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    fill(cr, a);
    int row = 0;
    for (double y = y0; y < y1; y += size, ++row) {
        int col = 0;
        for (double x = x0; x < x1; x += size, ++col) {
            if ((row + col) % 2 == 1) {
                // Squares at the right and bottom are cut to the area: with size 50 and width 120
                // the last column is 20 wide.
                cairo_rectangle(cr, x, y, std::min(size, x1 - x), std::min(size, y1 - y));
            }
        }
    }
    fill(cr, b);
}

void pawPrint(cairo_t* cr, double x, double y, double s, double angle, const Color& c) {
    cairo_save(cr);
    // With the origin at the print's middle, the pad and the four toes turn as one; at angle 0 the
    // toes point up.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    pathEllipse(cr, 0, s * 0.25, s * 0.42, s * 0.34);
    pathEllipse(cr, -s * 0.42, -s * 0.2, s * 0.15, s * 0.19, -0.3);
    pathEllipse(cr, -s * 0.15, -s * 0.42, s * 0.15, s * 0.19, -0.1);
    pathEllipse(cr, s * 0.15, -s * 0.42, s * 0.15, s * 0.19, 0.1);
    pathEllipse(cr, s * 0.42, -s * 0.2, s * 0.15, s * 0.19, 0.3);
    fill(cr, c);
    cairo_restore(cr);
}

// Clear within 0.3h of the middle, full strength from 0.75h on. For 1080 by 1920 that is 576 and
// 1440, and the corners, about 1101 away, get some 61% of `strength`. The paint covers the whole
// clip, not just w by h.
void vignette(cairo_t* cr, double w, double h, double strength) {
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, h * 0.3, w / 2, h / 2, h * 0.75);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.3, 0.2, 0.3, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.3, 0.2, 0.3, strength);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so this only gives up ours.
    cairo_pattern_destroy(g);
}

}  // namespace content::assetgen
