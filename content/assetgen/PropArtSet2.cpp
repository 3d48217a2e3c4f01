/*
 * Draws single props, from pillows and bread to cannons and rose bushes, as vector pictures
 * through cairo. Each drawing function gets a Pen, lays a path in a space about 100 units wide and
 * p.h tall with y growing downwards, then finishes that path with a Pen call or a fill or stroke
 * before laying the next. Order is depth: what comes later covers what came before, and many
 * joints rely on that to hide loose ends. Rows are given from the top, from p.h or as a share of
 * p.h, so a prop's proportions shift with its height. The functions share no data, and each turn,
 * move, mirror or clip sits between cairo_save and cairo_restore so that it ends with the part it
 * was made for.
 */
#include "content/assetgen/PropArtSet2.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "content/assetgen/Canvas.h"
#include "content/assetgen/PropPen.h"

namespace content::assetgen {
namespace {

// Angles are in radians and, with y pointing down, grow clockwise: 0 points right, -kPi / 2 points
// up, and an arc from kPi to 2 * kPi runs over the top from left to right.
constexpr double kPi = std::numbers::pi;

// A closed path through `pts`, its corners rounded.
void blob(cairo_t* cr, const Polygon& pts, int passes = 3) {
    // Only lays the path and leaves the painting to the caller, so one set of points can serve as
    // fill, clip and outline in turn, as in quilt and netPile.
    pathPolygon(cr, smooth(pts, passes));
}

// A trunk's box under its rounded lid: the lid meets the sides at row
// `shoulder` and bows up towards row `crown`.
void domedBox(const Pen& p, double shoulder, double crown, const Color& c) {
    cairo_t* cr = p.cr;
    cairo_move_to(cr, 4, shoulder);
    // Both control points lie on row `crown`, but a cubic curve reaches only three quarters of the
    // way to them. The lid's top is therefore shoulder / 4 + crown * 3 / 4: with 34 and 6 it peaks
    // at row 13, with 30 and 4 at row 10.5.
    cairo_curve_to(cr, 4, crown, 96, crown, 96, shoulder);
    cairo_line_to(cr, 96, p.h - 4);
    cairo_line_to(cr, 4, p.h - 4);
    cairo_close_path(cr);
    p.paint(c, 50, p.h / 2, 55);
}

}  // namespace

// The outline narrows from 4..96 at the top to 8..92 near the bottom, and its middle points lie
// beyond the corners at both edges, which gives a stuffed look instead of a flat slab.
void bedPillow(const Pen& p) {
    cairo_t* cr = p.cr;
    blob(cr, {{4, 12}, {50, 4}, {96, 12}, {92, p.h - 6}, {50, p.h - 2}, {8, p.h - 6}});
    p.paint(hex("#F8F4EE"), 50, p.h / 2, 50);
    pathCurve(cr, {{12, p.h * 0.5}, {40, p.h * 0.4}, {60, p.h * 0.6}, {88, p.h * 0.5}});
    stroke(cr, hex("#C7DDF2"), p.lw * 2);
}

// The head is placed from the top and the body from the bottom, so the height decides how far they
// overlap. The head ends at row 66 and the body starts at p.h - 70: at a height of 120 that is row
// 50, a 16 unit overlap. From 136 upwards the two no longer overlap.
void teddyBear(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color fur = hex("#C98F5F");
    // The ears come first so that the head, drawn later over columns 18 to 82, covers their inner
    // lower parts and they seem to grow from behind it.
    for (double x : {22.0, 78.0}) {
        pathEllipse(cr, x, 18, 13, 13);
        p.paint(fur, x, 18, 13);
        pathEllipse(cr, x, 18, 6, 6);
        fill(cr, hex("#E8C39C"));
    }
    pathEllipse(cr, 50, p.h - 36, 36, 34);
    p.paint(fur, 50, p.h - 36, 36);
    for (double x : {24.0, 76.0}) {
        pathEllipse(cr, x, p.h - 12, 16, 12);
        p.paint(fur.darker(0.05), x, p.h - 12, 16);
    }
    // The head follows the body and feet so that the chin lies over the chest. The muzzle, nose
    // and eyes depend on this order too, as each sits on the shape before it.
    pathEllipse(cr, 50, 38, 32, 28);
    p.paint(fur, 50, 38, 32);
    pathEllipse(cr, 50, 48, 13, 10);
    p.flat(hex("#E8C39C"));
    pathEllipse(cr, 50, 44, 5, 4);
    fill(cr, p.ink);
    for (double x : {38.0, 62.0}) {
        pathEllipse(cr, x, 32, 3.5, 4);
        fill(cr, p.ink);
    }
    // The top edge sits on row 66, exactly where the head's ellipse ends (38 + 28), so the
    // triangle hangs straight from the chin. Move it together with the head.
    pathPolygon(cr, {{36, 66}, {64, 66}, {50, 76}});
    p.flat(hex("#E8707F"));
}

// The same outline is laid three times: for the base colour, for the clip that holds the patches
// in, and for the ink line at the end.
void quilt(const Pen& p) {
    cairo_t* cr = p.cr;
    const Polygon shape = {{2, p.h - 2}, {4, 30},  {20, 12},     {46, 20},
                           {70, 4},      {94, 18}, {98, p.h - 2}};
    blob(cr, shape);
    p.paint(hex("#9CC3E6"), 50, p.h / 2, 55);
    cairo_save(cr);
    // cairo_clip uses up the current path and the earlier paint has finished the first one, so the
    // outline has to be laid afresh inside the save.
    blob(cr, shape);
    cairo_clip(cr);
    static constexpr const char* kPatches[] = {"#F7C6D0", "#FCE9B0", "#C7E6C0", "#C7DDF2"};
    // Counts patches, not rows, yet it also sets each row's shift. Five patches fit in a row, so k
    // starts the rows at 0, 5, 10, 15: its parity alternates and every other row moves by 11,
    // while the first colour steps through 0, 1, 2, 3. A spacing that gave an even count per row
    // would stop the rows from alternating.
    int k = 0;
    for (double y = 4; y < p.h; y += 22) {
        // In a shifted row the columns are 11, 33, 55, 77 and 99. The last patch begins at 101,
        // outside the clip, and is never seen, but it must still be counted to keep the number per
        // row odd.
        for (double x = (k % 2) * 11; x < 100; x += 22, ++k) {
            cairo_rectangle(cr, x + 2, y + 2, 18, 18);
            fill(cr, hex(kPatches[k % 4], 0.7));
        }
    }
    for (double y = 4; y < p.h; y += 22) {
        pathLine(cr, 0, y, 100, y);
    }
    stroke(cr, hex("#FFFFFF", 0.7), p.lw * 0.6);
    cairo_restore(cr);
    // The outline is drawn again after the clip is lifted, since the patches and seams have been
    // painted up to the edge and over the inner half of the first line.
    blob(cr, shape);
    p.line(p.lw);
}

// The parts are stacked by shares of the height: the lamp's foot runs from 0.26 to 0.42, where the
// top slab begins, and the slab covers the upper edge of the body at 0.45. The shade comes after
// the foot and reaches 0.28, so it hides the foot's top end.
void nightstand(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color wood = hex("#D4B08A");
    rrect(cr, 10, p.h * 0.45, 80, p.h * 0.55 - 4, 6);
    p.paint(wood, 50, p.h * 0.7, 45);
    // Each drawer is 0.17 of the height, so the first ends at 0.72 and the second starts at 0.76,
    // which leaves a gap of 0.04. The knob's 0.085 is half a drawer and must change with it.
    for (double y : {p.h * 0.55, p.h * 0.76}) {
        rrect(cr, 18, y, 64, p.h * 0.17, 4);
        p.flat(wood.lighter(0.1));
        pathEllipse(cr, 50, y + p.h * 0.085, 4, 4);
        p.flat(hex("#8E6A4A"));
    }
    rrect(cr, 4, p.h * 0.42, 92, 8, 3);
    p.flat(wood.darker(0.1));
    // A lamp on top.
    rrect(cr, 46, p.h * 0.26, 8, p.h * 0.16, 2);
    p.flat(hex("#A58A72"));
    pathPolygon(cr, {{26, p.h * 0.28}, {34, 4}, {66, 4}, {74, p.h * 0.28}});
    p.paint(hex("#FCE3A0"), 50, p.h * 0.15, 30);
}

// Each sole is 46 wide and the second starts at 50, exactly where the first ends (4 + 46), so the
// pair stands edge to edge without overlapping.
void slippers(const Pen& p) {
    cairo_t* cr = p.cr;
    // A pair side by side, seen from the side: sole, a rounded toe, a pompom.
    for (double x : {4.0, 50.0}) {
        rrect(cr, x, p.h - 10, 46, 7, 3);
        p.flat(hex("#E9E2D6"));
        // The upper starts and ends on row p.h - 10, the top of the sole, and its last curve comes
        // down at x + 46, the sole's right end. The closing line therefore lies along the sole and
        // leaves no gap.
        cairo_move_to(cr, x + 2, p.h - 10);
        cairo_line_to(cr, x + 2, p.h - 24);
        cairo_curve_to(cr, x + 14, p.h - 22, x + 18, p.h - 38, x + 30, p.h - 38);
        cairo_curve_to(cr, x + 44, p.h - 38, x + 48, p.h - 24, x + 46, p.h - 10);
        cairo_close_path(cr);
        p.paint(hex("#F2B8C6"), x + 30, p.h - 24, 20);
        pathEllipse(cr, x + 30, p.h - 40, 7, 6);
        p.flat(hex("#FFFFFF"));
    }
}

// The loaves come first, then the basket, then the cloth. The loaves reach about 20 units below
// their pivots on row 32, and the basket's front, starting at row 36, hides those ends.
void breadBasket(const Pen& p) {
    cairo_t* cr = p.cr;
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 28 + i * 22, 32);
        // Turning after moving makes each loaf swing about its own pivot. The angles are -0.5, 0
        // and 0.5, so the left loaf leans left, the middle one stands upright and the right one
        // leans right.
        cairo_rotate(cr, -0.5 + i * 0.5);
        pathEllipse(cr, 0, -10, 10, 30);
        p.paint(hex("#E0A463"), 0, -10, 20);
        for (int k = -1; k <= 1; ++k) {
            pathLine(cr, -5, -10 + k * 14, 5, -16 + k * 14);
        }
        stroke(cr, hex("#F5D6A8"), p.lw);
        cairo_restore(cr);
    }
    pathPolygon(cr, {{4, 36}, {96, 36}, {84, p.h - 3}, {16, p.h - 3}});
    p.paint(hex("#C98B4A"), 50, 50, 45);
    for (double y = 44; y < p.h - 6; y += 9) {
        pathLine(cr, 10, y, 90, y);
    }
    stroke(cr, hex("#A8703A"), p.lw * 0.6);
    // The cloth hanging over the rim.
    pathPolygon(cr, {{8, 34}, {56, 34}, {40, 56}, {16, 50}});
    p.flat(hex("#F2A7A7"));
}

void layerCake(const Pen& p) {
    cairo_t* cr = p.cr;
    rrect(cr, 44, p.h - 22, 12, 14, 2);
    p.flat(hex("#E9E2D6"));
    pathEllipse(cr, 50, p.h - 6, 30, 5);
    p.flat(hex("#E9E2D6"));
    pathEllipse(cr, 50, p.h - 24, 48, 6);
    p.flat(hex("#F4F1EA"));
    rrect(cr, 12, 30, 76, p.h - 56, 8);
    p.paint(hex("#F7C6D0"), 50, 50, 40);
    rrect(cr, 12, 50, 76, 10, 2);
    fill(cr, hex("#FFF4F6"));
    cairo_move_to(cr, 12, 34);
    // Six scallops of 12.7 span 76.2 units, which carries the edge from 12 to 88.2, the cake's own
    // width. The control points at row 46 pull each drip down to row 43, three quarters of the way
    // from 34. A different count needs a matching step, or the icing will miss the right side.
    for (int i = 0; i < 6; ++i) {
        cairo_curve_to(cr, 12 + i * 12.7 + 3, 46, 12 + i * 12.7 + 9, 46, 12 + (i + 1) * 12.7, 34);
    }
    cairo_line_to(cr, 88, 28);
    cairo_line_to(cr, 12, 28);
    cairo_close_path(cr);
    p.flat(hex("#FFFFFF"));
    // A cherry of radius 7 centred on row 20 ends at row 27, one unit above the icing's top edge
    // at 28.
    for (double x : {30.0, 50.0, 70.0}) {
        pathEllipse(cr, x, 20, 7, 7);
        p.flat(hex("#E8505F"));
    }
}

// The outline rises to row 4 at columns 34 and 66 and falls to 12 between them, which makes the
// two gathered corners of the sack's mouth.
void flourSack(const Pen& p) {
    cairo_t* cr = p.cr;
    const Polygon sack = {{10, p.h - 2}, {6, 50},  {18, 14}, {34, 4},      {50, 12},
                          {66, 4},       {82, 14}, {94, 50}, {90, p.h - 2}};
    blob(cr, sack);
    p.paint(hex("#EFE3CC"), 50, p.h * 0.55, 55);
    pathCurve(cr, {{26, 22}, {40, 28}, {60, 28}, {74, 22}});
    p.line(p.lw * 1.4);
    // A wheat ear printed on it.
    pathLine(cr, 50, p.h * 0.85, 50, p.h * 0.45);
    stroke(cr, hex("#C9A56E"), p.lw * 1.2);
    // The grains sit in mirrored pairs 7 units either side of the stem, and all eight are
    // collected into one fill. Their spacing is a fixed 10 units while the stem scales with the
    // height, so the lowest pair at 0.5 * p.h + 30 stays on the stem only from a height of about
    // 86.
    for (int k = 0; k < 4; ++k) {
        const double y = p.h * 0.5 + k * 10;
        pathEllipse(cr, 43, y, 6, 3.5, -0.6);
        pathEllipse(cr, 57, y, 6, 3.5, 0.6);
    }
    fill(cr, hex("#C9A56E"));
    pathEllipse(cr, 80, p.h - 4, 16, 4);
    fill(cr, hex("#FFFFFF", 0.8));
}

void baguetteBin(const Pen& p) {
    cairo_t* cr = p.cr;
    for (int i = 0; i < 5; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 30 + i * 10, p.h * 0.45);
        // The angles run from -0.3 to 0.3 in steps of 0.15, with loaf 2 upright. As the pivots
        // also move right with i, the loaves fan outwards instead of crossing.
        cairo_rotate(cr, -0.3 + i * 0.15);
        rrect(cr, -8, -p.h * 0.42, 16, p.h * 0.5, 8);
        p.paint(hex(i % 2 == 0 ? "#E0A463" : "#D49250"), 0, -p.h * 0.2, 14);
        for (int k = 0; k < 4; ++k) {
            pathLine(cr, -4, -p.h * 0.36 + k * 14, 4, -p.h * 0.33 + k * 14);
        }
        stroke(cr, hex("#F5D6A8"), p.lw * 0.8);
        cairo_restore(cr);
    }
    pathPolygon(cr, {{14, p.h * 0.45}, {86, p.h * 0.45}, {80, p.h - 3}, {20, p.h - 3}});
    p.paint(hex("#9FB4C9"), 50, p.h * 0.7, 40);
    rrect(cr, 10, p.h * 0.43, 80, 10, 4);
    p.flat(hex("#B9C8D8"));
    rrect(cr, 30, p.h * 0.62, 40, 24, 4);
    p.flat(hex("#F4F1EA"));
}

// Columns 20, 50 and 80 leave room for icing 30 wide, so neighbouring tops just touch. The icing
// reaches 6 units below the top of its case and the cherry 2 units into the icing, which hides
// both seams. kIcing needs an entry for each cake.
void cupcakes(const Pen& p) {
    cairo_t* cr = p.cr;
    static constexpr const char* kIcing[] = {"#F7C6D0", "#FFF3C4", "#C9E7F2"};
    rrect(cr, 2, p.h - 12, 96, 10, 4);
    p.flat(hex("#E9E2D6"));
    for (int i = 0; i < 3; ++i) {
        const double x = 20 + i * 30;
        pathPolygon(
            cr, {{x - 13, p.h - 36}, {x + 13, p.h - 36}, {x + 10, p.h - 12}, {x - 10, p.h - 12}});
        p.flat(hex("#E8B473"));
        pathEllipse(cr, x, p.h - 42, 15, 12);
        p.paint(hex(kIcing[i]), x, p.h - 44, 14);
        pathEllipse(cr, x, p.h - 56, 4, 4);
        p.flat(hex("#E8505F"));
    }
}

// The pot is drawn last because the fronds spring from p.h - 34, two units below its rim at p.h -
// 36; its front hides the point where they all meet.
void pottedFern(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color leaf = hex("#7DBF6E");
    for (int i = 0; i < 9; ++i) {
        // Frond 4 points straight up and each neighbour turns 0.34 radians further, so the
        // outermost lie 1.36 radians, about 78 degrees, from upright. Changing the count means
        // changing the middle index 4 here and in `len`.
        const double a = -kPi / 2 + (i - 4) * 0.34;
        cairo_save(cr);
        cairo_translate(cr, 50, p.h - 34);
        cairo_rotate(cr, a);
        // Fronds shorten towards the sides: 54 in the middle, 38 at i = 0 and i = 8.
        const double len = 54 - std::abs(i - 4) * 4;
        // Centre and half length are the same number, so the ellipse always starts at the pivot
        // and ends at len + 8. In the turned frame x runs along the frond, which also lets the
        // veins be laid as if it were level.
        pathEllipse(cr, len / 2 + 4, 0, len / 2 + 4, 9);
        p.paint(i % 2 == 0 ? leaf : leaf.lighter(0.12), len / 2, 0, len / 2);
        // Longer fronds get more veins: the middle one has six pairs, at 10 to 50, and the
        // outermost has four, at 10 to 34.
        for (double t = 10; t < len; t += 8) {
            pathLine(cr, t, 0, t + 5, -7);
            pathLine(cr, t, 0, t + 5, 7);
        }
        stroke(cr, leaf.darker(0.25), p.lw * 0.5);
        cairo_restore(cr);
    }
    pathPolygon(cr, {{26, p.h - 36}, {74, p.h - 36}, {68, p.h - 3}, {32, p.h - 3}});
    p.paint(hex("#E59A76"), 50, p.h - 20, 26);
}

