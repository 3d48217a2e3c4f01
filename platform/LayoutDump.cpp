#include "platform/LayoutDump.h"

#include <cmath>
#include <map>
#include <sstream>
#include <vector>

#include "platform/SceneView.h"
#include "platform/Ui.h"

namespace platform {

namespace {

// The path segment of each object: its name, with its place among same-named siblings.
class PathNamer {
  public:
    const std::string& segment(const GameObject& o) {
        const GameObject* parent = o.parent();
        auto& segments = parents_[parent];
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
    return s.empty() ? "-" : s;
}

}  // namespace

std::string layoutDump(const Runtime& rt, Vec2 windowPoints, const AdsDisplay* ads) {
    Vec2 screen = rt.screenSize();
    float toPointsX = windowPoints.x > 0 ? windowPoints.x / screen.x : 1;
    float toPointsY = windowPoints.y > 0 ? windowPoints.y / screen.y : 1;
    std::ostringstream out;
    out << "scene " << rt.activeSceneName() << '\n'
        << "window " << std::lround(windowPoints.x) << ' ' << std::lround(windowPoints.y) << '\n';

    PathNamer namer;
    std::vector<std::string> path;
    walkScene(rt, ScreenView::of(rt), [&](const Placement& p) {
        const GameObject& o = p.object;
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
        for (const std::string& s : path) {
            out << '/' << s;
        }
        out << '\t' << std::lround(box.x0 * toPointsX) << '\t' << std::lround(box.y0 * toPointsY)
            << '\t' << std::lround((box.x1 - box.x0) * toPointsX) << '\t'
            << std::lround((box.y1 - box.y0) * toPointsY) << '\t';
        if (const auto* b = o.getComponent<Button>()) {
            out << b->sceneCalls.size() + b->onClick.listenerCount();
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
    box({safe.left, safe.top, screen.x - safe.right, screen.y - safe.bottom});
    if (ads != nullptr) {
        for (const BannerPlacement& b : bannerRects(*ads, screen, safe)) {
            out << "banner " << (b.position == AdPosition::Top ? "top " : "bottom ");
            box(b.rect);
        }
        if (ads->interstitialShowing()) {
            out << "interstitial ";
            box({0, 0, screen.x, screen.y});
            out << "interstitial-close ";
            box(interstitialCloseRect(screen));
        }
    }
    return out.str();
}

}  // namespace platform
