#include "content/assetgen/ThemeArt.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "content/assetgen/PlacePieces.h"
#include "content/assetgen/Random.h"
#include "content/assetgen/Scenery.h"

namespace content::assetgen {
namespace {

using namespace place;

// A shelf of jars and boxes from x0 to x1, standing at row y; with `within`, none
// stands out past the shelf's end.
void goodsShelf(cairo_t* cr, double x0, double x1, double y, Rng& rng, bool within) {
    static constexpr const char* kGoods[] = {"#F6C48A", "#A9D3E8", "#C6E3A8",
                                             "#F3B3C6", "#E5D28F", "#CDB8E6"};
    cairo_rectangle(cr, x0, y, x1 - x0, 22);
    softFill(cr, hex("#CFA57C"), 3);
    double x = x0 + 20;
    while (x < x1 - (within ? 50 : 80)) {
        double w = rng.range(50, 110), h = rng.range(70, 150);
        Color c = hex(rng.pick(kGoods));
        if (within && x + w > x1) {
            break;
        }
        if (rng.chance(0.4)) {
            // A jar.
            pathRoundedRect(cr, x, y - h, w, h, w * 0.3);
            softFill(cr, c.mix(hex("#FFFFFF"), 0.3), 3);
            pathRoundedRect(cr, x + 5, y - h - 14, w - 10, 18, 6);
            softFill(cr, c.darker(0.15), 3);
        } else {
            pathRoundedRect(cr, x, y - h, w, h, 8);
            softFill(cr, c, 3);
            cairo_rectangle(cr, x + 8, y - h * 0.65, w - 16, h * 0.25);
            fill(cr, c.lighter(0.5));
        }
        x += w + rng.range(10, 30);
    }
}

// The shoreline's top edge at column x.
double shoreAt(double x, double y) {
    return y + 18 * std::sin(x / 90);
}

// A street lamp standing on the ground at row `foot`.
void streetLamp(cairo_t* cr, double x, double foot, const Color& post, const Color& light) {
    cairo_rectangle(cr, x - 8, foot - 420, 16, 420);
    softFill(cr, post, 3);
    pathEllipse(cr, x, foot - 430, 30, 36);
    softFill(cr, light, 3);
}

void mushroom(cairo_t* cr, double mx, double my) {
    pathRoundedRect(cr, mx - 10, my - 30, 20, 34, 8);
    softFill(cr, hex("#F5EBDD"), 3);
    cairo_new_sub_path(cr);
    cairo_arc(cr, mx, my - 28, 30, kPi, 2 * kPi);
    cairo_close_path(cr);
    softFill(cr, hex("#E99A8E"), 3);
    pathEllipse(cr, mx - 10, my - 42, 5, 4);
    pathEllipse(cr, mx + 12, my - 38, 4, 3);
    fill(cr, hex("#FFF5EE"));
}

// The soft shadow a ledge casts on what stands behind it.
void shadowUnder(cairo_t* cr, double x0, double x1, double y, double h) {
    cairo_rectangle(cr, x0 + 8, y, x1 - x0 - 8, h);
    fill(cr, {0.2, 0.1, 0.1, 0.12});
}

// Upright boards from x0 to x1 between rows y0 and y1, `step` apart.
void boards(cairo_t* cr, double x0, double x1, double y0, double y1, double step, const Color& c) {
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    softFill(cr, c);
    for (double x = x0 + step; x < x1 - 4; x += step) {
        pathLine(cr, x, y0 + 4, x, y1 - 4);
    }
    stroke(cr, c.darker(0.12), 3);
}

// A post from row y0 down to y1, centred on x.
void post(cairo_t* cr, double x, double y0, double y1, double w, const Color& c) {
    pathRoundedRect(cr, x - w / 2, y0, w, y1 - y0, std::min(6.0, w / 3));
    softFill(cr, c, 3);
}

// A leaf cluster of a climber or a hedge: a few overlapping ovals.
void leaves(cairo_t* cr, double x, double y, double s, const Color& c, Rng& rng) {
    for (int k = 0; k < 4; ++k) {
        pathEllipse(cr, x + rng.range(-s, s), y + rng.range(-s * 0.6, s * 0.6), s * 0.7, s * 0.45,
                    rng.range(0, kPi));
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    softFill(cr, c, 2);
}

}  // namespace

void paintRoom(cairo_t* cr, Rng& rng, Rng& wing) {
    cairo_rectangle(cr, L, 0, R - L, H);
    fillVertical(cr, 0, 1250, hex("#F6E7D3"), hex("#F1DCC4"));
    cairo_new_path(cr);
    for (double x = -180; x < R; x += 90) {
        cairo_rectangle(cr, x, 0, 40, 1250);
    }
    fill(cr, hex("#EED5BC", 0.55));
    cairo_rectangle(cr, L, 1160, R - L, 90);
    softFill(cr, hex("#E5C6A6"));
    window(cr, 360, 330, 380, 520, hex("#FBF4EA"), hex("#AFD8F2"), hex("#DDF0F7"));
    // A cushioned seat under the window, its sill the ledge over it.
    pathRoundedRect(cr, 370, 1010, 360, 150, 14);
    softFill(cr, hex("#E5C6A6").darker(0.06));
    pathRoundedRect(cr, 380, 990, 340, 40, 18);
    softFill(cr, hex("#A9C7DE"));
    // Curtains.
    for (double s : {-1.0, 1.0}) {
        double x = 550 + s * 235;
        cairo_move_to(cr, x - 50, 300);
        cairo_curve_to(cr, x - 70, 550, x - 25 * s, 800, x + 35 * s, 890);
        cairo_line_to(cr, x + 60, 890);
        cairo_line_to(cr, x + 50, 300);
        cairo_close_path(cr);
        softFill(cr, hex("#E9A7A0"));
    }
    pathRoundedRect(cr, 270, 280, 560, 30, 15);
    softFill(cr, hex("#B98963"));
    // The fireplace on the left: the chimney breast, a picture over the mantel,
    // the hearth's opening with its logs and fire.
    const Color breast = hex("#EBCFB4"), mantel = hex("#B98963");
    cairo_rectangle(cr, 30, 330, 270, 920);
    softFill(cr, breast);
    framed(cr, 80, 420, 170, 210, 20, 10, 6, hex("#C79A6E"), hex("#CFE4D4"));
    pathEllipse(cr, 165, 545, 40, 28);
    fill(cr, hex("#A7CDB0"));
    cairo_rectangle(cr, 10, 710, 310, 540);
    softFill(cr, hex("#F4EDE4"));
    cairo_move_to(cr, 80, 1250);
    cairo_line_to(cr, 80, 930);
    cairo_curve_to(cr, 80, 850, 250, 850, 250, 930);
    cairo_line_to(cr, 250, 1250);
    cairo_close_path(cr);
    softFill(cr, hex("#6E5A55"));
    for (double lx : {120.0, 170.0}) {
        pathRoundedRect(cr, lx, 1190, 70, 30, 12);
        softFill(cr, hex("#A9835F"), 3);
    }
    cairo_move_to(cr, 130, 1195);
    cairo_curve_to(cr, 130, 1130, 160, 1120, 165, 1070);
    cairo_curve_to(cr, 180, 1110, 210, 1130, 205, 1195);
    cairo_close_path(cr);
    softFill(cr, hex("#F6B56A"), 3);
    pathRoundedRect(cr, -10, 1236, 350, 20, 6);
    softFill(cr, hex("#D8C7B8"), 3);
    shadowUnder(cr, 10, 330, 724, 20);
    ledge(cr, 0, 330, 700, 30, mantel);
    // The wall shelf on the right, and under it the sideboard with its doors.
    shadowUnder(cr, 800, 1040, 584, 20);
    for (double bx : {840.0, 1000.0}) {
        pathPolygon(cr, {{bx - 10, 580}, {bx + 10, 580}, {bx - 6, 630}});
        softFill(cr, mantel.darker(0.25), 3);
    }
    ledge(cr, 790, 1050, 560, 24, mantel);
    pathEllipse(cr, 920, 760, 70, 70);
    softFill(cr, hex("#C79A6E"));
    pathEllipse(cr, 920, 760, 56, 56);
    fill(cr, hex("#FBF4EA"));
    pathLine(cr, 920, 760, 920, 722);
    pathLine(cr, 920, 760, 946, 770);
    stroke(cr, hex("#8E7A62"), 5);
    const Color cabinet = hex("#C9A07A");
    cairo_rectangle(cr, 790, 1010, 260, 240);
    softFill(cr, cabinet);
    for (double dx : {800.0, 925.0}) {
        pathRoundedRect(cr, dx + 8, 1030, 108, 190, 8);
        stroke(cr, cabinet.darker(0.12), 4);
        pathEllipse(cr, dx + (dx < 900 ? 100 : 24), 1120, 7, 7);
        fill(cr, hex("#E8C66A"));
    }
    ledge(cr, 770, 1070, 1000, 26, mantel);
    // In the wings: a small frame on the one side, a lamp on a stand on the other.
    framed(cr, -150, 640, 110, 140, 14, 8, 5, hex("#C79A6E"), hex("#F3D9C4"));
    pathEllipse(cr, -95, 700, 22, 26);
    fill(cr, hex("#E9A7A0", 0.8));
    pathLine(cr, 1170, 1250, 1170, 760);
    stroke(cr, hex("#8E7A62"), 8);
    pathPolygon(cr, {{1110, 770}, {1230, 770}, {1200, 690}, {1140, 690}});
    softFill(cr, hex("#F3D9A8"));
    (void)wing;
    plankFloor(cr, 1250, H, hex("#D9B38C"), rng);
    pathEllipse(cr, 540, 1560, 460, 190);
    softFill(cr, hex("#E8C3C8"));
    pathEllipse(cr, 540, 1560, 380, 150);
    stroke(cr, hex("#F3DCDD"), 14);
}

void paintGarden(cairo_t* cr, Rng& rng, Rng& wing) {
    skyGradient(cr, 0, 1000, hex("#A9D8F5"), hex("#E3F4FB"));
    cloud(cr, 560, 330, 80, {1, 1, 1, 0.85});
    cloud(cr, 160, 250, 60, {1, 1, 1, 0.8});
    cloud(cr, -90, 200, 40, {1, 1, 1, 0.75});
    pathEllipse(cr, 880, 330, 70, 70);
    fill(cr, hex("#FFF1B8"));
    pathEllipse(cr, 250, 1020, 520, 200);
    pathEllipse(cr, 850, 1040, 480, 220);
    fill(cr, hex("#BFE0B0"));
    // A far tree over the fence between the shed and the trellis; bushes in the wings.
    roundTree(cr, 600, 1060, 460, hex("#B08A68"), hex("#B3DBA4"));
    roundTree(cr, -95, 1060, 170, hex("#B08A68"), hex("#A8D69A"));
    roundTree(cr, 1185, 1070, 190, hex("#B08A68"), hex("#9ED08F"));
    band(cr, 1000, H, hex("#B6DEA2"), hex("#A4D391"));
    // Picket fence.
    for (double x = 10 - 3 * 70; x < R; x += 70) {
        pathPolygon(cr, {{x, 1080}, {x + 25, 1050}, {x + 50, 1080}, {x + 50, 1220}, {x, 1220}});
        softFill(cr, hex("#FBF7EE"), 3);
    }
    cairo_rectangle(cr, L, 1110, R - L, 22);
    cairo_rectangle(cr, L, 1170, R - L, 22);
    softFill(cr, hex("#F2ECDF"), 3);
    // The shed on the left: board walls, a door and a window, its flat roof overhanging.
    const Color shed = hex("#9FC3B4");
    boards(cr, 40, 410, 680, 1130, 46, shed);
    pathRoundedRect(cr, 230, 800, 130, 330, 8);
    softFill(cr, shed.darker(0.18));
    pathEllipse(cr, 340, 975, 9, 9);
    fill(cr, hex("#E8C66A"));
    window(cr, 80, 760, 120, 120, hex("#F4F1EA"), hex("#B8E0F2"), hex("#E7F6FA"));
    // A wing of the shed runs on past the picture's edge.
    boards(cr, L - 10, 40, 720, 1130, 46, shed.darker(0.06));
    shadowUnder(cr, 20, 430, 676, 26);
    ledge(cr, 10, 440, 650, 34, hex("#8E7A6E"));
    pathLine(cr, 20, 670, 430, 670);
    stroke(cr, hex("#7A685E"), 3);
    // The trellis against the fence on the right, a rose climbing it.
    const Color lattice = hex("#F3E6D0");
    cairo_save(cr);
    cairo_rectangle(cr, 800, 700, 250, 420);
    cairo_clip(cr);
    for (double d = -420; d < 420; d += 70) {
        pathLine(cr, 800 + d, 700, 800 + d + 420, 1120);
        pathLine(cr, 1050 - d, 700, 1050 - d - 420, 1120);
    }
    stroke(cr, lattice.darker(0.1), 12);
    cairo_restore(cr);
    for (double x : {800.0, 1050.0}) {
        post(cr, x, 700, 1150, 26, lattice.darker(0.12));
    }
    ledge(cr, 780, 1070, 700, 26, lattice);
    for (int i = 0; i < 9; ++i) {
        const double t = i / 8.0;
        const double x = 1040 - 40 * std::sin(t * 5), y = 1130 - t * 400;
        leaves(cr, x, y, 26, hex("#8DC37F"), rng);
        if (i % 2 == 0) {
            pathEllipse(cr, x + 10, y - 6, 12, 12);
            softFill(cr, hex("#F49AAE"), 2);
        }
    }
    // The potting bench in the middle: a top, a lower shelf of pots, legs to the grass.
    const Color bench = hex("#C9A07A");
    for (double x : {490.0, 770.0}) {
        post(cr, x, 980, 1190, 24, bench.darker(0.15));
    }
    ledge(cr, 490, 770, 1070, 16, bench.darker(0.08));
    for (double x : {530.0, 610.0, 690.0}) {
        pathPolygon(cr, {{x - 26, 1010}, {x + 26, 1010}, {x + 18, 1066}, {x - 18, 1066}});
        softFill(cr, hex("#E39A78"), 3);
    }
    // A board at the back holds the hand tools.
    pathRoundedRect(cr, 500, 800, 260, 160, 6);
    softFill(cr, bench.lighter(0.2));
    for (double x : {560.0, 630.0, 700.0}) {
        pathLine(cr, x, 820, x, 900);
        stroke(cr, hex("#A98C6A"), 8);
        pathRoundedRect(cr, x - 16, 890, 32, 44, 10);
        softFill(cr, hex("#B7BFC6"), 3);
    }
    ledge(cr, 470, 790, 960, 28, bench);
    // The low brick planter at the front left, flowers behind its rim.
    const Color brick = hex("#D9957E");
    pathEllipse(cr, 270, 1268, 250, 16);
    fill(cr, {0.1, 0.2, 0.1, 0.12});
    cairo_rectangle(cr, 50, 1170, 440, 95);
    fill(cr, brick);
    for (int row = 0; row < 2; ++row) {
        const double y = 1170 + 12 + row * 42;
        pathLine(cr, 52, y + 42, 488, y + 42);
        for (double x = 50 + (row % 2) * 40 + 80; x < 490; x += 80) {
            pathLine(cr, x, y, x, y + 42);
        }
    }
    stroke(cr, brick.lighter(0.3), 4);
    cairo_rectangle(cr, 50, 1170, 440, 95);
    stroke(cr, brick.darker(0.14), 4);
    static constexpr const char* kFlowers[] = {"#F7A8B8", "#FFF3A8", "#FFFFFF", "#C9B3F0"};
    auto flower = [&](double x, double y, Rng& r) {
        pathEllipse(cr, x, y, 9, 9);
        fill(cr, hex(r.pick(kFlowers)));
        pathEllipse(cr, x, y, 3.5, 3.5);
        fill(cr, hex("#F2C14E"));
    };
    for (double x = 70; x < 480; x += 55) {
        leaves(cr, x, 1146, 20, hex("#93C483"), rng);
        flower(x + rng.range(-10, 10), 1128 + rng.range(-8, 8), rng);
    }
    ledge(cr, 40, 500, 1170, 24, brick.lighter(0.25));
    // Stepping stones.
    for (int i = 0; i < 6; ++i) {
        double t = i / 5.0;
        pathEllipse(cr, 640 + 120 * std::sin(t * 3), 1330 + t * 510, 90 + 30 * t, 36 + 12 * t);
        softFill(cr, hex("#DCD6CC"));
    }
    for (int i = 0; i < 70; ++i) {
        double x = rng.range(20, W - 20), y = rng.range(1300, H - 20);
        if (std::abs(x - 640) < 200) {
            continue;
        }
        flower(x, y, rng);
    }
    for (int i = 0; i < 24; ++i) {
        const double x = wing.range(L + 10, -10), y = wing.range(1260, H - 20);
        flower(i % 2 == 0 ? x : W - x, y, wing);
    }
}

void paintKitchen(cairo_t* cr, Rng& rng, Rng& wing) {
    checker(cr, -180, 0, R, 1200, 90, hex("#E4F3EE"), hex("#D5ECE4"));
    window(cr, 380, 300, 320, 380, hex("#FFFFFF"), hex("#B8E0F2"), hex("#E7F6FA"));
    // A pot of herbs at each end of the sill stands clear of its middle.
    for (double x : {395.0, 685.0}) {
        pathRoundedRect(cr, x - 18, 630, 36, 40, 6);
        softFill(cr, hex("#E39A78"), 3);
        leaves(cr, x, 612, 18, hex("#8DC37F"), rng);
    }
    // Wall cabinets either side of the window, hung low enough to reach; their
    // tops are ledges, and the wings show the next ones along.
    const Color wood = hex("#F3D9B1");
    auto cabinet = [&](double x, double w, int doors) {
        shadowUnder(cr, x, x + w, 900, 24);
        pathRoundedRect(cr, x, 570, w, 330, 14);
        softFill(cr, wood);
        const double dw = (w - 20 * (doors + 1)) / doors;
        for (int d = 0; d < doors; ++d) {
            const double dx = x + 20 + d * (dw + 20);
            pathRoundedRect(cr, dx, 590, dw, 290, 10);
            stroke(cr, hex("#E2C396"), 5);
            pathEllipse(cr, d % 2 == 0 ? dx + dw - 18 : dx + 18, 820, 8, 8);
            fill(cr, hex("#C89B63"));
        }
        ledge(cr, x - 12, x + w + 12, 560, 22, wood.darker(0.1));
    };
    cabinet(40, 290, 2);
    cabinet(750, 290, 2);
    cabinet(-170, 150, 1);
    cabinet(1100, 150, 1);
    // Hanging utensils under the sill.
    cairo_rectangle(cr, 400, 760, 280, 14);
    softFill(cr, hex("#B9B2A8"), 3);
    for (int i = 0; i < 4; ++i) {
        double x = 430 + i * 74;
        pathLine(cr, x, 770, x, 850);
        stroke(cr, hex("#B9B2A8"), 6);
        pathEllipse(cr, x, 870, 18, 26);
        softFill(cr, hex("#CFC8BE"));
    }
    // The hob's hood over the counter's middle.
    pathPolygon(cr, {{450, 1000}, {630, 1000}, {600, 940}, {480, 940}});
    softFill(cr, hex("#D9D3CA"));
    // Counter and lower cupboards.
    pathRoundedRect(cr, L - 20, 1100, R - L + 40, 60, 12);
    softFill(cr, hex("#E9E2D6"));
    cairo_rectangle(cr, L + 10, 1098, R - L - 20, 5);
    fill(cr, {1, 1, 1, 0.35});
    // A kettle and a jar on the counter in the wings.
    pathRoundedRect(cr, -140, 1030, 80, 72, 26);
    softFill(cr, hex("#E7A59A"), 3);
    pathRoundedRect(cr, -120, 1016, 40, 18, 8);
    softFill(cr, hex("#C98672"), 3);
    pathRoundedRect(cr, 1140, 1020, 60, 82, 14);
    softFill(cr, hex("#CFE4D4"), 3);
    pathRoundedRect(cr, 1136, 1008, 68, 18, 6);
    softFill(cr, hex("#C89B63"), 3);
    cairo_rectangle(cr, L, 1160, R - L, 300);
    softFill(cr, hex("#F0CFA0"));
    for (double x = 30 - 260; x < R; x += 260) {
        pathRoundedRect(cr, x, 1185, 230, 250, 12);
        stroke(cr, hex("#DDB681"), 5);
        pathEllipse(cr, x + 115, 1225, 16, 8);
        fill(cr, hex("#C89B63"));
    }
    // The oven's glass door under the hob.
    framed(cr, 430, 1240, 220, 150, 20, 12, 8, hex("#8E8A86"), hex("#5E5A5C"));
    checker(cr, -240, 1460, R, H, 120, hex("#F5EFE6"), hex("#E8DCCB"));
    (void)wing;
}

void paintLibrary(cairo_t* cr, Rng& rng, Rng& wing) {
    cairo_rectangle(cr, L, 0, R - L, H);
    fillVertical(cr, 0, 1300, hex("#E9DCCB"), hex("#E2D1BC"));
    cairo_new_path(cr);
    // The gallery's level: shelves of books along its wall, a tall arched window between them.
    const Color wood = hex("#C49A72");
    window(cr, 400, 150, 280, 530, hex("#D9C3A5"), hex("#C6E0F0"), hex("#EEF6F8"), true);
    bookshelf(cr, 20, 120, 340, 560, wood.lighter(0.08), rng, 0.45);
    bookshelf(cr, 720, 120, 340, 560, wood.lighter(0.08), rng, 0.45);
    bookshelf(cr, -170, 120, 160, 560, wood.lighter(0.08), wing, 0.5);
    bookshelf(cr, 1090, 120, 160, 560, wood.lighter(0.08), wing, 0.5);
    // Its balustrade and floor across the room, on two columns.
    const Color rail = hex("#A9805C");
    for (double x = L + 20; x < R; x += 46) {
        pathRoundedRect(cr, x - 7, 650, 14, 90, 6);
    }
    softFill(cr, rail.lighter(0.2), 3);
    ledge(cr, L - 10, R + 10, 640, 22, rail);
    ledge(cr, L - 10, R + 10, 740, 46, rail.darker(0.08));
    cairo_rectangle(cr, L, 786, R - L, 22);
    fill(cr, {0.2, 0.1, 0.1, 0.12});
    for (double x : {370.0, 710.0}) {
        pathRoundedRect(cr, x - 18, 786, 36, 514, 8);
        softFill(cr, rail.lighter(0.12));
        pathRoundedRect(cr, x - 26, 1270, 52, 30, 6);
        softFill(cr, rail);
    }
    // Below it: low bookcases, their tops ledges, a map between them over the reading desk.
    auto bookcase = [&](double x, double w, Rng& r) {
        bookshelf(cr, x, 890, w, 410, wood, r, 0.35);
        ledge(cr, x - 10, x + w + 10, 880, 26, wood.darker(0.1));
    };
    bookcase(20, 320, rng);
    bookcase(740, 320, rng);
    bookcase(-170, 150, wing);
    bookcase(1100, 150, wing);
    framed(cr, 420, 820, 240, 150, 16, 8, 4, hex("#B98A63"), hex("#F1E6CC"));
    for (auto [mx, my, rx, ry] :
         {std::tuple{500.0, 880.0, 44.0, 28.0}, {590.0, 905.0, 36.0, 24.0}}) {
        pathEllipse(cr, mx, my, rx, ry);
        fill(cr, hex("#B9D6B0"));
    }
    pathCurve(cr, {{450, 935}, {500, 915}, {540, 955}, {630, 925}});
    stroke(cr, hex("#D98C7A", 0.8), 4);
    // Reading desk with a lamp at its end.
    pathRoundedRect(cr, 390, 1020, 300, 40, 10);
    softFill(cr, hex("#B98A63"));
    cairo_rectangle(cr, 405, 1060, 30, 240);
    cairo_rectangle(cr, 645, 1060, 30, 240);
    softFill(cr, hex("#AD7F59"));
    pathLine(cr, 660, 1020, 660, 930);
    stroke(cr, hex("#8E7A62"), 8);
    pathPolygon(cr, {{615, 940}, {705, 940}, {682, 884}, {638, 884}});
    softFill(cr, hex("#9FC7A6"));
    band(cr, 1300, H, hex("#B98E8E"), hex("#C9A0A0"));
    for (double y = 1360; y < H; y += 120) {
        pathLine(cr, L, y, R, y);
    }
    stroke(cr, hex("#C8A7A3"), 6);
}

void paintShop(cairo_t* cr, Rng& rng, Rng& wing) {
    cairo_rectangle(cr, L, 0, R - L, H);
    fill(cr, hex("#F8EBDD"));
    // Striped awning.
    awning(cr, -240, 240, 13, 120, 130, 50, 90, 30, hex("#F2A7A7"), hex("#FFF6EE"));
    // The shelving on the left: shelves of goods between two uprights.
    const Color upright = hex("#C29670");
    for (double x : {40.0, 560.0}) {
        pathRoundedRect(cr, x - 14, 470, 28, 870, 6);
        softFill(cr, upright);
    }
    for (int s = 0; s < 4; ++s) {
        goodsShelf(cr, 54, 546, 620 + s * 200, rng, true);
    }
    for (int s = 0; s < 3; ++s) {
        goodsShelf(cr, -170, -10, 620 + s * 200, wing, true);
    }
    // The fruit and vegetable stand on the right: a chalkboard over two tiers of
    // crates, the fruit heaped below their rims.
    framed(cr, 700, 520, 300, 210, 16, 10, 6, hex("#B98963"), hex("#4F6B5E"));
    const Color chalk = hex("#F4F1EA", 0.85);
    pathEllipse(cr, 780, 610, 30, 28);
    stroke(cr, chalk, 5);
    pathLine(cr, 780, 582, 790, 566);
    for (double y : {600.0, 640.0, 680.0}) {
        pathLine(cr, 840, y, 840 + (y == 640 ? 90 : 120), y);
    }
    stroke(cr, chalk, 5);
    static constexpr const char* kFruit[] = {"#F2A65A", "#E86A5C", "#C6E3A8", "#F5D08A", "#B4D88A"};
    auto crate = [&](double x0, double x1, double top, double h, Rng& r) {
        const char* fruit = r.pick(kFruit);
        for (double fx = x0 + 26; fx < x1 - 20; fx += 34) {
            pathEllipse(cr, fx, top - 8, 22, 22);
        }
        softFill(cr, hex(fruit), 2);
        cairo_rectangle(cr, x0, top + 14, x1 - x0, h - 14);
        softFill(cr, hex("#D9AE84"));
        for (double y = top + 14 + (h - 14) / 3; y < top + h - 4; y += (h - 14) / 3) {
            pathLine(cr, x0 + 4, y, x1 - 4, y);
        }
        stroke(cr, hex("#C2946A"), 4);
        ledge(cr, x0 - 6, x1 + 6, top, 14, hex("#C99A6A"));
    };
    for (double x : {690.0, 870.0}) {
        crate(x, x + 160, 900, 170, rng);
    }
    for (double x : {630.0, 840.0}) {
        crate(x, x + 200, 1090, 240, rng);
    }
    crate(1090, 1250, 1090, 240, wing);
    // Counter, and a crate of fruit in each wing.
    pathRoundedRect(cr, 40, 1330, W - 80, 60, 14);
    softFill(cr, hex("#D9AE84"));
    cairo_rectangle(cr, 70, 1390, W - 140, 260);
    softFill(cr, hex("#E8C39C"));
    for (double x = 70; x < W - 140; x += 70) {
        pathLine(cr, x, 1395, x, 1645);
    }
    stroke(cr, hex("#DDB48B"), 4);
    for (double x : {-160.0, 1100.0}) {
        for (int k = 0; k < 5; ++k) {
            pathEllipse(cr, x + 25 + k * 25, 1500 + (k % 2) * 8, 22, 22);
            softFill(cr, hex(k % 2 == 0 ? "#F2A65A" : "#E86A5C"), 3);
        }
        cairo_rectangle(cr, x, 1510, 140, 140);
        softFill(cr, hex("#C99A6A"));
        pathLine(cr, x + 6, 1560, x + 134, 1560);
        pathLine(cr, x + 6, 1605, x + 134, 1605);
        stroke(cr, hex("#B3865A"), 5);
    }
    checker(cr, -180, 1650, R, H, 90, hex("#EFE5D8"), hex("#E3D4C1"));
}

void paintBeach(cairo_t* cr, Rng& rng, Rng& wing) {
    skyGradient(cr, 0, 900, hex("#8FD0F2"), hex("#DDF3FB"));
    pathEllipse(cr, 860, 330, 90, 90);
    fill(cr, hex("#FFE9A0"));
    pathEllipse(cr, 860, 330, 120, 120);
    fill(cr, hex("#FFE9A0", 0.35));
    cloud(cr, 240, 300, 80, {1, 1, 1, 0.85});
    cloud(cr, 600, 460, 55, {1, 1, 1, 0.7});
    cloud(cr, 1180, 220, 45, {1, 1, 1, 0.75});
    band(cr, 880, 1260, hex("#7EC8E3"), hex("#A8DDEB"));
    for (int row = 0; row < 6; ++row) {
        double y = 940 + row * 55;
        for (double x = rng.range(0, 120) - 240; x < R; x += 240) {
            pathCurve(cr, {{x, y}, {x + 30, y - 16}, {x + 60, y - 16}, {x + 90, y}});
        }
    }
    stroke(cr, {1, 1, 1, 0.6}, 6);
    // A sail far out in the wing.
    pathPolygon(cr, {{-100, 1000}, {-100, 900}, {-50, 990}});
    softFill(cr, hex("#FFFFFF"), 3);
    pathRoundedRect(cr, -130, 1000, 90, 16, 8);
    softFill(cr, hex("#C98672"), 3);
    // The pier runs out to sea on the right: posts in the water, a board deck, a rail.
    const Color wood = hex("#C9A27C");
    for (double x = 790; x < R; x += 120) {
        post(cr, x, 1000, 1250, 30, wood.darker(0.22));
        pathEllipse(cr, x, 1250, 26, 6);
        fill(cr, {1, 1, 1, 0.5});
    }
    for (double x = 770; x < R; x += 100) {
        post(cr, x, 900, 1000, 16, wood.darker(0.1));
    }
    ledge(cr, 750, R + 20, 900, 16, wood.lighter(0.1));
    pathEllipse(cr, 970, 950, 36, 36);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 970, 950, 20, 2 * kPi, 0);
    softFill(cr, hex("#F07E6E"), 3);
    shadowUnder(cr, 740, R, 1030, 18);
    ledge(cr, 740, R + 20, 1000, 36, wood);
    for (double x = 780; x < R; x += 50) {
        pathLine(cr, x, 1006, x, 1032);
    }
    stroke(cr, wood.darker(0.15), 3);
    // The shore and the sand.
    cairo_move_to(cr, -240, shoreAt(-240, 1230));
    for (double x = -180; x <= R + 60; x += 60) {
        cairo_line_to(cr, x, shoreAt(x, 1230));
    }
    cairo_line_to(cr, R + 60, H);
    cairo_line_to(cr, -240, H);
    cairo_close_path(cr);
    fillVertical(cr, 1220, H, hex("#F8E6C2"), hex("#F1D6A6"));
    cairo_new_path(cr);
    cairo_move_to(cr, -240, shoreAt(-240, 1240));
    for (double x = -180; x <= R + 60; x += 60) {
        cairo_line_to(cr, x, shoreAt(x, 1240));
    }
    stroke(cr, {1, 1, 1, 0.8}, 10);
    // The lifeguard's tower in the middle: slanting legs in the sand, a platform,
    // a little cabin under a striped canopy.
    const Color frame = hex("#F4F1EA");
    pathLine(cr, 500, 780, 460, 1340);
    pathLine(cr, 680, 780, 720, 1340);
    pathLine(cr, 490, 920, 700, 1180);
    pathLine(cr, 690, 920, 480, 1180);
    stroke(cr, frame.darker(0.2), 22);
    pathLine(cr, 500, 780, 460, 1340);
    pathLine(cr, 680, 780, 720, 1340);
    stroke(cr, frame, 14);
    pathEllipse(cr, 590, 1345, 170, 16);
    fill(cr, {0.4, 0.3, 0.1, 0.12});
    pathRoundedRect(cr, 520, 640, 140, 120, 8);
    softFill(cr, hex("#FFF6EE"));
    pathRoundedRect(cr, 548, 664, 84, 56, 8);
    softFill(cr, hex("#BFE3F5"), 3);
    // The lifeguard on duty: a cat looks out of the cabin's window.
    paintedOpening(cr, 548, 664, 632, 720, 26,
                   [](cairo_t* c) { pathRoundedRect(c, 550, 666, 80, 52, 7); });
    for (double x : {480.0, 700.0}) {
        post(cr, x, 590, 760, 12, frame.darker(0.1));
    }
    awning(cr, 460, 560, 6, 43.3, 36, 16, 32, 12, hex("#F07E6E"), hex("#FFF6EE"));
    pathLine(cr, 590, 560, 590, 490);
    stroke(cr, hex("#9A8A86"), 4);
    pathPolygon(cr, {{590, 490}, {640, 505}, {590, 520}});
    fill(cr, hex("#F2C14E"));
    ledge(cr, 460, 720, 760, 30, hex("#E9D7B6"));
    // The beach hut on the left: striped boards, a door, a flat roof, a porch on stilts.
    const Color roof = hex("#7FB7D6");
    for (int i = 0; i < 8; ++i) {
        cairo_rectangle(cr, 40 + i * 41.25, 800, 41.25, 380);
        fill(cr, i % 2 == 0 ? hex("#F5B7C4") : hex("#FFF4EC"));
    }
    cairo_rectangle(cr, 40, 800, 330, 380);
    stroke(cr, hex("#E3A3B1"), 4);
    pathRoundedRect(cr, 150, 920, 110, 250, 10);
    softFill(cr, roof.lighter(0.25));
    pathEllipse(cr, 240, 1050, 8, 8);
    fill(cr, hex("#E8C66A"));
    pathEllipse(cr, 205, 860, 30, 30);
    softFill(cr, hex("#BFE3F5"), 3);
    // Another hut stands on past the picture's edge.
    cairo_rectangle(cr, L - 10, 840, 30 - L + 10, 340);
    softFill(cr, hex("#C6E3A8"));
    ledge(cr, L - 20, 30, 824, 30, hex("#F3B3C6"));
    shadowUnder(cr, 30, 390, 806, 20);
    ledge(cr, 20, 390, 780, 36, roof);
    for (double x : {40.0, 240.0, 450.0}) {
        post(cr, x, 1190, 1262, 22, wood.darker(0.2));
    }
    ledge(cr, 10, 470, 1180, 30, wood);
    // Shells along the sand, a sandcastle in the other wing.
    cairo_rectangle(cr, 1115, 1500, 110, 80);
    cairo_rectangle(cr, 1105, 1460, 40, 50);
    cairo_rectangle(cr, 1195, 1460, 40, 50);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    softFill(cr, hex("#E9C98E"), 3);
    pathLine(cr, 1170, 1500, 1170, 1420);
    stroke(cr, hex("#9A8A86"), 4);
    pathPolygon(cr, {{1170, 1420}, {1205, 1432}, {1170, 1444}});
    fill(cr, hex("#F2A7A7"));
    auto shell = [&](double x, double y, Rng& r) {
        pathEllipse(cr, x, y, 14, 10, r.range(0, kPi));
        fill(cr, hex(r.chance(0.5) ? "#F7C6C0" : "#FFFFFF", 0.8));
    };
    for (int i = 0; i < 14; ++i) {
        double x = rng.range(60, W - 60), y = rng.range(1380, H - 60);
        shell(x, y, rng);
    }
    for (int i = 0; i < 6; ++i) {
        const double x = wing.range(L + 20, -20), y = wing.range(1620, H - 60);
        shell(i % 2 == 0 ? x : W - x, y, wing);
    }
}

void paintStreet(cairo_t* cr, Rng& rng, Rng& wing) {
    skyGradient(cr, 0, 900, hex("#B4DDF4"), hex("#EAF6FB"));
    cloud(cr, 300, 60, 70, {1, 1, 1, 0.85});
    cloud(cr, -90, 40, 40, {1, 1, 1, 0.8});
    // Two buildings side by side: a grocer's on the left, flats over a café on the right.
    const Color left = hex("#F5E0A8"), right = hex("#C9D3F0");
    cairo_rectangle(cr, L, 150, 560 - L, 1040);
    softFill(cr, left);
    cairo_rectangle(cr, 540, 90, R - 540, 1100);
    softFill(cr, right);
    ledge(cr, L - 10, 570, 150, 30, left.darker(0.12));
    ledge(cr, 530, R + 10, 90, 30, right.darker(0.12));
    // Upper windows, shutters either side of the grocer's.
    for (double x : {90.0, 330.0}) {
        pathRoundedRect(cr, x - 40, 300, 40, 200, 6);
        pathRoundedRect(cr, x + 120, 300, 40, 200, 6);
        softFill(cr, hex("#9CCB94"), 3);
        window(cr, x, 300, 120, 200, hex("#FBF4EA"), hex("#B8E0F2"), hex("#E7F6FA"));
    }
    window(cr, 620, 220, 150, 220, hex("#FBF4EA"), hex("#B8E0F2"), hex("#E7F6FA"));
    window(cr, 860, 220, 150, 220, hex("#FBF4EA"), hex("#B8E0F2"), hex("#E7F6FA"));
    // The grocer's shopfront: a green front, the window with its goods, a door.
    const Color front = hex("#8FC2A8");
    cairo_rectangle(cr, 20, 820, 500, 370);
    softFill(cr, front);
    pathRoundedRect(cr, 70, 960, 300, 150, 8);
    fillVertical(cr, 960, 1110, hex("#DDF0F7"), hex("#F4FAFC"));
    cairo_new_path(cr);
    static constexpr const char* kGoods[] = {"#F2A65A", "#E86A5C", "#C6E3A8", "#F5D08A"};
    for (int i = 0; i < 5; ++i) {
        const double x = 100 + i * 56;
        pathRoundedRect(cr, x, 1040, 46, 66, 8);
        softFill(cr, hex(kGoods[i % 4]), 3);
    }
    pathRoundedRect(cr, 400, 930, 100, 260, 8);
    softFill(cr, front.darker(0.2));
    pathRoundedRect(cr, 416, 950, 68, 110, 6);
    fill(cr, hex("#DDF0F7"));
    // The striped awning over it, its box the top.
    awning(cr, 30, 836, 8, 60, 64, 26, 45, 15, hex("#F2A7A7"), hex("#FFF6EE"));
    shadowUnder(cr, 30, 510, 926, 20);
    ledge(cr, 20, 520, 820, 24, hex("#E8766A"));
    shadowUnder(cr, 60, 380, 1126, 16);
    ledge(cr, 55, 385, 1110, 22, hex("#F4F1EA"));
    // The balcony: doors behind an iron railing, its top rail the ledge.
    const Color iron = hex("#6F7C8E");
    pathRoundedRect(cr, 690, 540, 250, 240, 10);
    softFill(cr, hex("#FBF4EA"));
    pathRoundedRect(cr, 708, 558, 214, 222, 6);
    fillVertical(cr, 558, 780, hex("#B8E0F2"), hex("#E7F6FA"));
    cairo_new_path(cr);
    pathLine(cr, 815, 558, 815, 780);
    stroke(cr, hex("#FBF4EA"), 12);
    for (double x = 640; x <= 990; x += 35) {
        pathLine(cr, x, 650, x, 770);
    }
    stroke(cr, iron, 6);
    for (int i = 0; i < 5; ++i) {
        pathEllipse(cr, 670 + i * 75, 720, 22, 28);
    }
    stroke(cr, iron, 4);
    ledge(cr, 610, 1010, 770, 30, right.darker(0.2));
    for (double x : {660.0, 960.0}) {
        pathPolygon(cr, {{x - 20, 800}, {x + 20, 800}, {x, 850}});
        softFill(cr, right.darker(0.25), 3);
    }
    ledge(cr, 615, 1005, 640, 16, iron.lighter(0.15));
    // The café behind the bus stop: a wooden front, its warm room and lamps seen through the glass.
    const Color cafe = hex("#B98963");
    cairo_rectangle(cr, 600, 920, R - 600, 270);
    softFill(cr, cafe);
    pathRoundedRect(cr, 620, 950, 440, 220, 6);
    fillVertical(cr, 950, 1170, hex("#F6DDB8"), hex("#EBCB9E"));
    cairo_new_path(cr);
    for (double x : {700.0, 840.0, 980.0}) {
        pathLine(cr, x, 950, x, 990);
        stroke(cr, cafe.darker(0.2), 3);
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, 1004, 22, kPi, 2 * kPi);
        cairo_close_path(cr);
        softFill(cr, hex("#FFE39A"), 3);
    }
    for (double x : {660.0, 1100.0}) {
        pathRoundedRect(cr, x - 20, 950, 40, 220, 6);
    }
    fill(cr, cafe.darker(0.1));
    // The pavement, its slabs.
    cairo_rectangle(cr, L, 1180, R - L, 180);
    softFill(cr, hex("#E7DFD4"));
    for (double x = -120; x < R + 40; x += 120) {
        pathLine(cr, x, 1180, x - 40, 1360);
    }
    stroke(cr, hex("#D8CEC1"), 4);
    // The bus stop: a glass back on two posts, its flat roof, the sign beside it.
    cairo_rectangle(cr, 680, 1010, 350, 260);
    fill(cr, hex("#DDF0F7", 0.35));
    pathLine(cr, 700, 1100, 760, 1040);
    pathLine(cr, 720, 1140, 800, 1060);
    stroke(cr, {1, 1, 1, 0.7}, 6);
    cairo_rectangle(cr, 680, 1010, 350, 260);
    stroke(cr, hex("#8C93A3"), 6);
    pathRoundedRect(cr, 720, 1200, 270, 20, 6);
    softFill(cr, hex("#C9A07A"), 3);
    for (double x : {670.0, 1040.0}) {
        post(cr, x, 990, 1320, 18, hex("#8C93A3"));
    }
    post(cr, 600, 880, 1320, 12, hex("#8C93A3"));
    pathEllipse(cr, 600, 870, 40, 40);
    softFill(cr, hex("#5B8FD6"), 3);
    pathRoundedRect(cr, 578, 852, 44, 30, 6);
    fill(cr, hex("#FFFFFF"));
    pathEllipse(cr, 588, 886, 5, 5);
    pathEllipse(cr, 612, 886, 5, 5);
    fill(cr, hex("#FFFFFF"));
    shadowUnder(cr, 650, 1060, 1018, 16);
    ledge(cr, 645, 1065, 990, 28, hex("#E8766A"));
    for (double x : {-90.0, 1170.0}) {
        streetLamp(cr, x, 1300, hex("#8C93A3"), hex("#FFF3C4"));
    }
    (void)rng;
    (void)wing;
    cairo_rectangle(cr, L, 1360, R - L, H - 1360);
    fill(cr, hex("#B9BDC6"));
    for (double x = 40 - 260; x < R; x += 260) {
        pathRoundedRect(cr, x, 1620, 150, 26, 13);
    }
    fill(cr, hex("#F4F1EA"));
    cairo_rectangle(cr, L, 1350, R - L, 26);
    softFill(cr, hex("#D3CBC0"), 3);
}