void pottedCactus(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color green = hex("#8FC48A");
    rrect(cr, 38, 6, 24, p.h - 40, 12);
    p.paint(green, 50, 40, 20);
    // Each arm starts at column 40 or 60, inside the stem's 38 to 62, so its green stroke also
    // paints over the stem's outline and the two join without a line between them.
    pathCurve(cr, {{40, p.h * 0.5}, {20, p.h * 0.5}, {16, p.h * 0.4}, {18, p.h * 0.25}});
    pathCurve(cr, {{60, p.h * 0.42}, {80, p.h * 0.42}, {84, p.h * 0.34}, {82, p.h * 0.2}});
    p.line(p.lw * 5);
    // Both arms are laid a second time because the first pass has finished its path. The ink is 5
    // line widths across and the green 3, which leaves a rim of one line width on each side.
    pathCurve(cr, {{40, p.h * 0.5}, {20, p.h * 0.5}, {16, p.h * 0.4}, {18, p.h * 0.25}});
    pathCurve(cr, {{60, p.h * 0.42}, {80, p.h * 0.42}, {84, p.h * 0.34}, {82, p.h * 0.2}});
    stroke(cr, green, p.lw * 3);
    for (double y = 16; y < p.h - 40; y += 12) {
        pathLine(cr, 46, y, 44, y - 3);
        pathLine(cr, 54, y + 6, 56, y + 3);
    }
    stroke(cr, hex("#F4F1EA"), p.lw * 0.6);
    pathEllipse(cr, 50, 6, 7, 6);
    p.flat(hex("#F7A8B8"));
    // The stem ends at p.h - 34, just below the pot's rim, so the pot has to come after it to hide
    // the flat end.
    pathPolygon(cr, {{26, p.h - 36}, {74, p.h - 36}, {68, p.h - 3}, {32, p.h - 3}});
    p.paint(hex("#9DB8DB"), 50, p.h - 20, 26);
}

// Seedlings are drawn first and start 2 units below the tray's top edge, so the tray hides the
// foot of each stem.
void seedTray(const Pen& p) {
    cairo_t* cr = p.cr;
    for (int i = 0; i < 6; ++i) {
        // Six stems run from 12 to 88, while the tray's cells are 16 wide with centres at 10, 26,
        // 42, 58, 74 and 90. Each seedling thus stands within 2 units of its cell's middle.
        const double x = 12 + i * 15.2;
        pathCurve(cr, {{x, p.h - 20}, {x - 2, p.h - 30}, {x + 2, p.h - 36}, {x, p.h - 42}});
        stroke(cr, hex("#6BAF5E"), p.lw);
        pathEllipse(cr, x - 5, p.h - 42, 6, 3.5, -0.4);
        pathEllipse(cr, x + 5, p.h - 44, 6, 3.5, 0.4);
        p.flat(hex("#9CD38A"));
    }
    rrect(cr, 2, p.h - 22, 96, 20, 3);
    p.paint(hex("#5E6A7A"), 50, p.h - 12, 48);
    for (int i = 1; i < 6; ++i) {
        pathLine(cr, 2 + i * 16, p.h - 22, 2 + i * 16, p.h - 2);
    }
    stroke(cr, hex("#4A5464"), p.lw * 0.6);
}

// Built from the bottom up. A pot is 26 tall but the next starts only 22 higher, so each one
// reaches 4 units into the pot below and, drawn later, covers the middle of that pot's rim.
void potStack(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color clay = hex("#E59A76");
    for (int i = 0; i < 4; ++i) {
        const double y = p.h - 4 - (i + 1) * 22;
        // Half widths go 36, 34, 32, 30, and the rim adds 3 on each side. The lowest rim therefore
        // spans columns 11 to 89.
        const double half = 36 - i * 2;
        pathPolygon(
            cr, {{50 - half, y}, {50 + half, y}, {50 + half - 8, y + 26}, {50 - half + 8, y + 26}});
        p.paint(clay.darker(0.03 * i), 50, y + 12, half);
        rrect(cr, 50 - half - 3, y - 2, 2 * half + 6, 9, 3);
        p.flat(clay.lighter(0.08));
    }
    // One lying on its side at the foot.
    pathEllipse(cr, 86, p.h - 14, 10, 12);
    p.flat(clay.darker(0.2));
}

// Fronds, trunk and pot are laid in that order: the trunk's top covers the point where the fronds
// meet at 0.42 of the height, and the pot covers the trunk's lower end, which goes down to 0.72.
void pottedPalm(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color leaf = hex("#8FCB7E");
    for (int i = 0; i < 7; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 50, p.h * 0.42);
        // Frond 3 points up and the others turn by 0.5 radians each, to 1.5 at the ends, nearly
        // level. The ellipse starts 2 units behind the pivot, so the fronds overlap at the crown
        // and leave no hole there.
        cairo_rotate(cr, -kPi / 2 + (i - 3) * 0.5);
        pathEllipse(cr, 30, 0, 32, 10);
        p.paint(i % 2 == 0 ? leaf : leaf.darker(0.08), 30, 0, 30);
        pathLine(cr, 4, 0, 58, 0);
        stroke(cr, leaf.darker(0.3), p.lw * 0.5);
        cairo_restore(cr);
    }
    rrect(cr, 45, p.h * 0.42, 10, p.h * 0.3, 3);
    p.flat(hex("#B0835E"));
    pathPolygon(cr, {{22, p.h * 0.7}, {78, p.h * 0.7}, {72, p.h - 3}, {28, p.h - 3}});
    p.paint(hex("#F4F1EA"), 50, p.h * 0.82, 30);
    rrect(cr, 18, p.h * 0.68, 64, 10, 4);
    p.flat(hex("#E9E2D6"));
}

// Coils are laid from the floor upwards, each 12 higher and 4 narrower at the side than the one
// below, so each new coil covers the far half of the last.
void mooringRope(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color rope = hex("#D8B47A");
    for (int i = 0; i < 4; ++i) {
        const double y = p.h - 10 - i * 12;
        pathEllipse(cr, 50, y, 46 - i * 4, 12);
        p.paint(rope.darker(0.04 * i), 50, y, 46);
    }
    // Centred on row p.h - 46, the same as the top coil (p.h - 10 - 3 * 12), so it reads as the
    // hollow in the middle. It has to move if the number of coils or their step changes.
    pathEllipse(cr, 50, p.h - 46, 26, 7);
    p.flat(rope.darker(0.3));
    pathCurve(cr, {{80, p.h - 44}, {96, p.h - 60}, {90, p.h - 80}, {70, p.h - 78}});
    p.line(p.lw * 3.2);
    // Laid again for the second pass: ink at 3.2 line widths, then rope at 1.8, leaves 0.7 of a
    // line width showing on each side.
    pathCurve(cr, {{80, p.h - 44}, {96, p.h - 60}, {90, p.h - 80}, {70, p.h - 78}});
    stroke(cr, rope, p.lw * 1.8);
}

// The order matters because the fill is see-through: netting goes over the tint, ribs over the
// netting, and the base bar and the entrance are painted last.
void lobsterPot(const Pen& p) {
    cairo_t* cr = p.cr;
    cairo_move_to(cr, 6, p.h - 4);
    cairo_line_to(cr, 6, 48);
    // The arc starts at (6, 48), where the left side ends, and finishes at (94, 48), where the
    // right side begins, so cairo's joining line has no length. Centre, radius and the sides'
    // columns must change together.
    cairo_arc(cr, 50, 48, 44, kPi, 2 * kPi);
    cairo_line_to(cr, 94, p.h - 4);
    cairo_close_path(cr);
    fillPreserve(cr, hex("#6E9AA8", 0.35));
    p.line(p.lw);
    cairo_save(cr);
    // The outline is laid again as a clip, because the line drawn before has finished the first
    // path. The mesh can then overshoot freely.
    cairo_move_to(cr, 6, p.h - 4);
    cairo_line_to(cr, 6, 48);
    cairo_arc(cr, 50, 48, 44, kPi, 2 * kPi);
    cairo_line_to(cr, 94, p.h - 4);
    cairo_close_path(cr);
    cairo_clip(cr);
    // Each strand slants 50 units over the full height, so the loop starts at -40 and runs to 140
    // to fill the corners as well. The two strands of a step mirror each other and form the
    // diamonds.
    for (double x = -40; x < 140; x += 12) {
        pathLine(cr, x, 0, x + 50, p.h);
        pathLine(cr, x + 50, 0, x, p.h);
    }
    stroke(cr, hex("#4E6E78"), p.lw * 0.5);
    cairo_restore(cr);
    for (double x : {6.0, 50.0, 94.0}) {
        // The outer ribs stop at row 48, where the straight sides end, and the middle one goes up
        // to 6, just under the arch's top at row 4. The equality test is exact because x comes
        // straight from the list of literals.
        pathLine(cr, x, p.h - 4, x, x == 50 ? 6 : 48);
    }
    stroke(cr, hex("#A87C57"), p.lw * 1.6);
    rrect(cr, 2, p.h - 10, 96, 8, 3);
    p.flat(hex("#A87C57"));
    pathEllipse(cr, 50, p.h * 0.6, 14, 10);
    p.flat(hex("#2E4650"));
}

// Works like the quilt: the heap's outline is laid once for colour and again as a clip for the
// mesh. The floats come after the clip is lifted, so they keep their full outlines.
void netPile(const Pen& p) {
    cairo_t* cr = p.cr;
    const Polygon heap = {{2, p.h - 2}, {8, 26},  {30, 8},      {52, 18},
                          {74, 4},      {94, 24}, {98, p.h - 2}};
    blob(cr, heap);
    p.paint(hex("#7FB5A8"), 50, p.h / 2, 55);
    cairo_save(cr);
    blob(cr, heap);
    cairo_clip(cr);
    // The strands drift 30 units to the right on their way down, so they start far left of the
    // heap to cover its lower left corner as well.
    for (double x = -60; x < 160; x += 9) {
        pathCurve(cr, {{x, 0}, {x + 20, p.h * 0.4}, {x + 10, p.h * 0.7}, {x + 30, p.h}});
    }
    stroke(cr, hex("#5E9486"), p.lw * 0.5);
    cairo_restore(cr);
    for (double x : {24.0, 62.0, 84.0}) {
        // The floats follow a slope to the right: at 24 the shift is -5.2, at 62 it is 2.4 and at
        // 84 it is 6.8 units down.
        pathEllipse(cr, x, p.h * 0.4 + (x - 50) * 0.2, 7, 7);
        p.flat(hex("#F2A65A"));
    }
}

// The cap follows the post and the base plate follows both, each hiding the cut edge of the post
// beneath it. The rope goes on last so that it passes in front of the neck and trails over the
// base.
void bollard(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color iron = hex("#5E6678");
    rrect(cr, 26, 30, 48, p.h - 40, 8);
    p.paint(iron, 50, 60, 30);
    pathEllipse(cr, 50, 30, 36, 14);
    p.paint(iron.lighter(0.1), 50, 26, 36);
    rrect(cr, 14, p.h - 14, 72, 12, 4);
    p.flat(iron.darker(0.1));
    // A rope round its neck.
    cairo_move_to(cr, 24, 56);
    cairo_curve_to(cr, 40, 66, 60, 66, 76, 56);
    cairo_curve_to(cr, 90, 70, 96, p.h - 20, 100, p.h - 10);
    p.line(p.lw * 3.4);
    // The rope's path repeats the one just inked and must stay identical to it, or the rim of 0.7
    // line widths on each side becomes uneven.
    cairo_move_to(cr, 24, 56);
    cairo_curve_to(cr, 40, 66, 60, 66, 76, 56);
    cairo_curve_to(cr, 90, 70, 96, p.h - 20, 100, p.h - 10);
    stroke(cr, hex("#D8B47A"), p.lw * 2);
}

// The post is drawn first so that the ring hangs in front of it. Its top at row 40 lies inside the
// ring's hole, rows 24 to 64, so it shows through there.
void lifeBuoy(const Pen& p) {
    cairo_t* cr = p.cr;
    rrect(cr, 44, 40, 12, p.h - 44, 3);
    p.flat(hex("#A87C57"));
    rrect(cr, 34, p.h - 10, 32, 8, 3);
    p.flat(hex("#A87C57"));
    // cairo_arc joins the current point to the arc's start with a straight line. Starting a new
    // sub-path before each circle keeps the two apart.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 50, 44, 40, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    // The inner circle runs the opposite way to the outer one. Under cairo's default winding rule
    // the two cancel inside radius 20 and leave a hole; with both circles in the same direction
    // the ring would be filled in.
    cairo_arc_negative(cr, 50, 44, 20, 2 * kPi, 0);
    p.paint(hex("#FBF4EA"), 50, 44, 40);
    for (int i = 0; i < 4; ++i) {
        // The bands are centred on the diagonals, at 45, 135, 225 and 315 degrees, and each spans
        // 0.7 radians, about 40 degrees.
        const double a = i * kPi / 2 + kPi / 4;
        cairo_new_sub_path(cr);
        // Goes out along radius 39 and back along 21, one unit inside the ring's edges at 40 and
        // 20, so the ring's own outline stays visible. All four bands are gathered and painted
        // together.
        cairo_arc(cr, 50, 44, 39, a - 0.35, a + 0.35);
        cairo_arc_negative(cr, 50, 44, 21, a + 0.35, a - 0.35);
        cairo_close_path(cr);
    }
    p.flat(hex("#E8766A"));
}

// Depth is made by order alone: the chair is finished before any part of the desk, the desk's legs
// come before its top, and the top at row 34 covers their ends at 42. The book's lower edge is
// also on row 34, so it rests on the desk.
void schoolDesk(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color wood = hex("#D9B98E"), metal = hex("#7B8494");
    // The chair behind, the desk in front of it.
    rrect(cr, 58, 14, 34, 30, 6);
    p.paint(hex("#7EC3F0"), 75, 28, 20);
    for (double x : {62.0, 86.0}) {
        rrect(cr, x, 40, 5, p.h - 44, 2);
        p.flat(metal);
    }
    for (double x : {8.0, 66.0}) {
        rrect(cr, x, 42, 6, p.h - 46, 2);
        p.flat(metal);
    }
    rrect(cr, 6, 52, 66, 16, 3);
    p.flat(wood.darker(0.1));
    rrect(cr, 2, 34, 76, 12, 4);
    p.paint(wood, 40, 40, 40);
    rrect(cr, 14, 26, 22, 8, 2);
    p.flat(hex("#F2A7A7"));
}

void schoolBag(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color c = hex("#E8766A");
    // The handle is a half circle whose ends lie on row 22. The bag, starting at row 20, is drawn
    // afterwards and hides them.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 50, 22, 16, kPi, 2 * kPi);
    inkedLine(p, c.darker(0.2), p.lw * 1.6);
    rrect(cr, 10, 20, 80, p.h - 24, 26);
    p.paint(c, 50, p.h / 2, 50);
    rrect(cr, 22, p.h * 0.55, 56, p.h * 0.34, 12);
    p.paint(c.lighter(0.15), 50, p.h * 0.7, 30);
    pathLine(cr, 26, p.h * 0.62, 74, p.h * 0.62);
    stroke(cr, hex("#F5D08A"), p.lw * 1.4);
    rrect(cr, 30, 40, 40, 10, 5);
    p.flat(hex("#F5D08A"));
}

// The pencils reach 0.05 of the height below the cup's rim, and the cup is drawn after them, so
// they seem to stand inside it.
void pencilCup(const Pen& p) {
    cairo_t* cr = p.cr;
    static constexpr const char* kLeads[] = {"#E8766A", "#7EC3F0", "#9CCB94", "#F5D08A"};
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 34 + i * 11, p.h * 0.45);
        // Angles go -0.3, -0.1, 0.1, 0.3, so the pencils spread evenly about the upright. The
        // wooden tip is laid in the same turned frame and starts where the shaft ends, at -0.4 of
        // the height.
        cairo_rotate(cr, -0.3 + i * 0.2);
        rrect(cr, -5, -p.h * 0.4, 10, p.h * 0.45, 2);
        p.flat(hex(kLeads[i]));
        pathPolygon(cr, {{-5, -p.h * 0.4}, {0, -p.h * 0.4 - 12}, {5, -p.h * 0.4}});
        p.flat(hex("#F3D9B1"));
        cairo_restore(cr);
    }
    rrect(cr, 18, p.h * 0.45, 64, p.h * 0.55 - 3, 8);
    p.paint(hex("#B9A0D6"), 50, p.h * 0.7, 36);
    pathStar(cr, 50, p.h * 0.72, 10, 4, 5);
    fill(cr, hex("#F3E6FA"));
}

