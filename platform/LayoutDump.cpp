/*
 * Writes what the screen shows as lines of text, in one walk over the scene and a second pass over
 * the buttons it met. The walk prints a line for each element that shows and remembers each button
 * with the part of it that is visible. The safe area and the ads follow, and the ads' rectangles
 * are kept, because the last pass must know them before it hit-tests points on each button. Sizes
 * are worked out in screen pixels and scaled to window points only when printed or probed.
 */
#include "platform/LayoutDump.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/SceneView.h"
#include "platform/Ui.h"

namespace platform {

namespace {

// The path segment of each object: its name, with its place among same-named siblings.
class PathNamer {
  public:
    // Names all children of a parent on the first request for one of them and answers later
    // requests from that table, so the tree must not change while a namer is in use. Siblings
    // Card, img, Card become Card[0], img, Card[1].
    const std::string& segment(const GameObject& o) {
        const GameObject* parent = o.parent();
        auto& segments = parents_[parent];
        // An empty table means the parent is new here: it has at least the child asked about. Root
        // objects share the entry under the null parent.
        if (segments.empty()) {
            const auto& siblings = parent != nullptr ? parent->children() : o.runtime().roots();
            std::map<std::string, int> total;
            for (const auto& s : siblings) {
                ++total[s->name()];
            }
            std::map<std::string, int> seen;
            for (const auto& s : siblings) {
                int index = seen[s->name()]++;
                segments[s.get()] = total[s->name()] < 2
                                        ? s->name()
                                        : s->name() + "[" + std::to_string(index) + "]";
            }
        }
        return segments[&o];
    }

