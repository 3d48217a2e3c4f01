/*
 * Paints twenty places on a cairo context, one function for each, from shared helpers for boards,
 * shelves, legs, bricks, tiles, flames, paving and loaves. Each painter works from back to front,
 * so a later shape covers an earlier one, and lays its floor after the things that stand on it,
 * which trims what runs below its `ground` row. Shapes gather in cairo's current path until a fill
 * or stroke uses them, so the order of path and paint calls matters. The other shared state is the
 * pair of generators: an extra draw from one shifts what that generator gives afterwards. Rows
 * grow downwards, and `L`, `R` and `H` bound the painted area.
 */
#include <cairo.h>

#include <cmath>
#include <tuple>
#include <utility>

#include "content/assetgen/PlacePieces.h"
#include "content/assetgen/Random.h"
#include "content/assetgen/Scenery.h"
#include "content/assetgen/ThemeArt.h"

namespace content::assetgen {
namespace {

using namespace place;

// A plank whose top edge is at row y, with a lit front edge; what the place's
// own shelves, sills and counters are made of.
void plank(cairo_t* cr, double x0, double x1, double y, double thick, const Color& wood) {
    // Takes the two end columns and not a width. The light strip starts 2 below the top edge, is 5
    // tall and stops 6 short of either end, so a plank needs a `thick` of at least 7 to hold it;
    // the thinnest in use here is 14.
    pathRoundedRect(cr, x0, y, x1 - x0, thick, 5);
    softFill(cr, wood, 4);
    cairo_rectangle(cr, x0 + 6, y + 2, x1 - x0 - 12, 5);
    fill(cr, {1, 1, 1, 0.25});
}

// A wall shelf on two brackets, its shadow on the wall below.
void wallShelf(cairo_t* cr, double x0, double x1, double y, const Color& wood) {
    // The shadow begins at y + 24, exactly where the plank's underside will be. The shelf itself
    // goes on last, so that its lower 4 units hide the tops of the brackets, which start at y +
    // 20.
    cairo_rectangle(cr, x0 + 8, y + 24, x1 - x0 - 8, 20);
    fill(cr, {0.2, 0.1, 0.1, 0.12});
    // The brackets stand a fifth of the shelf's length in from either end. For a shelf from 630 to
    // 1010 that is 76, which puts them at 706 and 934.
    for (double bx : {x0 + (x1 - x0) * 0.2, x1 - (x1 - x0) * 0.2}) {
        pathPolygon(cr, {{bx - 10, y + 20}, {bx + 10, y + 20}, {bx - 6, y + 70}});
        softFill(cr, wood.darker(0.25), 3);
    }
    plank(cr, x0, x1, y, 24, wood);
}

// Legs from under a top at row y down to the floor at `foot`.
void legs(cairo_t* cr, double x0, double x1, double y, double foot, const Color& wood) {
    // A leg is 26 wide, so starting the right one at x1 - 40 leaves the same 14 on its outer side
    // as the left one has. A top from 30 to 500 gets legs at 44 to 70 and 460 to 486. `foot` has
    // to be a larger row than `y`, or the height turns negative.
    for (double x : {x0 + 14, x1 - 40}) {
        pathRoundedRect(cr, x, y, 26, foot - y, 6);
        softFill(cr, wood.darker(0.12), 3);
    }
}

// A brick wall from (x0, y0) to (x1, y1).
void bricks(cairo_t* cr, double x0, double y0, double x1, double y1, const Color& brick,
            double bw = 90, double bh = 40) {
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    fill(cr, brick);
    int row = 0;
    // Odd courses start half a brick further in, which staggers the upright joints: with the
    // default 90 they begin at x0 + 45. The last course may be cut short, so its joints stop at y1
    // through `std::min` and do not hang out below the wall.
    for (double y = y0; y < y1; y += bh, ++row) {
        pathLine(cr, x0, y, x1, y);
        for (double x = x0 + (row % 2) * bw / 2; x < x1; x += bw) {
            pathLine(cr, x, y, x, std::min(y + bh, y1));
        }
    }
    // The joints of the whole wall are one path, stroked once over the flat brick colour.
    stroke(cr, brick.lighter(0.3), 4);
}

// Square tiles `size` across over the painted range from row y0 to y1.
void tiles(cairo_t* cr, double y0, double y1, double size, const Color& tile, const Color& grout) {
    cairo_rectangle(cr, L, y0, R - L, y1 - y0);
    fill(cr, tile);
    // The grid is counted from `L` and `y0`, so moving either moves the joints with it. Where y1 -
    // y0 is no multiple of `size`, the bottom row comes out as cut tiles.
    for (double y = y0; y < y1; y += size) {
        pathLine(cr, L, y, R, y);
    }
    for (double x = L; x < R; x += size) {
        pathLine(cr, x, y0, x, y1);
    }
    stroke(cr, grout, 3);
}

// Five tongues of fire standing on row `base`, `step` apart from x0, each `half`
// wide either side; every other one rises `lift` less than the `rise` of the rest.
void flames(cairo_t* cr, double x0, double step, double base, double half, double rise,
            double lift) {
    // The sides bend through points fixed at 50 and 80 above `base`, whatever `rise` is, so a tip
    // lower than 80 would make them bulge above it. Both callers leave the shorter tongues 100
    // high: 130 - 30 in the bakery and 140 - 40 at the campsite.
    for (int i = 0; i < 5; ++i) {
        const double fx = x0 + i * step;
        cairo_move_to(cr, fx - half, base);
        cairo_curve_to(cr, fx - (half + 4), base - 50, fx - 4, base - 80, fx,
                       base - rise + (i % 2) * lift);
        cairo_curve_to(cr, fx + 4, base - 80, fx + (half + 4), base - 50, fx + half, base);
        cairo_close_path(cr);
    }
    fill(cr, hex("#F7A24E"));
}

// Rows of rounded paving stones from row y0 down past the bottom, each row
// `growth` times as tall as the one behind it, the first `rowH`: `pitch` apart
// with `gap` around each, every row shifted by up to `shift` at random.
void paving(cairo_t* cr, double y0, double rowH, double growth, double shift, double pitch,
            double gap, double radius, const Color& c, Rng& rng) {
    // `y` moves on by the old height before the height grows, so the rows meet without a gap. From
    // row 1300 with a height of 90 and a growth of 1.12 they start at 1300, 1390 and 1490.8.
    // Swapping the two steps would open a gap under each row.
    for (double y = y0; y < H; y += rowH, rowH *= growth) {
        // One draw for each row. The shift goes to the left of `L`, so the row's first stone still
        // covers the painted edge. The number of draws follows the number of rows, so a change of
        // height or growth also changes what `rng` gives to whatever is drawn next.
        const double from = L - rng.range(0, shift);
        for (double x = from; x < R; x += pitch) {
            // The gap is taken off on both sides of a stone, which makes the joint between two
            // neighbours twice `gap` wide. The caller fills the ground first, and that colour
            // shows as the joints. `pitch` and `rowH` must both stay above 2 * gap.
            pathRoundedRect(cr, x + gap, y + gap, pitch - 2 * gap, rowH - 2 * gap, radius);
        }
    }
    softFill(cr, c, 3);
}

// Stands a loaf on row `y`, centred on column `x`. At scale 1 it is 92 wide and rises 44 above the
// row, its underside dipping 4 below it so that it seems to rest on the board. The three slashes
// are set 22 * s apart about the middle, and their stroke width scales along with the rest.
void loaf(cairo_t* cr, double x, double y, double s) {
    pathEllipse(cr, x, y - 20 * s, 46 * s, 24 * s);
    softFill(cr, hex("#D9985A"), 3);
    for (int k = -1; k <= 1; ++k) {
        pathLine(cr, x + k * 22 * s - 8 * s, y - 34 * s, x + k * 22 * s + 8 * s, y - 22 * s);
    }
    stroke(cr, hex("#F3D3A2"), 5 * s);
}

}  // namespace

// The wall and its furniture end at row 1380, where the boards begin. The bed and its quilt run on
// to `R`, so they fill the right wing too. The plank floor is the one thing here that takes `rng`,
// and nothing is drawn from `wing`, so the rest of the room comes out the same each time.
void paintBedroom(cairo_t* cr, Rng& rng, Rng& wing) {
    const double ground = 1380;
    band(cr, 0, ground, hex("#DCE4F4"), hex("#E8E6F3"));
    // Wallpaper: rows of small stars.
    for (double y = 60; y < ground - 60; y += 120) {
        // Every other row is moved by half the 120 pitch. The row number comes from y / 120 cut to
        // a whole number: row 60 gives 0 and no shift, row 180 gives 1 and a shift of 60.
        for (double x = L + (static_cast<int>(y / 120) % 2) * 60; x < R; x += 120) {
            pathStar(cr, x, y, 11, 5, 5);
        }
    }
    fill(cr, hex("#C9D3EC"));
    cairo_rectangle(cr, L, ground - 40, R - L, 40);
    softFill(cr, hex("#F4F1EA"));
    // The window and its sill, curtains gathered either side.
    window(cr, 110, 420, 340, 400, hex("#FBF4EA"), hex("#9FCFEF"), hex("#E2F2F8"));
    plank(cr, 70, 490, 860, 30, hex("#E8DDCF"));
    // `s` picks the side, -1 for the left curtain and 1 for the right, centred on 65 and 495. At
    // the rod each is 110 wide, so they lap 10 over the window's sides at 110 and 450. The tie is
    // shifted by 12 * s, away from the glass.
    for (double s : {-1.0, 1.0}) {
        const double x = 280 + s * 215;
        pathCurvedBand(cr, {{x - 55, 380}, {x - 60, 560}, {x + 15 * s, 700}, {x - 10 * s, 840}},
                       {{x + 50 * s, 840}, {x + 60 * s, 700}, {x + 55, 560}, {x + 55, 380}});
        softFill(cr, hex("#F2B8C6"));
        pathEllipse(cr, x + 12 * s, 690, 34, 14);
        softFill(cr, hex("#E59AAB"), 3);
    }
    // The rod is drawn after the curtains because it has to cover their top edges at row 380.
    pathRoundedRect(cr, 40, 366, 480, 24, 12);
    softFill(cr, hex("#B98963"));
    // A shelf over the bed, a frame and a garland of lights above.
    wallShelf(cr, 630, 1010, 600, hex("#C89A6E"));
    framed(cr, 720, 300, 200, 150, 18, 10, 6, hex("#C79A6E"), hex("#FCE9C8"));
    pathEllipse(cr, 820, 400, 60, 30);
    fill(cr, hex("#B7D9A8"));
    pathEllipse(cr, 860, 352, 18, 18);
    fill(cr, hex("#F7C76E"));
    cairo_move_to(cr, L, 150);
    cairo_curve_to(cr, 200, 260, 500, 120, 700, 210);
    cairo_curve_to(cr, 900, 300, 1100, 140, R, 200);
    stroke(cr, hex("#8E8AA8"), 3);
    static constexpr const char* kBulbs[] = {"#FFE39A", "#F7B8C8", "#BFE3F5", "#CDEFB8"};
    for (int i = 0; i < 16; ++i) {
        // Dividing by 15 for 16 bulbs puts the first exactly on `L` and the last on `R`. Their
        // heights come from a sine that follows the wire by eye, between rows 140 and 230, and not
        // from the two curves above, so a change to the wire needs the sine adjusted by hand.
        const double t = i / 15.0;
        const double x = L + (R - L) * t;
        const double y = 185 + 45 * std::sin(t * 9.5);
        pathEllipse(cr, x, y + 14, 10, 14);
        softFill(cr, hex(kBulbs[i % 4]), 2);
    }
    // The bed against the right wall: headboard, mattress, a quilt hanging down.
    pathRoundedRect(cr, 560, 960, 560, 300, 40);
    softFill(cr, hex("#B98963"));
    pathRoundedRect(cr, 590, 990, 500, 260, 30);
    fill(cr, hex("#C99B72"));
    pathRoundedRect(cr, 520, 1230, R - 520, 60, 20);
    softFill(cr, hex("#F8F4EE"));
    // The quilt starts at row 1262 over a mattress that spans 1230 to 1290, which leaves a strip
    // of 32 of the sheet showing along the top.
    cairo_move_to(cr, 520, 1262);
    cairo_line_to(cr, R, 1262);
    cairo_line_to(cr, R, 1480);
    cairo_curve_to(cr, 900, 1500, 700, 1470, 540, 1490);
    cairo_curve_to(cr, 520, 1400, 510, 1320, 520, 1262);
    cairo_close_path(cr);
    softFill(cr, hex("#9CC3E6"));
    for (double x = 600; x < R; x += 110) {
        pathHeart(cr, x, 1380 + 20 * std::sin(x / 70), 16);
    }
    fill(cr, hex("#C7DDF2"));
    pathRoundedRect(cr, 540, 1490, 30, 30, 6);
    softFill(cr, hex("#A87C57"), 3);
    // A tall wardrobe in the left wing; a nightlight on a stool in the middle-left.
    pathRoundedRect(cr, -170, 620, 160, ground - 620, 12);
    softFill(cr, hex("#D4B08A"));
    pathLine(cr, -90, 650, -90, ground - 30);
    stroke(cr, hex("#B98F68"), 4);
    // The two knobs sit 14 either side of the wardrobe's seam at column -90.
    pathEllipse(cr, -104, 1000, 6, 6);
    pathEllipse(cr, -76, 1000, 6, 6);
    fill(cr, hex("#8E6A4A"));
    (void)wing;
    // A draw from `rng` added ahead of this would change the boards. The rug follows the floor
    // because it lies on it.
    plankFloor(cr, ground, H, hex("#E3BE96"), rng);
    // A round rug before the bed.
    pathEllipse(cr, 420, 1640, 400, 150);
    softFill(cr, hex("#F4D28C"));
    pathEllipse(cr, 420, 1640, 320, 112);
    stroke(cr, hex("#F9E3B4"), 12);
    pathEllipse(cr, 420, 1640, 200, 66);
    stroke(cr, hex("#EDBE6E"), 10);
}

// Builds the bakery from its back wall forwards: tiles, oven, rack, then the counter, which stands
// in front of them. The loaves on the rack are the only things here placed by `rng`; the wings
// hold fixed shapes.
void paintBakery(cairo_t* cr, Rng& rng, Rng& wing) {
    const double ground = 1500;
    band(cr, 0, ground, hex("#F7E7CF"), hex("#F1D9B8"));
    // Tiles to a dado line.
    tiles(cr, 900, ground, 60, hex("#EDF1E6"), hex("#D9E0D1"));
    // The brick oven with its fire, its hood rising to the ceiling.
    pathPolygon(cr, {{170, 0}, {510, 0}, {560, 430}, {120, 430}});
    softFill(cr, hex("#D8C4AE"));
    // The bricks are laid as a plain rectangle from 60 to 620, wider than the oven, and the clip
    // cuts them to its arched outline. The save and restore are needed around it because a clip
    // can only be narrowed otherwise, and the rest of the bakery would stay confined to the oven.
    cairo_save(cr);
    cairo_move_to(cr, 80, 1200);
    cairo_line_to(cr, 80, 720);
    cairo_curve_to(cr, 80, 420, 600, 420, 600, 720);
    cairo_line_to(cr, 600, 1200);
    cairo_close_path(cr);
    cairo_clip_preserve(cr);
    bricks(cr, 60, 420, 620, 1200, hex("#D68F72"));
    cairo_restore(cr);
    stroke(cr, hex("#A8614E"), 6);
    cairo_move_to(cr, 200, 1040);
    cairo_line_to(cr, 200, 830);
    cairo_curve_to(cr, 200, 650, 480, 650, 480, 830);
    cairo_line_to(cr, 480, 1040);
    cairo_close_path(cr);
    fillVertical(cr, 650, 1040, hex("#5A3A38"), hex("#7A4A3A"));
    // The outline uses the path that `fillVertical` leaves standing. Where no outline is wanted
    // after such a fill, the painters drop the path with `cairo_new_path`.
    stroke(cr, hex("#A8614E"), 8);
    // Five tongues at columns 250 to 430, with tips at rows 910 and 940 in turn, inside a mouth
    // that spans 200 to 480. The yellow cores start at 272 and keep the same step of 45, so each
    // sits about midway between two tongues.
    flames(cr, 250, 45, 1040, 26, 130, 30);
    for (int i = 0; i < 4; ++i) {
        pathEllipse(cr, 272 + i * 45, 1015, 16, 26);
    }
    fill(cr, hex("#FFE08A"));
    // The ledge is painted after the fire, since it covers the feet of the cores, which reach to
    // row 1041.
    cairo_rectangle(cr, 60, 1040, 560, 40);
    softFill(cr, hex("#C7B7A4"));
    // A peel leaning on the oven.
    pathLine(cr, 610, 1480, 560, 820);
    stroke(cr, hex("#A87C57"), 16);
    // The blade is tilted to match its handle, which moves 50 across over 660 of height, a slope
    // of about 0.08.
    pathEllipse(cr, 556, 780, 40, 60, -0.08);
    softFill(cr, hex("#D6AE80"), 3);
    // The chalkboard and the bread rack.
    framed(cr, 690, 130, 330, 220, 18, 12, 6, hex("#B98963"), hex("#4E5B56"));
    for (int k = 0; k < 3; ++k) {
        pathLine(cr, 740, 190 + k * 50, 880 - k * 20, 190 + k * 50);
        loaf(cr, 950, 210 + k * 50, 0.45);
    }
    stroke(cr, hex("#F4F1EA", 0.8), 5);
    const Color rack = hex("#B98963");
    // The uprights leave 320 between them, which the back panel fills. The shelves run from 655 to
    // 1045, so they lie over both uprights and look fixed to their fronts.
    pathRoundedRect(cr, 650, 400, 40, ground - 400, 8);
    pathRoundedRect(cr, 1010, 400, 40, ground - 400, 8);
    softFill(cr, rack);
    cairo_rectangle(cr, 690, 410, 320, ground - 420);
    fill(cr, hex("#EAD5B8"));
    for (double y : {620.0, 860.0, 1100.0, 1340.0}) {
        plank(cr, 655, 1045, y, 22, rack.lighter(0.1));
    }
    // Loaves at the back of the rack, the front left for what stands there.
    for (double y : {620.0, 860.0, 1100.0}) {
        // Each place takes two draws: whether a loaf stands there and then the step to the next
        // place. Steps of 120 to 190 from 720 give two or three places a shelf, and even the
        // shortest step clears a loaf of scale 0.7, which is about 64 wide.
        for (double x = 720; x < 1000; x += rng.range(120, 190)) {
            if (rng.chance(0.6)) {
                loaf(cr, x, y, 0.7);
            }
        }
    }
    for (double x = 710; x < 1000; x += 60) {
        pathRoundedRect(cr, x, 1280, 50, 60, 12);
        softFill(cr, hex("#E8B473"), 3);
    }
    // The counter across the front, its glass case holding cakes.
    pathRoundedRect(cr, L - 20, 1290, 660, 34, 10);
    softFill(cr, hex("#E9E2D6"));
    cairo_rectangle(cr, L, 1324, 620 - L, ground - 1324);
    softFill(cr, hex("#D6A676"));
    for (double x = L + 30; x < 600; x += 110) {
        pathRoundedRect(cr, x, 1350, 90, 120, 10);
        stroke(cr, hex("#C28F5E"), 5);
    }
    // Sacks in the right wing, a basket of rolls in the left.
    for (double x : {1100.0, 1180.0}) {
        pathRoundedRect(cr, x - 50, 1360, 100, 140, 34);
        softFill(cr, hex("#EFE3CC"));
    }
    pathEllipse(cr, -100, 1270, 60, 18);
    softFill(cr, hex("#C98B4A"), 3);
    (void)wing;
    checker(cr, -240, ground, R, H, 110, hex("#F0C9A8"), hex("#E6B48E"));
}

// Looks out through a glass wall, so the sky and hills come first, then the glass and its bars,
// then what stands inside. Only the paving draws from `rng`. The brick footing ends at row 1300,
// where the flagstones start.
void paintGreenhouse(cairo_t* cr, Rng& rng, Rng& wing) {
    const double ground = 1300;
    skyGradient(cr, 0, ground, hex("#BFE3F3"), hex("#EEF8F4"));
    cloud(cr, 260, 240, 70, {1, 1, 1, 0.8});
    cloud(cr, 860, 420, 55, {1, 1, 1, 0.7});
    // Hills and a far tree line through the glass.
    pathEllipse(cr, 200, 1120, 520, 200);
    pathEllipse(cr, 900, 1140, 560, 240);
    fill(cr, hex("#CFE8C2"));
    // The glass: a faint wash, mullions and the pitched roof's bars.
    cairo_rectangle(cr, L, 0, R - L, ground);
    fill(cr, {0.85, 1, 0.95, 0.25});
    const Color frame = hex("#F5F8F2");
    for (double x = L + 20; x < R; x += 180) {
        pathLine(cr, x, 300, x, ground);
    }
    for (double y : {300.0, 700.0}) {
        pathLine(cr, L, y, R, y);
    }
    // The roof bars run from one point at column 540, 40 above the picture's top, to places 120
    // apart along the cross bar, which makes the roof seem to rise to a ridge.
    for (double x = L; x <= R; x += 120) {
        pathLine(cr, 540, -40, x, 300);
    }
    stroke(cr, frame.darker(0.12), 16);
    // The uprights and cross bars are traced a second time, 10 wide over the darker 16, which
    // leaves an edge of 3 on either side. The roof bars are left out of this pass and so stay
    // dark, further back. A change to the spacing has to be made in both loops.
    for (double x = L + 20; x < R; x += 180) {
        pathLine(cr, x, 300, x, ground);
    }
    for (double y : {300.0, 700.0}) {
        pathLine(cr, L, y, R, y);
    }
    stroke(cr, frame, 10);
    // Pots hanging from the roof, ivy trailing from them.
    for (double x : {160.0, 920.0}) {
        // The cord goes first, then the leaves, then the pot, which hides the cord's end and the
        // roots of the top leaves. The leaves alternate sides, each 34 below the last, from row
        // 400 to 604.
        pathLine(cr, x, 300, x, 380);
        stroke(cr, hex("#9A8A86"), 3);
        for (int k = 0; k < 7; ++k) {
            const double side = k % 2 == 0 ? -1 : 1;
            pathEllipse(cr, x + side * 24, 400 + k * 34, 16, 10, side * 0.5);
        }
        softFill(cr, hex("#7DBF6E"), 3);
        pathRoundedRect(cr, x - 40, 370, 80, 54, 14);
        softFill(cr, hex("#E59A76"));
    }
    // A low brick wall under the glass.
    bricks(cr, L, 1180, R, ground, hex("#D9A08A"), 80, 30);
    const Color wood = hex("#C49A72");
    // A hanging shelf under the roof's cross bar, and two tiers of staging.
    for (double x : {330.0, 750.0}) {
        pathLine(cr, x, 300, x, 540);
    }
    stroke(cr, hex("#9A8A86"), 4);
    plank(cr, 290, 790, 540, 26, wood);
    plank(cr, 30, 500, 1000, 30, wood);
    // The legs start at 1030, the underside of a board 30 thick laid at row 1000. Their feet at
    // 1330 run past the ground on purpose: the flagstones are laid over the last 30, so the legs
    // meet the floor with a clean edge.
    legs(cr, 30, 500, 1030, 1330, wood);
    cairo_rectangle(cr, 50, 1180, 430, 16);
    softFill(cr, wood.darker(0.08), 3);
    for (double y : {780.0, 1120.0}) {
        plank(cr, 590, 1060, y, 30, wood);
    }
    legs(cr, 590, 1060, 810, 1330, wood);
    // Seedlings in a row at the back of the high staging, and a trough under the low one.
    for (double x = 610; x < 1040; x += 48) {
        pathCurve(cr, {{x, 782}, {x - 6, 760}, {x + 6, 750}, {x, 740}});
        stroke(cr, hex("#7DBF6E"), 5);
        pathEllipse(cr, x - 8, 740, 9, 5, -0.4);
        pathEllipse(cr, x + 8, 742, 9, 5, 0.4);
        fill(cr, hex("#8FCB7E"));
    }
    // The trough is 60 tall and its foot comes to row 1180, exactly the top of the slat painted
    // between the legs. Moving one means moving the other.
    pathRoundedRect(cr, 70, 1120, 390, 60, 12);
    softFill(cr, hex("#A57A58"));
    for (double x = 90; x < 450; x += 40) {
        pathEllipse(cr, x, 1116, 20, 14);
    }
    fill(cr, hex("#8FCB7E"));
    // Palms in pots standing in the wings.
    for (double x : {-95.0, 1175.0}) {
        for (int k = 0; k < 6; ++k) {
            cairo_save(cr);
            cairo_translate(cr, x, 1120);
            // The leaves fan out from straight up, by about 60 degrees to either side at the
            // outermost. Each ellipse is centred 110 from the turning point with a half-length of
            // 110, so it starts at the crown and reaches 220 out. The save and restore keep one
            // leaf's turn from adding to the next.
            cairo_rotate(cr, -kPi / 2 + (k - 2.5) * 0.42);
            pathEllipse(cr, 110, 0, 110, 22);
            softFill(cr, hex("#8FCB7E"), 3);
            cairo_restore(cr);
        }
        // The pot follows the leaves to cover the point where they meet, and its height of 180
        // brings its foot to the ground at 1300.
        pathRoundedRect(cr, x - 60, 1120, 120, 180, 18);
        softFill(cr, hex("#E59A76"));
    }
    (void)wing;
    // Flagstones.
    cairo_rectangle(cr, L, ground, R - L, H - ground);
    fill(cr, hex("#D9D3C5"));
    paving(cr, ground, 90, 1.12, 200, 220, 6, 14, hex("#E6E0D3"), rng);
}

// `sea` is the row where water meets sky and `ground` the edge of the quay. The far shore is
// painted before the water, which cuts it off at row 760; the boat and jetty follow the water, and
// the quay closes the picture below them. `rng` is used for the waves first and for the cobbles
// second, so another row of waves would also shift the cobbles.
void paintHarbour(cairo_t* cr, Rng& rng, Rng& wing) {
    const double ground = 1250, sea = 760;
    skyGradient(cr, 0, sea, hex("#9ED3F0"), hex("#E6F5FA"));
    cloud(cr, 240, 260, 80, {1, 1, 1, 0.85});
    cloud(cr, 760, 180, 60, {1, 1, 1, 0.8});
    cloud(cr, 1200, 380, 40, {1, 1, 1, 0.7});
    // The first entry has to name `std::pair` so that the list's type can be worked out; the
    // braces after it convert to the same type. The third gull, at column -80, is over the left
    // wing.
    for (auto [gx, gy] : {std::pair{420.0, 380.0}, {500.0, 330.0}, {-80.0, 300.0}}) {
        cairo_move_to(cr, gx - 26, gy);
        cairo_curve_to(cr, gx - 16, gy - 14, gx - 6, gy - 14, gx, gy);
        cairo_curve_to(cr, gx + 6, gy - 14, gx + 16, gy - 14, gx + 26, gy);
        stroke(cr, hex("#7E8AA0"), 5);
    }
    // The far shore: a headland with its lighthouse, little houses along the water.
    pathEllipse(cr, 860, sea + 10, 420, 90);
    fill(cr, hex("#B9D6B0"));
    pathPolygon(cr, {{880, sea - 60}, {890, 520}, {950, 520}, {960, sea - 60}});
    softFill(cr, hex("#FBF7EE"), 3);
    // The lower band is 8 wider than the upper one because the tower widens downwards, from 60 at
    // the top to 80 at its foot.
    cairo_rectangle(cr, 886, 580, 70, 30);
    cairo_rectangle(cr, 882, 660, 78, 30);
    fill(cr, hex("#E8766A"));
    pathRoundedRect(cr, 896, 480, 48, 44, 8);
    softFill(cr, hex("#FFE39A"), 3);
    static constexpr const char* kHouses[] = {"#F6C9B0", "#F5E0A8", "#C9D3F0", "#F1C2CF"};
    for (int i = 0; i < 7; ++i) {
        const double hx = -140 + i * 95;
        cairo_rectangle(cr, hx, sea - 60, 70, 60);
        softFill(cr, hex(kHouses[i % 4]), 2);
        pathPolygon(cr, {{hx - 6, sea - 60}, {hx + 35, sea - 90}, {hx + 76, sea - 60}});
        softFill(cr, hex("#D98C7A"), 2);
    }
    // The water.
    band(cr, sea, ground, hex("#7CC3DE"), hex("#5EAECF"));
    for (int row = 0; row < 8; ++row) {
        const double y = sea + 40 + row * 58;
        // One draw for each of the eight rows sets where its first crest stands, between -280 and
        // -140. Without it the crests, 210 apart, would line up in columns.
        for (double x = rng.range(0, 140) - 280; x < R; x += 210) {
            pathCurve(cr, {{x, y}, {x + 25, y - 12}, {x + 55, y - 12}, {x + 80, y}});
        }
    }
    stroke(cr, {1, 1, 1, 0.5}, 5);
    // A sail far out in the right wing.
    pathPolygon(cr, {{1180, 840}, {1180, 740}, {1230, 830}});
    softFill(cr, hex("#FFFFFF"), 3);
    pathRoundedRect(cr, 1150, 840, 100, 16, 8);
    softFill(cr, hex("#E8766A"), 3);
    (void)wing;
    // The moored boat: hull, deck, a cabin and a mast.
    pathLine(cr, 520, 400, 520, 1010);
    stroke(cr, hex("#A87C57"), 14);
    pathPolygon(cr, {{530, 430}, {530, 960}, {760, 960}});
    softFill(cr, hex("#FBF4EA"));
    pathRoundedRect(cr, 120, 900, 210, 116, 12);
    softFill(cr, hex("#F3E3C3"));
    for (double x : {146.0, 236.0}) {
        pathRoundedRect(cr, x, 928, 60, 44, 10);
        softFill(cr, hex("#BFE3F5"), 3);
    }
    // The hull begins at `L`, so the boat runs out of the picture on the left and only its bow is
    // drawn. The pale stripe below stops at column 610, just inside the curve of the bow.
    cairo_move_to(cr, L, 1010);
    cairo_line_to(cr, 640, 1010);
    cairo_curve_to(cr, 620, 1100, 560, 1170, 480, 1190);
    cairo_line_to(cr, L, 1190);
    cairo_close_path(cr);
    softFill(cr, hex("#E8766A"));
    cairo_rectangle(cr, L, 1050, 610 - L, 26);
    fill(cr, hex("#FBF4EA"));
    plank(cr, L - 20, 650, 1000, 22, hex("#C49A72"));
    // A cat aboard looks over the gunwale between the cabin and the mast.
    rimOpening(cr, 350, 500, 1000, 1190,
               [](cairo_t* c) { cairo_rectangle(c, 300, 1000, 240, 190); });
    pathEllipse(cr, 260, 1130, 26, 26);
    softFill(cr, hex("#BFE3F5"), 3);
    // The jetty on posts, its boards running out to the right.
    const Color boards = hex("#C49A72");
    for (double x = 660; x < R; x += 130) {
        // The posts start at 950, behind the deck plank laid afterwards at 940, and run 20 below
        // the ground, where the quay covers them.
        pathRoundedRect(cr, x, 950, 30, ground - 930, 8);
        softFill(cr, boards.darker(0.2), 3);
    }
    plank(cr, 640, R + 20, 940, 36, boards);
    for (double x = 680; x < R; x += 60) {
        pathLine(cr, x, 944, x, 974);
    }
    stroke(cr, boards.darker(0.15), 3);
    // The quay: a stone edge, then big cobbles.
    cairo_rectangle(cr, L, ground, R - L, H - ground);
    fill(cr, hex("#D8CFC2"));
    cairo_rectangle(cr, L, ground, R - L, 60);
    softFill(cr, hex("#C8BCAD"));
    for (double x = L; x < R; x += 150) {
        pathLine(cr, x, ground, x, ground + 60);
    }
    stroke(cr, hex("#B3A696"), 4);
    paving(cr, ground + 70, 80, 1.1, 120, 130, 6, 20, hex("#E4DCD0"), rng);
    // A rope along the quay's edge between iron rings.
    cairo_move_to(cr, L, ground + 100);
    for (double x = L; x < R; x += 300) {
        cairo_curve_to(cr, x + 100, ground + 150, x + 200, ground + 150, x + 300, ground + 100);
    }
    stroke(cr, hex("#C9A56E"), 8);
}

// The wall furniture comes first, then the cubbies and the desk in front of it, then the floor.
// Only the speckles on the tiles take from the generators, after everything else.
void paintClassroom(cairo_t* cr, Rng& rng, Rng& wing) {
    const double ground = 1420;
    band(cr, 0, ground, hex("#F5EBC8"), hex("#EFE0B8"));
    cairo_rectangle(cr, L, 1080, R - L, ground - 1080);
    fill(cr, hex("#B9D5C4"));
    // The rail laps over the line at row 1080 where the two wall colours meet, from 1070 to 1088.
    cairo_rectangle(cr, L, 1070, R - L, 18);
    softFill(cr, hex("#D9B98E"), 3);
    // Letter cards along the top of the wall.
    static constexpr const char* kCards[] = {"#F2A7A7", "#F5D08A", "#A9D3E8", "#C6E3A8", "#CDB8E6"};
    for (int i = 0; i < 12; ++i) {
        const double x = L + 30 + i * 120;
        pathRoundedRect(cr, x, 90, 96, 110, 8);
        softFill(cr, hex(kCards[i % 5]), 3);
        pathEllipse(cr, x + 48, 145, 22, 26);
        stroke(cr, hex("#FFFFFF", 0.9), 8);
    }
    // The chalkboard with its drawings, the chalk ledge under it.
    framed(cr, 170, 270, 740, 470, 22, 14, 8, hex("#B98963"), hex("#47685A"));
    const Color chalk = hex("#F4F1EA", 0.85);
    // A cat's face, sums and a sun.
    pathEllipse(cr, 360, 520, 90, 76);
    cairo_move_to(cr, 284, 480);
    cairo_line_to(cr, 296, 400);
    cairo_line_to(cr, 340, 448);
    cairo_move_to(cr, 436, 480);
    cairo_line_to(cr, 424, 400);
    cairo_line_to(cr, 380, 448);
    stroke(cr, chalk, 6);
    for (double x : {330.0, 390.0}) {
        pathEllipse(cr, x, 510, 8, 10);
    }
    fill(cr, chalk);
    for (int k = -1; k <= 1; k += 2) {
        pathLine(cr, 360 + k * 30, 550, 360 + k * 110, 540);
        pathLine(cr, 360 + k * 30, 560, 360 + k * 110, 575);
    }
    // Counting sums in dots, which read as well from either side.
    for (int row = 0; row < 3; ++row) {
        // The three rows read 1 + 1 = 2, 2 + 1 = 3 and 2 + 2 = 4. The answer is worked out as a +
        // b, so a changed summand still gives a true sum.
        const double y = 380 + row * 90;
        const int a = row == 0 ? 1 : 2, b = row == 2 ? 2 : 1;
        double x = 510;
        // `dots` holds `x` by reference and moves it on as it draws: 26 for each dot and 14 after
        // the group. In the first row a dot at 510 brings `x` to 550, the plus follows, and the
        // next group starts at 586. The last row is the longest, with its final dot at 792, well
        // inside the board.
        auto dots = [&](int n) {
            for (int k = 0; k < n; ++k, x += 26) {
                pathEllipse(cr, x, y, 10, 10);
                fill(cr, chalk);
            }
            x += 14;
        };
        dots(a);
        pathLine(cr, x - 10, y, x + 14, y);
        pathLine(cr, x + 2, y - 12, x + 2, y + 12);
        stroke(cr, chalk, 6);
        x += 36;
        dots(b);
        pathLine(cr, x - 10, y - 6, x + 14, y - 6);
        pathLine(cr, x - 10, y + 6, x + 14, y + 6);
        stroke(cr, chalk, 6);
        x += 36;
        dots(a + b);
    }
    pathEllipse(cr, 800, 650, 30, 30);
    stroke(cr, hex("#F5D08A", 0.9), 6);
    // The ledge sits at row 730 over the board's lower edge at 740, and the chalks, 10 tall from
    // row 720, rest on its top.
    plank(cr, 180, 900, 730, 20, hex("#C99B72"));
    for (double x : {260.0, 300.0, 800.0}) {
        pathRoundedRect(cr, x, 720, 30, 10, 4);
        fill(cr, hex("#FFFFFF"));
    }
    // The clock over the door in the right wing, the window in the left.
    pathEllipse(cr, 1000, 470, 56, 56);
    softFill(cr, hex("#E8766A"));
    pathEllipse(cr, 1000, 470, 44, 44);
    fill(cr, hex("#FBF4EA"));
    pathLine(cr, 1000, 470, 1000, 440);
    pathLine(cr, 1000, 470, 1020, 480);
    stroke(cr, hex("#4A3439"), 5);
    window(cr, -170, 330, 150, 420, hex("#FBF4EA"), hex("#A9D8F5"), hex("#E3F4FB"));
    pathRoundedRect(cr, 1090, 560, 160, ground - 560, 10);
    softFill(cr, hex("#D4B08A"));
    pathEllipse(cr, 1110, 1000, 8, 8);
    fill(cr, hex("#8E6A4A"));
    (void)wing;
    // Cubbies along the left wall, each with its coloured tray.
    const Color wood = hex("#D9B98E");
    pathRoundedRect(cr, 20, 1040, 440, ground - 1040 + 20, 8);
    softFill(cr, wood);
    // Four columns 104 apart and two rows 170 apart, each hole 90 by 150. The tray takes up the
    // lower 80, which leaves the dark opening visible above it.
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 2; ++r) {
            const double x = 40 + c * 104, y = 1080 + r * 170;
            pathRoundedRect(cr, x, y, 90, 150, 6);
            fill(cr, wood.darker(0.25));
            pathRoundedRect(cr, x + 6, y + 70, 78, 80, 6);
            // Moving the colour on by two for the lower row gives 0, 1, 2, 3 above and 2, 3, 4, 0
            // below, so no tray has its own colour directly beneath it.
            softFill(cr, hex(kCards[(c + r * 2) % 5]), 3);
        }
    }
    plank(cr, 10, 470, 1040, 22, wood.lighter(0.08));
    // The teacher's desk, drawers and all.
    pathRoundedRect(cr, 600, 1230, 430, 260, 8);
    softFill(cr, hex("#C99B72"));
    for (double y : {1260.0, 1340.0, 1420.0}) {
        pathRoundedRect(cr, 860, y, 150, 62, 5);
        softFill(cr, hex("#D6AE80"), 3);
        pathRoundedRect(cr, 915, y + 26, 40, 10, 4);
        fill(cr, hex("#8E6A4A"));
    }
    plank(cr, 580, 1060, 1210, 28, hex("#B98963"));
    // Speckled floor tiles.
    checker(cr, -240, ground, R, H, 100, hex("#E2E7EA"), hex("#D3DADF"));
    // The speckles share one size, so the lambda leaves its generator unnamed and draws nothing
    // from it. The rows stay 10 inside the floor's two edges.
    scatter(30, 10, ground + 10, H - 10, rng, wing, [&](double x, double y, Rng&) {
        pathEllipse(cr, x, y, 5, 3);
        fill(cr, hex("#BAC3CA"));
    });
}