// The three legs share the top point (50, 4). The middle one stops 6 units higher than the others,
// which makes it look further away, and the board then covers where they spread.
void classEasel(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color wood = hex("#C49A72");
    pathLine(cr, 50, 4, 12, p.h - 4);
    pathLine(cr, 50, 4, 88, p.h - 4);
    pathLine(cr, 50, 4, 50, p.h - 10);
    inkedLine(p, wood, p.lw * 2);
    rrect(cr, 8, 22, 84, 66, 4);
    p.paint(hex("#FBF7EE"), 50, 55, 45);
    pathEllipse(cr, 40, 50, 18, 16);
    p.flat(hex("#F5D08A"));
    // This shape and the round one before it stay within the board's rows 22 to 88 by their
    // numbers alone; there is no clip here, so larger values would spill over the edge.
    cairo_move_to(cr, 14, 80);
    cairo_curve_to(cr, 40, 64, 60, 70, 86, 60);
    cairo_line_to(cr, 86, 84);
    cairo_line_to(cr, 14, 84);
    cairo_close_path(cr);
    p.flat(hex("#9CCB94"));
    rrect(cr, 4, 88, 92, 8, 3);
    p.flat(wood.darker(0.1));
}

// Rods and beads fit the opening inside the frame, which begins 12 units in from each side.
void abacus(const Pen& p) {
    cairo_t* cr = p.cr;
    static constexpr const char* kBeads[] = {"#E8766A", "#F5D08A", "#7EC3F0", "#9CCB94"};
    rrect(cr, 4, 4, 92, p.h - 8, 6);
    p.paint(hex("#C49A72"), 50, p.h / 2, 50);
    rrect(cr, 12, 12, 76, p.h - 24, 3);
    fill(cr, hex("#FBF4EA"));
    for (int r = 0; r < 4; ++r) {
        // Puts each rod in the middle of one of four equal bands. At a height of 104 the opening
        // is 80 tall and the rods lie on rows 22, 42, 62 and 82.
        const double y = 12 + (r + 0.5) * (p.h - 24) / 4;
        pathLine(cr, 12, y, 88, y);
        p.line(p.lw * 0.6);
        for (int b = 0; b < 5; ++b) {
            // Even rows push their beads left, from 20 to 58, and odd rows right, from 40 to 78;
            // the rod runs from 12 to 88. Beads are 10 wide but 9.5 apart, so each slightly
            // overlaps the one before.
            const double x = (r % 2 == 0 ? 20 : 40) + b * 9.5;
            pathEllipse(cr, x, y, 5, 6);
            p.flat(hex(kBeads[r]));
        }
    }
}

void oldSuitcase(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color c = hex("#C98F5F");
    // The handle goes down to row 24 and the case starts at 20, so drawing the case second hides
    // the handle's lower edge and leaves only the grip.
    rrect(cr, 34, 6, 32, 18, 6);
    inkedLine(p, hex("#8E6A4A"), p.lw * 1.4);
    rrect(cr, 4, 20, 92, p.h - 24, 10);
    p.paint(c, 50, p.h / 2, 50);
    for (double x : {22.0, 78.0}) {
        rrect(cr, x - 5, 20, 10, p.h - 24, 2);
        p.flat(c.darker(0.2));
    }
    static constexpr const char* kLabels[] = {"#F5D08A", "#A9D3E8"};
    for (int i = 0; i < 2; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 42 + i * 16, p.h * 0.55);
        // The labels turn by -0.3 and 0.2 about their own middles. They are 20 wide but only 16
        // apart, so the second lies partly over the first.
        cairo_rotate(cr, -0.3 + i * 0.5);
        rrect(cr, -10, -8, 20, 16, 3);
        p.flat(hex(kLabels[i]));
        cairo_restore(cr);
    }
}

void travelTrunk(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color c = hex("#6F8C9E");
    // The box goes first because the rest is fixed onto it: the band over rows 32 to 40 hides the
    // seam at the shoulder, row 34, and the straps and lock lie over the band.
    domedBox(p, 34, 6, c);
    rrect(cr, 2, 32, 96, 8, 2);
    p.flat(hex("#A87C57"));
    for (double x : {20.0, 80.0}) {
        rrect(cr, x - 5, 14, 10, p.h - 18, 2);
        p.flat(hex("#A87C57"));
    }
    rrect(cr, 42, 36, 16, 16, 3);
    p.flat(hex("#E8C36E"));
}

// Screen, buttons and slot have fixed rows while the body and the base follow the height. The
// ticket ends at row 144 and the base begins at p.h - 14, so the prop needs a height of at least
// 158 to keep them apart.
void ticketMachine(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color c = hex("#E8766A");
    rrect(cr, 10, 4, 80, p.h - 8, 12);
    p.paint(c, 50, p.h / 2, 50);
    rrect(cr, 20, 16, 60, 44, 6);
    p.flat(hex("#BFE3F5"));
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 3; ++k) {
            pathEllipse(cr, 32 + k * 18, 76 + r * 14, 5, 5);
            p.flat(hex("#FBF4EA"));
        }
    }
    rrect(cr, 30, 124, 40, 8, 3);
    p.flat(hex("#4A3439"));
    // The ticket starts at row 130, two units above the slot's lower edge, and is drawn after the
    // slot, so it seems to come out of it.
    rrect(cr, 36, 130, 20, 14, 2);
    p.flat(hex("#FBF4EA"));
    rrect(cr, 4, p.h - 14, 92, 10, 3);
    p.flat(c.darker(0.2));
}

// Each bag's top offset is the one below plus its own height: 22 + 38 = 60, 60 + 32 = 92, 92 + 20
// = 112. Changing a bag's height means moving those above it, and the pile needs a height of at
// least 112.
void porterCart(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color metal = hex("#7B8494");
    cairo_move_to(cr, 8, 4);
    cairo_line_to(cr, 8, p.h - 22);
    cairo_line_to(cr, 92, p.h - 22);
    inkedLine(p, metal, p.lw * 1.8);
    // Bags piled on it.
    rrect(cr, 16, p.h - 60, 70, 38, 6);
    p.paint(hex("#9CCB94"), 50, p.h - 40, 36);
    rrect(cr, 24, p.h - 92, 52, 32, 6);
    p.paint(hex("#F5D08A"), 50, p.h - 76, 28);
    rrect(cr, 32, p.h - 112, 30, 20, 8);
    p.paint(hex("#CDB8E6"), 47, p.h - 102, 16);
    for (double x : {22.0, 80.0}) {
        pathEllipse(cr, x, p.h - 12, 9, 9);
        p.flat(hex("#4A4E5E"));
    }
}

// The lid is painted after the box and its stripes, so it covers the box's top edge. The bow is
// laid twice, wide in ink and narrower in colour, because an open line has no outline of its own.
void hatBox(const Pen& p) {
    cairo_t* cr = p.cr;
    rrect(cr, 10, 24, 80, p.h - 28, 4);
    p.paint(hex("#F2B8C6"), 50, p.h / 2 + 10, 45);
    for (double x = 20; x < 90; x += 16) {
        pathLine(cr, x, 28, x, p.h - 6);
    }
    stroke(cr, hex("#FBE3EA"), p.lw * 1.4);
    rrect(cr, 4, 14, 92, 14, 5);
    p.paint(hex("#E59AAB"), 50, 21, 46);
    cairo_move_to(cr, 40, 14);
    cairo_curve_to(cr, 30, 0, 46, 0, 50, 12);
    cairo_curve_to(cr, 54, 0, 70, 0, 60, 14);
    p.line(p.lw * 3);
    cairo_move_to(cr, 40, 14);
    cairo_curve_to(cr, 30, 0, 46, 0, 50, 12);
    cairo_curve_to(cr, 54, 0, 70, 0, 60, 14);
    stroke(cr, hex("#7EC3F0"), p.lw * 1.6);
}

// The clothes go down to row 36 and the basket's front begins at 30, so the basket and then its
// rim hide their lower edges.
void laundryBasket(const Pen& p) {
    cairo_t* cr = p.cr;
    static constexpr const char* kClothes[] = {"#F2A7A7", "#A9CFEA", "#F6D28F", "#C5E3B4"};
    for (int i = 0; i < 4; ++i) {
        // Each garment is 30 wide and starts 20 after the last, so each overlaps the one before by
        // 10, and the peaks alternate between rows 10 and 18. Writing 10.0 keeps the sum a double;
        // an int computed from i would not be accepted as a coordinate inside the braces.
        blob(cr, {{10.0 + i * 20, 34},
                  {18.0 + i * 20, 10.0 + (i % 2) * 8},
                  {34.0 + i * 20, 14},
                  {40.0 + i * 20, 36}});
        p.paint(hex(kClothes[i]), 24 + i * 20, 24, 16);
    }
    pathPolygon(cr, {{2, 30}, {98, 30}, {88, p.h - 3}, {12, p.h - 3}});
    p.paint(hex("#FBF7EE"), 50, p.h / 2, 50);
    // The slots of the whole grid are gathered into one path and filled once. Columns run 16, 30,
    // 44, 58, 72, so the last slot ends at 80, and the rows stop 10 units short of the floor.
    for (double y = 44; y < p.h - 10; y += 14) {
        for (double x = 16; x < 84; x += 14) {
            rrect(cr, x, y, 8, 6, 2);
        }
    }
    fill(cr, hex("#C8D6DE"));
    rrect(cr, 0, 26, 100, 10, 4);
    p.flat(hex("#E9E2D6"));
}

// The handle is laid before the bottle, whose side at column 80 covers both of its ends, at
// columns 60 and 74. Drawn later, the ends would lie on the bottle's front.
void detergent(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color c = hex("#7EC3F0");
    rrect(cr, 30, 4, 30, 20, 4);
    p.flat(hex("#F28C8C"));
    pathCurve(cr, {{60, 30}, {88, 30}, {90, 60}, {74, 70}});
    p.line(p.lw * 5);
    pathCurve(cr, {{60, 30}, {88, 30}, {90, 60}, {74, 70}});
    stroke(cr, c.darker(0.1), p.lw * 3);
    rrect(cr, 10, 20, 70, p.h - 24, 14);
    p.paint(c, 45, p.h / 2, 40);
    rrect(cr, 18, p.h * 0.4, 54, p.h * 0.3, 8);
    p.flat(hex("#FBF4EA"));
    for (int k = 0; k < 3; ++k) {
        pathEllipse(cr, 32 + k * 13, p.h * 0.55 - (k % 2) * 6, 5, 5);
    }
    stroke(cr, c, p.lw);
}

// The height less a margin of 4 at top and bottom is shared by four towels, laid from the floor
// up. At a height of 108 each is 25 tall and they start on rows 79, 54, 29 and 4.
void towels(const Pen& p) {
    cairo_t* cr = p.cr;
    static constexpr const char* kTowels[] = {"#A9CFEA", "#FBF4EA", "#F2A7A7", "#C5E3B4"};
    for (int i = 0; i < 4; ++i) {
        const double y = p.h - 4 - (i + 1) * (p.h - 8) / 4;
        // Odd towels start 4 further right and are 4 narrower, so the right edges all stay at 94
        // and only the left, folded side looks uneven.
        const double inset = (i % 2) * 4;
        rrect(cr, 6 + inset, y, 88 - inset, (p.h - 8) / 4, 8);
        p.paint(hex(kTowels[i]), 50, y + 8, 44);
        pathLine(cr, 14 + inset, y + (p.h - 8) / 8, 86, y + (p.h - 8) / 8);
        stroke(cr, hex(kTowels[i]).darker(0.15), p.lw * 0.6);
    }
}

// Legs, bars and cloth are laid from back to front. Both legs get their ink before either gets its
// colour, so no ink from one can cover the other's metal.
void dryingRack(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color metal = hex("#B9C4CC");
    pathLine(cr, 14, 20, 30, p.h - 4);
    pathLine(cr, 86, 20, 70, p.h - 4);
    p.line(p.lw * 3);
    pathLine(cr, 14, 20, 30, p.h - 4);
    pathLine(cr, 86, 20, 70, p.h - 4);
    stroke(cr, metal, p.lw * 1.5);
    // Each bar is finished, ink then metal, before the next begins. Both lie over the legs, and
    // the sheet starts on the first bar's row, 20, while the towel starts on the second's, 34.
    for (double y : {20.0, 34.0}) {
        pathLine(cr, 6, y, 94, y);
        p.line(p.lw * 2.4);
        pathLine(cr, 6, y, 94, y);
        stroke(cr, metal, p.lw);
    }
    // A sheet and a towel hung over the bars.
    cairo_move_to(cr, 8, 20);
    cairo_line_to(cr, 56, 20);
    cairo_line_to(cr, 58, p.h * 0.78);
    cairo_curve_to(cr, 40, p.h * 0.82, 24, p.h * 0.74, 6, p.h * 0.8);
    cairo_close_path(cr);
    p.paint(hex("#FBF7EE"), 30, p.h * 0.4, 40);
    pathPolygon(cr, {{60, 34}, {92, 34}, {94, p.h * 0.6}, {62, p.h * 0.62}});
    p.paint(hex("#F6D28F"), 76, p.h * 0.4, 24);
    for (double y : {p.h * 0.5, p.h * 0.55}) {
        pathLine(cr, 64, y, 92, y - 1);
    }
    stroke(cr, hex("#E8766A"), p.lw * 0.8);
}

// Every sock is drawn from one shape around its own origin, toe to the right, and only its placing
// differs.
void sockPile(const Pen& p) {
    cairo_t* cr = p.cr;
    static constexpr const char* kSocks[] = {"#F2A7A7", "#A9CFEA", "#F6D28F", "#CDB8E6", "#C5E3B4"};
    // Socks lying in a heap on the floor, the bottom row first.
    const double spots[][4] = {{24, 12, 0.1, 1},
                               {60, 12, -0.15, -1},
                               {84, 14, 0.3, -1},
                               {40, 28, -0.25, 1},
                               {66, 30, 0.2, -1}};
    // A row of the table holds the column, the distance above the floor, the turn in radians and
    // the mirror factor. The two socks further up come last, so they lie on top of the first
    // three.
    for (int i = 0; i < 5; ++i) {
        cairo_save(cr);
        cairo_translate(cr, spots[i][0], p.h - spots[i][1]);
        cairo_rotate(cr, spots[i][2]);
        // The scale comes after the turn in the code, so it acts on the sock first. A factor of -1
        // flips the toe to the left and the result is then turned, so the angle keeps its meaning
        // for mirrored socks.
        cairo_scale(cr, spots[i][3], 1);
        cairo_move_to(cr, -22, -8);
        cairo_line_to(cr, 8, -8);
        cairo_curve_to(cr, 20, -8, 24, 8, 12, 9);
        cairo_line_to(cr, -22, 9);
        cairo_close_path(cr);
        p.paint(hex(kSocks[i]), 0, 0, 22);
        rrect(cr, -22, -8, 8, 17, 2);
        p.flat(hex("#FBF4EA"));
        cairo_restore(cr);
    }
}

// Uses the same box as travelTrunk with the shoulder on row 30, so the upper band is centred near
// that row to hide the seam. The scarf starts on row 30 too and is drawn last, so it hangs out
// over the band and the front.
void oldTrunk(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color c = hex("#A46F54");
    domedBox(p, 30, 4, c);
    for (double y : {30.0, p.h - 16}) {
        rrect(cr, 2, y - 3, 96, 8, 2);
        p.flat(hex("#8E7A62"));
    }
    for (double x : {16.0, 50.0, 84.0}) {
        for (double y : {40.0, p.h - 26}) {
            pathEllipse(cr, x, y, 3, 3);
            p.flat(hex("#E8C36E"));
        }
    }
    rrect(cr, 42, 26, 16, 20, 3);
    p.flat(hex("#E8C36E"));
    // A scarf hanging out of the lid.
    pathCurvedBand(cr, {{66, 30}, {70, 44}, {64, 56}, {70, 66}},
                   {{80, 64}, {76, 54}, {82, 44}, {78, 30}});
    p.flat(hex("#9CC3E6"));
}

void dressForm(const Pen& p) {
    cairo_t* cr = p.cr;
    rrect(cr, 46, p.h * 0.55, 8, p.h * 0.4, 3);
    p.flat(hex("#8E6A4A"));
    pathLine(cr, 50, p.h * 0.9, 22, p.h - 4);
    pathLine(cr, 50, p.h * 0.9, 78, p.h - 4);
    pathLine(cr, 50, p.h * 0.9, 50, p.h - 4);
    p.line(p.lw * 2.4);
    cairo_move_to(cr, 36, 12);
    // The body is mirrored about column 50: each x on the left has its partner at 100 - x on the
    // right, such as 10 and 90 or 26 and 74. Change both sides together or the form turns
    // lopsided.
    cairo_curve_to(cr, 10, 16, 12, 40, 26, 56);
    cairo_curve_to(cr, 32, 66, 18, 84, 20, p.h * 0.58);
    cairo_line_to(cr, 80, p.h * 0.58);
    cairo_curve_to(cr, 82, 84, 68, 66, 74, 56);
    cairo_curve_to(cr, 88, 40, 90, 16, 64, 12);
    cairo_close_path(cr);
    p.paint(hex("#F3D9C4"), 50, 50, 45);
    rrect(cr, 42, 2, 16, 12, 4);
    p.flat(hex("#8E6A4A"));
    // A lace shawl draped over one shoulder.
    pathCurvedBand(cr, {{30, 14}, {50, 20}, {70, 40}, {78, 70}},
                   {{64, 74}, {56, 50}, {40, 34}, {22, 26}});
    p.flat(hex("#CDB8E6"));
    // The dots climb with the shawl's edge, one row for each column: (70, 62), (60, 52), (50, 42)
    // and (40, 32).
    for (double x = 70; x > 30; x -= 10) {
        pathEllipse(cr, x, 62 - (70 - x) * 1.0, 3, 3);
    }
    fill(cr, hex("#F3E6FA"));
}

