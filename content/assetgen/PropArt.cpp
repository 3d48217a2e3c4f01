/*
 * Turns a prop's index into a picture: drawProp looks up the prop's size, sets up a drawing space
 * 100 units wide, wraps it in a Pen and calls the function at the same index of kDrawers. The
 * functions here work in that space, with p.h as its height and p.lw as the outline width, and
 * measure from p.h what has to reach the bottom. Depth comes from order alone: back parts are
 * painted first and front parts cover their joints. Anything set on the context, such as a clip or
 * a turn, has to be undone before the next part that should not feel it.
 */
#include <cmath>
#include <numbers>

#include "content/assetgen/Canvas.h"
#include "content/assetgen/PropArt.h"
#include "content/assetgen/PropArtSet2.h"
#include "content/assetgen/PropArtSet3.h"
#include "content/assetgen/PropPen.h"
#include "content/assetgen/Random.h"

namespace content::assetgen {
namespace {

constexpr double kPi = std::numbers::pi;

void sofa(const Pen& p) {
    cairo_t* cr = p.cr;
    Color c = hex("#E9A0A0");
    // The numbers after the colour in paint follow the shape's middle and about half its width:
    // this back is 80 by 40 from (10, 8), giving 50, 28 and 40. Move a shape and they have to move
    // with it.
    rrect(cr, 10, 8, 80, 40, 10);
    p.paint(c.darker(0.05), 50, 28, 40);
    rrect(cr, 4, 30, 92, 26, 8);
    p.paint(c, 50, 40, 45);
    // Each cushion is 28 wide but they start 26 apart, so neighbours overlap by 2 and no gap shows
    // the seat between them. The arms come afterwards and cover the outer ends, from 10 to 14 and
    // from 86 to 90.
    for (double x : {10.0, 36.0, 62.0}) {
        rrect(cr, x, 26, 28, 14, 6);
        p.paint(c.lighter(0.12), x + 14, 33, 16);
    }
    rrect(cr, 0, 22, 14, 38, 7);
    p.paint(c.darker(0.08), 7, 40, 16);
    rrect(cr, 86, 22, 14, 38, 7);
    p.paint(c.darker(0.08), 93, 40, 16);
    for (double x : {8.0, 88.0}) {
        rrect(cr, x, 56, 5, 5, 1.5);
        p.flat(hex("#9B7052"));
    }
}

void armchair(const Pen& p) {
    cairo_t* cr = p.cr;
    Color c = hex("#8FBFD9");
    rrect(cr, 16, 6, 68, 62, 18);
    p.paint(c.darker(0.05), 50, 36, 40);
    rrect(cr, 8, 58, 84, 28, 10);
    p.paint(c, 50, 72, 42);
    rrect(cr, 2, 40, 18, 48, 9);
    p.paint(c.darker(0.1), 11, 64, 22);
    rrect(cr, 80, 40, 18, 48, 9);
    p.paint(c.darker(0.1), 89, 64, 22);
    // The legs start at row 88, exactly where the arms end (40 + 48). These rows are fixed
    // numbers, so the chair does not stretch with p.h.
    for (double x : {12.0, 82.0}) {
        rrect(cr, x, 88, 6, 8, 2);
        p.flat(hex("#9B7052"));
    }
}

void cushion(const Pen& p) {
    cairo_t* cr = p.cr;
    Polygon q = smooth({{6, 10}, {94, 6}, {90, 68}, {10, 70}}, 3);
    pathPolygon(cr, q);
    p.paint(hex("#F3C76B"), 50, 38, 48);
    for (int i = 0; i < 3; ++i) {
        pathHeart(cr, 28 + i * 22, 38, 5);
        fill(cr, hex("#FFF1C9"));
    }
}

void floorLamp(const Pen& p) {
    cairo_t* cr = p.cr;
    // The pole starts at row 50, behind the shade that reaches down to 58, and ends at p.h - 12,
    // behind the top of the base. Both are painted later and hide its ends.
    rrect(cr, 45, 50, 10, p.h - 62, 3);
    p.flat(hex("#A58A72"));
    pathEllipse(cr, 50, p.h - 10, 30, 8);
    p.flat(hex("#A58A72"));
    pathPolygon(cr, {{22, 58}, {32, 6}, {68, 6}, {78, 58}});
    p.paint(hex("#F7E3B0"), 50, 32, 40);
    pathLine(cr, 24, 48, 76, 48);
    stroke(cr, hex("#E8C98A"), 3);
}

void sideTable(const Pen& p) {
    cairo_t* cr = p.cr;
    for (double x : {18.0, 74.0}) {
        rrect(cr, x, 40, 8, 56, 3);
        p.flat(hex("#B98A63"));
    }
    // The top spans rows 30 to 44 and covers the legs, which start at 40. The vase below ends at 4
    // + 26 = 30, so it stands on this edge.
    rrect(cr, 4, 30, 92, 14, 6);
    p.paint(hex("#D3A77A"), 50, 37, 46);
    rrect(cr, 36, 4, 28, 26, 6);
    p.paint(hex("#9DB8DB"), 50, 17, 16);
    pathEllipse(cr, 50, 4, 10, 6);
    p.flat(hex("#F6B3C0"));
}

void plant(const Pen& p) {
    cairo_t* cr = p.cr;
    Color leaf = hex("#86C77A");
    for (int i = 0; i < 7; ++i) {
        // Leaves fan out around straight up, which is -kPi / 2 with y pointing down: i = 3 stands
        // upright, and i = 0 and i = 6 lean 1.14 radians to either side.
        double a = -kPi / 2 + (i - 3) * 0.38;
        // Each leaf is drawn along the x axis of its own turned frame. Without the save and
        // restore, the turns and shifts would add up from leaf to leaf. The upright leaf's tip
        // lies 38 + 34 = 72 units from the root at row 74, so it reaches row 2.
        cairo_save(cr);
        cairo_translate(cr, 50, 74);
        cairo_rotate(cr, a);
        pathEllipse(cr, 38, 0, 34, 11);
        p.paint(i % 2 == 0 ? leaf : leaf.lighter(0.15), 38, 0, 30);
        pathLine(cr, 8, 0, 62, 0);
        stroke(cr, leaf.darker(0.25), p.lw * 0.6);
        cairo_restore(cr);
    }
    pathPolygon(cr, {{22, 92}, {78, 92}, {72, p.h - 3}, {28, p.h - 3}});
    p.paint(hex("#E59A76"), 50, 110, 30);
    rrect(cr, 18, 86, 64, 12, 4);
    p.paint(hex("#EBA886"), 50, 92, 32);
}

void books(const Pen& p) {
    cairo_t* cr = p.cr;
    static constexpr const char* kCovers[] = {"#D98C8C", "#8CB0D9", "#9CCB94", "#E8C77D",
                                              "#B9A0D6"};
    double y = p.h - 4;
    for (int i = 0; i < 5; ++i) {
        // Widths run 78, 70, 62, 78, 70 from the bottom up, and the shift to the left or right
        // alternates, so the pile looks uneven: the first book starts at 50 - 39 - 4 = 7, the
        // second at 50 - 35 + 5 = 20.
        double w = 78 - (i % 3) * 8, bh = 14;
        double x = 50 - w / 2 + (i % 2 == 0 ? -4 : 5);
        y -= bh;
        rrect(cr, x, y, w, bh, 3);
        p.paint(hex(kCovers[i]), x + w / 2, y + bh / 2, w / 2);
        cairo_rectangle(cr, x + w - 12, y + 2, 6, bh - 4);
        fill(cr, hex("#FFF8EC"));
    }
    // After the loop y is the top of the pile, p.h - 74. The last book turns about its lower left
    // corner on that row, and the negative angle lifts its right end by nearly 5 units.
    cairo_save(cr);
    cairo_translate(cr, 30, y);
    cairo_rotate(cr, -0.12);
    rrect(cr, 0, -12, 40, 12, 3);
    p.flat(hex("#7FC4BE"));
    cairo_restore(cr);
}

void bookshelfProp(const Pen& p) {
    cairo_t* cr = p.cr;
    static constexpr const char* kSpines[] = {"#D98C8C", "#8CB0D9", "#9CCB94",
                                              "#E8C77D", "#B9A0D6", "#E8A27D"};
    // The fixed seed gives the same books on every run. The shelves share one sequence, so an
    // extra draw anywhere in the loop changes all the books after it.
    Rng rng(42);
    rrect(cr, 4, 2, 92, p.h - 4, 4);
    p.paint(hex("#C49A72"), 50, p.h / 2, 60);
    for (int s = 0; s < 4; ++s) {
        // Four bays share the height left after 14 units of frame, with 6 units of board between
        // them. At p.h = 134 the pitch is 30: bays start at rows 8, 38, 68 and 98 and are 24 tall.
        double top = 8 + s * (p.h - 14) / 4;
        double sh = (p.h - 14) / 4 - 6;
        rrect(cr, 10, top, 80, sh, 2);
        fill(cr, hex("#9C7454"));
        double x = 12;
        // The test is on a book's left edge, so the last one can start just short of 80 and be up
        // to 11 wide. It then ends before 91, still on the shelf's frame, which reaches 96.
        while (x < 80) {
            double bw = rng.range(6, 11), bh = rng.range(0.65, 0.95) * sh;
            // Measured up from the bay's floor, so books of different heights stand on one line.
            rrect(cr, x, top + sh - bh, bw, bh, 1.5);
            fillOutlined(cr, hex(rng.pick(kSpines)), p.ink, p.lw * 0.6);
            x += bw + 0.6;
        }
    }
}

void globe(const Pen& p) {
    cairo_t* cr = p.cr;
    rrect(cr, 46, 84, 8, 26, 3);
    p.flat(hex("#A58A72"));
    pathEllipse(cr, 50, p.h - 8, 28, 6);
    p.flat(hex("#B98A63"));
    pathEllipse(cr, 50, 46, 42, 42);
    p.paint(hex("#9FD3EA"), 50, 46, 42);
    cairo_save(cr);
    pathEllipse(cr, 50, 46, 42, 42);
    cairo_clip(cr);
    pathEllipse(cr, 34, 34, 16, 12, 0.5);
    pathEllipse(cr, 64, 60, 18, 14, -0.3);
    pathEllipse(cr, 70, 24, 9, 6);
    fill(cr, hex("#A8D69A"));
    // The clip has to go before the stand is drawn: its arc has radius 47 and lies outside the 42
    // of the ball, so it would be cut away.
    cairo_restore(cr);
    cairo_new_sub_path(cr);
    // With y pointing down, angles grow clockwise on screen, so this runs from near the bottom,
    // round the left side, to near the top.
    cairo_arc(cr, 50, 46, 47, kPi * 0.55, kPi * 1.45);
    p.line(p.lw * 1.6);
}

void box(const Pen& p) {
    cairo_t* cr = p.cr;
    Color c = hex("#D9A86C");
    rrect(cr, 6, 22, 88, p.h - 26, 3);
    p.paint(c, 50, 50, 50);
    // Both flaps hinge on row 22, the top edge of the body. The left one ends at 46 and the right
    // one begins at 54, which leaves an open gap of 8 in the middle.
    pathPolygon(cr, {{6, 22}, {0, 8}, {40, 8}, {46, 22}});
    p.flat(c.lighter(0.12));
    pathPolygon(cr, {{94, 22}, {100, 10}, {60, 10}, {54, 22}});
    p.flat(c.lighter(0.12));
    rrect(cr, 40, 22, 20, 18, 0);
    fill(cr, c.lighter(0.35));
    pathHeart(cr, 75, 56, 6);
    fill(cr, c.darker(0.25));
}

void basket(const Pen& p) {
    cairo_t* cr = p.cr;
    // The handle is stroked twice, wide in ink and then at half that width in colour. What stays
    // visible of the first is the outline: at lw = 2, 6.4 under 3.2 leaves 1.6 on either side.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 50, 32, 28, kPi, 2 * kPi);
    stroke(cr, p.ink, p.lw * 3.2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 50, 32, 28, kPi, 2 * kPi);
    stroke(cr, hex("#C98B4A"), p.lw * 1.6);
    // The left edge is listed downwards and the right edge upwards, so the two follow each other
    // round one outline. The same points are used again for the clip below, and both lists have to
    // change together.
    pathCurvedBand(cr, {{6, 30}, {8, 56}, {18, p.h - 4}, {30, p.h - 4}},
                   {{70, p.h - 4}, {82, p.h - 4}, {92, 56}, {94, 30}});
    p.paint(hex("#D59A5A"), 50, 44, 46);
    cairo_save(cr);
    pathCurvedBand(cr, {{6, 30}, {8, 56}, {18, p.h - 4}, {30, p.h - 4}},
                   {{70, p.h - 4}, {82, p.h - 4}, {92, 56}, {94, 30}});
    cairo_clip(cr);
    for (double y = 36; y < p.h; y += 8) {
        // Rows alternate between starting at 4 and at 10, half the spacing of 12, for a woven
        // look: 36 % 16 is 4, 44 % 16 is 12, 52 % 16 is 4 again. This relies on y starting at 36
        // and growing by 8. The rows run past the basket's sides, and the clip trims them.
        for (double x = (static_cast<int>(y) % 16 == 4 ? 4 : 10); x < 100; x += 12) {
            pathEllipse(cr, x, y, 4.5, 2.4);
        }
    }
    fill(cr, hex("#B97A3E", 0.6));
    cairo_restore(cr);
    // Painted after the clip is lifted, as the rim is wider than the body, and over the handle's
    // feet at row 32.
    rrect(cr, 2, 24, 96, 10, 5);
    p.flat(hex("#C98B4A"));
}

void barrel(const Pen& p) {
    cairo_t* cr = p.cr;
    pathCurvedBand(cr, {{14, 8}, {2, 40}, {2, 80}, {14, p.h - 6}},
                   {{86, p.h - 6}, {98, 80}, {98, 40}, {86, 8}});
    p.paint(hex("#C98F5F"), 50, 60, 55);
    for (double x : {35.0, 65.0}) {
        pathCurve(cr,
                  {{x, 10}, {x - (50 - x) * 0.25, 60}, {x - (50 - x) * 0.25, 90}, {x, p.h - 8}});
    }
    stroke(cr, hex("#A87247"), p.lw * 0.8);
    for (double y : {26.0, p.h - 26}) {
        pathCurve(cr, {{7, y}, {30, y + 5}, {70, y + 5}, {93, y}});
        stroke(cr, p.ink, p.lw * 3.2);
        pathCurve(cr, {{7, y}, {30, y + 5}, {70, y + 5}, {93, y}});
        stroke(cr, hex("#9AA3AD"), p.lw * 1.6);
    }
    // The lid covers rows 3 to 13 and so hides the upper ends of the joints, which start at 10.
    pathEllipse(cr, 50, 8, 36, 5);
    p.flat(hex("#B07A4E"));
}

void crate(const Pen& p) {
    cairo_t* cr = p.cr;
    rrect(cr, 4, 4, 92, p.h - 8, 3);
    p.paint(hex("#DDB27E"), 50, 45, 55);
    for (double y = 4; y < p.h - 10; y += 22) {
        pathLine(cr, 4, y, 96, y);
    }
    stroke(cr, hex("#BF9160"), p.lw * 0.8);
    pathLine(cr, 10, p.h - 10, 90, 10);
    inkedLine(p, hex("#E7C08E"), p.lw * 1.8);
    rrect(cr, 4, 4, 92, p.h - 8, 3);
    // The rim's colour is 3 line widths wide, and the thinner line that follows runs down its
    // middle, leaving one width of colour on either side.
    stroke(cr, hex("#C99A66"), p.lw * 3);
    rrect(cr, 4, 4, 92, p.h - 8, 3);
    p.line(p.lw);
}

void umbrella(const Pen& p) {
    cairo_t* cr = p.cr;
    pathLine(cr, 52, 24, 48, p.h - 4);
    inkedLine(p, hex("#F2ECDF"), p.lw * 1.8);
    // The canopy runs over the top from left to right, then back along the hem in four scallops of
    // 24, ending at x = 74, 50, 26 and 2. The last ends just above the start, and closing the path
    // joins them.
    cairo_move_to(cr, 2, 46);
    cairo_curve_to(cr, 6, 10, 94, 4, 98, 40);
    for (int i = 0; i < 4; ++i) {
        double x1 = 98 - (i + 1) * 24;
        cairo_curve_to(cr, 98 - i * 24 - 6, 34, x1 + 6, 36, x1, 44);
    }
    cairo_close_path(cr);
    fillPreserve(cr, hex("#F28C8C"));
    cairo_save(cr);
    // The clip keeps the pale panels inside the canopy. Only panels 0 and 2 are painted, with feet
    // from 2 to 26 and from 50 to 74, and the red shows through between them.
    cairo_clip_preserve(cr);
    for (int i = 0; i < 4; ++i) {
        if (i % 2 == 0) {
            double x0 = 2 + i * 24;
            cairo_new_path(cr);
            pathPolygon(cr, {{50, 8}, {x0, 60}, {x0 + 24, 60}});
            fill(cr, hex("#FFF6EE"));
        }
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    // cairo_save does not keep the path, and the panels have used it up, so the outline is built
    // again. It is drawn after the restore because the clip would cut off the outer half of the
    // line. These points must match the canopy above.
    cairo_move_to(cr, 2, 46);
    cairo_curve_to(cr, 6, 10, 94, 4, 98, 40);
    for (int i = 0; i < 4; ++i) {
        double x1 = 98 - (i + 1) * 24;
        cairo_curve_to(cr, 98 - i * 24 - 6, 34, x1 + 6, 36, x1, 44);
    }
    cairo_close_path(cr);
    p.line(p.lw);
    pathEllipse(cr, 51, 10, 3, 3);
    p.flat(hex("#F2ECDF"));
}

void beachBall(const Pen& p) {
    cairo_t* cr = p.cr;
    static constexpr const char* kSlices[] = {"#F28C8C", "#FFF6EE", "#7EC3F0",
                                              "#FFF6EE", "#F5D04E", "#FFF6EE"};
    cairo_save(cr);
    pathEllipse(cr, 50, 50, 46, 46);
    cairo_clip(cr);
    for (int i = 0; i < 6; ++i) {
        double a0 = i * kPi / 3, a1 = a0 + kPi / 3;
        cairo_move_to(cr, 50, 50);
        // Each slice is a sixth of a turn. Its radius of 60 reaches past the ball's 46, so the
        // clip alone makes the round edge.
        cairo_arc(cr, 50, 50, 60, a0, a1);
        cairo_close_path(cr);
        fill(cr, hex(kSlices[i]));
    }
    cairo_restore(cr);
    pathEllipse(cr, 50, 50, 46, 46);
    // A colour with zero alpha gives the ball its finish without covering the slices already
    // painted.
    p.paint({0, 0, 0, 0}, 50, 50, 46);
    pathEllipse(cr, 50, 50, 8, 8);
    p.flat(hex("#FFF6EE"));
}

void sandcastle(const Pen& p) {
    cairo_t* cr = p.cr;
    Color sand = hex("#F1D29C");
    rrect(cr, 8, 40, 84, p.h - 44, 4);
    p.paint(sand, 50, 58, 50);
    for (double x : {8.0, 66.0}) {
        rrect(cr, x, 18, 26, 40, 3);
        p.paint(sand.lighter(0.06), x + 13, 38, 20);
        for (int k = 0; k < 3; ++k) {
            // Three teeth 7 wide at steps of 9 end at x + 25, just inside the tower's width of 26.
            rrect(cr, x + k * 9, 12, 7, 8, 1.5);
            p.flat(sand.lighter(0.06));
        }
    }
    cairo_new_sub_path(cr);
    // The centre lies on the castle's bottom edge, p.h - 4, so the closed half circle makes an
    // arched door standing on the ground.
    cairo_arc(cr, 50, p.h - 4, 12, kPi, 2 * kPi);
    cairo_close_path(cr);
    p.flat(sand.darker(0.35));
    // The pole stands at 79, the middle of the right tower: 66 + 26 / 2.
    pathLine(cr, 79, 12, 79, 0.5);
    p.line(p.lw);
    pathPolygon(cr, {{79, 0.5}, {90, 4}, {79, 7.5}});
    p.flat(hex("#F28C8C"));
}

void deckChair(const Pen& p) {
    cairo_t* cr = p.cr;
    pathLine(cr, 20, p.h - 4, 70, 6);
    pathLine(cr, 80, p.h - 4, 36, 40);
    inkedLine(p, hex("#C49A72"), p.lw * 2);
    pathCurvedBand(cr, {{66, 10}, {62, 40}, {58, 60}, {40, 70}},
                   {{88, 70}, {86, 50}, {84, 30}, {88, 14}});
    fillPreserve(cr, hex("#7EC3F0"));
    cairo_save(cr);
    // The same steps as for the umbrella: clip to the cloth, paint the stripes, lift the clip,
    // then build the outline again so that it lies whole on top. Stripes 6 wide start at 56, 68,
    // 80 and 92, and their rows 0 to 80 span the whole cloth.
    cairo_clip_preserve(cr);
    for (double x = 56; x < 96; x += 12) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x, 0, 6, 80);
        fill(cr, hex("#FFF6EE"));
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    pathCurvedBand(cr, {{66, 10}, {62, 40}, {58, 60}, {40, 70}},
                   {{88, 70}, {86, 50}, {84, 30}, {88, 14}});
    p.line(p.lw);
}

void bench(const Pen& p) {
    cairo_t* cr = p.cr;
    Color wood = hex("#D3A77A");
    for (double x : {12.0, 82.0}) {
        rrect(cr, x, 10, 6, p.h - 14, 2);
        p.flat(hex("#7B8494"));
    }
    for (int i = 0; i < 2; ++i) {
        // Slats 7 high at steps of 9 leave a gap of 2, through which the legs behind them show.
        rrect(cr, 2, 8 + i * 9, 96, 7, 2.5);
        p.paint(wood, 50, 11 + i * 9, 48);
    }
    rrect(cr, 0, 28, 100, 8, 3);
    p.paint(wood.lighter(0.06), 50, 32, 50);
}

void streetLamp(const Pen& p) {
    cairo_t* cr = p.cr;
    rrect(cr, 42, 40, 16, p.h - 50, 6);
    p.flat(hex("#5D6378"));
    rrect(cr, 30, p.h - 16, 40, 14, 5);
    p.flat(hex("#5D6378"));
    pathPolygon(cr, {{20, 40}, {80, 40}, {70, 6}, {30, 6}});
    p.paint(hex("#FFE9A8"), 50, 24, 30);
    rrect(cr, 14, 38, 72, 8, 3);
    p.flat(hex("#5D6378"));
    // The cap's tip stands at row -6, above the drawing space, and uses the margin drawProp leaves
    // at the top.
    pathPolygon(cr, {{28, 4}, {50, -6}, {72, 4}});
    p.flat(hex("#5D6378"));
}

void mailbox(const Pen& p) {
    cairo_t* cr = p.cr;
    rrect(cr, 40, 80, 20, p.h - 84, 4);
    p.flat(hex("#8B6B52"));
    cairo_move_to(cr, 8, 84);
    cairo_line_to(cr, 8, 40);
    // The arc starts at (8, 40), where the left side ends, and finishes at (92, 40), where the
    // right side begins. Its centre and radius have to agree with those columns, or cairo adds a
    // line to bridge the difference.
    cairo_arc(cr, 50, 40, 42, kPi, 2 * kPi);
    cairo_line_to(cr, 92, 84);
    cairo_close_path(cr);
    p.paint(hex("#E8706A"), 50, 56, 45);
    rrect(cr, 26, 46, 48, 8, 4);
    p.flat(hex("#7A3E3C"));
    rrect(cr, 86, 20, 6, 30, 2);
    p.flat(hex("#F5D04E"));
}

void trashCan(const Pen& p) {
    cairo_t* cr = p.cr;
    pathPolygon(cr, {{10, 22}, {18, p.h - 4}, {82, p.h - 4}, {90, 22}});
    p.paint(hex("#A9B6C4"), 50, 70, 55);
    for (double x : {32.0, 50.0, 68.0}) {
        pathLine(cr, x, 30, x + (x - 50) * 0.08, p.h - 12);
    }
    stroke(cr, hex("#8796A6"), p.lw);
    rrect(cr, 4, 12, 92, 12, 5);
    p.flat(hex("#93A2B2"));
    rrect(cr, 38, 4, 24, 10, 4);
    p.flat(hex("#93A2B2"));
}

void hydrant(const Pen& p) {
    cairo_t* cr = p.cr;
    Color c = hex("#EC7A6E");
    rrect(cr, 24, 30, 52, p.h - 44, 8);
    p.paint(c, 50, 70, 40);
    rrect(cr, 6, 50, 88, 20, 8);
    p.paint(c.darker(0.06), 50, 60, 44);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 50, 32, 26, kPi, 2 * kPi);
    cairo_close_path(cr);
    p.paint(c, 50, 20, 26);
    rrect(cr, 16, p.h - 16, 68, 12, 4);
    p.flat(c.darker(0.15));
    pathEllipse(cr, 50, 4, 6, 5);
    p.flat(c.darker(0.15));
}

void chimney(const Pen& p) {
    cairo_t* cr = p.cr;
    Color brick = hex("#D48A74");
    rrect(cr, 12, 18, 76, p.h - 20, 2);
    p.paint(brick, 50, 70, 55);
    cairo_save(cr);
    cairo_rectangle(cr, 12, 18, 76, p.h - 20);
    cairo_clip(cr);
    // Courses are 12 high and joints 24 apart, with odd courses shifted by half a brick: 12, 36,
    // 60, 84, then 24, 48, 72. As y starts at 24, the last courses run past the wall and the clip
    // trims them: at p.h = 120 the last line is at row 132 while the wall ends at 118.
    for (int row = 0; row * 12 < p.h; ++row) {
        double y = 24 + row * 12;
        pathLine(cr, 12, y, 88, y);
        for (double x = 12 + (row % 2) * 12; x < 88; x += 24) {
            pathLine(cr, x, y, x, y + 12);
        }
    }
    stroke(cr, brick.darker(0.2), p.lw * 0.6);
    cairo_restore(cr);
    // The cap is wider than the wall, from 4 to 96, so it can only be drawn once the clip is gone.
    rrect(cr, 4, 6, 92, 16, 3);
    p.flat(brick.darker(0.12));
}

void waterTank(const Pen& p) {
    cairo_t* cr = p.cr;
    // Legs and cross braces gather in one path and get a single stroke. The legs start at row 80,
    // behind the tank that reaches 88.
    for (double x : {18.0, 76.0}) {
        pathLine(cr, x + 3, 80, x + 3, p.h - 4);
    }
    pathLine(cr, 21, p.h - 40, 79, p.h - 14);
    pathLine(cr, 79, p.h - 40, 21, p.h - 14);
    p.line(p.lw * 2.4);
    rrect(cr, 10, 22, 80, 66, 6);
    p.paint(hex("#C6A283"), 50, 55, 45);
    for (double y : {40.0, 60.0, 78.0}) {
        pathLine(cr, 10, y, 90, y);
    }
    stroke(cr, hex("#8F7763"), p.lw);
    pathPolygon(cr, {{6, 24}, {50, 2}, {94, 24}});
    p.flat(hex("#A98C73"));
}

void stump(const Pen& p) {
    cairo_t* cr = p.cr;
    Color bark = hex("#B0835E");
    // The outline goes down the left side, out into a root, along the bottom and up through a
    // mirrored root. At the top it is 14 to 86 wide, which the cut face below matches with 50 plus
    // or minus 36.
    cairo_move_to(cr, 14, 22);
    cairo_line_to(cr, 12, p.h - 14);
    cairo_curve_to(cr, 4, p.h - 4, 20, p.h - 2, 28, p.h - 8);
    cairo_line_to(cr, 72, p.h - 8);
    cairo_curve_to(cr, 80, p.h - 2, 96, p.h - 4, 88, p.h - 14);
    cairo_line_to(cr, 86, 22);
    cairo_close_path(cr);
    p.paint(bark, 50, 45, 45);
    for (double x : {30.0, 50.0, 68.0}) {
        pathLine(cr, x, 30, x + 2, p.h - 14);
    }
    stroke(cr, bark.darker(0.2), p.lw * 0.8);
    pathEllipse(cr, 50, 22, 36, 12);
    p.flat(hex("#E8C99A"));
    pathEllipse(cr, 50, 22, 22, 7);
    pathEllipse(cr, 50, 22, 10, 3);
    stroke(cr, hex("#C9A06E"), p.lw * 0.7);
}

void bush(const Pen& p) {
    cairo_t* cr = p.cr;
    Color leaf = hex("#8DCB7E");
    const double blobs[][3] = {
        {22, 46, 20}, {78, 46, 20}, {40, 30, 24}, {62, 30, 22}, {50, 48, 26}};
    for (const auto& b : blobs) {
        // The rows are laid out for a height of 66 and scale with p.h, so 46 becomes 69 at p.h =
        // 99. The radii stay as they are.
        pathEllipse(cr, b[0], b[1] * p.h / 66, b[2], b[2] * 0.9);
    }
    // All the blobs are inked first as one silhouette, and the leaves then cover everything but
    // its rim, so no outlines show where blobs overlap. The winding rule keeps the overlaps filled
    // instead of turning them into holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fillPreserve(cr, p.ink);
    stroke(cr, p.ink, p.lw * 2);
    for (const auto& b : blobs) {
        pathEllipse(cr, b[0], b[1] * p.h / 66, b[2], b[2] * 0.9);
        fillPreserve(cr, leaf);
        shadePath(cr, b[0], b[1] * p.h / 66, b[2], 0.7);
        // The blob's path is dropped here so that it does not become part of the next one.
        cairo_new_path(cr);
    }
    static constexpr const char* kBerries[] = {"#F7A8B8", "#FFFFFF", "#F28C8C"};
    Rng rng(7);
    for (int i = 0; i < 9; ++i) {
        pathEllipse(cr, rng.range(14, 86), rng.range(20, p.h - 12), 3, 3);
        fill(cr, hex(rng.pick(kBerries)));
    }
}

void mushrooms(const Pen& p) {
    cairo_t* cr = p.cr;
    // Draws one mushroom with its foot at (x, y) and every measure multiplied by s. At s = 1.35
    // the cap's radius is 22 * 1.35 = 29.7 and its top lies 56.7 above the foot.
    auto one = [&](double x, double y, double s, const Color& cap) {
        rrect(cr, x - 7 * s, y - 22 * s, 14 * s, 24 * s, 6 * s);
        p.flat(hex("#F5EBDD"));
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y - 20 * s, 22 * s, kPi, 2 * kPi);
        cairo_close_path(cr);
        p.paint(cap, x, y - 30 * s, 22 * s);
        pathEllipse(cr, x - 9 * s, y - 30 * s, 4 * s, 3 * s);
        pathEllipse(cr, x + 8 * s, y - 34 * s, 3 * s, 2.4 * s);
        pathEllipse(cr, x + 2 * s, y - 25 * s, 2.5 * s, 2 * s);
        fill(cr, hex("#FFF8F0"));
    };
    one(34, p.h - 4, 1.35, hex("#EC8A7E"));
    one(74, p.h - 4, 0.95, hex("#F2B36A"));
    // The strip of grass comes last to cover both feet, which reach a little below p.h - 4.
    pathEllipse(cr, 50, p.h - 4, 46, 4);
    p.flat(hex("#9CCB8A"));
}

