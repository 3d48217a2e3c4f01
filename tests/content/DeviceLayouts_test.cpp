// Every scene on a table of devices, read back from the layout dump as a test
// driver reads it: no control or label under a banner, within the banners'
// room beside it, outside the safe area or over another control, nothing off
// the screen, no button too small for a finger, no text too small to read or
// wider or taller than its box, and the background over all of it.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/GameSession.h"
#include "game/album/CatBook.h"
#include "game/album/Kakudai.h"
#include "game/progress/RevealStore.h"
#include "game/screen/SafeZone.h"
#include "game/stage/CatStageConst.h"
#include "platform/Layout.h"
#include "platform/LayoutDump.h"
#include "platform/SceneView.h"
#include "platform/TextWrap.h"
#include "platform/Ui.h"
#include "platform/ZoomView.h"
#include "tests/support/TestWorld.h"

#if WH_TEST_WITH_SDL
#include <SDL_ttf.h>

#include "backends/sdl/Fonts.h"
#endif

namespace {

using platform::ScreenRect;
using platform::Vec2;

struct DeviceCase {
    const char* name;  // the test's name for it
    const char* model;
    Vec2 screen;  // pixels
    platform::SafeInsets safe;
};

const DeviceCase kDevices[] = {
    {"Phone9x16", "Android", {1080, 1920}, {}},
    {"Phone9x19_5", "iPhone14,2", {886, 1920}, {}},
    {"NotchedPhone9x20", "Android", {864, 1920}, {110, 0, 60, 0}},
    {"Tablet3x4", "iPad13,1", {1440, 1920}, {}},
    {"Tablet10x16", "Android Tablet", {1200, 1920}, {}},
    {"DesktopWindow", "Desktop", {1280, 720}, {}},
};

void PrintTo(const DeviceCase& device, std::ostream* os) {
    *os << device.name;
}

// One test per device, so that they run side by side.
class DeviceLayoutsTest_P : public ::testing::TestWithParam<DeviceCase> {
  protected:
    static testing_support::TestWorld world(const DeviceCase& device) {
        testing_support::TestWorldOptions options;
        options.assets = WH_TEST_ASSETS_DIR;
        options.device.model = device.model;
        return testing_support::TestWorld(std::move(options));
    }
};

struct Element {
    std::string path;
    ScreenRect box;
    std::string sprite;
    bool control = false;  // a button or a label
    bool button = false;
};

struct Layout {
    std::vector<Element> elements;
    ScreenRect safe;
    std::map<std::string, ScreenRect> banners;  // "top", "bottom"
};

// The dump gives a corner and a size, while ScreenRect holds two corners, so 10, 20, 30, 40
// becomes (10, 20) to (40, 60).
ScreenRect rect(double x, double y, double w, double h) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + w),
            static_cast<float>(y + h)};
}

Layout parse(const std::string& dump) {
    Layout layout;
    std::istringstream lines(dump);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream f(line);
        if (line.starts_with("/")) {
            Element e;
            std::string clicks, text;
            double x, y, w, h;
            std::getline(f, e.path, '\t');
            f >> x >> y >> w >> h >> clicks >> e.sprite;
            std::getline(f >> std::ws, text);
            e.box = rect(x, y, w, h);
            e.control = clicks != "-" || text != "-";
            e.button = clicks != "-";
            layout.elements.push_back(e);
        } else if (line.starts_with("safe ")) {
            std::string word;
            double x, y, w, h;
            f >> word >> x >> y >> w >> h;
            layout.safe = rect(x, y, w, h);
        } else if (line.starts_with("banner ")) {
            std::string word, where;
            double x, y, w, h;
            f >> word >> where >> x >> y >> w >> h;
            layout.banners[where] = rect(x, y, w, h);
        }
    }
    return layout;
}

// Whether `inner` lies within `outer`, give or take a pixel of rounding.
bool inside(const ScreenRect& inner, const ScreenRect& outer) {
    // The slack applies to each edge on its own: against an outer edge at 0, an inner edge at -1
    // still passes and one at -1.5 does not.
    return inner.x0 >= outer.x0 - 1 && inner.y0 >= outer.y0 - 1 && inner.x1 <= outer.x1 + 1 &&
           inner.y1 <= outer.y1 + 1;
}