// Rocker, legs, body, neck and head are laid in that order, so each covers the joint of the one
// before.
void rockingHorse(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color body = hex("#F3E3C3");
    pathCurve(cr, {{2, p.h - 20}, {30, p.h - 2}, {70, p.h - 2}, {98, p.h - 20}});
    inkedLine(p, hex("#C0604E"), p.lw * 2.4);
    for (double x : {28.0, 72.0}) {
        // The feet spread 6 units outwards, left for the leg at 28 and right for the one at 72.
        // The next loop repeats these lines for the colour and must keep the same ends.
        pathLine(cr, x, 52, x + (x < 50 ? -6 : 6), p.h - 14);
    }
    p.line(p.lw * 3.4);
    for (double x : {28.0, 72.0}) {
        pathLine(cr, x, 52, x + (x < 50 ? -6 : 6), p.h - 14);
    }
    stroke(cr, body.darker(0.1), p.lw * 2);
    pathEllipse(cr, 52, 48, 34, 16);
    p.paint(body, 52, 48, 34);
    pathCurvedBand(cr, {{22, 44}, {14, 30}, {12, 16}, {20, 8}},
                   {{34, 14}, {30, 24}, {32, 34}, {36, 40}});
    p.paint(body, 24, 26, 16);
    pathEllipse(cr, 12, 16, 11, 8, 0.4);
    p.paint(body, 12, 16, 11);
    pathEllipse(cr, 20, 12, 2.5, 2.5);
    fill(cr, p.ink);
    // The mane follows the neck's rear edge and is drawn after the neck, so it lies over that
    // outline.
    pathCurve(cr, {{26, 8}, {36, 14}, {36, 28}, {38, 40}});
    inkedLine(p, hex("#E8766A"), p.lw * 2.4);
    rrect(cr, 44, 34, 22, 10, 4);
    p.flat(hex("#7EC3F0"));
    pathCurve(cr, {{86, 44}, {96, 48}, {96, 62}, {92, 68}});
    p.line(p.lw * 3);
}

void dustSheet(const Pen& p) {
    cairo_t* cr = p.cr;
    // A chair under a sheet: the back's hump, the seat, folds to the floor.
    const Polygon sheet = {{4, p.h - 2},  {8, 60},       {20, 44},     {26, 6},
                           {60, 4},       {64, 42},      {90, 46},     {94, p.h - 2},
                           {70, p.h - 8}, {50, p.h - 2}, {28, p.h - 8}};
    // Two smoothing passes instead of blob's usual three, as the outline has to keep the step from
    // the chair's back to its seat and the scallops at the hem.
    blob(cr, sheet, 2);
    p.paint(hex("#F4F1EA"), 40, 40, 55);
    for (double x : {22.0, 46.0, 76.0}) {
        pathCurve(cr, {{x, 50}, {x - 2, 70}, {x + 4, 90}, {x, p.h - 8}});
    }
    stroke(cr, hex("#D8D2C6"), p.lw);
    // The feet are drawn after the sheet, or its hem, which reaches p.h - 2, would cover them.
    for (double x : {10.0, 88.0}) {
        rrect(cr, x - 3, p.h - 4, 6, 4, 1);
        p.flat(hex("#8E6A4A"));
    }
}

void leaningFrame(const Pen& p) {
    cairo_t* cr = p.cr;
    cairo_save(cr);
    // Moves the origin to the middle of the frame's foot, so the turn of -0.08 radians pivots on
    // the floor and tips the top to the left, about 12 units at a height of 150. From here on rows
    // are negative and count up from the floor.
    cairo_translate(cr, 50, p.h - 4);
    cairo_rotate(cr, -0.08);
    rrect(cr, -44, -p.h + 12, 88, p.h - 12, 4);
    p.paint(hex("#C9A05E"), 0, -p.h / 2, 50);
    // The opening is 10 units inside the frame on all four sides: -44 to -34, -p.h + 12 to -p.h +
    // 22, and 0 to -10.
    rrect(cr, -34, -p.h + 22, 68, p.h - 32, 2);
    fillVertical(cr, -p.h + 22, -10, hex("#A9D3E8"), hex("#E9E2D6"));
    // Drops whatever path is left after the fill, so that the opening's rectangle cannot become
    // part of the hill painted next.
    cairo_new_path(cr);
    pathEllipse(cr, -6, -p.h * 0.36, 26, 14);
    fill(cr, hex("#9CCB94"));
    pathEllipse(cr, 16, -p.h * 0.7, 7, 7);
    fill(cr, hex("#F5D08A"));
    // The opening is outlined only after the hill and the sun are in, so its ink lies over the
    // edges of the picture.
    rrect(cr, -34, -p.h + 22, 68, p.h - 32, 2);
    p.line(p.lw);
    cairo_restore(cr);
}

// The two lower balls are placed from the floor and the head from the top. The head ends at row 60
// and the middle ball starts at p.h - 102, so they touch only up to a height of 162. The scarf on
// rows 56 to 66 is drawn after both to cover the neck.
void snowman(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color snow = hex("#FBFCFF");
    pathEllipse(cr, 50, p.h - 30, 40, 28);
    p.paint(snow, 50, p.h - 30, 40);
    pathEllipse(cr, 50, p.h - 78, 30, 24);
    p.paint(snow, 50, p.h - 78, 30);
    pathEllipse(cr, 50, 40, 22, 20);
    p.paint(snow, 50, 40, 22);
    rrect(cr, 34, 4, 32, 20, 3);
    p.flat(hex("#4A4E5E"));
    rrect(cr, 26, 20, 48, 6, 2);
    p.flat(hex("#4A4E5E"));
    for (double x : {43.0, 57.0}) {
        pathEllipse(cr, x, 36, 2.6, 2.6);
        fill(cr, p.ink);
    }
    pathPolygon(cr, {{50, 42}, {68, 46}, {50, 48}});
    p.flat(hex("#F2A65A"));
    // The scarf, one end hanging.
    rrect(cr, 28, 56, 44, 10, 4);
    p.flat(hex("#E8766A"));
    rrect(cr, 58, 60, 10, 28, 3);
    p.flat(hex("#E8766A"));
    for (double y : {p.h - 84, p.h - 70}) {
        pathEllipse(cr, 50, y, 3, 3);
        fill(cr, p.ink);
    }
    // The arms start at columns 22 and 78, just inside the middle ball's sides at 20 and 80, so no
    // gap shows between them and the snow.
    pathLine(cr, 22, p.h - 82, 4, p.h - 100);
    pathLine(cr, 78, p.h - 82, 96, p.h - 96);
    stroke(cr, hex("#8E6A4A"), p.lw * 1.4);
}

// The runner is one open line that curls back at the front, so it is inked as a line and not
// filled. The posts reach from the runner up into the deck, which is drawn after them and covers
// their tops.
void sled(const Pen& p) {
    cairo_t* cr = p.cr;
    cairo_move_to(cr, 4, p.h - 12);
    cairo_line_to(cr, 84, p.h - 12);
    cairo_curve_to(cr, 100, p.h - 12, 100, p.h - 34, 88, p.h - 34);
    inkedLine(p, hex("#C0604E"), p.lw * 1.8);
    for (double x : {20.0, 64.0}) {
        rrect(cr, x, p.h - 30, 6, 18, 2);
        p.flat(hex("#A87C57"));
    }
    rrect(cr, 6, p.h - 40, 84, 12, 4);
    p.paint(hex("#D6AE80"), 48, p.h - 34, 42);
    // A rope to pull it by.
    pathCurve(cr, {{90, p.h - 34}, {96, p.h - 50}, {86, p.h - 60}, {76, p.h - 58}});
    stroke(cr, hex("#E8C36E"), p.lw);
}

void snowyFir(const Pen& p) {
    cairo_t* cr = p.cr;
    rrect(cr, 44, p.h - 22, 12, 20, 3);
    p.flat(hex("#8E6A4A"));
    // Tiers are laid from the bottom up so that each tip of the lower ones disappears under the
    // next.
    for (int i = 0; i < 3; ++i) {
        // At a height of 126 the tiers stand 30 apart, with bases on rows 108, 78 and 48. Each is
        // 0.45 * 106, about 48, tall, so neighbours overlap by about 18 before their corners are
        // rounded.
        const double base = p.h - 18 - i * (p.h - 30) / 3.2;
        const double half = 46 - i * 11;
        const Polygon tier = {{50 - half, base}, {50, base - (p.h - 20) * 0.45}, {50 + half, base}};
        pathPolygon(cr, smooth(tier, 2));
        p.paint(hex("#6FA890").lighter(0.06 * i), 50, base - 20, half);
        // The snow is a crescent between two curves with shared ends. The upper one rises to base
        // - 11 and the lower one to base - 5, which makes it 6 thick in the middle and pointed at
        // the sides.
        cairo_move_to(cr, 50 - half + 6, base - 2);
        cairo_curve_to(cr, 50 - half / 2, base - 14, 50 + half / 2, base - 14, 50 + half - 6,
                       base - 2);
        cairo_curve_to(cr, 50 + half / 2, base - 6, 50 - half / 2, base - 6, 50 - half + 6,
                       base - 2);
        p.flat(hex("#FBFCFF"));
    }
    pathStar(cr, 50, 8, 8, 3.5, 5);
    p.flat(hex("#F5D04E"));
}

// Stacks logs of radius 13 in a pyramid whose shape comes from the loop limits and not from a
// table.
void firewood(const Pen& p) {
    cairo_t* cr = p.cr;
    const double r = 13;
    int row = 0;
    // Rows are 23 apart, less than a log's 26, so the upper logs sink between the lower ones. At a
    // height of 100 the rows lie at 85, 62 and 39, and the next, at 16, fails the limit of 20.
    for (double y = p.h - r - 2; y > 20; y -= 2 * r - 3, ++row) {
        // Each row starts one radius further in and stops one radius earlier. That gives columns
        // 14, 41, 68, then 27, 54, then 40, and none in a fourth row.
        for (double x = 14 + row * r; x < 100 - 14 - row * r + 1; x += 2 * r + 1) {
            pathEllipse(cr, x, y, r, r);
            p.flat(hex("#C98F5F"));
            pathEllipse(cr, x, y, r * 0.55, r * 0.55);
            stroke(cr, hex("#E8C99A"), p.lw * 0.8);
        }
    }
    // Snow on top.
    cairo_move_to(cr, 30, 26);
    cairo_curve_to(cr, 40, 12, 60, 12, 70, 26);
    cairo_close_path(cr);
    p.flat(hex("#FBFCFF"));
}

void iceSkates(const Pen& p) {
    cairo_t* cr = p.cr;
    // Each skate is 44 wide and the second starts 46 further right, so the pair stays 2 units
    // apart.
    for (double x : {6.0, 52.0}) {
        pathLine(cr, x, p.h - 10, x + 44, p.h - 10);
        p.line(p.lw * 2.4);
        cairo_move_to(cr, x + 4, 10);
        cairo_line_to(cr, x + 22, 10);
        cairo_line_to(cr, x + 24, p.h * 0.55);
        cairo_curve_to(cr, x + 40, p.h * 0.6, x + 44, p.h * 0.7, x + 42, p.h - 18);
        cairo_line_to(cr, x + 2, p.h - 18);
        cairo_close_path(cr);
        p.paint(hex("#FBF4EA"), x + 20, p.h / 2, 24);
        for (double y = 20; y < p.h * 0.55; y += 10) {
            pathLine(cr, x + 8, y, x + 20, y + 4);
        }
        stroke(cr, hex("#E8766A"), p.lw * 0.8);
        // The posts bridge the 8 units between the sole at p.h - 18 and the blade at p.h - 10.
        // They are drawn after the boot so that their tops meet its outline.
        for (double bx : {x + 10, x + 34}) {
            pathLine(cr, bx, p.h - 18, bx, p.h - 10);
        }
        p.line(p.lw);
    }
}

// Head, face and arms have fixed rows, and the trunk takes up the rest: it starts at 54, is p.h -
// 90 tall and so ends at p.h - 36. The legs begin 2 units above that. The height must stay well
// over 90, or the trunk has no size left.
void toyRobot(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color tin = hex("#9FB4C9");
    pathLine(cr, 50, 16, 50, 4);
    p.line(p.lw);
    pathEllipse(cr, 50, 4, 4, 4);
    p.flat(hex("#E8766A"));
    rrect(cr, 26, 16, 48, 34, 8);
    p.paint(tin, 50, 32, 26);
    for (double x : {40.0, 60.0}) {
        pathEllipse(cr, x, 30, 6, 6);
        p.flat(hex("#F5D04E"));
    }
    rrect(cr, 40, 40, 20, 5, 2);
    p.flat(hex("#4A4E5E"));
    rrect(cr, 20, 54, 60, p.h - 90, 8);
    p.paint(tin.darker(0.05), 50, 80, 34);
    rrect(cr, 34, 64, 32, 22, 4);
    p.flat(hex("#E8766A"));
    for (double x : {6.0, 82.0}) {
        rrect(cr, x, 58, 12, 40, 5);
        p.flat(tin.lighter(0.1));
    }
    for (double x : {28.0, 56.0}) {
        rrect(cr, x, p.h - 38, 16, 34, 4);
        p.flat(tin.darker(0.15));
    }
}

void spinningTop(const Pen& p) {
    cairo_t* cr = p.cr;
    rrect(cr, 46, 2, 8, 20, 3);
    p.flat(hex("#A87C57"));
    // Traced twice: filled and banded within its clip, then shaded and outlined.
    const auto body = [&] {
        cairo_move_to(cr, 4, 40);
        cairo_curve_to(cr, 4, 14, 96, 14, 96, 40);
        cairo_curve_to(cr, 96, 60, 60, 76, 50, p.h - 4);
        cairo_curve_to(cr, 40, 76, 4, 60, 4, 40);
        cairo_close_path(cr);
    };
    body();
    fillPreserve(cr, hex("#F5D04E"));
    cairo_save(cr);
    // Uses up the path that the fill had kept, which is why the outline has to be laid again after
    // the restore.
    cairo_clip(cr);
    static constexpr const char* kBands[] = {"#E8766A", "#7EC3F0", "#9CCB6E"};
    // Bands 7 high start on rows 26, 40 and 54, so stripes of the base colour of the same height
    // remain between them. Their full width of 100 relies on the clip for the curved ends.
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, 0, 26 + i * 14, 100, 7);
        fill(cr, hex(kBands[i]));
    }
    cairo_restore(cr);
    body();
    // A fully transparent colour adds nothing of its own, so the bands stay visible while this
    // call puts the shading and the outline over them.
    p.paint({0, 0, 0, 0}, 50, 40, 46);
}

// A row of the table holds the left column and the level. On level 0 a block's top is at p.h - 34,
// on level 2 at p.h - 94, so the tower needs at least that height.
void blockTower(const Pen& p) {
    cairo_t* cr = p.cr;
    static constexpr const char* kBlocks[] = {"#E8766A", "#7EC3F0", "#F5D04E", "#9CCB6E",
                                              "#CDB8E6"};
    const double bs = 30;
    const double spots[][2] = {{6, 0}, {36, 0}, {66, 0}, {20, 1}, {52, 1}, {34, 2}};
    for (int i = 0; i < 6; ++i) {
        const double x = spots[i][0], y = p.h - 4 - (spots[i][1] + 1) * bs;
        // Blocks are drawn 2 smaller than the 30 unit step, which leaves a narrow gap between
        // neighbours. With six blocks and five colours, the remainder gives the last block the
        // first colour again.
        rrect(cr, x, y, bs - 2, bs - 2, 4);
        p.paint(hex(kBlocks[i % 5]), x + bs / 2, y + bs / 2, bs / 2);
        rrect(cr, x + 7, y + 7, bs - 16, bs - 16, 3);
        stroke(cr, hex("#FFFFFF", 0.8), p.lw);
    }
}

void toyBunny(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color fur = hex("#F4F1EA");
    for (double a : {-0.2, 0.2}) {
        cairo_save(cr);
        // One number sets both place and tilt: -0.2 puts the left ear at column 38 leaning left,
        // 0.2 puts the right one at 62 leaning right. The ears end on row 48 at most, and the
        // head, starting at row 40, is drawn later and hides their roots.
        cairo_translate(cr, 50 + a * 60, 46);
        cairo_rotate(cr, a);
        pathEllipse(cr, 0, -22, 10, 24);
        p.paint(fur, 0, -22, 12);
        pathEllipse(cr, 0, -22, 5, 16);
        p.flat(hex("#F7C6D0"));
        cairo_restore(cr);
    }
    pathEllipse(cr, 50, p.h - 32, 34, 30);
    p.paint(fur, 50, p.h - 32, 34);
    pathEllipse(cr, 50, 62, 26, 22);
    p.paint(fur, 50, 62, 26);
    for (double x : {41.0, 59.0}) {
        pathEllipse(cr, x, 58, 3, 3.4);
        fill(cr, p.ink);
    }
    pathEllipse(cr, 50, 68, 4, 3);
    fill(cr, hex("#E8707F"));
    pathPolygon(cr, {{36, 82}, {64, 82}, {50, 90}});
    p.flat(hex("#7EC3F0"));
}

