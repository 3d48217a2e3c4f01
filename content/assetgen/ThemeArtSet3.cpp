/*
 * Paints a set of tall scenes in cairo, one function per scene, each laid down from back to front,
 * so the order of statements is the order of depth. Small helpers for brick, boards, drawers and
 * water gather many lines into one path and stroke it once. Shapes are added to the context's
 * current path, which a fill, stroke or cairo_new_path must use up before the next shape begins.
 * Details come from two random streams, with wing serving strips left of 0 and right of W. Adding,
 * removing or reordering a draw changes whatever is drawn later from that stream.
 */
#include <cairo.h>

#include <algorithm>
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

// The joints of a wall of bricks `bw` by `bh` across the painted range, in
// courses from row y0 to y1, every other course shifted by half a brick.
void brickJoints(cairo_t* cr, double y0, double y1, double bw, double bh, const Color& mortar) {
    // The parity of row decides the shift: with bricks 90 wide, even courses put their first
    // upright at L and odd ones at L + 45. The last course is not cut at y1. For rows 0 to 1500
    // and height 40 it starts at 1480 and its uprights reach 1520, so callers paint their floor
    // afterwards to cover the overrun.
    int row = 0;
    for (double y = y0; y < y1; y += bh, ++row) {
        pathLine(cr, L, y, R, y);
        for (double x = L + (row % 2) * bw / 2; x < R; x += bw) {
            pathLine(cr, x, y, x, y + bh);
        }
    }
    // Courses and uprights share one stroke, so places where they meet are painted once and not
    // doubled.
    stroke(cr, mortar, 3);
}

// A panel of level boards, the seams between them `step` apart from row
// `first` until row `last`.
void siding(cairo_t* cr, double x, double y, double w, double h, double first, double last,
            double step, const Color& wood, const Color& seam) {
    cairo_rectangle(cr, x, y, w, h);
    softFill(cr, wood);
    // first and last are rows of the picture, not offsets from y, so the caller has to keep them
    // inside the panel. The ice rink's hut spans 780 to 1200 and asks for seams from 800 to 1200
    // every 36, which gives 800, 836 and so on down to 1196. The step must be above zero for the
    // loop to end.
    for (double sy = first; sy < last; sy += step) {
        pathLine(cr, x, sy, x + w, sy);
    }
    stroke(cr, seam, 3);
}

// A chest of `count` wide flat drawers, `pitch` apart, each with a pull in
// its middle.
void drawers(cairo_t* cr, double x0, double y0, double w, double h, int count, double pitch,
             const Color& body, const Color& drawer, const Color& pull) {
    cairo_rectangle(cr, x0, y0, w, h);
    softFill(cr, body);
    for (int k = 0; k < count; ++k) {
        // Fronts start 16 below the chest's top and are 12 shorter than the pitch, which leaves
        // the gap between them. With y0 = 1060, pitch 68 and four drawers they start at 1076,
        // 1144, 1212 and 1280, and the last ends at 1336. Nothing checks this against h: count *
        // pitch + 4 must stay within it, here 276 of 290.
        const double y = y0 + 16 + k * pitch;
        pathRoundedRect(cr, x0 + 16, y, w - 32, pitch - 12, 6);
        softFill(cr, drawer, 3);
        // Half of pitch - 24 centres the pull, 12 high, in a front pitch - 12 high. For a pitch of
        // 68 the pull starts 22 down a front of 56, leaving 22 below it.
        pathRoundedRect(cr, x0 + w / 2 - 30, y + (pitch - 24) / 2, 60, 12, 6);
        fill(cr, pull);
    }
}

// Gentle swells across the water between rows y0 and y1.
void swells(cairo_t* cr, double y0, double y1, Rng& rng, const Color& c) {
    int row = 0;
    // The step of y uses the row number before it is raised, so gaps run 28, 34, 40 and onward and
    // the rows fall at y0, y0 + 28, y0 + 62, y0 + 102. Swells therefore spread out and grow longer
    // towards the viewer.
    for (double y = y0; y < y1; y += 28 + row * 6, ++row) {
        const double step = 120 + row * 30;
        // Starting up to a whole step left of L keeps the left edge covered while rows fall out of
        // line with one another. This is one draw per row, so changing y0 or y1 can change how far
        // the stream advances. From 920 to 1260 there are eight rows.
        for (double x = L - rng.range(0, step); x < R; x += step) {
            // A swell fills the first 45 percent of its step and the rest stays open water. Its
            // control points rise by 8 + row, so nearer swells are also a little taller.
            pathCurve(cr, {{x, y},
                           {x + step * 0.15, y - 8 - row},
                           {x + step * 0.3, y - 8 - row},
                           {x + step * 0.45, y}});
        }
    }
    stroke(cr, c, 5);
}

}  // namespace

void paintLighthouse(cairo_t* cr, Rng& rng, Rng& wing) {
    // Sky first, then sea, rocks, grass, tower and cottage. The sea's band starts at 880 and
    // covers the last 20 rows of the sky's gradient, which runs to 900.
    skyGradient(cr, 0, 900, hex("#8CCBEA"), hex("#E4F3F4"));
    cloud(cr, 720, 260, 80, {1, 1, 1, 0.85});
    cloud(cr, 980, 460, 50, {1, 1, 1, 0.75});
    cloud(cr, -110, 380, 40, {1, 1, 1, 0.7});
    // The sea, a far island and a sail.
    band(cr, 880, 1300, hex("#5DAFCF"), hex("#8FD3DF"));
    cairo_move_to(cr, 760, 884);
    cairo_curve_to(cr, 820, 840, 920, 836, 1000, 884);
    cairo_close_path(cr);
    softFill(cr, hex("#8DB7A8"), 3);
    pathPolygon(cr, {{600, 960}, {600, 880}, {646, 952}});
    softFill(cr, hex("#FBF7EE"), 3);
    pathRoundedRect(cr, 578, 958, 80, 12, 6);
    softFill(cr, hex("#C98672"), 3);
    swells(cr, 920, 1260, rng, {1, 1, 1, 0.5});
    // The rocks the lighthouse stands on, running out into the sea.
    const Color rock = hex("#B3A89C");
    // The ragged top edge is drawn from left to right, then the outline drops to H and returns
    // along the bottom. The grass painted next hides most of the lower part, so the rock needs no
    // lower edge of its own.
    cairo_move_to(cr, L, 1210);
    cairo_curve_to(cr, -60, 1150, 60, 1170, 120, 1200);
    cairo_curve_to(cr, 240, 1150, 380, 1150, 440, 1190);
    cairo_curve_to(cr, 560, 1180, 700, 1230, 820, 1220);
    cairo_curve_to(cr, 940, 1200, 1040, 1230, R, 1210);
    cairo_line_to(cr, R, H);
    cairo_line_to(cr, L, H);
    cairo_close_path(cr);
    fillVertical(cr, 1150, H, rock, hex("#D8CDB8"));
    // Clears the path, so that the rock's outline cannot become part of the grass shape begun
    // next.
    cairo_new_path(cr);
    // Grass over the rock, and a path up to the door.
    cairo_move_to(cr, L, 1360);
    cairo_curve_to(cr, 200, 1300, 700, 1320, R, 1290);
    cairo_line_to(cr, R, H);
    cairo_line_to(cr, L, H);
    cairo_close_path(cr);
    fillVertical(cr, 1290, H, hex("#B9D9A0"), hex("#A5CC8E"));
    cairo_new_path(cr);
    // The two edges of a curved band run in opposite directions, the first down to H and the
    // second back up to 1250, so that together they go once round the ribbon. Listing both in the
    // same direction would make the outline cross itself.
    pathCurvedBand(cr, {{230, 1250}, {300, 1450}, {520, 1600}, {480, H}},
                   {{700, H}, {680, 1600}, {360, 1450}, {330, 1250}});
    softFill(cr, hex("#E6DCC8"), 3);
    // The boulder by the path.
    cairo_move_to(cr, 430, 1290);
    cairo_curve_to(cr, 420, 1200, 450, 1176, 520, 1176);
    cairo_curve_to(cr, 600, 1176, 630, 1210, 620, 1290);
    cairo_close_path(cr);
    softFill(cr, rock.lighter(0.12));
    cairo_rectangle(cr, 446, 1176, 160, 6);
    fill(cr, {1, 1, 1, 0.25});
    // The tower: a tapering stack of red and white bands.
    auto towerX = [](double y, double side) { return 265 + side * (150 - (1240 - y) * 0.075); };
    // towerX returns the tower's left or right edge at a row, for side -1 or 1. The half width is
    // 150 at row 1240 and loses 0.075 per row upwards, so at 560 it is 150 - 51 = 99 and the edges
    // stand at 166 and 364. Six bands of 113 fill rows 560 to 1238 with no gap.
    for (int k = 0; k < 6; ++k) {
        const double y0 = 560 + k * 113.0, y1 = y0 + 113;
        pathPolygon(
            cr,
            {{towerX(y0, -1), y0}, {towerX(y0, 1), y0}, {towerX(y1, 1), y1}, {towerX(y1, -1), y1}});
        // The band's path has to survive the fill, because shadePath works on the same outline.
        // Only then is it cleared for the next band.
        fillPreserve(cr, k % 2 == 0 ? hex("#F6F2EA") : hex("#E26B5E"));
        shadePath(cr, 265, y0 + 56, 200, 0.5);
        cairo_new_path(cr);
    }
    // The outline of the whole tower is stroked after all the bands. Done band by band, the next
    // band's fill would cover part of it.
    pathPolygon(cr, {{towerX(560, -1), 560},
                     {towerX(1238, -1), 1238},
                     {towerX(1238, 1), 1238},
                     {towerX(560, 1), 560}});
    stroke(cr, hex("#9C6E66"), 5);
    pathRoundedRect(cr, 225, 1110, 80, 130, 36);
    softFill(cr, hex("#7A8FA8"));
    for (double y : {700.0, 930.0}) {
        pathRoundedRect(cr, 245, y, 40, 60, 18);
        softFill(cr, hex("#FFE39A"), 3);
    }
    // Lamp room, gallery and cap.
    pathRoundedRect(cr, 170, 390, 190, 130, 10);
    softFill(cr, hex("#4C5B74"));
    glow(cr, 265, 455, 220, hex("#FFF1B8"), 0.6);
    // The four panes start at 182, 224, 266 and 308, each 34 wide with 8 between them. The next
    // would start at 350, which the strict test leaves out, so the last ends at 342, inside the
    // room's right edge at 360.
    for (double x = 182; x < 350; x += 42) {
        pathRoundedRect(cr, x, 402, 34, 106, 6);
        softFill(cr, hex("#FFEFB0"), 3);
    }
    pathPolygon(cr, {{150, 392}, {265, 300}, {380, 392}});
    softFill(cr, hex("#D65A50"));
    pathEllipse(cr, 265, 296, 14, 14);
    softFill(cr, hex("#D65A50"), 3);
    // Twelve posts from 134 to 398, the far one included by the <= test. They wait in the path for
    // the rail at row 480, and one stroke draws both. The gallery's ledge comes afterwards and
    // covers the posts' feet at 520.
    for (double x = 134; x <= 398; x += 24) {
        pathLine(cr, x, 520, x, 480);
    }
    pathLine(cr, 130, 480, 402, 480);
    stroke(cr, hex("#4C5B74"), 5);
    ledge(cr, 120, 410, 520, 30, hex("#5E6D86"));
    pathPolygon(cr, {{150, 546}, {380, 546}, {350, 566}, {180, 566}});
    softFill(cr, hex("#4C5B74"), 3);
    // The keeper's cottage, its windowsill over the grass.
    const Color wall = hex("#F4E8D2");
    // The house front goes first, so that roof, window and door can overlap it. The door, 190 high
    // from row 1080, ends at 1270 exactly where the wall does.
    cairo_rectangle(cr, 650, 940, 380, 330);
    softFill(cr, wall);
    pathPolygon(cr, {{620, 950}, {840, 790}, {1060, 950}});
    softFill(cr, hex("#6F8FB0"));
    pathRoundedRect(cr, 930, 780, 50, 110, 4);
    softFill(cr, hex("#C98672"), 3);
    window(cr, 700, 960, 170, 140, hex("#FBF7EE"), hex("#9FC7E0"), hex("#D6EBF3"));
    pathRoundedRect(cr, 920, 1080, 80, 190, 30);
    softFill(cr, hex("#6F8FB0"));
    pathEllipse(cr, 985, 1180, 6, 6);
    fill(cr, hex("#F2C14E"));
    // The shore in the wings: more rocks, a buoy out at sea.
    for (double x : {-120.0, 1190.0}) {
        pathEllipse(cr, x, 1230, 80, 40);
        softFill(cr, rock);
    }
    pathRoundedRect(cr, -110, 1020, 26, 40, 10);
    softFill(cr, hex("#E26B5E"), 3);
    // Tufts and sea pinks over the grass.
    auto tuft = [&](double x, double y, Rng& r) {
        // Three blades fan out from one root, their tips at x - 10, x and x + 10 and 24 higher.
        for (int k = -1; k <= 1; ++k) {
            pathLine(cr, x, y, x + k * 10, y - 24);
        }
        stroke(cr, hex("#8FBF7A"), 5);
        // The flower is decided by the stream passed in, not by a captured one, so the same tuft
        // can be drawn from rng or from wing without one disturbing the other.
        if (r.chance(0.4)) {
            pathEllipse(cr, x, y - 26, 7, 7);
            fill(cr, hex("#F3A6B8"));
        }
    };
    scatter(30, 10, 1380, H - 20, rng, wing, tuft);
}

void paintArtStudio(cairo_t* cr, Rng& rng, Rng& wing) {
    // Warm white walls under a roof that slopes down to the right, a great
    // skylight set in it.
    band(cr, 0, 1350, hex("#F5EEE2"), hex("#EFE3D2"));
    pathPolygon(cr, {{L, 0}, {R, 0}, {R, 80}, {L, 520}});
    softFill(cr, hex("#E6D6C0"));
    pathPolygon(cr, {{40, 70}, {620, 70}, {620, 300}, {40, 470}});
    softFill(cr, hex("#C8A27A"));
    // The glass is the frame's shape drawn in by 24 on the left, 22 on the right and 22 at the
    // top, with its own slanted lower edge from 440 on the left to 284 on the right. The glazing
    // bars and the shaft of light below depend on that edge.
    pathPolygon(cr, {{64, 92}, {598, 92}, {598, 284}, {64, 440}});
    fillVertical(cr, 92, 440, hex("#9FD0EE"), hex("#E1F2FA"));
    cairo_new_path(cr);
    cloud(cr, 220, 200, 50, {1, 1, 1, 0.8});
    for (double x : {242.0, 420.0}) {
        // Ends the upright bar on the sloping lower edge of the glass, which rises 156 over 534,
        // about 0.29 per unit. At x = 242 that gives 440 - 178 * 0.29, about 388. If the glass is
        // reshaped, this slope has to follow.
        pathLine(cr, x, 92, x, 440 - (x - 64) * 0.29);
    }
    pathLine(cr, 64, 260, 598, 190);
    stroke(cr, hex("#C8A27A"), 12);
    // Light falling from the skylight.
    pathPolygon(cr, {{64, 440}, {598, 284}, {900, 1350}, {160, 1350}});
    fill(cr, {1, 1, 0.92, 0.2});
    // The long shelf on the right wall, its brackets, a jar of brushes at each end.
    for (double x : {640.0, 960.0}) {
        // Brackets are painted before the shelf, so the shelf's board lies over their tops.
        pathPolygon(cr, {{x - 10, 720}, {x + 10, 720}, {x - 6, 770}});
        softFill(cr, hex("#A9835F"), 3);
    }
    ledge(cr, 560, 1040, 700, 24, hex("#C49A6C"));
    // Pinned sketches and a framed painting.
    for (auto [x, y, a] : {std::tuple{620.0, 420.0, -0.08}, {790.0, 380.0, 0.06}}) {
        // The origin moves to the sheet's top left corner and the turn is made about it, so
        // everything until the restore is placed in the sheet's own 130 by 170 space. The pin at
        // 65 is thus the middle of the top edge at either tilt. Without the restore, the second
        // sheet would inherit the first one's turn.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        cairo_rectangle(cr, 0, 0, 130, 170);
        softFill(cr, hex("#FBF8F1"), 3);
        pathCurve(cr, {{20, 130}, {50, 40}, {80, 150}, {110, 60}});
        stroke(cr, hex("#9A8A86"), 4);
        pathEllipse(cr, 65, 8, 6, 6);
        fill(cr, hex("#E5584F"));
        cairo_restore(cr);
    }
    pathRoundedRect(cr, 960, 360, 100, 140, 6);
    softFill(cr, hex("#D9B45A"));
    cairo_rectangle(cr, 974, 374, 72, 112);
    fill(cr, hex("#F3B7A8"));
    pathEllipse(cr, 1010, 440, 22, 28);
    fill(cr, hex("#9ED08F"));
    // The big work table on the left, splashed with paint.
    ledge(cr, 50, 510, 1120, 36, hex("#D8B48A"));
    for (double x : {80.0, 460.0}) {
        cairo_rectangle(cr, x, 1150, 26, 200);
        softFill(cr, hex("#B98A63"));
    }
    cairo_rectangle(cr, 90, 1250, 400, 16);
    softFill(cr, hex("#B98A63"), 3);
    static constexpr const char* kSplash[] = {"#E5584F", "#5FA8D9", "#F2C14E", "#7FC47A",
                                              "#B99BE0"};
    // The ranges keep the paint on the front of the table top, which spans 50 to 510 and sits at
    // row 1120. The marks are wide and flat, up to 14 by 4.
    for (int i = 0; i < 9; ++i) {
        pathEllipse(cr, rng.range(80, 480), rng.range(1124, 1146), rng.range(6, 14), 4);
        fill(cr, hex(rng.pick(kSplash), 0.8));
    }
    // A plan chest of wide flat drawers on the right.
    drawers(cr, 640, 1060, 400, 290, 4, 68, hex("#9EB8C9"), hex("#B2C9D8"), hex("#6E8496"));
    ledge(cr, 630, 1050, 1060, 22, hex("#8AA4B6"));
    // Canvases leaning in the wings.
    for (double x : {-150.0, 1100.0}) {
        cairo_save(cr);
        // The canvas turns about a point on the floor line, its body reaching 300 up from there. A
        // positive angle tips the top to the right, about 24 at 0.08, so the left canvas leans
        // right and the right one leans left, both towards the middle.
        cairo_translate(cr, x, 1350);
        cairo_rotate(cr, x < 0 ? 0.08 : -0.08);
        cairo_rectangle(cr, 0, -300, 120, 300);
        softFill(cr, hex("#EFE4D0"), 3);
        cairo_rectangle(cr, 12, -288, 96, 276);
        stroke(cr, hex("#C8995F"), 6);
        cairo_restore(cr);
    }
    // A floor of wide boards, spotted with paint.
    plankFloor(cr, 1350, H, hex("#D9BE9A"), rng);
    for (int i = 0; i < 16; ++i) {
        pathEllipse(cr, rng.range(40, W - 40), rng.range(1400, H - 40), rng.range(8, 22),
                    rng.range(4, 9));
        fill(cr, hex(rng.pick(kSplash), 0.55));
    }
    for (int i = 0; i < 6; ++i) {
        // x falls in the strip left of the picture, and W - x is its mirror in the right wing: -50
        // becomes W + 50. Even i go left and odd i go right, three marks to each side from a
        // single range. Other scenes place their wing details the same way.
        const double x = wing.range(L + 20, -20);
        pathEllipse(cr, i % 2 == 0 ? x : W - x, wing.range(1420, H - 40), 14, 6);
        fill(cr, hex(wing.pick(kSplash), 0.55));
    }
}