void paintRooftop(cairo_t* cr, Rng& rng, Rng& wing) {
    skyGradient(cr, 0, 1100, hex("#F7C6B5"), hex("#FBE7D2"));
    pathEllipse(cr, 440, 380, 100, 100);
    fill(cr, hex("#FFF0C8"));
    cloud(cr, 160, 260, 60, hex("#FFFFFF", 0.7));
    cloud(cr, 1180, 470, 40, hex("#FFFFFF", 0.6));
    // The sky's foot, down to where the roof meets it at the far left.
    cairo_rectangle(cr, L, 1095, R - L, 70);
    fill(cr, hex("#FBE7D2"));
    // Far skyline.
    double x = 0;
    while (x < W) {
        double w = rng.range(70, 150), h = rng.range(180, 420);
        cairo_rectangle(cr, x, 1050 - h, w, h + 10);
        x += w + rng.range(0, 20);
    }
    while (x < R) {
        double w = wing.range(70, 150), h = wing.range(180, 420);
        cairo_rectangle(cr, x, 1050 - h, w, h + 10);
        x += w + wing.range(0, 20);
    }
    for (double end = -wing.range(0, 20); end > L;) {
        double w = wing.range(70, 150), h = wing.range(180, 420);
        cairo_rectangle(cr, end - w, 1050 - h, w, h + 10);
        end -= w + wing.range(0, 20);
    }
    fill(cr, hex("#E3B9B8"));
    // The neighbour's hipped roof behind on the left, its ridge capped.
    const Color slate = hex("#A7A9C4");
    pathPolygon(cr, {{-40, 1110}, {100, 960}, {480, 960}, {620, 1110}});
    softFill(cr, slate);
    cairo_save(cr);
    pathPolygon(cr, {{-40, 1110}, {100, 960}, {480, 960}, {620, 1110}});
    cairo_clip(cr);
    for (double y = 1000; y < 1110; y += 36) {
        pathLine(cr, -40, y, 620, y);
    }
    stroke(cr, slate.darker(0.12), 4);
    cairo_restore(cr);
    ledge(cr, 90, 490, 960, 22, slate.darker(0.18));
    // Its chimney stack rising through the slope, a broad cap on top.
    const Color brick = hex("#C98672");
    cairo_rectangle(cr, 160, 740, 170, 250);
    softFill(cr, brick);
    for (double y = 780; y < 990; y += 40) {
        pathLine(cr, 162, y, 328, y);
    }
    stroke(cr, brick.lighter(0.25), 3);
    ledge(cr, 130, 360, 730, 34, hex("#B8776A"));
    // The water tower on the right: legs on the near roof, a platform, the tank and its hat.
    const Color timber = hex("#B98E6A");
    auto roofY = [](double at) { return 1120 - at * (120.0 / W); };
    for (double lx : {640.0, 980.0}) {
        post(cr, lx, 840, roofY(lx) + 20, 22, timber.darker(0.2));
    }
    pathLine(cr, 640, 860, 980, roofY(980));
    pathLine(cr, 980, 860, 640, roofY(640));
    stroke(cr, timber.darker(0.2), 10);
    pathRoundedRect(cr, 670, 560, 280, 270, 20);
    softFill(cr, timber);
    for (double sx = 700; sx < 950; sx += 35) {
        pathLine(cr, sx, 570, sx, 825);
    }
    stroke(cr, timber.darker(0.1), 3);
    for (double hy : {620.0, 760.0}) {
        pathLine(cr, 672, hy, 948, hy);
    }
    stroke(cr, hex("#7E7A86"), 8);
    pathPolygon(cr, {{650, 570}, {810, 470}, {970, 570}});
    softFill(cr, hex("#8E8FA8"));
    ledge(cr, 600, 1020, 830, 30, timber.lighter(0.15));
    // Roof tiles across the lower part, the slope running on into the wings.
    pathPolygon(cr, {{L, roofY(L)}, {R, roofY(R)}, {R, H}, {L, H}});
    fill(cr, hex("#E8AE9C"));
    for (int row = 0; row < 12; ++row) {
        double y0 = 1120 + row * 75;
        for (double tx = -240 + (row % 2) * 45; tx < R + 60; tx += 90) {
            double y = y0 - tx * (120.0 / W) + 20;
            cairo_new_sub_path(cr);
            cairo_arc(cr, tx, y, 45, 0, kPi);
        }
        stroke(cr, hex("#D99A88"), 5);
    }
    // A cat on the far slope looks over the near roof's ridge, the neighbour's roof behind it.
    rimOpening(cr, 330, 520, roofY(330), 1220, [&roofY](cairo_t* c) {
        pathPolygon(c, {{290, roofY(290)}, {560, roofY(560)}, {560, 1220}, {290, 1220}});
    });
    // The skylight set in the near roof, its frame the ledge.
    pathRoundedRect(cr, 575, 1240, 290, 110, 8);
    fillVertical(cr, 1240, 1350, hex("#C9E6F5"), hex("#F1E4EC"));
    cairo_new_path(cr);
    pathLine(cr, 720, 1244, 720, 1346);
    stroke(cr, hex("#B8776A"), 8);
    pathRoundedRect(cr, 575, 1240, 290, 110, 8);
    stroke(cr, hex("#B8776A"), 10);
    ledge(cr, 560, 880, 1230, 24, hex("#C98672"));
    // A small chimney in the one wing, an aerial in the other.
    cairo_rectangle(cr, 1140, 880, 80, 130);
    softFill(cr, brick);
    cairo_rectangle(cr, 1130, 866, 100, 28);
    softFill(cr, hex("#B8776A"));
    pathLine(cr, -90, 1150, -90, 900);
    pathLine(cr, -140, 940, -40, 940);
    pathLine(cr, -125, 980, -55, 980);
    stroke(cr, hex("#9A8A86"), 6);
}