// The shell comes first, then the cord, then the two hoops. The hoops go last because they cover
// the cord's turning points near rows 30 and p.h - 18.
void toyDrum(const Pen& p) {
    cairo_t* cr = p.cr;
    rrect(cr, 8, 26, 84, p.h - 40, 6);
    p.paint(hex("#E8766A"), 50, p.h / 2, 48);
    cairo_move_to(cr, 10, 30);
    // Each step draws one V, 16 wide: down to its middle and up to its end. Five of them lead from
    // 10 to 90, which keeps the cord within the shell's 8 to 92.
    for (int i = 0; i < 5; ++i) {
        cairo_line_to(cr, 10 + (i + 0.5) * 16, p.h - 18);
        cairo_line_to(cr, 10 + (i + 1) * 16, 30);
    }
    stroke(cr, hex("#F5D04E"), p.lw * 1.2);
    for (double y : {28.0, p.h - 14}) {
        pathEllipse(cr, 50, y, 44, 8);
        p.flat(hex("#FBF4EA"));
    }
    for (double a : {-0.5, 0.4}) {
        cairo_save(cr);
        cairo_translate(cr, 50, 20);
        // The pivot at (50, 20) is common to both sticks, so the different angles cross them just
        // above the drum.
        cairo_rotate(cr, a);
        rrect(cr, -3, -20, 6, 24, 3);
        p.flat(hex("#D6AE80"));
        pathEllipse(cr, 0, -20, 5, 5);
        p.flat(hex("#D6AE80"));
        cairo_restore(cr);
    }
}

void wheelbarrow(const Pen& p) {
    cairo_t* cr = p.cr;
    pathLine(cr, 30, p.h * 0.55, 98, p.h * 0.3);
    pathLine(cr, 34, p.h * 0.6, 40, p.h - 4);
    inkedLine(p, hex("#A87C57"), p.lw * 1.8);
    pathEllipse(cr, 14, p.h - 16, 12, 12);
    p.flat(hex("#4A4E5E"));
    pathEllipse(cr, 14, p.h - 16, 4, 4);
    p.flat(hex("#B9C4CC"));
    // Its tub, heaped with leaves.
    for (int i = 0; i < 6; ++i) {
        pathEllipse(cr, 10 + i * 12, 20 + (i % 2) * 6, 12, 9);
        p.flat(hex(i % 2 == 0 ? "#9CCB6E" : "#F2A65A"));
    }
    pathPolygon(cr, {{2, 24}, {84, 24}, {64, p.h * 0.62}, {16, p.h * 0.62}});
    p.paint(hex("#6FA8C8"), 40, 36, 40);
}

// The label spans 0.4 to 0.74 of the height and its emblem is centred on 0.57, the middle of that.
// The soil comes last so that it lies in front of the sack's lower corner.
void compostSack(const Pen& p) {
    cairo_t* cr = p.cr;
    blob(cr, {{8, p.h - 2}, {4, 30}, {16, 6}, {50, 12}, {84, 4}, {96, 30}, {92, p.h - 2}});
    p.paint(hex("#8FA86E"), 50, p.h / 2, 55);
    rrect(cr, 22, p.h * 0.4, 56, p.h * 0.34, 6);
    p.flat(hex("#F3E3C3"));
    pathEllipse(cr, 50, p.h * 0.57, 10, 14);
    p.flat(hex("#9CCB6E"));
    pathLine(cr, 50, p.h * 0.5, 50, p.h * 0.66);
    stroke(cr, hex("#6BAF5E"), p.lw * 0.8);
    // Soil spilling from the open corner.
    pathEllipse(cr, 88, p.h - 4, 14, 5);
    fill(cr, hex("#7A5A44"));
}

void paintTins(const Pen& p) {
    cairo_t* cr = p.cr;
    static constexpr const char* kPaints[] = {"#7EC3F0", "#F28C8C", "#F5D04E"};
    // A row holds the left column, the level and the width. The third tin covers columns 26 to 62
    // on level 1, so it stands across the two below, which cover 6 to 46 and 50 to 94.
    const double tins[][3] = {{6, 0, 40}, {50, 0, 44}, {26, 1, 36}};
    for (int i = 0; i < 3; ++i) {
        const double x = tins[i][0], w = tins[i][2];
        const double y = p.h - 4 - (tins[i][1] + 1) * 40;
        rrect(cr, x, y, w, 38, 4);
        p.paint(hex("#C8D0D8"), x + w / 2, y + 19, w / 2);
        rrect(cr, x + 4, y + 12, w - 8, 16, 2);
        p.flat(hex(kPaints[i]));
        // The drip runs from the top edge to the label in the label's own colour. The lid is
        // painted after it, so the paint seems to come from under the lid.
        pathLine(cr, x + 10, y, x + 10, y + 12);
        stroke(cr, hex(kPaints[i]), p.lw * 1.6);
        pathEllipse(cr, x + w / 2, y + 1, w / 2, 3);
        p.flat(hex("#A9B6C4"));
    }
}

void toolBucket(const Pen& p) {
    // The handles reach 0.04 of the height below their pivots at 0.5, which is below the bucket's
    // rim, so the bucket must be painted after them.
    cairo_t* cr = p.cr;
    // Trowel and fork handles standing out of a zinc bucket.
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 34 + i * 16, p.h * 0.5);
        cairo_rotate(cr, -0.25 + i * 0.25);
        rrect(cr, -4, -p.h * 0.46, 8, p.h * 0.5, 3);
        p.flat(hex(i == 1 ? "#E8766A" : "#A87C57"));
        cairo_restore(cr);
    }
    pathPolygon(cr, {{12, p.h * 0.46}, {88, p.h * 0.46}, {78, p.h - 3}, {22, p.h - 3}});
    p.paint(hex("#B9C4CC"), 50, p.h * 0.7, 40);
    for (double t : {0.6, 0.8}) {
        // The ends move inwards as the bucket narrows: at 0.6 of the height the line runs from
        // 16.8 to 83.2, at 0.8 from 20.8 to 79.2, about 2 units inside the sides each time.
        pathLine(cr, 14 + (t - 0.46) * 20, p.h * t, 86 - (t - 0.46) * 20, p.h * t);
    }
    stroke(cr, hex("#98A6B2"), p.lw);
    rrect(cr, 8, p.h * 0.44, 84, 8, 3);
    p.flat(hex("#C8D0D8"));
}

// The reel covers the tops of the stand's legs, and the rings and the hub are laid over it from
// the outside in. The nozzle ends at column 84, where the hose's curve stops, and covers that end.
void hoseReel(const Pen& p) {
    cairo_t* cr = p.cr;
    pathLine(cr, 20, p.h - 4, 36, p.h * 0.5);
    pathLine(cr, 80, p.h - 4, 64, p.h * 0.5);
    inkedLine(p, hex("#E8766A"), p.lw * 1.8);
    pathEllipse(cr, 50, p.h * 0.45, 40, 40);
    p.paint(hex("#6BAF5E"), 50, p.h * 0.45, 40);
    for (double r : {30.0, 20.0}) {
        pathEllipse(cr, 50, p.h * 0.45, r, r);
        stroke(cr, hex("#4E8F44"), p.lw);
    }
    pathEllipse(cr, 50, p.h * 0.45, 8, 8);
    p.flat(hex("#E8766A"));
    // The hose's end hanging off the reel, its nozzle on the floor.
    pathCurve(cr, {{86, p.h * 0.5}, {98, p.h * 0.7}, {96, p.h - 10}, {84, p.h - 8}});
    inkedLine(p, hex("#6BAF5E"), p.lw * 2);
    rrect(cr, 66, p.h - 13, 18, 9, 3);
    p.flat(hex("#F5D04E"));
}

// The cloth's outline is laid twice with the same numbers, once to paint it and once as the clip
// for the checks. A change to one must be made to the other, or the pattern leaves the cloth.
void cafeTable(const Pen& p) {
    cairo_t* cr = p.cr;
    rrect(cr, 46, 30, 8, p.h - 40, 3);
    p.flat(hex("#4A4E5E"));
    pathEllipse(cr, 50, p.h - 6, 24, 5);
    p.flat(hex("#4A4E5E"));
    // Its cloth hangs low at the front.
    cairo_move_to(cr, 4, 26);
    cairo_line_to(cr, 96, 26);
    cairo_curve_to(cr, 98, 50, 96, 62, 90, 70);
    cairo_curve_to(cr, 70, 76, 30, 76, 10, 70);
    cairo_curve_to(cr, 4, 62, 2, 50, 4, 26);
    cairo_close_path(cr);
    p.paint(hex("#FBF4EA"), 50, 46, 50);
    cairo_save(cr);
    cairo_move_to(cr, 4, 26);
    cairo_line_to(cr, 96, 26);
    cairo_curve_to(cr, 98, 50, 96, 62, 90, 70);
    cairo_curve_to(cr, 70, 76, 30, 76, 10, 70);
    cairo_curve_to(cr, 4, 62, 2, 50, 4, 26);
    cairo_clip(cr);
    for (double x = 4; x < 100; x += 16) {
        cairo_rectangle(cr, x, 20, 8, 60);
    }
    for (double y = 30; y < 80; y += 16) {
        cairo_rectangle(cr, 0, y, 100, 8);
    }
    // All stripes are filled in a single call. With a see-through colour this tints the crossings
    // only once; filling the stripes one by one would darken every crossing.
    fill(cr, hex("#E8766A", 0.35));
    cairo_restore(cr);
    // The table top comes after the cloth and hides its straight upper edge on row 26; the cup and
    // the vase are then placed on it.
    pathEllipse(cr, 50, 26, 46, 6);
    p.flat(hex("#FBF4EA"));
    pathEllipse(cr, 34, 18, 9, 6);
    p.flat(hex("#FBF4EA"));
    rrect(cr, 60, 8, 10, 18, 4);
    p.flat(hex("#A9D3E8"));
    pathEllipse(cr, 65, 6, 6, 4);
    p.flat(hex("#F28C8C"));
}

// Both sides and both legs go into one path, so all the ink is down before any colour. The seat is
// painted last and covers the gap between the back, which ends at 0.55 of the height, and the
// legs, which start at 0.6.
void bistroChair(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color iron = hex("#3E5A50");
    pathCurve(cr, {{22, 6}, {18, 30}, {20, 50}, {24, p.h * 0.55}});
    pathCurve(cr, {{78, 6}, {82, 30}, {80, 50}, {76, p.h * 0.55}});
    pathLine(cr, 26, p.h * 0.6, 16, p.h - 4);
    pathLine(cr, 74, p.h * 0.6, 84, p.h - 4);
    p.line(p.lw * 3);
    pathCurve(cr, {{22, 6}, {18, 30}, {20, 50}, {24, p.h * 0.55}});
    pathCurve(cr, {{78, 6}, {82, 30}, {80, 50}, {76, p.h * 0.55}});
    pathLine(cr, 26, p.h * 0.6, 16, p.h - 4);
    pathLine(cr, 74, p.h * 0.6, 84, p.h - 4);
    stroke(cr, iron, p.lw * 1.6);
    // The rails are finished one at a time over the coloured frame, so their ink crosses the
    // uprights and they read as lying in front.
    for (double y : {14.0, 30.0}) {
        pathCurve(cr, {{22, y}, {40, y + 8}, {60, y + 8}, {78, y}});
        p.line(p.lw * 2.6);
        pathCurve(cr, {{22, y}, {40, y + 8}, {60, y + 8}, {78, y}});
        stroke(cr, iron, p.lw * 1.2);
    }
    pathEllipse(cr, 50, p.h * 0.57, 36, 8);
    p.paint(hex("#F2A65A"), 50, p.h * 0.57, 36);
}

// Spout and handle are drawn first because the belly hides their inner parts: the spout starts at
// column 74 and the belly reaches to 80. The handle is a whole ellipse from 6 to 30, of which the
// belly, from 16, leaves only the left part showing.
void teapot(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color c = hex("#A9D3E8");
    pathCurve(cr, {{74, p.h * 0.55}, {90, p.h * 0.5}, {92, p.h * 0.3}, {98, p.h * 0.24}});
    p.line(p.lw * 5);
    pathCurve(cr, {{74, p.h * 0.55}, {90, p.h * 0.5}, {92, p.h * 0.3}, {98, p.h * 0.24}});
    stroke(cr, c, p.lw * 3);
    pathEllipse(cr, 18, p.h * 0.55, 12, 16);
    p.line(p.lw * 4);
    pathEllipse(cr, 18, p.h * 0.55, 12, 16);
    stroke(cr, c, p.lw * 2);
    pathEllipse(cr, 48, p.h * 0.6, 32, p.h * 0.36);
    p.paint(c, 48, p.h * 0.6, 32);
    for (int i = 0; i < 3; ++i) {
        pathHeart(cr, 34 + i * 14, p.h * 0.62, 4);
    }
    fill(cr, hex("#FBF4EA"));
    pathEllipse(cr, 48, p.h * 0.26, 18, 6);
    p.flat(c.darker(0.1));
    pathEllipse(cr, 48, p.h * 0.18, 6, 5);
    p.flat(c.darker(0.2));
}

// The handle is a full ellipse centred at x + 34 and the cup ends at x + 36, so after the cup is
// painted only the outer part, up to x + 42, is left. The second cup starts 48 further right.
void coffeeCups(const Pen& p) {
    cairo_t* cr = p.cr;
    for (int i = 0; i < 2; ++i) {
        const double x = 8 + i * 48;
        pathEllipse(cr, x + 18, p.h - 8, 24, 6);
        p.flat(hex("#FBF4EA"));
        pathEllipse(cr, x + 34, p.h - 30, 8, 10);
        p.line(p.lw * 3.4);
        pathEllipse(cr, x + 34, p.h - 30, 8, 10);
        stroke(cr, hex("#FBF4EA"), p.lw * 1.6);
        cairo_move_to(cr, x, p.h - 46);
        cairo_line_to(cr, x + 36, p.h - 46);
        cairo_curve_to(cr, x + 36, p.h - 16, x + 30, p.h - 12, x + 18, p.h - 12);
        cairo_curve_to(cr, x + 6, p.h - 12, x, p.h - 16, x, p.h - 46);
        cairo_close_path(cr);
        p.paint(hex(i == 0 ? "#FBF4EA" : "#F2B8A8"), x + 18, p.h - 30, 18);
        pathEllipse(cr, x + 18, p.h - 46, 18, 4);
        p.flat(hex("#A87C57"));
        // Steam.
        pathCurve(cr,
                  {{x + 14, p.h - 54}, {x + 6, p.h - 64}, {x + 22, p.h - 72}, {x + 14, p.h - 84}});
        stroke(cr, hex("#FFFFFF", 0.9), p.lw * 1.2);
    }
}

void croissants(const Pen& p) {
    cairo_t* cr = p.cr;
    pathEllipse(cr, 50, p.h - 10, 48, 8);
    p.flat(hex("#FBF4EA"));
    for (int i = 0; i < 3; ++i) {
        // Only the middle croissant is raised, by 12 units. It is drawn before the right one, so
        // it rests on the left one and is partly covered by the right.
        const double x = 26 + i * 24, y = p.h - 22 - (i == 1 ? 12 : 0);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_move_to(cr, -22, 4);
        // Two curves with common ends make the crescent. The upper one peaks at -12.5 and the
        // lower one at -0.5, so it is 12 thick in the middle and pointed at the tips, and the cuts
        // from -1 to -12 just fit.
        cairo_curve_to(cr, -18, -18, 18, -18, 22, 4);
        cairo_curve_to(cr, 12, -2, -12, -2, -22, 4);
        cairo_close_path(cr);
        p.paint(hex("#E6A55A"), 0, -6, 20);
        for (double k : {-8.0, 0.0, 8.0}) {
            pathLine(cr, k, -1, k * 1.2, -12);
        }
        stroke(cr, hex("#C0803E"), p.lw * 0.7);
        cairo_restore(cr);
    }
}

void amphora(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color clay = hex("#D98A5E");
    // The factor s mirrors a handle about column 50, so one set of offsets serves both sides: 14
    // gives columns 36 and 64, 40 gives 10 and 90.
    for (double s : {-1.0, 1.0}) {
        pathCurve(cr, {{50 + s * 14, 18}, {50 + s * 40, 14}, {50 + s * 40, 40}, {50 + s * 26, 50}});
        p.line(p.lw * 3.6);
        pathCurve(cr, {{50 + s * 14, 18}, {50 + s * 40, 14}, {50 + s * 40, 40}, {50 + s * 26, 50}});
        stroke(cr, clay, p.lw * 1.8);
    }
    cairo_move_to(cr, 38, 8);
    cairo_line_to(cr, 62, 8);
    // The outline goes down the right side and up the left with mirrored columns, such as 96 and 4
    // or 86 and 14. The foot painted last covers its flat lower end at p.h - 10.
    cairo_curve_to(cr, 60, 30, 96, 50, 86, p.h * 0.7);
    cairo_curve_to(cr, 80, p.h * 0.85, 62, p.h - 14, 58, p.h - 10);
    cairo_line_to(cr, 42, p.h - 10);
    cairo_curve_to(cr, 38, p.h - 14, 20, p.h * 0.85, 14, p.h * 0.7);
    cairo_curve_to(cr, 4, 50, 40, 30, 38, 8);
    cairo_close_path(cr);
    p.paint(clay, 50, p.h * 0.55, 45);
    pathCurve(cr, {{18, p.h * 0.52}, {40, p.h * 0.56}, {60, p.h * 0.56}, {82, p.h * 0.52}});
    pathCurve(cr, {{16, p.h * 0.66}, {40, p.h * 0.7}, {60, p.h * 0.7}, {84, p.h * 0.66}});
    stroke(cr, hex("#4A3439"), p.lw * 2.4);
    // The dots lie at 0.6 of the height, between the two dark bands, and run from 26 to 74, evenly
    // about the middle.
    for (double x = 26; x < 80; x += 12) {
        pathEllipse(cr, x, p.h * 0.6, 3, 3);
    }
    fill(cr, hex("#F5E0B8"));
    rrect(cr, 32, p.h - 12, 36, 9, 3);
    p.flat(clay.darker(0.1));
}