void rock(const Pen& p) {
    cairo_t* cr = p.cr;
    Polygon r = smooth({{4, p.h - 4}, {12, 24}, {40, 6}, {70, 10}, {94, 30}, {98, p.h - 4}}, 3);
    pathPolygon(cr, r);
    p.paint(hex("#B9BCC4"), 45, 25, 55);
    pathEllipse(cr, 36, 22, 10, 4, -0.3);
    fill(cr, {1, 1, 1, 0.35});
    pathEllipse(cr, 70, 36, 7, 4);
    fill(cr, hex("#A8D69A", 0.8));
}

void logProp(const Pen& p) {
    cairo_t* cr = p.cr;
    // A corner radius of half the height makes the ends fully round. The cut face uses the same
    // (p.h - 12) / 2 as its upright radius, so it is as tall as the log: at p.h = 60 both span
    // rows 6 to 54.
    rrect(cr, 6, 6, 86, p.h - 12, (p.h - 12) / 2);
    p.paint(hex("#B0835E"), 50, p.h / 2, 46);
    for (double y : {0.35, 0.6}) {
        pathLine(cr, 18, p.h * y, 70, p.h * y + 2);
    }
    stroke(cr, hex("#8F6645"), p.lw * 0.8);
    pathEllipse(cr, 88, p.h / 2, 10, (p.h - 12) / 2);
    p.flat(hex("#E8C99A"));
    pathEllipse(cr, 88, p.h / 2, 5, (p.h - 12) / 4);
    stroke(cr, hex("#C9A06E"), p.lw * 0.7);
    pathEllipse(cr, 30, 8, 6, 4, -0.3);
    p.flat(hex("#9CCB8A"));
}