void paintPostOffice(cairo_t* cr, Rng& rng, Rng& wing) {
    // Pale green walls over dark panelling.
    band(cr, 0, 1450, hex("#DDE9D6"), hex("#D1E0CB"));
    band(cr, 1000, 1450, hex("#7D9A84"), hex("#6F8C77"));
    // The panel outlines gather in one path and are stroked together below. Panels repeat every
    // 160 and are inset by 16 on both sides, which leaves 32 between neighbours.
    for (double x = -160; x < R; x += 160) {
        pathRoundedRect(cr, x + 16, 1030, 128, 140, 8);
    }
    stroke(cr, hex("#8FAD96"), 5);
    band(cr, 990, 1006, hex("#5E7A66"), hex("#5E7A66"));
    // A round clock and a poster of a stamp on the left wall.
    pathEllipse(cr, 200, 380, 92, 92);
    softFill(cr, hex("#6B4F3E"));
    pathEllipse(cr, 200, 380, 76, 76);
    fill(cr, hex("#FBF6EC"));
    for (int k = 0; k < 12; ++k) {
        const double a = k * kPi / 6;
        // The twelve marks are short radial strokes from 62 to 70 out from the centre, 30 degrees
        // apart, inside the white face of radius 76. The two hands join the same path and share
        // its stroke.
        pathLine(cr, 200 + 62 * std::cos(a), 380 + 62 * std::sin(a), 200 + 70 * std::cos(a),
                 380 + 70 * std::sin(a));
    }
    pathLine(cr, 200, 380, 200, 326);
    pathLine(cr, 200, 380, 236, 396);
    stroke(cr, hex("#4A3439"), 5);
    cairo_rectangle(cr, 330, 300, 170, 210);
    softFill(cr, hex("#FBF6EC"), 3);
    // Bites of the stamp's edge: discs centred on its top and bottom sides, filled with the wall's
    // upper colour so that they look cut out. A step of 0.125 is exact in binary, so there are
    // eight passes, 21.25 apart. A step such as 0.1 would add up to just under 1 and run once too
    // often.
    for (double t = 0; t < 1; t += 0.125) {
        pathEllipse(cr, 330 + 170 * t, 300, 8, 8);
        pathEllipse(cr, 330 + 170 * t, 510, 8, 8);
    }
    fill(cr, hex("#DDE9D6"));
    cairo_rectangle(cr, 352, 326, 126, 158);
    fill(cr, hex("#E88E7E"));
    pathHeart(cr, 415, 400, 34);
    fill(cr, hex("#FBF6EC"));
    // The parcel shelf on its brackets.
    for (double x : {90.0, 390.0}) {
        pathPolygon(cr, {{x - 10, 840}, {x + 10, 840}, {x - 6, 890}});
        softFill(cr, hex("#6B4F3E"), 3);
    }
    ledge(cr, 40, 440, 820, 24, hex("#A7805F"));
    // The sorting frame: pigeonholes with letters standing in them.
    const Color frame = hex("#8E6B4C");
    cairo_rectangle(cr, 600, 520, 440, 680);
    softFill(cr, frame);
    static constexpr const char* kEnvelopes[] = {"#FBF6EC", "#F6E2B8", "#DDEAF6", "#F3D3D9"};
    // Holes of 72 by 88 repeat every 84 across and 104 down. The last column ends at 616 + 336 +
    // 72 = 1024 and the last row at 540 + 520 + 88 = 1148, so the whole grid stays on the frame,
    // which reaches 1040 and 1200.
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 5; ++col) {
            const double x = 616 + col * 84, y = 540 + row * 104;
            cairo_rectangle(cr, x, y, 72, 88);
            fill(cr, hex("#5A4232"));
            const int letters = rng.below(4);
            // Letters step 16 to the right from 10 inside the hole and are 30 wide. A third one
            // ends at 10 + 32 + 30 = 72, the hole's full width, so a larger count would spill over
            // the divider before any tilt is added.
            for (int k = 0; k < letters; ++k) {
                cairo_save(cr);
                // The origin goes to the hole's floor, so the letter tilts about its foot by at
                // most 0.15 radians either way, under 9 degrees.
                cairo_translate(cr, x + 10 + k * 16, y + 88);
                cairo_rotate(cr, rng.range(-0.15, 0.15));
                cairo_rectangle(cr, 0, -rng.range(40, 62), 30, 60);
                softFill(cr, hex(rng.pick(kEnvelopes)), 2);
                cairo_restore(cr);
            }
        }
    }
    ledge(cr, 590, 1050, 520, 28, frame.lighter(0.1));
    // A hanging lamp over the counter, lit.
    pathLine(cr, 540, 0, 540, 560);
    stroke(cr, hex("#4A3439"), 4);
    cairo_move_to(cr, 480, 620);
    cairo_curve_to(cr, 490, 560, 590, 560, 600, 620);
    cairo_close_path(cr);
    softFill(cr, hex("#3F6E5A"));
    glow(cr, 540, 640, 160, hex("#FFF1B8"), 0.5);
    // The counter, with a brass grille over its left end.
    for (double x = 96; x < 520; x += 36) {
        pathLine(cr, x, 960, x, 1176);
    }
    pathLine(cr, 80, 960, 520, 960);
    stroke(cr, hex("#C9A24E"), 7);
    pathRoundedRect(cr, 230, 1130, 150, 40, 20);
    fill(cr, hex("#5A4232", 0.6));
    // The counter runs the full painted width and is painted after the sorting frame, the grille
    // and the lamp, so it lies in front of them where they overlap.
    cairo_rectangle(cr, L, 1190, R - L, 260);
    softFill(cr, hex("#B48A62"));
    for (double x = -150; x < R; x += 230) {
        pathRoundedRect(cr, x + 20, 1220, 190, 200, 10);
    }
    stroke(cr, hex("#9A7250"), 6);
    ledge(cr, L - 10, R + 10, 1180, 30, hex("#C89E72"));
    // The tiled floor.
    // Offset by half a tile, so that no tile's edge falls on the picture's own edges.
    checker(cr, -180, 1450, R, H, 120, hex("#F2E6D4"), hex("#D9907A"));
    (void)wing;
}

void paintOrchard(cairo_t* cr, Rng& rng, Rng& wing) {
    skyGradient(cr, 0, 980, hex("#A8D8F0"), hex("#F6F0D8"));
    cloud(cr, 760, 220, 70, {1, 1, 1, 0.85});
    cloud(cr, 1200, 330, 40, {1, 1, 1, 0.75});
    // Far hills planted in rows of little trees.
    cairo_move_to(cr, L, 930);
    cairo_curve_to(cr, 200, 830, 500, 900, 700, 860);
    cairo_curve_to(cr, 900, 820, 1100, 880, R, 860);
    cairo_line_to(cr, R, 1120);
    cairo_line_to(cr, L, 1120);
    cairo_close_path(cr);
    fillVertical(cr, 830, 1120, hex("#C9E2A6"), hex("#B4D690"));
    cairo_new_path(cr);
    // Draws one far tree from the stream it is given, so the middle rows can use rng and the wings
    // wing. A tree with fruit takes extra draws for the dot's place, so changing the 0.6 chance
    // also moves what is drawn later from that stream.
    auto far = [&](double x, double y, Rng& r) {
        pathEllipse(cr, x, y, 26, 20);
        fill(cr, hex("#9CC886"));
        if (r.chance(0.6)) {
            pathEllipse(cr, x + r.range(-10, 10), y + r.range(-6, 6), 4, 4);
            fill(cr, hex("#E88A7E"));
        }
    };
    // Three rows at 930, 980 and 1030, each starting 30 further right than the one above, so that
    // the trees do not line up in columns.
    for (int row = 0; row < 3; ++row) {
        for (double x = 420 + row * 30; x < W; x += 90) {
            far(x, 930 + row * 50, rng);
        }
    }
    for (double x = W + 30; x < R; x += 90) {
        far(x, 980, wing);
    }
    // This loop walks outwards to the left, from -60 down to L, where the one above walks right
    // from W + 30. Both draw from wing, so the extra trees leave the middle of the scene as it
    // was.
    for (double x = -60; x > L; x -= 90) {
        far(x, 990, wing);
    }
    // Grass, mown in stripes.
    band(cr, 1100, H, hex("#B8DA98"), hex("#A2CC84"));
    for (int k = 0; k < 7; ++k) {
        // Stripe tops are 120 apart around 540 and their feet 420 apart, which makes them fan out
        // towards the viewer. For k = 4 the top is at 660 and the foot at 960. Widths grow with
        // them, from 30 at the top to 200 at the foot.
        const double top = 540 + (k - 3) * 120, foot = 540 + (k - 3) * 420;
        pathPolygon(cr, {{top, 1100}, {foot - 100, H}, {foot + 100, H}, {top + 30, 1100}});
    }
    fill(cr, {1, 1, 1, 0.08});
    const Color bark = hex("#9C7458");
    const Color leaves = hex("#7FBF6E");
    auto canopy = [&](double cx, double cy, double s, Rng& r) {
        const double blobs[][3] = {{-0.6, 0.1, 0.55}, {0.6, 0.15, 0.55}, {0, -0.35, 0.6},
                                   {-0.3, 0.3, 0.5},  {0.35, 0.35, 0.5}, {0, 0.05, 0.6}};
        // The six blobs are given in units of s, as offset and radius, so one table serves trees
        // of either size. With s = 300 the outermost reach 0.6 + 0.55 = 1.15 times s, that is 345
        // sideways from the centre.
        for (const auto& b : blobs) {
            pathEllipse(cr, cx + b[0] * s, cy + b[1] * s, b[2] * s, b[2] * s * 0.85);
        }
        // The outline first and the leaves over it, so that only the crown's edge shows.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        // All the ellipses are outlined, inner parts too, and the fill over them hides what lies
        // within the crown, leaving about half of the 8 wide line outside. The fill relies on the
        // winding rule, under which overlapping blobs make one shape and do not cancel out.
        strokePreserve(cr, leaves.darker(0.2), 8);
        fillPreserve(cr, leaves);
        shadePath(cr, cx, cy, s * 1.1, 0.7);
        cairo_new_path(cr);
        for (int k = 0; k < 24; ++k) {
            // The square root spreads the fruit evenly over the disc; the bare number would crowd
            // it around the centre. A draw of 0.25 gives half the radius, 142.5 for s = 300. The
            // vertical part is pressed to 0.8 to suit the flattened crown.
            const double a = r.range(0, 2 * kPi), d = std::sqrt(r.unit()) * s * 0.95;
            pathEllipse(cr, cx + d * std::cos(a), cy + d * std::sin(a) * 0.8, 14, 13);
            softFill(cr, hex(r.chance(0.8) ? "#E5584F" : "#F2C14E"), 3);
        }
    };
    // The near tree on the left, its long low bough reaching over the grass.
    canopy(330, 480, 300, rng);
    pathCurvedBand(cr, {{200, 1420}, {230, 1200}, {210, 900}, {260, 640}},
                   {{330, 640}, {300, 900}, {320, 1200}, {320, 1420}});
    softFill(cr, bark);
    pathCurvedBand(cr, {{270, 760}, {380, 770}, {480, 760}, {610, 770}},
                   {{610, 796}, {480, 800}, {380, 800}, {280, 810}});
    softFill(cr, bark);
    cairo_rectangle(cr, 290, 762, 300, 5);
    fill(cr, {1, 1, 1, 0.2});
    pathEllipse(cr, 630, 760, 50, 40);
    softFill(cr, leaves);
    pathEllipse(cr, 260, 1420, 90, 20);
    fill(cr, {0.1, 0.2, 0.1, 0.15});
    // The far tree on the right, smaller, its bough lower.
    canopy(880, 700, 210, rng);
    pathCurvedBand(cr, {{850, 1130}, {860, 1000}, {850, 900}, {870, 820}},
                   {{910, 820}, {900, 900}, {910, 1000}, {920, 1130}});
    softFill(cr, bark);
    pathCurvedBand(cr, {{700, 900}, {780, 894}, {860, 890}, {1010, 900}},
                   {{1010, 920}, {860, 914}, {780, 918}, {700, 924}});
    softFill(cr, bark);
    // A dry-stone wall across the middle.
    cairo_rectangle(cr, 420, 1180, 640, 140);
    softFill(cr, hex("#CFC3AE"));
    for (double y = 1200; y < 1320; y += 34) {
        // Courses start at their own random offset, so joints do not line up from one to the next.
        // The distance to the next stone is at least 50 and a stone is 44 wide, so stones in a
        // course never overlap. The number of draws varies with the distances drawn.
        for (double x = 420 + rng.range(0, 40); x < 1050; x += rng.range(50, 80)) {
            pathRoundedRect(cr, x, y, 44, 26, 10);
        }
    }
    stroke(cr, hex("#B3A690"), 3);
    ledge(cr, 410, 1070, 1180, 22, hex("#DCD2BE"));
    // Windfalls in the grass.
    for (int i = 0; i < 14; ++i) {
        pathEllipse(cr, rng.range(40, W - 40), rng.range(1350, H - 30), 12, 11);
        softFill(cr, hex("#E5584F"), 3);
    }
    for (int i = 0; i < 6; ++i) {
        const double x = wing.range(L + 20, -20);
        pathEllipse(cr, i % 2 == 0 ? x : W - x, wing.range(1350, H - 30), 12, 11);
        softFill(cr, hex("#E5584F"), 3);
    }
}

