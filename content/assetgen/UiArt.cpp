#include "content/assetgen/UiArt.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "content/assetgen/CatArt.h"
#include "content/assetgen/PropArt.h"
#include "content/assetgen/Random.h"
#include "content/assetgen/Scenery.h"
#include "content/assetgen/StageArt.h"

namespace content::assetgen {
namespace {

constexpr double kPi = std::numbers::pi;
// The outline shared by buttons, panels, ticks and rings. The particles, the "New" badge and the
// found mark set their own outline colours instead.
const Color kInk = hex("#4A3439");

// A glossy pill: a darker lip underneath, a gradient face and a highlight.
void pill(cairo_t* cr, double w, double h, const Color& c) {
    // The margin keeps the 6-wide outline inside the picture. Lip and face have the same height,
    // and the lip sits lower by `lip`: at h = 170 that is 13.6, so the face ends at 148.4 and the
    // lip at 162.
    const double m = 8, lip = h * 0.08;
    // Half the face's height, which turns the ends into half circles: 70.2 at h = 170.
    const double r = (h - 2 * m - lip) / 2;
    pathRoundedRect(cr, m, m + lip, w - 2 * m, h - 2 * m - lip, r);
    fillOutlined(cr, c.darker(0.3), kInk, 6);
    pathRoundedRect(cr, m, m, w - 2 * m, h - 2 * m - lip, r);
    // fillVertical leaves the path in place, so the stroke after it outlines the same face.
    fillVertical(cr, m, h - m - lip, c.lighter(0.25), c);
    stroke(cr, kInk, 6);
    // Starts half a radius in and is a whole radius narrower than the face, so the highlight is
    // inset equally at both ends.
    pathRoundedRect(cr, m + r * 0.5, m + 8, w - 2 * m - r, (h - 2 * m - lip) * 0.32, r * 0.3);
    fill(cr, {1, 1, 1, 0.35});
}

// Paws are placed by height, not width, so they stay the same distance from the rounded ends
// however wide the button is. At h = 200 they sit 84 in from each side, tilted in opposite
// directions.
void drawButton(cairo_t* cr, double w, double h, const Color& c, bool paws) {
    pill(cr, w, h, c);
    if (paws) {
        double s = h * 0.16;
        pawPrint(cr, h * 0.42, h * 0.5, s, -0.3, c.lighter(0.45).withAlpha(0.8));
        pawPrint(cr, w - h * 0.42, h * 0.5, s, 0.3, c.lighter(0.45).withAlpha(0.8));
    }
}

void questionBar(cairo_t* cr) {
    const double w = 1080, h = 220;
    pathRoundedRect(cr, 12, 14, w - 24, h - 28, 60);
    fillOutlined(cr, hex("#F3C98F"), kInk, 7);
    pathRoundedRect(cr, 30, 30, w - 60, h - 60, 46);
    fillVertical(cr, 30, h - 30, hex("#FFF8EC"), hex("#FBEBD3"));
    // Drops the path fillVertical left behind, or the first paw print would be drawn together with
    // the panel's outline.
    cairo_new_path(cr);
    // A fixed seed, local to this picture, repeats the same tilts from run to run, and drawing
    // more here cannot shift the random marks of another picture.
    Rng rng(3);
    for (int i = 0; i < 14; ++i) {
        // Paws run from x = 60 to 1022 in steps of 74, alternating between an upper and a lower
        // row.
        pawPrint(cr, 60 + i * 74, i % 2 == 0 ? 60 : 160, 18, rng.range(-0.5, 0.5), hex("#F3DDBF"));
    }
}

// An empty slot: a translucent white square with a dashed pink edge and a pale paw in the middle.
void questionSlot(cairo_t* cr) {
    const double s = 200;
    pathRoundedRect(cr, 10, 10, s - 20, s - 20, 40);
    // Keeps the path so that the dashed stroke can follow the same edge.
    fillPreserve(cr, {1, 1, 1, 0.75});
    double dash[] = {18, 12};
    cairo_set_dash(cr, dash, 2, 0);
    stroke(cr, hex("#F2A0B4"), 8);
    // The dash pattern belongs to the context and would otherwise break up later strokes too.
    cairo_set_dash(cr, nullptr, 0, 0);
    pawPrint(cr, s / 2, s / 2, 46, 0, hex("#F7D5DE"));
}

// A found slot's stamp: a round badge with a white tick and a dark rim, which
// reads by its shape alone.
void foundStamp(cairo_t* cr) {
    const double s = 128, c = s / 2;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The shadow is slightly larger than the badge and 3 lower, so it shows mainly along the
    // bottom.
    pathEllipse(cr, c, c + 3, 56, 56);
    fill(cr, {0.2, 0.1, 0.15, 0.3});
    pathEllipse(cr, c, c, 54, 54);
    fillOutlined(cr, hex("#5DBB63"), kInk, 6);
    pathEllipse(cr, c, c, 44, 44);
    stroke(cr, {1, 1, 1, 0.6}, 3);
    cairo_move_to(cr, 36, 66);
    cairo_line_to(cr, 56, 86);
    cairo_line_to(cr, 94, 44);
    // The tick is traced twice because a stroke uses up its path. The 20-wide ink under the
    // 11-wide white leaves a rim of 4.5 on either side.
    stroke(cr, kInk, 20);
    cairo_move_to(cr, 36, 66);
    cairo_line_to(cr, 56, 86);
    cairo_line_to(cr, 94, 44);
    stroke(cr, {1, 1, 1, 1}, 11);
}

// The ring a tap that finds nothing leaves: soft, light and thin.
void ripple(cairo_t* cr) {
    const double c = 64;
    pathEllipse(cr, c, c, 52, 52);
    stroke(cr, {1, 1, 1, 0.9}, 7);
    // A faint dark ring just inside the white one, with a gap of 3 between them, gives the ripple
    // an edge on light backgrounds.
    pathEllipse(cr, c, c, 44, 44);
    stroke(cr, {0.3, 0.25, 0.35, 0.25}, 3);
}

void cardFrame(cairo_t* cr) {
    const double s = 200;
    pathRoundedRect(cr, 4, 4, s - 8, s - 8, 28);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, s, s);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.85, 0.6);
    cairo_pattern_add_color_stop_rgb(g, 0.5, 0.98, 0.7, 0.72);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.78, 0.7, 0.95);
    cairo_set_source(cr, g);
    // Preserves the path for the ink outline. The pattern is released only after the fill, and the
    // context keeps its own reference until another source is set.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    stroke(cr, kInk, 5);
    pathRoundedRect(cr, 14, 14, s - 28, s - 28, 20);
    fill(cr, hex("#FFF9F0"));
    for (double x : {22.0, s - 22}) {
        for (double y : {22.0, s - 22}) {
            pathHeart(cr, x, y, 6);
            fill(cr, {1, 1, 1, 0.9});
        }
    }
}