// Stacks the carriage, the station wall, the canopy and the platform in that order, each in front
// of the one before. Neither generator is used, so this place comes out the same each time.
void paintTrainPlatform(cairo_t* cr, Rng& rng, Rng& wing) {
    const double ground = 1300;
    skyGradient(cr, 0, ground, hex("#F8D6B8"), hex("#FBEFE0"));
    // Far hills beyond the line.
    pathEllipse(cr, 300, 640, 600, 160);
    pathEllipse(cr, 1000, 660, 500, 140);
    fill(cr, hex("#D8E3C0"));
    // The carriage at the platform: body, roof, windows with their sills.
    const Color body = hex("#5E8FB5");
    cairo_rectangle(cr, L, 1190, 900 - L, 60);
    fill(cr, hex("#4A4E5E"));
    for (double x : {80.0, 700.0}) {
        // The wheels are painted before the carriage body, which ends at row 1220 and hides
        // everything but their lower part.
        pathEllipse(cr, x, 1230, 54, 54);
        softFill(cr, hex("#6C7080"));
        pathEllipse(cr, x, 1230, 20, 20);
        fill(cr, hex("#9AA0AE"));
    }
    pathRoundedRect(cr, L - 20, 560, 940 - L, 660, 30);
    softFill(cr, body);
    cairo_move_to(cr, L - 20, 580);
    cairo_curve_to(cr, 200, 490, 700, 490, 920, 580);
    cairo_close_path(cr);
    softFill(cr, hex("#7A8494"));
    cairo_rectangle(cr, L - 20, 1010, 940 - L, 40);
    fill(cr, hex("#F5D08A"));
    // The windows start at -160 and stand 200 apart, so the test below holds for 440 alone and
    // turns that place into the door. The last window, at 840, would reach column 1010, past the
    // carriage's end at 920; the brick wall is painted later from 920 on and covers the rest.
    for (double x = -160; x < 860; x += 200) {
        if (x > 380 && x < 560) {
            // The door, half open.
            pathRoundedRect(cr, x + 10, 640, 150, 560, 12);
            fill(cr, hex("#3E4A5C"));
            // The door's leaf covers the right part of the dark opening, from 530 to 610 over an
            // opening of 450 to 600, so the left side stands open.
            pathRoundedRect(cr, x + 90, 640, 80, 560, 12);
            softFill(cr, body.lighter(0.1));
            pathRoundedRect(cr, x + 104, 680, 52, 150, 8);
            softFill(cr, hex("#CFE6F2"), 3);
            continue;
        }
        pathRoundedRect(cr, x + 20, 660, 150, 200, 18);
        softFill(cr, hex("#CFE6F2"));
        pathRoundedRect(cr, x + 30, 670, 130, 60, 12);
        fill(cr, hex("#FFFFFF", 0.4));
        // A passenger cat looks out of the windows clear of the canopy's columns.
        if (x == 240 || x == 640) {
            // The opening lies 2 inside the glass on each side and its corners are rounded by 16,
            // against 18 for the window.
            paintedOpening(cr, x + 22, 662, x + 168, 858, 45,
                           [x](cairo_t* c) { pathRoundedRect(c, x + 22, 662, 146, 196, 16); });
        }
    }
    plank(cr, L, 900, 880, 18, body.darker(0.2));
    // The station's wall on the right: a ticket window and the departures board.
    bricks(cr, 920, 300, R, ground, hex("#D9A08A"), 80, 36);
    pathRoundedRect(cr, 950, 820, 220, 220, 16);
    softFill(cr, hex("#F3E3C3"));
    pathRoundedRect(cr, 970, 840, 180, 150, 10);
    fill(cr, hex("#FFE7A8"));
    // The counter is laid at row 1040, where the ticket window's frame ends.
    plank(cr, 930, R, 1040, 24, hex("#B98963"));
    pathRoundedRect(cr, 950, 430, 250, 160, 10);
    softFill(cr, hex("#3E4A5C"));
    for (int k = 0; k < 4; ++k) {
        pathLine(cr, 975, 470 + k * 32, 975 + 110 + (k % 2) * 40, 470 + k * 32);
    }
    stroke(cr, hex("#F5D08A"), 8);
    // The canopy on its iron columns, a clock hanging from it.
    for (double x : {80.0, 620.0, 1160.0}) {
        cairo_rectangle(cr, x - 12, 300, 24, ground - 300);
        softFill(cr, hex("#5D6378"), 3);
    }
    pathPolygon(cr, {{L, 0}, {R, 0}, {R, 240}, {L, 240}});
    softFill(cr, hex("#8DA2AE"));
    // Its glazing, the sky showing through.
    for (double x = L + 30; x < R - 60; x += 180) {
        pathRoundedRect(cr, x, 30, 140, 170, 8);
    }
    fillVertical(cr, 30, 200, hex("#D9ECF4"), hex("#B9D5E2"));
    // Drops the panes from the path, or the stroke further down would outline them together with
    // the ironwork.
    cairo_new_path(cr);
    // Each turn adds one V from the canopy's edge at 240 down to 300 and back, 90 wide, so the Vs
    // join into a zigzag. The pale board painted next covers their upper ends.
    for (double x = L; x < R; x += 90) {
        cairo_move_to(cr, x, 240);
        cairo_line_to(cr, x + 45, 300);
        cairo_line_to(cr, x + 90, 240);
    }
    stroke(cr, hex("#5D6378"), 6);
    cairo_rectangle(cr, L, 236, R - L, 20);
    softFill(cr, hex("#FBF4EA"), 3);
    pathLine(cr, 620, 300, 620, 350);
    stroke(cr, hex("#5D6378"), 6);
    pathEllipse(cr, 620, 400, 50, 50);
    softFill(cr, hex("#FBF4EA"));
    pathLine(cr, 620, 400, 620, 370);
    pathLine(cr, 620, 400, 640, 412);
    stroke(cr, hex("#4A3439"), 5);
    (void)rng;
    (void)wing;
    // The platform: its edge stones, the yellow line, the paving.
    cairo_rectangle(cr, L, ground, R - L, H - ground);
    fill(cr, hex("#D7D2CB"));
    cairo_rectangle(cr, L, ground - 12, R - L, 40);
    softFill(cr, hex("#EDE8DF"), 3);
    cairo_rectangle(cr, L, ground + 50, R - L, 22);
    fill(cr, hex("#F2C94C"));
    // Each row of slabs is 1.15 times as deep as the one behind it, so the joints fall at 1390,
    // 1480, 1583.5 and so on, closer together further away.
    double rowH = 90;
    for (double y = ground + 90; y < H; y += rowH, rowH *= 1.15) {
        pathLine(cr, L, y, R, y);
    }
    for (double x = -400; x < 1500; x += 160) {
        // Each joint is spread about the middle column, 540, by 0.6 at the far end and 1.5 at the
        // near one. Slabs 160 apart therefore measure 96 at the back and 240 at the front, which
        // gives the floor its depth.
        pathLine(cr, 540 + (x - 540) * 0.6, ground + 90, 540 + (x - 540) * 1.5, H);
    }
    stroke(cr, hex("#C4BEB5"), 4);
}

