/*
 * Draws the third set of props with cairo, one function per prop, in a space 100 units wide and
 * p.h high with y growing downwards. A function builds a path, then hands it to the pen or to a
 * stroke or fill helper, and later shapes cover earlier ones, so order decides what stands in
 * front. The code counts on paint, flat, line, fill, stroke and inkedLine to use up the path,
 * since shapes follow one another with no clearing between. Turns and clips are bracketed by
 * cairo_save and cairo_restore. Some points are fixed from the top and others measured up from
 * p.h, so a change of height moves parts against each other.
 */
#include "content/assetgen/PropArtSet3.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "content/assetgen/Canvas.h"

namespace content::assetgen {
namespace {

// Lives in an unnamed namespace, so it is private to this source file, yet the later blocks that
// reopen content::assetgen still see it. Angles here are in radians, as cairo wants them.
constexpr double kPi = std::numbers::pi;

}  // namespace

// Builds post, foot, ring, red bands and rope line from back to front. The ring's centre cy is a
// fraction of the height, while its radii of 44 and 22 are fixed, so a taller prop gets more post
// below the ring but no bigger ring.
void keeperLifebuoy(const Pen& p) {
    cairo_t* cr = p.cr;
    // A post on a foot, the ring hung from its hook.
    rrect(cr, 44, 4, 12, p.h - 10, 4);
    p.paint(hex("#A9835F"), 50, p.h / 2, 40);
    rrect(cr, 26, p.h - 12, 48, 10, 4);
    p.flat(hex("#8E6B4C"));
    const double cy = p.h * 0.42;
    pathEllipse(cr, 50, cy, 44, 44);
    // Without a new sub-path, cairo would join the rim to the inner circle with a straight line.
    // The inner circle then runs backwards: under cairo's default winding rule two turns in
    // opposite directions cancel, which leaves the middle open and the post visible through it.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 50, cy, 22, 2 * kPi, 0);
    p.paint(hex("#F4F1EA"), 50, cy, 44);
    for (int k = 0; k < 4; ++k) {
        // Quarter turns offset by an eighth put the bands at 45, 135, 225 and 315 degrees. Each
        // reaches 0.4 radians to either side, about 46 degrees in all, leaving some 44 degrees of
        // white between neighbours.
        const double a = k * kPi / 2 + kPi / 4;
        cairo_new_sub_path(cr);
        cairo_arc(cr, 50, cy, 44, a - 0.4, a + 0.4);
        // Goes back along the inner radius with the angles swapped. cairo joins the end of the
        // outer arc to the start of this one by a line, and the close adds the other side, so the
        // path becomes one block of the ring.
        cairo_arc_negative(cr, 50, cy, 22, a + 0.4, a - 0.4);
        cairo_close_path(cr);
    }
    p.flat(hex("#E5584F"));
    cairo_new_sub_path(cr);
    // Radius 33 is halfway between the 22 of the hole and the 44 of the rim, so the line runs down
    // the middle of the ring, over the bands as well.
    cairo_arc(cr, 50, cy, 33, 0, 2 * kPi);
    stroke(cr, hex("#D9CFC0"), p.lw * 0.7);
}

// Draws the iron first and the rope last, so the coils hide the foot of the post. The cap's
// half-width of 26 against the post's 20 gives a lip of 6 units on either side.
void ropeBollard(const Pen& p) {
    cairo_t* cr = p.cr;
    // An iron bollard with a coil of rope at its foot.
    rrect(cr, 30, 10, 40, p.h - 30, 10);
    p.paint(hex("#5E6678"), 50, p.h / 2, 35);
    pathEllipse(cr, 50, 12, 26, 9);
    p.flat(hex("#717A8E"));
    for (int k = 0; k < 3; ++k) {
        // Coils go from the ground up: y is p.h - 10, p.h - 21 and p.h - 32, with half-widths 46,
        // 40 and 34. They are 11 apart but 18 high, so each new coil overlaps the one below and
        // the pile narrows upwards.
        const double y = p.h - 10 - k * 11;
        pathEllipse(cr, 50, y, 46 - k * 6, 9);
        inkedLine(p, hex("#E2C48E"), p.lw * 2.2);
    }
    pathCurve(cr, {{32, p.h - 42}, {50, p.h - 52}, {60, p.h - 40}, {70, p.h - 48}});
    inkedLine(p, hex("#E2C48E"), p.lw * 2.2);
}

// Paints the cage, then lays the slats over it inside a clip of the same outline. The mouth and
// the base bar come after the clip is lifted.
void lobsterTrap(const Pen& p) {
    cairo_t* cr = p.cr;
    // A slatted half-barrel cage, netted at its end.
    cairo_move_to(cr, 4, p.h - 4);
    cairo_line_to(cr, 4, 30);
    cairo_curve_to(cr, 4, 2, 96, 2, 96, 30);
    cairo_line_to(cr, 96, p.h - 4);
    cairo_close_path(cr);
    p.paint(hex("#C9A06E"), 50, 40, 55);
    // The outline has to be built a second time because painting it used it up. Now it serves as a
    // clip, which lets the slat lines run the full width and height and still stop at the curved
    // roof. If the cage's shape changes, both copies must change together.
    cairo_save(cr);
    cairo_move_to(cr, 4, p.h - 4);
    cairo_line_to(cr, 4, 30);
    cairo_curve_to(cr, 4, 2, 96, 2, 96, 30);
    cairo_line_to(cr, 96, p.h - 4);
    cairo_close_path(cr);
    cairo_clip(cr);
    for (double x = 12; x < 96; x += 12) {
        pathLine(cr, x, 0, x, p.h);
    }
    // Upright and level slats collect in one path and are stroked once. The uprights stand at 12,
    // 24 and so on to 84, since 96, the cage's own edge, is excluded.
    for (double y = 18; y < p.h; y += 14) {
        pathLine(cr, 0, y, 100, y);
    }
    stroke(cr, hex("#8E6B4C"), p.lw * 0.7);
    // The clip must end here. The base bar below runs from 0 to 100 while the cage covers only 4
    // to 96, so a clip still in force would cut 4 units off either end.
    cairo_restore(cr);
    pathEllipse(cr, 50, p.h * 0.55, 18, 14);
    p.flat(hex("#6E5845"));
    rrect(cr, 0, p.h - 12, 100, 10, 3);
    p.flat(hex("#A87C52"));
    // A buoy tied on top.
    pathCurve(cr, {{70, 14}, {76, 4}, {84, 4}, {88, 0}});
    p.line(p.lw);
}

// Ring, shank, stock, arms and flukes are drawn in iron, and the rope last so that it passes in
// front. The shank's height is p.h - 40, starting at 20, so it ends 20 units above the bottom,
// where the curved arms pass.
void shipAnchor(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color iron = hex("#6F7C8F");
    pathEllipse(cr, 50, 12, 10, 10);
    cairo_new_sub_path(cr);
    // Runs against the outer circle so that the winding rule leaves a hole of radius 4.5, which
    // makes the ring a band 5.5 units thick.
    cairo_arc_negative(cr, 50, 12, 4.5, 2 * kPi, 0);
    p.flat(iron);
    rrect(cr, 45, 20, 10, p.h - 40, 4);
    p.paint(iron, 50, p.h / 2, 30);
    rrect(cr, 24, 30, 52, 9, 4);
    p.flat(iron.lighter(0.1));
    pathCurve(cr, {{8, p.h - 40}, {14, p.h - 2}, {86, p.h - 2}, {92, p.h - 40}});
    inkedLine(p, iron, p.lw * 2.4);
    // The sign mirrors one fluke about the centre line x = 50. With s = -1 the corners fall at x =
    // 8, 4 and 16, with s = 1 at 92, 96 and 84; the first corner matches the end of the arm curve,
    // so the 42 here and the 8 and 92 above belong together.
    for (double s : {-1.0, 1.0}) {
        pathPolygon(cr,
                    {{50 + s * 42, p.h - 40}, {50 + s * 46, p.h - 50}, {50 + s * 34, p.h - 42}});
        p.flat(iron);
    }
    // Rope wound round the shank.
    cairo_move_to(cr, 50, 10);
    cairo_curve_to(cr, 20, 40, 80, 60, 40, 90);
    cairo_curve_to(cr, 30, 110, 70, 120, 60, p.h - 24);
    inkedLine(p, hex("#E2C48E"), p.lw * 1.2);
}

// Legs first, then the canvas, the picture clipped to it, the ledge and the cloth. The ledge
// starts at 102 and the canvas ends at 104, so the canvas's lower edge is tucked 2 units behind
// it.
void paintingEasel(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color wood = hex("#C8995F");
    // Each pair holds a leg's x at the top and at the foot, such as 30 spreading out to 8. The
    // first pair names its type so that the list's element type can be deduced; the bare braces
    // after it are converted to that type.
    for (auto [x0, x1] : {std::pair{30.0, 8.0}, {70.0, 92.0}, {50.0, 52.0}}) {
        pathLine(cr, x0, 8, x1, p.h - 4);
        inkedLine(p, wood, p.lw * 1.6);
    }
    // The canvas on it: a painted hill and sun, half done.
    rrect(cr, 10, 30, 80, 74, 3);
    p.paint(hex("#FBF6EC"), 50, 60, 50);
    cairo_save(cr);
    rrect(cr, 14, 34, 72, 66, 2);
    // The clip trims the picture to an inner area from 14 to 86 across and 34 to 100 down. The
    // hill needs it: its ellipse reaches from -10 to 90 and down to 134. Its top, 104 - 30 = 74,
    // just meets the lower edge of the sky, 34 + 40.
    cairo_clip(cr);
    cairo_rectangle(cr, 14, 34, 72, 40);
    fill(cr, hex("#BFE0F2"));
    pathEllipse(cr, 40, 104, 50, 30);
    fill(cr, hex("#9ED08F"));
    pathEllipse(cr, 68, 52, 9, 9);
    fill(cr, hex("#F8D27A"));
    cairo_restore(cr);
    rrect(cr, 4, 102, 92, 8, 3);
    p.flat(wood.darker(0.1));
    // A cloth thrown over a corner.
    cairo_move_to(cr, 62, 28);
    cairo_curve_to(cr, 80, 24, 96, 40, 94, 70);
    cairo_curve_to(cr, 88, 64, 80, 72, 74, 62);
    cairo_curve_to(cr, 70, 48, 60, 40, 62, 28);
    p.paint(hex("#9FB7DE"), 80, 46, 20);
}

// Draws four pots standing on one base line and then the brushes. The arrays for place, height and
// colour are read with the same index, so they must keep equal lengths.
void paintPots(const Pen& p) {
    cairo_t* cr = p.cr;
    static constexpr const char* kPaints[] = {"#E5584F", "#F2C14E", "#5FA8D9", "#7FC47A"};
    const double base = p.h - 4;
    const double xs[] = {4, 28, 52, 74};
    const double hs[] = {34, 44, 30, 40};
    for (int i = 0; i < 4; ++i) {
        const double x = xs[i], h = hs[i];
        // A pot's top is base - h, so pots of different heights share a foot. All are 22 wide; the
        // third ends at 52 + 22 = 74, exactly where the fourth begins.
        rrect(cr, x, base - h, 22, h, 4);
        p.paint(hex("#E9E2D6"), x + 11, base - h / 2, 16);
        rrect(cr, x, base - h, 22, 8, 3);
        p.flat(hex(kPaints[i]));
        // Paint run down the side.
        pathLine(cr, x + 6, base - h + 6, x + 6, base - h + 16);
        stroke(cr, hex(kPaints[i]), p.lw * 1.2);
    }
    // Brushes standing in the tall one.
    for (double a : {-0.25, 0.05, 0.3}) {
        // The brushes fan out from one point: x = 39 is the middle of the second pot, 28 + 11, and
        // base - 40 lies 4 units under its rim. The angle is measured from upright, so sine goes
        // across and cosine up. For 0.3 the tip lies about 11.8 to the right and 38.2 higher.
        pathLine(cr, 39, base - 40, 39 + 40 * std::sin(a), base - 40 - 40 * std::cos(a));
        inkedLine(p, hex("#C8995F"), p.lw * 0.8);
    }
}

// Stacks plinth, shoulders, neck and head, each covering the joint below it. The head is fixed
// from 12 to 76, while the rest hangs from p.h. The neck's top, p.h - 86, therefore meets the head
// only while p.h is no more than 162.
void plasterBust(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color plaster = hex("#F1ECE3");
    rrect(cr, 24, p.h - 26, 52, 22, 4);
    p.paint(hex("#D8CCBB"), 50, p.h - 15, 30);
    cairo_move_to(cr, 14, p.h - 26);
    cairo_curve_to(cr, 16, p.h - 70, 84, p.h - 70, 86, p.h - 26);
    cairo_close_path(cr);
    p.paint(plaster, 50, p.h - 46, 40);
    rrect(cr, 40, p.h - 86, 20, 30, 8);
    p.paint(plaster, 50, p.h - 70, 14);
    pathEllipse(cr, 50, 44, 26, 32);
    p.paint(plaster, 48, 40, 30);
    // Curls, closed eyes, a nose.
    for (int k = 0; k < 5; ++k) {
        // Five overlapping curls at x = 30 to 70, with every second one 3 units lower. They gather
        // in one path and get their colour in a single call after the loop.
        pathEllipse(cr, 30 + k * 10, 18 + (k % 2) * 3, 7, 6);
    }
    p.flat(plaster.darker(0.05));
    for (double x : {40.0, 60.0}) {
        pathCurve(cr, {{x - 5, 44}, {x - 2, 47}, {x + 2, 47}, {x + 5, 44}});
    }
    cairo_move_to(cr, 50, 46);
    cairo_line_to(cr, 47, 56);
    cairo_line_to(cr, 52, 57);
    // Inks both eyelids and the nose at once, as the curves in the loop above were left in the
    // path on purpose for this call.
    p.line(p.lw * 0.7);
}

// Draws three frames from back to front and then a small picture. Every canvas is made in its own
// turned space whose origin is its lower left corner, so it tips about the point where it touches
// the floor.
void canvasStack(const Pen& p) {
    cairo_t* cr = p.cr;
    static constexpr const char* kBacks[] = {"#E6D7BE", "#EFE4D0", "#F6EEDF"};
    // Canvases leaning on each other, their backs and one picture out.
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 10 + i * 14, p.h - 4);
        // The lean eases from -0.12 through -0.07 to -0.02 while the canvases step 14 to the right
        // and lose 10 in height and 6 in width. Negative angles tip the top to the left, because
        // cairo's positive turn is clockwise when y points down.
        cairo_rotate(cr, -0.12 + i * 0.05);
        rrect(cr, 0, -(p.h - 14 - i * 10), 70 - i * 6, p.h - 14 - i * 10, 2);
        p.paint(hex(kBacks[i]), 35, -p.h / 2, 40);
        // The wooden frame is inset by 6 on all sides. For the first canvas the width drops from
        // 70 to 58 and the height from p.h - 14 to p.h - 26, with the lower edge at -6. Change the
        // outer size and these figures must follow.
        rrect(cr, 6, -(p.h - 20 - i * 10), 58 - i * 6, p.h - 26 - i * 10, 1);
        stroke(cr, hex("#C8995F"), p.lw * 1.4);
        cairo_restore(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, 50, p.h - 4);
    // The opposite sign from the frames behind, so this picture leans to the right. Its origin is
    // again the lower left corner, at x = 50.
    cairo_rotate(cr, 0.1);
    rrect(cr, 0, -56, 44, 56, 2);
    p.paint(hex("#F3B7A8"), 22, -28, 26);
    pathEllipse(cr, 22, -26, 12, 14);
    fill(cr, hex("#F8D27A"));
    cairo_restore(cr);
}

// Puts the legs down first and drops the sheet over them, so their tops at y = 50 vanish and only
// the feet show below the hem.
void drapedStool(const Pen& p) {
    cairo_t* cr = p.cr;
    for (double x : {22.0, 78.0}) {
        // Splays each leg away from the centre: 22 goes to 14 and 78 goes to 86.
        pathLine(cr, x, 50, x + (x < 50 ? -8 : 8), p.h - 4);
        inkedLine(p, hex("#A9835F"), p.lw * 1.6);
    }
    // A dust sheet over the seat, falling in folds.
    cairo_move_to(cr, 16, 20);
    cairo_curve_to(cr, 30, 6, 70, 6, 84, 20);
    cairo_curve_to(cr, 96, 50, 92, 70, 98, p.h * 0.78);
    // From here the outline returns leftwards along the hem. The control points swing between
    // about 0.72 and 0.84 of the height, which gives the uneven falls of the cloth. The last curve
    // climbs back to the starting point at 16, 20.
    cairo_curve_to(cr, 84, p.h * 0.72, 76, p.h * 0.82, 64, p.h * 0.74);
    cairo_curve_to(cr, 52, p.h * 0.84, 42, p.h * 0.72, 30, p.h * 0.8);
    cairo_curve_to(cr, 20, p.h * 0.72, 10, p.h * 0.8, 2, p.h * 0.74);
    cairo_curve_to(cr, 6, 60, 4, 40, 16, 20);
    p.paint(hex("#F2EDE3"), 50, 40, 55);
    // Fold lines bend 4 units left and then 4 right, and end at 0.74 of the height, near the hem.
    // They are one path, stroked once after the loop.
    for (double x : {30.0, 52.0, 72.0}) {
        pathCurve(cr, {{x, 22}, {x - 4, 50}, {x + 4, 70}, {x, p.h * 0.74}});
    }
    stroke(cr, hex("#D6CDBE"), p.lw);
    pathEllipse(cr, 70, 40, 8, 5);
    fill(cr, hex("#E5584F", 0.7));
}