void paintFireStation(cairo_t* cr, Rng& rng, Rng& wing) {
    // Brick walls, a row of high windows, a brass pole down from the floor above.
    band(cr, 0, 1500, hex("#E0A08C"), hex("#D48E7A"));
    brickJoints(cr, 0, 1500, 90, 40, hex("#C98370"));
    for (double x : {60.0, 300.0}) {
        window(cr, x, 200, 200, 260, hex("#EDEBE6"), hex("#B8DDF0"), hex("#E2F1F7"));
    }
    pathLine(cr, 560, 0, 560, 1060);
    // The pole is two strokes: a dark one 26 wide from 547 to 573, then a bright one 14 wide
    // centred 4 further left, from 549 to 563. That leaves 2 of dark on the left and 10 on the
    // right, which reads as a shaded side. The engine's body, painted later from row 1030, covers
    // the pole's lower end.
    stroke(cr, hex("#8A6A2E"), 26);
    pathLine(cr, 556, 0, 556, 1060);
    stroke(cr, hex("#E9C76A"), 14);
    pathEllipse(cr, 560, 40, 70, 18);
    softFill(cr, hex("#7A7F8E"));
    // The lockers along the right wall, helmets and coats behind the glass.
    cairo_rectangle(cr, 700, 620, 340, 880);
    softFill(cr, hex("#8DA4C0"));
    for (int k = 0; k < 4; ++k) {
        // Four doors of 72 repeat every 82, the last from 958 to 1030, inside the cabinet's edge
        // at 1040. Each gets five slots between rows 660 and 716 and one round knob.
        const double x = 712 + k * 82;
        pathRoundedRect(cr, x, 640, 72, 400, 6);
        softFill(cr, hex("#A3B8D0"), 3);
        for (double y = 660; y < 720; y += 14) {
            pathLine(cr, x + 14, y, x + 58, y);
        }
        stroke(cr, hex("#7A8FA8"), 3);
        pathEllipse(cr, x + 60, 850, 5, 5);
        fill(cr, hex("#E9C76A"));
    }
    ledge(cr, 690, 1050, 620, 24, hex("#7A8FA8"));
    // The engine: cab on the left, the body and its ladder on the right.
    const Color red = hex("#E0483E");
    const double foot = 1440;
    // foot is the shared lower line of cab and body. Their heights are written as foot minus their
    // top, so moving foot keeps both ends level and carries the wheels with them.
    pathRoundedRect(cr, 100, 900, 320, foot - 900, 30);
    softFill(cr, red);
    pathRoundedRect(cr, 130, 930, 250, 170, 16);
    fillVertical(cr, 930, 1100, hex("#CFE8F4"), hex("#9FC7E0"));
    cairo_new_path(cr);
    // The windscreen's shape is built a second time for its outline, because the path was dropped
    // after the gradient fill. The two calls must stay the same.
    pathRoundedRect(cr, 130, 930, 250, 170, 16);
    stroke(cr, hex("#B8332E"), 6);
    ledge(cr, 110, 410, 900, 22, red.darker(0.1));
    pathEllipse(cr, 240, 884, 40, 18);
    softFill(cr, hex("#5FA8F0"), 3);
    cairo_rectangle(cr, 400, 1030, 560, foot - 1030);
    softFill(cr, red);
    for (int k = 0; k < 3; ++k) {
        // Three hatches at 430, 605 and 780, 150 wide, end at 930, short of the body's edge at
        // 960. The handle starts 60 in and is 30 wide, so it sits in the middle of its hatch.
        pathRoundedRect(cr, 430 + k * 175, 1080, 150, 200, 10);
        softFill(cr, red.darker(0.08), 3);
        pathRoundedRect(cr, 490 + k * 175, 1170, 30, 10, 5);
        fill(cr, hex("#E9C76A"));
    }
    cairo_rectangle(cr, 100, 1310, 860, 26);
    fill(cr, hex("#FBF6EC"));
    cairo_rectangle(cr, 100, 1322, 860, 6);
    fill(cr, hex("#E9C76A"));
    ledge(cr, 400, 960, 1020, 20, red.darker(0.12));
    // The ladder lies along the body's top, clear of where things stand.
    cairo_rectangle(cr, 430, 990, 500, 10);
    cairo_rectangle(cr, 430, 1005, 500, 10);
    fill(cr, hex("#D8DCE4"));
    pathRoundedRect(cr, 80, 1380, 900, 36, 12);
    softFill(cr, hex("#BFC4CE"));
    for (double x : {250.0, 560.0, 840.0}) {
        // Wheels come after body and bumper, so they stand in front. They reach 1440 + 8 + 76 =
        // 1524, and the floor painted next from 1500 covers their lowest 24 rows.
        pathEllipse(cr, x, foot + 8, 76, 76);
        softFill(cr, hex("#3F4656"));
        pathEllipse(cr, x, foot + 8, 34, 34);
        softFill(cr, hex("#C9CDD6"), 3);
    }
    pathEllipse(cr, 100, 1250, 22, 22);
    softFill(cr, hex("#FFF1B8"), 3);
    // The concrete floor, painted lines and a drain.
    band(cr, 1500, H, hex("#C9C8C4"), hex("#BDBBB6"));
    cairo_new_path(cr);
    for (double x : {40.0, 1040.0}) {
        // The lines spread by half their distance from the centre: the one at 40 runs to -210 and
        // the one at 1040 to 1290, as if running towards the viewer.
        pathLine(cr, x, 1500, x + (x - 540) * 0.5, H);
    }
    stroke(cr, hex("#F2D24A"), 14);
    pathRoundedRect(cr, 480, 1760, 120, 40, 8);
    fill(cr, hex("#9A9894"));
    for (int k = 0; k < 12; ++k) {
        pathEllipse(cr, rng.range(60, W - 60), rng.range(1560, H - 30), rng.range(20, 40), 6);
        fill(cr, {0.3, 0.3, 0.35, 0.08});
    }
    // A coat on a peg and a bucket on a hook in the wings.
    pathRoundedRect(cr, -140, 900, 90, 200, 20);
    softFill(cr, hex("#C9A66A"));
    cairo_rectangle(cr, -140, 1040, 90, 12);
    fill(cr, hex("#F2E26A"));
    pathPolygon(cr, {{1120, 900}, {1220, 900}, {1205, 990}, {1135, 990}});
    softFill(cr, red);
    (void)wing;
}

void paintIceRink(cairo_t* cr, Rng& rng, Rng& wing) {
    skyGradient(cr, 0, 900, hex("#B8D4EE"), hex("#F4E6EE"));
    pathEllipse(cr, 820, 300, 70, 70);
    fill(cr, hex("#FFF4DC"));
    // Snowy peaks, then a dark line of firs.
    cairo_move_to(cr, L, 860);
    // One table of summits serves twice, for the ridge line and for the snow caps, so moving a
    // peak moves its cap too. The points must stay in order from left to right, because the ridge
    // joins them as they come.
    const double peaks[][2] = {{-60, 620}, {140, 760},  {380, 540}, {620, 720},
                               {860, 500}, {1100, 700}, {R, 640}};
    for (const auto& pk : peaks) {
        cairo_line_to(cr, pk[0], pk[1]);
    }
    cairo_line_to(cr, R, 960);
    cairo_line_to(cr, L, 960);
    cairo_close_path(cr);
    fillVertical(cr, 500, 960, hex("#C7D2E6"), hex("#A9B8D6"));
    cairo_new_path(cr);
    for (const auto& pk : peaks) {
        // A cap falls 90 while spreading 70 to either side. The ridges between the peaks are
        // flatter, for example 220 down over 240 from the summit at 380 to the one at 140, so
        // there the cap stays within the mountain. All caps collect in one path and are filled
        // together.
        cairo_move_to(cr, pk[0] - 70, pk[1] + 90);
        cairo_line_to(cr, pk[0], pk[1]);
        cairo_line_to(cr, pk[0] + 70, pk[1] + 90);
        cairo_curve_to(cr, pk[0] + 30, pk[1] + 70, pk[0] - 30, pk[1] + 100, pk[0] - 70, pk[1] + 90);
        cairo_close_path(cr);
    }
    fill(cr, hex("#FBFCFF"));
    band(cr, 960, H, hex("#F4F7FB"), hex("#E6EDF6"));
    // The stride to the next fir is drawn anew on each pass, so both the spacing and the number of
    // firs depend on the stream. They stand on row 1010, below the snowfield's upper edge at 960,
    // which hides the foot of the mountains.
    for (double x = L; x < R; x += rng.range(50, 90)) {
        const double h = rng.range(160, 260);
        Polygon tri = {{x - 40, 1010}, {x, 1010 - h}, {x + 40, 1010}};
        pathPolygon(cr, smooth(tri, 2));
        softFill(cr, hex("#6E9C8A"), 3);
        // The snow covers the top 40 percent of the tree. The fir is 40 wide to each side at its
        // base, so at that height its half width is 0.4 * 40 = 16, which is why the tip spreads by
        // 16 and follows the tree's slopes.
        pathPolygon(cr, {{x - 16, 1010 - h * 0.6}, {x, 1010 - h}, {x + 16, 1010 - h * 0.6}});
        fill(cr, hex("#FBFCFF"));
    }
    // The rink: a great oval of ice seen from its end, its low boards round it.
    pathEllipse(cr, 560, 1560, 640, 330);
    softFill(cr, hex("#FBFCFF"), 4);
    pathEllipse(cr, 560, 1580, 600, 290);
    fillVertical(cr, 1290, 1870, hex("#CDE6F5"), hex("#E8F4FA"));
    cairo_new_path(cr);
    for (int k = 0; k < 9; ++k) {
        const double cx = 560 + rng.range(-300, 300), cy = 1580 + rng.range(-180, 200);
        // Starts a fresh subpath, since cairo_arc would otherwise draw a straight line from the
        // end of the previous mark. The start angle comes from the first half turn and the end
        // angle from the second, so the end does not fall before the start.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, rng.range(60, 160), rng.range(0, kPi), rng.range(kPi, 2 * kPi));
    }
    stroke(cr, {1, 1, 1, 0.7}, 3);
    cairo_save(cr);
    // A circle squashed to 0.46 of its height makes the far boards. The centre is divided by 0.46
    // so that it lands on row 1580 after scaling, and the radius 630 becomes about 290 upwards.
    // Angles from 1.02 to 1.98 pi cover the upper arc only.
    cairo_scale(cr, 1, 0.46);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 560, 1580 / 0.46, 630, kPi * 1.02, kPi * 1.98);
    // The scale is undone before the stroke. The path keeps its flattened shape, while the pen
    // stays round and the line equally thick all along; stroked inside the scale, it would thin
    // out at the top.
    cairo_restore(cr);
    stroke(cr, hex("#D9463F"), 16);
    // The warming hut on the left, its hatch open, snow on its flat roof.
    siding(cr, 40, 780, 380, 420, 800, 1200, 36, hex("#B98A63"), hex("#A47653"));
    cairo_rectangle(cr, 90, 860, 280, 140);
    fill(cr, hex("#5A4232"));
    glow(cr, 230, 930, 160, hex("#FFD98A"), 0.6);
    // The box from 90, 860 to 370, 1000 and the callback's rectangle describe the same hatch as
    // the dark fill above, so the three change together. The awning board and the sill are painted
    // afterwards and lie over its upper and lower edges.
    paintedOpening(cr, 90, 860, 370, 1000, 110,
                   [](cairo_t* c) { cairo_rectangle(c, 90, 860, 280, 140); });
    pathRoundedRect(cr, 80, 840, 300, 30, 6);
    softFill(cr, hex("#D9463F"));
    ledge(cr, 70, 390, 1000, 26, hex("#C8995F"));
    pathCurvedBand(cr, {{20, 780}, {60, 740}, {380, 740}, {440, 780}},
                   {{440, 796}, {300, 810}, {120, 800}, {20, 796}});
    softFill(cr, hex("#FBFCFF"));
    // A bank of snow on the right, packed flat along its top.
    cairo_move_to(cr, 620, 1230);
    cairo_curve_to(cr, 620, 1160, 640, 1130, 700, 1130);
    cairo_line_to(cr, R, 1130);
    cairo_line_to(cr, R, 1260);
    cairo_close_path(cr);
    fillVertical(cr, 1130, 1260, hex("#FBFCFF"), hex("#DCE6F2"));
    // This outline uses the path of the snow bank filled just above, so nothing that clears the
    // path may come between the two calls.
    stroke(cr, hex("#C7D4E6"), 4);
    // Strings of flags between the hut and a post on the right.
    pathRoundedRect(cr, 1000, 700, 20, 430, 6);
    softFill(cr, hex("#8E6B4C"), 3);
    pathCurve(cr, {{420, 800}, {600, 880}, {800, 860}, {1010, 720}});
    stroke(cr, hex("#6E6C7A"), 3);
    static constexpr const char* kFlags[] = {"#E5584F", "#F2C14E", "#5FA8D9", "#7FC47A"};
    for (int k = 0; k < 10; ++k) {
        const double t = (k + 0.5) / 10;
        // The four points repeat those of the string drawn above, so the flags hang on it; change
        // one set and the other must follow. Adding 0.5 to k places them at 0.05, 0.15 and so on
        // to 0.95, which keeps them off the hut and the post.
        const Point at = bezier({420, 800}, {600, 880}, {800, 860}, {1010, 720}, t);
        pathPolygon(cr, {{at.x - 16, at.y}, {at.x + 16, at.y}, {at.x, at.y + 34}});
        softFill(cr, hex(kFlags[k % 4]), 2);
    }
    auto flake = [&](double x, double y, Rng& r) {
        pathEllipse(cr, x, y, r.range(3, 6), r.range(3, 6));
        fill(cr, {1, 1, 1, 0.8});
    };
    scatterAcross(60, 0, W, 20, L, -5, 0, 1100, rng, wing, flake);
}

void paintObservatory(cairo_t* cr, Rng& rng, Rng& wing) {
    // The dome's inside: curved ribs round the open slit and its strip of night sky.
    band(cr, 0, 1400, hex("#6A76A6"), hex("#8C93BC"));
    for (double x = -200; x < R + 200; x += 150) {
        // Ribs start evenly spaced on row 1000 and all end at 540, -60, above the picture. Their
        // control points lean 20 and then 50 percent of the way to the centre: a rib from -200
        // passes by way of -52 and 170. That bends them like the inside of a dome.
        pathCurve(cr,
                  {{x, 1000}, {x + (540 - x) * 0.2, 600}, {x + (540 - x) * 0.5, 200}, {540, -60}});
    }
    stroke(cr, hex("#5A6594"), 10);
    for (double y = 200; y < 1000; y += 160) {
        pathCurve(cr, {{L, y + 90}, {200, y}, {880, y}, {R, y + 90}});
    }
    stroke(cr, hex("#5A6594", 0.7), 6);
    // The night sky is a plain rectangle laid over the ribs and hoops, so the slit cuts through
    // them. The two uprights painted after the stars cover its long edges.
    cairo_rectangle(cr, 370, 0, 340, 780);
    fillVertical(cr, 0, 780, hex("#1E2A5C"), hex("#3B4C8A"));
    cairo_new_path(cr);
    for (int i = 0; i < 46; ++i) {
        pathStar(cr, rng.range(380, 700), rng.range(10, 770), rng.range(3, 8), 1.6, 4);
        fill(cr, hex("#FFF6D0", rng.range(0.6, 1)));
    }
    pathEllipse(cr, 620, 170, 46, 46);
    fill(cr, hex("#FFF3C4"));
    // The crescent comes from a second disc in a night colour, set 26 right and 20 up, covering
    // part of the moon. It has to follow the bright disc directly to bite into it.
    pathEllipse(cr, 646, 150, 40, 40);
    fill(cr, hex("#26336A"));
    for (double x : {370.0, 710.0}) {
        cairo_rectangle(cr, x - 16, 0, 32, 790);
        softFill(cr, hex("#4E5986"));
    }
    // The telescope, pointed out through the slit, on its pier.
    cairo_save(cr);
    // The pivot is the origin and the tube lies along the local x axis, so its parts are placed as
    // if it were level. A turn of -1.05 radians, about 60 degrees, swings it up to the right: the
    // far end at 600 lands near 839, 540.
    cairo_translate(cr, 540, 1060);
    cairo_rotate(cr, -1.05);
    pathRoundedRect(cr, -80, -62, 640, 124, 40);
    fillPreserve(cr, hex("#EDE6D6"));
    shadePath(cr, 200, -20, 320, 0.8);
    stroke(cr, hex("#4A3439"), 5);
    for (double x : {60.0, 300.0}) {
        cairo_rectangle(cr, x, -64, 30, 128);
        softFill(cr, hex("#D9B45A"), 3);
    }
    pathRoundedRect(cr, 540, -74, 60, 148, 12);
    softFill(cr, hex("#5E6678"));
    cairo_restore(cr);
    // The pier comes after the tube and hides the part that falls across it. The disc at the pivot
    // then covers the place where both meet.
    pathPolygon(cr, {{470, 1400}, {500, 1060}, {580, 1060}, {610, 1400}});
    softFill(cr, hex("#7A7F8E"));
    pathEllipse(cr, 540, 1060, 60, 60);
    softFill(cr, hex("#5E6678"));
    // The gallery round the dome, either side of the telescope, railed.
    for (auto [x0, x1] : {std::pair{L - 20, 345.0}, {735.0, R + 20}}) {
        // This runs once for the stretch left of the telescope and once for the one on its right,
        // leaving 345 to 735 open. Posts and rail are stroked first, then the deck and its ledge
        // cover the posts' feet at row 900.
        for (double x = x0 + 30; x < x1 - 10; x += 48) {
            pathLine(cr, x, 900, x, 820);
        }
        pathLine(cr, x0, 820, x1, 820);
        stroke(cr, hex("#C9A24E"), 7);
        cairo_rectangle(cr, x0, 900, x1 - x0, 70);
        softFill(cr, hex("#4E5986"));
        ledge(cr, x0, x1, 900, 26, hex("#8C7AA8"));
    }
    // The astronomer's desk, its lamp lit.
    ledge(cr, 40, 420, 1230, 30, hex("#A9785A"));
    cairo_rectangle(cr, 60, 1256, 360, 144);
    softFill(cr, hex("#8E6048"));
    pathRoundedRect(cr, 220, 1280, 150, 90, 8);
    stroke(cr, hex("#7A503C"), 5);
    glow(cr, 120, 1180, 260, hex("#FFD98A"), 0.55);
    pathLine(cr, 90, 1230, 120, 1130);
    pathLine(cr, 120, 1130, 170, 1120);
    stroke(cr, hex("#4A3439"), 6);
    pathPolygon(cr, {{150, 1140}, {200, 1100}, {210, 1130}});
    softFill(cr, hex("#5F9E8A"), 3);
    // A cat behind the desk looks over it, clear of the lamp.
    rimOpening(cr, 235, 400, 1226, 1400, [](cairo_t* c) {
        pathRoundedRect(c, 40, 1226, 380, 30, 6);
        cairo_fill(c);
        cairo_rectangle(c, 60, 1256, 360, 144);
    });
    // A cabinet of shallow chart drawers on the right.
    drawers(cr, 670, 1200, 360, 200, 3, 60, hex("#8E6048"), hex("#A9785A"), hex("#D9B45A"));
    ledge(cr, 655, 1045, 1190, 26, hex("#A9785A"));
    // Star charts pinned in the wings.
    for (double x : {-160.0, 1100.0}) {
        cairo_rectangle(cr, x, 520, 130, 170);
        softFill(cr, hex("#26336A"), 3);
        for (int k = 0; k < 7; ++k) {
            // The ranges keep the stars 15 inside the sheet, which is 130 wide and 170 high. The
            // seven stars share a path and the fill after the loop.
            pathStar(cr, x + wing.range(15, 115), wing.range(535, 675), 5, 2, 4);
        }
        fill(cr, hex("#FFF6D0"));
    }
    // The floor: planks running round the pier, a round rug under it.
    plankFloor(cr, 1400, H, hex("#A98A70"), rng);
    pathEllipse(cr, 540, 1600, 440, 150);
    softFill(cr, hex("#5C6FA8"));
    pathEllipse(cr, 540, 1600, 360, 118);
    stroke(cr, hex("#F2D47A"), 6);
    for (int k = 0; k < 8; ++k) {
        const double a = k * kPi / 4;
        // Eight stars at 45 degree steps follow an ellipse of 300 by 98. That is about the same
        // flattening as the rug, so they seem to lie on it.
        pathStar(cr, 540 + 300 * std::cos(a), 1600 + 98 * std::sin(a), 16, 6, 5);
    }
    fill(cr, hex("#F2D47A"));
}