// The enlarged card's panel, at half the screen's size: a dimmed screen and a card
// around the picture (the picture at 130..950 x 470..1290, the close button below).
void panel(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 540, 960);
    fill(cr, hex("#2E2236", 0.55));
    pathRoundedRect(cr, 30, 170, 480, 650, 40);
    fillOutlined(cr, hex("#FFF6EA"), kInk, 4);
    pathRoundedRect(cr, 44, 184, 452, 622, 30);
    stroke(cr, hex("#F4C6A6"), 5);
    // Surrounds the picture's place with a margin of 3: halved, 130..950 x 470..1290 becomes
    // 65..475 x 235..645, and this square covers 62..478 x 232..648. Moving the picture in the
    // layout means moving this too.
    pathRoundedRect(cr, 62, 232, 416, 416, 26);
    fillVertical(cr, 232, 648, hex("#FDEEE6"), hex("#F4E4F4"));
    cairo_new_path(cr);
    // A ribbon across the top edge.
    cairo_move_to(cr, 130, 150);
    cairo_line_to(cr, 410, 150);
    cairo_line_to(cr, 430, 175);
    cairo_line_to(cr, 410, 200);
    cairo_line_to(cr, 130, 200);
    cairo_line_to(cr, 110, 175);
    cairo_close_path(cr);
    fillOutlined(cr, hex("#F28CA0"), kInk, 4);
    for (int i = 0; i < 3; ++i) {
        // Stars at 230, 270 and 310, centred on the ribbon and on the 540-wide panel.
        pathStar(cr, 230 + i * 40, 175, 12, 5, 5);
        fill(cr, hex("#FFF3C4"));
    }
}

