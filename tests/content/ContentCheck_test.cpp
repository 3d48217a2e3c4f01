// The content contract of the generated game: every resource the scenes and
// the code name exists, every stage hides its cats fairly: partly, never
// wholly, with the face in sight and a tap on what shows of a cat finding it;
// later stages hide them harder, and no two stages share a layout.

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "content/Cover.h"
#include "content/StageLayout.h"
#include "content/assetgen/CatArt.h"
#include "content/assetgen/Masks.h"
#include "content/assetgen/Props.h"

#include "game/stage/SceneNames.h"
#include "game/stage/StageInfo.h"
#include "platform/Ui.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using platform::GameObject;
using platform::Vec2;

const fs::path kAssets = WH_TEST_ASSETS_DIR;

// The props table's row of a prop the scene writer named "prop_<n>_<name>", or -1.
int propIndexOf(const GameObject& prop) {
    const std::string& object = prop.name();
    const size_t start = object.find('_', object.find('_') + 1);
    if (object.rfind("prop_", 0) != 0 || start == std::string::npos) {
        return -1;
    }
    return content::assetgen::propIndex(std::string_view(object).substr(start + 1));
}

void collectSprites(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "sprite" && it.value().is_string()) {
                out.insert(it.value().get<std::string>());
            } else {
                collectSprites(it.value(), out);
            }
        }
    } else if (j.is_array()) {
        for (const auto& e : j) {
            collectSprites(e, out);
        }
    }
}

TEST(ContentCheckTest, EveryPictureTheScenesNameExists) {
    std::set<std::string> sprites;
    for (const auto& entry : fs::directory_iterator(kAssets / "Scenes")) {
        if (entry.path().extension() == ".json") {
            std::ifstream in(entry.path());
            collectSprites(nlohmann::json::parse(in), sprites);
        }
    }
    ASSERT_GT(sprites.size(), 500u);
    for (const std::string& s : sprites) {
        EXPECT_TRUE(fs::is_regular_file(kAssets / (s + ".png"))) << s;
    }
}

TEST(ContentCheckTest, EveryResourceTheCodeNamesExists) {
    for (int id = 0; id <= 520; ++id) {
        EXPECT_TRUE(fs::is_regular_file(kAssets / ("Image/cat/" + std::to_string(id) + ".png")))
            << id;
    }
    for (int i = 0; i < 16; ++i) {
        EXPECT_TRUE(fs::is_regular_file(kAssets / ("Sounds/" + std::to_string(i) + ".ogg"))) << i;
    }
    EXPECT_TRUE(fs::is_regular_file(kAssets / "Sounds/miss.ogg"));
    for (int n = 0; n < 5; ++n) {
        EXPECT_TRUE(fs::is_regular_file(kAssets / ("BGM/" + std::to_string(n) + ".ogg"))) << n;
    }
}

// A scene object's picture as it stands: the corners of its rectangle in the world.
content::Placed placedOf(const GameObject& o, const content::Mask& mask) {
    auto [min, max] = o.localRect();
    platform::Affine world = o.worldMatrix();
    Vec2 tl = world.apply({min.x, max.y});
    Vec2 tr = world.apply({max.x, max.y});
    Vec2 bl = world.apply({min.x, min.y});
    return {&mask, tl.x, tl.y, tr.x - tl.x, tr.y - tl.y, bl.x - tl.x, bl.y - tl.y};
}

float areaOf(const content::Placed& p) {
    return std::abs(p.ax * p.dy - p.ay * p.dx);
}

class Pictures {
  public:
    const content::Mask& of(const GameObject& o) {
        const auto* img = o.getComponent<platform::Image>();
        if (img == nullptr || img->sprite == nullptr) {
            throw std::runtime_error(o.path() + " shows no picture");
        }
        const std::string& path = img->sprite->logicalPath;
        auto it = masks_.find(path);
        if (it == masks_.end()) {
            it =
                masks_.emplace(path, content::assetgen::maskOfPng(kAssets / (path + ".png"))).first;
        }
        return it->second;
    }

  private:
    std::map<std::string, content::Mask> masks_;
};