void flowerPot(const Pen& p) {
    cairo_t* cr = p.cr;
    static constexpr const char* kPetals[] = {"#F7A8B8", "#FFF3A8", "#C9B3F0"};
    for (int i = 0; i < 3; ++i) {
        double x = 28 + i * 22, y = 24 + (i == 1 ? -10 : 4);
        // All three stems meet at (50, 70), hidden by the pot and its rim, which are painted after
        // the flowers.
        pathLine(cr, x, y, 50, 70);
        stroke(cr, hex("#6BAF5E"), p.lw * 1.2);
        for (int k = 0; k < 5; ++k) {
            double a = k * 2 * kPi / 5;
            // Five petals sit 72 degrees apart on a circle of radius 7, each turned by its own
            // angle so that its longer side points outwards.
            pathEllipse(cr, x + 7 * std::cos(a), y + 7 * std::sin(a), 6.5, 5, a);
            p.flat(hex(kPetals[i]));
        }
        pathEllipse(cr, x, y, 4.5, 4.5);
        p.flat(hex("#F6C945"));
    }
    pathPolygon(cr, {{18, 68}, {82, 68}, {74, p.h - 3}, {26, p.h - 3}});
    p.paint(hex("#E59A76"), 50, 90, 36);
    rrect(cr, 12, 62, 76, 14, 5);
    p.paint(hex("#EBA886"), 50, 69, 38);
}