// Draws the boxes in the order of the list, so the third, which stands on the first, comes last
// and covers its neighbours.
void parcelPile(const Pen& p) {
    cairo_t* cr = p.cr;
    // One parcel: left, top, width and height, with its colour. The third one's lower edge, p.h -
    // 84 + 36 = p.h - 48, is the top of the first, so changing either box means moving the other.
    struct Box {
        double x, y, w, h;
        const char* c;
    };
    const Box boxes[] = {{4, p.h - 48, 56, 44, "#D9A86C"},
                         {58, p.h - 38, 38, 34, "#E5BE8A"},
                         {16, p.h - 84, 44, 36, "#CFA06A"}};
    for (const Box& b : boxes) {
        rrect(cr, b.x, b.y, b.w, b.h, 2);
        p.paint(hex(b.c), b.x + b.w / 2, b.y + b.h / 2, b.w * 0.6);
        // String tied both ways.
        pathLine(cr, b.x + b.w / 2, b.y, b.x + b.w / 2, b.y + b.h);
        pathLine(cr, b.x, b.y + b.h / 2, b.x + b.w, b.y + b.h / 2);
        stroke(cr, hex("#F4EEE0"), p.lw * 0.9);
        // The label's size follows the box, 0.32 of its width and 0.3 of its height, so it stays
        // in the upper left quarter, clear of the string that crosses at the middle.
        rrect(cr, b.x + 4, b.y + 4, b.w * 0.32, b.h * 0.3, 1);
        fill(cr, hex("#FBF6EC"));
    }
    // A stamp and a bow on the top one.
    rrect(cr, 48, p.h - 80, 8, 8, 1);
    fill(cr, hex("#E5584F"));
    // Two loops tilted in opposite directions sit 6 units to either side of x = 38, the middle of
    // the top box, 16 + 44 / 2, where its upright string runs.
    pathEllipse(cr, 32, p.h - 86, 7, 4, -0.5);
    pathEllipse(cr, 44, p.h - 86, 7, 4, 0.5);
    p.flat(hex("#F4EEE0"));
}

// Draws the body, the gathered neck, the tie over the join, and then the letter and the stripe.
// The stripe is partly transparent, so the sack's shading stays visible under it.
void mailSack(const Pen& p) {
    cairo_t* cr = p.cr;
    // A full canvas sack, tied at the neck.
    pathCurvedBand(cr, {{36, 22}, {6, 40}, {0, p.h - 20}, {14, p.h - 4}},
                   {{86, p.h - 4}, {100, p.h - 20}, {94, 40}, {64, 22}});
    p.paint(hex("#CDBB98"), 46, p.h * 0.6, 55);
    cairo_move_to(cr, 36, 22);
    cairo_curve_to(cr, 30, 8, 40, 2, 46, 10);
    cairo_curve_to(cr, 52, 0, 64, 6, 64, 22);
    cairo_close_path(cr);
    p.flat(hex("#C2AE88"));
    rrect(cr, 34, 18, 32, 8, 4);
    p.flat(hex("#8E6B4C"));
    // Letters peeping out and a stencilled stripe.
    cairo_save(cr);
    // Moves the origin to the sack's mouth and turns there, so the letter is written as an upright
    // rectangle about its own middle and tilts left by 0.4 radians.
    cairo_translate(cr, 40, 12);
    cairo_rotate(cr, -0.4);
    rrect(cr, -8, -10, 16, 11, 1);
    p.flat(hex("#FBF6EC"));
    cairo_restore(cr);
    cairo_rectangle(cr, 14, p.h * 0.58, 72, 10);
    fill(cr, hex("#5F86C2", 0.85));
}

// Works from the lower tray to the upper, and within a tray from the letters to the front panel,
// so that panels hide the feet of the letters standing in them.
void letterTray(const Pen& p) {
    cairo_t* cr = p.cr;
    static constexpr const char* kEnvelopes[] = {"#FBF6EC", "#F6E2B8", "#DDEAF6", "#F3D3D9"};
    // Two wire trays, letters standing in them.
    for (int t = 0; t < 2; ++t) {
        // The second tray sits 34 units above the first. The untilted letters rise to 32 above
        // their tray's bottom, so they just fit below the next one; the corners that tilting lifts
        // higher are covered by the upper tray, drawn afterwards.
        const double bottom = p.h - 4 - t * 34;
        for (int k = 0; k < 5; ++k) {
            cairo_save(cr);
            cairo_translate(cr, 14 + k * 15, bottom - 6);
            cairo_rotate(cr, -0.2 + k * 0.09);
            rrect(cr, 0, -26, 22, 26, 2);
            // Adding t shifts the colours by one between trays, so letters above each other
            // differ. The fifth letter of the lower tray wraps round to the first colour.
            p.flat(hex(kEnvelopes[(k + t) % 4]));
            cairo_move_to(cr, 0, -26);
            cairo_line_to(cr, 11, -16);
            cairo_line_to(cr, 22, -26);
            stroke(cr, hex("#C9BBA6"), p.lw * 0.6);
            cairo_restore(cr);
        }
        // Painted after the letters: they stand at bottom - 6 and the panel reaches up to bottom -
        // 14, so it covers their lowest 8 units.
        rrect(cr, 4, bottom - 14, 92, 14, 3);
        p.paint(hex("#B8924F"), 50, bottom - 7, 40);
    }
    for (double x : {8.0, 92.0}) {
        pathLine(cr, x, p.h - 4, x, p.h - 44);
        p.line(p.lw * 1.2);
    }
}

// Base and stem come first, then the dial over the stem, then the pan and its letter. Heights here
// are mostly fractions of p.h, but the dial's radius stays 22 at any height.
void postalScale(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color brass = hex("#D9B45A");
    rrect(cr, 14, p.h - 16, 72, 12, 4);
    p.paint(brass.darker(0.15), 50, p.h - 10, 36);
    rrect(cr, 44, p.h * 0.38, 12, p.h * 0.6 - 16, 3);
    p.paint(brass, 50, p.h * 0.6, 20);
    // The dial.
    pathEllipse(cr, 50, p.h * 0.5, 22, 22);
    p.paint(hex("#FBF6EC"), 50, p.h * 0.5, 22);
    for (int k = 0; k < 9; ++k) {
        // Nine marks spread over 1.4 pi, from 0.8 pi at the lower left, over the top, to 2.2 pi at
        // the lower right. The fifth, k = 4, gives 1.5 pi, which is straight up with y pointing
        // down. They lie between radii 17 and 20, inside the dial's edge at 22.
        const double a = kPi * (0.8 + k * 0.175);
        pathLine(cr, 50 + 17 * std::cos(a), p.h * 0.5 + 17 * std::sin(a), 50 + 20 * std::cos(a),
                 p.h * 0.5 + 20 * std::sin(a));
    }
    p.line(p.lw * 0.6);
    pathLine(cr, 50, p.h * 0.5, 62, p.h * 0.5 - 10);
    stroke(cr, hex("#E5584F"), p.lw);
    // The pan, and a letter on it.
    pathEllipse(cr, 50, p.h * 0.26, 44, 7);
    p.paint(brass.lighter(0.1), 50, p.h * 0.26, 44);
    // The letter is turned about a point just above the pan's middle, with its lower edge on the
    // origin, so it appears to rest there at a slight slant.
    cairo_save(cr);
    cairo_translate(cr, 50, p.h * 0.24);
    cairo_rotate(cr, -0.08);
    rrect(cr, -24, -14, 48, 14, 2);
    p.flat(hex("#F6E2B8"));
    cairo_restore(cr);
}

}  // namespace content::assetgen

namespace content::assetgen {
namespace {

// Shared by the crate and the barrow. The fruit is slightly flattened, 0.92 of its width, and the
// stalk runs from 0.8 to 1.3 radii above the centre, leaning right. The stalk is drawn last, and
// the caller decides by call order which apple lies in front.
void apple(const Pen& p, double x, double y, double r, const Color& c) {
    pathEllipse(p.cr, x, y, r, r * 0.92);
    p.paint(c, x, y, r);
    pathLine(p.cr, x, y - r * 0.8, x + r * 0.2, y - r * 1.3);
    p.line(p.lw * 0.8);
}

}  // namespace

// Heaps the apples first and sets the crate in front of them. The crate's top at y = 26 cuts
// across the lower row, so only the upper parts show and the fruit seems to lie inside.
void appleCrate(const Pen& p) {
    cairo_t* cr = p.cr;
    // Apples heaped over the rim of a slatted crate.
    const Color reds[] = {hex("#E5584F"), hex("#F07A5A"), hex("#D94A4A"), hex("#B8D46A")};
    for (int k = 0; k < 6; ++k) {
        // Six apples from x = 14 to 86.5, with every second one 4 lower. At a radius of 9 and a
        // step of 14.5 they overlap, so the back of the crate does not show between them.
        apple(p, 14 + k * 14.5, 24 + (k % 2) * 4, 9, reds[k % 4]);
    }
    for (int k = 0; k < 3; ++k) {
        // Three more at y = 14, drawn after the first row and so in front of it. Starting one
        // further on in the colour list keeps them from repeating the row's beginning.
        apple(p, 30 + k * 20, 14, 9, reds[(k + 1) % 4]);
    }
    rrect(cr, 4, 26, 92, p.h - 30, 3);
    p.paint(hex("#D6A872"), 50, 50, 50);
    // Board lines start at the rim and come every 14 units until 8 above the bottom, so a taller
    // crate gets more boards, not wider ones.
    for (double y = 26; y < p.h - 8; y += 14) {
        pathLine(cr, 4, y, 96, y);
    }
    stroke(cr, hex("#B8875A"), p.lw);
    for (double x : {4.0, 88.0}) {
        rrect(cr, x, 26, 8, p.h - 30, 2);
        p.flat(hex("#C49462"));
    }
    rrect(cr, 36, 40, 28, 12, 2);
    fill(cr, hex("#F4E8D2"));
}

// Draws the rungs before the rails, so the rails cover the rungs' ends. Both are stroked twice,
// broad in ink and then narrower in wood, which leaves a dark edge: 0.8 line widths a side for
// rungs, 0.9 for rails.
void orchardLadder(const Pen& p) {
    cairo_t* cr = p.cr;
    // A picking ladder: two rails closing towards the top, and a leaf-strewn rung or two.
    const Color wood = hex("#C8995F");
    pathLine(cr, 36, 4, 10, p.h - 4);
    pathLine(cr, 64, 4, 90, p.h - 4);
    // Keeps a copy of the rails for two later strokes and then clears them from the context.
    // Without the clearing, the rails would be stroked together with the rungs. The copy belongs
    // to this function and must be destroyed after its last use.
    cairo_path_t* rails = cairo_copy_path(cr);
    cairo_new_path(cr);
    for (double y = 22; y < p.h - 12; y += 26) {
        // Follows the rails' slope, which spreads 26 units from top to bottom. Halfway down, t =
        // 0.5 and the rung goes from 23 to 77. The rails really start at 4 and end at p.h - 4, so
        // this is a close fit and the broad rails hide the difference.
        const double t = y / p.h;
        pathLine(cr, 36 - 26 * t, y, 64 + 26 * t, y);
    }
    stroke(cr, p.ink, p.lw * 3.6);
    // The same loop again, because stroking the ink used up the rungs. Start, end and step must
    // match the first loop, or the wood would miss its dark edges.
    for (double y = 22; y < p.h - 12; y += 26) {
        const double t = y / p.h;
        pathLine(cr, 36 - 26 * t, y, 64 + 26 * t, y);
    }
    stroke(cr, wood.lighter(0.1), p.lw * 2);
    cairo_append_path(cr, rails);
    stroke(cr, p.ink, p.lw * 5);
    // The copied path is appended a second time, as the ink stroke consumed the first one. It can
    // be reused until it is destroyed.
    cairo_append_path(cr, rails);
    stroke(cr, wood, p.lw * 3.2);
    cairo_path_destroy(rails);
    // A basket hung on a rung.
    cairo_move_to(cr, 30, p.h * 0.42);
    cairo_curve_to(cr, 30, p.h * 0.52, 70, p.h * 0.52, 70, p.h * 0.42);
    cairo_close_path(cr);
    p.paint(hex("#D59A5A"), 50, p.h * 0.46, 24);
}

// Draws handle and legs, the wheel, the apples and finally the tray, which hides the lower part of
// the fruit and the upper ends of the sticks.
void orchardBarrow(const Pen& p) {
    cairo_t* cr = p.cr;
    pathLine(cr, 70, 50, 100, 30);
    pathLine(cr, 40, 56, 30, p.h - 6);
    pathLine(cr, 62, 56, 66, p.h - 6);
    stroke(cr, p.ink, p.lw * 3.4);
    // Only the handle is drawn again in a narrower wood colour. The two legs keep the plain ink
    // stroke from the line before.
    pathLine(cr, 70, 50, 100, 30);
    stroke(cr, hex("#B98A63"), p.lw * 1.8);
    pathEllipse(cr, 20, p.h - 20, 18, 18);
    p.paint(hex("#5E6678"), 20, p.h - 20, 18);
    pathEllipse(cr, 20, p.h - 20, 6, 6);
    p.flat(hex("#C9CDD6"));
    // The tray, full of apples.
    for (int k = 0; k < 5; ++k) {
        // Centres alternate between y = 26 and 22, and the tray's rim lies at 24, so roughly the
        // upper half of each apple stays visible. Odd ones are green and sit higher.
        apple(p, 16 + k * 12, 26 - (k % 2) * 4, 8, k % 2 == 0 ? hex("#E5584F") : hex("#B8D46A"));
    }
    pathPolygon(cr, {{2, 24}, {78, 24}, {70, 58}, {16, 58}});
    p.paint(hex("#6FA3C9"), 40, 40, 40);
}

// Builds from the post outwards: sleeves, coat, head, then hat. The coat's hem is fixed at y =
// 140, while the post ends at p.h - 4, so the post shows underneath only if p.h is more than 144.
void scarecrow(const Pen& p) {
    cairo_t* cr = p.cr;
    rrect(cr, 46, 40, 8, p.h - 44, 3);
    p.flat(hex("#A9835F"));
    // Arms out along the cross-bar, straw at the cuffs.
    rrect(cr, 4, 62, 92, 14, 6);
    p.paint(hex("#7FA8D0"), 50, 68, 44);
    for (double x : {4.0, 96.0}) {
        // Three straws per cuff leave one point at y = 70 and end at 63, 70 and 77, always 6 units
        // outwards from the sleeve.
        for (int k = -1; k <= 1; ++k) {
            pathLine(cr, x, 70, x + (x < 50 ? -6 : 6), 70 + k * 7);
        }
    }
    stroke(cr, hex("#E9C76A"), p.lw * 1.2);
    // The coat with its patch.
    pathPolygon(cr, {{28, 62}, {72, 62}, {78, 140}, {22, 140}});
    p.paint(hex("#7FA8D0"), 50, 96, 40);
    rrect(cr, 52, 96, 16, 16, 2);
    p.flat(hex("#E5A25A"));
    // A sack head, stitched face, a hat.
    pathEllipse(cr, 50, 42, 18, 20);
    p.paint(hex("#E6CFA0"), 48, 40, 20);
    for (double x : {43.0, 57.0}) {
        pathEllipse(cr, x, 40, 2.5, 2.5);
        fill(cr, p.ink);
    }
    pathCurve(cr, {{42, 50}, {46, 54}, {54, 54}, {58, 50}});
    p.line(p.lw * 0.7);
    pathEllipse(cr, 50, 24, 30, 6);
    p.flat(hex("#B8875A"));
    rrect(cr, 36, 6, 28, 18, 6);
    p.flat(hex("#B8875A"));
    cairo_rectangle(cr, 36, 16, 28, 5);
    fill(cr, hex("#E5584F"));
}

// Places the stand's legs behind the wheel; both start at the wheel's centre, so the wheel hides
// where they meet.
void fireHose(const Pen& p) {
    cairo_t* cr = p.cr;
    // A wheel of flat hose on a red stand, the nozzle hanging.
    for (double x : {16.0, 84.0}) {
        pathLine(cr, 50, 46, x, p.h - 6);
        p.line(p.lw * 3.4);
        // Repeats the line just inked, now narrower and red. The first stroke used up the path, so
        // it has to be built anew.
        pathLine(cr, 50, 46, x, p.h - 6);
        stroke(cr, hex("#D9463F"), p.lw * 2);
    }
    pathEllipse(cr, 50, 46, 40, 40);
    p.paint(hex("#F0E2C0"), 50, 46, 40);
    // Gives rings at radii 34, 28, 22 and 16; 10 is excluded, which leaves room for the hub of
    // radius 8. Each ring opens a new sub-path, as otherwise a line would link it to the one
    // before.
    for (double r = 34; r > 10; r -= 6) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 50, 46, r, 0, 2 * kPi);
    }
    stroke(cr, hex("#D2BF96"), p.lw * 0.8);
    pathEllipse(cr, 50, 46, 8, 8);
    p.flat(hex("#D9463F"));
    pathCurve(cr, {{88, 50}, {96, 70}, {90, 80}, {94, p.h - 22}});
    inkedLine(p, hex("#F0E2C0"), p.lw * 1.6);
    rrect(cr, 88, p.h - 24, 10, 16, 3);
    p.flat(hex("#D9B45A"));
}