float median(std::vector<float> v) {
    if (v.empty()) {
        return 0;
    }
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The share in sight and the area of every cat of a set of stages.
struct CatFigures {
    std::vector<float> visible;
    std::vector<float> area;
    std::vector<float> coat;  // how far its coat is from the colour where it sits
    int side = 0;             // reaching past a side edge of the picture
    int headOnly = 0;         // at most half in sight, but most of its face
    int inScene = 0;          // peeking from the picture's own openings

    void add(const CatFigures& o) {
        inScene += o.inScene;
        visible.insert(visible.end(), o.visible.begin(), o.visible.end());
        area.insert(area.end(), o.area.begin(), o.area.end());
        coat.insert(coat.end(), o.coat.begin(), o.coat.end());
        side += o.side;
        headOnly += o.headOnly;
    }
};

// A coat this near the colour where the cat sits blends into it.
constexpr float kNearCoat = 0.2f;

// Later stages hide their cats harder: in the last ten a cat shows at least
// 0.15 less of itself than in the first ten, at most three quarters of their
// area, and each difficulty band hides harder than the one before it.
std::vector<std::string> rampFaults(const std::vector<CatFigures>& stages,
                                    const std::vector<std::string>& difficulty) {
    std::vector<std::string> faults;
    const size_t n = stages.size();
    if (n < 20) {
        return {"too few stages for a ramp: " + std::to_string(n)};
    }
    CatFigures first, last;
    for (size_t i = 0; i < 10; ++i) {
        first.add(stages[i]);
        last.add(stages[n - 10 + i]);
    }
    const float dv = median(first.visible) - median(last.visible);
    const float ar = median(last.area) / median(first.area);
    char line[200];
    if (dv < 0.15f) {
        std::snprintf(line, sizeof line,
                      "the last ten stages show %.2f of a cat (median), the first ten %.2f: "
                      "less than 0.15 apart",
                      median(last.visible), median(first.visible));
        faults.emplace_back(line);
    }
    if (ar > 0.75f) {
        std::snprintf(line, sizeof line,
                      "the last ten stages' cats are %.2f of the first ten's area (median), "
                      "more than 0.75",
                      ar);
        faults.emplace_back(line);
    }
    const std::vector<std::string> bands = {"easy", "medium", "hard"};
    std::string previous;
    CatFigures before, easy;
    for (const std::string& band : bands) {
        CatFigures here;
        for (size_t i = 0; i < n; ++i) {
            if (difficulty[i] == band) {
                here.add(stages[i]);
            }
        }
        if (here.visible.empty()) {
            faults.push_back("no stage is " + band);
            continue;
        }
        if (!previous.empty() && (median(here.visible) >= median(before.visible) ||
                                  median(here.area) >= median(before.area))) {
            faults.push_back("the " + band + " stages hide their cats no harder than the " +
                             previous + " ones");
        }
        previous = band;
        before = here;
        if (band == "easy") {
            easy = here;
        }
    }
    // The scene's own ways of hiding grow with the difficulty too. Coats near
    // their place are printed but asked no ramp: a tint strong enough to make
    // more of them would show a cat in another colour than its question.
    const auto share = [](int count, const CatFigures& f) {
        return static_cast<float>(count) /
               static_cast<float>(std::max<size_t>(1, f.visible.size()));
    };
    if (!easy.visible.empty() && previous == "hard") {
        if (share(before.side, before) <= share(easy.side, easy)) {
            faults.emplace_back(
                "the hard stages put no larger share of their cats past a side edge than the "
                "easy ones");
        }
        if (share(before.headOnly, before) <= share(easy.headOnly, easy)) {
            faults.emplace_back(
                "the hard stages show no larger share of their cats by little more than the "
                "head than the easy ones");
        }
        if (share(before.inScene, before) <= share(easy.inScene, easy)) {
            faults.emplace_back(
                "the hard stages hide no larger share of their cats in the picture's own openings "
                "than the easy ones");
        }
    }
    return faults;
}

TEST(ContentCheckTest, RampFaultsNameWhatIsMissing) {
    // The figures of the easy and the hard stages; medium ones lie half way.
    struct Band {
        float visible, area;
        int side, headOnly, inScene;  // of five cats a stage
    };
    auto stage = [](const Band& b) {
        CatFigures f;
        for (int k = 0; k < 5; ++k) {
            f.visible.push_back(b.visible + 0.01f * static_cast<float>(k - 2));
            f.area.push_back(b.area + static_cast<float>(k - 2));
        }
        f.side = b.side;
        f.headOnly = b.headOnly;
        f.inScene = b.inScene;
        return f;
    };
    // Thirty stages: easy, medium, hard, ten each, as the figures given say.
    auto run = [&](const Band& easy, const Band& hard) {
        std::vector<CatFigures> stages;
        std::vector<std::string> bands;
        for (int i = 0; i < 30; ++i) {
            const float t = static_cast<float>(i / 10) / 2;
            const auto at = [t](float a, float b) { return a + (b - a) * t; };
            stages.push_back(
                stage({at(easy.visible, hard.visible), at(easy.area, hard.area),
                       i < 20 ? easy.side : hard.side, i < 20 ? easy.headOnly : hard.headOnly,
                       i < 20 ? easy.inScene : hard.inScene}));
            bands.push_back(i < 10 ? "easy" : i < 20 ? "medium" : "hard");
        }
        return rampFaults(stages, bands);
    };
    EXPECT_TRUE(run({0.7f, 18000, 0, 1, 0}, {0.5f, 12000, 1, 3, 1}).empty());
    struct Case {
        Band easy, hard;
        const char* says;
    } cases[] = {
        {{0.64f, 17966, 0, 1, 0}, {0.65f, 18411, 1, 3, 1}, "less than 0.15 apart"},
        {{0.7f, 18000, 0, 1, 0}, {0.6f, 12000, 1, 3, 1}, "less than 0.15 apart"},
        {{0.7f, 18000, 0, 1, 0}, {0.5f, 14000, 1, 3, 1}, "more than 0.75"},
        {{0.5f, 12000, 0, 1, 0}, {0.7f, 18000, 1, 3, 1}, "no harder than the easy"},
        {{0.7f, 18000, 1, 1, 0}, {0.5f, 12000, 1, 3, 1}, "past a side edge"},
        {{0.7f, 18000, 0, 2, 0}, {0.5f, 12000, 1, 1, 1}, "little more than the head"},
        {{0.7f, 18000, 0, 1, 1}, {0.5f, 12000, 1, 3, 1}, "the picture's own openings"},
    };
    for (const Case& c : cases) {
        std::string all;
        for (const std::string& fault : run(c.easy, c.hard)) {
            all += fault + "\n";
        }
        EXPECT_NE(all.find(c.says), std::string::npos) << c.says << " in:\n" << all;
    }
}

// A rectangle in the stage picture's own units, the composer's: 1080 x 1920
// about its centre, y up.
struct Area {
    float x0, y0, x1, y1;
};

content::Placed placedArea(const Area& a, const platform::Affine& toWorld) {
    const Vec2 tl = toWorld.apply({a.x0, a.y1});
    const Vec2 tr = toWorld.apply({a.x1, a.y1});
    const Vec2 bl = toWorld.apply({a.x0, a.y0});
    return {nullptr, tl.x, tl.y, tr.x - tl.x, tr.y - tl.y, bl.x - tl.x, bl.y - tl.y};
}

// Where a stage's controls stand over its picture, in the picture's units: on
// every screen shape, with the buttons at the top and at the bottom for either
// hand. Nothing under them shows or takes a tap.
std::vector<Area> stageControls() {
    struct Screen {
        const char* model;
        Vec2 size;
        platform::SafeInsets safe;
    };
    const Screen screens[] = {
        {"Android", {1080, 1920}, {}},
        {"iPhone14,2", {886, 1920}, {}},
        {"Android", {864, 1920}, {110, 0, 60, 0}},
        {"iPad13,1", {1440, 1920}, {}},
        {"Android Tablet", {1200, 1920}, {}},
        {"Desktop", {1280, 720}, {}},
    };
    std::vector<Area> areas;
    for (const Screen& s : screens) {
        for (int where : {0, 1, 2}) {
            testing_support::TestWorldOptions o;
            o.assets = kAssets;
            o.device.model = s.model;
            testing_support::TestWorld w(std::move(o));
            platform::Runtime& rt = w.runtime();
            rt.setScreenSize(s.size);
            rt.setSafeArea(s.safe);
            rt.store().setInt("whisker_hunt_stage_buttons", where);
            w.open("Stage1");
            w.game().advance(1.0);
            const GameObject* picture = rt.findObject("/Canvas/ZoomView/Picture");
            if (picture == nullptr) {
                throw std::runtime_error("Stage1 has no picture");
            }
            const platform::Affine toPicture = picture->worldMatrix().inverse();
            for (const char* path : {"/Canvas/Question", "/Canvas/HomeButton",
                                     "/Canvas/PauseButton", "/Canvas/HintButton"}) {
                const GameObject* control = rt.findObject(path);
                if (control == nullptr) {
                    throw std::runtime_error(std::string("Stage1 has no ") + path);
                }
                auto [min, max] = control->localRect();
                const platform::Affine m = toPicture * control->worldMatrix();
                const Vec2 a = m.apply(min), b = m.apply(max);
                areas.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                 std::max(a.y, b.y)});
            }
        }
    }
    return areas;
}