// Overlapping by more than a pixel of rounding.
bool overlaps(const ScreenRect& a, const ScreenRect& b) {
    ScreenRect i = a.intersect(b);
    // Both sides of the shared area must exceed a pixel, so boxes that merely touch, or share a
    // strip one pixel wide, do not count as overlapping.
    return i.x1 - i.x0 > 1 && i.y1 - i.y0 > 1;
}

std::string str(const ScreenRect& r) {
    std::ostringstream s;
    s << "(" << r.x0 << ", " << r.y0 << ") to (" << r.x1 << ", " << r.y1 << ")";
    return s.str();
}

std::vector<std::string> sceneNames() {
    std::vector<std::string> names = {"Top", "Album", "Clear", "Places"};
    for (int stage = 1; stage <= 50; ++stage) {
        names.push_back("Stage" + std::to_string(stage));
    }
    return names;
}

// The smallest text a phone shows legibly, a 12 pt label: the canvas's 1080
// units span a phone's ~390 pt, so 12 pt is 12 * 1080 / 390 = 33 units.
constexpr float kSmallestText = 33;

// The smallest button a finger taps surely, across and up: 96 units are some
// 35 pt of a phone's 390 (the settings' rows); the platforms advise 44 pt.
constexpr float kSmallestTarget = 96;

// Every text of the scene, shown or waiting to be, at the size it is drawn in
// canvas units: its font size scaled by its place.
void checkTextSizes(const platform::Runtime& rt) {
    rt.forEachObject([&](const platform::GameObject& o) {
        const auto* text = o.getComponent<platform::Text>();
        if (text == nullptr) {
            return;
        }
        const Vec2 up = o.worldMatrix().applyVector({0, 1});
        const float size = text->fontSize * std::hypot(up.x, up.y);
        EXPECT_GE(size, kSmallestText - 0.5f)
            << o.path() << " \"" << text->text << "\" is drawn at " << size << " units";
    });
}

#if WH_TEST_WITH_SDL
// The window's font, opened at the sizes asked for.
class FontSizes {
  public:
    FontSizes() {
        if (std::optional<std::filesystem::path> f = sdl::findFont(sdl::kSystemFontRoot)) {
            ok_ = TTF_Init() == 0;
            path_ = *f;
        }
    }
    FontSizes(const FontSizes&) = delete;
    FontSizes& operator=(const FontSizes&) = delete;
    ~FontSizes() {
        for (auto& [size, font] : fonts_) {
            TTF_CloseFont(font);
        }
        if (ok_) {
            TTF_Quit();
        }
    }
    TTF_Font* at(int size) {
        if (!ok_) {
            return nullptr;
        }
        TTF_Font*& f = fonts_[size];
        if (f == nullptr) {
            f = TTF_OpenFont(path_.c_str(), size);
        }
        return f;
    }

  private:
    bool ok_ = false;
    std::filesystem::path path_;
    std::map<int, TTF_Font*> fonts_;
};

// The share of a button's width at each end that its label keeps clear of:
// its picture's rim and rounded ends.
constexpr float kButtonEnds = 0.07f;
// A framed picture's rim at each side, as a share of its width, from the art.
constexpr std::pair<const char*, float> kRims[] = {{"UI/card_frame", 14.0f / 200},
                                                   {"UI/panel_card", 27.0f / 980}};