// The whole prop is measured from the bottom, so extra height only adds empty space above. Jacket,
// stripe, brim, dome, ridge and badge follow in that order.
void fireHelmet(const Pen& p) {
    cairo_t* cr = p.cr;
    // A helmet with its long back brim, on a folded jacket.
    rrect(cr, 8, p.h - 28, 84, 24, 8);
    p.paint(hex("#C9A66A"), 50, p.h - 16, 44);
    cairo_rectangle(cr, 8, p.h - 20, 84, 6);
    fill(cr, hex("#F2E26A"));
    pathEllipse(cr, 50, p.h - 30, 46, 8);
    p.flat(hex("#D9463F").darker(0.1));
    cairo_new_sub_path(cr);
    // From pi to 2 pi the arc passes over the top, because y points down. Centre p.h - 32 and
    // radius 30 put the crown at p.h - 62, the point where the ridge line below starts.
    cairo_arc(cr, 50, p.h - 32, 30, kPi, 2 * kPi);
    cairo_close_path(cr);
    p.paint(hex("#D9463F"), 44, p.h - 46, 30);
    pathLine(cr, 50, p.h - 62, 50, p.h - 34);
    stroke(cr, hex("#B8332E"), p.lw * 1.4);
    pathStar(cr, 50, p.h - 44, 9, 4, 6);
    p.flat(hex("#E9C76A"));
}

// Draws the same boot twice, the second 42 to the right and in front. Only its top, stripe and
// cuff are 6 lower; both soles rest on p.h - 4.
void fireBoots(const Pen& p) {
    cairo_t* cr = p.cr;
    for (int k = 0; k < 2; ++k) {
        const double x = 8 + k * 42;
        cairo_move_to(cr, x, 10 + k * 6);
        cairo_line_to(cr, x + 32, 10 + k * 6);
        cairo_line_to(cr, x + 34, p.h - 22);
        // Rounds the toe, which bulges past the shaft's width of about 32 and slips under the
        // second boot when that is drawn. The cuff comes last to cover the shaft's open top edge.
        cairo_curve_to(cr, x + 48, p.h - 22, x + 50, p.h - 6, x + 44, p.h - 4);
        cairo_line_to(cr, x - 2, p.h - 4);
        cairo_close_path(cr);
        p.paint(hex("#3F4656"), x + 16, p.h / 2, 34);
        cairo_rectangle(cr, x + 1, 36 + k * 6, 32, 8);
        fill(cr, hex("#F2E26A"));
        rrect(cr, x - 2, 6 + k * 6, 38, 10, 4);
        p.flat(hex("#545C6E"));
    }
}

// The cylinder stretches with p.h, but its label, heart and hose end are fixed from the top, the
// lowest at y = 110. The corner radius of 24 on a width of 56 makes the shoulders almost a full
// dome.
void extinguisher(const Pen& p) {
    cairo_t* cr = p.cr;
    rrect(cr, 22, 30, 56, p.h - 34, 24);
    p.paint(hex("#D9463F"), 46, p.h / 2, 40);
    rrect(cr, 30, 70, 40, 40, 4);
    p.flat(hex("#FBF6EC"));
    pathHeart(cr, 50, 88, 8);
    fill(cr, hex("#D9463F"));
    rrect(cr, 38, 14, 24, 20, 4);
    p.flat(hex("#5E6678"));
    pathLine(cr, 40, 12, 70, 4);
    p.line(p.lw * 2);
    pathCurve(cr, {{60, 22}, {96, 24}, {94, 80}, {84, 110}});
    inkedLine(p, hex("#3F4656"), p.lw * 1.4);
}

// The cone narrows from 16 to 84 at the foot to 40 to 60 at the tip, over a height of p.h - 22.
// The stripes are computed from these same figures, so they must be changed together.
void trafficCone(const Pen& p) {
    cairo_t* cr = p.cr;
    rrect(cr, 4, p.h - 16, 92, 12, 3);
    p.flat(hex("#E56A3A"));
    pathPolygon(cr, {{40, 6}, {60, 6}, {84, p.h - 16}, {16, p.h - 16}});
    p.paint(hex("#F2804A"), 44, p.h / 2, 45);
    for (double t : {0.3, 0.6}) {
        const double y = 6 + t * (p.h - 22);
        // The edges move out by 24 over the cone's full height, so at fraction t they lie at 40 -
        // 24t and 60 + 24t. For t = 0.3 the band goes from 32.8 to 67.2 at the top and from 30.4
        // to 69.6 a tenth further down, flush with the sides.
        pathPolygon(cr, {{40 - 24 * t, y},
                         {60 + 24 * t, y},
                         {60 + 24 * (t + 0.1), y + 0.1 * (p.h - 22)},
                         {40 - 24 * (t + 0.1), y + 0.1 * (p.h - 22)}});
    }
    fill(cr, hex("#FBF6EC"));
}

// Stacks the balls from the ground up. The lowest hangs from p.h with its top at p.h - 76; the
// middle one is fixed and ends at 112. They touch only while p.h is at most 188.
void rinkSnowman(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color snow = hex("#F7FAFC");
    pathEllipse(cr, 50, p.h - 40, 44, 36);
    p.paint(snow, 44, p.h - 50, 44);
    pathEllipse(cr, 50, 84, 32, 28);
    p.paint(snow, 44, 76, 32);
    pathEllipse(cr, 50, 38, 22, 21);
    p.paint(snow, 44, 32, 22);
    // A knitted scarf, coal eyes and buttons, a carrot nose, a bucket hat.
    rrect(cr, 28, 54, 44, 12, 6);
    p.flat(hex("#E5584F"));
    rrect(cr, 56, 58, 12, 32, 4);
    p.flat(hex("#E5584F"));
    // The first two buttons sit on the fixed middle ball and the third on the lowest, so it has to
    // move with p.h. All three values are doubles, which the list needs to have a single element
    // type.
    for (double y : {78.0, 96.0, p.h - 50}) {
        pathEllipse(cr, 44, y, 3.5, 3.5);
        fill(cr, p.ink);
    }
    for (double x : {42.0, 58.0}) {
        pathEllipse(cr, x, 34, 3, 3);
        fill(cr, p.ink);
    }
    pathPolygon(cr, {{50, 40}, {70, 44}, {50, 46}});
    p.flat(hex("#F2954A"));
    pathEllipse(cr, 50, 22, 22, 5);
    p.flat(hex("#5F86C2"));
    // The hat's crown is painted after its brim and ends at 21, so it covers the back half of the
    // brim at 22 and seems to stand on it.
    pathPolygon(cr, {{36, 21}, {39, 4}, {61, 4}, {64, 21}});
    p.paint(hex("#7FA8D0"), 50, 12, 16);
    // Stick arms.
    pathLine(cr, 20, 80, 2, 58);
    pathLine(cr, 80, 80, 98, 64);
    inkedLine(p, hex("#9C7A5E"), p.lw * 0.9);
}

// Everything but the rope's far end, fixed at y = 4, is measured from the bottom. Runner and posts
// come before the seat, which covers the posts' tops.
void woodenSled(const Pen& p) {
    cairo_t* cr = p.cr;
    // Curled runners under a slatted seat, a rope to pull it by.
    cairo_move_to(cr, 6, p.h - 10);
    cairo_line_to(cr, 86, p.h - 10);
    cairo_curve_to(cr, 100, p.h - 10, 100, p.h - 34, 88, p.h - 34);
    inkedLine(p, hex("#D9463F"), p.lw * 1.6);
    for (double x : {22.0, 70.0}) {
        pathLine(cr, x, p.h - 12, x, p.h - 30);
        p.line(p.lw * 1.6);
    }
    rrect(cr, 4, p.h - 40, 86, 12, 3);
    p.paint(hex("#D6A872"), 46, p.h - 34, 44);
    // Marks the gaps between the boards at 18, 36, 54 and 72. The loop stops short of 90, the
    // seat's right end.
    for (double x = 18; x < 90; x += 18) {
        pathLine(cr, x, p.h - 40, x, p.h - 28);
    }
    stroke(cr, hex("#B8875A"), p.lw * 0.7);
    // A folded blanket on it.
    rrect(cr, 16, p.h - 56, 50, 18, 6);
    p.paint(hex("#7FA8D0"), 40, p.h - 48, 26);
    pathLine(cr, 16, p.h - 48, 66, p.h - 48);
    stroke(cr, hex("#FBF6EC"), p.lw);
    pathCurve(cr, {{88, p.h - 34}, {96, p.h - 60}, {70, p.h - 70}, {76, 4}});
    inkedLine(p, hex("#E2C48E"), p.lw);
}

// Draws one skate completely, boot, laces, blade and posts, before the second, which stands 36 to
// the right and 8 lower at the top and so hides part of the first.
void rinkSkates(const Pen& p) {
    cairo_t* cr = p.cr;
    // A pair of white skates tied together by the laces, one stood behind the other.
    for (int k = 0; k < 2; ++k) {
        const double x = 6 + k * 36, top = 14 + k * 8;
        cairo_move_to(cr, x + 4, top);
        cairo_line_to(cr, x + 30, top);
        cairo_line_to(cr, x + 32, p.h - 34);
        cairo_curve_to(cr, x + 52, p.h - 34, x + 56, p.h - 20, x + 52, p.h - 16);
        cairo_line_to(cr, x, p.h - 16);
        cairo_close_path(cr);
        p.paint(hex("#F7FAFC"), x + 20, p.h / 2, 34);
        // Adds a lace every 10 units from just under the top until the boot widens into the foot
        // at p.h - 34. The number of laces follows the height.
        for (double y = top + 10; y < p.h - 36; y += 10) {
            pathLine(cr, x + 24, y, x + 32, y + 4);
        }
        stroke(cr, hex("#E5584F"), p.lw * 0.8);
        cairo_move_to(cr, x - 2, p.h - 6);
        cairo_line_to(cr, x + 56, p.h - 6);
        cairo_curve_to(cr, x + 60, p.h - 6, x + 60, p.h - 12, x + 56, p.h - 12);
        inkedLine(p, hex("#C9CDD6"), p.lw * 1.2);
        for (double bx : {x + 6, x + 44}) {
            pathLine(cr, bx, p.h - 16, bx, p.h - 8);
            p.line(p.lw * 1.2);
        }
    }
    // The shared lace runs from 30, 14 to 66, 22, which is 24 units in from the left of each
    // skate, at the level of its top. If the loop's offsets of 36 and 8 change, these points must
    // change too.
    pathCurve(cr, {{30, 14}, {40, 0}, {60, 0}, {66, 22}});
    inkedLine(p, hex("#E5584F"), p.lw * 0.6);
}

// Lays four tiers from the bottom up, each over the tip of the one below and a little lighter. The
// trunk is drawn first and disappears under the lowest tier.
void rinkFir(const Pen& p) {
    cairo_t* cr = p.cr;
    rrect(cr, 42, p.h - 30, 16, 26, 4);
    p.flat(hex("#9C7A5E"));
    for (int i = 0; i < 4; ++i) {
        // The tiers are taller than the steps between them, so they overlap by about half. With
        // p.h = 140, a step is about 21.7 and a tier 46.2; the last base lies near 50.8 and its
        // tip near 4.6, before smoothing.
        const double base = p.h - 24 - i * (p.h - 40) / 4.6;
        const double half = 48 - i * 9;
        Polygon tri = {{50 - half, base}, {50, base - (p.h - 30) * 0.42}, {50 + half, base}};
        pathPolygon(cr, smooth(tri, 3));
        p.paint(hex("#5E9E7A").lighter(0.06 * i), 46, base - 30, half);
        // Snow lying along the tier.
        pathCurve(cr, {{50 - half + 8, base - 4},
                       {40, base - 14},
                       {60, base - 14},
                       {50 + half - 8, base - 4}});
        inkedLine(p, hex("#F7FAFC"), p.lw * 1.4);
    }
}

}  // namespace content::assetgen

