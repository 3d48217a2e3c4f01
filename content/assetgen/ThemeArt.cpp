#include "content/assetgen/ThemeArt.h"

#include <cairo.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "content/assetgen/Random.h"
#include "content/assetgen/Scenery.h"

namespace content::assetgen {
namespace {

constexpr double W = kScreenWidth;
constexpr double H = kScreenHeight;
constexpr double kPi = std::numbers::pi;
// The painted range: the screen's 1080 and the wings either side of it.
constexpr double L = kSceneryLeft;
constexpr double R = kSceneryRight;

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

// Houses side by side along the ground, from a little left of the picture to
// its right edge with `rng`, and on through the wings either side with `wing`.
void houseRow(cairo_t* cr, double groundY, Rng& rng, Rng& wing, bool lit) {
    static constexpr const char* kWalls[] = {"#F6C9B0", "#F5E0A8", "#BFDCCF",
                                             "#C9D3F0", "#F1C2CF", "#E6D6C3"};
    static constexpr const char* kNightWalls[] = {"#5E6A9C", "#6D6598", "#56779A", "#7A6A94"};
    auto house = [&](double x, double w, Rng& r) {
        double h = r.range(520, 760);
        Color wall = lit ? hex(r.pick(kNightWalls)) : hex(r.pick(kWalls));
        cairo_rectangle(cr, x, groundY - h, w, h);
        softFill(cr, wall);
        cairo_move_to(cr, x - 20, groundY - h);
        cairo_line_to(cr, x + w / 2, groundY - h - r.range(90, 150));
        cairo_line_to(cr, x + w + 20, groundY - h);
        cairo_close_path(cr);
        softFill(cr, wall.darker(0.25));
        for (double wy = groundY - h + 70; wy < groundY - 180; wy += 150) {
            for (int c = 0; c < 2; ++c) {
                double wx = x + w * (0.18 + 0.42 * c);
                pathRoundedRect(cr, wx, wy, w * 0.24, 90, 8);
                Color glass =
                    lit ? (r.chance(0.6) ? hex("#FFE39A") : hex("#3E4670")) : hex("#D5ECF6");
                softFill(cr, glass, 3);
            }
        }
        pathRoundedRect(cr, x + w * 0.35, groundY - 150, w * 0.3, 150, 10);
        softFill(cr, wall.darker(0.35));
    };
    // Each house overlaps the one before it, so those to the left come first.
    std::vector<std::pair<double, double>> left;
    for (double end = -36; end > L;) {
        const double w = wing.range(200, 290);
        left.emplace_back(end - w, w);
        end -= w - 4;
    }
    for (auto it = left.rbegin(); it != left.rend(); ++it) {
        house(it->first, it->second, wing);
    }
    double x = -40;
    while (x < W) {
        const double w = rng.range(200, 290);
        house(x, w, rng);
        x += w - 4;
    }
    while (x < R) {
        const double w = wing.range(200, 290);
        house(x, w, wing);
        x += w - 4;
    }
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
    window(cr, 330, 330, 420, 520, hex("#FBF4EA"), hex("#AFD8F2"), hex("#DDF0F7"));
    // Curtains.
    for (double s : {-1.0, 1.0}) {
        double x = 540 + s * 250;
        cairo_move_to(cr, x - 60, 300);
        cairo_curve_to(cr, x - 80, 550, x - 30 * s, 800, x + 40 * s, 890);
        cairo_line_to(cr, x + 70, 890);
        cairo_line_to(cr, x + 60, 300);
        cairo_close_path(cr);
        softFill(cr, hex("#E9A7A0"));
    }
    pathRoundedRect(cr, 240, 280, 600, 30, 15);
    softFill(cr, hex("#B98963"));
    // Picture frames and a wall shelf.
    pathRoundedRect(cr, 90, 420, 170, 210, 10);
    softFill(cr, hex("#C79A6E"));
    pathRoundedRect(cr, 110, 440, 130, 170, 6);
    fill(cr, hex("#CFE4D4"));
    pathEllipse(cr, 175, 545, 40, 28);
    fill(cr, hex("#A7CDB0"));
    pathRoundedRect(cr, 830, 560, 190, 24, 8);
    softFill(cr, hex("#B98963"));
    pathRoundedRect(cr, 860, 490, 50, 70, 8);
    softFill(cr, hex("#E7B58A"));
    pathEllipse(cr, 885, 470, 40, 30);
    softFill(cr, hex("#9CCB94"));
    pathRoundedRect(cr, 940, 500, 60, 60, 6);
    softFill(cr, hex("#9DB8DB"));
    // In the wings: a small frame on the one side, a clock on the other.
    pathRoundedRect(cr, -150, 640, 110, 140, 8);
    softFill(cr, hex("#C79A6E"));
    pathRoundedRect(cr, -136, 654, 82, 112, 5);
    fill(cr, hex("#F3D9C4"));
    pathEllipse(cr, -95, 700, 22, 26);
    fill(cr, hex("#E9A7A0", 0.8));
    pathEllipse(cr, 1170, 560, 58, 58);
    softFill(cr, hex("#C79A6E"));
    pathEllipse(cr, 1170, 560, 46, 46);
    fill(cr, hex("#FBF4EA"));
    cairo_move_to(cr, 1170, 560);
    cairo_line_to(cr, 1170, 528);
    cairo_move_to(cr, 1170, 560);
    cairo_line_to(cr, 1192, 568);
    stroke(cr, hex("#8E7A62"), 5);
    (void)wing;
    plankFloor(cr, 1250, H, hex("#D9B38C"), rng);
    pathEllipse(cr, 540, 1560, 460, 190);
    softFill(cr, hex("#E8C3C8"));
    pathEllipse(cr, 540, 1560, 380, 150);
    stroke(cr, hex("#F3DCDD"), 14);
}

void paintGarden(cairo_t* cr, Rng& rng, Rng& wing) {
    skyGradient(cr, 0, 1000, hex("#A9D8F5"), hex("#E3F4FB"));
    cloud(cr, 250, 360, 90, {1, 1, 1, 0.85});
    cloud(cr, 800, 280, 70, {1, 1, 1, 0.8});
    cloud(cr, -90, 200, 40, {1, 1, 1, 0.75});
    pathEllipse(cr, 860, 470, 70, 70);
    fill(cr, hex("#FFF1B8"));
    pathEllipse(cr, 250, 1020, 520, 200);
    pathEllipse(cr, 850, 1040, 480, 220);
    fill(cr, hex("#BFE0B0"));
    // Bushes in the wings, clear of the middle.
    roundTree(cr, -95, 1060, 170, hex("#B08A68"), hex("#A8D69A"));
    roundTree(cr, 1185, 1070, 190, hex("#B08A68"), hex("#9ED08F"));
    roundTree(cr, 120, 1100, 520, hex("#B08A68"), hex("#9ED08F"));
    roundTree(cr, 960, 1080, 420, hex("#B08A68"), hex("#A8D69A"));
    cairo_rectangle(cr, L, 1000, R - L, H - 1000);
    fillVertical(cr, 1000, H, hex("#B6DEA2"), hex("#A4D391"));
    cairo_new_path(cr);
    // Picket fence.
    for (double x = 10 - 3 * 70; x < R; x += 70) {
        cairo_move_to(cr, x, 1080);
        cairo_line_to(cr, x + 25, 1050);
        cairo_line_to(cr, x + 50, 1080);
        cairo_line_to(cr, x + 50, 1220);
        cairo_line_to(cr, x, 1220);
        cairo_close_path(cr);
        softFill(cr, hex("#FBF7EE"), 3);
    }
    cairo_rectangle(cr, L, 1110, R - L, 22);
    cairo_rectangle(cr, L, 1170, R - L, 22);
    softFill(cr, hex("#F2ECDF"), 3);
    // Stepping stones.
    for (int i = 0; i < 6; ++i) {
        double t = i / 5.0;
        pathEllipse(cr, 540 + 120 * std::sin(t * 3), 1320 + t * 520, 90 + 30 * t, 36 + 12 * t);
        softFill(cr, hex("#DCD6CC"));
    }
    static constexpr const char* kFlowers[] = {"#F7A8B8", "#FFF3A8", "#FFFFFF", "#C9B3F0"};
    auto flower = [&](double x, double y, Rng& r) {
        pathEllipse(cr, x, y, 9, 9);
        fill(cr, hex(r.pick(kFlowers)));
        pathEllipse(cr, x, y, 3.5, 3.5);
        fill(cr, hex("#F2C14E"));
    };
    for (int i = 0; i < 70; ++i) {
        double x = rng.range(20, W - 20), y = rng.range(1260, H - 20);
        if (std::abs(x - 540) < 200) {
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
    // Upper cupboards, a narrow one in each wing.
    for (double x : {30.0, 750.0}) {
        pathRoundedRect(cr, x, 250, 300, 380, 14);
        softFill(cr, hex("#F3D9B1"));
        pathRoundedRect(cr, x + 20, 270, 120, 340, 10);
        pathRoundedRect(cr, x + 160, 270, 120, 340, 10);
        stroke(cr, hex("#E2C396"), 5);
    }
    for (double x : {-160.0, 1100.0}) {
        pathRoundedRect(cr, x, 250, 140, 380, 14);
        softFill(cr, hex("#F3D9B1"));
        pathRoundedRect(cr, x + 10, 270, 120, 340, 10);
        stroke(cr, hex("#E2C396"), 5);
    }
    // Hanging utensils.
    for (int i = 0; i < 4; ++i) {
        double x = 420 + i * 80;
        cairo_move_to(cr, x, 720);
        cairo_line_to(cr, x, 800);
        stroke(cr, hex("#B9B2A8"), 6);
        pathEllipse(cr, x, 820, 18, 26);
        softFill(cr, hex("#CFC8BE"));
    }
    cairo_rectangle(cr, 360, 710, 360, 14);
    softFill(cr, hex("#B9B2A8"), 3);
    // Counter and lower cupboards.
    pathRoundedRect(cr, L - 20, 1100, R - L + 40, 60, 12);
    softFill(cr, hex("#E9E2D6"));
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
    checker(cr, -240, 1460, R, H, 120, hex("#F5EFE6"), hex("#E8DCCB"));
    (void)rng;
    (void)wing;
}

void paintLibrary(cairo_t* cr, Rng& rng, Rng& wing) {
    cairo_rectangle(cr, L, 0, R - L, H);
    fillVertical(cr, 0, 1300, hex("#E9DCCB"), hex("#E2D1BC"));
    cairo_new_path(cr);
    window(cr, 370, 300, 340, 620, hex("#D9C3A5"), hex("#C6E0F0"), hex("#EEF6F8"), true);
    bookshelf(cr, 20, 260, 320, 1040, hex("#C49A72"), rng, 0.35);
    bookshelf(cr, 740, 260, 320, 1040, hex("#C49A72"), rng, 0.35);
    // Taller shelves stand on in the wings.
    bookshelf(cr, -170, 180, 160, 1120, hex("#BD946D"), wing, 0.4);
    bookshelf(cr, 1090, 180, 160, 1120, hex("#BD946D"), wing, 0.4);
    // Reading desk with a lamp.
    pathRoundedRect(cr, 360, 1020, 360, 40, 10);
    softFill(cr, hex("#B98A63"));
    cairo_rectangle(cr, 380, 1060, 30, 240);
    cairo_rectangle(cr, 670, 1060, 30, 240);
    softFill(cr, hex("#AD7F59"));
    cairo_move_to(cr, 600, 1020);
    cairo_line_to(cr, 600, 920);
    stroke(cr, hex("#8E7A62"), 8);
    cairo_move_to(cr, 550, 930);
    cairo_line_to(cr, 650, 930);
    cairo_line_to(cr, 625, 870);
    cairo_line_to(cr, 575, 870);
    cairo_close_path(cr);
    softFill(cr, hex("#9FC7A6"));
    cairo_rectangle(cr, L, 1300, R - L, H - 1300);
    fillVertical(cr, 1300, H, hex("#B98E8E"), hex("#C9A0A0"));
    cairo_new_path(cr);
    for (double y = 1360; y < H; y += 120) {
        cairo_move_to(cr, L, y);
        cairo_line_to(cr, R, y);
    }
    stroke(cr, hex("#C8A7A3"), 6);
}

void paintShop(cairo_t* cr, Rng& rng, Rng& wing) {
    cairo_rectangle(cr, L, 0, R - L, H);
    fill(cr, hex("#F8EBDD"));
    // Striped awning.
    for (int i = -2; i < 11; ++i) {
        double x = i * 120;
        cairo_move_to(cr, x, 240);
        cairo_line_to(cr, x + 120, 240);
        cairo_line_to(cr, x + 120, 370);
        cairo_curve_to(cr, x + 90, 420, x + 30, 420, x, 370);
        cairo_close_path(cr);
        softFill(cr, (i + 2) % 2 == 0 ? hex("#F2A7A7") : hex("#FFF6EE"), 3);
    }
    for (int s = 0; s < 4; ++s) {
        goodsShelf(cr, 60, W - 60, 560 + s * 200, rng, false);
    }
    for (int s = 0; s < 4; ++s) {
        goodsShelf(cr, -170, -10, 560 + s * 200, wing, true);
        goodsShelf(cr, 1090, 1250, 560 + s * 200, wing, true);
    }
    // Counter, and a crate of fruit in each wing.
    pathRoundedRect(cr, 40, 1330, W - 80, 60, 14);
    softFill(cr, hex("#D9AE84"));
    cairo_rectangle(cr, 70, 1390, W - 140, 260);
    softFill(cr, hex("#E8C39C"));
    for (double x = 70; x < W - 140; x += 70) {
        cairo_move_to(cr, x, 1395);
        cairo_line_to(cr, x, 1645);
    }
    stroke(cr, hex("#DDB48B"), 4);
    for (double x : {-160.0, 1100.0}) {
        for (int k = 0; k < 5; ++k) {
            pathEllipse(cr, x + 25 + k * 25, 1500 + (k % 2) * 8, 22, 22);
            softFill(cr, hex(k % 2 == 0 ? "#F2A65A" : "#E86A5C"), 3);
        }
        cairo_rectangle(cr, x, 1510, 140, 140);
        softFill(cr, hex("#C99A6A"));
        cairo_move_to(cr, x + 6, 1560);
        cairo_line_to(cr, x + 134, 1560);
        cairo_move_to(cr, x + 6, 1605);
        cairo_line_to(cr, x + 134, 1605);
        stroke(cr, hex("#B3865A"), 5);
    }
    checker(cr, -180, 1650, R, H, 90, hex("#EFE5D8"), hex("#E3D4C1"));
}

void paintBeach(cairo_t* cr, Rng& rng, Rng& wing) {
    skyGradient(cr, 0, 900, hex("#8FD0F2"), hex("#DDF3FB"));
    pathEllipse(cr, 820, 380, 90, 90);
    fill(cr, hex("#FFE9A0"));
    pathEllipse(cr, 820, 380, 120, 120);
    fill(cr, hex("#FFE9A0", 0.35));
    cloud(cr, 240, 300, 80, {1, 1, 1, 0.85});
    cloud(cr, 560, 480, 55, {1, 1, 1, 0.7});
    cloud(cr, 1180, 220, 45, {1, 1, 1, 0.75});
    cairo_rectangle(cr, L, 880, R - L, 380);
    fillVertical(cr, 880, 1260, hex("#7EC8E3"), hex("#A8DDEB"));
    cairo_new_path(cr);
    for (int row = 0; row < 6; ++row) {
        double y = 940 + row * 55;
        for (double x = rng.range(0, 120) - 240; x < R; x += 240) {
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + 30, y - 16, x + 60, y - 16, x + 90, y);
        }
    }
    stroke(cr, {1, 1, 1, 0.6}, 6);
    // A sail far out in the wing.
    cairo_move_to(cr, -100, 1000);
    cairo_line_to(cr, -100, 900);
    cairo_line_to(cr, -50, 990);
    cairo_close_path(cr);
    softFill(cr, hex("#FFFFFF"), 3);
    pathRoundedRect(cr, -130, 1000, 90, 16, 8);
    softFill(cr, hex("#C98672"), 3);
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
    // A palm tree at the side.
    cairo_move_to(cr, 130, 1500);
    cairo_curve_to(cr, 150, 1200, 110, 1000, 180, 820);
    stroke(cr, hex("#B88E63"), 44);
    for (int i = 0; i < 6; ++i) {
        double a = -kPi + i * kPi / 5 + 0.1;
        cairo_save(cr);
        cairo_translate(cr, 180, 820);
        cairo_rotate(cr, a);
        pathEllipse(cr, 130, 0, 140, 30, 0.15);
        softFill(cr, hex("#8FCB7E"));
        cairo_restore(cr);
    }
    // A sandcastle in the other wing.
    cairo_rectangle(cr, 1115, 1500, 110, 80);
    cairo_rectangle(cr, 1105, 1460, 40, 50);
    cairo_rectangle(cr, 1195, 1460, 40, 50);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    softFill(cr, hex("#E9C98E"), 3);
    cairo_move_to(cr, 1170, 1500);
    cairo_line_to(cr, 1170, 1420);
    stroke(cr, hex("#9A8A86"), 4);
    cairo_move_to(cr, 1170, 1420);
    cairo_line_to(cr, 1205, 1432);
    cairo_line_to(cr, 1170, 1444);
    cairo_close_path(cr);
    fill(cr, hex("#F2A7A7"));
    auto shell = [&](double x, double y, Rng& r) {
        pathEllipse(cr, x, y, 14, 10, r.range(0, kPi));
        fill(cr, hex(r.chance(0.5) ? "#F7C6C0" : "#FFFFFF", 0.8));
    };
    for (int i = 0; i < 14; ++i) {
        double x = rng.range(60, W - 60), y = rng.range(1350, H - 60);
        shell(x, y, rng);
    }
    for (int i = 0; i < 6; ++i) {
        const double x = wing.range(L + 20, -20), y = wing.range(1620, H - 60);
        shell(i % 2 == 0 ? x : W - x, y, wing);
    }
}

void paintStreet(cairo_t* cr, Rng& rng, Rng& wing) {
    skyGradient(cr, 0, 900, hex("#B4DDF4"), hex("#EAF6FB"));
    cloud(cr, 300, 250, 80, {1, 1, 1, 0.85});
    cloud(cr, 820, 330, 60, {1, 1, 1, 0.8});
    cloud(cr, -90, 180, 40, {1, 1, 1, 0.8});
    houseRow(cr, 1180, rng, wing, false);
    cairo_rectangle(cr, L, 1180, R - L, 180);
    softFill(cr, hex("#E7DFD4"));
    for (double x = -120; x < R + 40; x += 120) {
        cairo_move_to(cr, x, 1180);
        cairo_line_to(cr, x - 40, 1360);
    }
    stroke(cr, hex("#D8CEC1"), 4);
    for (double x : {-90.0, 1170.0}) {
        streetLamp(cr, x, 1300, hex("#8C93A3"), hex("#FFF3C4"));
    }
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
    pathEllipse(cr, 260, 420, 110, 110);
    fill(cr, hex("#FFF0C8"));
    cloud(cr, 760, 300, 80, hex("#FFFFFF", 0.7));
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
    // Roof tiles across the lower part, the slope running on into the wings.
    auto roofY = [](double at) { return 1120 - at * (120.0 / W); };
    cairo_move_to(cr, L, roofY(L));
    cairo_line_to(cr, R, roofY(R));
    cairo_line_to(cr, R, H);
    cairo_line_to(cr, L, H);
    cairo_close_path(cr);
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
    // Chimney and a washing line; a small chimney and an aerial in the wings.
    cairo_rectangle(cr, 760, 760, 130, 300);
    softFill(cr, hex("#C98672"));
    cairo_rectangle(cr, 745, 740, 160, 40);
    softFill(cr, hex("#B8776A"));
    cairo_rectangle(cr, 1140, 880, 80, 130);
    softFill(cr, hex("#C98672"));
    cairo_rectangle(cr, 1130, 866, 100, 28);
    softFill(cr, hex("#B8776A"));
    cairo_move_to(cr, -90, 1150);
    cairo_line_to(cr, -90, 900);
    cairo_move_to(cr, -140, 940);
    cairo_line_to(cr, -40, 940);
    cairo_move_to(cr, -125, 980);
    cairo_line_to(cr, -55, 980);
    stroke(cr, hex("#9A8A86"), 6);
    cairo_move_to(cr, 60, 880);
    cairo_curve_to(cr, 250, 960, 450, 960, 640, 860);
    stroke(cr, hex("#9A8A86"), 4);
    static constexpr const char* kLaundry[] = {"#A9CFEA", "#F6D28F", "#F3B7C7", "#C5E3B4"};
    for (int i = 0; i < 4; ++i) {
        double lx = 140 + i * 120;
        double ly = 910 + (i == 0 || i == 3 ? -10 : 15);
        pathRoundedRect(cr, lx, ly, 80, 100, 10);
        softFill(cr, hex(kLaundry[i]), 3);
    }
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
    cairo_rectangle(cr, L, 960, R - L, H - 960);
    fillVertical(cr, 960, H, hex("#BFDDAE"), hex("#A9D196"));
    cairo_new_path(cr);
    for (int i = 0; i < 5; ++i) {
        pineTree(cr, 60 + i * 240 + rng.range(-40, 40), 1150, rng.range(600, 800), hex("#8FC79A"));
    }
    // Sun rays.
    for (int i = 0; i < 4; ++i) {
        double x0 = 200 + i * 220;
        cairo_move_to(cr, x0, 0);
        cairo_line_to(cr, x0 + 90, 0);
        cairo_line_to(cr, x0 + 400, 1500);
        cairo_line_to(cr, x0 + 250, 1500);
        cairo_close_path(cr);
    }
    fill(cr, {1, 1, 0.9, 0.14});
    auto tuft = [&](double gx, double gy) {
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, gx, gy);
            cairo_line_to(cr, gx + k * 12, gy - 28);
        }
        stroke(cr, hex("#93C483"), 5);
    };
    for (int i = 0; i < 40; ++i) {
        double gx = rng.range(0, W), gy = rng.range(1250, H);
        tuft(gx, gy);
    }
    for (int i = 0; i < 14; ++i) {
        const double gx = wing.range(L + 10, -20), gy = wing.range(1250, H);
        tuft(i % 2 == 0 ? gx : W - gx, gy);
    }
    for (int i = 0; i < 6; ++i) {
        double mx = rng.range(60, W - 60), my = rng.range(1300, H - 80);
        mushroom(cr, mx, my);
    }
    mushroom(cr, -100, 1700);
    mushroom(cr, 1160, 1560);
}

void paintNightTown(cairo_t* cr, Rng& rng, Rng& wing) {
    skyGradient(cr, 0, 1200, hex("#3C4A86"), hex("#7A78B0"));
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
    pathEllipse(cr, 820, 360, 100, 100);
    fill(cr, hex("#FFF3C4"));
    pathEllipse(cr, 860, 330, 90, 90);
    fill(cr, hex("#4A5590"));
    houseRow(cr, 1250, rng, wing, true);
    cairo_rectangle(cr, L, 1250, R - L, H - 1250);
    fill(cr, hex("#6E6C9A"));
    // The lamps in the wings glow no further than the middle's edge.
    for (auto [lx, reach] :
         {std::pair{170.0, 200.0}, {900.0, 200.0}, {-110.0, 110.0}, {W + 110.0, 110.0}}) {
        cairo_pattern_t* glow = cairo_pattern_create_radial(lx, 1180, 20, lx, 1180, reach);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.9, 0.6, 0.45);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.9, 0.6, 0);
        cairo_set_source(cr, glow);
        cairo_paint(cr);
        cairo_pattern_destroy(glow);
        cairo_rectangle(cr, lx - 8, 1190, 16, 420);
        softFill(cr, hex("#4A4770"), 3);
        pathEllipse(cr, lx, 1180, 30, 36);
        softFill(cr, hex("#FFE9A8"), 3);
    }
    for (double y = 1330; y < H; y += 110) {
        cairo_move_to(cr, L, y);
        cairo_line_to(cr, R, y);
    }
    stroke(cr, hex("#7C7AA8"), 4);
}

}  // namespace content::assetgen