// The machines' tops form a counter across the whole width, and the floor is laid over the last 10
// of the machines. The bubbles take from both generators; the clothes, bottles and machines are
// placed by count.
void paintLaundry(cairo_t* cr, Rng& rng, Rng& wing) {
    const double ground = 1450;
    band(cr, 0, ground, hex("#D6EEF0"), hex("#E6F4F2"));
    // Bubbles drifting up the wall.
    scatter(16, 8, 120, 600, rng, wing, [&](double x, double y, Rng& r) {
        const double rad = r.range(10, 30);
        pathEllipse(cr, x, y, rad, rad);
        stroke(cr, hex("#FFFFFF", 0.8), 4);
    });
    // A window on the right, below the washing line and clear of the stage's buttons.
    window(cr, 700, 560, 300, 260, hex("#FBF4EA"), hex("#A9D8F5"), hex("#E3F4FB"));
    // The washing line across the room, clothes pegged on it.
    pathCurve(cr, {{L, 440}, {300, 520}, {800, 520}, {R, 440}});
    stroke(cr, hex("#9A8A86"), 4);
    static constexpr const char* kClothes[] = {"#F2A7A7", "#A9CFEA", "#F6D28F", "#C5E3B4",
                                               "#CDB8E6"};
    for (int i = 0; i < 9; ++i) {
        const double t = (i + 0.5) / 9;
        // These four points have to match the line drawn above, or the clothes would hang beside
        // it. Adding a half to `i` keeps the first and last pieces away from the ends; the middle
        // one, at t = 0.5, hangs from row 500.
        const Point p = bezier({L, 440}, {300, 520}, {800, 520}, {R, 440}, t);
        const Color c = hex(kClothes[i % 5]);
        // Pieces 1, 4 and 7 are socks and the other six are shirts. The colour goes by five and
        // the kind by three, so the two patterns do not fall in step.
        if (i % 3 == 1) {
            // A sock.
            pathPolygon(cr, {{p.x - 14, p.y},
                             {p.x + 14, p.y},
                             {p.x + 14, p.y + 70},
                             {p.x + 40, p.y + 90},
                             {p.x + 30, p.y + 110},
                             {p.x - 14, p.y + 84}});
        } else {
            // A shirt.
            pathPolygon(cr, {{p.x - 50, p.y},
                             {p.x + 50, p.y},
                             {p.x + 70, p.y + 40},
                             {p.x + 44, p.y + 54},
                             {p.x + 40, p.y + 140},
                             {p.x - 40, p.y + 140},
                             {p.x - 44, p.y + 54},
                             {p.x - 70, p.y + 40}});
        }
        softFill(cr, c, 3);
        // The peg follows the garment and straddles the line, 12 above and 12 below, so it seems
        // to hold the cloth.
        pathRoundedRect(cr, p.x - 6, p.y - 12, 12, 24, 4);
        softFill(cr, hex("#C49A72"), 2);
    }
    // The shelf of soaps.
    wallShelf(cr, 80, 600, 700, hex("#E8DDCF"));
    static constexpr const char* kSoaps[] = {"#7EC3F0", "#F2A7A7", "#C6E3A8", "#F6D28F"};
    for (int i = 0; i < 4; ++i) {
        const double x = 110 + i * 60;
        pathRoundedRect(cr, x, 620, 46, 80, 10);
        softFill(cr, hex(kSoaps[i]), 3);
        pathRoundedRect(cr, x + 12, 604, 22, 18, 4);
        softFill(cr, hex("#FBF4EA"), 2);
    }
    // The row of machines, their round doors, their tops a long counter.
    pathRoundedRect(cr, L - 20, 990, R - L + 40, 30, 8);
    softFill(cr, hex("#E9E2D6"));
    // The machines are 225 wide and 240 apart, which leaves 15 between them. Each is drawn
    // relative to its own left edge `x`.
    for (double x = -170; x < R - 20; x += 240) {
        pathRoundedRect(cr, x, 1020, 225, ground - 1020 + 10, 14);
        softFill(cr, hex("#F8F8F6"));
        pathRoundedRect(cr, x + 14, 1034, 197, 50, 8);
        fill(cr, hex("#E4EAEC"));
        pathEllipse(cr, x + 170, 1059, 12, 12);
        softFill(cr, hex("#7EC3F0"), 2);
        pathEllipse(cr, x + 112, 1260, 80, 80);
        softFill(cr, hex("#B9C4CC"));
        pathEllipse(cr, x + 112, 1260, 60, 60);
        fill(cr, hex("#A9CFEA"));
        // The water is drawn 150 wide with straight sides, more than the 120 of the glass, and the
        // clip trims it to the round door. The circle is traced again because the fill before it
        // used up the path. Without the restore the gleam and the later machines would be clipped
        // as well.
        cairo_save(cr);
        pathEllipse(cr, x + 112, 1260, 60, 60);
        cairo_clip(cr);
        cairo_move_to(cr, x + 40, 1280);
        cairo_curve_to(cr, x + 80, 1250, x + 140, 1310, x + 190, 1270);
        cairo_line_to(cr, x + 190, 1340);
        cairo_line_to(cr, x + 40, 1340);
        cairo_close_path(cr);
        // Turns the column back into the machine's number, as -170 gives 0 and 70 gives 1, so the
        // wash takes its colours in turn from the clothes on the line. A new starting column or
        // spacing in the loop has to be repeated here.
        fill(cr, hex(kClothes[static_cast<int>((x + 170) / 240) % 5]));
        cairo_restore(cr);
        pathEllipse(cr, x + 92, 1236, 16, 10, -0.6);
        fill(cr, hex("#FFFFFF", 0.7));
    }
    (void)wing;
    checker(cr, -240, ground, R, H, 80, hex("#F4F1EA"), hex("#DCE9EC"));
}