namespace content::assetgen {

// Rings are inked before the sun and planets, so they seem to pass behind them. The column starts
// at 50, the sun's centre, and is hidden there by the sun.
void orrery(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color brass = hex("#D9B45A");
    pathEllipse(cr, 50, p.h - 10, 30, 7);
    p.paint(brass.darker(0.2), 50, p.h - 10, 30);
    rrect(cr, 46, 50, 8, p.h - 60, 3);
    p.flat(brass);
    // Rings the planets ride on, round a bright sun.
    for (double r : {40.0, 28.0}) {
        pathEllipse(cr, 50, 50, r, r * 0.32, -0.15);
        inkedLine(p, brass.lighter(0.1), p.lw * 0.7);
    }
    pathEllipse(cr, 50, 50, 12, 12);
    p.paint(hex("#F8C04A"), 48, 48, 12);
    // Each row holds x, y, radius and a colour index. The index is stored as a double like its
    // neighbours, hence the cast when it is used; it must stay within the four colours.
    const double planets[][4] = {{88, 46, 6, 0}, {24, 58, 7, 1}, {70, 60, 5, 2}, {30, 42, 4, 3}};
    static constexpr const char* kPlanets[] = {"#7FB8E0", "#E58A6A", "#9ED08F", "#C9B3F0"};
    for (const auto& pl : planets) {
        pathEllipse(cr, pl[0], pl[1], pl[2], pl[2]);
        p.paint(hex(kPlanets[static_cast<int>(pl[3])]), pl[0], pl[1], pl[2]);
    }
}

// Draws the rolls and then the tub over their lower ends. The rolls spread from a tilt of -0.3 to
// 0.3 and turn about points 30 above the bottom, inside the tub.
void chartRolls(const Pen& p) {
    cairo_t* cr = p.cr;
    // Rolled star charts standing in a tub.
    static constexpr const char* kPapers[] = {"#F6EEDF", "#EFE2C6", "#E6EEF6", "#F3E6D2"};
    for (int k = 0; k < 6; ++k) {
        const double x = 16 + k * 12, a = -0.3 + k * 0.12;
        cairo_save(cr);
        cairo_translate(cr, x, p.h - 30);
        cairo_rotate(cr, a);
        // Odd rolls slide down 10 units as a whole instead of getting shorter, so their lower ends
        // reach p.h - 20. The tub covers from p.h - 44 to p.h - 4 and hides the difference. The
        // darker mouth below uses the same offset, so it stays on the roll's end.
        rrect(cr, -6, -(p.h - 40) + (k % 2) * 10, 12, p.h - 40, 5);
        p.flat(hex(kPapers[k % 4]));
        pathEllipse(cr, 0, -(p.h - 40) + (k % 2) * 10, 6, 3);
        p.flat(hex(kPapers[k % 4]).darker(0.1));
        cairo_restore(cr);
    }
    pathPolygon(cr, {{10, p.h - 44}, {90, p.h - 44}, {84, p.h - 4}, {16, p.h - 4}});
    p.paint(hex("#5F6E9C"), 50, p.h - 24, 40);
    for (double y : {p.h - 36, p.h - 14}) {
        pathLine(cr, 12, y, 88, y);
    }
    stroke(cr, hex("#D9B45A"), p.lw * 1.2);
    pathStar(cr, 50, p.h - 25, 6, 2.5, 5);
    fill(cr, hex("#F8E6A0"));
}

// Tube and legs share one pivot at 0.42 of the height. The legs come first, and the joint is drawn
// last, after the turn is undone, so it covers the place where they meet.
void tripodScope(const Pen& p) {
    cairo_t* cr = p.cr;
    const double top = p.h * 0.42;
    for (double x : {10.0, 50.0, 90.0}) {
        pathLine(cr, 50, top, x, p.h - 4);
        inkedLine(p, hex("#A9835F"), p.lw * 1.2);
    }
    // The tube, pointing up at the slit.
    cairo_save(cr);
    cairo_translate(cr, 50, top);
    // Turns about 52 degrees anticlockwise on screen. The tube is written lying flat: the positive
    // end with the wide collar goes to the upper right, the eyepiece at -38 to the lower left.
    cairo_rotate(cr, -0.9);
    rrect(cr, -30, -10, 96, 20, 8);
    p.paint(hex("#EDE6D6"), 10, -4, 46);
    rrect(cr, 56, -13, 14, 26, 4);
    p.flat(hex("#D9B45A"));
    rrect(cr, -38, -6, 10, 12, 3);
    p.flat(hex("#D9B45A"));
    cairo_restore(cr);
    pathEllipse(cr, 50, top, 7, 7);
    p.flat(hex("#5E6678"));
}

// The glow goes under the lamp, so only the part beyond the body shows, as a pale halo. The stars
// are laid on top in a light colour; they are shapes, not real holes.
void starLamp(const Pen& p) {
    cairo_t* cr = p.cr;
    // A brass lamp pierced with stars, lit from within.
    pathEllipse(cr, 50, p.h * 0.48, 46, 46);
    fill(cr, hex("#FFE9A8", 0.35));
    rrect(cr, 24, 24, 52, p.h - 44, 18);
    p.paint(hex("#D9B45A"), 44, p.h * 0.45, 34);
    // Mixed units: x is in pen units, but y is a fraction of p.h, so the stars spread out along a
    // taller lamp without changing size.
    const double pts[][2] = {{38, 0.32}, {60, 0.38}, {46, 0.5}, {64, 0.6}, {36, 0.66}};
    for (const auto& s : pts) {
        pathStar(cr, s[0], p.h * s[1], 6, 2.6, 5);
        fill(cr, hex("#FFF6C8"));
    }
    rrect(cr, 18, p.h - 22, 64, 18, 6);
    p.flat(hex("#A9843E"));
    pathPolygon(cr, {{34, 26}, {50, 6}, {66, 26}});
    p.flat(hex("#A9843E"));
}

// Piles a case of 0.42 of the height on one that fills the rest, and adds straps, labels and
// clasps.
void carriageSuitcase(const Pen& p) {
    cairo_t* cr = p.cr;
    // Two cases stacked, strapped, with travel labels.
    rrect(cr, 30, 8, 40, 14, 6);
    p.line(p.lw * 2.6);
    rrect(cr, 4, 20, 92, p.h * 0.42, 8);
    p.paint(hex("#B86A4E"), 50, 40, 50);
    // The lower case begins where the upper ends, at 20 + 0.42 p.h. Taking that much and 4 more
    // from p.h leaves its foot at p.h - 4 at any height, so the 0.42 must be the same in all
    // places.
    rrect(cr, 10, 20 + p.h * 0.42, 80, p.h - 24 - p.h * 0.42, 8);
    p.paint(hex("#6F8FB0"), 50, p.h * 0.7, 46);
    for (double x : {26.0, 74.0}) {
        pathLine(cr, x, 20, x, 20 + p.h * 0.42);
        stroke(cr, hex("#7A4A36"), p.lw * 1.6);
    }
    pathEllipse(cr, 46, 38, 10, 7, 0.2);
    p.flat(hex("#F2C14E"));
    rrect(cr, 58, p.h * 0.66, 20, 14, 2);
    p.flat(hex("#FBF6EC"));
    for (double x : {20.0, 80.0}) {
        rrect(cr, x - 4, p.h * 0.6, 8, 6, 2);
        p.flat(hex("#D9B45A"));
    }
}

// Draws the box and its stripes, then the lid, whose lower edge at 34 is just where the stripes
// begin. The ribbon crosses lid and box, and the bow covers its upper end.
void lobbyHatbox(const Pen& p) {
    cairo_t* cr = p.cr;
    rrect(cr, 8, 28, 84, p.h - 32, 10);
    p.paint(hex("#F3B7C7"), 50, 50, 46);
    for (double x = 18; x < 92; x += 16) {
        pathLine(cr, x, 34, x, p.h - 6);
    }
    stroke(cr, hex("#F8D6DF"), p.lw * 1.6);
    rrect(cr, 4, 18, 92, 16, 8);
    p.paint(hex("#E8A0B4"), 50, 26, 46);
    // A ribbon and its bow.
    pathLine(cr, 50, 10, 50, p.h - 4);
    stroke(cr, hex("#8FB8E0"), p.lw * 2);
    pathEllipse(cr, 40, 12, 10, 6, -0.4);
    pathEllipse(cr, 60, 12, 10, 6, 0.4);
    p.flat(hex("#8FB8E0"));
}

// Shelves are laid over the uprights, then the things on them, and the wheels last. The upper
// shelf is fixed at 34 and the lower moves with p.h, so only the room between them grows.
void teaTrolley(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color frame = hex("#C9CDD6");
    for (double x : {12.0, 88.0}) {
        pathLine(cr, x, 24, x, p.h - 14);
        inkedLine(p, frame, p.lw * 1.2);
    }
    pathCurve(cr, {{88, 24}, {96, 16}, {100, 20}, {100, 12}});
    inkedLine(p, frame, p.lw * 1.2);
    for (double y : {34.0, p.h * 0.66}) {
        rrect(cr, 4, y, 92, 8, 3);
        p.paint(hex("#B98A63"), 50, y + 4, 46);
    }
    // A teapot and cups above, a cake tin below.
    pathEllipse(cr, 34, 22, 14, 12);
    p.paint(hex("#7FB8A6"), 32, 20, 14);
    pathLine(cr, 20, 20, 10, 12);
    p.line(p.lw * 1.6);
    for (double x : {60.0, 78.0}) {
        rrect(cr, x - 6, 24, 12, 10, 3);
        p.flat(hex("#FBF6EC"));
    }
    rrect(cr, 24, p.h * 0.66 - 20, 40, 20, 5);
    p.paint(hex("#E5584F"), 44, p.h * 0.66 - 10, 20);
    for (double x : {12.0, 88.0}) {
        pathEllipse(cr, x, p.h - 9, 7, 7);
        p.flat(hex("#5E6678"));
    }
}

// The handle is drawn first, so the bag's top edge at y = 30 covers its two ends. The clasp bar
// goes on last, over the upper edge of the pattern's field.
void carpetBag(const Pen& p) {
    cairo_t* cr = p.cr;
    cairo_new_sub_path(cr);
    cairo_arc(cr, 50, 30, 22, kPi, 2 * kPi);
    inkedLine(p, hex("#7A4A36"), p.lw * 1.6);
    cairo_move_to(cr, 14, 30);
    cairo_line_to(cr, 86, 30);
    cairo_curve_to(cr, 100, 50, 98, p.h - 12, 88, p.h - 4);
    cairo_line_to(cr, 12, p.h - 4);
    cairo_curve_to(cr, 2, p.h - 12, 0, 50, 14, 30);
    cairo_close_path(cr);
    p.paint(hex("#9C5A7A"), 50, p.h * 0.6, 50);
    // A woven pattern of diamonds.
    for (double x = 20; x < 84; x += 16) {
        for (double y = 46; y < p.h - 14; y += 18) {
            // Adds one diamond, 12 across and 12 high, to a shared path. Steps of 16 and 18 leave
            // gaps of 4 and 6, so none overlap, and a single translucent fill colours them evenly.
            pathPolygon(cr, {{x, y - 6}, {x + 6, y}, {x, y + 6}, {x - 6, y}});
        }
    }
    fill(cr, hex("#F2C14E", 0.8));
    rrect(cr, 10, 26, 80, 8, 3);
    p.flat(hex("#D9B45A"));
}

// Traces the right side down and the left side back up as a mirror image about x = 50. To alter
// the shape, both sides need the matching change. The dark mouth is drawn last and covers the
// straight upper edge.
void glazedVase(const Pen& p) {
    cairo_t* cr = p.cr;
    cairo_move_to(cr, 36, 8);
    cairo_line_to(cr, 64, 8);
    cairo_curve_to(cr, 64, 30, 56, 34, 60, 46);
    cairo_curve_to(cr, 100, 70, 96, p.h - 20, 72, p.h - 4);
    cairo_line_to(cr, 28, p.h - 4);
    cairo_curve_to(cr, 4, p.h - 20, 0, 70, 40, 46);
    cairo_curve_to(cr, 44, 34, 36, 30, 36, 8);
    cairo_close_path(cr);
    p.paint(hex("#4F8FBF"), 44, p.h * 0.6, 50);
    // Glaze bands and a running leaf.
    for (double y : {p.h * 0.5, p.h * 0.78}) {
        pathCurve(cr, {{14, y}, {40, y + 6}, {60, y + 6}, {86, y}});
    }
    stroke(cr, hex("#F6EEDF"), p.lw * 1.6);
    pathEllipse(cr, 50, p.h * 0.64, 14, 7, -0.5);
    fill(cr, hex("#F6EEDF", 0.85));
    pathEllipse(cr, 50, 8, 15, 4);
    p.flat(hex("#3E7AA8"));
}

// Handles go first, so their ends at y = 22 and 52 tuck behind neck and shoulder. The painted
// bands are translucent and let the clay's shading through.
void marketAmphora(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color clay = hex("#D98A5E");
    for (double s : {-1.0, 1.0}) {
        // One handle, mirrored by s. For s = 1 it leaves the neck at x = 62, swings out towards 90
        // and returns at 76.
        pathCurve(cr, {{50 + s * 12, 22}, {50 + s * 40, 18}, {50 + s * 40, 40}, {50 + s * 26, 52}});
        inkedLine(p, clay, p.lw * 1.8);
    }
    cairo_move_to(cr, 38, 10);
    cairo_line_to(cr, 62, 10);
    cairo_line_to(cr, 60, 40);
    cairo_curve_to(cr, 96, 56, 92, p.h * 0.72, 58, p.h - 16);
    cairo_line_to(cr, 56, p.h - 4);
    cairo_line_to(cr, 44, p.h - 4);
    cairo_line_to(cr, 42, p.h - 16);
    cairo_curve_to(cr, 8, p.h * 0.72, 4, 56, 40, 40);
    cairo_close_path(cr);
    p.paint(clay, 44, p.h * 0.48, 48);
    pathCurve(cr, {{20, p.h * 0.42}, {40, p.h * 0.46}, {60, p.h * 0.46}, {80, p.h * 0.42}});
    stroke(cr, hex("#4A3439", 0.7), p.lw * 2.4);
    for (double x = 26; x < 78; x += 13) {
        pathEllipse(cr, x, p.h * 0.52, 3, 3);
    }
    fill(cr, hex("#4A3439", 0.7));
    pathEllipse(cr, 50, 10, 14, 4);
    p.flat(clay.darker(0.1));
}

// Draws from the base up: foot, shaft, flywheel, tray, wheel head and pot. The tray hides the top
// of the shaft, and the pot's foot at 28 stands on the head, whose centre is at 30.
void pottersWheel(const Pen& p) {
    cairo_t* cr = p.cr;
    // A kick wheel: the stool-high frame, the wet pot on the head, the splash tray.
    rrect(cr, 14, p.h - 20, 72, 16, 5);
    p.paint(hex("#A9835F"), 50, p.h - 12, 36);
    rrect(cr, 44, 40, 12, p.h - 56, 3);
    p.flat(hex("#7A8090"));
    pathEllipse(cr, 50, p.h - 26, 40, 8);
    p.paint(hex("#B98A63"), 50, p.h - 26, 40);
    pathPolygon(cr, {{6, 30}, {94, 30}, {88, 48}, {12, 48}});
    p.paint(hex("#9EB8C9"), 50, 38, 44);
    pathEllipse(cr, 50, 30, 30, 6);
    p.flat(hex("#C9CDD6"));
    // Goes up the pot's left side and down its right, narrowing from 28 units at the foot to 16 at
    // the lip.
    pathCurvedBand(cr, {{36, 28}, {30, 16}, {40, 10}, {42, 2}},
                   {{58, 2}, {60, 10}, {70, 16}, {64, 28}});
    p.paint(hex("#C98F6A"), 48, 16, 18);
}

// The body and its stripe scale with p.h, while the block is fixed from 8 to 34. The sack's top is
// also fixed, near 25, so the block stays seated at any height.
void claySack(const Pen& p) {
    cairo_t* cr = p.cr;
    // A slumped sack of clay with a block cut from it sitting on top.
    cairo_move_to(cr, 10, p.h - 4);
    cairo_curve_to(cr, 0, p.h - 40, 10, 30, 40, 26);
    cairo_curve_to(cr, 70, 22, 100, 40, 92, p.h - 4);
    cairo_close_path(cr);
    p.paint(hex("#E6D6B8"), 46, p.h * 0.6, 50);
    pathLine(cr, 20, p.h * 0.55, 82, p.h * 0.55);
    stroke(cr, hex("#B86A4E"), p.lw * 2.4);
    rrect(cr, 30, 8, 40, 26, 6);
    p.paint(hex("#B9826A"), 48, 18, 22);
    pathLine(cr, 34, 14, 66, 14);
    stroke(cr, hex("#A36F58"), p.lw * 0.8);
}

// Piles pots from the ground up, each in front of the rim below. The fifth rim lies 4 + 80 + 30 =
// 114 units above the bottom, so the tower needs a p.h of at least that.
void clayPotStack(const Pen& p) {
    cairo_t* cr = p.cr;
    // Unglazed flowerpots, nested in a leaning tower.
    const Color clay = hex("#D98A5E");
    for (int k = 0; k < 5; ++k) {
        // Successive pots shift between 48.5 and 51.5, which gives the tower its wobble. They rise
        // by 20 although a pot with its rim is 30 high, so each foot stands level with the lower
        // edge of the rim beneath it.
        const double y = p.h - 4 - k * 20, x = 50 + (k % 2) * 3 - 1.5;
        pathPolygon(cr, {{x - 34, y - 24}, {x + 34, y - 24}, {x + 26, y}, {x - 26, y}});
        p.paint(k % 2 == 0 ? clay : clay.lighter(0.08), x - 6, y - 12, 34);
        rrect(cr, x - 38, y - 30, 76, 10, 3);
        p.flat(clay.lighter(0.12));
    }
}

// Lays the blades from left to right and the cattails over them, so the brown heads are never
// hidden by a leaf.
void pondReeds(const Pen& p) {
    cairo_t* cr = p.cr;
    // Reeds and cattails in a clump.
    const Color green = hex("#6FAF6A");
    for (int k = 0; k < 9; ++k) {
        // The lean grows from -12 at the left to 12 at the right, zero in the middle, so the clump
        // fans out. The tip drifts 1.6 times as far as the bend below it. Heights repeat in
        // threes: 10, 26 and 42 from the top.
        const double x = 10 + k * 10, lean = (k - 4) * 3.0;
        const double top = 10 + (k % 3) * 16;
        pathCurvedBand(cr,
                       {{x, p.h - 4}, {x, p.h * 0.6}, {x + lean, top + 40}, {x + lean * 1.6, top}},
                       {{x + lean * 1.6 + 5, top + 6},
                        {x + lean + 6, top + 40},
                        {x + 8, p.h * 0.6},
                        {x + 8, p.h - 4}});
        p.paint(k % 2 == 0 ? green : green.lighter(0.12), x + 4, p.h / 2, 30);
    }
    for (double x : {28.0, 54.0, 76.0}) {
        // Takes the remainder of the whole-number x to vary the heights, with the cast needed
        // because % does not accept doubles. 28 and 76 leave 1 and start at y = 28; 54 leaves 0
        // and starts at 20.
        const double top = 20 + (static_cast<int>(x) % 3) * 8;
        pathLine(cr, x, top + 30, x, p.h - 20);
        p.line(p.lw);
        rrect(cr, x - 5, top, 10, 30, 5);
        p.paint(hex("#8E5E3E"), x, top + 14, 8);
    }
}

// Draws the pad, seven petals from left to right, and the yellow heart over the point where they
// all meet.
void lotusFlower(const Pen& p) {
    cairo_t* cr = p.cr;
    // A flower on its pad, the pad's notch turned our way.
    pathEllipse(cr, 50, p.h - 16, 48, 13);
    p.paint(hex("#7FBF6E"), 44, p.h - 20, 48);
    pathLine(cr, 50, p.h - 16, 58, p.h - 4);
    stroke(cr, hex("#5E9E5A"), p.lw * 1.4);
    const Color pink = hex("#F3A6C0");
    for (int k = -3; k <= 3; ++k) {
        cairo_save(cr);
        cairo_translate(cr, 50, p.h - 24);
        // The petals turn about a common root by up to 1.08 radians, about 62 degrees, to either
        // side. Each is drawn pointing straight up in its own space, 46 long, and the lighter
        // shade goes to the odd steps, so the colours match left and right.
        cairo_rotate(cr, k * 0.36);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, -14, -16, -8, -40, 0, -46);
        cairo_curve_to(cr, 8, -40, 14, -16, 0, 0);
        p.paint(std::abs(k) % 2 == 0 ? pink : pink.lighter(0.25), 0, -24, 16);
        cairo_restore(cr);
    }
    pathEllipse(cr, 50, p.h - 30, 7, 5);
    p.flat(hex("#F2C14E"));
}