// Each ray fills the first half of its slice of the circle, leaving the other half as a gap: with
// 24 rays, 7.5 degrees of colour and 7.5 of background.
void sunburst(cairo_t* cr, double cx, double cy, int rays, const Color& c) {
    for (int i = 0; i < rays; ++i) {
        double a0 = 2 * kPi * i / rays, a1 = a0 + kPi / rays;
        cairo_move_to(cr, cx, cy);
        // The radius reaches past the farthest corner of the screen from the centres used here, so
        // the rays' outer ends are cut off by the picture's edge. The arc joins itself to the
        // centre by a straight line.
        cairo_arc(cr, cx, cy, 2400, a0, a1);
        cairo_close_path(cr);
    }
    // One fill for all the wedges, so the translucent colour is laid down once.
    fill(cr, c);
}

// Draws a cat centred on (x, y), turned about its own middle; a positive angle turns it clockwise
// on screen.
void catAt(cairo_t* cr, int id, double x, double y, double size, double angle = 0) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // Moves the origin to the square's corner, where drawCat starts. Coming after the rotation, it
    // keeps the turn centred on the cat.
    cairo_translate(cr, -size / 2, -size / 2);
    drawCat(cr, catLook(id), size);
    cairo_restore(cr);
}

// The home screen's cats looking on from the bottom: a phone's three, drawn
// as one picture so the first screen waits for no cat of the catalogue.
void topCatsPhone(cairo_t* cr) {
    // The larger middle cat is centred 10 higher so that all three squares end at the same height:
    // 200 + 165 and 190 + 175 both give 365.
    catAt(cr, 42, 180, 200, 330);
    catAt(cr, 14, 530, 190, 350);
    catAt(cr, 63, 880, 200, 330);
}

// A tablet's five, lower and smaller, under its wider buttons' row.
void topCatsTablet(cairo_t* cr) {
    const int ids[] = {42, 101, 14, 88, 63};
    const double turns[] = {0, 0.1, 0, -0.1, 0};
    for (int i = 0; i < 5; ++i) {
        // Five columns of 236 fill the 1180-wide picture, with each 225-wide cat centred in its
        // own, from x = 118 to 1062.
        catAt(cr, ids[i], 118 + 236 * i, 120, 225, turns[i]);
    }
}

// The clear screen's party cats: three above the title, one in each lower corner.
void clearCatsRow(cairo_t* cr) {
    // The outer two lean away from the middle one.
    catAt(cr, 0, 180, 150, 260, -0.12);
    catAt(cr, 11, 520, 140, 260);
    catAt(cr, 77, 860, 150, 260, 0.12);
}

// Leans clockwise, in towards the middle of the screen; the right-hand cat mirrors it.
void clearCatLeft(cairo_t* cr) {
    catAt(cr, 120, 110, 110, 200, 0.1);
}

void clearCatRight(cairo_t* cr) {
    catAt(cr, 133, 110, 110, 200, -0.1);
}

// Painted from far to near: sky, rays, clouds, paw prints, then the floor over the bottom 220.
void topBackground(cairo_t* cr) {
    skyGradient(cr, 0, kScreenHeight, hex("#FBD9D3"), hex("#FDF1DC"));
    sunburst(cr, 540, 440, 24, {1, 1, 1, 0.22});
    cloud(cr, 200, 180, 70, {1, 1, 1, 0.8});
    cloud(cr, 880, 760, 60, {1, 1, 1, 0.7});
    Rng rng(11);
    for (int i = 0; i < 26; ++i) {
        // Prints stay between 700 and 1500, clear of the floor that starts at 1700.
        pawPrint(cr, rng.range(40, 1040), rng.range(700, 1500), rng.range(22, 36),
                 rng.range(-0.6, 0.6), hex("#F6C9C2", 0.55));
    }
    // The floor the screen's cats sit on (they are the layout's, not the picture's).
    cairo_rectangle(cr, 0, 1700, 1080, 220);
    fillVertical(cr, 1700, 1920, hex("#E9C6A2"), hex("#DDB48E"));
    cairo_new_path(cr);
}

// The title's banner, drawn under the title text where the layout puts it.
void titleBanner(cairo_t* cr) {
    // A ribbon with notched ends: the sides fold in by 40 at mid-height, to x = 44 and 956, and
    // the cream plate from 70 to 930 stays clear of the notches.
    cairo_move_to(cr, 4, 4);
    cairo_line_to(cr, 996, 4);
    cairo_line_to(cr, 956, 110);
    cairo_line_to(cr, 996, 216);
    cairo_line_to(cr, 4, 216);
    cairo_line_to(cr, 44, 110);
    cairo_close_path(cr);
    fillOutlined(cr, hex("#F28CA0"), kInk, 8);
    pathRoundedRect(cr, 70, 15, 860, 190, 60);
    fillOutlined(cr, hex("#FFF6EA"), kInk, 8);
}