void paintTrainCarriage(cairo_t* cr, Rng& rng, Rng& wing) {
    // Panelled walls under a curved ceiling with lamps.
    band(cr, 0, 1380, hex("#C98F62"), hex("#B57C52"));
    cairo_move_to(cr, L, 0);
    cairo_line_to(cr, R, 0);
    cairo_line_to(cr, R, 230);
    cairo_curve_to(cr, 900, 150, 180, 150, L, 230);
    cairo_close_path(cr);
    softFill(cr, hex("#F3E8D2"));
    for (double x : {240.0, 840.0}) {
        pathEllipse(cr, x, 150, 46, 22);
        softFill(cr, hex("#FFF1B8"), 3);
        glow(cr, x, 160, 200, hex("#FFF1B8"), 0.35);
    }
    // Both rows of wall panels go into one path: upper ones from 250 and lower ones from 1060. The
    // windows and seats painted later cover whatever they overlap.
    for (double x = L; x < R; x += 200) {
        pathRoundedRect(cr, x + 14, 250, 172, 250, 10);
        pathRoundedRect(cr, x + 14, 1060, 172, 300, 10);
    }
    stroke(cr, hex("#A86E48"), 6);
    // Two windows on the country rushing by.
    for (double x0 : {60.0, 590.0}) {
        const double w = 430, top = 640, h = 360;
        pathRoundedRect(cr, x0 - 18, top - 18, w + 36, h + 36, 30);
        softFill(cr, hex("#8E5E3E"));
        pathRoundedRect(cr, x0, top, w, h, 22);
        fillVertical(cr, top, top + h, hex("#A8D8F0"), hex("#E6F4F6"));
        cairo_new_path(cr);
        cairo_save(cr);
        // The glass shape is built again as a clip, because the first path was used for the sky
        // and dropped. Save and restore bound the clip; without the restore everything after the
        // window would be cut to its glass.
        pathRoundedRect(cr, x0, top, w, h, 22);
        cairo_clip(cr);
        // The hills are ellipses centred on or just below the window's lower edge, so the clip
        // shows only their upper part.
        pathEllipse(cr, x0 + 120, top + h, 260, 120);
        pathEllipse(cr, x0 + 360, top + h + 10, 220, 130);
        fill(cr, hex("#A6D48C"));
        for (int k = 0; k < 4; ++k) {
            // The trees stand 30 above the lower edge, at random places within the glass. The
            // stream runs on from the first window to the second, so the two views differ.
            roundTree(cr, x0 + rng.range(20, w - 20), top + h - 30, rng.range(90, 140),
                      hex("#9C7A5E"), hex("#86C77A"));
        }
        for (int k = 0; k < 5; ++k) {
            const double y = top + rng.range(60, h - 80);
            // The left end is drawn from the left half and the right end from the right half, so a
            // streak runs level and never backwards. The stroke has to come before the restore to
            // stay inside the glass.
            pathLine(cr, x0 + rng.range(0, w / 2), y, x0 + rng.range(w / 2, w), y);
        }
        stroke(cr, {1, 1, 1, 0.5}, 4);
        cairo_restore(cr);
        // The blind rolled up over it.
        pathRoundedRect(cr, x0 - 10, top - 8, w + 20, 40, 14);
        softFill(cr, hex("#E9C98E"));
    }
    // The luggage rack along the top: brass rails and a net under them.
    for (double x = 40; x < 1060; x += 110) {
        pathLine(cr, x, 560, x - 20, 470);
    }
    stroke(cr, hex("#B8924F"), 6);
    // Crossed threads, 30 wide and repeated every 22, overlap their neighbours and read as a mesh.
    // They share one half-clear stroke, so the crossings do not come out darker.
    for (double x = 20; x < 1060; x += 22) {
        pathLine(cr, x, 566, x + 30, 600);
        pathLine(cr, x + 30, 566, x, 600);
    }
    stroke(cr, hex("#8E6B4C", 0.6), 2);
    pathLine(cr, 20, 600, 1060, 600);
    stroke(cr, hex("#D9B45A"), 6);
    ledge(cr, 10, 1070, 560, 14, hex("#D9B45A"));
    // The seats: plush backs and cushions facing each other across the aisle.
    const Color plush = hex("#3F6E8A");
    // s tells the left seat from the right one and picks the side of its armrest: x0 - 30 for the
    // left and x1 - 10 for the right, the outer end in both cases. Back, buttons, cushion, base
    // and armrest follow in that order, each over the one before.
    for (auto [x0, x1, s] : {std::tuple{40.0, 470.0, -1.0}, {610.0, 1040.0, 1.0}}) {
        pathRoundedRect(cr, x0, 990, x1 - x0, 200, 30);
        softFill(cr, plush);
        for (double x = x0 + 40; x < x1 - 20; x += 60) {
            pathEllipse(cr, x, 1060, 5, 5);
        }
        fill(cr, hex("#2E566E"));
        pathRoundedRect(cr, x0 - 10, 1170, x1 - x0 + 20, 70, 24);
        softFill(cr, plush.lighter(0.08));
        cairo_rectangle(cr, x0 + 10, 1240, x1 - x0 - 20, 140);
        softFill(cr, hex("#8E5E3E"));
        pathRoundedRect(cr, s < 0 ? x0 - 30 : x1 - 10, 1120, 40, 130, 14);
        softFill(cr, hex("#8E5E3E"));
    }
    // The little table under the window between the seats.
    ledge(cr, 470, 610, 1070, 20, hex("#D8B48A"));
    pathLine(cr, 540, 1090, 540, 1380);
    stroke(cr, hex("#8E6B4C"), 12);
    // The aisle carpet and the doors at either end in the wings.
    band(cr, 1380, H, hex("#8E3E4E"), hex("#A04A5A"));
    for (double y = 1420; y < H; y += 70) {
        for (double x = L + (static_cast<int>(y) % 140 == 0 ? 0 : 40); x < R; x += 80) {
            pathStar(cr, x, y, 12, 5, 4);
        }
    }
    fill(cr, hex("#C9727E"));
    for (double x : {-170.0, 1090.0}) {
        pathRoundedRect(cr, x, 420, 160, 960, 12);
        softFill(cr, hex("#8E5E3E"));
        pathRoundedRect(cr, x + 30, 480, 100, 280, 10);
        softFill(cr, hex("#CFE8F4"), 3);
        // Puts the handle on the edge nearest the middle of the picture: at -40 on the left door,
        // which spans -170 to -10, and at 1120 on the right one, which starts at 1090.
        pathEllipse(cr, x + (x < 0 ? 130 : 30), 900, 10, 10);
        fill(cr, hex("#D9B45A"));
    }
    (void)wing;
}

void paintPotteryWorkshop(cairo_t* cr, Rng& rng, Rng& wing) {
    // Lime-washed walls over a brick footing, a small high window.
    band(cr, 0, 1420, hex("#F1E2CC"), hex("#E6D2B6"));
    for (int i = 0; i < 30; ++i) {
        pathEllipse(cr, rng.range(L, R), rng.range(40, 1300), rng.range(30, 90), rng.range(14, 40));
        fill(cr, hex("#E2CCAE", 0.35));
    }
    window(cr, 470, 260, 150, 200, hex("#B98A63"), hex("#A8D8F0"), hex("#E6F4F6"));
    // The kiln on the left: a brick bottle, its chimney up the wall, its door glowing.
    const Color brick = hex("#C47A5A");
    // The chimney goes in before the kiln's body, which then covers its foot between rows 872 and
    // 880 is not left to chance: the ledge at 880 and the body from 900 both come later.
    cairo_rectangle(cr, 330, 320, 70, 560);
    softFill(cr, brick.darker(0.1));
    pathPolygon(cr, {{40, 1420}, {60, 900}, {420, 900}, {440, 1420}});
    softFill(cr, brick);
    int row = 0;
    // The kiln has courses of its own, because brickJoints runs across the full painted width.
    // Bricks are 60 wide and odd rows shift by 30. The last course starts at 1406 and its uprights
    // run to 1440, where the floor painted later from 1420 covers them.
    for (double y = 930; y < 1420; y += 34, ++row) {
        pathLine(cr, 50, y, 430, y);
        for (double x = 60 + (row % 2) * 30; x < 420; x += 60) {
            pathLine(cr, x, y, x, y + 34);
        }
    }
    stroke(cr, brick.darker(0.15), 3);
    cairo_new_sub_path(cr);
    // The arc from pi to 2 pi passes over the top, from 150 to 330 on row 1220, and forms the
    // door's arch. Two lines then take the sides down to 1380. The fresh subpath before it keeps a
    // stray line from being drawn to the arc's start.
    cairo_arc(cr, 240, 1220, 90, kPi, 2 * kPi);
    cairo_line_to(cr, 330, 1380);
    cairo_line_to(cr, 150, 1380);
    cairo_close_path(cr);
    softFill(cr, hex("#5A3A2E"));
    glow(cr, 240, 1290, 170, hex("#FFB45A"), 0.7);
    ledge(cr, 40, 440, 880, 30, hex("#D9A07E"));
    // The drying racks on the right, glazed pots along their ends.
    const Color wood = hex("#B98A63");
    for (double x : {630.0, 1030.0}) {
        cairo_rectangle(cr, x - 10, 560, 20, 860);
        softFill(cr, wood.darker(0.1));
    }
    static constexpr const char* kGlazes[] = {"#4F8FBF", "#7FB8A6", "#E5A25A", "#F4F1EA",
                                              "#C9727E"};
    for (double y : {640.0, 880.0, 1120.0}) {
        ledge(cr, 620, 1040, y, 22, wood);
    }
    // Pots stand only on the lowest shelf; those at 640 and 880 stay empty. The list form lets
    // another row be added without touching the loop.
    for (double y : {1120.0}) {
        for (double x = 650; x < 1010; x += rng.range(60, 90)) {
            // The step between pots is at least 60 and a pot is at most 60 wide, so they never
            // overlap. Subtracting h from the shelf's row stands pots of different heights on the
            // same board.
            const double h = rng.range(50, 100), w = rng.range(40, 60);
            pathRoundedRect(cr, x, y - h, w, h, w * 0.35);
            softFill(cr, hex(rng.pick(kGlazes)), 3);
        }
    }
    // The wedging table between them.
    ledge(cr, 450, 610, 1180, 26, hex("#CDBB98"));
    for (double x : {470.0, 580.0}) {
        cairo_rectangle(cr, x, 1204, 16, 216);
        softFill(cr, wood.darker(0.1), 3);
    }
    // Tools on pegs in the wings.
    for (double x : {-150.0, 1110.0}) {
        pathLine(cr, x, 700, x + 100, 700);
        stroke(cr, wood, 10);
        for (int k = 0; k < 3; ++k) {
            // The handles hang from a shared bar at row 700, 35 apart, and end between 800 and
            // 840. Their lengths come from wing, as they stand outside the picture's middle.
            pathLine(cr, x + 15 + k * 35, 700, x + 15 + k * 35, 800 + wing.range(0, 40));
        }
        stroke(cr, hex("#8E6B4C"), 6);
    }
    // A floor of worn stone flags dusted with clay.
    band(cr, 1420, H, hex("#CDBFAE"), hex("#BFAF9C"));
    for (double y = 1420; y < H; y += 110) {
        pathLine(cr, L, y, R, y);
        // Rows begin at a random offset below the flag's length of 180, so joints are broken from
        // row to row. The cross joints slant 20 to the left over the 110 of a row.
        for (double x = L + rng.range(0, 160); x < R; x += 180) {
            pathLine(cr, x, y, x - 20, y + 110);
        }
    }
    stroke(cr, hex("#A9998A"), 4);
    for (int i = 0; i < 10; ++i) {
        pathEllipse(cr, rng.range(40, W - 40), rng.range(1460, H - 30), rng.range(20, 50), 8);
        fill(cr, hex("#C98F6A", 0.3));
    }
}

void paintLilyPond(cairo_t* cr, Rng& rng, Rng& wing) {
    skyGradient(cr, 0, 620, hex("#B4DCEE"), hex("#EEF6EA"));
    cloud(cr, 300, 220, 70, {1, 1, 1, 0.8});
    // Woods on the far bank.
    for (double x = L; x < R; x += 110) {
        // Ellipses 100 to each side, set 110 apart, overlap into one wood with a bumpy top. The
        // bank painted from 600 covers their lower halves.
        pathEllipse(cr, x, 600, 100, 120);
    }
    fill(cr, hex("#9CC886"));
    band(cr, 600, 680, hex("#B8DA98"), hex("#B8DA98"));
    // The pond, reflecting the sky.
    band(cr, 660, 1330, hex("#8FCAD6"), hex("#5FAFC0"));
    swells(cr, 700, 1280, rng, {1, 1, 1, 0.35});
    auto pad = [&](double x, double y, double r, Rng& g) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // The pad is drawn as a round leaf and flattened to 0.38 of its height, which lays it on
        // the water. The scale is undone before the fill and edging, so the pen itself is not
        // flattened.
        cairo_scale(cr, 1, 0.38);
        const double a = g.range(0, 2 * kPi);
        cairo_move_to(cr, 0, 0);
        // The arc leaves out 0.35 radians on either side of the angle a, and the line back to the
        // centre turns that gap into a notch of about 40 degrees. The random angle makes the
        // notches point different ways.
        cairo_arc(cr, 0, 0, r, a + 0.35, a + 2 * kPi - 0.35);
        cairo_close_path(cr);
        cairo_restore(cr);
        softFill(cr, hex("#7FBF6E"), 3);
        if (g.chance(0.3)) {
            pathEllipse(cr, x + r * 0.2, y - 8, 14, 10);
            softFill(cr, hex("#F3A6C0"), 3);
        }
    };
    for (int i = 0; i < 22; ++i) {
        // The row is kept in a variable because it also sets the size: nearer pads are larger. At
        // 720 the radius is 30 + 1.8 = 31.8 and at 1260 it is 80.4. Pads in the wings use a fixed
        // 50.
        const double y = rng.range(720, 1260);
        pad(rng.range(30, W - 30), y, 30 + (y - 700) * 0.09, rng);
    }
    for (int i = 0; i < 8; ++i) {
        const double x = wing.range(L + 20, -20);
        pad(i % 2 == 0 ? x : W - x, wing.range(760, 1240), 50, wing);
    }
    // A moon bridge over the water: the arch, its reflection, the flat crown.
    const Color red = hex("#D9584A");
    // The outline follows the deck from left to right, level at 880 between 360 and 720, then
    // returns along the underside of the arch. The level part is what the ledge below is laid on.
    cairo_move_to(cr, 160, 1060);
    cairo_curve_to(cr, 240, 900, 320, 880, 360, 880);
    cairo_line_to(cr, 720, 880);
    cairo_curve_to(cr, 760, 880, 840, 900, 920, 1060);
    cairo_line_to(cr, 860, 1060);
    cairo_curve_to(cr, 780, 940, 700, 920, 540, 920);
    cairo_curve_to(cr, 380, 920, 300, 940, 220, 1060);
    cairo_close_path(cr);
    softFill(cr, red);
    pathEllipse(cr, 540, 1090, 300, 120);
    fill(cr, hex("#D9584A", 0.18));
    // Six posts from 370 to 710, the last one reached exactly. They are stroked together with the
    // two sloping rails and the level one, whose ends meet at 360 and 720 on row 810.
    for (double x = 370; x <= 710; x += 68) {
        pathLine(cr, x, 880, x, 810);
    }
    pathLine(cr, 250, 950, 360, 810);
    pathLine(cr, 830, 950, 720, 810);
    pathLine(cr, 360, 810, 720, 810);
    stroke(cr, red.darker(0.15), 9);
    ledge(cr, 350, 730, 880, 20, red.lighter(0.1));
    // A weeping willow on the right, its fronds hanging over the water.
    pathCurvedBand(cr, {{940, 1300}, {960, 1000}, {930, 700}, {990, 420}},
                   {{1050, 420}, {1010, 700}, {1030, 1000}, {1030, 1300}});
    softFill(cr, hex("#9C7458"));
    pathCurvedBand(cr, {{980, 720}, {930, 716}, {880, 712}, {800, 724}},
                   {{800, 744}, {880, 738}, {930, 742}, {990, 752}});
    softFill(cr, hex("#9C7458"));
    pathEllipse(cr, 1000, 360, 260, 140);
    fill(cr, hex("#8FC77A"));
    for (double x = 760; x < R; x += 26) {
        // The squared sine keeps the added length between 0 and 200, so fronds are 260 to 460 long
        // and end between rows 590 and 790. Dividing x by 37 repeats the pattern about every 116,
        // or four to five fronds.
        const double len = 260 + 200 * std::sin(x / 37) * std::sin(x / 37);
        pathCurve(
            cr,
            {{x, 330}, {x - 10, 330 + len * 0.5}, {x + 6, 330 + len * 0.8}, {x - 4, 330 + len}});
    }
    stroke(cr, hex("#7FB86A"), 12);
    // The boulder in the shallows on the left.
    const auto boulder = [](cairo_t* c) {
        cairo_move_to(c, 40, 1290);
        cairo_curve_to(c, 30, 1200, 60, 1160, 160, 1160);
        cairo_curve_to(c, 260, 1160, 300, 1200, 290, 1290);
        cairo_close_path(c);
    };
    // The same callback draws the rock here and gives rimOpening its shape below, so the two
    // cannot drift apart.
    boulder(cr);
    softFill(cr, hex("#B3B0A4"));
    cairo_rectangle(cr, 70, 1162, 190, 6);
    fill(cr, {1, 1, 1, 0.25});
    // A cat behind it looks over its top.
    rimOpening(cr, 95, 235, 1172, 1292, boulder);
    // The near bank, grass and reeds.
    cairo_move_to(cr, L, 1300);
    for (double x = L; x <= R; x += 60) {
        // A sine wave makes the bank's edge roll 14 above and below row 1290. It covers the
        // boulder's lower edge, which lies on that row.
        cairo_line_to(cr, x, 1290 + 14 * std::sin(x / 70));
    }
    cairo_line_to(cr, R, H);
    cairo_line_to(cr, L, H);
    cairo_close_path(cr);
    fillVertical(cr, 1280, H, hex("#B4D890"), hex("#9CC87C"));
    cairo_new_path(cr);
    auto tuft = [&](double x, double y) {
        for (int k = -2; k <= 2; ++k) {
            // Five blades spread 8 apart, and the outer ones are longer: 30 high in the middle,
            // then 34 and 38.
            pathLine(cr, x, y, x + k * 8, y - 30 - std::abs(k) * 4);
        }
        stroke(cr, hex("#7FB86A"), 5);
    };
    for (int i = 0; i < 26; ++i) {
        tuft(rng.range(20, W - 20), rng.range(1340, H - 20));
    }
    for (int i = 0; i < 8; ++i) {
        const double x = wing.range(L + 10, -10);
        tuft(i % 2 == 0 ? x : W - x, wing.range(1340, H - 20));
    }
}