// The eyes are fixed near the top while the body hangs from p.h. The body's top is p.h - 72 and
// the eyes end at 34, so they touch only while p.h is at most 106.
void frogStatue(const Pen& p) {
    cairo_t* cr = p.cr;
    // A mossy stone frog sat on its plinth.
    const Color stone = hex("#A8B4A0");
    rrect(cr, 10, p.h - 22, 80, 18, 4);
    p.paint(stone.darker(0.1), 50, p.h - 12, 40);
    pathEllipse(cr, 50, p.h - 46, 38, 26);
    p.paint(stone, 44, p.h - 52, 38);
    for (double x : {30.0, 70.0}) {
        pathEllipse(cr, x, 22, 12, 12);
        p.paint(stone, x - 2, 20, 12);
        pathEllipse(cr, x, 22, 5, 5);
        fill(cr, hex("#4A5A48"));
    }
    pathCurve(cr, {{30, p.h - 44}, {40, p.h - 36}, {60, p.h - 36}, {70, p.h - 44}});
    p.line(p.lw);
    for (double x : {18.0, 82.0}) {
        pathEllipse(cr, x, p.h - 26, 12, 6);
        p.flat(stone.darker(0.05));
    }
    // Two patches of moss share one translucent fill, laid last so the stone's shading stays
    // visible through them.
    pathEllipse(cr, 40, p.h - 60, 10, 5);
    pathEllipse(cr, 64, p.h - 30, 8, 4);
    fill(cr, hex("#7FA86A", 0.7));
}

// Stacks the parts from the base to the knob, with most heights as fractions of p.h so that they
// keep touching. At p.h = 200 the roof spans 16 to 56, the light box 56 to 92 and the lit window
// 62 to 86.
void stoneLantern(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color stone = hex("#C4C0B4");
    rrect(cr, 20, p.h - 18, 60, 14, 3);
    p.paint(stone.darker(0.1), 50, p.h - 11, 30);
    // The height 0.48 p.h - 18 makes the pillar end at p.h - 18, exactly on the base. The two
    // fractions must add up to 1 for that to hold.
    rrect(cr, 38, p.h * 0.52, 24, p.h * 0.48 - 18, 3);
    p.paint(stone, 50, p.h * 0.75, 20);
    rrect(cr, 22, p.h * 0.46, 56, 14, 4);
    p.flat(stone.darker(0.05));
    rrect(cr, 28, p.h * 0.28, 44, p.h * 0.18, 4);
    p.paint(stone, 50, p.h * 0.36, 24);
    rrect(cr, 38, p.h * 0.31, 24, p.h * 0.12, 3);
    fill(cr, hex("#FFD98A"));
    cairo_move_to(cr, 4, p.h * 0.28);
    cairo_curve_to(cr, 30, p.h * 0.22, 40, p.h * 0.14, 50, p.h * 0.08);
    cairo_curve_to(cr, 60, p.h * 0.14, 70, p.h * 0.22, 96, p.h * 0.28);
    cairo_close_path(cr);
    p.paint(stone.darker(0.08), 50, p.h * 0.2, 40);
    pathEllipse(cr, 50, p.h * 0.06, 7, 7);
    p.flat(stone);
}

}  // namespace content::assetgen

namespace content::assetgen {

// Draws the open lid behind, then the box with its fittings, and the clothes last, so the cloak
// passes over the rim at y = 38 and down the front.
void costumeTrunk(const Pen& p) {
    cairo_t* cr = p.cr;
    // The lid thrown back, costumes spilling over the front.
    pathPolygon(cr, {{10, 40}, {24, 4}, {96, 4}, {90, 40}});
    p.paint(hex("#6E4A7A"), 56, 20, 44);
    rrect(cr, 4, 38, 92, p.h - 42, 6);
    p.paint(hex("#7E5A8E"), 50, p.h * 0.6, 50);
    for (double x : {4.0, 90.0}) {
        rrect(cr, x, 38, 6, p.h - 42, 2);
        p.flat(hex("#D9B45A"));
    }
    rrect(cr, 44, 50, 12, 12, 3);
    p.flat(hex("#D9B45A"));
    // A feathered hat, a red cloak over the rim, a string of pearls.
    cairo_move_to(cr, 14, 40);
    cairo_curve_to(cr, 24, 30, 50, 30, 60, 40);
    cairo_curve_to(cr, 62, 60, 50, 80, 56, p.h - 10);
    cairo_curve_to(cr, 40, p.h - 14, 30, p.h - 6, 24, p.h - 14);
    cairo_curve_to(cr, 22, 70, 12, 56, 14, 40);
    p.paint(hex("#D9463F"), 36, 54, 30);
    pathEllipse(cr, 74, 34, 18, 6);
    p.flat(hex("#3F4656"));
    pathCurve(cr, {{80, 32}, {90, 10}, {98, 14}, {100, 4}});
    inkedLine(p, hex("#F2C14E"), p.lw * 1.6);
    for (int k = 0; k < 7; ++k) {
        // The beads move right by 4.5 and down by 2 each, with a sine adding a ripple of up to 3.
        // The last, k = 6, lands at x = 89 and about y = 53.7.
        pathEllipse(cr, 62 + k * 4.5, 44 + std::sin(k * 0.9) * 3 + k * 2, 2.4, 2.4);
    }
    fill(cr, hex("#FBF6EC"));
}

// Stand first, then the lamp, then the bracket in front. The column runs from 50 to half of p.h,
// so its height is positive only when p.h is more than 100.
void stageSpotlight(const Pen& p) {
    cairo_t* cr = p.cr;
    for (double x : {14.0, 86.0}) {
        pathLine(cr, 50, p.h * 0.5, x, p.h - 4);
        inkedLine(p, hex("#3F4656"), p.lw * 1.2);
    }
    rrect(cr, 46, 50, 8, p.h * 0.5 - 50, 2);
    p.flat(hex("#3F4656"));
    // The lamp's drum, tilted up, with a warm lens.
    cairo_save(cr);
    cairo_translate(cr, 50, 40);
    // Tilts the drum by about 20 degrees around its mount, raising the right end. The lens is
    // drawn at 30 in the same turned space, so it stays on that end; the bracket is added after
    // the restore and stays upright.
    cairo_rotate(cr, -0.35);
    rrect(cr, -34, -22, 60, 44, 8);
    p.paint(hex("#2F3542"), -10, -6, 34);
    pathEllipse(cr, 30, 0, 10, 26);
    p.paint(hex("#FFE39A"), 30, -4, 14);
    cairo_restore(cr);
    pathCurve(cr, {{34, 64}, {40, 40}, {60, 40}, {66, 64}});
    p.line(p.lw * 1.4);
}

// Back, cushion, star, seat, then arms and legs, each over the one before. The cushion's height is
// p.h - 110 from a fixed top of 40, so p.h has to be well above 110.
void propThrone(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color gold = hex("#E9C25A");
    // A tall gilt back with a crown on top, a red seat.
    cairo_move_to(cr, 14, p.h - 60);
    cairo_line_to(cr, 14, 40);
    cairo_curve_to(cr, 14, 10, 86, 10, 86, 40);
    cairo_line_to(cr, 86, p.h - 60);
    cairo_close_path(cr);
    p.paint(gold, 50, 50, 50);
    rrect(cr, 26, 40, 48, p.h - 110, 16);
    p.paint(hex("#C9364A"), 50, 70, 30);
    // The extra argument of -pi / 2 is the direction straight up when y points down. The other
    // stars in this source leave it out.
    pathStar(cr, 50, 20, 12, 6, 5, -kPi / 2);
    p.flat(gold.lighter(0.2));
    rrect(cr, 4, p.h - 66, 92, 22, 8);
    p.paint(hex("#C9364A"), 50, p.h - 56, 46);
    for (double x : {4.0, 82.0}) {
        rrect(cr, x, p.h - 90, 14, 36, 6);
        p.flat(gold);
        rrect(cr, x + 2, p.h - 46, 10, 42, 3);
        p.flat(gold.darker(0.1));
    }
    for (double y : {60.0, 90.0}) {
        pathEllipse(cr, 50, y, 5, 5);
        fill(cr, gold.lighter(0.3));
    }
}

// Draws the panels from left to right and then all four posts, which cover the seams. The posts' x
// and top values are shared by the panels on either side.
void foldingScreen(const Pen& p) {
    cairo_t* cr = p.cr;
    // Three panels, zigzagged, painted with climbing flowers.
    const double xs[] = {4, 36, 66, 96};
    const double tops[] = {14, 6, 14, 6};
    for (int k = 0; k < 3; ++k) {
        // Post tops alternate between 14 and 6 and the feet between p.h - 10 and p.h - 16, which
        // makes the zigzag. Even panels have the raised foot on the right and odd ones on the
        // left, so neighbours agree: the first panel's right foot and the second's left are both
        // at p.h - 16.
        pathPolygon(cr, {{xs[k], tops[k]},
                         {xs[k + 1], tops[k + 1]},
                         {xs[k + 1], p.h - 10 + (k % 2 == 0 ? -6 : 0)},
                         {xs[k], p.h - 10 + (k % 2 == 0 ? 0 : -6)}});
        p.paint(k == 1 ? hex("#F6E2C8") : hex("#EFD6B8"), (xs[k] + xs[k + 1]) / 2, p.h / 2, 30);
        const double cx = (xs[k] + xs[k + 1]) / 2;
        pathCurve(cr, {{cx, p.h - 20}, {cx - 10, p.h * 0.6}, {cx + 10, p.h * 0.4}, {cx, 30}});
        stroke(cr, hex("#7FA86A"), p.lw);
        for (int f = 0; f < 3; ++f) {
            // Three blossoms at y = 40, 66 and 92 sit left, right and left of the stem. Their
            // heights are fixed, while the stem grows with p.h.
            pathEllipse(cr, cx + (f % 2 == 0 ? -6 : 6), 40 + f * 26, 5, 5);
        }
        fill(cr, hex("#E88A9E"));
    }
    for (double x : xs) {
        pathLine(cr, x, 8, x, p.h - 4);
    }
    stroke(cr, hex("#8E5E3E"), p.lw * 1.4);
}

// The crown is one path made of four ellipses, handled step by step instead of by the pen's usual
// call. The trunk comes before it and the foot bar after.
void cardboardTree(const Pen& p) {
    cairo_t* cr = p.cr;
    // A painted flat of a tree, its wooden brace showing at the side.
    cairo_move_to(cr, 70, 60);
    cairo_line_to(cr, 96, p.h - 4);
    cairo_line_to(cr, 70, p.h - 4);
    p.line(p.lw * 1.6);
    rrect(cr, 38, p.h * 0.5, 24, p.h * 0.5 - 8, 4);
    p.flat(hex("#A9835F"));
    pathEllipse(cr, 30, p.h * 0.34, 28, 26);
    pathEllipse(cr, 70, p.h * 0.32, 28, 28);
    pathEllipse(cr, 50, p.h * 0.2, 30, 28);
    pathEllipse(cr, 50, p.h * 0.42, 36, 22);
    // The ellipses overlap, and the winding rule counts the overlaps as inside; with the even-odd
    // rule they could turn into holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The ink goes first and the fill over it. The fill hides the inner half of the stroke and the
    // lines where the ellipses cross, so only the crown's outer contour stays dark. In the reverse
    // order the crossings would show.
    strokePreserve(cr, p.ink, p.lw * 2);
    fillPreserve(cr, hex("#8FC77A"));
    shadePath(cr, 50, p.h * 0.3, 50, 0.8);
    // The preceding calls keep the path for reuse, so it must be dropped by hand, or the crown
    // would be added to the foot bar's shape.
    cairo_new_path(cr);
    rrect(cr, 20, p.h - 12, 60, 10, 3);
    p.flat(hex("#8E6B4C"));
}

// Arch first, cases in front of it, then the deck over the lowest edge, then the wheels.
void luggageCart(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color brass = hex("#D9B45A");
    // A brass luggage cart under its arch, cases piled on it.
    cairo_move_to(cr, 8, p.h - 20);
    cairo_line_to(cr, 8, 30);
    cairo_curve_to(cr, 8, 4, 92, 4, 92, 30);
    cairo_line_to(cr, 92, p.h - 20);
    inkedLine(p, brass, p.lw * 1.6);
    static constexpr const char* kCases[] = {"#B86A4E", "#6F8FB0", "#7FB8A6", "#E5A25A"};
    // Each case: left, top, width, height; piled from the cart's deck up.
    const double cases[][4] = {{12, p.h - 66, 76, 40},
                               {18, p.h - 96, 44, 30},
                               {62, p.h - 90, 26, 24},
                               {26, p.h - 116, 34, 20}};
    for (int k = 0; k < 4; ++k) {
        const auto& c = cases[k];
        rrect(cr, c[0], c[1], c[2], c[3], 4);
        p.paint(hex(kCases[k]), c[0] + c[2] / 2, c[1] + c[3] / 2, c[2] * 0.6);
        rrect(cr, c[0] + 4, c[1] + c[3] * 0.35, c[2] * 0.25, c[3] * 0.3, 1);
        fill(cr, hex("#FBF6EC", 0.8));
    }
    rrect(cr, 4, p.h - 26, 92, 10, 3);
    p.paint(brass, 50, p.h - 21, 46);
    for (double x : {16.0, 84.0}) {
        pathEllipse(cr, x, p.h - 10, 7, 7);
        p.flat(hex("#3F4656"));
    }
}

// Fans out seven fronds from one base point and sets the pot over it. The fronds' length is fixed,
// so a taller prop gets a taller pot rather than a larger plant.
void lobbyPalm(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color frond = hex("#6FAF6A");
    for (int k = 0; k < 7; ++k) {
        const double a = -kPi / 2 + (k - 3) * 0.42;
        const double len = 58 - std::abs(k - 3) * 4;
        const Point base{50, p.h * 0.58};
        // The tip follows its angle, is stretched by 1.2 vertically and then droops by 10 for each
        // step from the middle. The middle frond rises 69.6 straight up; the outermost, 46 long
        // and about 72 degrees off, ends some 13 units below the base.
        const Point tip{50 + std::cos(a) * len,
                        base.y + std::sin(a) * len * 1.2 + std::abs(k - 3) * 10};
        cairo_move_to(cr, base.x, base.y);
        cairo_curve_to(cr, (base.x + tip.x) / 2 - 6, tip.y - 14, tip.x, tip.y - 6, tip.x, tip.y);
        cairo_curve_to(cr, tip.x + 4, tip.y + 10, (base.x + tip.x) / 2 + 6, tip.y + 10, base.x,
                       base.y + 4);
        p.paint(k % 2 == 0 ? frond : frond.lighter(0.12), (base.x + tip.x) / 2, tip.y, 24);
    }
    pathPolygon(cr, {{22, p.h * 0.6}, {78, p.h * 0.6}, {70, p.h - 4}, {30, p.h - 4}});
    p.paint(hex("#F4F1EA"), 46, p.h * 0.75, 34);
    pathLine(cr, 24, p.h * 0.68, 76, p.h * 0.68);
    stroke(cr, hex("#D9B45A"), p.lw * 1.6);
}

// Draws each umbrella's stick, crook and cloth, then the tub. The cloth ends at 0.62 of the height
// and the tub starts at 0.55, so the lower edges disappear inside.
void umbrellaStand(const Pen& p) {
    cairo_t* cr = p.cr;
    // Umbrellas with crooked handles standing in a brass tub.
    static constexpr const char* kCloths[] = {"#3F4656", "#C9364A", "#5F86C2"};
    for (int k = 0; k < 3; ++k) {
        const double x = 30 + k * 20;
        pathLine(cr, x, 20 + k * 6, x, p.h * 0.45);
        inkedLine(p, hex("#8E6B4C"), p.lw * 0.8);
        cairo_new_sub_path(cr);
        cairo_arc(cr, x - 7, 20 + k * 6, 7, 0, kPi);
        inkedLine(p, hex("#8E6B4C"), p.lw * 0.8);
        pathPolygon(cr, {{x, p.h * 0.3}, {x + 12, p.h * 0.62}, {x - 12, p.h * 0.62}});
        p.paint(hex(kCloths[k]), x, p.h * 0.5, 14);
    }
    rrect(cr, 14, p.h * 0.55, 72, p.h * 0.45 - 4, 10);
    p.paint(hex("#D9B45A"), 44, p.h * 0.75, 40);
    for (double y : {p.h * 0.62, p.h - 16}) {
        pathLine(cr, 16, y, 84, y);
    }
    stroke(cr, hex("#A9843E"), p.lw * 1.2);
}

// Roof and glass are fixed from the top, and the red body takes up the remaining height, p.h - 120
// from y = 90. It needs p.h above 120 and ends at p.h - 30.
void popcornCart(const Pen& p) {
    cairo_t* cr = p.cr;
    // A glass box heaped with popcorn under a striped roof, on red wheels.
    pathPolygon(cr, {{4, 30}, {50, 4}, {96, 30}});
    p.paint(hex("#F4F1EA"), 50, 20, 40);
    for (double x : {27.0, 73.0}) {
        pathPolygon(cr, {{50, 4}, {x, 30}, {x + (x < 50 ? 12 : -12), 30}});
    }
    fill(cr, hex("#D9463F"));
    rrect(cr, 10, 30, 80, 60, 4);
    p.paint(hex("#FFF6D8"), 50, 60, 40);
    for (int k = 0; k < 22; ++k) {
        // Scatters the popcorn by remainders, not by chance, so the picture is the same on each
        // run. As 37 and 64 share no factor, the 22 values of x differ. The second remainder is
        // only 0 or 13, giving rows at 60 and 73. For k = 1 the piece lies at 55, 73.
        pathEllipse(cr, 18 + (k * 37 % 64), 60 + (k * 13 % 26), 6, 5);
    }
    p.flat(hex("#FFF1B8"));
    // The box's outline once more, stroked without a fill, so the red frame lies over the popcorn
    // that was painted on the glass.
    rrect(cr, 10, 30, 80, 60, 4);
    stroke(cr, hex("#D9463F"), p.lw * 1.6);
    rrect(cr, 6, 90, 88, p.h - 120, 4);
    p.paint(hex("#D9463F"), 50, 110, 44);
    rrect(cr, 24, 100, 52, 20, 4);
    p.flat(hex("#F2C14E"));
    for (double x : {22.0, 78.0}) {
        pathEllipse(cr, x, p.h - 16, 13, 13);
        p.paint(hex("#F2C14E"), x, p.h - 16, 13);
    }
}

// Strings, balloons and sandbag in that order: the balloons cover the strings' upper ends and the
// bag the knot.
void balloonBunch(const Pen& p) {
    cairo_t* cr = p.cr;
    static constexpr const char* kBalloons[] = {"#E5584F", "#F2C14E", "#5FA8D9",
                                                "#7FC47A", "#E88AC0", "#B99BE0"};
    const double at[][2] = {{30, 34}, {64, 28}, {48, 62}, {20, 78}, {78, 66}, {46, 100}};
    for (int k = 0; k < 6; ++k) {
        // A string starts 24 below its balloon's centre, which is the lower edge of an ellipse 24
        // high from centre to rim. All six bend towards x = 50 and end at p.h - 24, 2 units inside
        // the bag.
        pathCurve(
            cr,
            {{at[k][0], at[k][1] + 24}, {at[k][0], p.h * 0.6}, {50, p.h * 0.7}, {50, p.h - 24}});
    }
    p.line(p.lw * 0.6);
    for (int k = 0; k < 6; ++k) {
        pathEllipse(cr, at[k][0], at[k][1], 20, 24);
        p.paint(hex(kBalloons[k]), at[k][0] - 4, at[k][1] - 6, 22);
        pathEllipse(cr, at[k][0] - 7, at[k][1] - 9, 4, 6, 0.4);
        fill(cr, {1, 1, 1, 0.6});
    }
    // Tied to a little sandbag.
    rrect(cr, 34, p.h - 26, 32, 22, 8);
    p.paint(hex("#C2AE88"), 48, p.h - 16, 18);
}

// Ears go behind the head, and the head over the body. Body and feet are measured from the bottom,
// head and bow from the top: the head ends at 62 and the body starts at p.h - 64, so they join
// only while p.h is at most 126.
void teddyPrize(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color fur = hex("#C98F5F");
    for (double x : {26.0, 74.0}) {
        pathEllipse(cr, x, 16, 11, 11);
        p.paint(fur, x, 16, 11);
    }
    pathEllipse(cr, 50, p.h - 34, 32, 30);
    p.paint(fur, 46, p.h - 40, 32);
    pathEllipse(cr, 50, p.h - 30, 18, 16);
    p.flat(hex("#F0D2A8"));
    pathEllipse(cr, 50, 36, 28, 26);
    p.paint(fur, 46, 32, 28);
    pathEllipse(cr, 50, 44, 12, 9);
    p.flat(hex("#F0D2A8"));
    for (double x : {40.0, 60.0}) {
        pathEllipse(cr, x, 32, 3, 3);
        fill(cr, p.ink);
    }
    pathEllipse(cr, 50, 41, 4, 3);
    fill(cr, p.ink);
    for (double x : {22.0, 78.0}) {
        pathEllipse(cr, x, p.h - 14, 12, 10);
        p.paint(fur, x, p.h - 14, 12);
    }
    // A ribbon bow and a prize rosette.
    pathEllipse(cr, 40, 62, 9, 5, -0.4);
    pathEllipse(cr, 60, 62, 9, 5, 0.4);
    p.flat(hex("#5FA8D9"));
    pathStar(cr, 66, p.h - 40, 9, 6, 10);
    p.flat(hex("#F2C14E"));
}

// Builds the two steps, stands the bottles on them and hangs two rings at the upper right. Bottle
// feet are given as the steps' top edges, p.h - 30 and p.h - 50.
void ringToss(const Pen& p) {
    cairo_t* cr = p.cr;
    // Bottles on a stepped stand, rings hung on a peg.
    rrect(cr, 4, p.h - 30, 92, 26, 4);
    p.paint(hex("#5FA8D9"), 50, p.h - 17, 46);
    rrect(cr, 18, p.h - 50, 64, 22, 4);
    p.paint(hex("#F2C14E"), 50, p.h - 39, 34);
    static constexpr const char* kGlass[] = {"#7FC47A", "#9FD3EA", "#E88AC0"};
    // Adds one bottle standing on `foot`. Body and neck overlap by 2 units, as the neck ends at
    // foot - 28 and the body begins at foot - 30, and they are coloured in one call. The index is
    // wrapped to the three glass colours, so the caller may pass larger ones.
    auto bottle = [&](double x, double foot, int k) {
        rrect(cr, x - 6, foot - 30, 12, 30, 4);
        rrect(cr, x - 2.5, foot - 42, 5, 14, 2);
        p.flat(hex(kGlass[k % 3]).withAlpha(0.9));
    };
    for (int k = 0; k < 5; ++k) {
        bottle(14 + k * 18, p.h - 30, k);
    }
    for (int k = 0; k < 3; ++k) {
        bottle(32 + k * 18, p.h - 50, k + 1);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, 80, 16, 10, 0, 2 * kPi);
    inkedLine(p, hex("#E5584F"), p.lw * 1.2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 86, 20, 10, 0, 2 * kPi);
    inkedLine(p, hex("#FBF6EC"), p.lw * 1.2);
}

// Stacks from the floor up. Tyres are 32 high but 28 apart, so each overlaps the one below by 4
// and no gap shows. The leaning tyre is drawn last, in front.
void tyreStack(const Pen& p) {
    cairo_t* cr = p.cr;
    // Three tyres lying stacked, a fourth leant against them.
    for (int k = 0; k < 3; ++k) {
        const double y = p.h - 16 - k * 28;
        rrect(cr, 6, y - 16, 76, 32, 14);
        p.paint(hex("#3F4352"), 40, y, 40);
        for (double x = 14; x < 80; x += 9) {
            // Tread marks slant 3 units to the right and stop 4 short of the tyre's upper and
            // lower edges, so they need no clip.
            pathLine(cr, x, y - 12, x + 3, y + 12);
        }
        stroke(cr, hex("#565B6C"), p.lw * 0.8);
    }
    pathEllipse(cr, 44, p.h - 82, 24, 6);
    p.flat(hex("#2A2D38"));
    pathEllipse(cr, 78, p.h - 34, 20, 30);
    p.paint(hex("#3F4352"), 76, p.h - 38, 24);
    pathEllipse(cr, 78, p.h - 34, 9, 14);
    p.flat(hex("#C9CDD6"));
}

// Cabinet, drawers, top plate, spanner and wheels. The drawers share the height that is left,
// while plate and wheels keep their size.
void toolChest(const Pen& p) {
    cairo_t* cr = p.cr;
    // A red roller cabinet, its drawers and a handle.
    rrect(cr, 8, 16, 84, p.h - 34, 6);
    p.paint(hex("#D9463F"), 46, p.h * 0.45, 50);
    const int drawers = 5;
    // A floating-point division, since p.h is a double. At p.h = 150 the pitch is 20, and a drawer
    // is 14 high with a gap of 6. The last one ends at p.h - 32, which is 14 above the cabinet's
    // lower edge.
    const double dh = (p.h - 50) / drawers;
    for (int k = 0; k < drawers; ++k) {
        rrect(cr, 14, 24 + k * dh, 72, dh - 6, 3);
        p.flat(hex("#E0605A"));
        rrect(cr, 38, 24 + k * dh + dh / 2 - 5, 24, 4, 2);
        fill(cr, hex("#C9CDD6"));
    }
    rrect(cr, 4, 8, 92, 10, 3);
    p.flat(hex("#3F4656"));
    // A spanner left on top.
    pathLine(cr, 20, 6, 60, 2);
    inkedLine(p, hex("#C9CDD6"), p.lw * 1.2);
    for (double x : {18.0, 82.0}) {
        pathEllipse(cr, x, p.h - 10, 7, 7);
        p.flat(hex("#3F4656"));
    }
}

// The ribs at a third and two thirds follow the height. The lid is drawn after the body to cover
// its upper edge, and the rag last, so it hangs over both.
void oilDrum(const Pen& p) {
    cairo_t* cr = p.cr;
    rrect(cr, 8, 10, 84, p.h - 14, 6);
    p.paint(hex("#3F7A9E"), 46, p.h / 2, 50);
    for (double y : {p.h * 0.33, p.h * 0.66}) {
        pathLine(cr, 8, y, 92, y);
    }
    stroke(cr, p.ink, p.lw * 1.6);
    pathEllipse(cr, 50, 10, 42, 6);
    p.flat(hex("#4F8AAE"));
    pathEllipse(cr, 70, 9, 6, 3);
    p.flat(hex("#2F3542"));
    // A painted drop, and a rag hung over the rim.
    pathEllipse(cr, 40, p.h * 0.5, 10, 14);
    p.flat(hex("#F2C14E"));
    pathCurvedBand(cr, {{16, 8}, {10, 24}, {16, 40}, {10, 52}},
                   {{26, 50}, {28, 36}, {24, 22}, {30, 8}});
    p.flat(hex("#E5584F"));
}

// The pressed cross is drawn on the body between fixed upper points at y = 40 and lower ones at
// p.h - 20, so its angle changes with the height.
void jerrycan(const Pen& p) {
    cairo_t* cr = p.cr;
    rrect(cr, 10, 20, 80, p.h - 24, 8);
    p.paint(hex("#5E8A4A"), 46, p.h / 2, 46);
    pathLine(cr, 22, 40, 78, p.h - 20);
    pathLine(cr, 78, 40, 22, p.h - 20);
    stroke(cr, hex("#4A7038"), p.lw * 2);
    rrect(cr, 24, 6, 36, 16, 5);
    p.line(p.lw * 2.4);
    rrect(cr, 66, 6, 16, 16, 3);
    p.flat(hex("#C9CDD6"));
}

}  // namespace content::assetgen