// The box of the album's share found.
void ratioBox(cairo_t* cr) {
    pathRoundedRect(cr, 4, 4, 512, 132, 64);
    fillOutlined(cr, hex("#FFF6EA"), kInk, 6);
}

// Paw prints scattered over the whole screen and turned any way up, unlike the home screen's,
// which stay nearly upright in one band.
void albumBackground(cairo_t* cr) {
    skyGradient(cr, 0, kScreenHeight, hex("#E5F1F8"), hex("#F1E8F6"));
    Rng rng(12);
    for (int i = 0; i < 60; ++i) {
        pawPrint(cr, rng.range(0, 1080), rng.range(0, 1920), rng.range(20, 34),
                 rng.range(-kPi, kPi), hex("#D8E0F0", 0.7));
    }
}

void clearBackground(cairo_t* cr) {
    skyGradient(cr, 0, kScreenHeight, hex("#FFE7A8"), hex("#FFD2C2"));
    sunburst(cr, 540, 560, 28, {1, 1, 1, 0.28});
    // One random stream feeds position, turn, shape and colour in that order, so an extra draw
    // anywhere in the loop changes every later piece of confetti.
    Rng rng(13);
    static constexpr const char* kConfetti[] = {"#F28CA0", "#7EC3F0", "#9CCB94",
                                                "#B9A0D6", "#FFFFFF", "#F5D04E"};
    for (int i = 0; i < 90; ++i) {
        double x = rng.range(0, 1080), y = rng.range(0, 1920);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Half a turn covers every direction a strip can lie in, since it looks the same upside
        // down.
        cairo_rotate(cr, rng.range(0, kPi));
        // About three pieces in ten are stars and the rest are small strips, both built around the
        // origin so that they turn about their own middle.
        if (rng.chance(0.3)) {
            pathStar(cr, 0, 0, 18, 8, 5);
        } else {
            pathRoundedRect(cr, -12, -5, 24, 10, 4);
        }
        fill(cr, hex(rng.pick(kConfetti), 0.8));
        cairo_restore(cr);
    }
}

// A star on a round glow. The glow keeps one colour and fades only in opacity, reaching zero at
// radius 64, the picture's edge, so no square border shows when it is painted over the whole
// picture.
void particleStar(cairo_t* cr) {
    cairo_pattern_t* g = cairo_pattern_create_radial(64, 64, 8, 64, 64, 64);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.6, 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.6, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    pathStar(cr, 64, 66, 46, 21, 5);
    fillOutlined(cr, hex("#FFD54A"), hex("#E8A23A"), 4);
    pathStar(cr, 58, 58, 16, 8, 5);
    fill(cr, {1, 1, 1, 0.55});
}

void particleHeart(cairo_t* cr) {
    cairo_pattern_t* g = cairo_pattern_create_radial(64, 64, 8, 64, 64, 64);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.7, 0.8, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.7, 0.8, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    pathHeart(cr, 64, 64, 40);
    fillOutlined(cr, hex("#FF7FA0"), hex("#D9577A"), 4);
    // A small tilted gleam on the upper left of the heart.
    pathEllipse(cr, 48, 48, 9, 6, -0.6);
    fill(cr, {1, 1, 1, 0.6});
}

// A four-pointed glint over a glow that falls quickly to 0.3 opacity, then slowly to nothing at
// radius 60, level with the tips.
void particleSparkle(cairo_t* cr) {
    cairo_pattern_t* g = cairo_pattern_create_radial(64, 64, 4, 64, 64, 60);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.9, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 0.4, 1, 0.95, 0.7, 0.3);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.7, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_move_to(cr, 64, 4);
    // Both control points of each curve lie close to the centre, which pulls the sides inwards and
    // leaves thin points at 4 and 124.
    cairo_curve_to(cr, 68, 56, 72, 60, 124, 64);
    cairo_curve_to(cr, 72, 68, 68, 72, 64, 124);
    cairo_curve_to(cr, 60, 72, 56, 68, 4, 64);
    cairo_curve_to(cr, 56, 60, 60, 56, 64, 4);
    cairo_close_path(cr);
    fill(cr, hex("#FFFBEA"));
}