void paintForest(cairo_t* cr, Rng& rng, Rng& wing) {
    skyGradient(cr, 0, 1000, hex("#CFE8D8"), hex("#EAF5E6"));
    // Far pines in the wings stay small, clear of the middle.
    for (double px : {-95.0, 1175.0}) {
        pineTree(cr, px, 1000, wing.range(240, 280), hex("#B5D8BC"));
    }
    for (int i = 0; i < 9; ++i) {
        pineTree(cr, rng.range(0, W), 1000, rng.range(500, 700), hex("#B5D8BC"));
    }
    band(cr, 960, H, hex("#BFDDAE"), hex("#A9D196"));
    // Two old trees either side, their crowns over the top of the picture, each
    // with a broad bough reaching in.
    const Color bark = hex("#A88466"), crown = hex("#8FC79A");
    auto bigTree = [&](double x0, double x1, double boughY, double reach) {
        const double mid = (x0 + x1) / 2;
        pathCurvedBand(cr, {{x0 - 40, 1290}, {x0, 1200}, {x0 + 10, 600}, {x0 + 20, 0}},
                       {{x1 - 20, 0}, {x1 - 10, 600}, {x1, 1200}, {x1 + 40, 1290}});
        softFill(cr, bark);
        for (double k : {0.3, 0.55, 0.75}) {
            pathCurve(cr, {{x0 + (x1 - x0) * k, 140 + k * 300},
                           {x0 + (x1 - x0) * (k + 0.05), 500 + k * 200},
                           {x0 + (x1 - x0) * k, 800},
                           {x0 + (x1 - x0) * (k - 0.05), 1100 + k * 100}});
        }
        stroke(cr, bark.darker(0.15), 4);
        // The bough, level where things rest on it, tapering to its tip.
        const double tip = mid + reach;
        const double s = reach > 0 ? 1 : -1;
        cairo_move_to(cr, mid, boughY - 4);
        cairo_line_to(cr, tip - s * 30, boughY - 4);
        cairo_curve_to(cr, tip, boughY - 6, tip + s * 10, boughY + 20, tip - s * 20, boughY + 26);
        cairo_curve_to(cr, mid + reach * 0.5, boughY + 40, mid + reach * 0.2, boughY + 80, mid,
                       boughY + 110);
        cairo_close_path(cr);
        softFill(cr, bark.lighter(0.06));
        pathLine(cr, mid + s * 30, boughY + 8, tip - s * 60, boughY + 8);
        stroke(cr, bark.darker(0.12), 3);
        // A twig rising from near its tip, in leaf.
        pathCurve(cr, {{tip - s * 70, boughY},
                       {tip - s * 60, boughY - 50},
                       {tip - s * 30, boughY - 80},
                       {tip, boughY - 110}});
        stroke(cr, bark, 10);
        leaves(cr, tip, boughY - 120, 34, crown, rng);
        leaves(cr, tip + s * 20, boughY + 20, 28, crown, rng);
        pathEllipse(cr, mid, 120, 330, 190);
        pathEllipse(cr, mid - s * 160, 250, 200, 140);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        fillPreserve(cr, crown);
        shadePath(cr, mid, 150, 300, 0.5);
        cairo_new_path(cr);
    };
    bigTree(40, 200, 700, 420);
    bigTree(900, 1040, 630, -410);
    // Sun rays.
    if (SceneryRecorder* rec = SceneryRecorder::current()) {
        rec->finish();
    }
    for (int i = 0; i < 4; ++i) {
        double x0 = 200 + i * 220;
        pathPolygon(cr, {{x0, 0}, {x0 + 90, 0}, {x0 + 400, 1500}, {x0 + 250, 1500}});
    }
    fill(cr, {1, 1, 0.9, 0.14});
    // The rock shelf on the right: a boulder with a flat top, moss along its edge.
    const Color stone = hex("#C9C3B6");
    cairo_move_to(cr, 640, 990);
    cairo_line_to(cr, 1060, 990);
    cairo_curve_to(cr, 1090, 1080, 1080, 1220, 1100, 1290);
    cairo_line_to(cr, 600, 1290);
    cairo_curve_to(cr, 620, 1200, 600, 1060, 640, 990);
    cairo_close_path(cr);
    softFill(cr, stone);
    pathCurve(cr, {{700, 1080}, {760, 1100}, {800, 1140}, {820, 1220}});
    pathCurve(cr, {{960, 1060}, {930, 1120}, {950, 1180}, {990, 1240}});
    stroke(cr, stone.darker(0.15), 4);
    ledge(cr, 630, 1070, 990, 26, stone.lighter(0.15));
    for (double mx = 660; mx < 1050; mx += 70) {
        pathEllipse(cr, mx, 1016, 30, 10);
    }
    fill(cr, hex("#A3CF8C"));
    // The stump between the log and the rock.
    const Color wood = hex("#B8926E");
    cairo_rectangle(cr, 560, 1120, 140, 160);
    softFill(cr, wood);
    pathEllipse(cr, 630, 1282, 90, 14);
    fill(cr, {0.1, 0.2, 0.1, 0.14});
    pathEllipse(cr, 630, 1120, 70, 16);
    softFill(cr, hex("#E6C9A0"), 3);
    pathEllipse(cr, 630, 1120, 36, 8);
    stroke(cr, hex("#C9A57E"), 3);
    // The fallen log across the front left, its cut end showing its rings.
    pathEllipse(cr, 300, 1282, 270, 16);
    fill(cr, {0.1, 0.2, 0.1, 0.14});
    pathRoundedRect(cr, 80, 1166, 470, 110, 50);
    softFill(cr, wood.darker(0.05));
    for (double lx = 140; lx < 520; lx += 90) {
        pathCurve(cr, {{lx, 1190}, {lx + 30, 1200}, {lx + 40, 1230}, {lx + 70, 1240}});
    }
    stroke(cr, wood.darker(0.2), 3);
    pathEllipse(cr, 90, 1221, 40, 55);
    softFill(cr, hex("#E6C9A0"), 3);
    pathEllipse(cr, 90, 1221, 22, 32);
    pathEllipse(cr, 90, 1221, 8, 12);
    stroke(cr, hex("#C9A57E"), 3);
    for (double mx : {260.0, 420.0}) {
        pathEllipse(cr, mx, 1170, 34, 10);
    }
    fill(cr, hex("#A3CF8C"));
    auto tuft = [&](double gx, double gy) {
        for (int k = -1; k <= 1; ++k) {
            pathLine(cr, gx, gy, gx + k * 12, gy - 28);
        }
        stroke(cr, hex("#93C483"), 5);
    };
    for (int i = 0; i < 40; ++i) {
        double gx = rng.range(0, W), gy = rng.range(1300, H);
        tuft(gx, gy);
    }
    for (int i = 0; i < 14; ++i) {
        const double gx = wing.range(L + 10, -20), gy = wing.range(1250, H);
        tuft(i % 2 == 0 ? gx : W - gx, gy);
    }
    for (int i = 0; i < 6; ++i) {
        double mx = rng.range(60, W - 60), my = rng.range(1340, H - 80);
        mushroom(cr, mx, my);
    }
    mushroom(cr, -100, 1700);
    mushroom(cr, 1160, 1560);
}