// The roof slopes, beams, cobwebs and the light are built about the middle column 540, mostly by a
// sign `s` for the side. The order matters for the light: its beam lies on the back wall, behind
// the slopes and the furniture, and the dust comes last, in front of the floor.
void paintAttic(cairo_t* cr, Rng& rng, Rng& wing) {
    const double ground = 1250;
    // Boarded gable wall, the roof's slopes closing it in either side.
    cairo_rectangle(cr, L, 0, R - L, ground);
    fill(cr, hex("#E3C9A8"));
    for (double x = L; x < R; x += 70) {
        pathLine(cr, x, 0, x, ground);
    }
    stroke(cr, hex("#D2B38E"), 4);
    // The round window and the light falling from it.
    pathEllipse(cr, 540, 330, 130, 130);
    softFill(cr, hex("#B98963"));
    pathEllipse(cr, 540, 330, 106, 106);
    // The gradient runs from 224 to 436, the top and bottom of a circle of 106 about row 330. The
    // path is then cleared, so that the glazing bars can be stroked without a ring around the
    // glass.
    fillVertical(cr, 224, 436, hex("#BFE0F2"), hex("#F3E6C8"));
    cairo_new_path(cr);
    pathLine(cr, 434, 330, 646, 330);
    pathLine(cr, 540, 224, 540, 436);
    stroke(cr, hex("#B98963"), 12);
    // The beam is as wide as the window at row 360, 90 to either side of 540, and widens to 400 on
    // the left and 360 on the right at the bottom edge.
    pathPolygon(cr, {{450, 360}, {630, 360}, {900, H}, {140, H}});
    fill(cr, {1, 0.97, 0.85, 0.22});
    const Color beam = hex("#A87C57");
    for (double s : {-1.0, 1.0}) {
        pathPolygon(cr, {{540 + s * 40, -60}, {540 + s * 900, 1000}, {540 + s * 900, -60}});
        fill(cr, hex("#C7A27C"));
        for (int k = 0; k < 4; ++k) {
            const double off = k * 120;
            // Moving both ends by the same amount keeps the board joints parallel to the slope's
            // edge.
            pathLine(cr, 540 + s * (40 + off), -60, 540 + s * (900 + off), 1000);
        }
        stroke(cr, hex("#B08A64"), 4);
        // The rafter is the same line stroked twice, 56 wide and then 20 in a lighter shade, which
        // gives it a rounded look.
        pathLine(cr, 540 + s * 40, -60, 540 + s * 900, 1000);
        stroke(cr, beam, 56);
        pathLine(cr, 540 + s * 40, -60, 540 + s * 900, 1000);
        stroke(cr, beam.lighter(0.15), 20);
    }
    // The collar beam across, and a post holding the ridge.
    cairo_rectangle(cr, 190, 770, 700, 40);
    softFill(cr, beam);
    cairo_rectangle(cr, 200, 772, 680, 8);
    fill(cr, {1, 1, 1, 0.2});
    // Cobwebs in the corners the slopes make.
    for (double s : {-1.0, 1.0}) {
        const double cx = 540 + s * 300, cy = 770;
        for (int k = 0; k < 4; ++k) {
            // The threads turn from steep to flat: the first ends 40 across and 150 up, the last
            // 190 across and 60 up. Multiplying by `s` mirrors them, so both webs spread towards
            // the middle.
            pathLine(cr, cx, cy, cx + s * (-40 - k * 50), cy - 60 - (3 - k) * 30);
        }
        for (double r : {40.0, 80.0}) {
            pathCurve(cr, {{cx - s * r * 0.9, cy - r * 0.6},
                           {cx - s * r * 0.6, cy - r * 0.5},
                           {cx - s * r * 0.3, cy - r * 0.9},
                           {cx - s * r * 0.1, cy - r * 1.2}});
        }
        stroke(cr, hex("#FFFFFF", 0.55), 2.5);
    }
    // A stack of trunks at the left, an old dresser at the right with its mirror.
    const Color trunk = hex("#A46F54");
    pathRoundedRect(cr, 30, 1120, 360, 150, 14);
    softFill(cr, trunk);
    // The upper trunk reaches row 1126 and so overlaps the lower one, which starts at 1120, by 6;
    // no wall shows between them.
    pathRoundedRect(cr, 60, 1000, 300, 126, 14);
    softFill(cr, hex("#6F8C9E"));
    for (double y : {1060.0, 1190.0}) {
        cairo_rectangle(cr, 190, y, 40, 34);
        softFill(cr, hex("#E8C36E"), 3);
    }
    plank(cr, 50, 370, 990, 16, hex("#5E7888"));
    pathRoundedRect(cr, 690, 1100, 360, 180, 10);
    softFill(cr, hex("#C99B72"));
    for (double y : {1130.0, 1200.0}) {
        pathRoundedRect(cr, 710, y, 320, 56, 6);
        softFill(cr, hex("#D6AE80"), 3);
        pathEllipse(cr, 870, y + 28, 10, 8);
        fill(cr, hex("#8E6A4A"));
    }
    plank(cr, 680, 1060, 1080, 24, hex("#B98963"));
    pathEllipse(cr, 870, 940, 110, 130);
    softFill(cr, hex("#B98963"));
    pathEllipse(cr, 870, 940, 86, 106);
    fill(cr, hex("#D5E4EA"));
    pathLine(cr, 820, 880, 860, 840);
    pathLine(cr, 830, 920, 900, 850);
    stroke(cr, hex("#FFFFFF", 0.8), 6);
    // Boxes in the wings.
    for (double x : {-160.0, 1110.0}) {
        pathRoundedRect(cr, x, 1080, 140, 170, 6);
        softFill(cr, hex("#D9A86C"));
        pathRoundedRect(cr, x + 20, 980, 110, 100, 6);
        softFill(cr, hex("#E3B97E"));
    }
    (void)wing;
    plankFloor(cr, ground, H, hex("#C49A72"), rng);
    // Dust in the light.
    for (int i = 0; i < 24; ++i) {
        // One number sets both the depth and the width: at row 420 a speck may lie 90 to either
        // side of 540, at row 1720 it may lie 390. The dust so keeps to a widening shaft like that
        // of the light. Each speck takes two draws, after those of the floor.
        const double t = rng.unit();
        const double y = 420 + t * 1300;
        const double half = 90 + t * 300;
        pathEllipse(cr, 540 + rng.range(-half, half), y, 3, 3);
    }
    fill(cr, hex("#FFF8E0", 0.8));
}

// The village is layered from the far hills to the cottage, the stone wall and the snow on the
// ground. The two generators serve only the falling flakes, which are painted last so that they
// drift in front of everything.
void paintSnowyVillage(cairo_t* cr, Rng& rng, Rng& wing) {
    const double ground = 1200;
    const Color snow = hex("#FBFCFF"), snowShade = hex("#DCE6F5");
    skyGradient(cr, 0, ground, hex("#B9CCE8"), hex("#E8EEF8"));
    // Far hills, a steeple and pines under snow.
    pathEllipse(cr, 200, 900, 600, 200);
    pathEllipse(cr, 950, 920, 500, 220);
    fill(cr, hex("#EEF2FA"));
    cairo_rectangle(cr, 620, 560, 70, 260);
    softFill(cr, hex("#D9C9C0"), 3);
    pathPolygon(cr, {{606, 560}, {655, 420}, {704, 560}});
    softFill(cr, hex("#A8B6D0"), 3);
    for (double x : {420.0, 520.0, 780.0, 860.0}) {
        pineTree(cr, x, 930, 260, hex("#9FC0B8"));
    }
    // A cottage at the left, its porch roof deep in snow.
    cairo_rectangle(cr, L, 640, 560 - L, ground - 640);
    softFill(cr, hex("#E9B8A0"));
    pathPolygon(cr, {{L - 20, 660}, {160, 360}, {600, 660}});
    softFill(cr, hex("#B86E5E"));
    // The snow's outer edge lies 10 above the roof's ridge at 360, and its inner edge curves back
    // lower down, so it looks thick at the ridge and thins out towards the eaves.
    cairo_move_to(cr, L - 20, 664);
    cairo_line_to(cr, 160, 350);
    cairo_line_to(cr, 610, 664);
    cairo_curve_to(cr, 400, 640, 300, 560, 160, 420);
    cairo_curve_to(cr, 60, 540, -60, 640, L - 20, 664);
    cairo_close_path(cr);
    softFill(cr, snow);
    for (double wx : {30.0, 330.0}) {
        // The same pane outline serves three times: filled as the lit glass and then handed to
        // both openings. It builds a path on whatever context it is given and paints nothing
        // itself.
        const auto pane = [wx](cairo_t* c) { pathRoundedRect(c, wx, 720, 150, 130, 10); };
        pane(cr);
        softFill(cr, hex("#FFE39A"));
        // A cat at either half of the lit window, its bars before it.
        paintedOpening(cr, wx + 4, 720, wx + 71, 850, 33, pane);
        paintedOpening(cr, wx + 79, 720, wx + 146, 850, 33, pane);
        pathLine(cr, wx + 75, 720, wx + 75, 850);
        pathLine(cr, wx, 785, wx + 150, 785);
        stroke(cr, hex("#B86E5E"), 8);
    }
    // The porch: posts and a snowy roof, the door under it.
    pathRoundedRect(cr, 150, 960, 150, 240, 12);
    softFill(cr, hex("#8E5E4E"));
    // The posts begin at row 930, the lower edge of the porch roof, which is painted after them
    // together with its snow.
    for (double x : {50.0, 440.0}) {
        cairo_rectangle(cr, x, 930, 22, ground - 930);
        softFill(cr, hex("#C49A72"), 3);
    }
    pathPolygon(cr, {{20, 930}, {500, 930}, {480, 900}, {40, 900}});
    softFill(cr, hex("#B86E5E"));
    cairo_move_to(cr, 24, 904);
    cairo_curve_to(cr, 100, 870, 400, 870, 496, 904);
    cairo_curve_to(cr, 500, 920, 480, 930, 460, 926);
    cairo_curve_to(cr, 440, 944, 420, 944, 400, 928);
    cairo_line_to(cr, 60, 928);
    cairo_curve_to(cr, 30, 936, 16, 920, 24, 904);
    cairo_close_path(cr);
    softFill(cr, snow);
    // Icicles along the porch roof.
    for (double x = 70; x < 460; x += 36) {
        cairo_move_to(cr, x - 6, 930);
        cairo_line_to(cr, x, 960 + std::fmod(x, 3) * 8);
        cairo_line_to(cr, x + 6, 930);
    }
    fill(cr, hex("#DDF0FA"));
    // A stone wall at the right, capped with snow.
    cairo_rectangle(cr, 600, 1130, R - 600, ground - 1130 + 30);
    fill(cr, hex("#BFB8B4"));
    for (double x = 600; x < R; x += 80) {
        pathRoundedRect(cr, x + 4, 1150, 72, 40, 12);
    }
    softFill(cr, hex("#CEC8C4"), 3);
    // The cap spans 1110 to 1144 over a wall that starts at 1130, so it lies on top and hangs over
    // the front.
    pathRoundedRect(cr, 590, 1110, R - 590 + 20, 34, 16);
    softFill(cr, snow);
    // The village's street lamp and a tree in the right wing.
    cairo_rectangle(cr, 980, 700, 16, 420);
    softFill(cr, hex("#5D6378"), 3);
    pathEllipse(cr, 988, 690, 28, 34);
    softFill(cr, hex("#FFE9A8"), 3);
    pineTree(cr, 1170, 1120, 360, hex("#8FB8AC"));
    pathCurve(cr, {{1090, 1000}, {1150, 960}, {1190, 960}, {1250, 1000}});
    stroke(cr, snow, 18);
    (void)wing;
    // Snow on the ground, a path of footprints, and flakes falling.
    band(cr, ground, H, snowShade, snow);
    for (int k = 0; k < 5; ++k) {
        pathEllipse(cr, 200 + k * 180, 1300 + k * 120, 260, 26);
    }
    fill(cr, hex("#E6EDF8"));
    for (int k = 0; k < 10; ++k) {
        // The prints go from near to far: from column 300 at row 1820 with a size of 22, up to row
        // 1340 with a size of 14. Moving every second one by 30 sets left and right paws side by
        // side.
        const double t = k / 9.0;
        pawPrint(cr, 300 + 500 * t + (k % 2) * 30, 1820 - 480 * t, 22 - 8 * t, 0.5, hex("#CCD8EA"));
    }
    scatter(60, 20, 20, H - 20, rng, wing, [&](double x, double y, Rng& r) {
        const double rad = r.range(4, 9);
        pathEllipse(cr, x, y, rad, rad);
        fill(cr, hex("#FFFFFF", 0.85));
    });
}