namespace content::assetgen {

// Lays rows from the ground up until either the pyramid closes or the prop's top is reached. The
// axe is drawn last and leans in front.
void firewoodStack(const Pen& p) {
    cairo_t* cr = p.cr;
    // Split logs stacked end-on in a pyramid, an axe leant on them.
    int row = 0;
    // Rows rise by 22, twice the log's radius, so they just touch. The loop ends early at y = 12
    // if p.h is low, which leaves the pyramid without its tip.
    for (double y = p.h - 16; y > 12; y -= 22, ++row) {
        const int n = 5 - row;
        if (n <= 0) {
            break;
        }
        for (int k = 0; k < n; ++k) {
            // Centres a row on x = 50. Five logs stand at 10, 30, 50, 70 and 90, four at 20, 40,
            // 60 and 80, in the gaps of the row below. Dividing by 2.0 matters: whole-number
            // division would turn 1.5 into 1 and push the even rows sideways.
            const double x = 50 + (k - (n - 1) / 2.0) * 20;
            pathEllipse(cr, x, y, 11, 11);
            p.paint(hex("#E6C08E"), x - 2, y - 2, 11);
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, 5, 0, 2 * kPi);
            stroke(cr, hex("#C89A64"), p.lw * 0.6);
        }
    }
    pathLine(cr, 92, p.h - 4, 78, 20);
    inkedLine(p, hex("#B98A63"), p.lw * 1.2);
    pathPolygon(cr, {{72, 16}, {90, 10}, {92, 30}});
    p.flat(hex("#C9CDD6"));
}

// Draws the spindles first, the rails, seat and cushion over their ends, then legs and rocker, and
// the shawl last, across the back.
void rockingChair(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color wood = hex("#A9784E");
    // A spindle back, a knitted cushion on the seat, the rockers' curve.
    for (double x = 24; x <= 64; x += 10) {
        pathLine(cr, x, 20, x + 4, p.h * 0.6);
    }
    inkedLine(p, wood, p.lw);
    rrect(cr, 18, 10, 56, 14, 6);
    p.paint(wood, 46, 16, 30);
    pathLine(cr, 20, 14, 30, p.h * 0.62);
    pathLine(cr, 72, 14, 74, p.h * 0.62);
    inkedLine(p, wood, p.lw * 1.6);
    rrect(cr, 18, p.h * 0.58, 74, 12, 4);
    p.paint(wood, 54, p.h * 0.6, 36);
    rrect(cr, 26, p.h * 0.52, 58, 14, 7);
    p.paint(hex("#C9727E"), 54, p.h * 0.55, 30);
    for (double x : {28.0, 84.0}) {
        pathLine(cr, x, p.h * 0.6, x, p.h - 16);
        inkedLine(p, wood, p.lw * 1.2);
    }
    pathCurve(cr, {{2, p.h - 22}, {30, p.h - 2}, {70, p.h - 2}, {98, p.h - 16}});
    inkedLine(p, wood, p.lw * 1.8);
    // A shawl over the back.
    cairo_move_to(cr, 20, 26);
    cairo_curve_to(cr, 40, 34, 60, 30, 74, 26);
    cairo_line_to(cr, 72, 58);
    cairo_curve_to(cr, 60, 52, 50, 62, 40, 56);
    cairo_curve_to(cr, 30, 62, 24, 52, 20, 56);
    cairo_close_path(cr);
    p.paint(hex("#7FA8D0"), 46, 40, 28);
}

// The quilt is painted after chest and iron bands, so it covers their upper ends. Its patches are
// separate squares laid on the cloth.
void quiltChest(const Pen& p) {
    cairo_t* cr = p.cr;
    rrect(cr, 4, 24, 92, p.h - 28, 6);
    p.paint(hex("#9C6A4A"), 50, p.h * 0.6, 50);
    for (double x : {20.0, 80.0}) {
        rrect(cr, x - 4, 24, 8, p.h - 28, 2);
        p.flat(hex("#3F4656"));
    }
    // A patchwork quilt over the lid, hanging down the front.
    cairo_move_to(cr, 2, 22);
    cairo_curve_to(cr, 30, 10, 70, 10, 98, 22);
    cairo_line_to(cr, 96, 50);
    cairo_curve_to(cr, 80, 56, 66, 46, 56, 58);
    cairo_line_to(cr, 56, 62);
    cairo_line_to(cr, 34, 62);
    cairo_curve_to(cr, 24, 50, 12, 56, 4, 50);
    cairo_close_path(cr);
    p.paint(hex("#F3D3A8"), 50, 30, 48);
    static constexpr const char* kPatches[] = {"#E5584F", "#5FA8D9", "#7FC47A", "#F2C14E"};
    for (int k = 0; k < 8; ++k) {
        // Eight squares, 10 wide and 11 apart, run from 8 to 95. Every second one sits 12 lower,
        // which gives a chequered band. They are slightly transparent, so the quilt's shading
        // shows through.
        rrect(cr, 8 + k * 11, 22 + (k % 2) * 12, 10, 10, 1.5);
        fill(cr, hex(kPatches[k % 4], 0.85));
    }
}