// A round button with a magnifying glass.
void hintButton(cairo_t* cr) {
    const double s = 160, c = s / 2;
    // The darker disc, 5 lower, shows below the face as the button's thick edge.
    cairo_arc(cr, c, c + 5, c - 10, 0, 2 * kPi);
    fillOutlined(cr, hex("#D98A2B"), kInk, 6);
    cairo_arc(cr, c, c, c - 12, 0, 2 * kPi);
    fillVertical(cr, 12, s - 12, hex("#FFD37A"), hex("#F5B041"));
    stroke(cr, kInk, 6);
    // The handle goes first so that the lens covers its inner end, which starts at about the
    // lens's rim.
    cairo_move_to(cr, c + 14, c + 14);
    cairo_line_to(cr, c + 40, c + 40);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, kInk, 16);
    cairo_arc(cr, c - 8, c - 8, 30, 0, 2 * kPi);
    fillOutlined(cr, {1, 1, 1, 0.85}, kInk, 9);
    // Y grows downwards, so this quarter arc lies at the upper left of the lens, as a reflection.
    cairo_arc(cr, c - 16, c - 16, 10, kPi, 1.5 * kPi);
    stroke(cr, hex("#7FC8F0"), 6);
}

// The ring that circles a hinted cat: bright, with a soft glow, readable on any picture.
void hintRing(cairo_t* cr) {
    const double s = 256, c = s / 2;
    cairo_arc(cr, c, c, c - 20, 0, 2 * kPi);
    // Three strokes on one circle, widest first: 7 of glow and 3.5 of ink remain visible on each
    // side of the yellow. The glow reaches radius 123, inside the 128 available.
    stroke(cr, {1, 0.95, 0.55, 0.35}, 30);
    cairo_arc(cr, c, c, c - 20, 0, 2 * kPi);
    stroke(cr, kInk, 16);
    cairo_arc(cr, c, c, c - 20, 0, 2 * kPi);
    stroke(cr, hex("#FFE14D"), 9);
}

// The hint button's rest: a dim track with an arc filled clockwise from the top.
void hintFill(cairo_t* cr, int step, int steps) {
    const double s = 160, c = s / 2, r = c - 9;
    cairo_arc(cr, c, c, r, 0, 2 * kPi);
    stroke(cr, {0.2, 0.15, 0.2, 0.45}, 10);
    // At step 0 the round caps would leave a dot at the top even with no arc to draw, so nothing
    // is stroked.
    if (step > 0) {
        // Angles start at the top, minus a quarter turn, and grow clockwise. Step 3 of 12 ends at
        // 0, pointing right. kPi makes the division floating-point, so step / steps is not cut to
        // zero.
        cairo_arc(cr, c, c, r, -kPi / 2, -kPi / 2 + 2 * kPi * step / steps);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        stroke(cr, hex("#FFFFFF"), 10);
    }
}

// A slider's groove, with a tick at its middle, where the game's own level sits.
void sliderTrack(cairo_t* cr) {
    const double w = 640, h = 80;
    pathRoundedRect(cr, 10, 26, w - 20, h - 52, 14);
    fillOutlined(cr, hex("#F3DDBF"), kInk, 5);
    cairo_new_path(cr);
    // The tick runs from 6 to 74 while the groove covers 26 to 54, so it stands out by 20 above
    // and below.
    cairo_move_to(cr, w / 2, 6);
    cairo_line_to(cr, w / 2, h - 6);
    stroke(cr, kInk, 6);
}

void sliderKnob(cairo_t* cr) {
    pathEllipse(cr, 50, 50, 40, 40, 0);
    fillOutlined(cr, hex("#F6A06A"), kInk, 6);
    pawPrint(cr, 50, 52, 14, 0, hex("#FFE2CC"));
}