// Fills the wall from the ceiling down, then sets the dolls' house, the table and the wing shelves
// before it. Colours are taken from one list of six by position and not by chance, so only the
// floor draws from `rng`.
void paintToyShop(cairo_t* cr, Rng& rng, Rng& wing) {
    const double ground = 1400;
    cairo_rectangle(cr, L, 0, R - L, ground);
    fill(cr, hex("#FCE8D8"));
    // Wide stripes, a border of stars at the top.
    for (double x = L; x < R; x += 160) {
        cairo_rectangle(cr, x, 0, 80, ground);
    }
    fill(cr, hex("#F8DCCB"));
    static constexpr const char* kBright[] = {"#F28C8C", "#F5D04E", "#7EC3F0",
                                              "#9CCB6E", "#CDB8E6", "#F2A65A"};
    for (int i = 0; i < 14; ++i) {
        pathStar(cr, L + 50 + i * 105, 60, 22, 10, 5, 0.3 * i);
        softFill(cr, hex(kBright[i % 6]), 3);
    }
    // Balloons and a kite hanging from the ceiling.
    for (int i = 0; i < 5; ++i) {
        const double x = 120 + i * 200, y = 260 + (i % 2) * 70;
        pathCurve(cr, {{x, y + 50}, {x - 14, y + 110}, {x + 14, y + 140}, {x, y + 190}});
        stroke(cr, hex("#9A8A86"), 3);
        pathEllipse(cr, x, y, 40, 50);
        // Indexing without a remainder is fine here, as there are five balloons and six colours; a
        // seventh balloon would read past the list. The string is painted first, so the balloon
        // covers its upper end.
        softFill(cr, hex(kBright[i]), 3);
        pathEllipse(cr, x - 14, y - 18, 8, 12, -0.4);
        fill(cr, hex("#FFFFFF", 0.5));
    }
    // The long shelf high across the back, its boxes of games at the ends.
    wallShelf(cr, 50, 1030, 560, hex("#C99B72"));
    for (double x : {70.0, 150.0, 880.0, 950.0}) {
        pathRoundedRect(cr, x, 440, 64, 120, 6);
        // The column itself picks the colour: 70 and 880 give 4, 150 gives 0 and 950 gives 2.
        // Moving a box can therefore change its colour.
        softFill(cr, hex(kBright[static_cast<int>(x) % 6]), 3);
        pathEllipse(cr, x + 32, 500, 16, 16);
        fill(cr, hex("#FFFFFF", 0.6));
    }
    // The dolls' house at the right: roof, two floors open at the front.
    const Color wall = hex("#F7C6D0");
    pathPolygon(cr, {{680, 720}, {880, 600}, {1080, 720}});
    softFill(cr, hex("#7EC3F0"));
    cairo_rectangle(cr, 700, 720, 360, ground - 720);
    softFill(cr, wall);
    // Each room is 200 tall, so the two end at rows 940 and 1180, where the floor boards are laid
    // afterwards. The doors are placed to stand on those same rows.
    for (double y : {740.0, 980.0}) {
        cairo_rectangle(cr, 724, y, 312, 200);
        fill(cr, hex("#FFF4E0"));
        pathRoundedRect(cr, 760, y + 40, 70, 90, 6);
        softFill(cr, hex("#BFE3F5"), 3);
        pathRoundedRect(cr, 940, y + 60, 50, 140, 6);
        softFill(cr, hex("#D6AE80"), 3);
    }
    plank(cr, 710, 1050, 940, 22, wall.darker(0.1));
    plank(cr, 710, 1050, 1180, 22, wall.darker(0.1));
    cairo_rectangle(cr, 724, 1220, 312, ground - 1240);
    fill(cr, wall.darker(0.06));
    pathRoundedRect(cr, 840, 1240, 80, ground - 1240, 10);
    softFill(cr, hex("#D6AE80"), 3);
    // The round display table under its cloth, scalloped at the hem.
    cairo_move_to(cr, 44, 1150);
    cairo_line_to(cr, 30, 1390);
    // The nine scallops are 60 wide and carry the hem from column 30 to 570, where the right side
    // of the cloth takes over. The path is still open here, so nothing else may be painted between
    // the first point and the close.
    for (int k = 0; k < 9; ++k) {
        const double x0 = 30 + k * 60;
        cairo_curve_to(cr, x0 + 10, 1420, x0 + 50, 1420, x0 + 60, 1390);
    }
    cairo_line_to(cr, 576, 1150);
    cairo_close_path(cr);
    softFill(cr, hex("#8DC060"));
    for (double x = 120; x < 540; x += 110) {
        pathCurve(cr, {{x, 1190}, {x - 6, 1280}, {x + 6, 1330}, {x - 4, 1400}});
    }
    stroke(cr, hex("#7AAE50"), 5);
    for (int k = 0; k < 9; ++k) {
        pathEllipse(cr, 60 + k * 60, 1384, 8, 8);
    }
    fill(cr, hex("#F5D04E"));
    plank(cr, 50, 570, 1140, 14, hex("#B9DE98"));
    // Shelves of boxes in both wings.
    for (double x : {-170.0, 1090.0}) {
        pathRoundedRect(cr, x, 700, 160, ground - 700, 8);
        softFill(cr, hex("#C99B72"));
        for (int k = 0; k < 3; ++k) {
            pathRoundedRect(cr, x + 20, 760 + k * 210, 120, 140, 6);
            // The left shelf takes colours 0 to 2 and the right one 3 to 5, so each of the six
            // appears once.
            softFill(cr, hex(kBright[(k + (x < 0 ? 0 : 3)) % 6]), 3);
        }
    }
    (void)wing;
    plankFloor(cr, ground, H, hex("#E8C69E"), rng);
    pathRoundedRect(cr, 160, 1560, 760, 260, 40);
    softFill(cr, hex("#A9D3E8"));
    for (double x = 200; x < 900; x += 90) {
        pathStar(cr, x, 1690, 22, 10, 5);
    }
    fill(cr, hex("#FFFFFF", 0.7));
}

// Paints a boarded wall hung with tools, the workbench and shelf before it, and an earth floor.
// The nails draw from `rng` first and the pebbles on the floor after them.
void paintGardenShed(cairo_t* cr, Rng& rng, Rng& wing) {
    const double ground = 1350;
    const Color boards = hex("#C9A27A");
    cairo_rectangle(cr, L, 0, R - L, ground);
    fill(cr, boards);
    for (double x = L; x < R; x += 110) {
        // Neighbouring boards share an edge, so stroking the rectangles together gives one dark
        // joint between two of them.
        cairo_rectangle(cr, x, 0, 110, ground);
    }
    stroke(cr, boards.darker(0.18), 4);
    for (double x = L + 40; x < R; x += 110) {
        for (double y : {140.0, 700.0, 1200.0}) {
            // One draw for each nail, down a board before going on to the next. The nails stand 40
            // into a board, give or take 10, so they stay well clear of its joints.
            pathEllipse(cr, x + rng.range(-10, 10), y, 4, 4);
        }
    }
    fill(cr, boards.darker(0.3));
    // Rafters and the window, light coming through its dusty panes.
    cairo_rectangle(cr, L, 0, R - L, 70);
    softFill(cr, boards.darker(0.2));
    window(cr, 640, 170, 300, 260, hex("#E9DCCB"), hex("#CDEAD0"), hex("#F1F6E0"));
    pathPolygon(cr, {{655, 185}, {720, 185}, {655, 240}});
    fill(cr, hex("#FFFFFF", 0.6));
    // The pegboard with the tools' outlines and the tools on it.
    pathRoundedRect(cr, 60, 200, 460, 380, 8);
    softFill(cr, hex("#E8D2AC"));
    for (double y = 230; y < 570; y += 40) {
        for (double x = 90; x < 510; x += 40) {
            pathEllipse(cr, x, y, 3, 3);
        }
    }
    fill(cr, hex("#C8B08A"));
    const Color metal = hex("#A9B6C4");
    // A rake, a trowel, shears, a saw.
    pathLine(cr, 130, 230, 130, 520);
    stroke(cr, hex("#A87C57"), 12);
    cairo_rectangle(cr, 90, 520, 80, 14);
    softFill(cr, metal, 3);
    for (double x = 96; x < 170; x += 14) {
        pathLine(cr, x, 534, x, 560);
    }
    stroke(cr, metal.darker(0.2), 5);
    pathRoundedRect(cr, 200, 250, 20, 80, 6);
    softFill(cr, hex("#E8766A"), 3);
    pathPolygon(cr, {{192, 330}, {228, 330}, {210, 420}});
    softFill(cr, metal, 3);
    for (double a : {-0.25, 0.25}) {
        cairo_save(cr);
        // Both halves of the shears are drawn about the same point, turned by 0.25 to either side.
        // The handle lies above that point and the blade below it, so the halves cross there as if
        // pinned.
        cairo_translate(cr, 310, 330);
        cairo_rotate(cr, a);
        pathRoundedRect(cr, -8, -90, 16, 80, 6);
        softFill(cr, hex("#9CCB6E"), 3);
        pathPolygon(cr, {{-6, -10}, {0, 100}, {6, -10}});
        softFill(cr, metal, 3);
        cairo_restore(cr);
    }
    pathPolygon(cr, {{390, 260}, {480, 280}, {480, 520}, {390, 440}});
    softFill(cr, metal, 3);
    pathRoundedRect(cr, 380, 240, 40, 70, 10);
    softFill(cr, hex("#A87C57"), 3);
    // Shelf of pots on the right, the workbench under the pegboard.
    wallShelf(cr, 620, 1040, 720, boards.darker(0.08));
    for (double x = 650; x < 1000; x += 90) {
        // The pots are 80 tall with their feet on row 720, the top of the shelf. Each narrows by 8
        // on either side towards the foot.
        pathPolygon(cr, {{x, 640}, {x + 60, 640}, {x + 52, 720}, {x + 8, 720}});
        softFill(cr, hex("#E59A76"), 3);
    }
    const Color bench = hex("#A87C57");
    pathRoundedRect(cr, 40, 1080, 530, 30, 6);
    softFill(cr, bench.darker(0.1));
    legs(cr, 30, 570, 1100, ground + 30, bench);
    cairo_rectangle(cr, 50, 1250, 500, 18);
    softFill(cr, bench.darker(0.1), 3);
    // The bench top is laid last, over the heads of the legs and the board beneath it.
    plank(cr, 20, 580, 1060, 26, bench.lighter(0.1));
    // A sack of compost and a rolled hose under the bench.
    pathRoundedRect(cr, 100, 1140, 150, 110, 30);
    softFill(cr, hex("#8FA86E"));
    pathEllipse(cr, 400, 1200, 70, 50);
    stroke(cr, hex("#6BAF5E"), 16);
    pathEllipse(cr, 400, 1200, 44, 30);
    stroke(cr, hex("#6BAF5E"), 16);
    // A spade and a broom leaning in the wings.
    pathLine(cr, -120, ground + 20, -60, 820);
    stroke(cr, hex("#A87C57"), 14);
    pathRoundedRect(cr, -140, 1240, 60, 100, 14);
    softFill(cr, metal, 3);
    pathLine(cr, 1150, ground + 20, 1190, 760);
    stroke(cr, hex("#A87C57"), 12);
    pathPolygon(cr, {{1110, ground + 30}, {1140, 1200}, {1170, 1200}, {1200, ground + 30}});
    softFill(cr, hex("#E8C36E"), 3);
    (void)wing;
    // A trodden earth floor with a few boards across it.
    band(cr, ground, H, hex("#B89A7C"), hex("#C8AC8C"));
    for (double y : {1420.0, 1600.0, 1800.0}) {
        // A nearer board is deeper: 70 at row 1420, 88 at 1600 and 108 at 1800.
        pathRoundedRect(cr, L + 60, y, R - L - 120, 70 + (y - 1420) * 0.1, 8);
    }
    softFill(cr, hex("#D4B48C"), 3);
    scatter(24, 8, ground + 20, H - 10, rng, wing, [&](double x, double y, Rng& r) {
        pathEllipse(cr, x, y, r.range(8, 16), r.range(4, 8));
        fill(cr, hex("#A88C70"));
    });
}

// Nothing here is random and neither generator is touched. The wall and the street window come
// first, then the lamps, shelves and counter, and last the floor.
void paintCafe(cairo_t* cr, Rng& rng, Rng& wing) {
    const double ground = 1350;
    cairo_rectangle(cr, L, 0, R - L, ground);
    fill(cr, hex("#F3E2CC"));
    cairo_rectangle(cr, L, 980, R - L, ground - 980);
    fill(cr, hex("#6E8F7E"));
    for (double x = L; x < R; x += 50) {
        pathLine(cr, x, 990, x, ground);
    }
    stroke(cr, hex("#5E7E6E"), 4);
    cairo_rectangle(cr, L, 970, R - L, 22);
    softFill(cr, hex("#B98963"), 3);
    // The big window onto the street: a house front, an awning, a tree.
    const double wx0 = 370, wx1 = 1050, wy0 = 280, wy1 = 920;
    pathRoundedRect(cr, wx0 - 20, wy0 - 20, wx1 - wx0 + 40, wy1 - wy0 + 40, 14);
    softFill(cr, hex("#3E5A50"));
    // The clip lets the street be drawn without care for the window's edges, the tree above all.
    // `cairo_clip` uses up the path, which is why the same rectangle is added again for the sky.
    cairo_save(cr);
    cairo_rectangle(cr, wx0, wy0, wx1 - wx0, wy1 - wy0);
    cairo_clip(cr);
    cairo_rectangle(cr, wx0, wy0, wx1 - wx0, wy1 - wy0);
    fillVertical(cr, wy0, wy1, hex("#BFE0F2"), hex("#EAF5F8"));
    cairo_new_path(cr);
    cairo_rectangle(cr, wx0, 480, 300, 440);
    softFill(cr, hex("#F5E0A8"));
    cairo_rectangle(cr, 690, 420, 360, 500);
    softFill(cr, hex("#C9D3F0"));
    for (double x : {410.0, 540.0, 730.0, 880.0}) {
        pathRoundedRect(cr, x, 560, 80, 110, 8);
        softFill(cr, hex("#D5ECF6"), 3);
    }
    for (int i = 0; i < 5; ++i) {
        cairo_rectangle(cr, 700 + i * 70, 700, 70, 60);
        fill(cr, hex(i % 2 == 0 ? "#F28C8C" : "#FFF6EE"));
    }
    roundTree(cr, 640, 920, 380, hex("#B08A68"), hex("#9ED08F"));
    cairo_restore(cr);
    // Two bars divide the glass into thirds, at about columns 597 and 823. They follow the
    // restore, since they belong to the window and not to the street.
    for (double x : {wx0 + (wx1 - wx0) / 3, wx0 + 2 * (wx1 - wx0) / 3}) {
        pathLine(cr, x, wy0, x, wy1);
    }
    stroke(cr, hex("#3E5A50"), 14);
    // Pendant lamps.
    plank(cr, wx0 - 30, wx1 + 30, 930, 26, hex("#B98963"));
    for (double x : {200.0, 560.0, 860.0}) {
        pathLine(cr, x, 0, x, 170);
        stroke(cr, hex("#4A3439"), 4);
        // The shade is a curve closed along its flat lower edge at row 230. The bulb is painted
        // over it, centred 6 lower, so that it shows below the rim.
        cairo_move_to(cr, x - 50, 230);
        cairo_curve_to(cr, x - 50, 160, x + 50, 160, x + 50, 230);
        cairo_close_path(cr);
        softFill(cr, hex("#3E5A50"), 3);
        pathEllipse(cr, x, 236, 22, 12);
        fill(cr, hex("#FFE9A8"));
    }
    // Cups on two shelves on the left, the counter under them.
    for (double y : {560.0, 760.0}) {
        wallShelf(cr, 30, 320, y, hex("#B98963"));
        // Each shelf gets three cups, at 50, 130 and 210. A cup is 50 tall, so it stands on the
        // shelf's top, and the test on `y` gives the upper shelf the pale set.
        for (double x = 50; x < 290; x += 80) {
            pathRoundedRect(cr, x, y - 50, 50, 50, 10);
            softFill(cr, hex(y < 600 ? "#FBF4EA" : "#F2B8A8"), 3);
            pathEllipse(cr, x + 54, y - 26, 10, 12);
            stroke(cr, hex(y < 600 ? "#E2D6C6" : "#D99C8C"), 5);
        }
    }
    pathRoundedRect(cr, L - 20, 1140, 500 - L, 36, 10);
    softFill(cr, hex("#E9E2D6"));
    cairo_rectangle(cr, L, 1176, 470 - L, ground + 60 - 1176);
    softFill(cr, hex("#B98963"));
    for (double x = L + 30; x < 460; x += 100) {
        cairo_rectangle(cr, x, 1200, 70, ground + 30 - 1200);
        stroke(cr, hex("#A87C57"), 5);
    }
    // The coffee machine at the counter's end in the wing.
    pathRoundedRect(cr, -160, 1000, 140, 140, 12);
    softFill(cr, hex("#B9C4CC"));
    pathRoundedRect(cr, -130, 1080, 40, 50, 6);
    softFill(cr, hex("#FBF4EA"), 3);
    pathRoundedRect(cr, 1100, 980, 140, ground - 980, 10);
    softFill(cr, hex("#3E5A50"));
    (void)wing;
    // A herringbone floor.
    cairo_rectangle(cr, L, ground, R - L, H - ground);
    fill(cr, hex("#D8B08A"));
    double rowH = 60;
    int row = 0;
    for (double y = ground; y < H; y += rowH, rowH *= 1.07, ++row) {
        // Odd rows start 60 further on, half the pitch of 120, and the first stroke begins 60
        // before `L` so that the left edge is covered. The slant stays 60 wide while the rows
        // deepen from 60 to 64.2 and on, so the strokes grow steeper towards the viewer.
        for (double x = L - 60 + (row % 2) * 60; x < R; x += 120) {
            pathLine(cr, x, y, x + 60, y + rowH);
        }
        pathLine(cr, L, y, R, y);
    }
    stroke(cr, hex("#C49A72"), 4);
    (void)rng;
}

