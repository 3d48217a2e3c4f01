// Writes the game's scene files: "Top", "Album", "Clear" and the fifty stages.
// Usage: wh_scenegen OUTPUT_DIR   (the files go to OUTPUT_DIR/Scenes/NAME.json)

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "content/AdsContent.h"
#include "content/SceneParts.h"
#include "content/ScreenContent.h"
#include "content/assetgen/Props.h"
#include "game/stage/CatStageConst.h"
#include "game/stage/SceneNames.h"

namespace {

using namespace content;

// The top and bottom banners, and the interstitial where asked.
void addAds(Json& scene, bool withInterstitial) {
    for (Json& o : adObjects(withInterstitial)) {
        scene["objects"].push_back(std::move(o));
    }
}

Json topScene() {
    Json title = element("Title", 0, 520, 900, 200);
    title["components"] = Json::array({text("Whisker Hunt", 96)});
    Json scene = sceneFile(Json::array({background("UI/top_background"), title,
                                        button("PlayButton", 0, -100, 520, 200, "MoveStage",
                                               "MoveRandomStage", "UI/button_play", "Play"),
                                        button("AlbumButton", 0, -420, 520, 160, "MoveAlbum",
                                               "MoveAlbumPage", "UI/button", "Album")}));
    scene["objects"].push_back(musicPlayer());
    scene["objects"].push_back(playButtonPulse());
    addAds(scene, false);
    return scene;
}

// The album: a scrolling grid that the album builder fills with one card per
// cat, the share found, and the enlarged card panel (hidden at start).
Json albumScene() {
    Json ratio = element("Ratio", 160, 820, 600, 140);
    ratio["components"] = Json::array({text("0%", 90)});

    Json content{{"name", "Content"},
                 {"rect",
                  {{"anchorMin", vec(0, 1)},
                   {"anchorMax", vec(1, 1)},
                   {"pivot", vec(0.5f, 1)},
                   {"sizeDelta", vec(0, 0)}}},
                 {"components", Json::array({{{"type", "GridLayout"},
                                              {"cellSize", vec(180, 180)},
                                              {"spacing", vec(20, 20)},
                                              {"padding", vec(10, 10)},
                                              {"columns", 5}}})}};
    Json scroll = element("Scroll", 0, -110, 1000, 1580);
    scroll["components"] =
        Json::array({{{"type", "Image"}, {"sprite", nullptr}, {"color", Json::array({1, 1, 1, 0})}},
                     {{"type", "RectMask"}},
                     {{"type", "ScrollView"}, {"content", "/Canvas/Scroll/Content"}}});
    scroll["children"] = Json::array({content});

    Json img = element("img", 0, 0, 160, 160);
    img["components"] = Json::array(
        {{{"type", "Image"}, {"sprite", nullptr}, {"color", Json::array({0.16, 0.15, 0.22, 1})}},
         {{"type", "Button"},
          {"onClick", Json::array({call("/Canvas/Templates/Card/img", "Kakudai", "OnClick")})}},
         {{"type", "Kakudai"},
          {"kakudai", "/Canvas/Kakudai"},
          {"img", "/Canvas/Kakudai/LargeImage"}}});
    Json card = element("Card", 0, 0, 180, 180);
    card["components"] = Json::array({image("UI/card_frame", false)});
    card["children"] = Json::array({img});
    Json templates = element("Templates", 0, 0, 0, 0);
    templates["active"] = false;
    templates["children"] = Json::array({card});

    Json loader = element("ImageLoader", 0, 0, 0, 0);
    loader["components"] = Json::array({{{"type", "ImageLoader"}}});
    Json reveal = element("CatReveal", 0, 0, 0, 0);
    reveal["components"] = Json::array({{{"type", "CatReveal"},
                                         {"imgLoad", "/Canvas/ImageLoader"},
                                         {"nekoTemplate", "/Canvas/Templates/Card"},
                                         {"ImageParent", "/Canvas/Scroll/Content"},
                                         {"ratioText", "/Canvas/Ratio"}}});

    Json large = element("LargeImage", 0, 80, 820, 820);
    large["components"] =
        Json::array({{{"type", "Image"}, {"sprite", nullptr}, {"raycastTarget", false}}});
    Json close = button("CloseButton", 0, -560, 360, 150, "CloseKakudai", "Close", "UI/button",
                        "Close", "/Canvas/Kakudai");
    close["components"][2]["kakudai"] = "/Canvas/Kakudai";
    Json panel = element("Kakudai", 0, 0, kWidth, kHeight);
    panel["active"] = false;
    panel["components"] = Json::array(
        {{{"type", "Image"}, {"sprite", "UI/panel"}, {"color", Json::array({1, 1, 1, 0.96})}}});
    panel["children"] = Json::array({large, close});

    Json scene = sceneFile(Json::array({background("UI/album_background"), ratio,
                                        button("HomeButton", -400, 820, 200, 120, "MoveHome",
                                               "MoveHomePage", "UI/button_home", "Home"),
                                        scroll, templates, loader, reveal, panel}));
    addAds(scene, false);
    return scene;
}

Json clearTitle(float y, float size) {
    Json title = element("ClearText", 0, y, 900, 240);
    title["components"] = Json::array({text("Clear!", size)});
    return title;
}

Json clearScene() {
    // Tablets show more of the picture around the title, so it sits higher and smaller.
    Json title = deviceLayouts("Title", Json::array({clearTitle(400, 160)}),
                               Json::array({clearTitle(480, 140)}));
    Json scene = sceneFile(Json::array({background("UI/clear_background"), title,
                                        button("NextButton", 0, -100, 520, 180, "MoveStage",
                                               "MoveRandomStage", "UI/button_play", "Next"),
                                        button("AlbumButton", 0, -360, 520, 160, "MoveAlbum",
                                               "MoveAlbumPage", "UI/button", "Album"),
                                        button("HomeButton", 0, -600, 520, 160, "MoveHome",
                                               "MoveHomePage", "UI/button_home", "Home")}));
    addAds(scene, true);
    return scene;
}

constexpr int kStageThemes = 10;  // room, garden, kitchen, ... in the order of the backgrounds

// A rectangle centred at (x, y), in the frame of the stage's cats.
struct Box {
    float x, y, w, h;
};

float overlapArea(const Box& a, const Box& b) {
    float w = std::min(a.x + a.w / 2, b.x + b.w / 2) - std::max(a.x - a.w / 2, b.x - b.w / 2);
    float h = std::min(a.y + a.h / 2, b.y + b.h / 2) - std::max(a.y - a.h / 2, b.y - b.h / 2);
    return w > 0 && h > 0 ? w * h : 0;
}

// A small deterministic generator, so that the scenes are the same on every build.
struct Lcg {
    uint64_t state;
    uint32_t next() {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(state >> 33);
    }
    float unit() { return static_cast<float>(next() % 10000) / 10000.0f; }
};

// Props of the stage's theme in front of the cats. Each one hides part of at
// least one cat, but never more than a bit under half of any cat, so every cat
// stays in sight; props catch no taps, so every cat stays tappable.
Json props(int32_t stage, int theme, const std::vector<Box>& cats) {
    using content::assetgen::kProps;
    constexpr float kScale = 0.5f;
    constexpr float kMostHidden = 0.45f;
    constexpr float kLeastHidden = 0.12f;
    std::vector<const content::assetgen::PropInfo*> choice;
    for (const auto& p : kProps) {
        if ((p.themes & (1u << theme)) != 0) {
            choice.push_back(&p);
        }
    }
    Lcg rng{static_cast<uint64_t>(stage) * 104729u + 3u};
    std::vector<float> hidden(cats.size(), 0);
    Json layer = element("Props", 0, -120, kWidth, 1500);
    layer["children"] = Json::array();
    for (int n = 0; n < 7 && !choice.empty(); ++n) {
        const auto& info = *choice[rng.next() % choice.size()];
        float w = static_cast<float>(info.width) * kScale;
        float h = static_cast<float>(info.height) * kScale;
        for (int attempt = 0; attempt < 60; ++attempt) {
            Box box{-480 + w / 2 + rng.unit() * (960 - w), -720 + h / 2 + rng.unit() * (1380 - h),
                    w, h};
            std::vector<float> after = hidden;
            bool hidesSome = false;
            bool hidesTooMuch = false;
            for (size_t c = 0; c < cats.size(); ++c) {
                float share = overlapArea(box, cats[c]) / (cats[c].w * cats[c].h);
                after[c] += share;
                hidesSome = hidesSome || share >= kLeastHidden;
                hidesTooMuch = hidesTooMuch || after[c] > kMostHidden;
            }
            if (hidesSome && !hidesTooMuch) {
                hidden = std::move(after);
                Json prop =
                    element("prop_" + std::to_string(n) + "_" + info.name, box.x, box.y, w, h);
                prop["components"] =
                    Json::array({image(std::string("UI/prop_") + info.name, false)});
                layer["children"].push_back(prop);
                break;
            }
        }
    }
    return layer;
}

Json stageScene(int32_t stage) {
    const game::CatStageConst::CatList& list = game::CatStageConst::stageCats().at(stage);
    std::vector<int32_t> ids;
    std::set<int32_t> seen;
    for (int32_t id : list) {
        if (seen.insert(id).second) {
            ids.push_back(id);
        }
    }

    // Hidden cats on a jittered grid over the picture, below the question bar.
    constexpr int kCols = 5;
    constexpr float kCell = 190;
    const int rows = (static_cast<int>(ids.size()) + kCols - 1) / kCols;
    std::vector<int> cells(static_cast<size_t>(rows * kCols));
    for (size_t i = 0; i < cells.size(); ++i) {
        cells[i] = static_cast<int>(i);
    }
    Lcg rng{static_cast<uint64_t>(stage) * 7919u + 17u};
    for (size_t i = cells.size(); i > 1; --i) {
        std::swap(cells[i - 1], cells[rng.next() % i]);
    }
    Json cats = element("Cats", 0, -120, kWidth, 1500);
    cats["children"] = Json::array();
    std::vector<Box> catBoxes;
    for (size_t i = 0; i < ids.size(); ++i) {
        int cell = cells[i];
        float x = (static_cast<float>(cell % kCols) - (kCols - 1) / 2.0f) * kCell +
                  (rng.unit() - 0.5f) * 40;
        float y = (static_cast<float>(rows - 1) / 2.0f - static_cast<float>(cell / kCols)) * kCell +
                  (rng.unit() - 0.5f) * 40;
        std::string name = "neko_" + std::to_string(ids[i]);
        Json cat = element(name, x, y, 140, 140);
        catBoxes.push_back({x, y, 140, 140});
        cat["rotation"] = (rng.unit() - 0.5f) * 50;
        cat["components"] =
            Json::array({image("Image/cat/" + std::to_string(ids[i])), {{"type", "Button"}}});
        cats["children"].push_back(cat);
    }

    Json question = element("Question", 0, 800, kWidth, 220);
    question["components"] = Json::array({image("UI/question_bar", false)});
    const int theme = (stage - 1) % kStageThemes;
    question["children"] = Json::array();
    for (int k = 0; k < 4; ++k) {
        Json slot =
            element("q" + std::to_string(k), -330.0f + 220.0f * static_cast<float>(k), 0, 180, 180);
        slot["components"] =
            Json::array({{{"type", "Image"}, {"sprite", nullptr}, {"raycastTarget", false}}});
        slot["children"] = Json::array({particles("Effect", 0, 0, "UI/particle_star", 16, false)});
        question["children"].push_back(slot);
    }

    Json loader = element("ImageLoader", 0, 0, 0, 0);
    loader["components"] = Json::array({{{"type", "ImageLoader"}}});
    Json randomCat = element("RandomCat", 0, 0, 0, 0);
    randomCat["components"] = Json::array({{{"type", "RandomCat"},
                                            {"imgLoad", "/Canvas/ImageLoader"},
                                            {"q0", "/Canvas/Question/q0"},
                                            {"q1", "/Canvas/Question/q1"},
                                            {"q2", "/Canvas/Question/q2"},
                                            {"q3", "/Canvas/Question/q3"}}});
    Json answer = element("SetAnswer", 0, 0, 0, 0);
    Json setAnswer{{"type", "SetAnswer"}, {"parentObject", "/Canvas/Cats"}};
    for (int k = 0; k < 4; ++k) {
        std::string q = "/Canvas/Question/q" + std::to_string(k);
        setAnswer["q" + std::to_string(k)] = q;
        setAnswer["p" + std::to_string(k)] = q + "/Effect";
    }
    setAnswer["clear"] = "/Canvas/ClearEffect";
    answer["components"] = Json::array({setAnswer});
    return sceneFile(
        Json::array({background("UI/stage_background_" + std::to_string(theme)), cats,
                     props(stage, theme, catBoxes), question, loader, randomCat, answer,
                     particles("ClearEffect", 0, 0, "UI/particle_heart", 60, false),
                     button("HomeButton", -440, 620, 160, 110, "MoveHome", "MoveHomePage",
                            "UI/button_home", "Home")}));
}

bool write(const std::filesystem::path& dir, const std::string& name, Json scene) {
    addTapEffect(scene);  // every screen answers a touch
    std::filesystem::path file = dir / (name + ".json");
    std::ofstream out(file);
    out << scene.dump(1) << '\n';
    if (!out) {
        std::cerr << "wh_scenegen: cannot write " << file.string() << '\n';
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: wh_scenegen OUTPUT_DIR\n";
        return 2;
    }
    std::filesystem::path dir = std::filesystem::path(argv[1]) / "Scenes";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::cerr << "wh_scenegen: cannot create " << dir.string() << ": " << ec.message() << '\n';
        return 1;
    }
    bool ok = write(dir, game::kTopScene, topScene()) &&
              write(dir, game::kAlbumScene, albumScene()) &&
              write(dir, game::kClearScene, clearScene());
    for (int32_t stage = 1; ok && stage <= game::kStageCount; ++stage) {
        ok = write(dir, game::stageSceneName(stage), stageScene(stage));
    }
    return ok ? 0 : 1;
}