// A stage's picture, to read the colour under a cat.
class Painted {
  public:
    explicit Painted(const fs::path& file) : s_(cairo_image_surface_create_from_png(file.c_str())) {
        if (cairo_surface_status(s_) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(s_);
            throw std::runtime_error(file.string() + ": not a readable PNG");
        }
    }
    ~Painted() { cairo_surface_destroy(s_); }
    Painted(const Painted&) = delete;
    Painted& operator=(const Painted&) = delete;

    // The mean colour over an area in the picture's units (1080 x 1920 about its centre, y up).
    platform::Color mean(const Area& a) const {
        const int w = cairo_image_surface_get_width(s_), h = cairo_image_surface_get_height(s_);
        const int stride = cairo_image_surface_get_stride(s_);
        const unsigned char* data = cairo_image_surface_get_data(s_);
        const int x0 = std::max(0, static_cast<int>(a.x0 + 540));
        const int x1 = std::min(w - 1, static_cast<int>(a.x1 + 540));
        const int y0 = std::max(0, static_cast<int>(960 - a.y1));
        const int y1 = std::min(h - 1, static_cast<int>(960 - a.y0));
        double r = 0, g = 0, b = 0;
        int n = 0;
        for (int y = y0; y <= y1; y += 2) {
            const auto* row =
                reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
            for (int x = x0; x <= x1; x += 2) {
                r += (row[x] >> 16) & 0xff;
                g += (row[x] >> 8) & 0xff;
                b += row[x] & 0xff;
                ++n;
            }
        }
        if (n == 0) {
            return {1, 1, 1, 1};
        }
        return {static_cast<float>(r / n / 255), static_cast<float>(g / n / 255),
                static_cast<float>(b / n / 255), 1};
    }

  private:
    cairo_surface_t* s_;
};