void wateringCan(const Pen& p) {
    cairo_t* cr = p.cr;
    Color c = hex("#8FC3D9");
    pathLine(cr, 62, 50, 92, 18);
    // The wide line under the narrower one leaves an outline one line width thick on each side.
    // The spout begins at (62, 50), inside the can, whose body is painted later and hides that
    // end.
    p.line(p.lw * 5);
    pathLine(cr, 62, 50, 92, 18);
    stroke(cr, c, p.lw * 3);
    rrect(cr, 86, 10, 12, 10, 3);
    p.flat(c.darker(0.1));
    cairo_new_sub_path(cr);
    cairo_arc(cr, 36, 30, 18, kPi, 2 * kPi);
    inkedLine(p, c.darker(0.1), p.lw * 1.6);
    rrect(cr, 10, 30, 56, p.h - 34, 10);
    p.paint(c, 38, 50, 32);
    pathHeart(cr, 38, 50, 7);
    fill(cr, c.lighter(0.5));
}

void kettle(const Pen& p) {
    cairo_t* cr = p.cr;
    Color c = hex("#F2B5A0");
    pathCurve(cr, {{76, 52}, {90, 46}, {94, 34}, {98, 28}});
    p.line(p.lw * 5);
    pathCurve(cr, {{76, 52}, {90, 46}, {94, 34}, {98, 28}});
    stroke(cr, c, p.lw * 3);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 48, 30, 24, kPi * 1.05, kPi * 1.95);
    inkedLine(p, hex("#8E7A62"), p.lw * 1.8);
    // The body mirrors about column 48: 20 and 76, 10 and 86, 22 and 74 are each equally far from
    // it. It is painted after the spout and covers the spout's start.
    cairo_move_to(cr, 20, p.h - 6);
    cairo_curve_to(cr, 10, 50, 22, 30, 48, 30);
    cairo_curve_to(cr, 74, 30, 86, 50, 76, p.h - 6);
    cairo_close_path(cr);
    p.paint(c, 46, 50, 36);
    pathEllipse(cr, 48, 30, 8, 4);
    p.flat(c.darker(0.15));
    rrect(cr, 16, p.h - 10, 64, 6, 3);
    p.flat(c.darker(0.15));
}