void paintTheatreStage(cairo_t* cr, Rng& rng, Rng& wing) {
    // The back cloth: a painted night with a moon and a castle on its hill.
    band(cr, 0, 1390, hex("#5A6FA8"), hex("#9FB0D8"));
    pathEllipse(cr, 700, 420, 90, 90);
    fill(cr, hex("#FFF3C4"));
    for (int i = 0; i < 30; ++i) {
        pathStar(cr, rng.range(240, 840), rng.range(300, 800), rng.range(4, 8), 2, 5);
        fill(cr, hex("#FFF6D0", 0.8));
    }
    cairo_move_to(cr, L, 1200);
    cairo_curve_to(cr, 200, 980, 500, 1000, 640, 1060);
    cairo_curve_to(cr, 800, 1000, 960, 1040, R, 1120);
    cairo_line_to(cr, R, 1390);
    cairo_line_to(cr, L, 1390);
    cairo_close_path(cr);
    softFill(cr, hex("#7FA88E"));
    cairo_rectangle(cr, 300, 820, 180, 240);
    cairo_rectangle(cr, 280, 780, 60, 60);
    cairo_rectangle(cr, 440, 780, 60, 60);
    // The two towers overlap the keep in the same path. The winding rule fills the overlaps, where
    // the even-odd rule would leave holes in the walls.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    softFill(cr, hex("#B8B4C8"));
    pathRoundedRect(cr, 360, 960, 60, 100, 28);
    fill(cr, hex("#5A5A78"));
    // The rostrum at the back of the stage.
    ledge(cr, 370, 710, 1180, 30, hex("#C8995F"));
    cairo_rectangle(cr, 380, 1206, 320, 184);
    softFill(cr, hex("#A9785A"));
    for (double x = 400; x < 690; x += 60) {
        pathLine(cr, x, 1216, x, 1380);
    }
    stroke(cr, hex("#94664A"), 4);
    // A cat behind the rostrum looks over it.
    rimOpening(cr, 400, 690, 1176, 1390, [](cairo_t* c) {
        pathRoundedRect(c, 370, 1176, 340, 30, 6);
        cairo_fill(c);
        cairo_rectangle(c, 380, 1206, 320, 184);
    });
    // The stage boards.
    band(cr, 1390, H, hex("#B8875A"), hex("#C99A6A"));
    for (double x = -480; x < R + 480; x += 90) {
        // Seams are spaced by 90 at the front edge and squeezed to 0.55 of their distance from 540
        // at the back, so they run together in depth. The foot at -480 reaches the back at -21,
        // which is why the loop starts so far outside the picture.
        pathLine(cr, 540 + (x - 540) * 0.55, 1390, x, H);
    }
    stroke(cr, hex("#A47653"), 3);
    // Curtains gathered to each side, a pelmet of swags along the top.
    const Color velvet = hex("#C9364A");
    for (double s : {-1.0, 1.0}) {
        const double edge = s < 0 ? L : R;
        // s mirrors the whole curtain: its inner edge starts at 210 on the left and at 870 on the
        // right, and adding s times a distance always moves outwards. One set of numbers thus
        // shapes both sides.
        const double inner = 540 + s * 330;
        cairo_move_to(cr, edge, 0);
        cairo_line_to(cr, inner, 0);
        cairo_curve_to(cr, inner + s * 10, 500, inner + s * 120, 900, inner + s * 140, 1000);
        cairo_curve_to(cr, inner + s * 150, 1200, inner + s * 110, 1500, inner + s * 130, H);
        cairo_line_to(cr, edge, H);
        cairo_close_path(cr);
        fillPreserve(cr, velvet);
        shadePath(cr, inner + s * 100, 700, 500, 0.7);
        // Clipping uses up the current path, and cairo_restore does not bring it back, so the
        // outline is copied first. It is appended again after the folds are done and the clip
        // lifted. The copy belongs to this code and has to be destroyed on each pass.
        cairo_path_t* curtain = cairo_copy_path(cr);
        cairo_save(cr);
        cairo_clip(cr);
        // Its folds, kept within it.
        for (int k = 1; k < 5; ++k) {
            // Four folds start 60 apart from the inner edge and swing outwards with the cloth. The
            // clip trims those that would leave the curtain.
            const double x = inner + s * k * 60;
            pathCurve(cr, {{x, 0}, {x + s * 40, 600}, {x + s * 60, 1100}, {x + s * 40, H}});
        }
        stroke(cr, velvet.darker(0.18), 6);
        cairo_restore(cr);
        cairo_append_path(cr, curtain);
        cairo_path_destroy(curtain);
        // The edge is stroked last and outside the clip, so it covers the ends of the folds and
        // keeps its full width; inside the clip its outer half would be lost.
        stroke(cr, velvet.darker(0.25), 5);
        pathRoundedRect(cr, inner + s * 110 - 40, 990, 80, 24, 12);
        softFill(cr, hex("#E9C25A"), 3);
    }
    for (int k = -4; k <= 4; ++k) {
        // Nine swags, 150 wide and 150 apart, meet side by side from -135 to 1215. The curve's
        // control points are at 220, but the cloth itself hangs to 195. The gilt bar painted
        // afterwards covers the straight tops.
        const double x = 540 + k * 150;
        cairo_move_to(cr, x - 75, 0);
        cairo_line_to(cr, x + 75, 0);
        cairo_line_to(cr, x + 75, 120);
        cairo_curve_to(cr, x + 40, 220, x - 40, 220, x - 75, 120);
        cairo_close_path(cr);
        softFill(cr, velvet.darker(0.08), 4);
    }
    cairo_rectangle(cr, L, 0, R - L, 30);
    softFill(cr, hex("#E9C25A"), 3);
    // The boxes either side, gilt-railed, on the curtains' outer edges.
    for (auto [x0, x1] : {std::pair{L, 230.0}, {850.0, R}}) {
        // The boxes come after the curtains and lie over their outer parts. The balusters are
        // filled together, then the gilt ledge is laid along the box's upper edge.
        cairo_rectangle(cr, x0, 700, x1 - x0, 160);
        softFill(cr, hex("#8E2E3E"));
        for (double x = x0 + 20; x < x1 - 10; x += 40) {
            pathEllipse(cr, x, 780, 12, 40);
        }
        fill(cr, hex("#E9C25A"));
        ledge(cr, x0, x1, 700, 26, hex("#E9C25A"));
    }
    // Spotlight pools on the boards, footlights along the edge.
    for (double x : {300.0, 760.0}) {
        pathEllipse(cr, x, 1600, 220, 80);
        fill(cr, hex("#FFF1C8", 0.25));
    }
    for (double x = 60; x < W; x += 120) {
        pathEllipse(cr, x, 1905, 30, 18);
        softFill(cr, hex("#FFE39A"), 3);
    }
    (void)wing;
}

void paintHotelLobby(cairo_t* cr, Rng& rng, Rng& wing) {
    // Cream walls between gilt pilasters, a chandelier overhead.
    band(cr, 0, 1400, hex("#F4E6CC"), hex("#EAD6B6"));
    for (double x = -120; x < R; x += 300) {
        cairo_rectangle(cr, x, 0, 60, 1400);
        softFill(cr, hex("#E6CFA6"), 3);
        cairo_rectangle(cr, x - 10, 0, 80, 40);
        softFill(cr, hex("#D9B45A"), 3);
    }
    // A tall arched window at the head of the stairs.
    window(cr, 330, 260, 260, 500, hex("#D9B45A"), hex("#A8D0EE"), hex("#EEF4F6"), true);
    // The mezzanine gallery along the top right.
    for (double x = 720; x < R; x += 40) {
        pathEllipse(cr, x, 650, 11, 40);
    }
    fill(cr, hex("#FBF6EC"));
    cairo_rectangle(cr, 700, 690, R - 700, 70);
    softFill(cr, hex("#C99A6A"));
    ledge(cr, 690, R + 10, 600, 24, hex("#8E5E3E"));
    // The grand staircase: rising from the floor at the left to its landing.
    const Color stair = hex("#E6DCCB");
    const Color runner = hex("#B8364A");
    const int steps = 9;
    // Nine steps climb 540, so each rises 60: the first has its top at 1340 and the last at 860,
    // level with the landing. The sum uses whole numbers and is exact because 9 divides 540; keep
    // that true if the number of steps changes.
    for (int k = 0; k < steps; ++k) {
        const double t = static_cast<double>(k) / steps;
        const double y = 1400 - (k + 1) * (1400 - 860) / steps;
        const double x0 = 20 + t * 280;
        // Steps are painted from the bottom up, and each is 2 taller than its rise, so it overlaps
        // the one below and no seam of wall shows through. All of them run to the same right end
        // at 640.
        cairo_rectangle(cr, x0, y, 640 - x0, (1400 - 860) / steps + 2);
        softFill(cr, stair, 3);
        cairo_rectangle(cr, x0 + 120, y, 200, (1400 - 860) / steps + 2);
        fill(cr, runner);
    }
    ledge(cr, 300, 650, 860, 24, stair.lighter(0.2));
    // Its banister, on balusters standing on the steps' outer ends.
    const double rise = (1400.0 - 860) / 280;
    // rise is the slope of the stairs, 540 over 280, about 1.93. The rail climbs at the same slope
    // from 1300 to 760, and the level part above the landing stays 100 over row 860.
    pathLine(cr, 20, 1300, 300, 1300 - 280 * rise);
    pathLine(cr, 300, 1300 - 280 * rise, 650, 1300 - 280 * rise);
    stroke(cr, hex("#8E5E3E"), 14);
    for (int k = 0; k < steps; ++k) {
        const double x = 40 + k * 280.0 / steps;
        const double foot = 1400 - (k + 1) * (1400.0 - 860) / steps;
        // The foot repeats the height of step k and the top is read off the sloping rail. Since
        // both climb alike, all nine balusters are about 79 high: the first stands at x = 40 from
        // 1340 to about 1261.
        pathLine(cr, x, foot, x, 1300 - (x - 20) * rise);
    }
    for (double x = 340; x < 640; x += 40) {
        pathLine(cr, x, 860, x, 1300 - 280 * rise);
    }
    stroke(cr, hex("#FBF6EC"), 7);
    // The reception desk on the right, the key board behind it.
    cairo_rectangle(cr, 740, 820, 280, 200);
    softFill(cr, hex("#8E5E3E"));
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 5; ++c) {
            pathEllipse(cr, 770 + c * 54, 860 + r * 60, 10, 10);
            fill(cr, hex("#D9B45A"));
            pathLine(cr, 770 + c * 54, 870 + r * 60, 770 + c * 54, 892 + r * 60);
        }
    }
    stroke(cr, hex("#D9B45A"), 4);
    cairo_rectangle(cr, 640, 1170, 400, 230);
    softFill(cr, hex("#9C6A4A"));
    for (double x = 660; x < 1020; x += 120) {
        pathRoundedRect(cr, x, 1190, 100, 190, 8);
    }
    stroke(cr, hex("#D9B45A"), 4);
    ledge(cr, 630, 1050, 1150, 30, hex("#5E3E2E"));
    // The chandelier, lit.
    pathLine(cr, 540, 0, 540, 160);
    stroke(cr, hex("#D9B45A"), 6);
    glow(cr, 540, 220, 280, hex("#FFF1B8"), 0.45);
    pathEllipse(cr, 540, 220, 150, 40);
    stroke(cr, hex("#D9B45A"), 8);
    for (int k = -3; k <= 3; ++k) {
        // Candles sit 46 apart, and those further from the middle hang 4 lower per place, up to
        // 12, which suggests the curve of the ring.
        pathEllipse(cr, 540 + k * 46, 214 + std::abs(k) * 4, 10, 16);
        softFill(cr, hex("#FFF6D0"), 2);
    }
    // A marble floor of diamonds.
    band(cr, 1400, H, hex("#EFE8DC"), hex("#E6DCCB"));
    for (double y = 1400; y < H + 100; y += 100) {
        // Odd rows shift by 100, half the spacing of 200, which gives the diagonal pattern: row
        // 1500 has index 1 and starts at L + 100. The outer loop goes on to H + 100 so that the
        // upper halves of a last row can still fill the bottom edge.
        for (double x = L + (static_cast<int>((y - 1400) / 100) % 2) * 100; x < R; x += 200) {
            pathPolygon(cr, {{x, y - 50}, {x + 50, y}, {x, y + 50}, {x - 50, y}});
        }
    }
    fill(cr, hex("#C9BBA6", 0.55));
    pathRoundedRect(cr, 300, 1500, 480, 360, 30);
    softFill(cr, hex("#B8364A"));
    pathRoundedRect(cr, 330, 1530, 420, 300, 20);
    stroke(cr, hex("#E9C25A"), 6);
    (void)rng;
    (void)wing;
}