// Stacks four blankets upwards, 22 units each with no overlap, shifting every second one 4 to the
// right. The top lies at p.h - 92, where the trailing blanket starts, so that point depends on the
// count and thickness.
void woollyBlankets(const Pen& p) {
    cairo_t* cr = p.cr;
    // Folded blankets piled high, a knitted one trailing from the top.
    static constexpr const char* kWools[] = {"#C9727E", "#7FA8D0", "#E9C98E", "#9ED08F"};
    for (int k = 0; k < 4; ++k) {
        const double y = p.h - 4 - (k + 1) * 22;
        rrect(cr, 8 + (k % 2) * 4, y, 84 - (k % 2) * 6, 22, 9);
        p.paint(hex(kWools[k]), 50, y + 10, 44);
        for (double x = 20; x < 86; x += 12) {
            pathLine(cr, x, y + 4, x, y + 18);
        }
        stroke(cr, hex(kWools[k]).darker(0.12), p.lw * 0.6);
    }
    pathCurvedBand(cr, {{70, p.h - 92}, {96, p.h - 80}, {96, p.h - 40}, {88, p.h - 14}},
                   {{74, p.h - 18}, {80, p.h - 40}, {80, p.h - 70}, {66, p.h - 84}});
    p.paint(hex("#F4F1EA"), 80, p.h - 50, 20);
}

// For each sack the spice goes first, then the cloth, then the rolled rim, which hides the line
// where the two meet.
void spiceSacks(const Pen& p) {
    cairo_t* cr = p.cr;
    // Open sacks, their rims rolled down, heaped with ground spice.
    static constexpr const char* kSpices[] = {"#E5784A", "#F2C14E", "#B8462E"};
    const double xs[] = {4, 36, 66};
    for (int k = 0; k < 3; ++k) {
        const double x = xs[k], top = 28 + (k % 2) * 10;
        cairo_new_sub_path(cr);
        // The upper half of a circle with its flat side at top + 4, the level of the sack's mouth.
        // Its radius of 15 matches half of the mouth's 30 units.
        cairo_arc(cr, x + 15, top + 4, 15, kPi, 2 * kPi);
        cairo_close_path(cr);
        p.paint(hex(kSpices[k]), x + 13, top, 15);
        pathCurvedBand(
            cr, {{x, top + 4}, {x - 4, top + 30}, {x - 2, p.h - 12}, {x + 2, p.h - 4}},
            {{x + 30, p.h - 4}, {x + 34, p.h - 12}, {x + 36, top + 30}, {x + 30, top + 4}});
        p.paint(hex("#D8C49E"), x + 15, p.h * 0.6, 24);
        rrect(cr, x - 2, top + 2, 34, 10, 5);
        p.flat(hex("#C8B088"));
    }
    // A brass scoop in the middle one.
    pathLine(cr, 52, 34, 64, 14);
    inkedLine(p, hex("#D9B45A"), p.lw);
}

// Stands four rolls in a row and lays an open rug in front of their lower ends.
void rugRolls(const Pen& p) {
    cairo_t* cr = p.cr;
    // Rolled rugs stood on end, one unrolled over the front.
    static constexpr const char* kRugs[] = {"#B8364A", "#3F6E8A", "#D98A3A", "#6E4A7A"};
    for (int k = 0; k < 4; ++k) {
        const double x = 8 + k * 22, top = 6 + (k % 2) * 14;
        // Taking `top` off the height keeps all rolls ending at p.h - 30, whether they start at 6
        // or 20. The rug in front starts at p.h - 46 and covers the last 16 units.
        rrect(cr, x, top, 22, p.h - top - 30, 8);
        p.paint(hex(kRugs[k]), x + 10, p.h / 2, 20);
        pathEllipse(cr, x + 11, top + 4, 10, 4);
        p.flat(hex(kRugs[k]).lighter(0.2));
    }
    pathPolygon(cr, {{2, p.h - 46}, {98, p.h - 46}, {96, p.h - 4}, {4, p.h - 4}});
    p.paint(hex("#B8364A"), 50, p.h - 26, 46);
    rrect(cr, 12, p.h - 40, 76, 30, 3);
    stroke(cr, hex("#F2C14E"), p.lw);
    pathPolygon(cr, {{50, p.h - 36}, {64, p.h - 25}, {50, p.h - 14}, {36, p.h - 25}});
    fill(cr, hex("#F2C14E"));
}

// Tray first, then spout and handle, so the body painted over them hides where they join. Lid and
// knob follow, and the glasses come last. Most heights are fractions of p.h; widths are fixed.
void brassTeapot(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color brass = hex("#E0B250");
    // A long-spouted pot on a round tray with two little glasses.
    pathEllipse(cr, 50, p.h - 10, 46, 8);
    p.paint(brass.darker(0.15), 50, p.h - 10, 46);
    pathCurve(cr, {{64, p.h * 0.62}, {80, p.h * 0.6}, {86, p.h * 0.4}, {96, p.h * 0.3}});
    inkedLine(p, brass, p.lw * 1.4);
    pathCurve(cr, {{36, p.h * 0.44}, {20, p.h * 0.44}, {18, p.h * 0.7}, {34, p.h * 0.72}});
    inkedLine(p, brass, p.lw * 1.2);
    cairo_move_to(cr, 40, p.h * 0.4);
    cairo_line_to(cr, 60, p.h * 0.4);
    cairo_curve_to(cr, 78, p.h * 0.6, 72, p.h - 16, 64, p.h - 14);
    cairo_line_to(cr, 36, p.h - 14);
    cairo_curve_to(cr, 28, p.h - 16, 22, p.h * 0.6, 40, p.h * 0.4);
    cairo_close_path(cr);
    p.paint(brass, 46, p.h * 0.6, 26);
    cairo_move_to(cr, 42, p.h * 0.4);
    cairo_curve_to(cr, 42, p.h * 0.2, 58, p.h * 0.2, 58, p.h * 0.4);
    cairo_close_path(cr);
    p.paint(brass.lighter(0.1), 50, p.h * 0.32, 10);
    pathEllipse(cr, 50, p.h * 0.18, 4, 4);
    p.flat(brass);
    for (double x : {12.0, 86.0}) {
        rrect(cr, x - 6, p.h - 30, 12, 18, 3);
        p.flat(hex("#9FD3C8", 0.9));
    }
}

// Leans five bolts, from -0.1 to 0.1 radians, about their feet, and then drapes a dark length of
// cloth across them.
void fabricBolts(const Pen& p) {
    cairo_t* cr = p.cr;
    // Bolts of cloth leant in a row, a length of one draped over the others.
    static constexpr const char* kCloths[] = {"#E5584F", "#F2C14E", "#5FA8D9", "#7FC47A",
                                              "#E88AC0"};
    for (int k = 0; k < 5; ++k) {
        cairo_save(cr);
        cairo_translate(cr, 14 + k * 18, p.h - 4);
        cairo_rotate(cr, -0.1 + k * 0.05);
        // Odd bolts start 12 lower and are also 12 shorter, so the lower edge stays at 0, the
        // turning point on the floor. Changing only one of the two would lift the bolt or sink it.
        rrect(cr, -9, -(p.h - 16) + (k % 2) * 12, 18, p.h - 16 - (k % 2) * 12, 4);
        p.paint(hex(kCloths[k]), 0, -p.h / 2, 14);
        cairo_restore(cr);
    }
    cairo_move_to(cr, 6, 30);
    cairo_curve_to(cr, 40, 20, 70, 40, 94, 26);
    cairo_line_to(cr, 96, 50);
    cairo_curve_to(cr, 90, 70, 98, 90, 92, p.h * 0.8);
    cairo_curve_to(cr, 84, p.h * 0.7, 80, 60, 70, 56);
    cairo_curve_to(cr, 50, 60, 30, 48, 8, 54);
    cairo_close_path(cr);
    p.paint(hex("#6E4A7A"), 60, 44, 40);
    for (double x = 16; x < 90; x += 14) {
        // The plain x value is fed to the sine as radians, which gives an uneven but repeatable
        // scatter within 4 units of y = 40. The first star, x = 16, lies at about 38.8 and the
        // next at about 36.
        pathStar(cr, x, 40 + std::sin(x) * 4, 3, 1.4, 4);
    }
    fill(cr, hex("#F2C14E"));
}

// All parts are measured from the bottom, so pot and cups stay on the tray whatever the height.
// The pot covers the spout's neighbour on the left, and two cups stand to its right.
void teaSet(const Pen& p) {
    cairo_t* cr = p.cr;
    // A round pot and three handleless cups on a tray.
    rrect(cr, 2, p.h - 14, 96, 10, 4);
    p.paint(hex("#8E5E3E"), 50, p.h - 9, 48);
    pathEllipse(cr, 36, p.h - 36, 24, 20);
    p.paint(hex("#5E8A7A"), 32, p.h - 40, 24);
    pathLine(cr, 58, p.h - 40, 72, p.h - 50);
    inkedLine(p, hex("#5E8A7A"), p.lw * 1.2);
    pathEllipse(cr, 36, p.h - 56, 8, 4);
    p.flat(hex("#4E7A6A"));
    cairo_new_sub_path(cr);
    // Leaves out the lower part of the circle: from 1.15 pi to 1.85 pi the arc passes over the
    // top, as y points down. With radius 24 it peaks at p.h - 70.
    cairo_arc(cr, 36, p.h - 46, 24, kPi * 1.15, kPi * 1.85);
    inkedLine(p, hex("#C8995F"), p.lw);
    for (double x : {66.0, 82.0}) {
        rrect(cr, x - 6, p.h - 28, 12, 14, 4);
        p.paint(hex("#F4F1EA"), x, p.h - 22, 8);
    }
    rrect(cr, 6, p.h - 26, 12, 12, 4);
    p.paint(hex("#F4F1EA"), 12, p.h - 20, 8);
}

// Trunk first, foliage over its branches, then the pot and the soil, which covers the pot's
// straight upper edge and the foot of the trunk.
void bonsai(const Pen& p) {
    cairo_t* cr = p.cr;
    // A windswept little pine in a shallow blue pot.
    cairo_move_to(cr, 44, p.h - 22);
    cairo_curve_to(cr, 30, p.h * 0.6, 60, p.h * 0.5, 40, p.h * 0.32);
    cairo_curve_to(cr, 56, p.h * 0.3, 70, p.h * 0.26, 80, p.h * 0.2);
    inkedLine(p, hex("#8E6048"), p.lw * 2.2);
    // Each row gives x in units, y as a fraction of p.h, and the pad's half-width. The half-height
    // is 0.55 of that, so pads stay flat while the trunk stretches with the height.
    const double pads[][3] = {{40, 0.26, 22}, {78, 0.16, 18}, {24, 0.46, 16}, {64, 0.4, 16}};
    for (const auto& pd : pads) {
        pathEllipse(cr, pd[0], p.h * pd[1], pd[2], pd[2] * 0.55);
        p.paint(hex("#6FAF6A"), pd[0] - 4, p.h * pd[1] - 4, pd[2]);
    }
    pathPolygon(cr, {{10, p.h - 24}, {90, p.h - 24}, {82, p.h - 4}, {18, p.h - 4}});
    p.paint(hex("#4F7FAF"), 50, p.h - 14, 40);
    pathEllipse(cr, 50, p.h - 24, 38, 4);
    p.flat(hex("#9C7A5E"));
}

// The outer glow lies under the paper and the inner glow over it and its ribs; both are
// translucent. The frame's bars are drawn last and cover the lantern's ends.
void paperLantern(const Pen& p) {
    cairo_t* cr = p.cr;
    // A standing paper lantern on a wooden frame, lit.
    for (double x : {20.0, 80.0}) {
        pathLine(cr, x, 10, x, p.h - 4);
        inkedLine(p, hex("#5E3E2E"), p.lw * 1.2);
    }
    pathEllipse(cr, 50, p.h * 0.42, 46, 50);
    fill(cr, hex("#FFE9A8", 0.4));
    rrect(cr, 22, 24, 56, p.h * 0.66, 24);
    p.paint(hex("#FBF1DC"), 46, p.h * 0.4, 34);
    // Ribs come every 16 units and stop before 0.66 p.h + 20, 4 units above the lower end of the
    // paper, so none runs into the bottom bar.
    for (double y = 40; y < p.h * 0.66 + 20; y += 16) {
        pathCurve(cr, {{24, y}, {40, y + 3}, {60, y + 3}, {76, y}});
    }
    stroke(cr, hex("#E6CFA6"), p.lw * 0.7);
    pathEllipse(cr, 50, p.h * 0.42, 14, 22);
    fill(cr, hex("#FFD98A", 0.6));
    rrect(cr, 16, 14, 68, 12, 3);
    p.flat(hex("#5E3E2E"));
    rrect(cr, 16, 24 + p.h * 0.66, 68, 10, 3);
    p.flat(hex("#5E3E2E"));
}

void cushionStack(const Pen& p) {
    cairo_t* cr = p.cr;
    static constexpr const char* kCovers[] = {"#6E8AB8", "#C9727E", "#E9C98E"};
    for (int k = 0; k < 3; ++k) {
        const double y = p.h - 4 - (k + 1) * 20;
        // Each cushion starts 4 further in and is 8 narrower, so all stay centred on x = 50: 4 +
        // 46, 8 + 42, 12 + 38. They rise by 20 but are 22 high, and the overlap of 2 closes the
        // joint.
        rrect(cr, 4 + k * 4, y, 92 - k * 8, 22, 10);
        p.paint(hex(kCovers[k]), 50, y + 8, 44);
        pathEllipse(cr, 50, y + 11, 4, 3);
        fill(cr, hex(kCovers[k]).darker(0.25));
    }
}

// Bowl and sweets are drawn before the table, so the board at y = 18 covers the bowl's lower edge
// and it seems to stand behind the front edge. The trim is translucent and follows the height.
void teaTable(const Pen& p) {
    cairo_t* cr = p.cr;
    // A low table under a cloth that falls to the floor, a bowl of sweets on it.
    pathEllipse(cr, 50, 14, 14, 8);
    p.paint(hex("#F4F1EA"), 50, 12, 14);
    for (int k = 0; k < 3; ++k) {
        pathEllipse(cr, 44 + k * 6, 8, 4, 4);
    }
    p.flat(hex("#F3A6C0"));
    cairo_move_to(cr, 6, 22);
    cairo_line_to(cr, 94, 22);
    cairo_curve_to(cr, 98, 30, 96, p.h - 10, 98, p.h - 4);
    cairo_line_to(cr, 2, p.h - 4);
    cairo_curve_to(cr, 4, p.h - 10, 2, 30, 6, 22);
    cairo_close_path(cr);
    p.paint(hex("#D9584A"), 46, p.h * 0.5, 50);
    for (double x : {26.0, 50.0, 74.0}) {
        pathCurve(cr, {{x, 26}, {x - 3, 40}, {x + 3, 50}, {x, p.h - 6}});
    }
    stroke(cr, hex("#C0483C"), p.lw);
    rrect(cr, 2, 18, 96, 8, 3);
    p.flat(hex("#8E5E3E"));
    cairo_rectangle(cr, 6, p.h * 0.6, 88, 6);
    fill(cr, hex("#F2C14E", 0.8));
}

}  // namespace content::assetgen