// Every text of the scene, shown or waiting to be, broken into lines as the
// hosts break it and measured in canvas units: no line runs past its box's
// sides (a word cut short with an ellipsis fits by its cut), and the lines
// stand within its height, give or take a unit of rounding.
void checkTextFits(const platform::GameObject& o) {
    static FontSizes fonts;
    [&] {
        const auto* text = o.getComponent<platform::Text>();
        if (text == nullptr || text->text.empty() || !o.hasRect() || !o.activeInHierarchy()) {
            return;
        }
        const platform::Affine m = o.worldMatrix();
        const Vec2 across = m.applyVector({1, 0});
        const Vec2 up = m.applyVector({0, 1});
        const float scaleX = std::hypot(across.x, across.y);
        const float scaleY = std::hypot(up.x, up.y);
        const float size = text->fontSize * scaleY;
        TTF_Font* font = fonts.at(std::max(1, static_cast<int>(std::lround(size))));
        ASSERT_NE(font, nullptr) << "no font to measure texts with";
        const float toUnits = size / std::round(size);
        auto measure = [&](std::string_view run) {
            int w = 0;
            TTF_SizeUTF8(font, std::string(run).c_str(), &w, nullptr);
            return static_cast<float>(w) * toUnits;
        };
        const Vec2 box = o.rectSize();
        const float width = box.x * scaleX;
        const float height = box.y * scaleY;
        float room = width;
        // A label that fills its button keeps off the picture's rounded ends.
        const platform::GameObject* frame =
            o.getComponent<platform::Image>() != nullptr ? &o : o.parent();
        const auto* framed = frame != nullptr ? frame->getComponent<platform::Image>() : nullptr;
        if (framed != nullptr && framed->sprite != nullptr &&
            frame->getComponent<platform::Button>() != nullptr &&
            std::abs(frame->rectSize().x - box.x) < 1) {
            room *= 1 - 2 * kButtonEnds;
        }
        // A card's lines keep inside its frame's rim.
        if (const platform::GameObject* card = o.parent()) {
            const auto* image = card->getComponent<platform::Image>();
            for (auto [sprite, rim] : kRims) {
                if (image != nullptr && image->sprite != nullptr &&
                    image->sprite->logicalPath == sprite) {
                    const float inside = card->rectSize().x * (1 - 2 * rim);
                    const float off = std::abs(o.rect().anchoredPosition.x);
                    EXPECT_LE(box.x + 2 * off, inside + 1)
                        << o.path() << " " << box.x << " wide runs onto the rim of its " << sprite
                        << ", " << inside << " wide inside";
                }
            }
        }
        const std::vector<std::string> lines =
            platform::wrapText(text->text, width, text->ellipsis, measure);
        for (const std::string& line : lines) {
            EXPECT_LE(measure(line), room + 1)
                << o.path() << ": \"" << line << "\" of \"" << text->text << "\" at " << size
                << " units runs past its box, " << room << " wide";
        }
        // The lines' pitch, and the glyphs' own height on the last.
        const float pitch = static_cast<float>(TTF_FontLineSkip(font)) * toUnits;
        const float tall = static_cast<float>(lines.size() - 1) * pitch + size;
        EXPECT_LE(tall, height + 1)
            << o.path() << ": \"" << text->text << "\" takes " << lines.size() << " lines, " << tall
            << " units, in a box " << height << " high";
    }();
    for (const auto& child : o.children()) {
        checkTextFits(*child);
    }
}
#else
void checkTextFits(const platform::GameObject&) {}
#endif

void checkTextsFitTheirBoxes(const platform::Runtime& rt) {
    for (const auto& root : rt.roots()) {
        checkTextFits(*root);
    }
}

// Controls drawn over one another, but for a label in its own button; cats
// hiding among a picture's props overlap by design.
void checkNoControlOverlaps(const std::vector<std::pair<std::string, ScreenRect>>& controls) {
    auto within = [](const std::string& path, const std::string& parent) {
        return path.starts_with(parent + "/");
    };
    for (size_t i = 0; i < controls.size(); ++i) {
        const auto& [a, boxA] = controls[i];
        if (a.starts_with("/Canvas/ZoomView/")) {
            continue;
        }
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const auto& [b, boxB] = controls[j];
            if (b.starts_with("/Canvas/ZoomView/") || within(a, b) || within(b, a)) {
                continue;
            }
            EXPECT_FALSE(overlaps(boxA, boxB))
                << a << " " << str(boxA) << " overlaps " << b << " " << str(boxB);
        }
    }
}