void paintNightCarnival(cairo_t* cr, Rng& rng, Rng& wing) {
    skyGradient(cr, 0, 1300, hex("#2A2F66"), hex("#6A5A9A"));
    auto star = [&](double x, double y, Rng& r) {
        // Both the size and the brightness of a star come from the stream handed in, so middle and
        // wings can each use their own.
        pathStar(cr, x, y, r.range(3, 7), 1.6, 4);
        fill(cr, hex("#FFF6D0", r.range(0.5, 0.9)));
    };
    scatterAcross(50, 0, W, 16, L, -5, 0, 700, rng, wing, star);
    // A firework bursting over the wheel.
    for (int k = 0; k < 16; ++k) {
        // Sixteen rays, 22.5 degrees apart, run from 40 to 110 out from the centre, leaving its
        // middle open.
        const double a = k * kPi / 8;
        pathLine(cr, 280 + 40 * std::cos(a), 300 + 40 * std::sin(a), 280 + 110 * std::cos(a),
                 300 + 110 * std::sin(a));
    }
    stroke(cr, hex("#F8A8C8", 0.8), 5);
    // The big wheel on the right: rim, spokes, cars, bulbs along it.
    const double wx = 780, wy = 600, wr = 360;
    for (double s : {-1.0, 1.0}) {
        // The two supports go in first, so that spokes, rim, cars and hub lie in front of them.
        pathLine(cr, wx, wy, wx + s * 200, 1300);
    }
    stroke(cr, hex("#8C88B8"), 16);
    for (int k = 0; k < 12; ++k) {
        const double a = k * kPi / 6;
        pathLine(cr, wx, wy, wx + wr * std::cos(a), wy + wr * std::sin(a));
    }
    stroke(cr, hex("#B8B4D8"), 5);
    cairo_new_sub_path(cr);
    cairo_arc(cr, wx, wy, wr, 0, 2 * kPi);
    stroke(cr, hex("#D8D4F0"), 12);
    static constexpr const char* kCars[] = {"#E5584F", "#F2C14E", "#5FA8D9", "#7FC47A"};
    for (int k = 0; k < 12; ++k) {
        // The offset of 0.26 radians is about half of the 30 degrees between spokes, so the cars
        // hang midway between them. Their rods and boxes are placed straight below that point
        // without turning, as hanging cars stay upright.
        const double a = k * kPi / 6 + 0.26;
        const double cx = wx + wr * std::cos(a), cy = wy + wr * std::sin(a);
        pathLine(cr, cx, cy, cx, cy + 30);
        stroke(cr, hex("#B8B4D8"), 4);
        pathRoundedRect(cr, cx - 30, cy + 26, 60, 46, 14);
        softFill(cr, hex(kCars[k % 4]), 3);
    }
    for (int k = 0; k < 36; ++k) {
        // Thirty-six bulbs at 10 degree steps, so every third one sits at the end of a spoke.
        const double a = k * kPi / 18;
        glow(cr, wx + wr * std::cos(a), wy + wr * std::sin(a), 18, hex("#FFE9A8"), 0.9);
    }
    pathEllipse(cr, wx, wy, 36, 36);
    softFill(cr, hex("#E9C25A"));
    // The carousel on the left: a striped crown, gilt poles, its round deck.
    const double cx0 = 60, cx1 = 560;
    for (int k = 0; k < 8; ++k) {
        // Eight slices of 62.5 share the peak at 310, 600 and stand side by side along row 820.
        // Colours alternate by the parity of k.
        const double x0 = cx0 + k * (cx1 - cx0) / 8, x1 = x0 + (cx1 - cx0) / 8;
        pathPolygon(cr, {{310, 600}, {x0, 820}, {x1, 820}});
        softFill(cr, k % 2 == 0 ? hex("#F4F1EA") : hex("#E5584F"), 3);
    }
    for (int k = 0; k < 8; ++k) {
        // The scallop is centred under slice k, but the two colours are swapped, so it contrasts
        // with the slice above. It is 64 wide against the slice's 62.5, so neighbours overlap
        // slightly and leave no gap.
        const double x = cx0 + (k + 0.5) * (cx1 - cx0) / 8;
        cairo_move_to(cr, x - 32, 820);
        cairo_curve_to(cr, x - 20, 860, x + 20, 860, x + 32, 820);
        cairo_close_path(cr);
        softFill(cr, k % 2 == 0 ? hex("#E5584F") : hex("#F4F1EA"), 3);
        glow(cr, x, 850, 16, hex("#FFE9A8"), 0.9);
    }
    pathEllipse(cr, 310, 596, 18, 18);
    softFill(cr, hex("#E9C25A"), 3);
    for (double x = 110; x < 540; x += 100) {
        pathLine(cr, x, 850, x, 1180);
    }
    stroke(cr, hex("#E9C25A"), 8);
    static constexpr const char* kHorses[] = {"#FBF6EC", "#F3D3D9", "#DDEAF6"};
    for (int k = 0; k < 4; ++k) {
        // Horses stand at 160, 260, 360 and 460, midway between the five poles at 110 to 510. Odd
        // ones are 50 lower, as if caught at different points of the ride.
        const double x = 160 + k * 100, y = 1000 + (k % 2) * 50;
        pathRoundedRect(cr, x - 40, y, 80, 40, 18);
        pathRoundedRect(cr, x + 18, y - 40, 24, 54, 10);
        // Body and neck overlap in a single path, and the winding rule joins them into one shape
        // instead of cutting out the overlap.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        softFill(cr, hex(kHorses[k % 3]), 3);
    }
    ledge(cr, 60, 560, 1180, 26, hex("#D9B45A"));
    cairo_rectangle(cr, 70, 1206, 480, 94);
    softFill(cr, hex("#8E5EA8"));
    // The ring-toss booth on the right: a painted board on top, a striped awning, its counter.
    cairo_rectangle(cr, 660, 800, 380, 300);
    softFill(cr, hex("#3F3A6A"));
    pathRoundedRect(cr, 670, 800, 340, 60, 10);
    softFill(cr, hex("#F2C14E"));
    ledge(cr, 670, 1010, 800, 18, hex("#E9A23A"));
    awning(cr, 660, 860, 6, 64, 60, 30, 44, 20, hex("#5FA8D9"), hex("#F4F1EA"));
    glow(cr, 850, 1000, 220, hex("#FFE9A8"), 0.5);
    // Under the awning a cat may look out over the counter.
    paintedOpening(cr, 670, 955, 1030, 1100, 140,
                   [](cairo_t* c) { cairo_rectangle(c, 670, 955, 360, 145); });
    // The counter comes after the opening, whose lower edge is also at row 1100, so whatever is
    // painted there stands behind it.
    cairo_rectangle(cr, 650, 1100, 400, 200);
    softFill(cr, hex("#E5584F"));
    for (double x = 680; x < 1040; x += 60) {
        pathStar(cr, x, 1200, 16, 7, 5);
    }
    fill(cr, hex("#F2C14E"));
    ledge(cr, 640, 1050, 1100, 24, hex("#F4F1EA"));
    // Strings of bulbs overhead, the trodden ground lit by them.
    for (auto [x0, x1] : {std::pair{L, 310.0}, {310.0, R}}) {
        pathCurve(cr,
                  {{x0, 480}, {x0 + (x1 - x0) * 0.3, 600}, {x1 - (x1 - x0) * 0.3, 600}, {x1, 500}});
        stroke(cr, hex("#3A3560"), 3);
        for (int k = 1; k < 10; ++k) {
            // The four points repeat the string's own curve, so the bulbs hang on it. k / 10.0
            // must stay a floating division; with whole numbers it would be zero for all nine
            // bulbs.
            const Point at = bezier({x0, 480}, {x0 + (x1 - x0) * 0.3, 600},
                                    {x1 - (x1 - x0) * 0.3, 600}, {x1, 500}, k / 10.0);
            glow(cr, at.x, at.y + 6, 16, hex(kCars[k % 4]), 1);
        }
    }
    // The ground is laid after wheel and carousel, both of which end on row 1300, so it meets
    // their feet in a clean line. The pools of light then tint it.
    band(cr, 1300, H, hex("#5E5488"), hex("#746A9E"));
    for (double x : {300.0, 850.0}) {
        pathEllipse(cr, x, 1450, 380, 120);
        fill(cr, hex("#FFE9A8", 0.14));
    }
    for (int i = 0; i < 18; ++i) {
        pathEllipse(cr, rng.range(40, W - 40), rng.range(1360, H - 30), rng.range(6, 12), 3);
        fill(cr, hex(rng.pick(kCars), 0.6));
    }
}

void paintGarageWorkshop(cairo_t* cr, Rng& rng, Rng& wing) {
    // Blue-grey block walls, a pegboard of tools, a long strip light.
    band(cr, 0, 1450, hex("#C4D0DA"), hex("#B4C2CE"));
    brickJoints(cr, 60, 1450, 180, 90, hex("#A9B6C2"));
    pathRoundedRect(cr, 280, 60, 520, 30, 15);
    softFill(cr, hex("#F4F8FA"));
    glow(cr, 540, 120, 420, hex("#F4FAFF"), 0.35);
    cairo_rectangle(cr, 640, 700, 400, 380);
    softFill(cr, hex("#D9B88A"));
    // A grid of 15 rows by 16 holes, 24 apart, gathered into one path and filled once after both
    // loops.
    for (double y = 720; y < 1070; y += 24) {
        for (double x = 656; x < 1030; x += 24) {
            pathEllipse(cr, x, y, 3, 3);
        }
    }
    fill(cr, hex("#B8976A"));
    // Spanners, a saw and a hammer on the pegboard.
    for (int k = 0; k < 5; ++k) {
        // Five spanners hang from the same row and grow by 14 each, from 100 to 156 long.
        pathLine(cr, 680 + k * 30, 740, 680 + k * 30, 840 + k * 14);
    }
    stroke(cr, hex("#8E96A6"), 9);
    pathPolygon(cr, {{860, 740}, {1000, 760}, {1000, 820}, {860, 790}});
    softFill(cr, hex("#C9CDD6"), 3);
    pathLine(cr, 880, 900, 880, 1040);
    stroke(cr, hex("#B98A63"), 12);
    pathRoundedRect(cr, 850, 880, 60, 30, 6);
    softFill(cr, hex("#5E6678"), 3);
    // The high shelf of tins.
    ledge(cr, 630, 1050, 620, 22, hex("#7A8090"));
    // Tins are 44 wide and at least 60 apart, so they never touch. Their height is subtracted from
    // the shelf's row, 620, to stand them on it.
    for (double x = 660; x < 1010; x += rng.range(60, 80)) {
        const double h = rng.range(40, 70);
        pathRoundedRect(cr, x, 620 - h, 44, h, 6);
        softFill(cr, hex(rng.chance(0.5) ? "#E5584F" : "#5FA8D9"), 3);
    }
    // The workbench with its vice.
    ledge(cr, 630, 1060, 1120, 34, hex("#C8995F"));
    for (double x : {650.0, 1020.0}) {
        cairo_rectangle(cr, x, 1150, 26, 300);
        softFill(cr, hex("#A9835F"));
    }
    cairo_rectangle(cr, 660, 1320, 380, 18);
    softFill(cr, hex("#A9835F"), 3);
    // The old car on the left, nose to the bench: a rounded body, roof and bonnet.
    const Color paint = hex("#7FB8A6");
    cairo_move_to(cr, L, 1420);
    cairo_line_to(cr, L, 1200);
    cairo_curve_to(cr, -60, 1200, 20, 1190, 100, 1180);
    cairo_curve_to(cr, 120, 1080, 160, 1060, 260, 1060);
    cairo_line_to(cr, 400, 1060);
    cairo_curve_to(cr, 460, 1060, 480, 1120, 500, 1190);
    cairo_curve_to(cr, 560, 1190, 620, 1200, 630, 1260);
    cairo_line_to(cr, 640, 1420);
    cairo_close_path(cr);
    // The body's outline is used three times, for the fill, the shading and the edge, so nothing
    // may clear the path in between.
    fillPreserve(cr, paint);
    shadePath(cr, 300, 1200, 420, 0.8);
    stroke(cr, paint.darker(0.3), 5);
    const auto glass = [](cairo_t* c) {
        pathCurvedBand(c, {{140, 1180}, {160, 1100}, {190, 1090}, {270, 1090}},
                       {{390, 1090}, {430, 1090}, {450, 1130}, {460, 1180}});
    };
    glass(cr);
    fillVertical(cr, 1090, 1180, hex("#D6ECF4"), hex("#A9D0E0"));
    // A cat in the car looks out of either window, over the door.
    paintedOpening(cr, 180, 1090, 296, 1180, 50, glass);
    paintedOpening(cr, 304, 1090, 440, 1180, 55, glass);
    stroke(cr, paint.darker(0.3), 4);
    // The pillar is centred on 300 and 8 wide, which exactly fills the gap between the two
    // openings.
    pathLine(cr, 300, 1090, 300, 1180);
    stroke(cr, paint.darker(0.2), 8);
    ledge(cr, 150, 420, 1060, 16, paint.lighter(0.1));
    ledge(cr, 500, 640, 1196, 14, paint.lighter(0.1));
    pathEllipse(cr, 610, 1280, 24, 30);
    softFill(cr, hex("#FFF1B8"), 3);
    cairo_rectangle(cr, L, 1330, 660 - L, 22);
    softFill(cr, hex("#D8DCE4"), 3);
    for (double x : {60.0, 500.0}) {
        // The wheels cover the bumper strip and the sill. They reach 1500, and the floor painted
        // later from 1450 hides their lowest 50 rows.
        pathEllipse(cr, x, 1420, 80, 80);
        softFill(cr, hex("#3F4352"));
        pathEllipse(cr, x, 1420, 36, 36);
        softFill(cr, hex("#C9CDD6"), 3);
    }
    // A roller door half up in the right wing, and a calendar in the left.
    siding(cr, 1090, 300, 160, 1150, 320, 800, 30, hex("#9AA6B4"), hex("#8894A4"));
    cairo_rectangle(cr, 1096, 800, 150, 640);
    fill(cr, hex("#E6EEF4"));
    cairo_rectangle(cr, -150, 500, 110, 140);
    softFill(cr, hex("#FBF6EC"), 3);
    cairo_rectangle(cr, -150, 500, 110, 50);
    fill(cr, hex("#E5584F"));
    // An oil-stained concrete floor.
    band(cr, 1450, H, hex("#B8BCC2"), hex("#A9ADB4"));
    for (int i = 0; i < 10; ++i) {
        pathEllipse(cr, rng.range(40, W - 40), rng.range(1480, H - 40), rng.range(30, 70),
                    rng.range(8, 16));
        fill(cr, hex("#6E7280", 0.18));
    }
    for (double y = 1560; y < H; y += 160) {
        pathLine(cr, L, y, R, y);
    }
    stroke(cr, hex("#9EA2AA"), 3);
    (void)wing;
}

void paintMountainCabin(cairo_t* cr, Rng& rng, Rng& wing) {
    // Walls of round logs under a steep roof's beams.
    band(cr, 0, 1350, hex("#C08A5E"), hex("#B07C52"));
    for (double y = 0; y < 1350; y += 64) {
        // Logs repeat every 64 and are 58 high, leaving 6 between them. The radius of 29 is half
        // the height, which makes the ends fully round.
        pathRoundedRect(cr, L, y + 4, R - L, 58, 29);
        fillPreserve(cr, hex("#C99668"));
        shadePath(cr, 540, y + 20, 800, 0.3);
        stroke(cr, hex("#9C6A44"), 4);
    }
    auto knot = [&](double x, double y) {
        pathEllipse(cr, x, y, 12, 8);
        stroke(cr, hex("#A47448"), 3);
    };
    for (int i = 0; i < 24; ++i) {
        // Logs start at multiples of 64 and have their middle 33 further down, so a row of 36 + 64
        // * n puts the knot near the middle of log n. Of the 22 logs, the last starts at 1344 and
        // is almost wholly under the floor; the count of 21 leaves it out.
        const double x = rng.range(0, W), y = 36 + 64 * rng.below(21);
        knot(x, y);
    }
    for (int i = 0; i < 8; ++i) {
        const double x = wing.range(L, -10);
        knot(i % 2 == 0 ? x : W - x, 36 + 64 * wing.below(21));
    }
    for (double s : {-1.0, 1.0}) {
        pathLine(cr, 540, -40, 540 + s * 900, 560);
    }
    stroke(cr, hex("#7A5034"), 40);
    // The window on the left: snowy peaks outside, a sill inside.
    window(cr, 60, 560, 240, 290, hex("#8E5E3E"), hex("#B8D4EE"), hex("#EEF2F8"));
    cairo_save(cr);
    // The clip is the window's box drawn in by 18 on all sides, from 78, 578 to 282, 832. It keeps
    // the peaks off the frame, and the restore ends it before the chimney is painted.
    cairo_rectangle(cr, 78, 578, 204, 254);
    cairo_clip(cr);
    pathPolygon(cr, {{78, 800}, {150, 690}, {200, 740}, {250, 660}, {290, 800}});
    fill(cr, hex("#FBFCFF"));
    cairo_restore(cr);
    // The stone chimney breast, its mantel and the fire below.
    const Color stone = hex("#A8A39A");
    cairo_rectangle(cr, 360, 0, 360, 1350);
    fill(cr, stone);
    // Courses of rounded fieldstones of every width, each course offset from the last.
    static constexpr const char* kStones[] = {"#B8B0A4", "#A09A90", "#C4BCB0", "#9C968C"};
    // The height of a course is drawn inside the loop, so y moves on at its end and not in the
    // header. The same holds for x and the stone's width.
    for (double y = 0; y < 1350;) {
        const double h = rng.range(62, 84);
        for (double x = 360 - rng.range(0, 50); x < 720;) {
            const double w = rng.range(60, 110);
            // Stones are cut to the breast, from 362 to 718, then drawn in by 3 on each side for
            // the mortar. One starting at 330 and 80 wide is drawn from 365 to 407. x itself moves
            // on by the uncut width, so the cutting does not disturb the course.
            pathRoundedRect(cr, std::max(x, 362.0) + 3, y + 3,
                            std::min(x + w, 718.0) - std::max(x, 362.0) - 6, h - 6, 24);
            softFill(cr, hex(rng.pick(kStones)), 3);
            x += w;
        }
        y += h;
    }
    ledge(cr, 320, 760, 820, 36, hex("#8E5E3E"));
    cairo_move_to(cr, 420, 1350);
    cairo_line_to(cr, 420, 1100);
    cairo_curve_to(cr, 420, 1020, 660, 1020, 660, 1100);
    cairo_line_to(cr, 660, 1350);
    cairo_close_path(cr);
    softFill(cr, hex("#3F2E2A"));
    glow(cr, 540, 1260, 300, hex("#FFB45A"), 0.7);
    for (double x : {470.0, 540.0, 610.0}) {
        // Each flame is an orange shape with a smaller yellow one inside it, on the same base at
        // 1300 but with its tip at 1200 instead of 1140. The logs painted next start at that base
        // and cover it.
        cairo_move_to(cr, x - 36, 1300);
        cairo_curve_to(cr, x - 30, 1220, x - 6, 1200, x, 1140);
        cairo_curve_to(cr, x + 6, 1200, x + 30, 1220, x + 36, 1300);
        cairo_close_path(cr);
        fill(cr, hex("#FFA03A"));
        cairo_move_to(cr, x - 18, 1300);
        cairo_curve_to(cr, x - 14, 1250, x, 1240, x, 1200);
        cairo_curve_to(cr, x, 1240, x + 14, 1250, x + 18, 1300);
        cairo_close_path(cr);
        fill(cr, hex("#FFE39A"));
    }
    for (double x : {470.0, 600.0}) {
        pathRoundedRect(cr, x - 60, 1300, 120, 30, 14);
        softFill(cr, hex("#8E5E3E"), 3);
    }
    // The bunk beds on the right, quilts on both.
    const Color frame = hex("#8E5E3E");
    for (double x : {790.0, 1050.0}) {
        cairo_rectangle(cr, x - 12, 700, 24, 650);
        softFill(cr, frame);
    }
    for (double y : {900.0, 1200.0}) {
        cairo_rectangle(cr, 790, y + 20, 260, 40);
        softFill(cr, frame);
        pathRoundedRect(cr, 800, y - 6, 250, 32, 12);
        softFill(cr, hex("#F4F1EA"), 3);
        cairo_move_to(cr, 880, y);
        cairo_line_to(cr, 1050, y);
        cairo_line_to(cr, 1050, y + 120);
        cairo_curve_to(cr, 1000, y + 110, 940, y + 130, 880, y + 110);
        cairo_close_path(cr);
        // The row tells the two beds apart: the upper at 900 gets the red quilt, the lower at 1200
        // the blue one. The stripes are laid within the quilt, from 6 below its top.
        softFill(cr, y < 1000 ? hex("#C9364A") : hex("#3F6E8A"), 3);
        for (double q = 900; q < 1050; q += 40) {
            pathLine(cr, q, y + 6, q, y + 100);
        }
        stroke(cr, hex("#FBF6EC", 0.5), 3);
    }
    for (double y = 960; y < 1200; y += 60) {
        pathLine(cr, 760, y, 800, y);
    }
    stroke(cr, frame, 10);
    // Snowshoes on a peg in one wing, a pair of skis in the other.
    pathEllipse(cr, -110, 700, 40, 90);
    softFill(cr, hex("#A9784E"), 4);
    pathEllipse(cr, -110, 700, 26, 72);
    fill(cr, hex("#C99668"));
    for (double x : {1140.0, 1180.0}) {
        pathRoundedRect(cr, x, 500, 24, 700, 12);
        softFill(cr, hex("#D9463F"), 3);
    }
    // The plank floor and a rag rug by the fire.
    plankFloor(cr, 1350, H, hex("#B98A63"), rng);
    pathEllipse(cr, 540, 1560, 380, 130);
    softFill(cr, hex("#8EA86E"));
    for (double r = 320; r > 80; r -= 60) {
        // Rings of radius 320, 260, 200 and 140 keep nearly the flattening of the rug, 130 to 380.
        // The radius drops by 60 and the colour test looks at it modulo 120, so it gives 80, 20,
        // 80, 20 and the colours alternate. Another step or first radius would break that.
        pathEllipse(cr, 540, 1560, r, r * 0.34);
        stroke(cr, hex(static_cast<int>(r) % 120 == 80 ? "#E9C98E" : "#C9727E"), 10);
    }
}