void pot(const Pen& p) {
    cairo_t* cr = p.cr;
    Color c = hex("#9FB4C9");
    // The handles reach 4 units in behind the body, which spans 10 to 90 and is painted over them.
    for (double x : {2.0, 86.0}) {
        rrect(cr, x, 26, 12, 8, 4);
        p.flat(c.darker(0.2));
    }
    rrect(cr, 10, 22, 80, p.h - 26, 12);
    p.paint(c, 50, 40, 45);
    pathEllipse(cr, 50, 22, 42, 7);
    p.flat(c.lighter(0.1));
    pathEllipse(cr, 50, 12, 10, 5);
    p.flat(c.darker(0.25));
    rrect(cr, 46, 12, 8, 10, 3);
    p.flat(c.darker(0.25));
}

void fruitBowl(const Pen& p) {
    cairo_t* cr = p.cr;
    const double fruits[][3] = {
        {30, 30, 15}, {52, 24, 16}, {72, 32, 14}, {42, 36, 13}, {62, 38, 13}};
    static constexpr const char* kFruit[] = {"#F28C6E", "#F5D04E", "#9CCB6E", "#F2A33A", "#E8707F"};
    // Entry i of fruits gives the place and radius of the fruit coloured by entry i of kFruit, so
    // both lists and the count of 5 have to change together.
    for (int i = 0; i < 5; ++i) {
        pathEllipse(cr, fruits[i][0], fruits[i][1], fruits[i][2], fruits[i][2] * 0.95);
        p.paint(hex(kFruit[i]), fruits[i][0], fruits[i][1], fruits[i][2]);
    }
    pathLine(cr, 52, 10, 55, 4);
    p.line(p.lw);
    cairo_move_to(cr, 4, 40);
    // The control points lie at p.h but the curve does not reach them: its lowest row is 10 + 0.75
    // * p.h, or 62.5 at p.h = 70. The bowl comes after the fruit to hide their lower halves.
    cairo_curve_to(cr, 8, p.h, 92, p.h, 96, 40);
    cairo_close_path(cr);
    p.paint(hex("#F7F1E6"), 50, 48, 46);
    pathCurve(cr, {{14, 50}, {30, 56}, {70, 56}, {86, 50}});
    stroke(cr, hex("#8CB0D9"), p.lw * 1.4);
}