// The settings button: a gear on a round button, read by its shape without a word.
void gearButton(cairo_t* cr) {
    const double c = 80;
    pathEllipse(cr, c, c + 4, 72, 72, 0);
    fill(cr, hex("#B79CE0").darker(0.3));
    pathEllipse(cr, c, c, 72, 72, 0);
    fillOutlined(cr, hex("#B79CE0"), kInk, 6);
    // Eight teeth round a wheel, and the hole in its middle.
    constexpr int kTeeth = 8;
    for (int i = 0; i < 2 * kTeeth; ++i) {
        const double a0 = kPi * i / kTeeth, a1 = kPi * (i + 1) / kTeeth;
        const double r = i % 2 == 0 ? 48 : 36;
        if (i == 0) {
            cairo_move_to(cr, c + r * std::cos(a0), c + r * std::sin(a0));
        } else {
            cairo_line_to(cr, c + r * std::cos(a0), c + r * std::sin(a0));
        }
        cairo_line_to(cr, c + r * std::cos(a1), c + r * std::sin(a1));
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, c, c, 14, 2 * kPi, 0);
    fillOutlined(cr, hex("#FFFFFF"), kInk, 4);
}

// What lies under an open panel, dimmed; the panel's card stands on it.
void dim(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 16, 16);
    fill(cr, hex("#1E1626", 0.72));
}

// A panel's card, opaque so that nothing under it shows through.
void panelCard(cairo_t* cr) {
    pathRoundedRect(cr, 6, 6, 968, 1058, 48);
    fillOutlined(cr, hex("#FFF6EA"), kInk, 6);
    pathRoundedRect(cr, 24, 24, 932, 1022, 36);
    stroke(cr, hex("#F4C6A6"), 6);
}

// The ribbon a panel's title stands on.
void panelRibbon(cairo_t* cr) {
    cairo_move_to(cr, 60, 12);
    cairo_line_to(cr, 840, 12);
    cairo_line_to(cr, 890, 70);
    cairo_line_to(cr, 840, 128);
    cairo_line_to(cr, 60, 128);
    cairo_line_to(cr, 10, 70);
    cairo_close_path(cr);
    fillOutlined(cr, hex("#F7A8B6"), kInk, 5);
}

// An on/off switch's groove, and the knob that stands at its off or on end.
void switchTrack(cairo_t* cr) {
    pathRoundedRect(cr, 5, 5, 230, 86, 43);
    fillOutlined(cr, hex("#FFFFFF"), kInk, 5);
}

void switchKnob(cairo_t* cr) {
    pathEllipse(cr, 44, 44, 38, 38, 0);
    fillOutlined(cr, hex("#6FBF73"), kInk, 5);
}

// The ribbon behind a "New" label.
void badgeNew(cairo_t* cr) {
    pathRoundedRect(cr, 6, 6, 148, 58, 26);
    fillOutlined(cr, hex("#FF5F7E"), hex("#FFFFFF"), 5);
}

// The found mark: a white tick on a green disc, shaped so that it reads without colour.
void foundMark(cairo_t* cr) {
    pathEllipse(cr, 40, 40, 34, 34, 0);
    fillOutlined(cr, hex("#3FAE5A"), hex("#FFFFFF"), 5);
    // Clears the path before the open tick is built, so its stroke covers the tick alone.
    cairo_new_path(cr);
    cairo_move_to(cr, 22, 41);
    cairo_line_to(cr, 35, 54);
    cairo_line_to(cr, 59, 27);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    stroke(cr, hex("#FFFFFF"), 9);
}

// A cat's paw raised to say "wait": a soft pad and four toe beans.
void restPaw(cairo_t* cr) {
    const Color fur = hex("#FFE9D2");
    const Color bean = hex("#F59AAE");
    pathEllipse(cr, 128, 150, 92, 96);
    fillOutlined(cr, fur, kInk, 6);
    pathEllipse(cr, 128, 172, 44, 36);
    fillOutlined(cr, bean, kInk, 4);
    const double toes[4][2] = {{62, 104}, {100, 76}, {156, 76}, {194, 104}};
    for (const auto& t : toes) {
        pathEllipse(cr, t[0], t[1], 20, 24);
        fillOutlined(cr, bean, kInk, 4);
    }
}

}  // namespace