// Sets the skeleton in front of the windows and columns, with a glass case on either side and a
// floor laid last. Neither generator is used. Most of the bones are drawn twice, a broad dark line
// and a narrower pale one over it, which leaves a dark outline.
void paintMuseumHall(cairo_t* cr, Rng& rng, Rng& wing) {
    const double ground = 1450;
    band(cr, 0, ground, hex("#EDE6DA"), hex("#E4DACB"));
    // Tall arched windows between columns.
    for (double x : {-120.0, 360.0, 840.0}) {
        window(cr, x, 180, 200, 560, hex("#F4EFE6"), hex("#BFE0F2"), hex("#EEF6F8"), true);
    }
    for (double x : {L + 10, 240.0, 720.0, 1140.0}) {
        cairo_rectangle(cr, x, 120, 100, ground - 120);
        softFill(cr, hex("#F4EFE6"));
        // Four flutes on each column, at 18, 40, 62 and 84 from its left edge. They stop at the
        // base block, which like the capital stands out 14 on both sides.
        for (double fx = x + 18; fx < x + 90; fx += 22) {
            pathLine(cr, fx, 170, fx, ground - 90);
        }
        stroke(cr, hex("#E0D8CA"), 4);
        pathRoundedRect(cr, x - 14, 90, 128, 40, 6);
        pathRoundedRect(cr, x - 14, ground - 90, 128, 50, 6);
        softFill(cr, hex("#E8E0D2"));
    }
    cairo_rectangle(cr, L, 60, R - L, 40);
    softFill(cr, hex("#E0D6C6"));
    // Paintings hung between the windows.
    for (auto [x, c] : {std::pair{580.0, "#F2B8A8"}, {100.0, "#A9D3E8"}}) {
        pathRoundedRect(cr, x - 4, 820, 128, 150, 6);
        softFill(cr, hex("#C9A05E"));
        pathRoundedRect(cr, x + 10, 834, 100, 122, 3);
        fill(cr, hex(c));
        pathEllipse(cr, x + 60, 900, 24, 30);
        fill(cr, hex("#FBF4EA", 0.7));
    }
    // The skeleton on its plinth, in the middle of the hall.
    pathRoundedRect(cr, 240, 1200, 600, 200, 10);
    softFill(cr, hex("#D8CFC2"));
    pathRoundedRect(cr, 380, 1260, 320, 70, 6);
    softFill(cr, hex("#C9A05E"), 3);
    plank(cr, 220, 860, 1180, 30, hex("#E4DCD0"));
    const Color bone = hex("#FBF4E4");
    // Tail root, back and neck are two curves joined at (640, 820). The outline is stroked at 30
    // and the bone at 18, which leaves 6 dark on either side; a change to the shape has to be made
    // in both copies.
    cairo_move_to(cr, 300, 880);
    cairo_curve_to(cr, 380, 760, 560, 760, 640, 820);
    cairo_curve_to(cr, 700, 860, 760, 780, 800, 700);
    stroke(cr, bone.darker(0.3), 30);
    cairo_move_to(cr, 300, 880);
    cairo_curve_to(cr, 380, 760, 560, 760, 640, 820);
    cairo_curve_to(cr, 700, 860, 760, 780, 800, 700);
    stroke(cr, bone, 18);
    for (int k = 0; k < 7; ++k) {
        const double t = 0.3 + k * 0.08;
        // The ribs start on the spine itself, as these are the points of its first curve, taken
        // from t = 0.3 to 0.78 in steps of 0.08. If the spine moves, they have to move here and in
        // the loop below.
        const Point b = bezier({300, 880}, {380, 760}, {560, 760}, {640, 820}, t);
        pathCurve(cr,
                  {{b.x, b.y}, {b.x - 30, b.y + 60}, {b.x - 10, b.y + 120}, {b.x + 20, b.y + 140}});
    }
    stroke(cr, bone.darker(0.25), 14);
    for (int k = 0; k < 7; ++k) {
        const double t = 0.3 + k * 0.08;
        const Point b = bezier({300, 880}, {380, 760}, {560, 760}, {640, 820}, t);
        pathCurve(cr,
                  {{b.x, b.y}, {b.x - 30, b.y + 60}, {b.x - 10, b.y + 120}, {b.x + 20, b.y + 140}});
    }
    stroke(cr, bone, 7);
    // Legs down to the plinth, the tail's end and the skull.
    for (auto [x0, y0, x1] : {std::tuple{400.0, 840.0, 380.0},
                              {460.0, 820.0, 500.0},
                              {610.0, 820.0, 590.0},
                              {660.0, 840.0, 700.0}}) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, (x0 + x1) / 2 - 20, 1040);
        cairo_line_to(cr, x1, 1176);
        stroke(cr, bone.darker(0.3), 24);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, (x0 + x1) / 2 - 20, 1040);
        cairo_line_to(cr, x1, 1176);
        stroke(cr, bone, 12);
    }
    pathCurve(cr, {{300, 880}, {240, 960}, {180, 1000}, {120, 1010}});
    stroke(cr, bone.darker(0.3), 18);
    pathCurve(cr, {{300, 880}, {240, 960}, {180, 1000}, {120, 1010}});
    stroke(cr, bone, 8);
    // The skull is painted after the neck and hides its end at (800, 700).
    pathEllipse(cr, 840, 680, 70, 44, -0.3);
    softFill(cr, bone);
    pathEllipse(cr, 820, 670, 14, 12);
    fill(cr, hex("#8E7A62"));
    pathLine(cr, 790, 700, 900, 690);
    stroke(cr, bone.darker(0.35), 4);
    // Glass cases either side, their tops to stand on.
    for (auto [x0, x1] : {std::pair{20.0, 230.0}, {850.0, 1060.0}}) {
        pathRoundedRect(cr, x0, 1000, x1 - x0, 220, 6);
        fill(cr, hex("#D5ECF6", 0.55));
        stroke(cr, hex("#B9C4CC"), 4);
        pathEllipse(cr, (x0 + x1) / 2, 1170, 50, 30);
        softFill(cr, hex(x0 < 500 ? "#E8C36E" : "#9CCB94"), 3);
        cairo_rectangle(cr, x0, 1220, x1 - x0, ground + 40 - 1220);
        softFill(cr, hex("#B98963"));
        // The lid at row 985 is 16 thick, so it closes down onto the glass, which starts at 1000,
        // and stands out 10 at either end.
        plank(cr, x0 - 10, x1 + 10, 985, 16, hex("#C9A05E"));
        pathLine(cr, x0 + 20, 1020, x0 + 60, 1060);
        stroke(cr, hex("#FFFFFF", 0.8), 5);
    }
    (void)wing;
    // A polished marble floor, a runner down its middle.
    // Offset so that no seam of the tiles falls on the picture's edges.
    checker(cr, -180, ground, R, H, 120, hex("#F1ECE4"), hex("#DCD3C6"));
    // The runner widens from 320 at the wall to 560 at the bottom, evenly about column 540. Its
    // gold lines keep 20 inside the edge at the back and 30 at the front, in keeping with that
    // spread.
    pathPolygon(cr, {{380, ground}, {700, ground}, {820, H}, {260, H}});
    softFill(cr, hex("#C0604E"));
    pathLine(cr, 400, ground, 290, H);
    pathLine(cr, 680, ground, 790, H);
    stroke(cr, hex("#E8C36E"), 6);
    (void)rng;
}

// Goes from the sky to the curtain wall, its banners and gate, then the tower and the well that
// stand before them, and ends with the cobbles. Only the shift of each row of cobbles is random.
void paintCastleCourtyard(cairo_t* cr, Rng& rng, Rng& wing) {
    const double ground = 1250;
    skyGradient(cr, 0, 700, hex("#A9D3F0"), hex("#E3F2FA"));
    cloud(cr, 700, 180, 80, {1, 1, 1, 0.85});
    cloud(cr, 260, 320, 50, {1, 1, 1, 0.75});
    const Color stone = hex("#CFC3B2"), dark = hex("#B5A894");
    // The curtain wall with its battlements and the walk along the top.
    cairo_rectangle(cr, L, 590, R - L, ground - 590);
    fill(cr, stone);
    for (double y = 620; y < ground; y += 60) {
        // The number of the course, counted from row 620, decides the shift: even courses start at
        // `L` and odd ones 60 further on, half a stone.
        const double shift = static_cast<int>((y - 620) / 60) % 2 == 0 ? 0 : 60;
        pathLine(cr, L, y, R, y);
        for (double x = L + shift; x < R; x += 120) {
            pathLine(cr, x, y, x, y + 60);
        }
    }
    stroke(cr, dark, 4);
    // The merlons are 80 wide with 60 between them and reach down to 580. The walk is laid over
    // them at 570, so their feet are hidden and the wall reads as one piece.
    for (double x = L; x < R; x += 140) {
        cairo_rectangle(cr, x, 480, 80, 100);
    }
    softFill(cr, stone);
    plank(cr, L, R, 570, 30, stone.lighter(0.1));
    // A cat on the walk looks over its edge, between the banners, in front of the battlements.
    rimOpening(cr, 600, 780, 570, 880, [](cairo_t* c) {
        pathRoundedRect(c, 560, 570, 260, 30, 5);
        cairo_fill(c);
        cairo_rectangle(c, 560, 590, 260, 290);
    });
    // Banners hanging from the walk.
    for (double x : {520.0, 860.0}) {
        pathPolygon(cr, {{x - 50, 600}, {x + 50, 600}, {x + 50, 900}, {x, 860}, {x - 50, 900}});
        softFill(cr, hex(x < 700 ? "#5E8FB5" : "#C0604E"));
        pathStar(cr, x, 700, 26, 11, 5);
        fill(cr, hex("#F5D04E"));
    }
    // The gate on the right, its portcullis half up.
    cairo_move_to(cr, 640, ground);
    cairo_line_to(cr, 640, 1040);
    cairo_curve_to(cr, 640, 880, 900, 880, 900, 1040);
    cairo_line_to(cr, 900, ground);
    cairo_close_path(cr);
    fillVertical(cr, 880, ground, hex("#7A6F64"), hex("#A8C890"));
    // Outlines the gateway with the path left over from the gradient fill.
    stroke(cr, dark.darker(0.2), 8);
    // The grating stops at row 1080 while the gate reaches down to 1250, which leaves the way
    // under it open.
    for (double x = 660; x < 900; x += 40) {
        pathLine(cr, x, 930, x, 1080);
    }
    for (double y = 960; y < 1090; y += 40) {
        pathLine(cr, 650, y, 890, y);
    }
    stroke(cr, hex("#4A4E5E"), 8);
    // The keep's round tower at the left, its window and pennant.
    cairo_rectangle(cr, 20, 300, 360, ground - 300);
    softFill(cr, stone.darker(0.05));
    for (double y = 340; y < ground; y += 60) {
        pathLine(cr, 20, y, 380, y);
    }
    stroke(cr, dark, 4);
    for (double x = 20; x < 380; x += 90) {
        cairo_rectangle(cr, x, 230, 56, 80);
    }
    softFill(cr, stone.darker(0.05));
    pathLine(cr, 200, 230, 200, 80);
    stroke(cr, hex("#8E6A4A"), 8);
    cairo_move_to(cr, 204, 84);
    cairo_curve_to(cr, 260, 70, 300, 110, 340, 100);
    cairo_line_to(cr, 204, 150);
    cairo_close_path(cr);
    softFill(cr, hex("#F5D04E"), 3);
    pathRoundedRect(cr, 130, 640, 140, 170, 60);
    softFill(cr, hex("#4A4E5E"));
    plank(cr, 100, 300, 810, 24, stone.lighter(0.1));
    // A well by the tower, and ivy climbing the wall in the wings.
    pathRoundedRect(cr, 430, 1110, 200, 150, 14);
    softFill(cr, stone);
    for (double x = 440; x < 630; x += 45) {
        pathLine(cr, x, 1140, x, 1250);
    }
    stroke(cr, dark, 4);
    plank(cr, 420, 640, 1100, 22, stone.lighter(0.1));
    for (double x : {-120.0, 1150.0}) {
        for (int k = 0; k < 12; ++k) {
            // The leaves climb in steps of 45 from row 700 and sway by up to 40 on a sine, each
            // turned half a radian further than the last. That looks irregular without drawing
            // from a generator.
            pathEllipse(cr, x + 40 * std::sin(k * 1.3), 700 + k * 45, 26, 18, k * 0.5);
        }
        softFill(cr, hex("#8FC48A"), 3);
    }
    (void)wing;
    // Cobbles.
    cairo_rectangle(cr, L, ground, R - L, H - ground);
    fill(cr, hex("#C8BCAA"));
    double rowH = 60;
    for (double y = ground; y < H; y += rowH, rowH *= 1.1) {
        // One draw for each row, up to a whole pitch of 100 and taken to the left of `L`, so the
        // left edge is covered. The stones are round, which is why this does not go through
        // `paving`; rows and heights advance in the same way.
        const double shift = rng.range(0, 100);
        for (double x = L - shift; x < R; x += 100) {
            pathEllipse(cr, x + 50, y + rowH / 2, 44, rowH / 2 - 6);
        }
    }
    softFill(cr, hex("#D9CFC0"), 3);
}

// The water, kelp and fish are painted first, and the tunnel's ribs, curbs and walk go over them
// as the nearer layer. `rng` places the fish of the middle and `wing` those at the sides, then
// both are handed on for the bubbles, so the number of fish also affects where the bubbles fall.
void paintAquariumTunnel(cairo_t* cr, Rng& rng, Rng& wing) {
    const double ground = 1300;
    // The tank beyond the glass: deep water with light falling into it.
    band(cr, 0, ground, hex("#6FC0DC"), hex("#2E7FA8"));
    for (int i = 0; i < 5; ++i) {
        const double x = 100 + i * 230;
        pathPolygon(cr, {{x, 0}, {x + 80, 0}, {x + 240, ground}, {x + 120, ground}});
    }
    fill(cr, {1, 1, 1, 0.08});
    // Sand and rocks at the tank's foot, kelp rising from them.
    for (double x : {-80.0, 160.0, 880.0, 1120.0}) {
        for (int k = 0; k < 3; ++k) {
            const double tip = 420 + k * 60;
            // Three strands stand 30 apart in each clump, their tips at rows 420, 480 and 540. The
            // control points pull 60 left and then 60 right, which bends each strand into an S.
            pathCurve(cr, {{x + k * 30, ground},
                           {x + k * 30 - 60, 900},
                           {x + k * 30 + 60, 700},
                           {x + k * 30 - 10, tip}});
            stroke(cr, hex("#4E9F6E"), 22);
        }
    }
    pathEllipse(cr, 120, 1230, 200, 90);
    pathEllipse(cr, 960, 1240, 220, 80);
    softFill(cr, hex("#7F9AA8"));
    static constexpr const char* kFish[] = {"#F5A04E", "#F5D04E", "#F28C8C", "#FBF4EA", "#CDB8E6"};
    // Draws a fish about its own middle with the head to the right. A negative horizontal scale
    // turns it to face left, eye and tail included. The save and restore bring back the place,
    // scale and fill rule for whatever follows.
    auto fish = [&](double x, double y, double s, const Color& c, bool left) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, left ? -s : s, s);
        pathEllipse(cr, 0, 0, 40, 22);
        pathPolygon(cr, {{-34, 0}, {-62, -20}, {-62, 20}});
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        softFill(cr, c, 4);
        pathEllipse(cr, 22, -5, 5, 5);
        fill(cr, hex("#2E3A4A"));
        pathLine(cr, 0, -20, 0, 20);
        stroke(cr, c.darker(0.2), 4);
        cairo_restore(cr);
    };
    for (int i = 0; i < 14; ++i) {
        const double x = rng.range(40, W - 40), y = rng.range(120, 1050);
        fish(x, y, rng.range(0.6, 1.2), hex(rng.pick(kFish)), rng.chance(0.5));
    }
    for (int i = 0; i < 6; ++i) {
        // The columns are drawn for the left wing only, and every second fish is mirrored to W -
        // x, so a draw of -100 lands 100 beyond the right edge. The fish of the left wing face
        // left and those of the right wing face right. With `wing` as the source, more of them
        // would leave the fish in the middle as they are.
        const double x = wing.range(L + 30, -30), y = wing.range(200, 1000);
        fish(i % 2 == 0 ? x : W - x, y, 0.7, hex(wing.pick(kFish)), i % 2 == 0);
    }
    // A ray gliding overhead, and bubbles.
    cairo_move_to(cr, 380, 300);
    cairo_curve_to(cr, 480, 200, 620, 200, 720, 300);
    cairo_curve_to(cr, 620, 330, 480, 330, 380, 300);
    cairo_close_path(cr);
    softFill(cr, hex("#5E7A9A"));
    pathCurve(cr, {{550, 320}, {560, 380}, {600, 420}, {640, 430}});
    stroke(cr, hex("#5E7A9A"), 5);
    scatter(30, 10, 60, 1200, rng, wing, [&](double x, double y, Rng& r) {
        const double rad = r.range(5, 14);
        pathEllipse(cr, x, y, rad, rad);
        stroke(cr, hex("#FFFFFF", 0.6), 3);
    });
    // The tunnel's arched ribs and the curb along both sides of the walk.
    const Color rib = hex("#D9E6EC");
    // Two half circles about (540, 1300), of radius 760 and 608, the farther rib thinner by the
    // same factor. The angles from pi to 2 pi give the upper half, as rows grow downwards.
    // Starting a new sub-path keeps cairo from joining an earlier point to the arc by a line.
    for (double s : {1.0, 0.8}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 540, 1300, 760 * s, kPi, 2 * kPi);
        stroke(cr, rib.darker(0.2), 34 * s);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 540, 1300, 760 * s, kPi, 2 * kPi);
        stroke(cr, rib, 20 * s);
    }
    // Each curb stops short of the middle, leaving columns 390 to 690 open for the small tank,
    // whose frame is 280 wide.
    for (auto [x0, x1] : {std::pair{L, 390.0}, {690.0, R}}) {
        cairo_rectangle(cr, x0, 1160, x1 - x0, ground - 1160);
        softFill(cr, hex("#5E6A7A"));
        plank(cr, x0, x1, 1150, 22, hex("#8FA0B0"));
    }
    // A window onto a smaller tank, its sill between the two curbs.
    framed(cr, 400, 820, 280, 180, 20, 40, 30, hex("#5E6A7A"), hex("#F2A65A", 0.5));
    // This fish is placed by hand and takes nothing from the generators, so the random ones are
    // not affected by it.
    fish(540, 900, 0.7, hex("#FBF4EA"), false);
    plank(cr, 380, 700, 1000, 20, hex("#8FA0B0"));
    // The walk, lit by a strip of lights down each side.
    band(cr, ground, H, hex("#4E5E72"), hex("#6E7E92"));
    for (double x = L; x < R; x += 90) {
        pathEllipse(cr, x, ground + 20, 10, 6);
    }
    fill(cr, hex("#BFE9FF"));
    for (double y = ground + 100; y < H; y += 110) {
        pathLine(cr, L, y, R, y);
    }
    stroke(cr, hex("#5E6E82"), 4);
}