bool carriesBanners(const std::string& scene) {
    return scene == "Top" || scene == "Album" || scene == "Clear" || scene == "Places";
}

void checkShown(testing_support::TestWorld& w, const DeviceCase& device, const std::string& scene,
                const std::string& panel);

void checkScene(testing_support::TestWorld& w, const DeviceCase& device, const std::string& scene) {
    SCOPED_TRACE(scene);
    platform::Runtime& rt = w.runtime();
    if (scene == "Clear") {
        // A round of four new cats: every reward shows, each with its badge.
        game::RoundFinds& finds = game::GameSession::of(rt).roundFinds;
        finds.clear();
        for (int32_t id : game::CatStageConst::row(1).first(4)) {
            finds.add(id, true);
        }
    }
    w.open(scene);
    ASSERT_EQ(rt.activeSceneName(), scene);
    // Until the banners have come in and everything has started.
    ASSERT_TRUE(w.ads()->settle(rt.ads(), 50, std::chrono::seconds(5), [&] { w.game().step(); }));
    w.game().advance(1.0);  // past what slides in
    checkShown(w, device, scene, "");
}

// What shows of the scene open; with `panel`, only what that open panel holds
// counts as a control, and its card stands behind all of it.
void checkShown(testing_support::TestWorld& w, const DeviceCase& device, const std::string& scene,
                const std::string& panel) {
    platform::Runtime& rt = w.runtime();
    Layout layout = parse(platform::layoutDump(rt, device.screen, w.ads()));

    const ScreenRect screen{0, 0, device.screen.x, device.screen.y};
    const ScreenRect safe{device.safe.left, device.safe.top, device.screen.x - device.safe.right,
                          device.screen.y - device.safe.bottom};
    EXPECT_TRUE(inside(layout.safe, safe) && inside(safe, layout.safe)) << str(layout.safe);
    if (carriesBanners(scene)) {
        EXPECT_EQ(layout.banners.count("top"), 1u) << "the top banner shows on every device";
        EXPECT_EQ(layout.banners.count("bottom"),
                  std::string(device.model).find("Tablet") != std::string::npos ||
                          std::string(device.model).starts_with("iPad")
                      ? 1u
                      : 0u);
    } else {
        EXPECT_TRUE(layout.banners.empty());
    }

    // What a mask clips counts only as far as the mask shows it.
    std::map<std::string, ScreenRect> masks;
    rt.forEachObject([&](const platform::GameObject& o) {
        if (o.activeInHierarchy() && o.getComponent<platform::RectMask>() != nullptr) {
            masks[o.path()] = {};
        }
    });
    // The room kept beside each banner, in pixels less a rounding of the dump.
    const platform::Camera* camera = rt.mainCamera();
    ASSERT_NE(camera, nullptr);
    const float room = game::SafeZone::kBannerRoom * camera->pixelsPerUnit(device.screen) - 1;
    const float smallestTarget = kSmallestTarget * camera->pixelsPerUnit(device.screen) - 1;
    bool background = false;
    std::vector<std::pair<std::string, ScreenRect>> controls;
    ScreenRect card{};
    for (const Element& e : layout.elements) {
        if (masks.count(e.path) != 0) {
            masks[e.path] = e.box;
        }
        if (e.path == "/Canvas/Background") {
            background = true;
            EXPECT_TRUE(inside(screen, e.box)) << "the background covers only " << str(e.box);
            continue;
        }
        if (e.sprite == "UI/dim") {
            EXPECT_TRUE(inside(screen, e.box)) << e.path << " dims only " << str(e.box);
            continue;
        }
        ScreenRect box = e.box;
        for (const auto& [path, mask] : masks) {
            if (e.path.starts_with(path + "/")) {
                box = box.intersect(mask);
            }
        }
        if (box.empty()) {
            continue;
        }
        EXPECT_TRUE(inside(box, screen)) << e.path << " leaves the screen: " << str(box);
        if (e.path == panel + "/Card") {
            card = box;
        }
        if (!e.control || !e.path.starts_with(panel + "/")) {
            continue;
        }
        if (!panel.empty()) {
            EXPECT_TRUE(inside(box, card))
                << e.path << " " << str(box) << " stands off the card " << str(card);
        }
        EXPECT_TRUE(inside(box, safe)) << e.path << " leaves the safe area: " << str(box);
        controls.emplace_back(e.path, box);
        if (e.button && !e.path.starts_with("/Canvas/ZoomView/")) {
            EXPECT_GE(std::min(e.box.x1 - e.box.x0, e.box.y1 - e.box.y0), smallestTarget)
                << e.path << " " << str(e.box) << " is smaller than a finger's tap";
        }
        for (const auto& [where, banner] : layout.banners) {
            EXPECT_FALSE(overlaps(box, banner)) << e.path << " " << str(box) << " is under the "
                                                << where << " banner " << str(banner);
            ScreenRect near{banner.x0, banner.y0 - room, banner.x1, banner.y1 + room};
            EXPECT_FALSE(overlaps(box, near))
                << e.path << " " << str(box) << " is within " << game::SafeZone::kBannerRoom
                << " canvas units of the " << where << " banner " << str(banner);
        }
    }
    EXPECT_TRUE(background) << "no /Canvas/Background";
    if (!panel.empty()) {
        EXPECT_FALSE(controls.empty()) << "nothing of " << panel << " shows";
    }
    checkNoControlOverlaps(controls);
    checkTextSizes(rt);
    checkTextsFitTheirBoxes(rt);
}