// How far a cat's coat, as the scene tints it, is from the picture where it
// sits, from its feet up to its middle.
float coatDistance(const Painted& painted, const GameObject& cat, int32_t id,
                   const content::Placed& world, const platform::Affine& toPicture) {
    const Vec2 middle =
        toPicture.apply({world.x + (world.ax + world.dx) / 2, world.y + (world.ay + world.dy) / 2});
    const Vec2 across = toPicture.applyVector({world.ax, world.ay});
    const float size = std::hypot(across.x, across.y);
    const platform::Color under = painted.mean(
        {middle.x - 0.4f * size, middle.y - 0.5f * size, middle.x + 0.4f * size, middle.y});
    const content::assetgen::Color coat = content::assetgen::catLook(id).coat;
    const platform::Color tint = cat.getComponent<platform::Image>()->color;
    const double dr = coat.r * tint.r - under.r, dg = coat.g * tint.g - under.g,
                 db = coat.b * tint.b - under.b;
    return static_cast<float>(std::sqrt(dr * dr + dg * dg + db * db));
}

struct StageFigures {
    int cats = 0;
    int hidden = 0;  // covered by a fifth of their area or more
    float leastVisible = 1;
    float leastFace = 1;
    float leastTap = 1;  // share of the visible part where a tap finds the cat
    float sizeRatio = 0;
    size_t behind = 0;
    size_t front = 0;
};