std::vector<ArtPiece> uiArt() {
    std::vector<ArtPiece> out = {
        {"UI/button", 520, 170,
         [](cairo_t* cr) { drawButton(cr, 520, 170, hex("#F6A06A"), false); }},
        {"UI/button_play", 520, 200,
         [](cairo_t* cr) { drawButton(cr, 520, 200, hex("#7FCB6E"), true); }},
        {"UI/button_home", 320, 170,
         [](cairo_t* cr) { drawButton(cr, 320, 170, hex("#78B8E8"), false); }},
        {"UI/button_erase", 520, 170,
         [](cairo_t* cr) { drawButton(cr, 520, 170, hex("#E4574C"), false); }},
        {"UI/button_hint", 160, 160, hintButton},
        {"UI/dim", 16, 16, dim},
        {"UI/rest_paw", 256, 256, restPaw},
        {"UI/panel_card", 980, 1070, panelCard},
        {"UI/panel_ribbon", 900, 140, panelRibbon},
        {"UI/switch_track", 240, 96, switchTrack},
        {"UI/switch_knob", 88, 88, switchKnob},
        {"UI/hint_ring", 256, 256, hintRing},
        {"UI/button_settings", 160, 160, gearButton},
        {"UI/slider_track", 640, 80, sliderTrack},
        {"UI/slider_knob", 100, 100, sliderKnob},
        {"UI/badge_new", 160, 70, badgeNew},
        {"UI/found_mark", 80, 80, foundMark},
        {"UI/question_bar", 1080, 220, questionBar},
        {"UI/question_slot", 200, 200, questionSlot},
        {"UI/found_stamp", 128, 128, foundStamp},
        {"UI/ripple", 128, 128, ripple},
        {"UI/card_frame", 200, 200, cardFrame},
        {"UI/panel", 540, 960, panel},
        {"UI/title_banner", 1000, 220, titleBanner},
        {"UI/ratio_box", 520, 140, ratioBox},
        {"UI/top_cats_phone", 1060, 380, topCatsPhone},
        {"UI/top_cats_tablet", 1180, 240, topCatsTablet},
        {"UI/clear_cats_row", 1040, 280, clearCatsRow},
        {"UI/clear_cat_left", 220, 220, clearCatLeft},
        {"UI/clear_cat_right", 220, 220, clearCatRight},
        {"UI/top_background", kScreenWidth, kScreenHeight, topBackground},
        {"UI/album_background", kScreenWidth, kScreenHeight, albumBackground},
        {"UI/clear_background", kScreenWidth, kScreenHeight, clearBackground},
        {"UI/particle_star", 128, 128, particleStar},
        {"UI/particle_heart", 128, 128, particleHeart},
        {"UI/particle_sparkle", 128, 128, particleSparkle},
    };
    constexpr int kHintFillSteps = 12;
    for (int step = 0; step <= kHintFillSteps; ++step) {
        out.push_back({"UI/hint_fill_" + std::to_string(step), 160, 160,
                       [step](cairo_t* cr) { hintFill(cr, step, kHintFillSteps); }});
    }
    for (int stage = 1; stage <= content::kStageCount; ++stage) {
        out.push_back({"UI/stage_background_" + std::to_string(stage), kScreenWidth, kScreenHeight,
                       [stage](cairo_t* cr) { drawStageBackground(cr, stage); }});
        // The places list's thumbnail: the same picture drawn small.
        out.push_back({"UI/stage_thumb_" + std::to_string(stage), kThumbWidth, kThumbHeight,
                       [stage](cairo_t* cr) {
                           cairo_scale(cr, static_cast<double>(kThumbWidth) / kScreenWidth,
                                       static_cast<double>(kThumbHeight) / kScreenHeight);
                           drawStageBackground(cr, stage);
                       }});
        // What stands in front of the cats peeking from the picture's openings.
        if (stageHasOpenings(stage)) {
            out.push_back({"UI/stage_front_" + std::to_string(stage), kScreenWidth, kScreenHeight,
                           [stage](cairo_t* cr) { drawStageFront(cr, stage); }});
        }
        for (auto [side, wingSide] : {std::pair{"_left", Wing::Left}, {"_right", Wing::Right}}) {
            Wing wing = wingSide;  // clang 14 cannot capture a structured binding
            out.push_back({"UI/stage_background_" + std::to_string(stage) + side,
                           static_cast<int>(content::kWingWidth), kScreenHeight,
                           [stage, wing](cairo_t* cr) { drawStageWing(cr, stage, wing); }});
        }
    }
    for (size_t i = 0; i < kPropCount; ++i) {
        out.push_back({std::string("UI/prop_") + kProps[i].name, kProps[i].width, kProps[i].height,
                       [i](cairo_t* cr) { drawProp(cr, static_cast<int>(i)); }});
    }
    return out;
}

}  // namespace content::assetgen