void paintNightTown(cairo_t* cr, Rng& rng, Rng& wing) {
    skyGradient(cr, 0, 1260, hex("#3C4A86"), hex("#7A78B0"));
    auto star = [&](double sx, double sy, Rng& r) {
        pathStar(cr, sx, sy, r.range(4, 9), 2, 4);
        fill(cr, hex("#FFF6D0", r.range(0.5, 0.9)));
    };
    for (int i = 0; i < 70; ++i) {
        double sx = rng.range(0, W), sy = rng.range(0, 900);
        star(sx, sy, rng);
    }
    for (int i = 0; i < 24; ++i) {
        const double sx = wing.range(L, -10), sy = wing.range(0, 900);
        star(i % 2 == 0 ? sx : W - sx, sy, wing);
    }
    pathEllipse(cr, 620, 300, 90, 90);
    fill(cr, hex("#FFF3C4"));
    pathEllipse(cr, 655, 275, 80, 80);
    fill(cr, hex("#4A5590"));
    const Color lit = hex("#FFE39A"), dark = hex("#3E4670");
    // A lit window of four panes, its glow spilling onto the wall.
    auto pane = [&](double x, double y, double w, double h, bool on, const Color& frame) {
        if (on) {
            glow(cr, x + w / 2, y + h / 2, w * 1.1, lit, 0.35);
        }
        pathRoundedRect(cr, x, y, w, h, 8);
        softFill(cr, on ? lit : dark, 3);
        pathLine(cr, x + w / 2, y + 4, x + w / 2, y + h - 4);
        pathLine(cr, x + 4, y + h * 0.5, x + w - 4, y + h * 0.5);
        stroke(cr, frame, 8);
    };
    // The tall townhouse on the left, its stepped gable against the sky; two
    // rows of windows over long stone sills.
    const Color townhouse = hex("#8A7BA8");
    cairo_move_to(cr, L, 1270);
    cairo_line_to(cr, L, 420);
    for (auto [sx, sy] : {std::pair{40.0, 420.0},
                          {40.0, 340.0},
                          {120.0, 340.0},
                          {120.0, 260.0},
                          {240.0, 260.0},
                          {240.0, 340.0},
                          {320.0, 340.0},
                          {320.0, 420.0},
                          {470.0, 420.0}}) {
        cairo_line_to(cr, sx, sy);
    }
    cairo_line_to(cr, 470, 1270);
    cairo_close_path(cr);
    softFill(cr, townhouse);
    pathEllipse(cr, 180, 340, 26, 26);
    softFill(cr, lit, 3);
    const Color sill = hex("#CFC6DE");
    for (double row : {560.0, 860.0}) {
        pane(85, row, 120, 140, true, townhouse.darker(0.2));
        pane(265, row, 120, 140, row < 700, townhouse.darker(0.2));
        shadowUnder(cr, 60, 410, row + 170, 16);
        ledge(cr, 55, 415, row + 150, 22, sill);
    }
    pathRoundedRect(cr, 170, 1070, 130, 200, 12);
    softFill(cr, townhouse.darker(0.3));
    pane(-150, 560, 110, 140, true, townhouse.darker(0.2));
    pane(-150, 860, 110, 140, false, townhouse.darker(0.2));
    // The house on the right, lower, with a balcony before its lit doors.
    const Color house = hex("#6F8FB4");
    pathPolygon(cr, {{590, 1270}, {590, 560}, {860, 440}, {R, 560}, {R, 1270}});
    softFill(cr, house);
    ledge(cr, 570, R + 10, 556, 20, house.darker(0.25));
    pane(720, 600, 140, 110, false, house.darker(0.2));
    pane(690, 760, 200, 240, true, house.darker(0.2));
    const Color iron = hex("#3F4266");
    for (double x = 640; x <= 990; x += 35) {
        pathLine(cr, x, 890, x, 1000);
    }
    stroke(cr, iron, 6);
    ledge(cr, 620, 1010, 1000, 28, house.darker(0.22));
    ledge(cr, 625, 1005, 880, 16, iron.lighter(0.25));
    pane(660, 1090, 120, 120, true, house.darker(0.2));
    pane(860, 1090, 120, 120, false, house.darker(0.2));
    pane(1110, 700, 100, 140, true, house.darker(0.2));
    // The lamp post between them, its arm reaching out over the lane, a lantern hung from it.
    glow(cr, 760, 690, 240, lit, 0.4);
    post(cr, 520, 600, 1300, 22, iron);
    pathRoundedRect(cr, 500, 1270, 40, 40, 8);
    softFill(cr, iron, 3);
    pathCurve(cr, {{530, 700}, {560, 640}, {620, 620}, {660, 610}});
    stroke(cr, iron, 8);
    ledge(cr, 500, 770, 600, 16, iron.lighter(0.2));
    pathLine(cr, 760, 612, 760, 632);
    stroke(cr, iron, 5);
    pathPolygon(cr, {{735, 640}, {785, 640}, {775, 720}, {745, 720}});
    softFill(cr, lit, 3);
    pathRoundedRect(cr, 730, 630, 60, 14, 5);
    pathRoundedRect(cr, 740, 718, 40, 10, 4);
    fill(cr, iron);
    // The cobbled lane.
    cairo_rectangle(cr, L, 1260, R - L, H - 1260);
    fill(cr, hex("#6E6C9A"));
    glow(cr, 760, 1320, 300, lit, 0.22);
    // Lamps in the wings glow no further than the middle's edge.
    for (double lx : {-110.0, W + 110}) {
        glow(cr, lx, 1180, 110, hex("#FFE6A0"), 0.45);
        cairo_rectangle(cr, lx - 8, 1190, 16, 420);
        softFill(cr, hex("#4A4770"), 3);
        pathEllipse(cr, lx, 1180, 30, 36);
        softFill(cr, hex("#FFE9A8"), 3);
    }
    for (double y = 1330; y < H; y += 110) {
        pathLine(cr, L, y, R, y);
    }
    stroke(cr, hex("#7C7AA8"), 4);
}

}  // namespace content::assetgen