namespace content::assetgen {
namespace {

// A toothed wheel round (cx, cy), its rim `r`, with spokes.
void cogPath(cairo_t* cr, double cx, double cy, double r, int teeth) {
    // Walks round in half-tooth steps: even steps lie at r, odd ones at 0.84 r. A step adds two
    // points at its own radius, and the line on to the next step's radius at the same angle forms
    // the flank. With 10 teeth a step is 18 degrees. The path is left for the caller to colour.
    for (int k = 0; k < teeth * 2; ++k) {
        const double a0 = k * kPi / teeth, a1 = (k + 1) * kPi / teeth;
        const double rr = k % 2 == 0 ? r : r * 0.84;
        if (k == 0) {
            cairo_move_to(cr, cx + rr * std::cos(a0), cy + rr * std::sin(a0));
        } else {
            cairo_line_to(cr, cx + rr * std::cos(a0), cy + rr * std::sin(a0));
        }
        cairo_line_to(cr, cx + rr * std::cos(a1), cy + rr * std::sin(a1));
    }
    cairo_close_path(cr);
}

}  // namespace

// Frame, handlebar and saddle come before the wheels, which cover the frame's lower ends. The
// front fork ends at 80, p.h - 26, the centre of the front wheel.
void tricycle(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color red = hex("#E5584F");
    cairo_move_to(cr, 30, p.h - 22);
    cairo_line_to(cr, 62, p.h * 0.5);
    cairo_line_to(cr, 74, 14);
    pathLine(cr, 30, p.h - 22, 80, p.h - 26);
    inkedLine(p, red, p.lw * 1.6);
    pathLine(cr, 64, 14, 86, 12);
    inkedLine(p, hex("#3F4656"), p.lw * 1.6);
    rrect(cr, 30, p.h * 0.48, 28, 8, 4);
    p.flat(hex("#3F4656"));
    for (auto [x, r] : {std::pair{20.0, 14.0}, {42.0, 14.0}, {80.0, 22.0}}) {
        // Subtracting the radius makes wheels of different sizes stand on the same ground line,
        // p.h - 4: the small ones are centred at p.h - 18 and the large one at p.h - 26.
        pathEllipse(cr, x, p.h - r - 4, r, r);
        p.paint(hex("#3F4656"), x, p.h - r - 4, r);
        pathEllipse(cr, x, p.h - r - 4, r * 0.45, r * 0.45);
        p.flat(hex("#F2C14E"));
    }
    // A streamer on the handlebar.
    pathCurve(cr, {{86, 12}, {94, 20}, {90, 30}, {98, 36}});
    inkedLine(p, hex("#5FA8D9"), p.lw);
}

void sandBucket(const Pen& p) {
    cairo_t* cr = p.cr;
    // A bucket turned out into a sand pie, another upright with its spade.
    pathPolygon(cr, {{6, p.h - 4}, {12, p.h - 40}, {44, p.h - 40}, {50, p.h - 4}});
    p.paint(hex("#F2D49E"), 28, p.h - 24, 24);
    pathPolygon(cr, {{46, p.h - 4}, {50, p.h - 56}, {94, p.h - 56}, {98, p.h - 4}});
    p.paint(hex("#5FA8D9"), 72, p.h - 30, 30);
    cairo_new_sub_path(cr);
    // The handle's half circle has radius 22 around x = 72, so it ends at 50 and 94, the two upper
    // corners of the bucket.
    cairo_arc(cr, 72, p.h - 56, 22, kPi, 2 * kPi);
    p.line(p.lw * 1.2);
    pathLine(cr, 60, p.h - 54, 40, 10);
    inkedLine(p, hex("#F2C14E"), p.lw * 1.2);
    pathPolygon(cr, {{30, 4}, {46, 2}, {44, 20}, {34, 22}});
    p.flat(hex("#E5584F"));
}

// Draws base and spring first and lets the duck's body hide the spring's upper end.
void springRider(const Pen& p) {
    cairo_t* cr = p.cr;
    // A spring-mounted duck to ride, on a round base.
    pathEllipse(cr, 50, p.h - 10, 36, 7);
    p.flat(hex("#9AA3AD"));
    // Rings come every 10 units up to 0.55 of the height, while the body reaches down to 0.6, so
    // the spring runs in behind it. At p.h = 120 there are four, at 102, 92, 82 and 72.
    for (double y = p.h - 18; y > p.h * 0.55; y -= 10) {
        pathEllipse(cr, 50, y, 12, 4);
    }
    stroke(cr, hex("#5E6678"), p.lw * 1.4);
    cairo_move_to(cr, 10, p.h * 0.5);
    cairo_curve_to(cr, 10, p.h * 0.3, 40, p.h * 0.28, 60, p.h * 0.34);
    cairo_curve_to(cr, 70, 30, 64, 10, 78, 8);
    cairo_curve_to(cr, 94, 8, 96, 30, 86, 38);
    cairo_curve_to(cr, 96, p.h * 0.5, 84, p.h * 0.6, 60, p.h * 0.6);
    cairo_curve_to(cr, 30, p.h * 0.6, 10, p.h * 0.6, 10, p.h * 0.5);
    cairo_close_path(cr);
    p.paint(hex("#F2C14E"), 50, p.h * 0.4, 46);
    pathPolygon(cr, {{92, 20}, {100, 26}, {90, 30}});
    p.flat(hex("#F2954A"));
    pathEllipse(cr, 82, 18, 3, 3);
    fill(cr, p.ink);
    rrect(cr, 64, 26, 6, 20, 2);
    p.flat(hex("#E5584F"));
}

// Paints the shell, then the hoops, then the mouth, whose red ring and dark opening cover the
// shell's left edge.
void playTunnel(const Pen& p) {
    cairo_t* cr = p.cr;
    // A crawl tunnel of bright hoops, its dark mouth towards us.
    static constexpr const char* kHoops[] = {"#E5584F", "#F2C14E", "#5FA8D9", "#7FC47A"};
    cairo_move_to(cr, 20, p.h - 4);
    cairo_line_to(cr, 20, 40);
    cairo_curve_to(cr, 20, 4, 96, 4, 96, 40);
    cairo_line_to(cr, 96, p.h - 4);
    cairo_close_path(cr);
    p.paint(hex("#5FA8D9"), 60, 40, 50);
    for (int k = 0; k < 5; ++k) {
        // Hoops are stroked one by one because their colours differ. The fifth, at x = 92, wraps
        // round to the first colour.
        const double x = 36 + k * 14;
        pathLine(cr, x, p.h - 4, x, 30);
        stroke(cr, hex(kHoops[k % 4]), p.lw * 3);
    }
    pathEllipse(cr, 22, p.h * 0.56, 20, p.h * 0.42);
    p.paint(hex("#E5584F"), 22, p.h * 0.56, 20);
    pathEllipse(cr, 22, p.h * 0.58, 12, p.h * 0.32);
    p.flat(hex("#3F3040"));
}

// Hangs three lanterns from the arm, each with a translucent halo, the paper body and two dark
// caps drawn over its ends.
void lanternPost(const Pen& p) {
    cairo_t* cr = p.cr;
    // A tall post hung with a column of round paper lanterns.
    rrect(cr, 44, 4, 12, p.h - 8, 4);
    p.paint(hex("#7A4A36"), 50, p.h / 2, 30);
    rrect(cr, 20, p.h - 16, 60, 12, 4);
    p.flat(hex("#5E3E2E"));
    rrect(cr, 50, 14, 44, 8, 3);
    p.flat(hex("#7A4A36"));
    static constexpr const char* kPapers[] = {"#E5584F", "#F2A03A", "#F2C14E"};
    for (int k = 0; k < 3; ++k) {
        // Lantern centres are fixed at 46, 102 and 158, so the lowest ends at 182 and p.h must be
        // larger than that. The first hangs directly on the arm, since the arm's underside, 14 +
        // 8, and the cap's top, 46 - 24, are both 22.
        const double y = 46 + k * 56;
        pathLine(cr, 80, 22 + (k == 0 ? 0 : y - 76), 80, y - 24);
        p.line(p.lw * 0.6);
        pathEllipse(cr, 80, y, 22, 24);
        fill(cr, hex("#FFE9A8", 0.35));
        pathEllipse(cr, 80, y, 17, 20);
        p.paint(hex(kPapers[k]), 76, y - 4, 18);
        rrect(cr, 72, y - 24, 16, 6, 2);
        p.flat(hex("#3F3040"));
        rrect(cr, 72, y + 18, 16, 6, 2);
        p.flat(hex("#3F3040"));
    }
}

// Stand behind, then the barrel, studs, skin and emblem, with the sticks last on top. The barrel
// covers the point where the legs cross.
void festivalDrum(const Pen& p) {
    cairo_t* cr = p.cr;
    // A barrel drum on its stand, the sticks across it.
    for (double x : {16.0, 84.0}) {
        pathLine(cr, 50, p.h * 0.5, x, p.h - 4);
        inkedLine(p, hex("#5E3E2E"), p.lw * 1.4);
    }
    pathCurvedBand(cr, {{14, 20}, {4, p.h * 0.4}, {4, p.h * 0.5}, {14, p.h * 0.72}},
                   {{86, p.h * 0.72}, {96, p.h * 0.5}, {96, p.h * 0.4}, {86, 20}});
    p.paint(hex("#C9364A"), 46, p.h * 0.42, 46);
    // Two rows of seven studs from x = 14 to 86; the steps of 12 are exact, so the last one is
    // included. All go into a single fill.
    for (double x = 14; x <= 86; x += 12) {
        pathEllipse(cr, x, 24, 2.4, 2.4);
        pathEllipse(cr, x, p.h * 0.7, 2.4, 2.4);
    }
    fill(cr, hex("#F2C14E"));
    pathEllipse(cr, 50, 20, 36, 8);
    p.flat(hex("#F6E8C8"));
    pathEllipse(cr, 50, p.h * 0.44, 14, 14);
    p.flat(hex("#F2C14E"));
    for (double a : {-0.5, 0.4}) {
        // Each stick passes through 50, 12 and reaches the same distance either way. The vertical
        // part is scaled by 10 against 40 across, so they look laid flat. For a = -0.5 it goes
        // from about 15, 17 to 85, 7.
        pathLine(cr, 50 - 40 * std::cos(a), 12 - 10 * std::sin(a), 50 + 40 * std::cos(a),
                 12 + 10 * std::sin(a));
        inkedLine(p, hex("#E6C08E"), p.lw * 1.2);
    }
}

// Lanterns first, the lower three and then the upper two in front, and then the cart, whose top
// edge at 44 hides the bottoms of the lower row. A row of the list is x, y and colour index.
void lanternCart(const Pen& p) {
    cairo_t* cr = p.cr;
    // A handcart heaped with paper lanterns waiting to be hung.
    static constexpr const char* kPapers[] = {"#E5584F", "#F2A03A", "#F2C14E", "#F3A6C0"};
    const double heap[][3] = {{24, 40, 0}, {46, 34, 1}, {68, 40, 2}, {34, 21, 3}, {58, 19, 0}};
    for (const auto& h : heap) {
        pathEllipse(cr, h[0], h[1], 14, 15);
        p.paint(hex(kPapers[static_cast<int>(h[2])]), h[0] - 2, h[1] - 3, 14);
        pathCurve(
            cr, {{h[0] - 12, h[1]}, {h[0] - 4, h[1] + 3}, {h[0] + 4, h[1] + 3}, {h[0] + 12, h[1]}});
        // Thin black at low opacity darkens whatever colour lies below, so one rib colour serves
        // all the lanterns.
        stroke(cr, {0, 0, 0, 0.15}, p.lw * 0.6);
    }
    pathPolygon(cr, {{4, 44}, {88, 44}, {84, p.h - 26}, {8, p.h - 26}});
    p.paint(hex("#A9784E"), 46, p.h * 0.6, 44);
    for (double x = 20; x < 84; x += 16) {
        pathLine(cr, x, 48, x, p.h - 30);
    }
    stroke(cr, hex("#8E6048"), p.lw * 0.8);
    pathLine(cr, 86, 48, 100, 30);
    inkedLine(p, hex("#8E6048"), p.lw * 1.4);
    pathEllipse(cr, 46, p.h - 20, 16, 16);
    p.paint(hex("#5E3E2E"), 46, p.h - 20, 16);
    pathEllipse(cr, 46, p.h - 20, 5, 5);
    p.flat(hex("#C9A24E"));
}

// The small cog goes first, so the large one lies over it where the two meet. The cradle is
// painted last and hides the large cog's lower part.
void brassCog(const Pen& p) {
    cairo_t* cr = p.cr;
    // A great cog stood in its cradle, a smaller one meshed with it.
    cogPath(cr, 74, 34, 24, 10);
    p.paint(hex("#C9A24E"), 72, 30, 24);
    pathEllipse(cr, 74, 34, 7, 7);
    p.flat(hex("#8A6A2E"));
    cogPath(cr, 44, p.h * 0.56, 40, 14);
    p.paint(hex("#D9B45A"), 40, p.h * 0.5, 40);
    for (int k = 0; k < 4; ++k) {
        const double a = k * kPi / 2 + 0.4;
        // Four round openings a quarter turn apart, 20 units from the hub's centre and turned by
        // 0.4 radians. They are filled in a dark colour rather than cut out, so nothing behind
        // shows through.
        pathEllipse(cr, 44 + 20 * std::cos(a), p.h * 0.56 + 20 * std::sin(a), 7, 7);
    }
    fill(cr, hex("#8A6A2E"));
    pathEllipse(cr, 44, p.h * 0.56, 8, 8);
    p.flat(hex("#5E6678"));
    pathPolygon(cr, {{10, p.h - 4}, {24, p.h * 0.76}, {64, p.h * 0.76}, {78, p.h - 4}});
    p.paint(hex("#8E5E3E"), 44, p.h * 0.86, 34);
}

// The spout is drawn before the body and starts inside it, so its lower end is hidden. The collar,
// handle and rag are added on top.
void oilCan(const Pen& p) {
    cairo_t* cr = p.cr;
    // A pump oil can with its long thin spout, a rag beside it.
    pathLine(cr, 56, p.h * 0.4, 96, 6);
    inkedLine(p, hex("#9AA3AD"), p.lw * 0.9);
    cairo_move_to(cr, 20, p.h - 4);
    cairo_line_to(cr, 26, p.h * 0.5);
    cairo_curve_to(cr, 34, p.h * 0.36, 56, p.h * 0.36, 64, p.h * 0.5);
    cairo_line_to(cr, 70, p.h - 4);
    cairo_close_path(cr);
    p.paint(hex("#D9463F"), 42, p.h * 0.66, 30);
    rrect(cr, 40, p.h * 0.3, 10, 12, 2);
    p.flat(hex("#9AA3AD"));
    pathCurve(cr, {{14, p.h * 0.6}, {2, p.h * 0.7}, {8, p.h * 0.9}, {22, p.h * 0.86}});
    inkedLine(p, hex("#9AA3AD"), p.lw * 0.9);
    cairo_move_to(cr, 66, p.h - 4);
    cairo_curve_to(cr, 70, p.h - 24, 90, p.h - 20, 98, p.h - 4);
    cairo_close_path(cr);
    p.flat(hex("#E6D6B8"));
}

// The handle ends at 44, where the bell's shoulder begins. The bell's sides mirror each other
// about x = 50, and the clapper is drawn last, peeping out at the lip.
void handBell(const Pen& p) {
    cairo_t* cr = p.cr;
    // A brass bell with a turned wooden handle.
    rrect(cr, 42, 4, 16, 40, 7);
    p.paint(hex("#8E5E3E"), 50, 20, 12);
    cairo_move_to(cr, 40, 44);
    cairo_curve_to(cr, 30, 48, 24, 70, 22, p.h - 26);
    cairo_curve_to(cr, 14, p.h - 20, 10, p.h - 14, 8, p.h - 10);
    cairo_line_to(cr, 92, p.h - 10);
    cairo_curve_to(cr, 90, p.h - 14, 86, p.h - 20, 78, p.h - 26);
    cairo_curve_to(cr, 76, 70, 70, 48, 60, 44);
    cairo_close_path(cr);
    p.paint(hex("#E0B250"), 42, p.h * 0.55, 40);
    pathEllipse(cr, 50, p.h - 8, 10, 6);
    p.flat(hex("#A9843E"));
    pathCurve(cr, {{26, p.h * 0.6}, {40, p.h * 0.64}, {60, p.h * 0.64}, {74, p.h * 0.6}});
    stroke(cr, hex("#F8D88A"), p.lw);
}

// Draws the wooden frame, the glass and then the sand on top of it. Glass and sand are placed from
// the middle height, so both bulbs stay equal at any p.h.
void hourglass(const Pen& p) {
    cairo_t* cr = p.cr;
    const Color wood = hex("#8E5E3E");
    rrect(cr, 4, 4, 92, 14, 4);
    p.paint(wood, 50, 10, 46);
    rrect(cr, 4, p.h - 18, 92, 14, 4);
    p.paint(wood, 50, p.h - 10, 46);
    for (double x : {12.0, 88.0}) {
        rrect(cr, x - 4, 18, 8, p.h - 36, 3);
        p.flat(wood.lighter(0.1));
    }
    const double mid = p.h / 2;
    // Goes down the left side through the waist and up the right. The waist lies between x = 46
    // and 54, so the sand's lower end, from 48 to 52, fits inside with 2 units to spare.
    cairo_move_to(cr, 22, 20);
    cairo_curve_to(cr, 22, mid - 20, 46, mid - 8, 46, mid);
    cairo_curve_to(cr, 46, mid + 8, 22, mid + 20, 22, p.h - 20);
    cairo_line_to(cr, 78, p.h - 20);
    cairo_curve_to(cr, 78, mid + 20, 54, mid + 8, 54, mid);
    cairo_curve_to(cr, 54, mid - 8, 78, mid - 20, 78, 20);
    cairo_close_path(cr);
    p.paint(hex("#E6F2F6"), 44, mid, 36);
    // Sand running down into its heap.
    cairo_move_to(cr, 30, mid - 30);
    cairo_curve_to(cr, 40, mid - 24, 60, mid - 24, 70, mid - 30);
    cairo_line_to(cr, 52, mid - 4);
    cairo_line_to(cr, 48, mid - 4);
    cairo_close_path(cr);
    fill(cr, hex("#E9C98E"));
    // The stream stops at p.h - 36. The heap's curve has both control points 20 above its foot and
    // so rises by three quarters of that, to p.h - 35, which brings the stream's end right to its
    // crest.
    pathLine(cr, 50, mid, 50, p.h - 36);
    stroke(cr, hex("#E9C98E"), p.lw * 0.6);
    cairo_move_to(cr, 24, p.h - 20);
    cairo_curve_to(cr, 34, p.h - 40, 66, p.h - 40, 76, p.h - 20);
    cairo_close_path(cr);
    fill(cr, hex("#E9C98E"));
}

}  // namespace content::assetgen