// Sets the barn and the fence before the fields and the mill, then covers their feet with the
// yard. The loose straw on the ground is the only random part.
void paintFarmyard(cairo_t* cr, Rng& rng, Rng& wing) {
    const double ground = 1150;
    skyGradient(cr, 0, 900, hex("#9ED3F0"), hex("#EAF6F8"));
    cloud(cr, 760, 240, 80, {1, 1, 1, 0.85});
    cloud(cr, 1150, 380, 40, {1, 1, 1, 0.75});
    // Fields rolling away, a windmill on the far hill.
    pathEllipse(cr, 300, 960, 700, 180);
    fill(cr, hex("#CFE4A8"));
    pathEllipse(cr, 900, 990, 600, 200);
    fill(cr, hex("#E4D69A"));
    for (double y = 900; y < 1150; y += 36) {
        pathCurve(cr, {{520, y}, {700, y - 20}, {1000, y - 20}, {R, y}});
    }
    stroke(cr, hex("#D6C688"), 5);
    pathPolygon(cr, {{860, 880}, {880, 700}, {920, 700}, {940, 880}});
    softFill(cr, hex("#FBF4EA"), 3);
    for (int k = 0; k < 4; ++k) {
        cairo_save(cr);
        cairo_translate(cr, 900, 700);
        // The four sails are one blade turned by a quarter each time, with 0.4 added so that they
        // do not stand upright. Each reaches 120 out from the hub at (900, 700).
        cairo_rotate(cr, 0.4 + k * kPi / 2);
        cairo_rectangle(cr, 0, -12, 120, 24);
        softFill(cr, hex("#D9B98E"), 3);
        cairo_restore(cr);
    }
    // The barn: red walls, white trim, the hay loft open above its doors.
    const Color red = hex("#D0675A");
    cairo_rectangle(cr, L, 560, 540 - L, ground - 560 + 20);
    softFill(cr, red);
    for (double x = L; x < 540; x += 44) {
        pathLine(cr, x, 580, x, ground);
    }
    stroke(cr, red.darker(0.12), 3);
    pathPolygon(cr, {{L - 30, 580}, {180, 330}, {570, 580}});
    softFill(cr, hex("#8E5E4E"));
    pathRoundedRect(cr, 110, 560, 260, 140, 6);
    fill(cr, hex("#5E3E36"));
    for (int k = 0; k < 6; ++k) {
        pathEllipse(cr, 140 + k * 40, 690 - (k % 2) * 10, 40, 28);
    }
    fill(cr, hex("#F2D68A"));
    // A cat in the loft looks out over the hay.
    paintedOpening(cr, 110, 560, 370, 672, 100,
                   [](cairo_t* c) { cairo_rectangle(c, 110, 560, 260, 112); });
    plank(cr, 90, 390, 700, 22, hex("#FBF4EA"));
    cairo_rectangle(cr, 90, 820, 300, ground - 820);
    softFill(cr, hex("#FBF4EA"));
    // The two leaves are 128 wide and 16 apart, and the white panel behind them shows as their
    // frame. Each is braced by its two diagonals.
    for (double x0 : {104.0, 248.0}) {
        cairo_rectangle(cr, x0, 834, 128, ground - 834);
        fill(cr, red.darker(0.08));
        pathLine(cr, x0, 834, x0 + 128, ground);
        pathLine(cr, x0 + 128, 834, x0, ground);
        stroke(cr, hex("#FBF4EA"), 12);
    }
    // The fence along the yard, its top rail broad enough to sit on.
    const Color wood = hex("#C49A72");
    for (double x = 580; x < R; x += 110) {
        // The posts run 40 below the ground and the yard is painted over that part. Both rails
        // follow the posts and so pass in front of them.
        pathRoundedRect(cr, x, 1040, 26, ground - 1040 + 40, 6);
        softFill(cr, wood.darker(0.1), 3);
    }
    cairo_rectangle(cr, 560, 1120, R - 560, 20);
    softFill(cr, wood, 3);
    plank(cr, 560, R, 1060, 24, wood.lighter(0.08));
    // A tree in the right wing, a trough by the barn in the left.
    roundTree(cr, 1180, 1060, 420, hex("#B08A68"), hex("#9ED08F"));
    (void)wing;
    // The yard: packed earth and grass at the edges.
    band(cr, ground, H, hex("#D7C29A"), hex("#CDB68C"));
    // Grass along the foot of the fence and the barn, a puddle in the yard.
    cairo_move_to(cr, L, ground);
    // The grass is a row of teeth hanging from the ground line, one for each 60. A sine sets their
    // length between 36 and 56, so the edge looks uneven but stays the same each time.
    for (double x = L; x <= R; x += 60) {
        cairo_line_to(cr, x + 30, ground + 46 + 10 * std::sin(x / 50));
        cairo_line_to(cr, x + 60, ground);
    }
    cairo_close_path(cr);
    fill(cr, hex("#A8D494"));
    pathEllipse(cr, 720, 1660, 200, 50);
    softFill(cr, hex("#A9CFE0"));
    scatter(30, 10, ground + 40, H - 20, rng, wing, [&](double x, double y, Rng& r) {
        pathLine(cr, x, y, x + r.range(-20, 20), y - 8);
        stroke(cr, hex("#E8D28A"), 4);
    });
}

// Neither generator is used, so the bathroom does not vary. The tiled wall carries the window and
// mirror, the basin and the tub stand before it, and the floor cuts off their feet at row 1350.
void paintBathroom(cairo_t* cr, Rng& rng, Rng& wing) {
    const double ground = 1350;
    // Tiles to shoulder height, paint above, a border of blue between.
    cairo_rectangle(cr, L, 0, R - L, ground);
    fill(cr, hex("#F2EEF6"));
    tiles(cr, 560, ground, 80, hex("#DDF1EC"), hex("#C6E2DA"));
    // The blue border spans rows 540 to 568 and so covers the upper edge of the tiles at 560.
    cairo_rectangle(cr, L, 540, R - L, 28);
    softFill(cr, hex("#8FC3D9"), 3);
    // A round frosted window, high up.
    pathEllipse(cr, 760, 300, 120, 120);
    softFill(cr, hex("#FBF4EA"));
    pathEllipse(cr, 760, 300, 100, 100);
    fillVertical(cr, 200, 400, hex("#D6ECF6"), hex("#F1F8FA"));
    cairo_new_path(cr);
    pathLine(cr, 660, 300, 860, 300);
    stroke(cr, hex("#FBF4EA"), 12);
    // The mirror and its shelf over the basin.
    framed(cr, 90, 250, 260, 340, 18, 120, 104, hex("#E8C36E"), hex("#D5ECF6"));
    pathLine(cr, 150, 360, 200, 310);
    pathLine(cr, 160, 420, 250, 330);
    stroke(cr, hex("#FFFFFF", 0.8), 8);
    wallShelf(cr, 60, 380, 700, hex("#FBF4EA"));
    // The basin on its cabinet.
    cairo_rectangle(cr, 60, 1080, 340, ground - 1080 + 20);
    softFill(cr, hex("#A9CFE0"));
    for (double x : {80.0, 235.0}) {
        pathRoundedRect(cr, x, 1110, 145, ground - 1130, 8);
        stroke(cr, hex("#8FB8CC"), 5);
        // Puts the knobs where the doors meet: the left door, at 80, gets its knob at 210 and the
        // right one, at 235, at 250.
        pathEllipse(cr, x + (x < 200 ? 130 : 15), 1200, 6, 6);
        fill(cr, hex("#E8C36E"));
    }
    plank(cr, 40, 420, 1050, 30, hex("#FBF4EA"));
    cairo_move_to(cr, 210, 1050);
    cairo_line_to(cr, 210, 990);
    cairo_line_to(cr, 250, 990);
    stroke(cr, hex("#B9C4CC"), 12);
    // The bathtub on claw feet, its curtain drawn back on a rail.
    pathLine(cr, 520, 120, R, 120);
    stroke(cr, hex("#B9C4CC"), 10);
    pathCurvedBand(cr, {{540, 124}, {600, 400}, {520, 800}, {600, 1150}},
                   {{690, 1150}, {650, 800}, {720, 400}, {700, 124}});
    softFill(cr, hex("#F7C6D0"));
    for (double x = 570; x < 690; x += 40) {
        pathCurve(cr, {{x, 130}, {x + 20, 500}, {x - 30, 800}, {x + 10, 1140}});
    }
    stroke(cr, hex("#EBA8B8"), 4);
    for (double x = 550; x < 700; x += 36) {
        pathEllipse(cr, x, 124, 8, 8);
    }
    stroke(cr, hex("#9AA3AD"), 3);
    // Only lays out the tub's outline, on the context passed in, and leaves the painting to the
    // caller. It serves for the tub itself and again for the cat's opening, so the two cannot
    // differ in shape.
    const auto tub = [](cairo_t* c) {
        cairo_move_to(c, 560, 1150);
        cairo_curve_to(c, 570, 1300, 640, 1330, 760, 1330);
        cairo_line_to(c, R, 1330);
        cairo_line_to(c, R, 1150);
        cairo_close_path(c);
    };
    tub(cr);
    softFill(cr, hex("#FBFCFF"));
    for (double x : {640.0, 1000.0}) {
        pathRoundedRect(cr, x, 1320, 40, 50, 14);
        softFill(cr, hex("#E8C36E"), 3);
    }
    plank(cr, 540, R + 10, 1140, 26, hex("#F4F1EA"));
    // A cat in the bath looks out over its rim.
    rimOpening(cr, 640, 1000, 1140, 1336, [&tub](cairo_t* c) {
        tub(c);
        cairo_fill(c);
        cairo_rectangle(c, 540, 1136, R + 10 - 540, 32);
    });
    // Bubbles over the tub's rim.
    for (int k = 0; k < 8; ++k) {
        // The foam follows the cat and the rim, as it lies in front of them. It rises and falls
        // through three heights in turn: rows 1120, 1104 and 1088.
        pathEllipse(cr, 760 + k * 50, 1120 - (k % 3) * 16, 24, 20);
    }
    softFill(cr, hex("#FFFFFF"), 3);
    // A towel rail in the left wing, a plant in the right.
    pathLine(cr, -160, 820, -30, 820);
    stroke(cr, hex("#B9C4CC"), 8);
    pathRoundedRect(cr, -150, 820, 110, 220, 10);
    softFill(cr, hex("#F6D28F"));
    (void)wing;
    // A floor of small hexagons, in two tones.
    cairo_rectangle(cr, L, ground, R - L, H - ground);
    fill(cr, hex("#F4F1EA"));
    double rowH = 60;
    int row = 0;
    for (double y = ground; y < H; y += rowH, rowH *= 1.06, ++row) {
        // The pitch is 1.8 times the row's height and odd rows shift by half of that. In a first
        // row of 60 the tiles are 108 apart; the next is 63.6 high with a pitch of about 114, so
        // nearer tiles grow in both directions.
        for (double x = L + (row % 2) * rowH * 0.9; x < R; x += rowH * 1.8) {
            pathPolygon(cr, ellipsePolygon({x, y + rowH / 2}, rowH * 0.8, rowH * 0.48, 0, 2, 6));
        }
    }
    softFill(cr, hex("#CFE6EE"), 3);
    (void)rng;
}