// Measures every stage from its scene file and the pictures it shows, prints one line per
// stage and holds each to what makes a fair hidden-object picture.
TEST(ContentCheckTest, EveryStageHidesItsCatsFairly) {
    const std::vector<Area> controls = stageControls();
    for (const Area& a : controls) {
        std::printf("a stage control over the picture: %.0f, %.0f to %.0f, %.0f\n", a.x0, a.y0,
                    a.x1, a.y1);
    }
    Pictures pictures;
    std::set<uint64_t> backgrounds;
    std::vector<CatFigures> perStage;
    std::vector<std::string> difficulty;
    for (int32_t stage = 1; stage <= game::kStageCount; ++stage) {
        testing_support::TestWorldOptions o;
        o.assets = kAssets;
        testing_support::TestWorld w(std::move(o));
        const std::string name = game::stageSceneName(stage);
        SCOPED_TRACE(name);
        w.open(name);
        const platform::Runtime& rt = w.runtime();
        const GameObject* picture = rt.findObject("/Canvas/ZoomView/Picture");
        const GameObject* cats = rt.findObject("/Canvas/ZoomView/Picture/Cats");
        const GameObject* behind = rt.findObject("/Canvas/ZoomView/Picture/Behind");
        const GameObject* front = rt.findObject("/Canvas/ZoomView/Picture/Props");
        const GameObject* background = rt.findObject("/Canvas/ZoomView/Picture/Background");
        ASSERT_TRUE(picture && cats && behind && front && background);
        // The stage says its place and how hard it is, for the screens that show them.
        const GameObject* infoObject = rt.findObject("/Canvas/StageInfo");
        ASSERT_NE(infoObject, nullptr);
        const auto* info = infoObject->getComponent<game::StageInfo>();
        ASSERT_NE(info, nullptr);
        EXPECT_FALSE(info->place.empty());
        EXPECT_TRUE(info->difficulty == "easy" || info->difficulty == "medium" ||
                    info->difficulty == "hard")
            << info->difficulty;
        difficulty.push_back(info->difficulty);
        // Behind the cats, then the cats, then in front of them.
        auto at = [&](const GameObject* child) {
            for (size_t i = 0; i < picture->children().size(); ++i) {
                if (picture->children()[i].get() == child) {
                    return i;
                }
            }
            return picture->children().size();
        };
        EXPECT_LT(at(behind), at(cats));
        EXPECT_LT(at(cats), at(front));

        // No two stages share a background picture, by name or by content.
        const auto* bg = background->getComponent<platform::Image>();
        ASSERT_TRUE(bg != nullptr && bg->sprite != nullptr);
        std::ifstream in(kAssets / (bg->sprite->logicalPath + ".png"), std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_TRUE(backgrounds.insert(std::hash<std::string>{}(bytes)).second)
            << bg->sprite->logicalPath;

        // Every prop rests on one of the picture's surfaces; one that the props table
        // keeps off shelves and ledges, on the floor.
        const content::StageLook look = content::stageLook(stage);
        float floorFar = 1920;
        for (const content::Surface& f : look.surfaces) {
            floorFar = f.shelf ? floorFar : std::min(floorFar, f.y);
        }
        for (const GameObject* layer : {behind, front}) {
            for (const auto& prop : layer->children()) {
                const content::Placed p = placedOf(*prop, pictures.of(*prop));
                // The pictures keep a margin of 4% under the drawing.
                const float base = p.y + p.dy * 0.96f;
                const float middle = p.x + p.ax / 2;
                const bool rests = content::restsOn(look, middle + 540, 960 - base);
                EXPECT_TRUE(rests) << prop->path();
                const int index = propIndexOf(*prop);
                ASSERT_GE(index, 0) << prop->path() << " names no prop of the props table";
                if (content::assetgen::kProps[static_cast<size_t>(index)].stand !=
                    content::assetgen::Stand::Shelf) {
                    EXPECT_GE(960 - base, floorFar - 1)
                        << prop->path() << " stands on a shelf or ledge, at picture row "
                        << 960 - base << " (the floor starts at " << floorFar << ")";
                }
            }
        }

        // The wings hold a few props on the floor, within them, and no cat: every
        // cat stands within the 1080 units that a phone shows.
        for (const char* side : {"WingLeft", "WingRight"}) {
            const GameObject* wing = rt.findObject(std::string("/Canvas/ZoomView/Picture/") + side);
            ASSERT_NE(wing, nullptr);
            EXPECT_FALSE(wing->children().empty()) << side;
            for (const auto& prop : wing->children()) {
                const content::Placed p = placedOf(*prop, pictures.of(*prop));
                const float base = p.y + p.dy * 0.96f;
                EXPECT_TRUE(content::restsOn(look, p.x + p.ax / 2 + 540, 960 - base))
                    << prop->path();
                const float x0 = std::min(p.x, p.x + p.ax), x1 = std::max(p.x, p.x + p.ax);
                EXPECT_TRUE(side[4] == 'L' ? x0 >= -720 && x1 <= -540 : x0 >= 540 && x1 <= 720)
                    << prop->path() << " stands out of its wing, " << x0 << " to " << x1;
            }
        }
        // A cat may peek in past a side edge, but stands mostly within it.
        StageFigures fig;
        CatFigures catFigures;
        const platform::Affine toWorld = picture->worldMatrix();
        const content::Placed within = placedArea({-540, -960, 540, 960}, toWorld);
        // The hidden cats, and over those that peek from the picture's openings
        // the stage's front picture, which lets every tap through.
        const auto isCat = [](const GameObject& o) { return o.name().rfind("neko_", 0) == 0; };
        int beforeFront = 0;
        bool frontSeen = false;
        for (const auto& child : cats->children()) {
            if (isCat(*child)) {
                beforeFront += frontSeen ? 0 : 1;
                continue;
            }
            EXPECT_EQ(child->name(), "Front");
            EXPECT_FALSE(frontSeen) << "a second front picture";
            frontSeen = true;
            const auto* img = child->getComponent<platform::Image>();
            ASSERT_TRUE(img != nullptr && img->sprite != nullptr) << child->path();
            EXPECT_FALSE(img->raycastTarget) << child->path() << " takes taps";
        }
        catFigures.inScene = frontSeen ? beforeFront : 0;
        EXPECT_TRUE(!frontSeen || beforeFront > 0) << "a front picture with no cat under it";
        for (const auto& cat : cats->children()) {
            if (!isCat(*cat)) {
                continue;
            }
            const content::Placed p = placedOf(*cat, pictures.of(*cat));
            const float x0 = std::min({p.x, p.x + p.ax, p.x + p.dx, p.x + p.ax + p.dx});
            const float x1 = std::max({p.x, p.x + p.ax, p.x + p.dx, p.x + p.ax + p.dx});
            const float middle = p.x + (p.ax + p.dx) / 2;
            EXPECT_TRUE(middle > within.x && middle < within.x + within.ax)
                << cat->path() << " stands in a wing";
            catFigures.side += x0 < within.x || x1 > within.x + within.ax ? 1 : 0;
        }
        const Painted painted(kAssets / (bg->sprite->logicalPath + ".png"));
        const platform::Affine toPicture = toWorld.inverse();
        fig.behind = behind->children().size();
        fig.front = front->children().size();
        std::vector<content::Placed> placed;
        for (const auto& cat : cats->children()) {
            placed.push_back(placedOf(*cat, pictures.of(*cat)));
        }
        std::vector<content::Placed> frontPlaced;
        for (const auto& prop : front->children()) {
            frontPlaced.push_back(placedOf(*prop, pictures.of(*prop)));
        }
        // The view's edges cut what reaches past them: a cat sitting low shows only above,
        // one at a side edge only within it, as a phone shows it; the controls hide what
        // is under them.
        const GameObject* view = rt.findObject("/Canvas/ZoomView");
        ASSERT_NE(view, nullptr);
        const content::Mask none;
        const content::Placed frame = placedOf(*view, none);
        const float vx0 = std::min(frame.x, frame.x + frame.ax);
        const float vx1 = std::max(frame.x, frame.x + frame.ax);
        const float vy0 = std::min(frame.y, frame.y + frame.dy);
        const float vy1 = std::max(frame.y, frame.y + frame.dy);
        constexpr float kFar = 1e5f;
        for (const content::Placed& outside :
             {content::Placed{nullptr, -kFar, vy0, 2 * kFar, 0, 0, -kFar},
              content::Placed{nullptr, -kFar, vy1 + kFar, 2 * kFar, 0, 0, -kFar},
              content::Placed{nullptr, vx0 - kFar, kFar, kFar, 0, 0, -2 * kFar},
              content::Placed{nullptr, vx1, kFar, kFar, 0, 0, -2 * kFar}}) {
            frontPlaced.push_back(outside);
        }
        frontPlaced.push_back(placedArea({-540 - kFar, -kFar, -540, kFar}, toWorld));
        frontPlaced.push_back(placedArea({540, -kFar, 540 + kFar, kFar}, toWorld));
        for (const Area& a : controls) {
            frontPlaced.push_back(placedArea(a, toWorld));
        }
        float smallest = 1e12f, largest = 0;
        for (size_t i = 0; i < placed.size(); ++i) {
            const GameObject& cat = *cats->children()[i];
            if (!isCat(cat)) {
                continue;
            }
            const int32_t id = std::stoi(cat.name().substr(5));
            // Drawn over it: the props in front and what comes after it among the
            // cats (the front picture too, over those in the picture's openings).
            std::vector<content::Placed> over = frontPlaced;
            over.insert(over.end(), placed.begin() + static_cast<long>(i) + 1, placed.end());
            const content::Cover c =
                content::measure(placed[i], content::assetgen::catFace(id), over, {}, 48);
            ++fig.cats;
            fig.hidden += c.covered >= 0.2f ? 1 : 0;
            fig.leastVisible = std::min(fig.leastVisible, 1 - c.covered);
            fig.leastFace = std::min(fig.leastFace, c.faceVisible);
            EXPECT_GE(1 - c.covered, 0.25f) << cat.name();
            EXPECT_GE(c.faceVisible, 0.3f) << cat.name();
            ASSERT_TRUE(c.canTap) << cat.name();
            // A tap on what can be seen of it finds it, on nearly all of what can be seen:
            // a cat's rectangle takes taps, and a nearer cat's corners may reach over it.
            int found = 0, tried = 0;
            for (int j = 0; j < 16; ++j) {
                for (int k = 0; k < 16; ++k) {
                    const float u = (static_cast<float>(k) + 0.5f) / 16;
                    const float v = (static_cast<float>(j) + 0.5f) / 16;
                    const content::Placed& me = placed[i];
                    const float x = me.worldX(u, v), y = me.worldY(u, v);
                    bool hidden = !me.mask->solidAt(u, v);
                    for (const content::Placed& p : over) {
                        hidden = hidden || p.solidAtWorld(x, y);
                    }
                    if (!hidden) {
                        ++tried;
                        found += rt.hitTest(rt.worldToScreen({x, y, 0})) == &cat ? 1 : 0;
                    }
                }
            }
            const float tapShare = tried == 0 ? 0 : static_cast<float>(found) / tried;
            fig.leastTap = std::min(fig.leastTap, tapShare);
            EXPECT_GE(tapShare, 0.85f) << cat.name();
            catFigures.visible.push_back(1 - c.covered);
            catFigures.area.push_back(areaOf(placed[i]));
            catFigures.coat.push_back(coatDistance(painted, cat, id, placed[i], toPicture));
            catFigures.headOnly += 1 - c.covered <= 0.5f && c.faceVisible >= 0.6f ? 1 : 0;
            smallest = std::min(smallest, areaOf(placed[i]));
            largest = std::max(largest, areaOf(placed[i]));
        }
        fig.sizeRatio = largest / smallest;
        std::printf(
            "%s (%s): cats %d, hidden by 20%%+ %d, median visible %.0f%%, least visible %.0f%%, "
            "least face %.0f%%, least tappable %.0f%%, median area %.0f, largest/smallest %.2f, "
            "past a side edge %d, only the head in sight %d, from the picture's openings %d, "
            "median coat from its place %.2f, props %zu behind + %zu in front\n",
            name.c_str(), info->difficulty.c_str(), fig.cats, fig.hidden,
            median(catFigures.visible) * 100, fig.leastVisible * 100, fig.leastFace * 100,
            fig.leastTap * 100, median(catFigures.area), fig.sizeRatio, catFigures.side,
            catFigures.headOnly, catFigures.inScene, median(catFigures.coat), fig.behind,
            fig.front);
        perStage.push_back(std::move(catFigures));
        EXPECT_GE(fig.hidden * 2, fig.cats);
        EXPECT_GE(fig.sizeRatio, 1.6f);
        EXPECT_GE(fig.behind + fig.front, 40u);
        EXPECT_GT(fig.behind, 0u);
        EXPECT_GT(fig.front, 0u);
    }
    // The ramp, by band and between the first and last ten stages.
    for (const char* band : {"easy", "medium", "hard"}) {
        CatFigures all;
        int count = 0;
        for (size_t i = 0; i < perStage.size(); ++i) {
            if (difficulty[i] == band) {
                all.add(perStage[i]);
                ++count;
            }
        }
        const float cats = static_cast<float>(std::max<size_t>(1, all.visible.size()));
        std::printf(
            "%s: %d stages, median visible %.2f, median area %.0f, past a side edge %.0f%%, "
            "only the head in sight %.0f%%, from the picture's openings %.0f%%, median coat from "
            "its place %.2f, near it %.0f%%\n",
            band, count, median(all.visible), median(all.area),
            100 * static_cast<float>(all.side) / cats,
            100 * static_cast<float>(all.headOnly) / cats,
            100 * static_cast<float>(all.inScene) / cats, median(all.coat),
            100 *
                static_cast<float>(std::count_if(all.coat.begin(), all.coat.end(),
                                                 [](float d) { return d < kNearCoat; })) /
                cats);
    }
    for (size_t i = 1; i < difficulty.size(); ++i) {
        const auto rank = [](const std::string& d) {
            return d == "easy" ? 0 : d == "medium" ? 1 : 2;
        };
        EXPECT_LE(rank(difficulty[i - 1]), rank(difficulty[i]))
            << game::stageSceneName(static_cast<int32_t>(i + 1)) << " is " << difficulty[i]
            << " after a " << difficulty[i - 1] << " stage";
    }
    if (perStage.size() >= 20) {
        CatFigures first, last;
        for (size_t i = 0; i < 10; ++i) {
            first.add(perStage[i]);
            last.add(perStage[perStage.size() - 10 + i]);
        }
        std::printf(
            "first ten stages: median visible %.2f, median area %.0f; last ten: %.2f, %.0f "
            "(%.2f less in sight, %.2f of the area)\n",
            median(first.visible), median(first.area), median(last.visible), median(last.area),
            median(first.visible) - median(last.visible), median(last.area) / median(first.area));
    }
    for (const std::string& fault : rampFaults(perStage, difficulty)) {
        ADD_FAILURE() << fault;
    }
}

}  // namespace