void jar(const Pen& p) {
    cairo_t* cr = p.cr;
    rrect(cr, 8, 22, 84, p.h - 26, 18);
    p.paint(hex("#F6E3B4"), 50, 70, 50);
    // The contents end at p.h - 4 like the glass, and so paint over the inner half of its outline.
    // That is why the glass is outlined once more below.
    rrect(cr, 8, 52, 84, p.h - 56, 16);
    fill(cr, hex("#F2A33A", 0.75));
    rrect(cr, 8, 22, 84, p.h - 26, 18);
    p.line(p.lw);
    rrect(cr, 12, 6, 76, 20, 6);
    p.paint(hex("#E8707F"), 50, 16, 40);
    rrect(cr, 24, 60, 52, 30, 6);
    p.flat(hex("#FFF8EC"));
    pathHeart(cr, 50, 75, 7);
    fill(cr, hex("#E8707F"));
}

void lantern(const Pen& p) {
    cairo_t* cr = p.cr;
    cairo_new_sub_path(cr);
    cairo_arc(cr, 50, 14, 10, kPi, 2 * kPi);
    p.line(p.lw * 2);
    rrect(cr, 14, 20, 72, p.h - 28, 30);
    p.paint(hex("#F28C6E"), 50, 60, 45);
    // The ribs start at row 40 and stop short of p.h - 20: at p.h = 120 they fall on 40, 58, 76
    // and 94. They share one path and one stroke, and the pale glow is laid over them.
    for (double y = 40; y < p.h - 20; y += 18) {
        pathCurve(cr, {{16, y}, {40, y + 4}, {60, y + 4}, {84, y}});
    }
    stroke(cr, hex("#D96E55"), p.lw * 0.8);
    pathEllipse(cr, 50, p.h * 0.5, 20, 26);
    fill(cr, hex("#FFE9A8", 0.55));
    rrect(cr, 30, 16, 40, 10, 3);
    p.flat(hex("#5D6378"));
    rrect(cr, 30, p.h - 14, 40, 10, 3);
    p.flat(hex("#5D6378"));
}