void paintDesertMarket(cairo_t* cr, Rng& rng, Rng& wing) {
    skyGradient(cr, 0, 900, hex("#9FCDEB"), hex("#F8E8C8"));
    pathEllipse(cr, 200, 300, 80, 80);
    fill(cr, hex("#FFF6D8"));
    // Dunes rolling away behind the town.
    const Color sand = hex("#EFCB8E");
    for (int k = 0; k < 3; ++k) {
        // Later dunes lie 80 lower and cover the ones behind. The phase k * 1.7 keeps their crests
        // from lining up.
        const double y = 820 + k * 80;
        cairo_move_to(cr, L, y + 60);
        for (double x = L; x <= R; x += 60) {
            cairo_line_to(cr, x, y + 40 * std::sin(x / 170 + k * 1.7));
        }
        cairo_line_to(cr, R, 1260);
        cairo_line_to(cr, L, 1260);
        cairo_close_path(cr);
        // The farthest dune is darkened by 0.08 and the nearest lightened by 0.08; the middle one
        // gets 0.04 of both. Their straight lower edge at 1260 is hidden by the square, which
        // starts at 1250.
        softFill(cr, sand.darker(0.04 * (2 - k)).lighter(0.04 * k), 3);
    }
    // A palm beyond the wall.
    pathCurve(cr, {{560, 1250}, {560, 900}, {600, 700}, {640, 560}});
    stroke(cr, hex("#A9784E"), 30);
    for (int k = 0; k < 7; ++k) {
        // Seven leaves from -pi to 0 in steps of 30 degrees fan out over the upper half. In the
        // turned space a leaf is centred 110 out and is 120 long to each side, so its inner end
        // passes the top of the trunk by about 10 and all of them join there.
        const double a = -kPi + k * kPi / 6;
        cairo_save(cr);
        cairo_translate(cr, 640, 560);
        cairo_rotate(cr, a);
        pathEllipse(cr, 110, 0, 120, 24, 0.2);
        softFill(cr, hex("#7FB86A"), 3);
        cairo_restore(cr);
    }
    // The mud-brick house on the right: flat roof, parapet, arched door.
    const Color adobe = hex("#E0A878");
    cairo_rectangle(cr, 620, 640, R - 620, 610);
    softFill(cr, adobe);
    for (double x = 640; x < R; x += 90) {
        pathRoundedRect(cr, x, 600, 60, 50, 8);
        softFill(cr, adobe.lighter(0.06), 3);
    }
    // The ledge lies over the feet of the parapet blocks, which reach from 600 to 650.
    ledge(cr, 610, R, 640, 26, adobe.lighter(0.1));
    for (double x : {700.0, 960.0}) {
        pathEllipse(cr, x, 700, 8, 8);
        fill(cr, hex("#A9784E"));
    }
    cairo_move_to(cr, 760, 1150);
    cairo_line_to(cr, 760, 880);
    cairo_curve_to(cr, 760, 780, 920, 780, 920, 880);
    cairo_line_to(cr, 920, 1150);
    cairo_close_path(cr);
    softFill(cr, hex("#4F6F8F"));
    for (double x : {680.0, 980.0}) {
        const auto arch = [x](cairo_t* c) {
            cairo_move_to(c, x - 40, 900);
            cairo_curve_to(c, x - 40, 840, x + 40, 840, x + 40, 900);
            cairo_line_to(c, x + 40, 980);
            cairo_line_to(c, x - 40, 980);
            cairo_close_path(c);
        };
        // arch holds its own copy of x and shapes both the dark window and the opening over it.
        // The box passed along runs from 840, the height of the control points; the curve itself
        // peaks at about 855.
        arch(cr);
        softFill(cr, hex("#5F86C2"), 3);
        paintedOpening(cr, x - 40, 840, x + 40, 980, 30, arch);
    }
    // The mud bench along its foot.
    ledge(cr, 630, 1050, 1150, 30, adobe.darker(0.08));
    cairo_rectangle(cr, 640, 1176, 400, 74);
    softFill(cr, adobe.darker(0.12));
    // The stall on the left: poles, a striped awning, its counter and spice heaps.
    for (double x : {50.0, 470.0}) {
        cairo_rectangle(cr, x - 8, 760, 16, 500);
        softFill(cr, hex("#8E6048"));
    }
    // The awning is painted after the poles, so it hangs in front of their upper ends. The lamps
    // follow it and hang from row 850.
    awning(cr, 20, 720, 7, 70, 100, 40, 50, 20, hex("#D9463F"), hex("#F8E8C8"));
    for (double x : {110.0, 250.0, 390.0}) {
        pathLine(cr, x, 850, x, 900);
        stroke(cr, hex("#5E3E2E"), 3);
        pathRoundedRect(cr, x - 18, 900, 36, 50, 14);
        softFill(cr, hex("#E0B250"), 3);
        glow(cr, x, 930, 60, hex("#FFE39A"), 0.6);
    }
    ledge(cr, 30, 490, 1050, 28, hex("#B98A63"));
    cairo_rectangle(cr, 40, 1076, 440, 180);
    softFill(cr, hex("#A9784E"));
    for (double x = 60; x < 470; x += 70) {
        pathRoundedRect(cr, x, 1100, 50, 130, 6);
    }
    stroke(cr, hex("#8E6048"), 4);
    // The market square's packed sand, rugs laid out on it.
    band(cr, 1250, H, hex("#F2D49E"), hex("#E8C488"));
    for (auto [x, y, c] : {std::tuple{200.0, 1520.0, "#B8364A"}, {760.0, 1700.0, "#3F6E8A"}}) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Flattening to 0.4 turns the 360 by 320 rug into one 128 high, lying on the ground. The
        // restore comes before the fill, so its edging is not flattened.
        cairo_scale(cr, 1, 0.4);
        pathRoundedRect(cr, -180, -160, 360, 320, 10);
        cairo_restore(cr);
        softFill(cr, hex(c), 3);
        pathEllipse(cr, x, y, 90, 36);
        stroke(cr, hex("#F2C14E"), 6);
    }
    for (int i = 0; i < 30; ++i) {
        pathEllipse(cr, rng.range(20, W - 20), rng.range(1280, H - 20), rng.range(10, 30), 3);
        fill(cr, hex("#D8B070", 0.6));
    }
    // Pots against the wall in the wings.
    for (double x : {-110.0, 1170.0}) {
        pathEllipse(cr, x, 1200, 40, 50);
        softFill(cr, hex("#C98F6A"));
    }
    (void)wing;
}

void paintTeaHouse(cairo_t* cr, Rng& rng, Rng& wing) {
    // Paper screens in dark frames, one slid open on the garden.
    band(cr, 0, 1420, hex("#F6EEDC"), hex("#EFE4CC"));
    const Color frame = hex("#5E3E2E");
    cairo_rectangle(cr, L, 0, R - L, 60);
    softFill(cr, frame);
    // The garden through the open screen: a red maple over a pool.
    cairo_rectangle(cr, 420, 160, 300, 840);
    fillVertical(cr, 160, 1000, hex("#BFE0F2"), hex("#DCEFD8"));
    cairo_new_path(cr);
    cairo_save(cr);
    // The garden's box is set again as a clip, because hill, pool and maple reach past the
    // screen's opening. The restore ends it before the closed panels are painted.
    cairo_rectangle(cr, 420, 160, 300, 840);
    cairo_clip(cr);
    pathEllipse(cr, 570, 1000, 260, 140);
    fill(cr, hex("#A6D48C"));
    pathEllipse(cr, 600, 960, 110, 30);
    fill(cr, hex("#8FCAD6"));
    pathLine(cr, 500, 1000, 520, 560);
    stroke(cr, hex("#7A5034"), 18);
    for (int k = 0; k < 14; ++k) {
        pathEllipse(cr, 520 + rng.range(-120, 150), 520 + rng.range(-160, 120), 60, 44);
    }
    fill(cr, hex("#E8735A"));
    cairo_restore(cr);
    for (double x = L; x < R; x += 150) {
        // True for a panel that overlaps the span from 420 to 720, which is then skipped so that
        // it does not cover the garden. Both tests are strict, so a panel that ends at 420 or
        // starts at 720 is still painted.
        const bool open = x + 150 > 420 && x < 720;
        if (open) {
            continue;
        }
        cairo_rectangle(cr, x + 8, 160, 134, 840);
        fill(cr, hex("#FBF8EE"));
        // The steps divide the panel evenly, 840 by 120 and 134 by 67, and the <= tests include
        // the last line, so the lattice closes on the lower and right edges.
        for (double gy = 160; gy <= 1000; gy += 120) {
            pathLine(cr, x + 8, gy, x + 142, gy);
        }
        for (double gx = x + 8; gx <= x + 142; gx += 67) {
            pathLine(cr, gx, 160, gx, 1000);
        }
        stroke(cr, frame.lighter(0.15), 5);
    }
    for (double x = L; x <= R; x += 150) {
        // A post is 16 wide and centred on the joint, which just fills the 8 left free by the
        // panels on either side.
        cairo_rectangle(cr, x - 8, 140, 16, 880);
    }
    fill(cr, frame);
    cairo_rectangle(cr, L, 140, R - L, 24);
    cairo_rectangle(cr, L, 1000, R - L, 24);
    fill(cr, frame);
    // The round window on the left, bamboo behind it, its deep sill.
    pathEllipse(cr, 240, 760, 170, 170);
    softFill(cr, hex("#E6D6B8"));
    pathEllipse(cr, 240, 760, 140, 140);
    fillVertical(cr, 620, 900, hex("#CFE8D0"), hex("#E6F2DC"));
    cairo_new_path(cr);
    cairo_save(cr);
    // The round pane is built again for the clip, so the canes, which run from 600 to 920, show
    // only within the circle.
    pathEllipse(cr, 240, 760, 140, 140);
    cairo_clip(cr);
    for (double x = 130; x < 360; x += 46) {
        pathLine(cr, x, 600, x + 10, 920);
    }
    stroke(cr, hex("#8FBF6A"), 16);
    // The same start and step as for the canes, so the joints fall on them. A cane drifts 10 to
    // the right on its way down, and the mark from -8 to 14 is wide enough to cross it anywhere.
    for (double x = 130; x < 360; x += 46) {
        for (double y = 640; y < 900; y += 80) {
            pathLine(cr, x - 8, y, x + 14, y);
        }
    }
    stroke(cr, hex("#6F9F4A"), 4);
    cairo_restore(cr);
    // The box from 100, 620 to 380, 900 is the pane's circle of radius 140 round 240, 760. Pane,
    // clip and callback must keep the same circle.
    paintedOpening(cr, 100, 620, 380, 900, 70,
                   [](cairo_t* c) { pathEllipse(c, 240, 760, 140, 140); });
    ledge(cr, 60, 420, 900, 26, hex("#8E5E3E"));
    // The alcove on the right: a hanging scroll, staggered shelves and a raised base.
    cairo_rectangle(cr, 720, 160, R - 720, 1000);
    fill(cr, hex("#E9DCC0"));
    cairo_rectangle(cr, 712, 160, 16, 1000);
    fill(cr, frame);
    pathRoundedRect(cr, 790, 240, 120, 400, 6);
    softFill(cr, hex("#FBF8EE"), 3);
    pathCurve(cr, {{830, 300}, {880, 380}, {800, 460}, {860, 560}});
    stroke(cr, hex("#4A3439", 0.7), 8);
    pathEllipse(cr, 850, 300, 14, 14);
    fill(cr, hex("#D9463F"));
    ledge(cr, 760, 1000, 760, 20, hex("#8E5E3E"));
    ledge(cr, 900, 1060, 620, 20, hex("#8E5E3E"));
    ledge(cr, 700, 1060, 1000, 40, hex("#9C6A4A"));
    // The raised tatami platform along the back.
    cairo_rectangle(cr, 40, 1260, 620, 160);
    softFill(cr, hex("#8E5E3E"));
    pathRoundedRect(cr, 30, 1236, 640, 30, 6);
    softFill(cr, hex("#D6CF98"));
    cairo_rectangle(cr, 700, 1040, R - 700, 380);
    softFill(cr, hex("#8E5E3E"));
    // Tatami on the floor, edged in dark cloth.
    band(cr, 1420, H, hex("#DCD49E"), hex("#D2C98E"));
    for (double x = L; x < R; x += 240) {
        // The front row of mats is shifted by 120, half a mat, against the back row, so that the
        // joints do not run on.
        cairo_rectangle(cr, x, 1420, 240, 250);
        cairo_rectangle(cr, x + 120, 1670, 240, 250);
    }
    stroke(cr, hex("#4A5A3E"), 8);
    for (double y = 1440; y < H; y += 18) {
        pathLine(cr, L, y, R, y);
    }
    stroke(cr, hex("#C8BE82", 0.5), 2);
    (void)wing;
}

void paintPlayground(cairo_t* cr, Rng& rng, Rng& wing) {
    skyGradient(cr, 0, 1150, hex("#8FD0F2"), hex("#E6F6FA"));
    cloud(cr, 560, 260, 80, {1, 1, 1, 0.85});
    cloud(cr, 140, 420, 50, {1, 1, 1, 0.8});
    cloud(cr, 1200, 300, 40, {1, 1, 1, 0.75});
    // Trees over a hedge and a low fence at the back.
    for (double x = L + 60; x < R; x += 230) {
        roundTree(cr, x + rng.range(-30, 30), 1060, rng.range(300, 380), hex("#9C7A5E"),
                  hex("#8FC77A"));
    }
    cairo_move_to(cr, L, 1150);
    for (double x = L; x <= R; x += 50) {
        // The hedge's top rolls 16 above and below row 1000, and its foot at 1150 meets the edge
        // of the lawn painted next.
        cairo_line_to(cr, x, 1000 + 16 * std::sin(x / 40));
    }
    cairo_line_to(cr, R, 1150);
    cairo_close_path(cr);
    softFill(cr, hex("#7FB86A"));
    band(cr, 1150, H, hex("#B4DC98"), hex("#A2CE84"));
    for (double x = L + 20; x < R; x += 60) {
        pathLine(cr, x, 1150, x, 1080);
    }
    pathLine(cr, L, 1100, R, 1100);
    stroke(cr, hex("#F4F1EA"), 8);
    // The swings: an A-frame each end, a bar across, two seats on chains.
    const Color steel = hex("#5FA8D9");
    for (double x : {90.0, 450.0}) {
        pathLine(cr, x, 640, x - 60, 1300);
        pathLine(cr, x, 640, x + 40, 1300);
    }
    stroke(cr, steel.darker(0.2), 22);
    // The frame is built twice, because the first stroke uses up the path. The dark pass is 22
    // wide and the bright one 14, which leaves a dark rim of 4 on both sides. The two sets of
    // lines must match.
    for (double x : {90.0, 450.0}) {
        pathLine(cr, x, 640, x - 60, 1300);
        pathLine(cr, x, 640, x + 40, 1300);
    }
    stroke(cr, steel, 14);
    ledge(cr, 80, 460, 640, 24, hex("#E5584F"));
    for (double x : {180.0, 360.0}) {
        // The chains spread by 4 on either side on their way down. They end at 1130, and the seat
        // painted afterwards from 1124 covers their ends.
        pathLine(cr, x - 30, 664, x - 34, 1130);
        pathLine(cr, x + 30, 664, x + 34, 1130);
        stroke(cr, hex("#9AA3AD"), 5);
        pathRoundedRect(cr, x - 44, 1124, 88, 20, 8);
        softFill(cr, hex("#F2C14E"), 3);
    }
    // The sandpit in the middle, boarded round.
    pathPolygon(cr, {{470, 1250}, {890, 1250}, {960, 1400}, {400, 1400}});
    softFill(cr, hex("#F2DCA8"));
    pathPolygon(cr, {{400, 1400}, {960, 1400}, {960, 1430}, {400, 1430}});
    softFill(cr, hex("#C8995F"));
    ledge(cr, 470, 890, 1250, 16, hex("#D6A872"));
    for (int i = 0; i < 5; ++i) {
        pathEllipse(cr, rng.range(520, 860), rng.range(1290, 1380), 30, 10);
        fill(cr, hex("#E6CC94"));
    }
    // The slide tower on the right: posts, a pointed roof, two decks, ladder and chute.
    for (double x : {700.0, 900.0, 1050.0}) {
        // The post at 1050 holds up only the lower deck, so it starts at 1020; the other two start
        // at 560. Heights of 280 and 740 bring all three to the ground at 1300.
        cairo_rectangle(cr, x - 10, x > 950 ? 1020 : 560, 20, x > 950 ? 280 : 740);
        softFill(cr, hex("#C8995F"));
    }
    pathPolygon(cr, {{660, 570}, {800, 470}, {940, 570}});
    softFill(cr, hex("#E5584F"));
    ledge(cr, 690, 910, 760, 26, hex("#7FC47A"));
    ledge(cr, 690, 1060, 1020, 26, hex("#7FC47A"));
    for (double y = 800; y < 1020; y += 40) {
        pathLine(cr, 930, y, 990, y);
    }
    pathLine(cr, 930, 770, 930, 1020);
    pathLine(cr, 990, 770, 990, 1020);
    stroke(cr, hex("#F2C14E"), 9);
    for (double x = 920; x < 1060; x += 30) {
        pathLine(cr, x, 1046, x + 30, 1300);
        pathLine(cr, x + 30, 1046, x, 1300);
    }
    stroke(cr, hex("#F4F1EA", 0.9), 4);
    // The chute's outline runs down its left edge to the lip at 1250, level with the sandpit's
    // rim, and back up its right edge to the upper deck.
    cairo_move_to(cr, 690, 770);
    cairo_curve_to(cr, 620, 800, 640, 1000, 580, 1160);
    cairo_curve_to(cr, 570, 1200, 560, 1240, 520, 1250);
    cairo_line_to(cr, 560, 1252);
    cairo_curve_to(cr, 610, 1240, 630, 1200, 640, 1160);
    cairo_curve_to(cr, 690, 1010, 680, 820, 700, 800);
    cairo_close_path(cr);
    softFill(cr, hex("#F2C14E"));
    // Hopscotch chalked on a path, bits of the wing's grass.
    for (int k = 0; k < 5; ++k) {
        // Squares grow by 6 and move 4 to the left from one to the next, so the row widens towards
        // the viewer. They are 60 high and 70 apart, leaving 10 between them.
        cairo_rectangle(cr, 160 - k * 4, 1500 + k * 70, 90 + k * 6, 60);
    }
    stroke(cr, hex("#FBF6EC", 0.8), 5);
    for (int i = 0; i < 20; ++i) {
        // x is drawn in the left wing and odd i mirror it to the right, while y is used as it is.
        // Every third flower is yellow, by its index and not by a draw.
        const double x = wing.range(L + 10, -10);
        const double y = wing.range(1200, H - 20);
        pathEllipse(cr, i % 2 == 0 ? x : W - x, y, 8, 8);
        fill(cr, hex(i % 3 == 0 ? "#FFF3A8" : "#FFFFFF"));
    }
    for (int i = 0; i < 40; ++i) {
        pathEllipse(cr, rng.range(20, W - 20), rng.range(1440, H - 20), 7, 7);
        fill(cr, hex(i % 3 == 0 ? "#FFF3A8" : "#FFFFFF"));
    }
}