namespace {
namespace layout {

// A stage picture's layout, blind to its palette and light: the picture in grey,
// each pixel against the contrast around it, and the strength of its
// horizontal and vertical edges gathered on a coarse grid.
constexpr int kStep = 8;   // picture pixels per grey pixel
constexpr int kReach = 3;  // grey pixels either side that set the local contrast
constexpr int kCell = 5;   // grey pixels per grid cell
struct Map {
    int width = 0, height = 0;  // of each of the two grids
    std::vector<float> v;       // the vertical edges' grid, then the horizontal ones'

    Map mirrored() const {
        Map m = *this;
        for (int y = 0; y < 2 * height; ++y) {
            std::reverse(m.v.begin() + y * width, m.v.begin() + (y + 1) * width);
        }
        return m;
    }
};

// To mean 0 and spread 1.
void normalise(std::vector<float>::iterator begin, std::vector<float>::iterator end) {
    const float n = static_cast<float>(end - begin);
    float mean = 0;
    for (auto it = begin; it != end; ++it) {
        mean += *it;
    }
    mean /= n;
    float spread = 0;
    for (auto it = begin; it != end; ++it) {
        *it -= mean;
        spread += *it * *it;
    }
    spread = std::sqrt(spread / n);
    for (auto it = begin; it != end; ++it) {
        *it = spread > 0 ? *it / spread : 0;
    }
}

Map edgesOf(cairo_surface_t* s) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s) / kStep;
    const int h = cairo_image_surface_get_height(s) / kStep;
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    std::vector<float> grey(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float sum = 0;
            for (int j = 0; j < kStep; ++j) {
                const auto* row = reinterpret_cast<const uint32_t*>(
                    data + static_cast<ptrdiff_t>(y * kStep + j) * stride);
                for (int i = 0; i < kStep; ++i) {
                    const uint32_t p = row[x * kStep + i];
                    sum += 0.299f * static_cast<float>((p >> 16) & 0xff) +
                           0.587f * static_cast<float>((p >> 8) & 0xff) +
                           0.114f * static_cast<float>(p & 0xff);
                }
            }
            grey[static_cast<size_t>(y * w + x)] = sum / (kStep * kStep);
        }
    }
    auto at = [&](const std::vector<float>& g, int x, int y) {
        return g[static_cast<size_t>(y * w + x)];
    };
    // Contrast-normalised: a dim corner's edges count as much as a bright one's.
    std::vector<float> local(grey.size());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float sum = 0, squares = 0;
            int n = 0;
            for (int j = std::max(0, y - kReach); j <= std::min(h - 1, y + kReach); ++j) {
                for (int i = std::max(0, x - kReach); i <= std::min(w - 1, x + kReach); ++i) {
                    sum += at(grey, i, j);
                    squares += at(grey, i, j) * at(grey, i, j);
                    ++n;
                }
            }
            const float mean = sum / static_cast<float>(n);
            const float spread =
                std::sqrt(std::max(0.0f, squares / static_cast<float>(n) - mean * mean));
            local[static_cast<size_t>(y * w + x)] = (at(grey, x, y) - mean) / (spread + 8);
        }
    }
    Map m;
    m.width = (w - 2) / kCell;
    m.height = (h - 2) / kCell;
    const size_t cells = static_cast<size_t>(m.width) * static_cast<size_t>(m.height);
    m.v.assign(2 * cells, 0);
    for (int y = 1; y < h - 1; ++y) {
        for (int x = 1; x < w - 1; ++x) {
            const int cx = (x - 1) / kCell, cy = (y - 1) / kCell;
            if (cx >= m.width || cy >= m.height) {
                continue;
            }
            auto g = [&](int i, int j) { return at(local, i, j); };
            const float gx = g(x + 1, y - 1) + 2 * g(x + 1, y) + g(x + 1, y + 1) - g(x - 1, y - 1) -
                             2 * g(x - 1, y) - g(x - 1, y + 1);
            const float gy = g(x - 1, y + 1) + 2 * g(x, y + 1) + g(x + 1, y + 1) - g(x - 1, y - 1) -
                             2 * g(x, y - 1) - g(x + 1, y - 1);
            const size_t cell = static_cast<size_t>(cy * m.width + cx);
            m.v[cell] += std::abs(gx);
            m.v[cells + cell] += std::abs(gy);
        }
    }
    normalise(m.v.begin(), m.v.begin() + static_cast<long>(cells));
    normalise(m.v.begin() + static_cast<long>(cells), m.v.end());
    return m;
}