// Built upwards from the plinth so that every joint is covered: the neck overlaps the shoulders,
// which peak at 0.4 of the height, and the head covers the neck's top at 0.3. The curls, eyes and
// laurel need the head to be there first.
void marbleBust(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color marble = hex("#F1ECE4");
    rrect(cr, 20, p.h * 0.62, 60, p.h * 0.38 - 4, 4);
    p.paint(hex("#C9BFB0"), 50, p.h * 0.8, 30);
    rrect(cr, 14, p.h * 0.6, 72, 10, 3);
    p.flat(hex("#D8CFC2"));
    cairo_move_to(cr, 16, p.h * 0.6);
    cairo_curve_to(cr, 16, p.h * 0.44, 34, p.h * 0.4, 50, p.h * 0.4);
    cairo_curve_to(cr, 66, p.h * 0.4, 84, p.h * 0.44, 84, p.h * 0.6);
    cairo_close_path(cr);
    p.paint(marble, 50, p.h * 0.5, 36);
    rrect(cr, 42, p.h * 0.3, 16, p.h * 0.14, 6);
    p.flat(marble.darker(0.05));
    pathEllipse(cr, 50, p.h * 0.2, 22, 26);
    p.paint(marble, 50, p.h * 0.2, 24);
    // Curls and a laurel.
    for (int k = 0; k < 5; ++k) {
        pathEllipse(cr, 32 + k * 9, p.h * 0.1, 6, 5);
    }
    p.flat(marble.darker(0.08));
    for (double x : {42.0, 58.0}) {
        pathLine(cr, x - 4, p.h * 0.2, x + 4, p.h * 0.2);
    }
    p.line(p.lw * 0.8);
    for (int k = 0; k < 4; ++k) {
        pathEllipse(cr, 28 + k * 4, p.h * 0.06 + k * 6, 4, 2, 0.8);
    }
    fill(cr, hex("#9CCB94"));
}

// The rope is drawn before the posts, which hide its ends on columns 12 and 88. The knobs and feet
// then cover the posts' own ends.
void velvetRope(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color brass = hex("#E8C36E");
    pathCurve(cr, {{12, 18}, {30, 56}, {70, 56}, {88, 18}});
    p.line(p.lw * 4);
    pathCurve(cr, {{12, 18}, {30, 56}, {70, 56}, {88, 18}});
    stroke(cr, hex("#C0404E"), p.lw * 2.6);
    for (double x : {12.0, 88.0}) {
        rrect(cr, x - 5, 12, 10, p.h - 22, 4);
        p.paint(brass, x, p.h / 2, 10);
        pathEllipse(cr, x, 10, 8, 8);
        p.paint(brass, x, 10, 8);
        pathEllipse(cr, x, p.h - 8, 14, 5);
        p.flat(brass.darker(0.1));
    }
}

// Painted from the inside out: cushion and crown stand on the base's top edge at 0.55 of the
// height, and the pane goes over them. It must stay see-through, and it must come later, for the
// crown to appear behind glass.
void glassCase(const Pen& p) {
    cairo_t* cr = p.cr;
    rrect(cr, 8, p.h * 0.55, 84, p.h * 0.45 - 4, 4);
    p.paint(hex("#B98963"), 50, p.h * 0.75, 45);
    // The treasure inside: a crown on a cushion.
    rrect(cr, 30, p.h * 0.42, 40, p.h * 0.13, 6);
    p.flat(hex("#C0404E"));
    pathPolygon(cr, {{34, p.h * 0.42},
                     {34, p.h * 0.26},
                     {42, p.h * 0.34},
                     {50, p.h * 0.22},
                     {58, p.h * 0.34},
                     {66, p.h * 0.26},
                     {66, p.h * 0.42}});
    p.flat(hex("#F5D04E"));
    rrect(cr, 10, 6, 80, p.h * 0.55 - 6, 4);
    // Keeps the path so that the line after it outlines the same pane without laying it again.
    fillPreserve(cr, hex("#D5ECF6", 0.35));
    p.line(p.lw);
    pathLine(cr, 18, 14, 34, 30);
    pathLine(cr, 18, 28, 26, 36);
    stroke(cr, hex("#FFFFFF", 0.9), p.lw * 1.2);
}

// The spear comes first so that the right arm, which ends on its column 88, lies over it. The
// breastplate then covers the legs' tops from 0.6 to 0.64 of the height.
void suitOfArmour(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color steel = hex("#B9C4CC");
    // A spear held upright at its side.
    pathLine(cr, 88, 4, 88, p.h - 4);
    inkedLine(p, hex("#A87C57"), p.lw * 1.4);
    pathPolygon(cr, {{82, 14}, {88, 0}, {94, 14}});
    p.flat(steel);
    for (double x : {34.0, 52.0}) {
        rrect(cr, x, p.h * 0.6, 16, p.h * 0.4 - 12, 5);
        p.paint(steel, x + 8, p.h * 0.8, 10);
        rrect(cr, x - 4, p.h - 14, 22, 10, 4);
        p.flat(steel.darker(0.1));
    }
    rrect(cr, 26, p.h * 0.24, 48, p.h * 0.4, 14);
    p.paint(steel, 50, p.h * 0.4, 30);
    for (double x : {14.0, 74.0}) {
        rrect(cr, x, p.h * 0.26, 14, p.h * 0.3, 6);
        p.paint(steel.darker(0.05), x + 7, p.h * 0.4, 8);
    }
    // Centre 0.14 and half height 0.1 make the helmet end at 0.24 of the height, exactly where the
    // breastplate begins, and start at 0.04, where the plume is attached.
    pathEllipse(cr, 50, p.h * 0.14, 18, p.h * 0.1);
    p.paint(steel, 50, p.h * 0.14, 18);
    rrect(cr, 36, p.h * 0.12, 28, 4, 1);
    p.flat(hex("#4A4E5E"));
    pathCurve(cr, {{50, p.h * 0.04}, {60, -2}, {70, 2}, {72, 8}});
    inkedLine(p, hex("#E8766A"), p.lw * 2);
}

void bannerPole(const Pen& p) {
    cairo_t* cr = p.cr;
    rrect(cr, 20, 4, 8, p.h - 8, 3);
    p.flat(hex("#8E6A4A"));
    pathEllipse(cr, 24, 4, 6, 6);
    p.flat(hex("#F5D04E"));
    rrect(cr, 6, p.h - 12, 36, 10, 3);
    p.flat(hex("#8E6A4A"));
    // The cloth begins at column 28, the pole's right edge (20 + 8), and returns to it, so its
    // closing line runs along the pole.
    cairo_move_to(cr, 28, 14);
    cairo_curve_to(cr, 60, 10, 80, 22, 96, 16);
    cairo_line_to(cr, 92, p.h * 0.55);
    cairo_line_to(cr, 70, p.h * 0.48);
    cairo_line_to(cr, 50, p.h * 0.6);
    cairo_curve_to(cr, 40, p.h * 0.56, 34, p.h * 0.54, 28, p.h * 0.56);
    cairo_close_path(cr);
    p.paint(hex("#5E8FB5"), 60, p.h * 0.3, 40);
    pathStar(cr, 62, p.h * 0.3, 14, 6, 5);
    p.flat(hex("#F5D04E"));
}

// The stand is an open line with its peak on row 20, behind the shield, so only its feet show
// below. The upright stripe stops at 0.76 of the height, short of the shield's tip at 0.82.
void shieldStand(const Pen& p) {
    cairo_t* cr = p.cr;
    cairo_move_to(cr, 20, p.h - 4);
    cairo_line_to(cr, 50, 20);
    cairo_line_to(cr, 80, p.h - 4);
    inkedLine(p, hex("#A87C57"), p.lw * 1.6);
    cairo_move_to(cr, 10, 10);
    cairo_line_to(cr, 90, 10);
    cairo_curve_to(cr, 90, p.h * 0.5, 70, p.h * 0.72, 50, p.h * 0.82);
    cairo_curve_to(cr, 30, p.h * 0.72, 10, p.h * 0.5, 10, 10);
    cairo_close_path(cr);
    p.paint(hex("#C0604E"), 50, p.h * 0.4, 45);
    pathLine(cr, 50, 14, 50, p.h * 0.76);
    pathLine(cr, 16, p.h * 0.32, 84, p.h * 0.32);
    stroke(cr, hex("#F5D04E"), p.lw * 3);
}

void cannon(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color iron = hex("#5E6678");
    cairo_save(cr);
    cairo_translate(cr, 40, p.h * 0.5);
    // A negative turn lifts the muzzle on the right by about 14 degrees. The bands and the mouth
    // are laid in the same frame, so they follow the barrel; the restore then lets the carriage
    // and the wheel be drawn level.
    cairo_rotate(cr, -0.25);
    rrect(cr, -36, -16, 96, 32, 14);
    p.paint(iron, 10, 0, 40);
    for (double x : {-20.0, 20.0, 52.0}) {
        rrect(cr, x, -18, 6, 36, 2);
        p.flat(iron.darker(0.1));
    }
    pathEllipse(cr, 60, 0, 6, 16);
    p.flat(hex("#2E3440"));
    cairo_restore(cr);
    rrect(cr, 10, p.h * 0.52, 60, 16, 4);
    p.flat(hex("#A87C57"));
    pathEllipse(cr, 40, p.h - 22, 18, 18);
    p.paint(hex("#A87C57"), 40, p.h - 22, 18);
    pathEllipse(cr, 40, p.h - 22, 5, 5);
    p.flat(iron);
    // The two lower balls are 14 apart, twice their radius, so they just touch. The third sits
    // midway and 12 higher, almost exactly where a ball of that size would rest between them.
    for (double x : {78.0, 92.0}) {
        pathEllipse(cr, x, p.h - 10, 7, 7);
        p.paint(iron, x, p.h - 10, 7);
    }
    pathEllipse(cr, 85, p.h - 22, 7, 7);
    p.paint(iron, 85, p.h - 22, 7);
}

// The straw body covers the crossing of post and arms, and the head covers the post's top on row
// 20. The target's rings are centred on the middle of the body, between 0.28 and 0.7 of the
// height.
void trainingDummy(const Pen& p) {
    cairo_t* cr = p.cr;
    rrect(cr, 45, 20, 10, p.h - 24, 3);
    p.flat(hex("#8E6A4A"));
    rrect(cr, 6, p.h * 0.3, 88, 10, 3);
    p.flat(hex("#8E6A4A"));
    blob(cr, {{26, p.h * 0.28}, {74, p.h * 0.28}, {80, p.h * 0.7}, {20, p.h * 0.7}});
    p.paint(hex("#E8D28A"), 50, p.h * 0.5, 36);
    for (double y = p.h * 0.36; y < p.h * 0.68; y += 10) {
        pathLine(cr, 26, y, 74, y + 2);
    }
    stroke(cr, hex("#C9A85E"), p.lw * 0.7);
    pathEllipse(cr, 50, p.h * 0.5, 12, 12);
    p.flat(hex("#E8766A"));
    pathEllipse(cr, 50, p.h * 0.5, 5, 5);
    p.flat(hex("#FBF4EA"));
    pathEllipse(cr, 50, 16, 16, 16);
    p.paint(hex("#E8D28A"), 50, 16, 16);
    rrect(cr, 30, p.h - 10, 40, 8, 3);
    p.flat(hex("#8E6A4A"));
}

// The handle's arc ends on row 34, four units below the rim, and the bucket drawn after it hides
// those ends. The water comes last so that it covers the rim's straight edge.
void woodenBucket(const Pen& p) {
    cairo_t* cr = p.cr;
    cairo_new_sub_path(cr);
    cairo_arc(cr, 50, 34, 34, kPi, 2 * kPi);
    p.line(p.lw * 2);
    pathPolygon(cr, {{12, 30}, {88, 30}, {80, p.h - 3}, {20, p.h - 3}});
    p.paint(hex("#C98F5F"), 50, p.h * 0.6, 42);
    for (double x = 24; x < 80; x += 12) {
        // The staves lean towards the middle as they go down, by a tenth of their distance from
        // column 50: the one at 24 moves 2.6 to the right and the one at 72 moves 2.2 to the left.
        pathLine(cr, x, 32, x + (x - 50) * -0.1, p.h - 5);
    }
    stroke(cr, hex("#A87247"), p.lw * 0.6);
    for (double y : {44.0, p.h - 16}) {
        pathLine(cr, 14, y, 86, y);
        p.line(p.lw * 3);
        pathLine(cr, 14, y, 86, y);
        stroke(cr, hex("#9AA3AD"), p.lw * 1.6);
    }
    pathEllipse(cr, 50, 30, 38, 6);
    p.flat(hex("#7CC3DE"));
}

void coral(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color pink = hex("#F28C8C");
    // Lays the curve twice, in ink at w + 2 line widths and then in colour at w, which leaves a
    // rim of exactly one line width at any thickness. Both control points lie at mid-height, above
    // or below their own end, so a branch starts and ends upright.
    auto branch = [&](double x0, double y0, double x1, double y1, double w) {
        pathCurve(cr, {{x0, y0}, {x0, (y0 + y1) / 2}, {x1, (y0 + y1) / 2}, {x1, y1}});
        p.line(w + p.lw * 2);
        pathCurve(cr, {{x0, y0}, {x0, (y0 + y1) / 2}, {x1, (y0 + y1) / 2}, {x1, y1}});
        stroke(cr, pink, w);
    };
    branch(50, p.h - 20, 20, 20, 12);
    branch(50, p.h - 20, 80, 14, 12);
    branch(50, p.h - 20, 50, 6, 14);
    // The twigs start on the main branches and are drawn after them, so their colour covers the
    // ink at the joints.
    branch(34, p.h * 0.5, 8, p.h * 0.4, 8);
    branch(66, p.h * 0.45, 94, p.h * 0.36, 8);
    // These points repeat the upper ends of the three main branches and must move with them. Only
    // the first needs its type spelled out, as the list takes its element type from it.
    for (auto [x, y] : {std::pair{20.0, 20.0}, {80.0, 14.0}, {50.0, 6.0}}) {
        pathEllipse(cr, x, y, 5, 5);
        fill(cr, pink.lighter(0.4));
    }
    // Its rock.
    blob(cr, {{8, p.h - 2}, {20, p.h - 26}, {50, p.h - 30}, {84, p.h - 24}, {94, p.h - 2}});
    p.paint(hex("#9AA8B4"), 50, p.h - 14, 45);
}

void treasureChest(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color wood = hex("#A46F54"), gold = hex("#F5D04E");
    // The lid open, coins showing.
    pathPolygon(cr, {{8, p.h * 0.42}, {14, 6}, {86, 6}, {92, p.h * 0.42}});
    p.paint(wood.darker(0.1), 50, p.h * 0.2, 45);
    // Coins are centred on the front's top edge, or 6 above it for odd k. The front is painted
    // next and hides the lower half of the even ones, while the raised ones just clear it.
    for (int k = 0; k < 7; ++k) {
        pathEllipse(cr, 16 + k * 11, p.h * 0.42 - (k % 2) * 6, 8, 6);
    }
    p.flat(gold);
    rrect(cr, 4, p.h * 0.42, 92, p.h * 0.58 - 4, 4);
    p.paint(wood, 50, p.h * 0.7, 48);
    for (double x : {16.0, 84.0}) {
        rrect(cr, x - 5, p.h * 0.42, 10, p.h * 0.58 - 4, 2);
        p.flat(gold.darker(0.1));
    }
    rrect(cr, 42, p.h * 0.5, 16, 18, 3);
    p.flat(gold);
}

void diverHelmet(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color brass = hex("#E0A850");
    rrect(cr, 10, p.h - 26, 80, 22, 6);
    p.paint(brass.darker(0.1), 50, p.h - 16, 40);
    pathEllipse(cr, 50, p.h * 0.44, 42, p.h * 0.4);
    p.paint(brass, 50, p.h * 0.44, 42);
    pathEllipse(cr, 50, p.h * 0.44, 22, 22);
    p.flat(hex("#4A4E5E"));
    pathEllipse(cr, 50, p.h * 0.44, 16, 16);
    fill(cr, hex("#7CC3DE"));
    for (double x : {16.0, 84.0}) {
        pathEllipse(cr, x, p.h * 0.44, 9, 9);
        p.flat(hex("#4A4E5E"));
        pathEllipse(cr, x, p.h * 0.44, 5, 5);
        fill(cr, hex("#7CC3DE"));
    }
    // Eight bolts at 45 degree steps, on a circle of radius 26. With their own radius of 2.4 they
    // keep 1.6 units away from the window's rim at 22.
    for (int k = 0; k < 8; ++k) {
        const double a = k * kPi / 4;
        pathEllipse(cr, 50 + 26 * std::cos(a), p.h * 0.44 + 26 * std::sin(a), 2.4, 2.4);
    }
    fill(cr, hex("#FBF4EA"));
}

