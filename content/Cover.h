#pragma once

// How much of a hidden cat the pictures drawn over it cover, measured on the
// pictures' own alpha. The scene writer uses it to place its props and the
// content check to verify the result, each with its own copy of the pictures.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace content {

// A picture's alpha, row 0 at the top.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;

    // Opaque enough to hide what is behind, at (u, v) from the top left corner, both 0 to 1.
    bool solidAt(float u, float v) const {
        if (u < 0 || v < 0 || u >= 1 || v >= 1 || width == 0) {
            return false;
        }
        const int x = std::min(width - 1, static_cast<int>(u * static_cast<float>(width)));
        const int y = std::min(height - 1, static_cast<int>(v * static_cast<float>(height)));
        return alpha[static_cast<size_t>(y * width + x)] >= 128;
    }
};

// A picture as it stands in the scene: the world point of its top left corner
// and the world vectors along its top edge (`across`) and its left edge (`down`).
// Without a mask it stands for its whole rectangle, as a tap sees it.
struct Placed {
    const Mask* mask = nullptr;
    float x = 0, y = 0;
    float ax = 0, ay = 0;
    float dx = 0, dy = 0;

    // An upright picture centred at (cx, cy), w by h, in a frame whose y goes up.
    static Placed upright(const Mask* m, float cx, float cy, float w, float h) {
        return {m, cx - w / 2, cy + h / 2, w, 0, 0, -h};
    }
    // The same turned by `degrees` counterclockwise about its centre.
    static Placed turned(const Mask* m, float cx, float cy, float w, float h, float degrees) {
        const float a = degrees * 3.14159265f / 180, c = std::cos(a), s = std::sin(a);
        const float hx = -w / 2, hy = h / 2;
        return {m, cx + hx * c - hy * s, cy + hx * s + hy * c, w * c, w * s, h * s, -h * c};
    }
    float worldX(float u, float v) const { return x + u * ax + v * dx; }
    float worldY(float u, float v) const { return y + u * ay + v * dy; }
    bool solidAtWorld(float wx, float wy) const {
        const float det = ax * dy - ay * dx;
        if (det == 0) {
            return false;
        }
        const float px = wx - x, py = wy - y;
        const float u = (px * dy - py * dx) / det;
        const float v = (ax * py - ay * px) / det;
        if (mask == nullptr) {
            return u >= 0 && v >= 0 && u < 1 && v < 1;
        }
        return mask->solidAt(u, v);
    }
    // The world box around the picture.
    void bounds(float& x0, float& y0, float& x1, float& y1) const {
        const float xs[4] = {x, x + ax, x + dx, x + ax + dx};
        const float ys[4] = {y, y + ay, y + dy, y + ay + dy};
        x0 = *std::min_element(xs, xs + 4);
        x1 = *std::max_element(xs, xs + 4);
        y0 = *std::min_element(ys, ys + 4);
        y1 = *std::max_element(ys, ys + 4);
    }
};

// Where the face is in a cat's picture: an ellipse in picture units (0 to 1, from the top left).
struct Face {
    float u = 0.5f, v = 0.4f, ru = 0.2f, rv = 0.16f;
};

struct Cover {
    float covered = 0;      // share of the cat's own pixels under something drawn over it
    float faceVisible = 0;  // share of its face's pixels left in sight
    // The share of the visible pixels where a tap reaches the cat, and the one of them
    // nearest the middle of what is visible, in world units.
    float tapShare = 0;
    bool canTap = false;
    float tapX = 0, tapY = 0;
};

// `over`: the pictures drawn over the cat; `taps`: the rectangles that take a tap before it.
inline Cover measure(const Placed& cat, const Face& face, const std::vector<Placed>& over,
                     const std::vector<Placed>& taps, int grid = 24) {
    std::vector<const Placed*> near;
    float cx0, cy0, cx1, cy1;
    cat.bounds(cx0, cy0, cx1, cy1);
    for (const Placed& p : over) {
        float x0, y0, x1, y1;
        p.bounds(x0, y0, x1, y1);
        if (x1 > cx0 && x0 < cx1 && y1 > cy0 && y0 < cy1) {
            near.push_back(&p);
        }
    }
    int solid = 0, hidden = 0, faceAll = 0, faceSeen = 0, visible = 0;
    std::vector<std::pair<float, float>> seen;
    for (int j = 0; j < grid; ++j) {
        for (int i = 0; i < grid; ++i) {
            const float u = (static_cast<float>(i) + 0.5f) / static_cast<float>(grid);
            const float v = (static_cast<float>(j) + 0.5f) / static_cast<float>(grid);
            if (!cat.mask->solidAt(u, v)) {
                continue;
            }
            const float wx = cat.worldX(u, v), wy = cat.worldY(u, v);
            bool under = false;
            for (const Placed* p : near) {
                under = under || p->solidAtWorld(wx, wy);
            }
            ++solid;
            hidden += under ? 1 : 0;
            const float fu = (u - face.u) / face.ru, fv = (v - face.v) / face.rv;
            if (fu * fu + fv * fv <= 1) {
                ++faceAll;
                faceSeen += under ? 0 : 1;
            }
            if (under) {
                continue;
            }
            ++visible;
            bool taken = false;
            for (const Placed& t : taps) {
                taken = taken || t.solidAtWorld(wx, wy);
            }
            if (!taken) {
                seen.emplace_back(wx, wy);
            }
        }
    }
    Cover c;
    c.covered = solid == 0 ? 1 : static_cast<float>(hidden) / static_cast<float>(solid);
    c.faceVisible = faceAll == 0 ? 0 : static_cast<float>(faceSeen) / static_cast<float>(faceAll);
    c.tapShare = visible == 0 ? 0 : static_cast<float>(seen.size()) / static_cast<float>(visible);
    if (!seen.empty()) {
        float mx = 0, my = 0;
        for (auto [x, y] : seen) {
            mx += x;
            my += y;
        }
        mx /= static_cast<float>(seen.size());
        my /= static_cast<float>(seen.size());
        float best = INFINITY;
        for (auto [x, y] : seen) {
            const float d = (x - mx) * (x - mx) + (y - my) * (y - my);
            if (d < best) {
                best = d;
                c.tapX = x;
                c.tapY = y;
            }
        }
        c.canTap = true;
    }
    return c;
}

}  // namespace content