TEST_P(DeviceLayoutsTest_P, EveryScreenFitsWithNoControlUnderABanner) {
    const DeviceCase& device = GetParam();
    testing_support::TestWorld w = world(device);
    w.runtime().setScreenSize(device.screen);
    w.runtime().setSafeArea(device.safe);
    for (const std::string& scene : sceneNames()) {
        checkScene(w, device, scene);
        if (testing::Test::HasFatalFailure()) {
            return;
        }
    }
}

// Each panel, open over its screen, holds its controls apart on its card,
// clear of the banners.
TEST_P(DeviceLayoutsTest_P, EveryPanelFitsOnItsCard) {
    const DeviceCase& device = GetParam();
    testing_support::TestWorld w = world(device);
    platform::Runtime& rt = w.runtime();
    rt.setScreenSize(device.screen);
    rt.setSafeArea(device.safe);
    for (auto [scene, panel] : {std::pair{"Top", "/Canvas/SettingsPanel"},
                                {"Top", "/Canvas/ResetConfirm"},
                                {"Top", "/Canvas/QuitPrompt"},
                                {"Album", "/Canvas/Kakudai"},
                                {"Album", "/Canvas/Celebration"},
                                {"Stage1", "/Canvas/PausePanel"},
                                {"Stage1", "/Canvas/TapGuard/Cover"},
                                {"Stage1", "/Canvas/SettingsPanel"},
                                {"Stage1", "/Canvas/ResetConfirm"}}) {
        SCOPED_TRACE(panel);
        w.open(scene);
        ASSERT_TRUE(
            w.ads()->settle(rt.ads(), 50, std::chrono::seconds(5), [&] { w.game().step(); }));
        platform::GameObject* p = rt.findObject(panel);
        ASSERT_NE(p, nullptr);
        p->setActive(true);
        if (std::string(panel) == "/Canvas/Celebration") {
            // The longest line it says: the three longest places' names, and the rest counted.
            const auto* book = rt.findObjectOfType<game::CatBook>();
            ASSERT_NE(book, nullptr);
            std::vector<std::string> places = book->places;
            std::sort(places.begin(), places.end(), [](const std::string& a, const std::string& b) {
                return a.size() > b.size();
            });
            ASSERT_GE(places.size(), 3u);
            p->findChild("Line")->getComponent<platform::Text>()->text =
                "Sets complete: " + places[0] + ", " + places[1] + ", " + places[2] +
                " and 47 more!";
        }
        w.game().advance(1.0);
        checkShown(w, device, scene, panel);
    }
}

