// The content contract of the generated game: every resource the scenes and
// the code name exists, and every stage hides its cats fairly: partly, never
// wholly, with the face in sight and a tap on what shows of a cat finding it.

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
#include <vector>

#include "content/Cover.h"
#include "content/StageLayout.h"
#include "content/assetgen/Masks.h"

#include "game/stage/SceneNames.h"
#include "platform/Ui.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using platform::GameObject;
using platform::Vec2;

const fs::path kAssets = WH_TEST_ASSETS_DIR;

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
    Pictures pictures;
    std::set<uint64_t> backgrounds;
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

        // Every prop rests on one of the picture's surfaces.
        const content::StageLook look = content::stageLook(stage);
        for (const GameObject* layer : {behind, front}) {
            for (const auto& prop : layer->children()) {
                const content::Placed p = placedOf(*prop, pictures.of(*prop));
                // The pictures keep a margin of 4% under the drawing.
                const float base = p.y + p.dy * 0.96f;
                const float middle = p.x + p.ax / 2;
                const bool rests = content::restsOn(look, middle + 540, 960 - base);
                EXPECT_TRUE(rests) << prop->path();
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
        for (const auto& cat : cats->children()) {
            const content::Placed p = placedOf(*cat, pictures.of(*cat));
            const float x0 = std::min({p.x, p.x + p.ax, p.x + p.dx, p.x + p.ax + p.dx});
            const float x1 = std::max({p.x, p.x + p.ax, p.x + p.dx, p.x + p.ax + p.dx});
            EXPECT_TRUE(x0 >= -540 && x1 <= 540) << cat->path() << " stands in a wing";
        }

        StageFigures fig;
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
        float smallest = 1e12f, largest = 0;
        for (size_t i = 0; i < placed.size(); ++i) {
            const GameObject& cat = *cats->children()[i];
            const int32_t id = std::stoi(cat.name().substr(5));
            // Drawn over it: the props in front and the cats that come after it.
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
            // A tap on what can be seen of it finds it, on most of what can be seen.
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
            EXPECT_GE(tapShare, 0.5f) << cat.name();
            smallest = std::min(smallest, areaOf(placed[i]));
            largest = std::max(largest, areaOf(placed[i]));
        }
        fig.sizeRatio = largest / smallest;
        std::printf(
            "%s: cats %d, hidden by 20%%+ %d, least visible %.0f%%, least face %.0f%%, "
            "least tappable %.0f%%, largest/smallest %.2f, props %zu behind + %zu in front\n",
            name.c_str(), fig.cats, fig.hidden, fig.leastVisible * 100, fig.leastFace * 100,
            fig.leastTap * 100, fig.sizeRatio, fig.behind, fig.front);
        EXPECT_GE(fig.hidden * 2, fig.cats);
        EXPECT_GE(fig.sizeRatio, 1.6f);
        EXPECT_GE(fig.behind + fig.front, 40u);
        EXPECT_GT(fig.behind, 0u);
        EXPECT_GT(fig.front, 0u);
    }
}

}  // namespace