// The bowl is laid once for glass and outline and again as a clip for water and sand. The fish and
// the glint come after the clip, so they have to fit by their own numbers.
void fishBowl(const Pen& p) {
    cairo_t* cr = p.cr;
    rrect(cr, 24, p.h - 10, 52, 8, 3);
    p.flat(hex("#B9C4CC"));
    pathEllipse(cr, 50, p.h * 0.56, 44, p.h * 0.42);
    fillPreserve(cr, hex("#D5ECF6", 0.5));
    p.line(p.lw);
    cairo_save(cr);
    pathEllipse(cr, 50, p.h * 0.56, 44, p.h * 0.42);
    cairo_clip(cr);
    // The rectangle is far taller than needed and runs below the picture; only its top edge at 0.3
    // of the height counts, as the clip shapes the rest.
    cairo_rectangle(cr, 0, p.h * 0.3, 100, p.h);
    fill(cr, hex("#7CC3DE", 0.6));
    pathEllipse(cr, 50, p.h * 0.95, 40, 10);
    fill(cr, hex("#E8D6A8"));
    cairo_restore(cr);
    pathEllipse(cr, 44, p.h * 0.55, 14, 9);
    pathPolygon(cr, {{58, p.h * 0.55}, {70, p.h * 0.48}, {70, p.h * 0.62}});
    p.flat(hex("#F5A04E"));
    pathEllipse(cr, 50, p.h * 0.16, 30, 6);
    p.line(p.lw);
    pathCurve(cr, {{24, p.h * 0.4}, {20, p.h * 0.5}, {22, p.h * 0.6}, {28, p.h * 0.7}});
    stroke(cr, hex("#FFFFFF", 0.9), p.lw * 1.4);
}

void plushOctopus(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color c = hex("#CDB8E6");
    // Each arm is inked and coloured before the next is begun, so where they cross the later one
    // keeps a full outline. The body is painted afterwards and hides their upper ends at half the
    // height.
    for (int k = 0; k < 6; ++k) {
        const double x = 12 + k * 15.2;
        // The roots are drawn together to 0.4 of the arms' spread: the arms at 12 and 88 start at
        // 34.8 and 65.2. Even arms bend left and then curl right, odd ones the other way round.
        pathCurve(cr, {{50 + (x - 50) * 0.4, p.h * 0.5},
                       {x, p.h * 0.7},
                       {x + (k % 2 == 0 ? -10 : 10), p.h - 14},
                       {x + (k % 2 == 0 ? 4 : -4), p.h - 6}});
        p.line(p.lw * 5);
        pathCurve(cr, {{50 + (x - 50) * 0.4, p.h * 0.5},
                       {x, p.h * 0.7},
                       {x + (k % 2 == 0 ? -10 : 10), p.h - 14},
                       {x + (k % 2 == 0 ? 4 : -4), p.h - 6}});
        stroke(cr, c.darker(0.05), p.lw * 3);
    }
    pathEllipse(cr, 50, p.h * 0.36, 36, p.h * 0.3);
    p.paint(c, 50, p.h * 0.36, 36);
    for (double x : {38.0, 62.0}) {
        pathEllipse(cr, x, p.h * 0.4, 5, 6);
        fill(cr, p.ink);
        pathEllipse(cr, x + 1.5, p.h * 0.38, 1.6, 1.6);
        fill(cr, hex("#FFFFFF"));
    }
    for (double x : {28.0, 72.0}) {
        pathEllipse(cr, x, p.h * 0.48, 6, 3);
        fill(cr, hex("#F7A8B8"));
    }
}

// The straw lines, the twine and the loose straws are each collected and stroked once, in that
// order, so the twine crosses over the lines. The loose straws start 2 units inside the top edge
// at row 10 and stick out above it.
void hayBale(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color hay = hex("#EBCB7A");
    rrect(cr, 4, 10, 92, p.h - 14, 10);
    p.paint(hay, 50, p.h / 2, 55);
    for (double y = 20; y < p.h - 8; y += 10) {
        pathLine(cr, 8, y, 92, y + 2);
    }
    stroke(cr, hay.darker(0.15), p.lw * 0.6);
    for (double x : {28.0, 72.0}) {
        pathLine(cr, x, 10, x, p.h - 4);
    }
    stroke(cr, hex("#C0604E"), p.lw * 1.4);
    // Loose straws on top.
    for (double x = 14; x < 90; x += 11) {
        pathLine(cr, x, 12, x + 6, 2);
    }
    stroke(cr, hay.darker(0.1), p.lw * 0.8);
}

// The lid reaches row 18 and the neck starts at 16, so the body painted after it overlaps it by 2.
// The shoulders and sides are mirrored about column 50.
void milkChurn(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color steel = hex("#C8D0D8");
    rrect(cr, 34, 4, 32, 14, 4);
    p.flat(steel.darker(0.1));
    cairo_move_to(cr, 38, 16);
    cairo_line_to(cr, 62, 16);
    cairo_curve_to(cr, 64, 30, 86, 34, 86, 50);
    cairo_line_to(cr, 86, p.h - 4);
    cairo_line_to(cr, 14, p.h - 4);
    cairo_line_to(cr, 14, 50);
    cairo_curve_to(cr, 14, 34, 36, 30, 38, 16);
    cairo_close_path(cr);
    p.paint(steel, 50, p.h * 0.5, 45);
    for (double y : {p.h * 0.55, p.h - 14}) {
        rrect(cr, 12, y, 76, 8, 3);
        p.flat(steel.darker(0.12));
    }
    for (double s : {-1.0, 1.0}) {
        pathEllipse(cr, 50 + s * 38, 44, 6, 9);
        p.line(p.lw * 1.4);
    }
}

// The tail is painted before the body and the head after it, so the body covers one joint and the
// head the other. The legs come last, starting at 0.88 of the height, just inside the body's lower
// edge at 0.9.
void hen(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color feather = hex("#FBF4EA");
    cairo_move_to(cr, 70, p.h * 0.5);
    cairo_curve_to(cr, 84, p.h * 0.2, 98, p.h * 0.3, 94, p.h * 0.5);
    cairo_line_to(cr, 80, p.h * 0.6);
    cairo_close_path(cr);
    p.paint(feather.darker(0.04), 86, p.h * 0.4, 14);
    pathEllipse(cr, 54, p.h * 0.6, 36, p.h * 0.3);
    p.paint(feather, 54, p.h * 0.6, 36);
    pathEllipse(cr, 56, p.h * 0.6, 18, 10, -0.2);
    p.flat(feather.darker(0.08));
    pathEllipse(cr, 26, p.h * 0.3, 16, 16);
    p.paint(feather, 26, p.h * 0.3, 16);
    cairo_move_to(cr, 16, p.h * 0.18);
    cairo_curve_to(cr, 18, 2, 30, 4, 28, p.h * 0.16);
    cairo_close_path(cr);
    p.flat(hex("#E8505F"));
    pathPolygon(cr, {{10, p.h * 0.3}, {0, p.h * 0.34}, {10, p.h * 0.38}});
    p.flat(hex("#F2A65A"));
    pathEllipse(cr, 22, p.h * 0.28, 2.6, 2.6);
    fill(cr, p.ink);
    for (double x : {46.0, 62.0}) {
        pathLine(cr, x, p.h * 0.88, x, p.h - 4);
    }
    stroke(cr, hex("#F2A65A"), p.lw * 1.4);
}

void pumpkins(const Pen& p) {
    cairo_t* cr = p.cr;
    auto one = [&](double x, double y, double r) {
        // The middle lobe is last in the list on purpose: it covers the inner edges of the two
        // side ones. The lobes reach 1.1 * r to each side, so a pumpkin of size 22 is 48.4 wide.
        for (double k : {-0.55, 0.55, 0.0}) {
            pathEllipse(cr, x + k * r, y, r * 0.55, r * 0.8);
            p.paint(hex("#F2A04E"), x + k * r, y, r * 0.6);
        }
        rrect(cr, x - 3, y - r * 0.8 - 8, 6, 10, 2);
        p.flat(hex("#6BAF5E"));
    };
    one(26, p.h - 22, 22);
    one(72, p.h - 20, 20);
    // Drawn after the two on the ground, so it sits in front of them and on the dip between them.
    one(50, p.h - 46, 18);
    pathEllipse(cr, 86, p.h - 40, 9, 5, 0.5);
    p.flat(hex("#8FC48A"));
}

// The fodder's rows cycle through 18, 21 and 24, and the trough painted afterwards cuts it off
// along row 20. The legs are laid first so that the trough covers their tops.
void feedTrough(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color wood = hex("#C49A72");
    for (double x : {12.0, 80.0}) {
        pathLine(cr, x, p.h * 0.5, x - 6, p.h - 4);
        pathLine(cr, x + 8, p.h * 0.5, x + 14, p.h - 4);
    }
    p.line(p.lw * 3);
    for (int k = 0; k < 8; ++k) {
        pathEllipse(cr, 14 + k * 10.5, 18 + (k % 3) * 3, 8, 6);
    }
    p.flat(hex("#EBCB7A"));
    pathPolygon(cr, {{2, 20}, {98, 20}, {86, p.h * 0.62}, {14, p.h * 0.62}});
    p.paint(wood, 50, p.h * 0.4, 48);
    pathLine(cr, 8, p.h * 0.4, 92, p.h * 0.4);
    stroke(cr, wood.darker(0.2), p.lw * 0.8);
}

// The head is placed from the top and the body from the floor. The head ends at row 58 and the
// body begins at p.h - 52, so they overlap only below a height of 110.
void rubberDuck(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color yellow = hex("#F5D04E");
    pathEllipse(cr, 54, p.h - 28, 42, 24);
    p.paint(yellow, 54, p.h - 28, 42);
    pathPolygon(cr, {{90, p.h - 40}, {98, p.h - 56}, {84, p.h - 48}});
    p.flat(yellow);
    pathEllipse(cr, 36, 34, 24, 24);
    p.paint(yellow, 36, 34, 24);
    cairo_move_to(cr, 12, 36);
    cairo_curve_to(cr, 0, 36, 0, 48, 10, 48);
    cairo_line_to(cr, 22, 44);
    cairo_close_path(cr);
    p.flat(hex("#F2A04E"));
    pathEllipse(cr, 32, 28, 3.5, 3.5);
    fill(cr, p.ink);
    pathEllipse(cr, 60, p.h - 32, 16, 9, 0.3);
    p.flat(yellow.darker(0.08));
}

void shampoo(const Pen& p) {
    cairo_t* cr = p.cr;
    static constexpr const char* kBottles[] = {"#F7C6D0", "#A9D3E8", "#C6E3A8"};
    // A row holds the left column, the top as a share of the height, and the width. The last two
    // differ so that the bottles vary in size while all stand on the same floor line.
    const double spots[][3] = {{6, 0.3, 30}, {38, 0.18, 28}, {68, 0.42, 28}};
    for (int i = 0; i < 3; ++i) {
        const double x = spots[i][0], top = p.h * spots[i][1], w = spots[i][2];
        // The cap is 14 tall but starts only 12 above the bottle, and is painted first, so the
        // bottle covers its lowest 2 units.
        rrect(cr, x + w * 0.3, top - 12, w * 0.4, 14, 3);
        p.flat(hex("#FBF4EA"));
        rrect(cr, x, top, w, p.h - top - 3, 10);
        p.paint(hex(kBottles[i]), x + w / 2, (top + p.h) / 2, w / 2);
        // The label takes its place from the bottle's own height: with a total height of 100 and
        // the top at 30 it starts on row 54.5 and is 21 tall.
        rrect(cr, x + 5, top + (p.h - top) * 0.35, w - 10, (p.h - top) * 0.3, 4);
        p.flat(hex("#FBF4EA"));
    }
}

void hamper(const Pen& p) {
    cairo_t* cr = p.cr;
    pathPolygon(cr, {{10, 20}, {90, 20}, {84, p.h - 3}, {16, p.h - 3}});
    p.paint(hex("#D8B47A"), 50, p.h / 2, 50);
    for (double y = 30; y < p.h - 6; y += 12) {
        pathLine(cr, 14, y, 86, y);
    }
    for (double xx = 22; xx < 84; xx += 12) {
        pathLine(cr, xx, 22, xx, p.h - 5);
    }
    stroke(cr, hex("#B8925A"), p.lw * 0.6);
    // The lid ajar, a sleeve hanging out.
    cairo_save(cr);
    // The origin is moved to the lid's left end, so the turn acts as a hinge there and lifts the
    // right end by about 10 units (86 * sin 0.12). The sleeve is laid after the restore because it
    // hangs straight.
    cairo_translate(cr, 8, 18);
    cairo_rotate(cr, -0.12);
    rrect(cr, 0, -10, 86, 12, 5);
    p.flat(hex("#C9A06E"));
    cairo_restore(cr);
    pathCurvedBand(cr, {{60, 22}, {70, 40}, {66, 60}, {74, 76}},
                   {{84, 72}, {78, 56}, {80, 38}, {74, 20}});
    p.flat(hex("#A9CFEA"));
}

// The legs start on row 26, behind the seat's rows 16 to 30, which are painted later. Towel and
// soap both end on row 18, two units into the seat, so no gap shows under them.
void bathStool(const Pen& p) {
    cairo_t* cr = p.cr;
    for (double xx : {16.0, 76.0}) {
        rrect(cr, xx, 26, 8, p.h - 30, 3);
        p.flat(hex("#D6AE80"));
    }
    rrect(cr, 20, p.h * 0.62, 60, 6, 2);
    p.flat(hex("#D6AE80"));
    rrect(cr, 4, 16, 92, 14, 5);
    p.paint(hex("#E8C69E"), 50, 22, 46);
    // A folded towel and a bar of soap on it.
    rrect(cr, 14, 2, 46, 16, 5);
    p.paint(hex("#F7C6D0"), 36, 10, 22);
    rrect(cr, 66, 6, 22, 12, 5);
    p.flat(hex("#C6E3A8"));
}

// The brushes tilt by -0.2 and 0.2 from separate pivots and reach below the cup's rim, so the cup
// has to be painted after them. The head starts at the same end as the handle and covers it.
void toothbrushCup(const Pen& p) {
    cairo_t* cr = p.cr;
    for (int i = 0; i < 2; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 42 + i * 18, p.h * 0.45);
        cairo_rotate(cr, -0.2 + i * 0.4);
        rrect(cr, -4, -p.h * 0.42, 8, p.h * 0.5, 3);
        p.flat(hex(i == 0 ? "#7EC3F0" : "#F28C8C"));
        rrect(cr, -6, -p.h * 0.42, 12, 16, 3);
        p.flat(hex("#FBF4EA"));
        cairo_restore(cr);
    }
    rrect(cr, 20, p.h * 0.45, 60, p.h * 0.55 - 3, 10);
    p.paint(hex("#BFE3D6"), 50, p.h * 0.7, 32);
    pathEllipse(cr, 50, p.h * 0.7, 8, 8);
    fill(cr, hex("#FBF4EA"));
}

void sleepingBag(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color c = hex("#5E8FB5");
    // Rolled out, its top turned back, a lump under it.
    blob(cr, {{2, p.h - 2}, {4, 30}, {30, 14}, {60, 22}, {90, 10}, {98, 40}, {98, p.h - 2}});
    p.paint(c, 50, p.h / 2, 55);
    for (double xx = 20; xx < 96; xx += 16) {
        pathCurve(cr, {{xx, 24}, {xx - 2, p.h * 0.5}, {xx + 2, p.h * 0.7}, {xx, p.h - 4}});
    }
    stroke(cr, c.darker(0.18), p.lw * 0.7);
    // The turned-back flap shares its first two points with the bag's outline, so their left edges
    // match. Move both or the bag will show beside it.
    blob(cr, {{2, p.h - 2}, {4, 30}, {22, 22}, {30, p.h - 2}});
    p.flat(hex("#E8766A"));
    pathLine(cr, 28, 26, 28, p.h - 6);
    stroke(cr, hex("#F5D04E"), p.lw);
}

// Lid, pocket and bedroll are laid over the pack in turn. The bedroll starts at 0.26 of the height
// and the lid ends at 6 + 0.28 of it, so the roll covers the lid's lower edge.
void hikingPack(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color c = hex("#6E9A6E");
    rrect(cr, 14, 8, 72, p.h - 12, 20);
    p.paint(c, 50, p.h / 2, 45);
    rrect(cr, 10, 6, 80, p.h * 0.28, 16);
    p.paint(c.darker(0.1), 50, p.h * 0.16, 40);
    rrect(cr, 26, p.h * 0.5, 48, p.h * 0.3, 8);
    p.flat(c.lighter(0.12));
    // A bedroll strapped under the lid, a mug hanging off the side.
    rrect(cr, 4, p.h * 0.26, 92, 22, 11);
    p.paint(hex("#E8A05E"), 50, p.h * 0.26 + 11, 46);
    pathEllipse(cr, 88, p.h * 0.64, 8, 10);
    p.flat(hex("#B9C4CC"));
}

void campChair(const Pen& p) {
    cairo_t* cr = p.cr;
    // The legs cross, each going from a foot on one side to the seat on the other. Their upper
    // ends at 0.45 of the height lie behind the cloth, which is painted next and reaches 0.5.
    pathLine(cr, 14, p.h - 4, 80, p.h * 0.45);
    pathLine(cr, 86, p.h - 4, 20, p.h * 0.45);
    inkedLine(p, hex("#9AA3AD"), p.lw * 1.4);
    cairo_move_to(cr, 14, 8);
    cairo_line_to(cr, 86, 8);
    cairo_line_to(cr, 84, p.h * 0.5);
    cairo_curve_to(cr, 60, p.h * 0.58, 40, p.h * 0.58, 16, p.h * 0.5);
    cairo_close_path(cr);
    p.paint(hex("#E8766A"), 50, p.h * 0.3, 45);
    pathLine(cr, 16, p.h * 0.28, 84, p.h * 0.28);
    stroke(cr, hex("#F5D04E"), p.lw * 1.6);
}