// The enlarged card holds the texts of every cat, found or not: its name and
// line, every place that hides it, the date it was first found.
TEST_P(DeviceLayoutsTest_P, TheEnlargedCardHoldsEveryCatsTexts) {
    const DeviceCase& device = GetParam();
    testing_support::TestWorld w = world(device);
    platform::Runtime& rt = w.runtime();
    rt.setScreenSize(device.screen);
    rt.setSafeArea(device.safe);
    for (int32_t id = 0; id < game::CatStageConst::CAT_COUNT(); id += 2) {
        ASSERT_TRUE(game::RevealStore::recordFind(rt.store(), id));
    }
    w.open("Album");
    w.game().step();
    const platform::GameObject* content = rt.findObject("/Canvas/Scroll/Content");
    const platform::GameObject* sheet = rt.findObject("/Canvas/Kakudai");
    ASSERT_TRUE(content != nullptr && sheet != nullptr);
    ASSERT_EQ(content->children().size(), static_cast<size_t>(game::CatStageConst::CAT_COUNT()));
    checkTextFits(*content);  // the small cards, half of them with names
    const platform::GameObject* places = rt.findObject("/Canvas/Kakudai/Places");
    ASSERT_NE(places, nullptr);
    for (const auto& card : content->children()) {
        platform::GameObject* img = card->findChild("img");
        ASSERT_NE(img, nullptr);
        auto* enlarge = img->getComponent<game::Kakudai>();
        ASSERT_NE(enlarge, nullptr);
        SCOPED_TRACE("cat " + std::to_string(enlarge->catId));
        enlarge->OnClick();
        ASSERT_TRUE(sheet->activeSelf());
        ASSERT_TRUE(places->getComponent<platform::Text>()->text.starts_with("Hides in: "));
        checkTextFits(*sheet);
        if (testing::Test::HasFailure()) {
            return;
        }
    }
}

// A stage's buttons stand apart, on the screen and in the safe area, in each
// place the player can put them, with the first round's tips showing.
TEST_P(DeviceLayoutsTest_P, AStagesButtonsFitAtTheTopAndAtTheBottomForEitherHand) {
    const DeviceCase& device = GetParam();
    for (int where : {0, 1, 2}) {
        SCOPED_TRACE("stage buttons " + std::to_string(where));
        testing_support::TestWorld w = world(device);
        platform::Runtime& rt = w.runtime();
        rt.setScreenSize(device.screen);
        rt.setSafeArea(device.safe);
        rt.store().setInt("whisker_hunt_stage_buttons", where);
        for (const char* scene : {"Stage1", "Stage12"}) {
            checkScene(w, device, scene);
        }
        const platform::GameObject* home = rt.findObject("/Canvas/HomeButton");
        const platform::GameObject* hint = rt.findObject("/Canvas/HintButton");
        ASSERT_NE(home, nullptr);
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(home->rect().anchorMin.y, where == 0 ? 1.0f : 0.0f);
        EXPECT_EQ(hint->rect().anchorMin.x, where == 2 ? 0.0f : 1.0f);
    }
}

struct AlbumCase {
    const char* name;
    const char* model;
    Vec2 screen;
    int columns;
};

void PrintTo(const AlbumCase& c, std::ostream* os) {
    *os << c.name;
}

class DeviceLayoutsTest_Album : public ::testing::TestWithParam<AlbumCase> {};

TEST_P(DeviceLayoutsTest_Album, ShowsAsManyColumnsAsItsWidthHolds) {
    const AlbumCase& c = GetParam();
    testing_support::TestWorldOptions options;
    options.assets = WH_TEST_ASSETS_DIR;
    options.device.model = c.model;
    testing_support::TestWorld w(std::move(options));
    w.runtime().setScreenSize(c.screen);
    w.open("Album");
    w.game().step();
    const platform::GameObject* content = w.runtime().findObject("/Canvas/Scroll/Content");
    ASSERT_NE(content, nullptr);
    const auto* grid = content->getComponent<platform::GridLayout>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->columnCount(), c.columns);
    // The columns stand centred in the scroll view.
    const auto& cards = content->children();
    ASSERT_GE(cards.size(), static_cast<size_t>(c.columns));
    float left = w.runtime().worldToScreen(cards.front()->worldPosition()).x;
    float right = w.runtime().worldToScreen(cards[c.columns - 1]->worldPosition()).x;
    EXPECT_NEAR((left + right) / 2, c.screen.x / 2, 2);
}

