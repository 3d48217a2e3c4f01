// The content contract of the generated game: every resource the scenes and
// the code name exists, and every hidden cat can be seen and tapped.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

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
    for (int n = 0; n < 5; ++n) {
        EXPECT_TRUE(fs::is_regular_file(kAssets / ("BGM/" + std::to_string(n) + ".ogg"))) << n;
    }
}

// The share of a cat's rectangle that no prop covers, sampled on a grid.
float visibleShare(const GameObject& cat, const GameObject* props) {
    auto [min, max] = cat.localRect();
    platform::Affine world = cat.worldMatrix();
    int visible = 0;
    int total = 0;
    for (int i = 0; i < 7; ++i) {
        for (int j = 0; j < 7; ++j) {
            Vec2 local{min.x + (max.x - min.x) * (static_cast<float>(i) + 0.5f) / 7,
                       min.y + (max.y - min.y) * (static_cast<float>(j) + 0.5f) / 7};
            Vec2 p = world.apply(local);
            bool covered = false;
            if (props != nullptr) {
                for (const auto& prop : props->children()) {
                    covered = covered || prop->containsWorldPoint(p);
                }
            }
            visible += covered ? 0 : 1;
            ++total;
        }
    }
    return static_cast<float>(visible) / static_cast<float>(total);
}

TEST(ContentCheckTest, NoHiddenCatIsFullyCoveredAndEachCatchesATapAtItsCentre) {
    int partlyHidden = 0;
    for (int32_t stage = 1; stage <= game::kStageCount; ++stage) {
        testing_support::TestWorldOptions o;
        o.assets = kAssets;
        testing_support::TestWorld w(std::move(o));
        std::string name = game::stageSceneName(stage);
        w.open(name);
        const GameObject* cats = w.runtime().findObject("/Canvas/Cats");
        const GameObject* props = w.runtime().findObject("/Canvas/Props");
        ASSERT_NE(cats, nullptr) << name;
        ASSERT_NE(props, nullptr) << name;
        for (const auto& cat : cats->children()) {
            float share = visibleShare(*cat, props);
            EXPECT_GE(share, 0.4f) << name << " " << cat->name();
            partlyHidden += share < 1.0f ? 1 : 0;
            Vec2 centre = w.game().screenPointOf(*cat);
            EXPECT_EQ(w.runtime().hitTest(centre), cat.get()) << name << " " << cat->name();
        }
    }
    // The props do hide cats: it is a hidden-object game.
    EXPECT_GT(partlyHidden, 200);
}

}  // namespace