void shoppingBag(const Pen& p) {
    cairo_t* cr = p.cr;
    cairo_new_sub_path(cr);
    // The handle's ends come down to row 34, 2 below the bag's top edge, so the bag painted next
    // covers them.
    cairo_arc(cr, 50, 34, 18, kPi, 2 * kPi);
    inkedLine(p, hex("#F2ECDF"), p.lw * 1.6);
    rrect(cr, 8, 32, 84, p.h - 36, 6);
    p.paint(hex("#B9A0D6"), 50, 60, 45);
    pathHeart(cr, 50, 74, 12);
    fill(cr, hex("#F3E6FA"));
}

void sign(const Pen& p) {
    cairo_t* cr = p.cr;
    for (double x : {20.0, 72.0}) {
        // The posts start at row 40, behind the board that ends at 68, and reach p.h - 4.
        rrect(cr, x, 40, 8, p.h - 44, 3);
        p.flat(hex("#A58A72"));
    }
    rrect(cr, 4, 6, 92, 62, 10);
    p.paint(hex("#F3D9B1"), 50, 36, 46);
    rrect(cr, 12, 14, 76, 46, 6);
    stroke(cr, hex("#D9B282"), p.lw);
    for (int i = 0; i < 3; ++i) {
        pathEllipse(cr, 30 + i * 20, 37, 5, 5);
        fill(cr, hex("#E8707F"));
    }
}