Map edgesOf(const fs::path& file) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        throw std::runtime_error(file.string() + ": not a readable PNG");
    }
    Map m = edgesOf(s);
    cairo_surface_destroy(s);
    return m;
}

// The mean of the two grids' correlations.
float correlation(const Map& a, const Map& b) {
    float sum = 0;
    for (size_t i = 0; i < a.v.size(); ++i) {
        sum += a.v[i] * b.v[i];
    }
    return sum / static_cast<float>(a.v.size());
}

// A mirrored layout is the same layout.
float likeness(const Map& a, const Map& b, const Map& bMirrored) {
    return std::max(correlation(a, b), correlation(a, bMirrored));
}

// Two stages share a layout when their edges correlate this well, either way round.
constexpr float kSameLayout = 0.5f;

}  // namespace layout
}  // namespace

// A small place drawn in a palette and a light: a wall, a floor, shelves and
// boxes where `layout` puts them.
layout::Map drawnPlace(int layout, double hue, double light, bool mirrored) {
    constexpr int kW = 540, kH = 960;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
    cairo_t* cr = cairo_create(s);
    if (mirrored) {
        cairo_translate(cr, kW, 0);
        cairo_scale(cr, -1, 1);
    }
    auto paint = [&](double r, double g, double b) {
        // The palette turns the colour's channels round; the light dims them.
        const double c[3] = {r, g, b};
        const int k = static_cast<int>(hue) % 3;
        cairo_set_source_rgb(cr, light * c[k], light * c[(k + 1) % 3], light * c[(k + 2) % 3]);
    };
    const double ground = layout == 0 ? 620 : 420;
    paint(0.9, 0.8, 0.6);
    cairo_paint(cr);
    paint(0.5, 0.35, 0.2);
    cairo_rectangle(cr, 0, ground, kW, kH - ground);
    cairo_fill(cr);
    for (int k = 0; k < 3; ++k) {
        paint(0.3, 0.2, 0.1);
        if (layout == 0) {
            cairo_rectangle(cr, k % 2 == 0 ? 20 : 260, 150 + 140 * k, 260, 14);
        } else {
            cairo_rectangle(cr, 60 + 150 * k, 80, 24, 300);
        }
        cairo_fill(cr);
        paint(0.2, 0.5, 0.8);
        cairo_rectangle(cr, layout == 0 ? 60 + 160 * k : 30 + 90 * k,
                        layout == 0 ? 700 : 520 + 120 * k, 80, 70);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    layout::Map m = layout::edgesOf(s);
    cairo_surface_destroy(s);
    return m;
}

// The likeness sees a layout in another palette, another light or mirrored as
// the same, and another layout in the same palette as another.
TEST(ContentCheckTest, LayoutLikenessIsBlindToPaletteLightAndMirroring) {
    const layout::Map a = drawnPlace(0, 0, 1, false);
    for (const layout::Map& same :
         {drawnPlace(0, 1, 1, false), drawnPlace(0, 2, 0.45, false), drawnPlace(0, 0, 1, true)}) {
        EXPECT_GE(layout::likeness(a, same, same.mirrored()), layout::kSameLayout);
    }
    const layout::Map other = drawnPlace(1, 0, 1, false);
    EXPECT_LT(layout::likeness(a, other, other.mirrored()), layout::kSameLayout);
}

TEST(ContentCheckTest, NoTwoStagesShareALayout) {
    using namespace layout;
    std::vector<Map> maps, mirrors;
    for (int32_t stage = 1; stage <= game::kStageCount; ++stage) {
        maps.push_back(
            edgesOf(kAssets / ("UI/stage_background_" + std::to_string(stage) + ".png")));
        mirrors.push_back(maps.back().mirrored());
    }
    std::set<std::pair<int, int>> shared;
    const size_t n = maps.size();
    for (size_t a = 0; a < n; ++a) {
        std::string line = game::stageSceneName(static_cast<int32_t>(a + 1)) + " layout likeness:";
        float most = -1;
        size_t like = a;
        for (size_t b = 0; b < n; ++b) {
            if (a == b) {
                line += "   --";
                continue;
            }
            const float r = likeness(maps[a], maps[b], mirrors[b]);
            char cell[16];
            std::snprintf(cell, sizeof cell, " %4.2f", r);
            line += cell;
            if (r > most) {
                most = r;
                like = b;
            }
            if (a < b && r >= kSameLayout) {
                shared.emplace(static_cast<int>(a + 1), static_cast<int>(b + 1));
            }
        }
        std::printf("%s; most like Stage%zu\n", line.c_str(), like + 1);
    }
    for (const auto& pair : shared) {
        ADD_FAILURE() << "Stage" << pair.first << " and Stage" << pair.second
                      << " share a layout (likeness " << kSameLayout << " or more)";
    }
}