INSTANTIATE_TEST_SUITE_P(Devices, DeviceLayoutsTest_Album,
                         ::testing::Values(AlbumCase{"Phone9x16", "Android", {1080, 1920}, 4},
                                           AlbumCase{"Phone9x19_5", "iPhone14,2", {886, 1920}, 4},
                                           AlbumCase{"Tablet3x4", "iPad13,1", {1440, 1920}, 5},
                                           AlbumCase{
                                               "Tablet10x16", "Android Tablet", {1200, 1920}, 4},
                                           AlbumCase{"DesktopWindow", "Desktop", {1280, 720}, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

// What the renderers reach of a stage's picture: each object the scene walk
// visits from the zoom view down, with its box and what its masks leave of it.
struct Reached {
    std::map<std::string, ScreenRect> box;
    std::map<std::string, ScreenRect> shown;
    std::vector<std::string> sprites;
};

Reached reach(const platform::Runtime& rt) {
    Reached r;
    platform::ScreenView view = platform::ScreenView::of(rt);
    platform::walkScene(rt, view, [&](const platform::Placement& p) {
        const std::string path = p.object.path();
        // The walk covers the whole scene, so objects outside the zoom view are dropped here, as
        // are those without a rectangle to measure.
        if (!path.starts_with("/Canvas/ZoomView") || !p.object.hasRect()) {
            return;
        }
        auto [min, max] = p.object.localRect();
        r.box[path] = platform::boundsOf(p.toScreen, min, max);
        r.shown[path] = r.box[path].intersect(p.clip);
        const auto* image = p.object.getComponent<platform::Image>();
        if (image != nullptr && image->sprite != nullptr) {
            r.sprites.push_back(image->sprite->logicalPath);
        }
    });
    return r;
}

// A screen no wider than 9:16 never reaches a wing's picture, nor what stands
// there, so no renderer draws or fetches them; a wider one shows the wings
// against the picture's sides, as far as the screen goes, and they move with
// the picture when it is zoomed.
TEST_P(DeviceLayoutsTest_P, AStageShowsItsWingsBesideThePictureOnlyOnAScreenWiderThanIt) {
    const std::string pic = "/Canvas/ZoomView/Picture/";
    const DeviceCase& device = GetParam();
    testing_support::TestWorld w = world(device);
    platform::Runtime& rt = w.runtime();
    rt.setScreenSize(device.screen);
    rt.setSafeArea(device.safe);
    w.open("Stage12");  // a mirrored one
    w.game().advance(1.0);
    const float ppu = rt.mainCamera()->pixelsPerUnit(device.screen);
    const float shownUnits = device.screen.x / ppu;
    Reached r = reach(rt);
    ASSERT_EQ(r.box.count(pic + "Background"), 1u);
    const ScreenRect bg = r.box[pic + "Background"];
    if (shownUnits <= 1081) {
        for (const std::string& s : r.sprites) {
            EXPECT_FALSE(s.ends_with("_left") || s.ends_with("_right")) << s;
        }
        for (const auto& [path, box] : r.box) {
            EXPECT_FALSE(path.starts_with(pic + "Wing")) << path;
        }
        return;
    }
    const float wingShown = std::min(180.0f, (shownUnits - 1080) / 2) * ppu;
    auto check = [&](const Reached& now, const ScreenRect& picture,
                     float zoom) -> std::pair<ScreenRect, ScreenRect> {
        if (now.box.count(pic + "WingLeft") == 0 || now.box.count(pic + "WingRight") == 0) {
            ADD_FAILURE() << "the wings are not drawn";
            return {};
        }
        const ScreenRect left = now.box.at(pic + "WingLeft");
        const ScreenRect right = now.box.at(pic + "WingRight");
        EXPECT_NEAR(left.x1, picture.x0, 1);
        EXPECT_NEAR(right.x0, picture.x1, 1);
        EXPECT_NEAR(left.x1 - left.x0, 180 * ppu * zoom, 1);
        EXPECT_NEAR(left.y0, picture.y0, 1);
        // As a test driver reads the zoom off the layout dump.
        const ScreenRect& view = now.box.at("/Canvas/ZoomView");
        const ScreenRect& content = now.box.at("/Canvas/ZoomView/Picture");
        EXPECT_NEAR((content.x1 - content.x0) / (view.x1 - view.x0), zoom, 0.01);
        EXPECT_NEAR(right.y1, picture.y1, 1);
        return std::pair{now.shown.at(pic + "WingLeft"), now.shown.at(pic + "WingRight")};
    };
    auto [left, right] = check(r, bg, 1);
    EXPECT_NEAR(left.x1 - left.x0, wingShown, 1);
    EXPECT_NEAR(right.x1 - right.x0, wingShown, 1);
    EXPECT_NE(std::find(r.sprites.begin(), r.sprites.end(), "UI/stage_background_12_left"),
              r.sprites.end());

    // Zoomed in at the left edge, the left wing comes along and fills more of the view.
    auto* zoom = rt.findObject("/Canvas/ZoomView")->getComponent<platform::ZoomView>();
    ASSERT_NE(zoom, nullptr);
    zoom->zoomAt({0, device.screen.y / 2}, 2);
    w.game().advance(2.0);
    Reached zoomed = reach(rt);
    const ScreenRect zbg = zoomed.box[pic + "Background"];
    EXPECT_NEAR(zbg.x1 - zbg.x0, 2 * (bg.x1 - bg.x0), 2);
    auto [zleft, zright] = check(zoomed, zbg, 2);
    EXPECT_NEAR(zleft.x1 - zleft.x0, 2 * wingShown, 2);
    EXPECT_TRUE(zright.empty());
}

INSTANTIATE_TEST_SUITE_P(Devices, DeviceLayoutsTest_P, ::testing::ValuesIn(kDevices),
                         [](const auto& info) { return std::string(info.param.name); });

// A window that narrows to a phone's shape lets the wings go, and takes them
// back once it widens again.
TEST(DeviceLayoutsTest, AWindowResizedNarrowerThanThePictureLetsItsWingsGo) {
    testing_support::TestWorldOptions options;
    options.assets = WH_TEST_ASSETS_DIR;
    options.device.model = "Desktop";
    testing_support::TestWorld w(std::move(options));
    platform::Runtime& rt = w.runtime();
    rt.setScreenSize({1280, 720});
    w.open("Stage3");
    w.game().step();
    // These pointers are kept through all the resizes, which works because no other scene is
    // opened in between.
    const platform::GameObject* view = rt.findObject("/Canvas/ZoomView");
    const platform::GameObject* wing = rt.findObject("/Canvas/ZoomView/Picture/WingRight");
    ASSERT_TRUE(view != nullptr && wing != nullptr);
    // The widths are in scene units, not pixels: 1440 is the picture's 1080 plus two full wings of
    // 180, and 1200 leaves 60 for each wing. Widening again in the last row shows that the wings
    // come back.
    for (auto [screen, width, wings] : {std::tuple{Vec2{1280, 720}, 1440.0f, true},
                                        {Vec2{540, 960}, 1080.0f, false},
                                        {Vec2{1200, 1920}, 1200.0f, true}}) {
        SCOPED_TRACE(screen.x);
        rt.setScreenSize(screen);
        // The view's width and the wings are read after a frame has run at the new size.
        w.game().step();
        EXPECT_NEAR(view->rectSize().x, width, 0.5f);
        EXPECT_EQ(wing->activeSelf(), wings);
        const std::vector<std::string> sprites = reach(rt).sprites;
        EXPECT_EQ(std::find(sprites.begin(), sprites.end(), "UI/stage_background_3_right") !=
                      sprites.end(),
                  wings);
    }
}

}  // namespace