using PropDrawer = void (*)(const Pen&);
// In the order of kProps.
constexpr PropDrawer kDrawers[] = {
    sofa,
    armchair,
    cushion,
    floorLamp,
    sideTable,
    plant,
    books,
    bookshelfProp,
    globe,
    box,
    basket,
    barrel,
    crate,
    umbrella,
    beachBall,
    sandcastle,
    deckChair,
    bench,
    streetLamp,
    mailbox,
    trashCan,
    hydrant,
    chimney,
    waterTank,
    stump,
    bush,
    mushrooms,
    rock,
    logProp,
    flowerPot,
    wateringCan,
    kettle,
    pot,
    fruitBowl,
    jar,
    lantern,
    shoppingBag,
    sign,
    // The second set of places' props.
    bedPillow,
    teddyBear,
    quilt,
    nightstand,
    slippers,
    breadBasket,
    layerCake,
    flourSack,
    baguetteBin,
    cupcakes,
    pottedFern,
    pottedCactus,
    seedTray,
    potStack,
    pottedPalm,
    mooringRope,
    lobsterPot,
    netPile,
    bollard,
    lifeBuoy,
    schoolDesk,
    schoolBag,
    pencilCup,
    classEasel,
    abacus,
    oldSuitcase,
    travelTrunk,
    ticketMachine,
    porterCart,
    hatBox,
    laundryBasket,
    detergent,
    towels,
    dryingRack,
    sockPile,
    oldTrunk,
    dressForm,
    rockingHorse,
    dustSheet,
    leaningFrame,
    snowman,
    sled,
    snowyFir,
    firewood,
    iceSkates,
    toyRobot,
    spinningTop,
    blockTower,
    toyBunny,
    toyDrum,
    wheelbarrow,
    compostSack,
    paintTins,
    toolBucket,
    hoseReel,
    cafeTable,
    bistroChair,
    teapot,
    coffeeCups,
    croissants,
    amphora,
    marbleBust,
    velvetRope,
    glassCase,
    suitOfArmour,
    bannerPole,
    shieldStand,
    cannon,
    trainingDummy,
    woodenBucket,
    coral,
    treasureChest,
    diverHelmet,
    fishBowl,
    plushOctopus,
    hayBale,
    milkChurn,
    hen,
    pumpkins,
    feedTrough,
    rubberDuck,
    shampoo,
    hamper,
    bathStool,
    toothbrushCup,
    sleepingBag,
    hikingPack,
    campChair,
    coolBox,
    campKettle,
    guitar,
    musicStand,
    snareDrum,
    gramophone,
    violinCase,
    flowerBucket,
    sunflowers,
    bouquet,
    tulipCrate,
    roseBush,
    // The third set of places' props.
    keeperLifebuoy,
    ropeBollard,
    lobsterTrap,
    shipAnchor,
    paintingEasel,
    paintPots,
    plasterBust,
    canvasStack,
    drapedStool,
    parcelPile,
    mailSack,
    letterTray,
    postalScale,
    appleCrate,
    orchardLadder,
    orchardBarrow,
    scarecrow,
    fireHose,
    fireHelmet,
    fireBoots,
    extinguisher,
    trafficCone,
    rinkSnowman,
    woodenSled,
    rinkSkates,
    rinkFir,
    orrery,
    chartRolls,
    tripodScope,
    starLamp,
    carriageSuitcase,
    lobbyHatbox,
    teaTrolley,
    carpetBag,
    glazedVase,
    marketAmphora,
    pottersWheel,
    claySack,
    clayPotStack,
    pondReeds,
    lotusFlower,
    frogStatue,
    stoneLantern,
    costumeTrunk,
    stageSpotlight,
    propThrone,
    foldingScreen,
    cardboardTree,
    luggageCart,
    lobbyPalm,
    umbrellaStand,
    popcornCart,
    balloonBunch,
    teddyPrize,
    ringToss,
    tyreStack,
    toolChest,
    oilDrum,
    jerrycan,
    firewoodStack,
    rockingChair,
    quiltChest,
    woollyBlankets,
    spiceSacks,
    rugRolls,
    brassTeapot,
    fabricBolts,
    teaSet,
    bonsai,
    paperLantern,
    cushionStack,
    teaTable,
    tricycle,
    sandBucket,
    springRider,
    playTunnel,
    lanternPost,
    festivalDrum,
    lanternCart,
    brassCog,
    oilCan,
    handBell,
    hourglass,
};
// Only the number of entries is checked. Two drawings in swapped places would still compile and
// come out under each other's index, so a new prop has to take the same position in both tables.
static_assert(std::size(kDrawers) == kPropCount, "one drawing per prop");

}  // namespace

// Draws prop `index` at the context's origin, in the size kProps gives it. The index is used
// unchecked in both tables, so it must lie from 0 to kPropCount - 1. For a prop 200 by 300, unit
// is 2 and the Pen's height 150. The shift is (8, 12) and the scale 1.84, so the space covers 184
// by 276 with equal margins on opposite sides. The line width is divided by that scale to cancel
// it, so outlines come out 4.5 thick on props of any size. The closing restore also undoes
// whatever settings a drawing leaves behind.
void drawProp(cairo_t* cr, int index) {
    const PropInfo& info = kProps[static_cast<size_t>(index)];
    const double unit = info.width / 100.0;
    // A margin of 4% keeps outlines inside the picture.
    cairo_save(cr);
    cairo_translate(cr, info.width * 0.04, info.height * 0.04);
    cairo_scale(cr, unit * 0.92, unit * 0.92);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Pen pen{cr, info.height / unit, 4.5 / (unit * 0.92)};
    kDrawers[index](pen);
    cairo_restore(cr);
}

}  // namespace content::assetgen