  private:
    std::map<const GameObject*, std::map<const GameObject*, std::string>> parents_;
};

std::string oneLine(std::string s) {
    for (char& c : s) {
        if (c == '\t' || c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    // An empty field would be hard to tell from a missing column, so it is written as a dash.
    return s.empty() ? "-" : s;
}

// The nearest button at or above the object, since a hit may land on a picture or label inside the
// button.
const Button* buttonOf(const GameObject* o) {
    for (; o != nullptr; o = o->parent()) {
        if (const auto* b = o->getComponent<Button>()) {
            return b;
        }
    }
    return nullptr;
}

// A button as it shows, in screen pixels: what the lines after the elements
// say where a press reaches.
struct ShownButton {
    std::string path;
    const Button* button;
    ScreenRect shown;
};

// A point in whole window points where a press lands on `b` (not on what lies
// over it, nor on a banner, nor behind a layer): the middle of what shows if it
// does, else the point nearest the middle on a grid over it.
std::optional<std::pair<long, long>> reachOf(const Runtime& rt, const ShownButton& b, Vec2 toPoints,
                                             const std::vector<ScreenRect>& taken) {
    constexpr int kGrid = 9;
    float x0 = b.shown.x0 * toPoints.x;
    float y0 = b.shown.y0 * toPoints.y;
    float w = (b.shown.x1 - b.shown.x0) * toPoints.x;
    float h = (b.shown.y1 - b.shown.y0) * toPoints.y;
    // The middle stays first; only the grid points after it are sorted by their distance from it.
    std::vector<std::pair<long, long>> points{{std::lround(x0 + w / 2), std::lround(y0 + h / 2)}};
    for (int i = 0; i < kGrid; ++i) {
        for (int j = 0; j < kGrid; ++j) {
            // Samples the centres of the grid's cells, never the edges: a width of 90 gives
            // offsets 5, 15, up to 85.
            points.emplace_back(std::lround(x0 + (i + 0.5f) * w / kGrid),
                                std::lround(y0 + (j + 0.5f) * h / kGrid));
        }
    }
    auto away = [&](const std::pair<long, long>& p) {
        return std::hypot(p.first - points[0].first, p.second - points[0].second);
    };
    std::stable_sort(points.begin() + 1, points.end(),
                     [&](const auto& a, const auto& c) { return away(a) < away(c); });
    for (const auto& [x, y] : points) {
        // Tests the rounded point, not the exact one, so that the point printed is the one that
        // was hit. At half a point per pixel, pixel 301 rounds to point 151, which is tested as
        // pixel 302.
        Vec2 at{static_cast<float>(x) / toPoints.x, static_cast<float>(y) / toPoints.y};
        bool onAd = std::any_of(taken.begin(), taken.end(), [&](const ScreenRect& r) {
            return at.x >= r.x0 && at.x < r.x1 && at.y >= r.y0 && at.y < r.y1;
        });
        if (onAd) {
            continue;
        }
        const GameObject* hit = rt.hitTest(at);
        if (hit != nullptr && !rt.behindModal(*hit) && buttonOf(hit) == b.button) {
            return std::make_pair(x, y);
        }
    }
    return std::nullopt;
}

}  // namespace

std::string layoutDump(const Runtime& rt, Vec2 windowPoints, const AdsDisplay* ads) {
    Vec2 screen = rt.screenSize();
    // Without a window size the scale is 1, and boxes come out in screen pixels.
    float toPointsX = windowPoints.x > 0 ? windowPoints.x / screen.x : 1;
    float toPointsY = windowPoints.y > 0 ? windowPoints.y / screen.y : 1;
    std::ostringstream out;
    out << "scene " << rt.activeSceneName() << '\n'
        << "window " << std::lround(windowPoints.x) << ' ' << std::lround(windowPoints.y) << '\n';

    PathNamer namer;
    std::vector<std::string> path;
    std::vector<ShownButton> buttons;
    walkScene(rt, ScreenView::of(rt), [&](const Placement& p) {
        const GameObject& o = p.object;
        // Cuts the path back to this object's ancestors, which relies on parents being visited
        // before their children. It runs before the checks below, so an object without a rectangle
        // still appears in its children's paths.
        path.resize(static_cast<size_t>(p.depth));
        path.push_back(namer.segment(o));
        if (!o.hasRect()) {
            return;
        }
        auto [min, max] = o.localRect();
        ScreenRect box = boundsOf(p.toScreen, min, max);
        if (!box.overlaps(p.clip)) {
            return;
        }
        std::string whole;
        for (const std::string& s : path) {
            whole += '/' + s;
        }
        out << whole;
        out << '\t' << std::lround(box.x0 * toPointsX) << '\t' << std::lround(box.y0 * toPointsY)
            << '\t' << std::lround((box.x1 - box.x0) * toPointsX) << '\t'
            << std::lround((box.y1 - box.y0) * toPointsY) << '\t';
        if (const auto* b = o.getComponent<Button>()) {
            out << b->sceneCalls.size() + b->onClick.listenerCount();
            // The printed box is the whole element, but probing needs only the part inside its
            // clip and the screen.
            buttons.push_back(
                {whole, b, box.intersect(p.clip).intersect({0, 0, screen.x, screen.y})});
        } else {
            out << '-';
        }
        out << '\t';
        if (const auto* image = o.getComponent<Image>()) {
            out << (image->sprite ? oneLine(image->sprite->logicalPath) : "none");
        } else {
            out << '-';
        }
        out << '\t';
        const auto* text = o.getComponent<Text>();
        out << (text != nullptr ? oneLine(text->text) : "-") << '\n';
    });
    auto box = [&](const ScreenRect& r) {
        out << std::lround(r.x0 * toPointsX) << ' ' << std::lround(r.y0 * toPointsY) << ' '
            << std::lround((r.x1 - r.x0) * toPointsX) << ' '
            << std::lround((r.y1 - r.y0) * toPointsY) << '\n';
    };
    const SafeInsets& safe = rt.safeArea();
    out << "safe ";
    // Insets are measured from each edge: on a 1000 by 2000 screen at scale 1, top 100 and bottom
    // 50 give "0 100 1000 1850".
    box({safe.left, safe.top, screen.x - safe.right, screen.y - safe.bottom});
    std::vector<ScreenRect> taken;  // by the ads, from the game
    if (ads != nullptr) {
        for (const BannerPlacement& b : bannerRects(*ads, screen, safe)) {
            out << "banner " << (b.position == AdPosition::Top ? "top " : "bottom ");
            box(b.rect);
            taken.push_back(b.rect);
        }
        if (ads->interstitialShowing()) {
            out << "interstitial ";
            box({0, 0, screen.x, screen.y});
            out << "interstitial-close ";
            box(interstitialCloseRect(screen));
            return out.str();  // it takes every press
        }
    }
    for (const ShownButton& b : buttons) {
        if (auto at = reachOf(rt, b, {toPointsX, toPointsY}, taken)) {
            out << "reach " << at->first << ' ' << at->second << ' ' << b.path << '\n';
        }
    }
    return out.str();
}

}  // namespace platform