// The evening sky, lake and pines lie behind the tent, table and rock; the clearing is then
// painted and the fire set on it. Two soft lights, in the tent and around the fire, are radial
// gradients that fade to nothing. The stars draw from the generators before the tufts of grass do.
void paintCampsite(cairo_t* cr, Rng& rng, Rng& wing) {
    const double ground = 1150;
    // The sky after sunset: deep blue above, apricot at the treeline.
    skyGradient(cr, 0, ground, hex("#5A5E9E"), hex("#F4B98A"));
    // Each star is filled on its own because its strength is drawn along with its size. Both come
    // from the generator handed in, so the stars of the wings leave those of the middle alone.
    auto star = [&](double x, double y, Rng& r) {
        pathStar(cr, x, y, r.range(4, 8), 2, 4);
        fill(cr, hex("#FFF6D0", r.range(0.5, 0.9)));
    };
    // Unlike `scatter`, this call is given columns as well as rows: 0 to `W` for the first lot,
    // `L` to -10 for the second, and rows down to 500 for the sky.
    scatterAcross(30, 0, W, 10, L, -10, 0, 500, rng, wing, star);
    pathEllipse(cr, 820, 260, 60, 60);
    fill(cr, hex("#FFF3C4"));
    // A lake catching the last light, dark pines around it.
    band(cr, 900, 1150, hex("#F6C89A"), hex("#8F8EB8"));
    for (double y = 930; y < 1140; y += 40) {
        pathLine(cr, 300, y, 700, y);
    }
    stroke(cr, hex("#FFFFFF", 0.3), 4);
    for (double x = L + 20; x < R; x += 90) {
        // A sine of the column sets the heights between 140 and 300, so the treeline is uneven
        // without any draw.
        pineTree(cr, x, 920, 220 + 80 * std::sin(x / 37), hex("#5E6E86"));
    }
    // The tent, its door flap tied back, a lamp glowing inside.
    pathPolygon(cr, {{120, 1170}, {400, 700}, {680, 1170}});
    softFill(cr, hex("#E8A05E"));
    pathPolygon(cr, {{400, 700}, {300, 1170}, {500, 1170}});
    fill(cr, hex("#6E4E46"));
    // The light keeps its colour while its strength falls from 0.8 to 0 at 120 from the lamp, so
    // it has no visible rim. Filling the doorway's triangle keeps it inside the tent. The context
    // holds its own reference to the pattern, and destroying ours once it is used avoids a leak.
    cairo_pattern_t* glow = cairo_pattern_create_radial(400, 1080, 10, 400, 1080, 120);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.9, 0.6, 0.8);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.9, 0.6, 0);
    pathPolygon(cr, {{400, 700}, {300, 1170}, {500, 1170}});
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_move_to(cr, 400, 700);
    cairo_curve_to(cr, 380, 900, 300, 1050, 250, 1170);
    cairo_line_to(cr, 300, 1170);
    cairo_line_to(cr, 400, 700);
    cairo_close_path(cr);
    softFill(cr, hex("#F2B878"), 3);
    pathLine(cr, 400, 700, 400, 660);
    stroke(cr, hex("#8E6A4A"), 8);
    for (double s : {-1.0, 1.0}) {
        pathLine(cr, 400 + s * 280, 1170, 400 + s * 330, 1190);
    }
    stroke(cr, hex("#C9B8A8"), 3);
    // The picnic table on the right.
    const Color wood = hex("#B98963");
    pathLine(cr, 720, 1000, 690, 1200);
    pathLine(cr, 1010, 1000, 1040, 1200);
    stroke(cr, wood.darker(0.2), 22);
    // The bench goes before the table top but after the legs, so it crosses in front of them.
    plank(cr, 640, 1070, 1110, 20, wood.darker(0.05));
    plank(cr, 660, 1050, 990, 28, wood);
    // A flat rock at the left for sitting on.
    pathPolygon(cr, smooth({{10, 1170}, {30, 1090}, {120, 1076}, {250, 1090}, {280, 1170}}, 3));
    softFill(cr, hex("#9A98AE"));
    (void)wing;
    // The clearing, the fire ring in the middle, its glow on the ground.
    band(cr, ground, H, hex("#9A8E84"), hex("#B8A48E"));
    // Painted over the whole surface and not into a shape. Beyond radius 420 cairo goes on with
    // the last stop, which has no strength, so nothing changes there. The glow has to come before
    // the stones and logs, or it would tint them too.
    cairo_pattern_t* fire = cairo_pattern_create_radial(560, 1520, 20, 560, 1520, 420);
    cairo_pattern_add_color_stop_rgba(fire, 0, 1, 0.8, 0.45, 0.55);
    cairo_pattern_add_color_stop_rgba(fire, 1, 1, 0.8, 0.45, 0);
    cairo_set_source(cr, fire);
    cairo_paint(cr);
    cairo_pattern_destroy(fire);
    for (int k = 0; k < 9; ++k) {
        // Nine stones, 40 degrees apart, on a ring 220 wide and only 72 deep, which makes it lie
        // flat on the ground.
        const double a = k * 2 * kPi / 9;
        pathEllipse(cr, 560 + 110 * std::cos(a), 1540 + 36 * std::sin(a), 30, 20);
    }
    softFill(cr, hex("#8E8A96"), 3);
    for (double a : {-0.5, 0.5}) {
        cairo_save(cr);
        cairo_translate(cr, 560, 1520);
        cairo_rotate(cr, a);
        pathRoundedRect(cr, -80, -12, 160, 24, 12);
        softFill(cr, hex("#8E6A4A"), 3);
        cairo_restore(cr);
    }
    // The tongues stand 30 apart and are 30 wide to either side, so neighbours overlap by half and
    // merge into one fire. Their tips reach rows 1380 and 1420 in turn.
    flames(cr, 500, 30, 1520, 30, 140, 40);
    for (int i = 0; i < 3; ++i) {
        pathEllipse(cr, 530 + i * 30, 1500, 14, 24);
    }
    fill(cr, hex("#FFE08A"));
    scatter(20, 6, ground + 30, H - 20, rng, wing, [&](double x, double y, Rng& r) {
        for (int k = -1; k <= 1; ++k) {
            // Three blades grow from one root, leaning left, straight and right. Each takes its
            // own draw for its height.
            pathLine(cr, x, y, x + k * 10, y - r.range(16, 26));
        }
        stroke(cr, hex("#7E8E6E"), 4);
    });
}

// Frames the wall with drapes and sets the shelf, cabinet and piano between them. The floor alone
// draws from `rng`, and the rug is laid over it.
void paintMusicRoom(cairo_t* cr, Rng& rng, Rng& wing) {
    const double ground = 1350;
    band(cr, 0, ground, hex("#F1E4D2"), hex("#E9D6BE"));
    // Panelled wainscot and a frieze of notes.
    cairo_rectangle(cr, L, 1020, R - L, ground - 1020);
    fill(cr, hex("#C99B72"));
    for (double x = L + 20; x < R; x += 180) {
        pathRoundedRect(cr, x, 1050, 150, ground - 1080, 8);
        stroke(cr, hex("#B5865E"), 5);
    }
    cairo_rectangle(cr, L, 1010, R - L, 20);
    softFill(cr, hex("#B98963"), 3);
    for (double x = L + 40; x < R; x += 130) {
        // The notes rise and fall between rows 100 and 160 along a sine of their column. The stem
        // starts at the right side of the head and ends in a short flag.
        const double y = 130 + 30 * std::sin(x / 60);
        pathEllipse(cr, x, y, 16, 12, -0.4);
        fill(cr, hex("#C9A88A"));
        cairo_move_to(cr, x + 14, y - 4);
        cairo_line_to(cr, x + 14, y - 64);
        cairo_line_to(cr, x + 34, y - 50);
        stroke(cr, hex("#C9A88A"), 5);
    }
    // Velvet drapes framing the room at both sides.
    for (double s : {-1.0, 1.0}) {
        const double x = s < 0 ? L : R;
        cairo_move_to(cr, x, 0);
        // Subtracting s times a distance measures inwards from either side: L + 280 on the left
        // and R - 280 on the right. One set of numbers so shapes both drapes. At row 700 the edge
        // is drawn in to 160, and the gold tie is centred 150 in.
        cairo_line_to(cr, x - s * 280, 0);
        cairo_curve_to(cr, x - s * 220, 300, x - s * 120, 500, x - s * 160, 700);
        cairo_curve_to(cr, x - s * 120, 900, x - s * 200, 1150, x - s * 180, ground);
        cairo_line_to(cr, x, ground);
        cairo_close_path(cr);
        softFill(cr, hex("#B84E5A"));
        // Three folds, at 0.3, 0.55 and 0.8 of the drape's width. All their points are scaled from
        // the outer edge, so they stay inside it and close up lower down.
        for (double k = 0.3; k < 1; k += 0.25) {
            pathCurve(cr, {{x - s * 280 * k, 10},
                           {x - s * 240 * k, 400},
                           {x - s * 200 * k, 900},
                           {x - s * 180 * k, ground - 10}});
        }
        stroke(cr, hex("#9E3E4A"), 5);
        pathEllipse(cr, x - s * 150, 700, 40, 18);
        softFill(cr, hex("#E8C36E"), 3);
    }
    // Records on a wall shelf and a cabinet at the right.
    wallShelf(cr, 640, 1030, 650, hex("#B98963"));
    static constexpr const char* kSleeves[] = {"#7EC3F0", "#F5D04E", "#E8766A", "#9CCB94",
                                               "#CDB8E6"};
    for (int i = 0; i < 5; ++i) {
        cairo_save(cr);
        // The origin moves to the foot of each sleeve on the shelf's top at 650, and the sleeve is
        // drawn upwards from it. The last one therefore leans by 0.2 about its lower corner and
        // keeps standing on the board.
        cairo_translate(cr, 680 + i * 34, 650);
        cairo_rotate(cr, i == 4 ? 0.2 : 0);
        pathRoundedRect(cr, 0, -120, 28, 120, 3);
        softFill(cr, hex(kSleeves[i]), 2);
        cairo_restore(cr);
    }
    pathRoundedRect(cr, 640, 1130, 400, ground - 1130 + 20, 8);
    softFill(cr, hex("#A87C57"));
    for (double x = 660; x < 1020; x += 90) {
        pathRoundedRect(cr, x, 1150, 80, ground - 1170, 6);
        softFill(cr, hex("#B98963"), 3);
    }
    plank(cr, 620, 1050, 1110, 24, hex("#8E6A4A"));
    // The grand piano at the left, its lid raised.
    const Color black = hex("#3A3440");
    pathPolygon(cr, {{80, 960}, {300, 600}, {330, 620}, {140, 960}});
    softFill(cr, black.lighter(0.1));
    pathLine(cr, 200, 960, 320, 620);
    stroke(cr, hex("#8E8A96"), 6);
    cairo_move_to(cr, 40, 960);
    cairo_line_to(cr, 560, 960);
    cairo_curve_to(cr, 600, 960, 600, 1060, 540, 1060);
    cairo_line_to(cr, 40, 1060);
    cairo_close_path(cr);
    softFill(cr, black);
    plank(cr, 30, 560, 950, 20, black.lighter(0.18));
    cairo_rectangle(cr, 60, 1060, 420, 40);
    fill(cr, hex("#FBF4EA"));
    // The black keys are 12 wide and 24 apart, with the white of the keyboard left between them.
    // They take the upper 24 of its 40.
    for (double x = 72; x < 480; x += 24) {
        cairo_rectangle(cr, x, 1060, 12, 24);
    }
    fill(cr, black);
    for (double x : {80.0, 460.0}) {
        pathRoundedRect(cr, x, 1100, 30, ground + 40 - 1100, 8);
        softFill(cr, black, 3);
    }
    // The seat ends at row 1260, where its two legs begin; they run past the ground and the floor
    // covers the rest.
    pathRoundedRect(cr, 200, 1220, 160, 40, 10);
    softFill(cr, hex("#B84E5A"), 3);
    for (double x : {220.0, 330.0}) {
        cairo_rectangle(cr, x, 1260, 14, ground + 60 - 1260);
    }
    fill(cr, black);
    (void)wing;
    // A patterned rug on a dark floor.
    plankFloor(cr, ground, H, hex("#A87C57"), rng);
    pathRoundedRect(cr, 120, 1480, 840, 330, 30);
    softFill(cr, hex("#5E8FB5"));
    pathRoundedRect(cr, 160, 1510, 760, 270, 22);
    stroke(cr, hex("#E8C36E"), 8);
    for (double x = 240; x < 900; x += 120) {
        pathStar(cr, x, 1645, 26, 11, 4);
    }
    fill(cr, hex("#E8C36E"));
}

// Paints the houses first, then the bunting, two stalls and their flowers, and the cobbles last.
// `rng` spaces the buckets, then shifts the cobbles, then takes part in the petals, in that order.
void paintFlowerMarket(cairo_t* cr, Rng& rng, Rng& wing) {
    const double ground = 1250;
    skyGradient(cr, 0, 700, hex("#A9D8F5"), hex("#E3F4FB"));
    cloud(cr, 300, 200, 70, {1, 1, 1, 0.85});
    // Tall town houses along the square.
    static constexpr const char* kFronts[] = {"#F5E0A8", "#F1C2CF", "#BFDCCF", "#F6C9B0",
                                              "#C9D3F0"};
    double x = L;
    int k = 0;
    // House after house, 220 wide, until the right edge is passed, so the last one may run over
    // it. The tops step through rows 240, 310 and 380 and the colours through five, so a like pair
    // comes round only after fifteen houses.
    while (x < R) {
        const double w = 220, top = 240 + (k % 3) * 70;
        cairo_rectangle(cr, x, top, w, ground - top);
        softFill(cr, hex(kFronts[k % 5]));
        pathPolygon(cr, {{x - 6, top}, {x + w / 2, top - 80}, {x + w + 6, top}});
        softFill(cr, hex("#C98672"));
        // Window rows begin 60 below the eaves and stop before row 800: a house topping out at 240
        // gets four, at 300, 450, 600 and 750. Further down the stalls stand in front.
        for (double wy = top + 60; wy < 800; wy += 150) {
            for (double wx : {x + 36, x + 126}) {
                pathRoundedRect(cr, wx, wy, 58, 90, 8);
                softFill(cr, hex("#D5ECF6"), 3);
                pathRoundedRect(cr, wx - 6, wy + 84, 70, 18, 4);
                softFill(cr, hex("#9CCB6E"), 3);
            }
        }
        x += w;
        ++k;
    }
    // Bunting across the square.
    static constexpr const char* kFlags[] = {"#F28C8C", "#F5D04E", "#7EC3F0", "#9CCB94"};
    pathCurve(cr, {{L, 620}, {200, 720}, {800, 720}, {R, 620}});
    stroke(cr, hex("#9A8A86"), 4);
    for (int i = 0; i < 18; ++i) {
        // The same four points as the cord above, so that the flags hang from it. Changing one
        // line without the other would leave them in the air.
        const Point pt = bezier({L, 620}, {200, 720}, {800, 720}, {R, 620}, (i + 0.5) / 18);
        pathPolygon(cr, {{pt.x - 22, pt.y}, {pt.x + 22, pt.y}, {pt.x, pt.y + 46}});
        softFill(cr, hex(kFlags[i % 4]), 3);
    }
    // Two stalls: awning, posts, their counters and tiered stands.
    auto awning = [&](double x0, double x1, double y, const Color& a) {
        // The count is cut to a whole number and the stripe widened to fit, so the stripes fill
        // the span exactly. From 20 to 540 that is 520 / 80, or 6 stripes of about 86.7. A span
        // under 80 gives no stripes at all.
        const int n = static_cast<int>((x1 - x0) / 80);
        const double w = (x1 - x0) / n;
        for (int i = 0; i < n; ++i) {
            const double sx = x0 + i * w;
            cairo_move_to(cr, sx, y);
            cairo_line_to(cr, sx + w, y);
            cairo_line_to(cr, sx + w, y + 90);
            cairo_curve_to(cr, sx + w * 0.75, y + 124, sx + w * 0.25, y + 124, sx, y + 90);
            cairo_close_path(cr);
            softFill(cr, i % 2 == 0 ? a : hex("#FFF6EE"), 3);
        }
    };
    const Color wood = hex("#B98963");
    for (double px : {40.0, 500.0}) {
        cairo_rectangle(cr, px, 780, 20, ground - 780);
        softFill(cr, wood.darker(0.1), 3);
    }
    awning(20, 540, 740, hex("#9CCB6E"));
    cairo_rectangle(cr, 30, 1070, 490, ground - 1070);
    softFill(cr, wood);
    for (double bx = 50; bx < 500; bx += 110) {
        pathRoundedRect(cr, bx, 1090, 90, ground - 1110, 6);
        stroke(cr, wood.darker(0.15), 4);
    }
    plank(cr, 20, 530, 1050, 24, wood.lighter(0.08));
    for (double px : {600.0, 1040.0}) {
        cairo_rectangle(cr, px, 560, 20, ground - 560);
        softFill(cr, wood.darker(0.1), 3);
    }
    awning(580, 1080, 520, hex("#F28C8C"));
    for (double y : {820.0, 1030.0}) {
        cairo_rectangle(cr, 620, y + 24, 420, 22);
        fill(cr, {0.2, 0.1, 0.1, 0.12});
        plank(cr, 600, 1060, y, 26, wood);
    }
    // Buckets of flowers painted at the back of each tier.
    static constexpr const char* kBlooms[] = {"#F7A8B8", "#FFF3A8", "#F28C8C", "#C9B3F0",
                                              "#FFFFFF"};
    for (double y : {820.0, 1030.0, 1050.0}) {
        // Row 1050 is the left stall's counter and takes columns 40 to 500; the other two rows are
        // the tiers on the right, from 620 to 1040. The row is compared exactly, which holds
        // because both sides are the same literal.
        const double x0 = y == 1050 ? 40 : 620, x1 = y == 1050 ? 500 : 1040;
        // One draw after each bucket sets the step to the next. With at least 110 between them,
        // buckets 56 wide cannot touch.
        for (double bx = x0 + 20; bx < x1 - 40; bx += rng.range(110, 170)) {
            for (int f = 0; f < 5; ++f) {
                pathEllipse(cr, bx + 10 + f * 8, y - 74 + (f % 2) * 10, 12, 12);
                // The bucket's column picks the first colour and the five blooms go on through the
                // list, so each bucket shows all five in a different turn. The bucket is painted
                // afterwards and hides the lower edge of the blooms.
                fill(cr, hex(kBlooms[(f + static_cast<int>(bx)) % 5]));
            }
            pathPolygon(cr, {{bx, y - 60}, {bx + 56, y - 60}, {bx + 50, y}, {bx + 6, y}});
            softFill(cr, hex("#B9C4CC"), 3);
        }
    }
    (void)wing;
    // Cobbles of the square, petals fallen on them.
    cairo_rectangle(cr, L, ground, R - L, H - ground);
    fill(cr, hex("#D9CFC2"));
    paving(cr, ground, 60, 1.1, 120, 120, 5, 16, hex("#E6DED2"), rng);
    // The turn and the colour come from the generator passed in, one after the other. The
    // parameters are named `px` and `py` because `x` is still the column used for the houses.
    scatter(30, 10, ground + 20, H - 20, rng, wing, [&](double px, double py, Rng& r) {
        pathEllipse(cr, px, py, 8, 5, r.range(0, kPi));
        fill(cr, hex(r.pick(kBlooms)));
    });
}

}  // namespace content::assetgen