void paintLanternFestival(cairo_t* cr, Rng& rng, Rng& wing) {
    skyGradient(cr, 0, 840, hex("#23285A"), hex("#6A4A7E"));
    pathEllipse(cr, 860, 220, 70, 70);
    fill(cr, hex("#FFF3C4"));
    auto skyLantern = [&](double x, double y, double s) {
        // Glow and paper are both sized by s, the glow reaching three times as far, so small
        // lanterns stay in proportion. The glow comes first, to lie behind the paper.
        glow(cr, x, y, s * 3, hex("#FFB45A"), 0.35);
        pathRoundedRect(cr, x - s * 0.7, y - s, s * 1.4, s * 2, s * 0.5);
        softFill(cr, hex("#FFC870"), 2);
    };
    for (int i = 0; i < 22; ++i) {
        // The row also sets the size, 8 + y * 0.02: about 9 at row 60 and 21 at row 640, so
        // lanterns look farther away the higher they are. Those in the wings keep a fixed 12.
        const double y = rng.range(60, 640);
        skyLantern(rng.range(20, W - 20), y, 8 + y * 0.02);
    }
    for (int i = 0; i < 8; ++i) {
        const double x = wing.range(L + 10, -10);
        skyLantern(i % 2 == 0 ? x : W - x, wing.range(60, 640), 12);
    }
    // The far bank's roofs, their windows lit.
    for (double x = L; x < R; x += 140) {
        // The absolute sine varies the houses from 90 to 150 high without a random draw, so this
        // row does not move the streams on.
        const double h = 90 + 60 * std::abs(std::sin(x / 97));
        cairo_rectangle(cr, x + 10, 820 - h, 120, h);
        softFill(cr, hex("#3A3560"), 3);
        cairo_move_to(cr, x - 10, 830 - h);
        cairo_curve_to(cr, x + 30, 816 - h, x + 40, 790 - h, x + 70, 780 - h);
        cairo_curve_to(cr, x + 100, 790 - h, x + 110, 816 - h, x + 150, 830 - h);
        cairo_close_path(cr);
        softFill(cr, hex("#2A2648"), 3);
        // Keeps the window within the wall as the height changes: at h = 90 it starts at 782 in a
        // wall from 730, at h = 150 at 746 in a wall from 670. It is 44 high, so both end above
        // the water line at 820.
        const double wy = 836 - h * 0.6;
        const auto lit = [x, wy](cairo_t* c) { pathRoundedRect(c, x + 42, wy, 56, 44, 6); };
        lit(cr);
        fill(cr, hex("#FFD98A"));
        paintedOpening(cr, x + 42, wy, x + 98, wy + 44, 28, lit);
    }
    // The river, lanterns trembling in it.
    band(cr, 820, 1200, hex("#3A4A86"), hex("#4E5A9A"));
    for (int i = 0; i < 30; ++i) {
        const double x = rng.range(0, W), y = rng.range(840, 1060);
        pathLine(cr, x - 20, y, x + 20, y);
    }
    stroke(cr, hex("#FFC870", 0.45), 4);
    for (int i = 0; i < 9; ++i) {
        const double x = rng.range(520, W - 40), y = rng.range(880, 1040);
        glow(cr, x, y, 40, hex("#FFB45A"), 0.5);
        pathRoundedRect(cr, x - 14, y - 10, 28, 20, 6);
        softFill(cr, hex("#FFD98A"), 2);
    }
    // The stone embankment on the right, steps down to the water.
    siding(cr, 600, 1060, R - 600, 160, 1100, 1220, 40, hex("#7A7098"), hex("#6A6088"));
    ledge(cr, 590, R, 1060, 26, hex("#9A90B8"));
    // The festival pavilion on the left: posts, an upswept roof, a beam and a balcony.
    const Color red = hex("#C9364A");
    for (double x : {60.0, 250.0, 440.0}) {
        cairo_rectangle(cr, x - 14, 560, 28, 640);
        softFill(cr, red);
    }
    cairo_move_to(cr, -20, 580);
    cairo_curve_to(cr, 60, 560, 120, 470, 250, 440);
    cairo_curve_to(cr, 380, 470, 440, 560, 520, 580);
    cairo_line_to(cr, 500, 600);
    cairo_line_to(cr, 0, 600);
    cairo_close_path(cr);
    softFill(cr, hex("#3F3A5A"));
    for (double x = 10; x < 500; x += 30) {
        // The lines rise to the roof's middle, from about 556 at x = 10 to 470 at x = 250. Their
        // feet lean outwards or their tops inwards by a twentieth of the distance from the middle.
        pathLine(cr, x, 590, x + (x - 250) * 0.05, 560 - (1 - std::abs(x - 250) / 250) * 90);
    }
    stroke(cr, hex("#55507A"), 3);
    ledge(cr, 70, 430, 700, 22, red.darker(0.1));
    for (double x : {150.0, 350.0}) {
        pathLine(cr, x, 724, x, 760);
        stroke(cr, hex("#3F3A5A"), 3);
        glow(cr, x, 790, 70, hex("#FFB45A"), 0.5);
        pathEllipse(cr, x, 790, 26, 30);
        softFill(cr, hex("#E5584F"), 3);
    }
    for (double x = 40; x < 460; x += 36) {
        pathLine(cr, x, 940, x, 880);
    }
    pathLine(cr, 30, 880, 470, 880);
    stroke(cr, red.lighter(0.1), 8);
    ledge(cr, 30, 470, 940, 28, hex("#8E5E3E"));
    cairo_rectangle(cr, 40, 966, 420, 234);
    softFill(cr, hex("#4E3A4E"));
    glow(cr, 250, 1090, 200, hex("#FFB45A"), 0.4);
    // Strings of lanterns from the pavilion out over the water.
    static constexpr const char* kPapers[] = {"#E5584F", "#F2A03A", "#F2C14E", "#F3A6C0"};
    for (auto [y0, y1] : {std::pair{600.0, 520.0}, {620.0, 680.0}}) {
        const Point a{460, y0}, b{660, y0 + 120}, c{900, y1 + 100}, d{R, y1};
        pathCurve(cr, {{a.x, a.y}, {b.x, b.y}, {c.x, c.y}, {d.x, d.y}});
        stroke(cr, hex("#2A2648"), 3);
        for (int k = 1; k < 9; ++k) {
            // The points a to d serve both the string and the lanterns, so they cannot part.
            // Dividing by 9.0 gives eight inner points and leaves the two ends free; the lanterns
            // hang 26 below the string.
            const Point at = bezier(a, b, c, d, k / 9.0);
            glow(cr, at.x, at.y + 26, 50, hex("#FFB45A"), 0.45);
            pathEllipse(cr, at.x, at.y + 26, 18, 22);
            softFill(cr, hex(kPapers[k % 4]), 2);
        }
    }
    // The promenade's paving, warm where the lights fall.
    band(cr, 1200, H, hex("#6A6090"), hex("#7E74A4"));
    for (double y = 1240; y < H; y += 90) {
        pathLine(cr, L, y, R, y);
        // Moves every other row of joints by 60, half a slab. With rows 90 apart the remainder by
        // 180 alternates: 1240 gives 160 and shifts, 1330 gives 70 and does not. A new first row
        // or spacing needs this test checked again.
        for (double x = L + (static_cast<int>(y) % 180 < 90 ? 0 : 60); x < R; x += 120) {
            pathLine(cr, x, y, x, y + 90);
        }
    }
    stroke(cr, hex("#5E5484"), 3);
    for (double x : {250.0, 820.0}) {
        pathEllipse(cr, x, 1400, 340, 110);
        fill(cr, hex("#FFC870", 0.16));
    }
}

void paintClockTower(cairo_t* cr, Rng& rng, Rng& wing) {
    // Old brick inside the tower, lit through the great glass face.
    band(cr, 0, 1380, hex("#B09A8A"), hex("#9E8878"));
    brickJoints(cr, 0, 1380, 100, 44, hex("#98826F"));
    // The face from behind: a ring of light, mirrored hour bars, the hands' shadows.
    const double cx = 560, cy = 530, r = 350;
    // The glow goes on before the rim and the glass, so only the part beyond the rim's radius of
    // 376 shows, falling on the brick.
    glow(cr, cx, cy, r * 1.5, hex("#FFF1C8"), 0.55);
    pathEllipse(cr, cx, cy, r + 26, r + 26);
    softFill(cr, hex("#5E4A3E"));
    pathEllipse(cr, cx, cy, r, r);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 40, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.98, 0.9);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.98, 0.9, 0.72);
    // The context holds its own reference to the gradient once it is set as source, so this code
    // releases its own after the fill. Without that release the pattern would leak.
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (int k = 0; k < 12; ++k) {
        const double a = k * kPi / 6;
        cairo_save(cr);
        cairo_translate(cr, cx + (r - 60) * std::cos(a), cy + (r - 60) * std::sin(a));
        // Turns the mark so that its long side points at the centre of the face. The origin is
        // already on the ring 290 out from it, and the restore undoes both before the next mark.
        cairo_rotate(cr, a + kPi / 2);
        // Gives three bars at every quarter of the face, and in between two for odd k and one for
        // even k: 3, 2, 1, 3, 1, 2 over the first half.
        const int bars = k % 3 == 0 ? 3 : 1 + k % 2;
        for (int b = 0; b < bars; ++b) {
            cairo_rectangle(cr, -bars * 8 + b * 16, -26, 8, 52);
        }
        fill(cr, hex("#5E4A3E", 0.6));
        cairo_restore(cr);
    }
    for (int k = 0; k < 4; ++k) {
        const double a = k * kPi / 2 + kPi / 4;
        pathLine(cr, cx, cy, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    stroke(cr, hex("#5E4A3E"), 14);
    // The two hands have different widths, so each gets a stroke of its own. The hub painted next
    // hides where the half-clear strokes overlap at the centre.
    pathLine(cr, cx, cy, cx - 160, cy - 210);
    stroke(cr, hex("#3F302A", 0.8), 22);
    pathLine(cr, cx, cy, cx + 250, cy + 60);
    stroke(cr, hex("#3F302A", 0.8), 14);
    pathEllipse(cr, cx, cy, 44, 44);
    softFill(cr, hex("#5E6678"));
    // Great gears turning the hands, brass on the wall.
    auto gear = [&](double gx, double gy, double gr, int teeth, const Color& c) {
        for (int k = 0; k < teeth * 2; ++k) {
            // A gear is 2 * teeth slices, even ones at the full radius and odd ones at 0.86 of it.
            // Both ends of a slice lie at the same radius, so it makes a flat top or gap, and the
            // jump to the next slice makes the flank. With 18 teeth a slice is 10 degrees. teeth
            // must be above zero.
            const double a0 = k * kPi / teeth, a1 = (k + 1) * kPi / teeth;
            const double rr = k % 2 == 0 ? gr : gr * 0.86;
            if (k == 0) {
                cairo_move_to(cr, gx + rr * std::cos(a0), gy + rr * std::sin(a0));
            } else {
                cairo_line_to(cr, gx + rr * std::cos(a0), gy + rr * std::sin(a0));
            }
            cairo_line_to(cr, gx + rr * std::cos(a1), gy + rr * std::sin(a1));
        }
        cairo_close_path(cr);
        cairo_new_sub_path(cr);
        // The hub's hole runs against the direction of the teeth, so the winding rule leaves it
        // open. In the same direction it would be filled in. The fresh subpath keeps it from being
        // tied to the rim by a line.
        cairo_arc_negative(cr, gx, gy, gr * 0.3, 2 * kPi, 0);
        fillPreserve(cr, c);
        shadePath(cr, gx, gy, gr, 0.8);
        stroke(cr, c.darker(0.35), 5);
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * kPi / 5;
            // The spokes start at the edge of the hole, 0.3 of the radius, and end at 0.8, inside
            // the foot of the teeth at 0.86.
            pathLine(cr, gx + gr * 0.3 * std::cos(a), gy + gr * 0.3 * std::sin(a),
                     gx + gr * 0.8 * std::cos(a), gy + gr * 0.8 * std::sin(a));
        }
        stroke(cr, c.darker(0.2), 10);
    };
    gear(170, 1160, 170, 18, hex("#C9A24E"));
    gear(930, 1180, 130, 14, hex("#B8924F"));
    gear(960, 920, 80, 10, hex("#D9B45A"));
    // A rope down from the bell above, and the long pendulum.
    pathLine(cr, 240, 0, 240, 1000);
    stroke(cr, hex("#E2C48E"), 8);
    pathLine(cr, 820, 1000, 820, 1330);
    stroke(cr, hex("#5E6678"), 8);
    pathEllipse(cr, 820, 1330, 40, 40);
    softFill(cr, hex("#D9B45A"));
    // The beams and their braces, the landing of the stair at the top left.
    const Color beam = hex("#7A5034");
    for (auto [x0, x1] : {std::pair{L, 420.0}, {660.0, R}}) {
        // Two beams leave 420 to 660 open below the face. They and their braces are painted after
        // the gears and so lie in front of them.
        cairo_rectangle(cr, x0, 1000, x1 - x0, 50);
        softFill(cr, beam);
        ledge(cr, x0, x1, 1000, 18, beam.lighter(0.12));
    }
    for (double x : {80.0, 1000.0}) {
        // The braces lean inwards by 120 on both sides, the sign chosen by which half of the
        // picture they stand in.
        pathLine(cr, x, 1050, x + (x < 540 ? 120 : -120), 1380);
    }
    stroke(cr, beam, 30);
    cairo_rectangle(cr, L, 700, 190 - L, 40);
    softFill(cr, beam);
    ledge(cr, L, 190, 700, 18, beam.lighter(0.12));
    for (int k = 0; k < 5; ++k) {
        // The treads go down to the right from the landing, 28 across and 52 down at a time, from
        // 190, 740 to 302, 948. Each is 44 wide, so it overlaps the next by 16 across.
        cairo_rectangle(cr, 190 + k * 28, 740 + k * 52, 44, 14);
    }
    fill(cr, beam.darker(0.1));
    // The mechanism's housing in the middle, a drum of gears on it.
    cairo_rectangle(cr, 410, 1200, 260, 180);
    softFill(cr, hex("#5E6678"));
    for (double x : {450.0, 560.0}) {
        pathRoundedRect(cr, x, 1230, 70, 120, 6);
        stroke(cr, hex("#7A8090"), 5);
    }
    ledge(cr, 395, 685, 1180, 26, hex("#7A8090"));
    // A cat behind the housing looks over its top.
    rimOpening(cr, 430, 650, 1176, 1380, [](cairo_t* c) {
        pathRoundedRect(c, 395, 1176, 290, 26, 6);
        cairo_fill(c);
        cairo_rectangle(c, 410, 1200, 260, 180);
    });
    // Floorboards worn grey.
    plankFloor(cr, 1380, H, hex("#A89280"), rng);
    (void)wing;
}

}  // namespace content::assetgen