void coolBox(const Pen& p) {
    cairo_t* cr = p.cr;
    cairo_new_sub_path(cr);
    // A half circle of radius 26 around row 26 touches the top of the picture. Its ends fall
    // within the lid's rows 22 to 40, and the lid is painted last and hides them.
    cairo_arc(cr, 50, 26, 26, kPi, 2 * kPi);
    inkedLine(p, hex("#FBF4EA"), p.lw * 1.4);
    rrect(cr, 4, 30, 92, p.h - 34, 8);
    p.paint(hex("#7EC3F0"), 50, p.h * 0.6, 48);
    rrect(cr, 2, 22, 96, 18, 6);
    p.flat(hex("#FBF4EA"));
    rrect(cr, 34, p.h * 0.55, 32, 12, 3);
    p.flat(hex("#FBF4EA"));
}

void campKettle(const Pen& p) {
    cairo_t* cr = p.cr;
    // A kettle on a little tripod of sticks.
    for (double xx : {10.0, 90.0}) {
        pathLine(cr, 50, 6, xx, p.h - 4);
    }
    // The hook is part of the ink pass only. The loop that follows repeats just the two sticks, so
    // they get a wood colour with an ink rim while the hook stays a plain dark line.
    pathLine(cr, 50, 6, 50, 30);
    p.line(p.lw * 3);
    for (double xx : {10.0, 90.0}) {
        pathLine(cr, 50, 6, xx, p.h - 4);
    }
    stroke(cr, hex("#A87C57"), p.lw * 1.6);
    cairo_new_sub_path(cr);
    // The kettle's handle peaks at row 26, above the hook's end on row 30, so the two overlap and
    // the kettle seems to hang. The pot starts on row 44 and covers the handle's ends on 46.
    cairo_arc(cr, 50, 46, 20, kPi, 2 * kPi);
    p.line(p.lw * 1.6);
    rrect(cr, 26, 44, 48, p.h * 0.44, 14);
    p.paint(hex("#5E6678"), 50, 60, 26);
    pathLine(cr, 72, 56, 88, 46);
    inkedLine(p, hex("#5E6678"), p.lw * 2.4);
}

void guitar(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color wood = hex("#E0A463");
    rrect(cr, 44, 4, 12, p.h * 0.5, 3);
    p.flat(hex("#8E6A4A"));
    rrect(cr, 40, 0.5, 20, 18, 4);
    p.flat(hex("#6E4E3A"));
    // Both bouts outlined as one body: the ink first, the wood over it.
    pathEllipse(cr, 50, p.h * 0.6, 30, p.h * 0.14);
    pathEllipse(cr, 50, p.h * 0.8, 42, p.h * 0.18);
    // The two ellipses overlap between 0.62 and 0.74 of the height. The winding rule fills that
    // part as well, whereas the even-odd rule would leave it open.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fillPreserve(cr, p.ink);
    // A stroke of two line widths is centred on the edge, so one line width lies outside it. That
    // outer half is all that remains once the wood is filled over the inside.
    stroke(cr, p.ink, p.lw * 2);
    // The wood is filled over both ellipses at once, which hides the ink of their edges inside
    // each other and leaves one outline around the body. Shading needs this path, so the path is
    // kept until it is dropped afterwards.
    pathEllipse(cr, 50, p.h * 0.6, 30, p.h * 0.14);
    pathEllipse(cr, 50, p.h * 0.8, 42, p.h * 0.18);
    fillPreserve(cr, wood);
    shadePath(cr, 50, p.h * 0.72, 45, 0.8);
    cairo_new_path(cr);
    pathEllipse(cr, 50, p.h * 0.66, 12, 12);
    p.flat(hex("#6E4E3A"));
    rrect(cr, 36, p.h * 0.86, 28, 8, 3);
    p.flat(hex("#6E4E3A"));
    // The strings go on last, over neck, sound hole and bridge alike.
    pathLine(cr, 47, 14, 47, p.h * 0.88);
    pathLine(cr, 53, 14, 53, p.h * 0.88);
    stroke(cr, hex("#F4F1EA"), p.lw * 0.5);
}

void musicStand(const Pen& p) {
    cairo_t* cr = p.cr;
    rrect(cr, 47, 50, 6, p.h - 60, 2);
    p.flat(hex("#3A3440"));
    for (double xx : {14.0, 86.0}) {
        pathLine(cr, 50, p.h - 26, xx, p.h - 4);
    }
    p.line(p.lw * 2.4);
    pathPolygon(cr, {{8, 10}, {92, 10}, {86, 60}, {14, 60}});
    p.flat(hex("#3A3440"));
    // Sheet music on it.
    rrect(cr, 18, 2, 30, 54, 2);
    p.flat(hex("#FBF7EE"));
    rrect(cr, 52, 2, 30, 54, 2);
    p.flat(hex("#FBF7EE"));
    for (double y = 12; y < 50; y += 10) {
        pathLine(cr, 22, y, 44, y);
        pathLine(cr, 56, y, 78, y);
    }
    stroke(cr, hex("#9A8A86"), p.lw * 0.4);
    for (double xx : {28.0, 62.0, 72.0}) {
        // The remainder by 3 scatters the notes without a table: columns 28, 62 and 72 give 1, 2
        // and 0, so the notes sit on rows 30, 36 and 24.
        pathEllipse(cr, xx, 24 + std::fmod(xx, 3) * 6, 3, 2.4);
    }
    fill(cr, p.ink);
}

void snareDrum(const Pen& p) {
    cairo_t* cr = p.cr;
    for (double xx : {20.0, 80.0}) {
        pathLine(cr, 50, p.h * 0.6, xx, p.h - 4);
    }
    p.line(p.lw * 2.4);
    rrect(cr, 10, 20, 80, p.h * 0.4, 6);
    p.paint(hex("#FBF4EA"), 50, p.h * 0.35, 40);
    for (double xx = 18; xx < 90; xx += 16) {
        pathLine(cr, xx, 22, xx, 20 + p.h * 0.4);
    }
    stroke(cr, hex("#B9C4CC"), p.lw * 1.4);
    // Both hoops lie on the shell's edges, row 20 and 20 + 0.4 of the height, and cover the ends
    // of the rods drawn before. The first value is written 20.0 because all entries of the list
    // must have the same type.
    for (double y : {20.0, 20 + p.h * 0.4}) {
        pathEllipse(cr, 50, y, 40, 6);
        p.flat(hex("#E8766A"));
    }
    for (double a : {-0.6, -0.2}) {
        cairo_save(cr);
        cairo_translate(cr, 60, 16);
        cairo_rotate(cr, a);
        rrect(cr, -2.5, -14, 5, 30, 2);
        p.flat(hex("#D6AE80"));
        cairo_restore(cr);
    }
}

// Base, turntable, arm, horn and bell are painted from back to front. The horn's narrow end covers
// the arm's upper end, which stops at 0.3 of the height.
void gramophone(const Pen& p) {
    cairo_t* cr = p.cr;
    rrect(cr, 10, p.h * 0.6, 80, p.h * 0.4 - 4, 6);
    p.paint(hex("#A87C57"), 50, p.h * 0.8, 40);
    pathEllipse(cr, 50, p.h * 0.6, 38, 6);
    p.flat(hex("#3A3440"));
    pathCurve(cr, {{60, p.h * 0.58}, {60, p.h * 0.4}, {50, p.h * 0.36}, {46, p.h * 0.3}});
    inkedLine(p, hex("#E8C36E"), p.lw * 2);
    // The horn flaring from its neck to a wide bell.
    pathCurvedBand(cr, {{44, p.h * 0.33}, {40, p.h * 0.22}, {30, 36}, {10, 30}},
                   {{56, 4}, {54, 30}, {54, p.h * 0.22}, {52, p.h * 0.31}});
    p.paint(hex("#E8C36E"), 40, 30, 30);
    // Closes the horn's mouth, whose corners are (10, 30) and (56, 4). Their midpoint is (33, 17),
    // half their distance is about 26 and the slope between them about -0.52 radians, so this
    // ellipse must be worked out again if a corner moves.
    pathEllipse(cr, 33, 17, 26, 12, -0.52);
    p.paint(hex("#F2D68E"), 33, 17, 26);
    pathEllipse(cr, 35, 18, 16, 6, -0.52);
    p.flat(hex("#C9A04E"));
}

void violinCase(const Pen& p) {
    cairo_t* cr = p.cr;
    const Polygon shape = {{4, p.h * 0.5},   {14, 6},       {44, 10},      {60, p.h * 0.3},
                           {96, p.h * 0.34}, {96, p.h - 6}, {60, p.h - 4}, {30, p.h - 2}};
    blob(cr, shape, 3);
    p.paint(hex("#3A3440"), 40, p.h / 2, 50);
    // The lining is the same outline shrunk to 0.8 about (50, p.h / 2), so the rim follows the
    // case's shape: a point at column 4 moves to 13.2. The violin is then laid on top.
    blob(cr, scaled(shape, {50, p.h * 0.5}, 0.8), 3);
    p.flat(hex("#B84E5A"));
    // The violin lying in it.
    pathEllipse(cr, 30, p.h * 0.46, 18, p.h * 0.28, 0.1);
    p.paint(hex("#C9803E"), 30, p.h * 0.46, 18);
    rrect(cr, 44, p.h * 0.5, 40, 6, 2);
    p.flat(hex("#6E4E3A"));
}

void flowerBucket(const Pen& p) {
    cairo_t* cr = p.cr;
    static constexpr const char* kBlooms[] = {"#F7A8B8", "#FFF3A8", "#F28C8C",
                                              "#C9B3F0", "#FFFFFF", "#F2A65A"};
    for (int i = 0; i < 9; ++i) {
        // Nine blooms go from column 14 to 86, with rows cycling through 12, 24 and 36, so
        // neighbours never share a row.
        const double xx = 14 + i * 9, y = 12 + (i % 3) * 12;
        // The stems' lower ends are drawn in to half their distance from the middle, so the one at
        // 14 ends at 32. They stop at half the height, just below the rim, where the bucket
        // painted later hides them.
        pathLine(cr, xx, y, 50 + (xx - 50) * 0.5, p.h * 0.5);
        stroke(cr, hex("#6BAF5E"), p.lw);
        for (int k = 0; k < 5; ++k) {
            // Five petals at 72 degree steps. The same angle places a petal and turns its ellipse,
            // so its long side points away from the flower's centre.
            const double a = k * 2 * kPi / 5;
            pathEllipse(cr, xx + 5 * std::cos(a), y + 5 * std::sin(a), 5, 4, a);
        }
        p.flat(hex(kBlooms[i % 6]));
        pathEllipse(cr, xx, y, 3, 3);
        fill(cr, hex("#F6C945"));
    }
    for (double xx : {8.0, 92.0}) {
        pathEllipse(cr, xx, p.h * 0.44, 10, 5, xx < 50 ? 0.5 : -0.5);
        p.flat(hex("#8FC48A"));
    }
    pathPolygon(cr, {{14, p.h * 0.48}, {86, p.h * 0.48}, {78, p.h - 3}, {22, p.h - 3}});
    p.paint(hex("#B9C4CC"), 50, p.h * 0.72, 40);
    rrect(cr, 10, p.h * 0.46, 80, 8, 3);
    p.flat(hex("#C8D0D8"));
}

void sunflowers(const Pen& p) {
    cairo_t* cr = p.cr;
    // A row holds column, row and size. The size drives the whole head: 16 gives petal tips at
    // 22.4, notches at 12.8 and a centre of 9.6.
    const double heads[][3] = {{30, 20, 16}, {66, 34, 18}, {46, 56, 14}};
    for (const auto& h : heads) {
        pathLine(cr, h[0], h[1], 50, p.h * 0.7);
        p.line(p.lw * 3);
        pathLine(cr, h[0], h[1], 50, p.h * 0.7);
        stroke(cr, hex("#6BAF5E"), p.lw * 1.6);
    }
    // A separate loop, so that every stem is down before the first head. In a single loop a later
    // stem could run across an earlier flower.
    for (const auto& h : heads) {
        pathStar(cr, h[0], h[1], h[2] * 1.4, h[2] * 0.8, 12);
        p.flat(hex("#F5C842"));
        pathEllipse(cr, h[0], h[1], h[2] * 0.6, h[2] * 0.6);
        p.flat(hex("#8E5E3A"));
    }
    pathEllipse(cr, 30, p.h * 0.55, 12, 6, 0.6);
    pathEllipse(cr, 70, p.h * 0.6, 12, 6, -0.6);
    p.flat(hex("#8FC48A"));
    pathPolygon(cr, {{24, p.h * 0.7}, {76, p.h * 0.7}, {70, p.h - 3}, {30, p.h - 3}});
    p.paint(hex("#C98F5F"), 50, p.h * 0.84, 30);
}

void bouquet(const Pen& p) {
    cairo_t* cr = p.cr;
    static constexpr const char* kBlooms[] = {"#F28C8C", "#F7A8B8", "#FFFFFF", "#C9B3F0"};
    for (int i = 0; i < 7; ++i) {
        // Bloom 3 is at the top and the others follow a circle of radius 30 around (50, 44), 0.3
        // radians apart. The middle one lands on (50, 14), the first at about (26.5, 25.4).
        const double a = -kPi / 2 + (i - 3) * 0.3;
        const double xx = 50 + 30 * std::cos(a), y = 44 + 30 * std::sin(a);
        pathEllipse(cr, xx, y, 11, 11);
        p.paint(hex(kBlooms[i % 4]), xx, y, 11);
        pathEllipse(cr, xx, y, 4, 4);
        fill(cr, hex(kBlooms[i % 4]).darker(0.2));
    }
    // Paper wrapped round the stems, tied with a ribbon.
    pathPolygon(cr, {{16, 34}, {84, 34}, {56, p.h - 4}, {44, p.h - 4}});
    p.paint(hex("#F3E3C3"), 50, 50, 36);
    pathCurve(cr, {{38, p.h * 0.7}, {20, p.h * 0.6}, {20, p.h * 0.8}, {40, p.h * 0.74}});
    pathCurve(cr, {{62, p.h * 0.7}, {80, p.h * 0.6}, {80, p.h * 0.8}, {60, p.h * 0.74}});
    stroke(cr, hex("#7EC3F0"), p.lw * 1.6);
}

// The stems end at half the height, slightly below the crate's top edge at 0.48, and the crate is
// painted after them to hide those ends.
void tulipCrate(const Pen& p) {
    cairo_t* cr = p.cr;
    static constexpr const char* kTulips[] = {"#F28C8C", "#F5D04E", "#F7A8B8", "#C9B3F0"};
    for (int i = 0; i < 8; ++i) {
        const double xx = 10 + i * 11.5, y = 14 + (i % 2) * 8;
        pathLine(cr, xx, y + 10, xx, p.h * 0.5);
        stroke(cr, hex("#6BAF5E"), p.lw);
        // Three points with notches between them form the flower's top, and one curve closes the
        // cup below. The curve comes down to y + 10.5, just past the stem's start at y + 10, so
        // the two always meet.
        cairo_move_to(cr, xx - 6, y);
        cairo_line_to(cr, xx - 3, y + 4);
        cairo_line_to(cr, xx, y - 2);
        cairo_line_to(cr, xx + 3, y + 4);
        cairo_line_to(cr, xx + 6, y);
        cairo_curve_to(cr, xx + 7, y + 14, xx - 7, y + 14, xx - 6, y);
        cairo_close_path(cr);
        p.flat(hex(kTulips[i % 4]));
    }
    rrect(cr, 2, p.h * 0.48, 96, p.h * 0.52 - 3, 3);
    p.paint(hex("#DDB27E"), 50, p.h * 0.72, 48);
    for (double y : {p.h * 0.62, p.h * 0.78}) {
        pathLine(cr, 4, y, 96, y);
    }
    stroke(cr, hex("#BF9160"), p.lw * 0.8);
}

// The foliage is four ellipses in one path, laid first; the roses go on top of it and the pot
// last, over the foliage's lower edge.
void roseBush(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color leaf = hex("#7DBF6E");
    const double blobs[][3] = {{26, 40, 22}, {74, 40, 22}, {50, 26, 24}, {50, 50, 26}};
    for (const auto& b : blobs) {
        pathEllipse(cr, b[0], b[1], b[2], b[2] * 0.9);
    }
    // Makes the overlapping ellipses fill as one mass without holes. The path is kept through fill
    // and shading because the stroke still needs it.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fillPreserve(cr, leaf);
    shadePath(cr, 50, 40, 40, 0.8);
    // Follows each of the four ellipses, including the parts inside the others, which gives the
    // bush its separate clumps. In guitar such inner lines are painted over instead.
    stroke(cr, p.ink, p.lw);
    for (auto [xx, y] :
         {std::pair{28.0, 34.0}, {50.0, 20.0}, {70.0, 36.0}, {40.0, 52.0}, {62.0, 54.0}}) {
        pathEllipse(cr, xx, y, 7, 7);
        p.flat(hex("#E8505F"));
        cairo_new_sub_path(cr);
        // Stops at 1.6 * kPi, 288 degrees, so the ring stays open and reads as a curled petal. The
        // new sub-path before it prevents a stray line to the arc's start.
        cairo_arc(cr, xx, y, 3.5, 0, 1.6 * kPi);
        stroke(cr, hex("#B83848"), p.lw * 0.6);
    }
    pathPolygon(cr, {{22, 70}, {78, 70}, {72, p.h - 3}, {28, p.h - 3}});
    p.paint(hex("#9DB8DB"), 50, p.h - 14, 30);
}

}  // namespace content::assetgen
