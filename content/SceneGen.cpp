// Writes the game's scene files: "Top", "Album", "Clear" and the fifty stages.
// Usage: wh_scenegen OUTPUT_DIR   (the files go to OUTPUT_DIR/Scenes/NAME.json)

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "content/AdsContent.h"
#include "content/CatBookContent.h"
#include "content/PropSounds.h"
#include "content/SceneParts.h"
#include "content/ScreenContent.h"
#include "content/SoundContent.h"
#include "content/StageComposer.h"
#include "content/assetgen/Props.h"
#include "game/stage/ArrivalScale.h"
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

// The album's first rows and the pictures around them, asked for from the home
// screen at the sizes the album draws them.
Json albumPrefetch() {
    Json o = element("AlbumPrefetch", 0, 0, 0, 0);
    o["components"] = Json::array(
        {{{"type", "ImageLoader"}},
         {{"type", "AlbumPrefetch"},
          {"imgLoad", "/Canvas/AlbumPrefetch"},
          {"cards", 50},
          {"cardSize", vec(150, 150)},
          {"pictures",
           Json::array({"UI/album_background", "UI/card_frame", "UI/button_home", "UI/ratio_box"})},
          {"pictureSizes",
           Json::array({vec(kWidth, kHeight), vec(190, 310), vec(200, 120), vec(520, 140)})}}});
    return o;
}

// A "New" badge at the top of a card, hidden until its cat is new.
Json newBadge(float y) {
    Json badge = element("New", 0, y, 130, 56);
    badge["active"] = false;
    badge["components"] = Json::array({image("UI/badge_new", false)});
    Json word = element("Label", 0, 0, 130, 56);
    word["components"] = Json::array({text("New", 36)});
    badge["children"] = Json::array({word});
    return badge;
}

// Back (Escape, a phone's Back button): closes the first shown of `panels`,
// else goes home, or on the home screen asks before quitting.
Json backKey(const Json& panels, const std::string& quitPrompt = {}) {
    Json key{{"type", "BackKey"}, {"panels", panels}};
    if (!quitPrompt.empty()) {
        key["quitPrompt"] = quitPrompt;
    }
    return Json{{"name", "BackKey"}, {"components", Json::array({key})}};
}

// How far a panel's dimming layer runs on past the canvas, over the strips
// that the canvas leaves beside banners and notches.
constexpr float kDimBleed = 400;

// A panel, hidden at start: a dimming layer over the whole screen that takes
// every tap, an opaque card of `cardHeight` units centred at `cardY`, and the
// title on its ribbon at `lineY`, then its children.
Json panel(const std::string& name, const std::string& line, float lineY, float cardY,
           float cardHeight, Json children, float lineSize = 64) {
    Json card = element("Card", 0, cardY, 980, cardHeight);
    card["components"] = Json::array({image("UI/panel_card", false)});
    Json title = element("Title", 0, lineY, 900, 120);
    title["components"] = Json::array({image("UI/panel_ribbon", false), text(line, lineSize)});
    Json p = stretched(name, -kDimBleed);
    p["active"] = false;
    p["components"] = Json::array({image("UI/dim"), {{"type", "Modal"}}});
    children.insert(children.begin(), title);
    children.insert(children.begin(), card);
    p["children"] = std::move(children);
    return p;
}

// A button that shows or hides the panel at `panelPath` (OpenPanel or ClosePanel).
Json panelButton(const std::string& name, float x, float y, float w, float h,
                 const std::string& component, const std::string& method, const std::string& label,
                 const std::string& panelPath, const std::string& parentPath) {
    Json b = button(name, x, y, w, h, component, method, "UI/button", label, parentPath);
    b["components"][2]["panel"] = panelPath;
    return b;
}

Json quitPrompt() {
    const std::string path = "/Canvas/QuitPrompt";
    return panel("QuitPrompt", "Quit the game?", 160, 20, 480,
                 Json::array({button("QuitYesButton", -200, -80, 320, 150, "QuitGame", "Quit",
                                     "UI/button", "Quit", path),
                              panelButton("QuitNoButton", 200, -80, 320, 150, "ClosePanel", "Close",
                                          "Stay", path, path)}));
}

// A line of text on a panel.
Json label(const std::string& name, float x, float y, const std::string& line) {
    Json l = element(name, x, y, 400, 96);
    l["components"] = Json::array({text(line, 56)});
    return l;
}

// A label that names the control beside it, standing against its left edge so
// that a column of them lines up.
Json rowLabel(const std::string& name, float x, float y, const std::string& line) {
    Json l = label(name, x, y, line);
    l["rect"]["sizeDelta"] = vec(380, 96);
    l["components"][0]["align"] = "left";
    return l;
}

// An on/off switch: its knob at the end it stands at, its label beside it.
Json toggle(const std::string& name, float x, float y, const std::string& parentPath) {
    constexpr float kKnob = 88;
    Json t = button(name, x, y, 240, 96, "Toggle", "Flip", "UI/switch_track", "Off", parentPath);
    t["components"][2]["label"] = parentPath + "/" + name + "/Label";
    t["components"][2]["knob"] = parentPath + "/" + name + "/Knob";
    t["children"][0]["rect"]["sizeDelta"] = vec(240 - kKnob - 8, 96);
    Json knob = element("Knob", 0, 0, kKnob, kKnob);
    knob["components"] = Json::array({image("UI/switch_knob", false)});
    t["children"].push_back(knob);
    return t;
}

// A level the player drags along a groove; its middle tick is the game's own level.
Json slider(const std::string& name, float y, const std::string& parentPath) {
    Json knob = element("Knob", 0, 0, 100, 100);
    knob["components"] = Json::array({image("UI/slider_knob")});
    Json s = element(name, 0, y, 640, 80);
    s["components"] =
        Json::array({image("UI/slider_track"),
                     {{"type", "Slider"}, {"knob", parentPath + "/" + name + "/Knob"}}});
    s["children"] = Json::array({knob});
    return s;
}

// Opens the ad consent form again, over the panel.
Json privacyButton(float x, float y, const std::string& parentPath) {
    Json b = button("PrivacyButton", x, y, 520, 96, "ConsentForm", "Review", "UI/button",
                    "Privacy choices", parentPath);
    b["components"][1]["onClick"][0]["target"] = kConsentPath;
    b["components"].erase(2);
    return b;
}

// Has every stage tip show again; a stage's settings hold it where the
// home's hold the privacy choices (a stage has no consent form).
Json tipsButton(float x, float y, const std::string& parentPath) {
    Json b = button("TipsButton", x, y, 520, 96, "ShowTipsAgain", "Reset", "UI/button",
                    "Show tips again", parentPath);
    b["components"][2]["label"] = parentPath + "/TipsButton/Label";
    return b;
}

Json settingsPanel(bool onStage = false) {
    const std::string path = "/Canvas/SettingsPanel";
    // Rows 105 units apart: the whole panel fits between a tablet's two banners.
    Json p =
        panel("SettingsPanel", "Settings", 425, -15, 1070,
              // Each label starts where the slider under it starts, each switch ends where it ends.
              Json::array({rowLabel("MusicLabel", -130, 305, "Music"),
                           toggle("MusicToggle", 200, 305, path), slider("MusicSlider", 200, path),
                           rowLabel("SoundLabel", -130, 95, "Sounds"),
                           toggle("SoundToggle", 200, 95, path), slider("SoundSlider", -10, path),
                           rowLabel("VibrationLabel", -130, -115, "Vibration"),
                           toggle("VibrationToggle", 200, -115, path),
                           panelButton("ResetButton", 0, -225, 520, 96, "OpenPanel", "Open",
                                       "Reset collection", "/Canvas/ResetConfirm", path),
                           onStage ? tipsButton(0, -330, path) : privacyButton(0, -330, path),
                           panelButton("CloseButton", 0, -435, 360, 96, "ClosePanel", "Close",
                                       "Close", path, path)}));
    p["components"].push_back({{"type", "SettingsPanel"},
                               {"musicToggle", path + "/MusicToggle"},
                               {"musicSlider", path + "/MusicSlider"},
                               {"soundToggle", path + "/SoundToggle"},
                               {"soundSlider", path + "/SoundSlider"},
                               {"vibrationToggle", path + "/VibrationToggle"}});
    return p;
}

// Asks before the collection is emptied.
Json resetConfirm() {
    const std::string path = "/Canvas/ResetConfirm";
    Json yes = button("ResetYesButton", -200, -80, 320, 150, "ResetCollection", "Reset",
                      "UI/button_erase", "Erase", path);
    yes["components"][2]["confirm"] = path;
    return panel("ResetConfirm", "Erase every cat found?", 160, 20, 480,
                 Json::array({yes, panelButton("ResetNoButton", 200, -80, 320, 150, "ClosePanel",
                                               "Close", "Keep", path, path)}),
                 52);
}

Json topScene() {
    // Cats looking on from the bottom: three on a phone, five across a tablet.
    auto row = [](const std::string& sprite, float w, float h) {
        Json cats = pinned(element("Row", 0, 0, w, h), 0.5f, 0);
        cats["components"] = Json::array({image(sprite, false)});
        return Json::array({cats});
    };
    Json cats = deviceLayouts("Cats", row("UI/top_cats_phone", 1060, 380),
                              row("UI/top_cats_tablet", 1180, 240));
    // Low enough to clear the settings button on a tablet's shorter canvas.
    Json title = element("Title", 0, 420, 1000, 220);
    title["components"] = Json::array({image("UI/title_banner", false), text("Whisker Hunt", 96)});
    Json album = button("AlbumButton", -140, -420, 250, 160, "MoveAlbum", "MoveAlbumPage",
                        "UI/button", "Album");
    Json places = button("PlacesButton", 140, -420, 250, 160, "MovePlaces", "MovePlacesPage",
                         "UI/button", "Places");
    // The pair reads as one row: both labels at the size the longer one fits.
    album["children"][0]["components"][0]["fontSize"] =
        places["children"][0]["components"][0]["fontSize"];
    Json scene = sceneFile(Json::array({background("UI/top_background"), cats, title,
                                        button("PlayButton", 0, -100, 520, 200, "MoveStage",
                                               "MoveRandomStage", "UI/button_play", "Play"),
                                        album, places}),
                           true);
    scene["objects"][1]["children"].push_back(albumPrefetch());
    // A gear pinned to the top right corner of what the banner leaves free.
    Json settings = pinned(
        button("SettingsButton", -30, -30, 140, 140, "OpenPanel", "Open", "UI/button_settings", ""),
        1, 1);
    settings["children"] = Json::array();
    settings["components"][2]["panel"] = "/Canvas/SettingsPanel";
    // Panels stand above everything else on the canvas, the confirmation above its panel.
    for (Json& o : Json::array({settings, settingsPanel(), resetConfirm(), quitPrompt()})) {
        scene["objects"][1]["children"].push_back(std::move(o));
    }
    scene["objects"].push_back(musicPlayer());
    scene["objects"].push_back(playButtonPulse());
    scene["objects"].push_back(backKey(
        Json::array({"/Canvas/ResetConfirm", "/Canvas/SettingsPanel", "/Canvas/QuitPrompt"}),
        "/Canvas/QuitPrompt"));
    addAds(scene, false);
    return scene;
}

constexpr float kHeaderHeight = 140;
constexpr float kHeaderMargin = 30;

// An album card: the picture at the top, and under it the cat's number, rarity and
// name (or, unfound, where it hides), each at the smallest size a phone shows legibly.
// The whole card takes the tap that enlarges it.
// Four cards fill a phone's width; a card's texts keep inside its frame's rim
// (a fourteenth of the frame's width at each side).
constexpr float kCardW = 256;
constexpr float kCardH = 450;
constexpr float kCardTextW = kCardW * 172 / 200 - 6;

// A line of a card's text, `y` from the card's centre.
Json cardText(const std::string& name, float y, float w, float h, float size) {
    Json t = element(name, 0, y, w, h);
    t["components"] = Json::array({text("", size)});
    t["components"][0]["color"] = Json::array({0.27, 0.2, 0.26, 1});
    return t;
}

// The album: a scrolling grid that the album builder fills with one card per
// cat, the share found, and the enlarged card panel (hidden at start).
Json albumScene() {
    // The header: the share found in its box, top centre, and the home button
    // pinned to the header's left edge.
    Json ratio = pinned(element("Ratio", 0, -kHeaderMargin, 520, kHeaderHeight), 0.5f, 1);
    ratio["components"] = Json::array({image("UI/ratio_box", false), text("0%", 84)});
    Json header{{"name", "Header"},
                {"rect",
                 {{"anchorMin", vec(0, 1)},
                  {"anchorMax", vec(1, 1)},
                  {"pivot", vec(0.5f, 1)},
                  {"anchoredPosition", vec(0, -kHeaderMargin)},
                  {"sizeDelta", vec(-2 * kHeaderMargin, kHeaderHeight)}}}};
    Json home = button("HomeButton", 0, 0, 200, 0, "MoveHome", "MoveHomePage", "UI/button_home",
                       "Home", "/Canvas/Header");
    home["children"][0] = stretched("Label");
    home["children"][0]["components"] = Json::array({text("Home", 40)});
    home["components"].push_back(
        {{"type", "KeepLeft"}, {"targetRect", "/Canvas/Header/HomeButton"}});
    // "N of 521" at the header's right, beside the percentage.
    Json count = pinned(element("Count", -10, 0, 240, 100), 1, 0.5f);
    count["components"] = Json::array({text("", 42)});
    header["children"] = Json::array({home, count});

    // Under the header: show all cats, the found ones or the new ones, and the order.
    Json controls =
        pinned(element("Controls", 0, -(2 * kHeaderMargin + kHeaderHeight), 1024, 120), 0.5f, 1);
    controls["children"] = Json::array();
    const std::tuple<const char*, const char*, const char*> kControls[] = {
        {"AllButton", "ShowAll", "• All •"},
        {"FoundButton", "ShowFound", "Found"},
        {"NewButton", "ShowNew", "New"},
        {"SortButton", "ToggleSort", "By number"}};
    float x = -387;
    for (auto [name, method, label] : kControls) {
        Json b = button(name, x, 0, 250, 120, "CatReveal", method, "UI/button", label,
                        "/Canvas/Controls");
        b["components"][1]["onClick"] =
            Json::array({call("/Canvas/CatReveal", "CatReveal", method)});
        b["components"].erase(2);
        // "By number" clear of the button's rounded ends.
        b["children"][0]["components"][0]["fontSize"] = 34;
        controls["children"].push_back(b);
        x += 258;
    }

    Json content{{"name", "Content"},
                 {"rect",
                  {{"anchorMin", vec(0, 1)},
                   {"anchorMax", vec(1, 1)},
                   {"pivot", vec(0.5f, 1)},
                   {"sizeDelta", vec(0, 0)}}},
                 {"components", Json::array({{{"type", "GridLayout"},
                                              {"cellSize", vec(kCardW, kCardH)},
                                              {"spacing", vec(4, 14)},
                                              {"padding", vec(6, 10)},
                                              {"columns", 5},
                                              {"fitColumns", true}}})}};
    // The grid takes the rest of the canvas below the header.
    constexpr float kTop = 2 * kHeaderMargin + kHeaderHeight + 140;
    // Narrow enough margins for four cards and their spacing across a phone.
    constexpr float kSide = 14;
    Json scroll{{"name", "Scroll"},
                {"rect",
                 {{"anchorMin", vec(0, 0)},
                  {"anchorMax", vec(1, 1)},
                  {"anchoredPosition", vec(0, -(kTop - kSide) / 2)},
                  {"sizeDelta", vec(-2 * kSide, -(kTop + kSide))}}}};
    scroll["components"] =
        Json::array({{{"type", "Image"}, {"sprite", nullptr}, {"color", Json::array({1, 1, 1, 0})}},
                     {{"type", "RectMask"}},
                     {{"type", "ScrollView"}, {"content", "/Canvas/Scroll/Content"}}});
    scroll["children"] = Json::array({content});

    Json img = element("img", 0, 120, 190, 190);
    img["components"] = Json::array({{{"type", "Image"},
                                      {"sprite", nullptr},
                                      {"color", Json::array({0.16, 0.15, 0.22, 1})},
                                      {"raycastTarget", false}},
                                     {{"type", "Kakudai"},
                                      {"kakudai", "/Canvas/Kakudai"},
                                      {"img", "/Canvas/Kakudai/LargeImage"},
                                      {"foundMark", "/Canvas/Kakudai/Found"},
                                      {"book", "/CatBook"},
                                      {"title", "/Canvas/Kakudai/Title"},
                                      {"line", "/Canvas/Kakudai/Line"},
                                      {"rarity", "/Canvas/Kakudai/Rarity"},
                                      {"places", "/Canvas/Kakudai/Places"},
                                      {"firstFound", "/Canvas/Kakudai/FirstFound"}}});
    // Marks that CatReveal shows: a tick on every found card, so that finding
    // never shows by colour alone, and a badge on those new since the last visit.
    Json mark = element("Found", 75, 50, 70, 70);
    mark["active"] = false;
    mark["components"] = Json::array({image("UI/found_mark", false)});
    Json card = element("Card", 0, 0, kCardW, kCardH);
    card["components"] = Json::array(
        {image("UI/card_frame"),
         {{"type", "Button"},
          {"onClick", Json::array({call("/Canvas/Templates/Card/img", "Kakudai", "OnClick")})}}});
    // A place's name too long for the card is cut short; the enlarged card names it whole.
    Json caption = cardText("Caption", -140, kCardTextW, 160, 33);
    caption["components"][0]["ellipsis"] = true;
    card["children"] =
        Json::array({img, mark, newBadge(195), cardText("Number", 2, kCardTextW, 40, 36),
                     cardText("Rarity", -39, kCardTextW, 38, 33), caption});
    // A place's tile, before its cats when sorted by place: its name and its set's count.
    Json set = element("Set", 0, 0, kCardW, kCardH);
    set["components"] = Json::array({image("UI/panel_card", false)});
    Json setMark = element("Found", 0, -120, 90, 90);
    setMark["active"] = false;
    setMark["components"] = Json::array({image("UI/found_mark", false)});
    set["children"] = Json::array({cardText("Place", 90, kCardW - 20, 130, 33),
                                   cardText("Count", -10, kCardW - 20, 50, 40),
                                   cardText("Done", -65, kCardW - 20, 44, 33), setMark});
    Json templates = element("Templates", 0, 0, 0, 0);
    templates["active"] = false;
    templates["children"] = Json::array({card, set});

    Json loader = element("ImageLoader", 0, 0, 0, 0);
    loader["components"] = Json::array({{{"type", "ImageLoader"}}});
    Json reveal = element("CatReveal", 0, 0, 0, 0);
    reveal["components"] =
        Json::array({{{"type", "CatReveal"},
                      {"imgLoad", "/Canvas/ImageLoader"},
                      {"nekoTemplate", "/Canvas/Templates/Card"},
                      {"ImageParent", "/Canvas/Scroll/Content"},
                      {"ratioText", "/Canvas/Ratio"},
                      {"book", "/CatBook"},
                      {"countText", "/Canvas/Header/Count"},
                      {"setTemplate", "/Canvas/Templates/Set"},
                      {"celebration", "/Canvas/Celebration"},
                      {"filterLabels", Json::array({"/Canvas/Controls/AllButton/Label",
                                                    "/Canvas/Controls/FoundButton/Label",
                                                    "/Canvas/Controls/NewButton/Label"})},
                      {"sortLabel", "/Canvas/Controls/SortButton/Label"}}});

    Json large = element("LargeImage", 0, 195, 600, 600);
    large["components"] =
        Json::array({{{"type", "Image"}, {"sprite", nullptr}, {"raycastTarget", false}}});
    Json close = button("CloseButton", 0, -600, 360, 150, "CloseKakudai", "Close", "UI/button",
                        "Close", "/Canvas/Kakudai");
    close["components"][2]["kakudai"] = "/Canvas/Kakudai";
    Json sheetPanel = stretched("Kakudai", -kDimBleed);
    sheetPanel["active"] = false;
    sheetPanel["components"] = Json::array({image("UI/dim"), {{"type", "Modal"}}});
    Json sheet = element("Card", 0, -60, 940, 1340);
    sheet["components"] = Json::array({image("UI/panel_card", false)});
    Json largeMark = element("Found", 300, -45, 120, 120);
    largeMark["active"] = false;
    largeMark["components"] = Json::array({image("UI/found_mark", false)});
    auto sheetText = [](const std::string& name, float y, float h, float size) {
        Json t = element(name, 0, y, 860, h);
        t["components"] = Json::array({text("", size)});
        return t;
    };
    sheetPanel["children"] = Json::array(
        // Boxes tall enough for the longest text each holds (three lines of the line
        // and of the places), so that none runs into the next.
        {sheet, sheetText("Title", 525, 80, 60), large, largeMark, sheetText("Line", -185, 150, 38),
         sheetText("Rarity", -290, 50, 40), sheetText("Places", -378, 130, 36),
         sheetText("FirstFound", -472, 46, 34), close});

    // A set found whole, said once: a banner over the grid until it is tapped away.
    const std::string celebrationPath = "/Canvas/Celebration";
    // Its line holds three places' names, on up to three lines between the title and Hooray.
    Json celebration =
        panel("Celebration", "Well done!", 180, 20, 520,
              Json::array({label("Line", 0, 20, ""),
                           panelButton("OkButton", 0, -160, 320, 130, "ClosePanel", "Close",
                                       "Hooray", celebrationPath, celebrationPath)}));
    celebration["children"][2]["rect"]["sizeDelta"] = vec(900, 180);
    celebration["children"][2]["components"][0]["fontSize"] = 48;
    Json scene =
        sceneFile(Json::array({background("UI/album_background"), header, ratio, controls, scroll,
                               templates, loader, reveal, sheetPanel, celebration}),
                  true);
    scene["objects"].push_back(backKey(Json::array({"/Canvas/Celebration", "/Canvas/Kakudai"})));
    scene["objects"].push_back(catBook());
    addAds(scene, false);
    return scene;
}

// The places: a scrolling list of the fifty stages, each row a button that plays its stage,
// with the place's thumbnail, name, difficulty and how many of its cats are found.
Json placesScene() {
    Json title = pinned(element("Title", 0, -kHeaderMargin, 520, kHeaderHeight), 0.5f, 1);
    title["components"] = Json::array({image("UI/ratio_box", false), text("Places", 72)});
    Json header{{"name", "Header"},
                {"rect",
                 {{"anchorMin", vec(0, 1)},
                  {"anchorMax", vec(1, 1)},
                  {"pivot", vec(0.5f, 1)},
                  {"anchoredPosition", vec(0, -kHeaderMargin)},
                  {"sizeDelta", vec(-2 * kHeaderMargin, kHeaderHeight)}}}};
    Json home = button("HomeButton", 0, 0, 200, 0, "MoveHome", "MoveHomePage", "UI/button_home",
                       "Home", "/Canvas/Header");
    home["children"][0] = stretched("Label");
    home["children"][0]["components"] = Json::array({text("Home", 40)});
    home["components"].push_back(
        {{"type", "KeepLeft"}, {"targetRect", "/Canvas/Header/HomeButton"}});
    header["children"] = Json::array({home});

    constexpr float kRowW = 980;
    constexpr float kRowH = 250;
    Json content{{"name", "Content"},
                 {"rect",
                  {{"anchorMin", vec(0, 1)},
                   {"anchorMax", vec(1, 1)},
                   {"pivot", vec(0.5f, 1)},
                   {"sizeDelta", vec(0, 0)}}},
                 {"components", Json::array({{{"type", "GridLayout"},
                                              {"cellSize", vec(kRowW, kRowH)},
                                              {"spacing", vec(20, 20)},
                                              {"padding", vec(10, 10)},
                                              {"columns", 1},
                                              {"fitColumns", true}}})}};
    constexpr float kTop = 2 * kHeaderMargin + kHeaderHeight;
    constexpr float kSide = 20;
    Json scroll{{"name", "Scroll"},
                {"rect",
                 {{"anchorMin", vec(0, 0)},
                  {"anchorMax", vec(1, 1)},
                  {"anchoredPosition", vec(0, -(kTop - kSide) / 2)},
                  {"sizeDelta", vec(-2 * kSide, -(kTop + kSide))}}}};
    scroll["components"] =
        Json::array({{{"type", "Image"}, {"sprite", nullptr}, {"color", Json::array({1, 1, 1, 0})}},
                     {{"type", "RectMask"}},
                     {{"type", "ScrollView"}, {"content", "/Canvas/Scroll/Content"}}});
    scroll["children"] = Json::array({content});

    // Beside the thumbnail, against its left edge, clear of the row's rim.
    auto rowText = [](const std::string& name, float y, float size) {
        Json t = element(name, 70, y, 760, size * 1.3f);
        t["components"] = Json::array({text("", size)});
        t["components"][0]["align"] = "left";
        return t;
    };
    Json thumb = element("Thumb", -kRowW / 2 + 20 + 68, 0, 122, 216);
    thumb["components"] =
        Json::array({{{"type", "Image"}, {"sprite", nullptr}, {"raycastTarget", false}}});
    Json row = element("Row", 0, 0, kRowW, kRowH);
    row["components"] = Json::array(
        {image("UI/panel_card"),
         {{"type", "Button"},
          {"onClick", Json::array({call("/Canvas/Templates/Row", "PlaceButton", "Play")})}},
         {{"type", "PlaceButton"}},
         {{"type", "MoveStage"}}});
    row["children"] = Json::array(
        {thumb, rowText("Title", 60, 52), rowText("Level", 0, 38), rowText("Count", -60, 40)});
    Json templates = element("Templates", 0, 0, 0, 0);
    templates["active"] = false;
    templates["children"] = Json::array({row});

    Json list = element("PlaceList", 0, 0, 0, 0);
    list["components"] = Json::array({{{"type", "PlaceList"},
                                       {"rowTemplate", "/Canvas/Templates/Row"},
                                       {"parent", "/Canvas/Scroll/Content"},
                                       {"book", "/CatBook"}}});
    Json scene = sceneFile(
        Json::array({background("UI/album_background"), header, title, scroll, templates, list}),
        true);
    scene["objects"].push_back(backKey(Json::array()));
    scene["objects"].push_back(catBook(false));
    addAds(scene, false);
    return scene;
}

Json clearTitle(float y, float size) {
    // As tall as its line, so that the rewards below come close without meeting it.
    Json title = element("ClearText", 0, y, 900, size * 1.25f);
    title["components"] = Json::array({text("Clear!", size)});
    return title;
}

// The round's four cats above the buttons, and the collection's count.
Json clearRewards() {
    Json holder = stretched("Rewards");
    holder["children"] = Json::array();
    Json rewards{{"type", "ClearRewards"},
                 {"imgLoad", "/Canvas/Rewards/ImageLoader"},
                 {"cards", Json::array()},
                 {"countText", "/Canvas/Rewards/Count"},
                 {"setText", "/Canvas/Rewards/SetLine"},
                 {"book", "/CatBook"}};
    for (int k = 0; k < 4; ++k) {
        std::string name = "Found" + std::to_string(k);
        Json card = element(name, -330.0f + 220.0f * static_cast<float>(k), 190, 170, 170);
        card["components"] =
            Json::array({{{"type", "Image"}, {"sprite", nullptr}, {"raycastTarget", false}}});
        card["children"] = Json::array({newBadge(62)});
        holder["children"].push_back(card);
        rewards["cards"].push_back("/Canvas/Rewards/" + name);
    }
    Json count = element("Count", 0, 62, 700, 50);
    count["components"] = Json::array({text("", 44)});
    // How many are new, and the played place's set they move forward.
    Json setLine = element("SetLine", 0, 12, 900, 40);
    setLine["components"] = Json::array({text("", 34)});
    Json loader = element("ImageLoader", 0, 0, 0, 0);
    loader["components"] = Json::array({{{"type", "ImageLoader"}}});
    holder["children"].push_back(count);
    holder["children"].push_back(setLine);
    holder["children"].push_back(loader);
    holder["components"] = Json::array({rewards});
    return holder;
}

Json clearScene() {
    // Tablets show more of the picture around the title, so it sits higher and smaller.
    // Party cats above the title and in the lower corners, drawn as UI art; a
    // tablet's canvas is wider and, with two banners, lower, so there the
    // cats are smaller and the title sits lower and smaller.
    auto party = [](float width, float title, float titleSize) {
        Json row = pinned(element("PartyCats", 0, -10, width, width * 280 / 1040), 0.5f, 1);
        row["components"] = Json::array({image("UI/clear_cats_row", false)});
        return Json::array({row, clearTitle(title, titleSize)});
    };
    Json title = deviceLayouts("Title", party(1040, 400, 160), party(880, 385, 140));
    Json corners = Json::array();
    for (auto [side, ax, x] : {std::tuple{"left", 0.0f, 20.0f}, {"right", 1.0f, -20.0f}}) {
        corners.push_back(pinned(element(std::string("cat_") + side, x, 20, 220, 220), ax, 0));
        corners.back()["components"] =
            Json::array({image(std::string("UI/clear_cat_") + side, false)});
    }
    Json scene =
        sceneFile(Json::array({background("UI/clear_background"), corners[0], corners[1], title,
                               // Low enough that the set's line above it stays clear of it.
                               button("NextButton", 0, -125, 520, 180, "MoveStage",
                                      "MoveRandomStage", "UI/button_play", "Next"),
                               button("AlbumButton", 0, -360, 520, 160, "MoveAlbum",
                                      "MoveAlbumNewPage", "UI/button", "Album"),
                               button("HomeButton", 0, -600, 520, 160, "MoveHome", "MoveHomePage",
                                      "UI/button_home", "Home"),
                               clearRewards()}),
                  true);
    scene["objects"].push_back(backKey(Json::array()));
    scene["objects"].push_back(catBook(false));
    addAds(scene, true);
    return scene;
}

// The picture's own layers sit over the part of the screen under the question bar.
constexpr float kSceneY = -120;
constexpr float kSceneH = 1500;
// The picture's layers stand in a view the player zooms and pans.
constexpr const char* kPicture = "/Canvas/ZoomView/Picture";

Json tintOf(const Tint& t) {
    return Json::array({t.r, t.g, t.b, 1});
}

// The picture with its wings, as wide as a 3:4 screen.
constexpr float kWideWidth = kWidth + 2 * kWingWidth;

// Props as children of an element centred at `centreX` of the picture.
Json propsOf(const std::vector<PlacedProp>& props, float centreX) {
    using content::assetgen::kProps;
    Json children = Json::array();
    int n = 0;
    for (const PlacedProp& p : props) {
        const auto& info = kProps[static_cast<size_t>(p.prop)];
        Json prop =
            element("prop_" + std::to_string(n++) + "_" + info.name, p.x - centreX, p.y, p.w, p.h);
        Json img = image(std::string("UI/prop_") + info.name, false);
        img["color"] = tintOf(p.tint);
        prop["components"] = Json::array({img});
        children.push_back(prop);
    }
    return children;
}

Json propLayer(const std::string& name, const std::vector<PlacedProp>& props) {
    // As wide as the picture with its wings: a prop standing out past the
    // picture's edge runs on over the wing, and is cut where the wing ends.
    Json layer = element(name, 0, 0, kWideWidth, kHeight);
    layer["components"] = Json::array({{{"type", "RectMask"}}});
    layer["children"] = propsOf(props, 0);
    return layer;
}

// The stage's picture, at the size its cats and props were placed on, in the
// zoom view in the middle of every screen. The background beneath the view
// bleeds the same picture, shaded, to the screen's edges.
Json stagePicture(const std::string& sprite) {
    Json picture = element("Background", 0, 0, kWidth, kHeight);
    picture["components"] = Json::array({image(sprite, false)});
    return picture;
}

// Where the picture runs on past its left or right edge, with the props
// standing there: off in the file, and woken only on a screen wide enough to
// show it (see WidenToScreen), so a phone never asks for its pictures.
Json stageWing(const std::string& name, const std::string& sprite, float side,
               const std::vector<PlacedProp>& props) {
    const float x = side * (kWidth + kWingWidth) / 2;
    Json wing = element(name, x, 0, kWingWidth, kHeight);
    wing["active"] = false;
    wing["components"] = Json::array({image(sprite, false)});
    wing["children"] = propsOf(props, x);
    return wing;
}

// A row as wide as the canvas, hanging from its top: the question bar, and
// the marks over its slots.
Json questionRow(const std::string& name) {
    Json row = pinned(element(name, 0, -50, 0, 220), 0.5f, 1);
    row["rect"]["anchorMin"] = vec(0, 1);
    row["rect"]["anchorMax"] = vec(1, 1);
    return row;
}

// Four stamps over the question slots, each shown by its FoundMark once its cat has arrived.
Json foundMarks() {
    Json marks = questionRow("Marks");
    marks["components"] = Json::array({{{"type", "SlideIn"}, {"offset", vec(0, 320)}}});
    marks["children"] = Json::array();
    for (int k = 0; k < 4; ++k) {
        const std::string name = "m" + std::to_string(k);
        Json slot = element(name, -330.0f + 220.0f * static_cast<float>(k), 0, 180, 180);
        Json stamp = element("Stamp", 56, -56, 84, 84);
        stamp["active"] = false;
        stamp["components"] = Json::array({image("UI/found_stamp", false)});
        slot["children"] = Json::array({stamp});
        slot["components"] = Json::array({{{"type", "FoundMark"},
                                           {"answer", "/Canvas/SetAnswer"},
                                           {"order", k},
                                           {"mark", "/Canvas/Marks/" + name + "/Stamp"},
                                           {"slot", "/Canvas/Question/q" + std::to_string(k)}}});
        marks["children"].push_back(slot);
    }
    return marks;
}

// A tap on a prop rocks it and sounds as what it is made of.
Json propWobble(int32_t stage) {
    Json clinks = Json::array(), rustles = Json::array(), softs = Json::array();
    for (const char* name : stageTheme(stage).props) {
        switch (propSound(name)) {
            case PropSound::Clink:
                clinks.push_back(name);
                break;
            case PropSound::Rustle:
                rustles.push_back(name);
                break;
            case PropSound::Soft:
                softs.push_back(name);
                break;
            case PropSound::Knock:
                break;
        }
    }
    return {{"type", "PropWobble"},
            {"ripples", "/Canvas/Ripples"},
            {"front", std::string(kPicture) + "/Props"},
            {"behind", std::string(kPicture) + "/Behind"},
            {"clinks", clinks},
            {"rustles", rustles},
            {"softs", softs}};
}

// Taps on the picture that find nothing leave a ripple here.
Json missRipples(int32_t stage) {
    Json ripples = stretched("Ripples");
    Json ring = element("Ripple", 0, 0, 96, 96);
    ring["components"] = Json::array({image("UI/ripple", false)});
    Json holder = element("Template", 0, 0, 0, 0);
    holder["active"] = false;
    holder["children"] = Json::array({ring});
    ripples["children"] = Json::array({holder});
    ripples["components"] = Json::array({{{"type", "MissRipple"},
                                          {"area", std::string(kPicture) + "/Cats"},
                                          {"rippleTemplate", "/Canvas/Ripples/Template/Ripple"}},
                                         propWobble(stage)});
    return ripples;
}

// A burst of misses rests the picture's taps: a veil over it that catches every
// tap, a paw on a card and the seconds left. The stage's buttons stand above it.
Json tapGuard() {
    Json card = element("Card", 0, 20, 760, 680);
    card["components"] = Json::array({image("UI/panel_card", false)});
    Json paw = element("Paw", 0, 190, 240, 240);
    paw["components"] = Json::array({image("UI/rest_paw", false)});
    Json title = element("Title", 0, -10, 700, 110);
    title["components"] = Json::array({text("Easy, paws!", 72)});
    Json why = element("Why", 0, -105, 700, 70);
    why["components"] = Json::array({text("So many taps! Look first.", 44)});
    Json count = element("Countdown", 0, -200, 700, 80);
    count["components"] = Json::array({text("Look again in 4", 52)});
    Json cover = stretched("Cover", -kDimBleed);
    cover["active"] = false;
    cover["components"] = Json::array({image("UI/dim")});
    cover["children"] = Json::array({card, paw, title, why, count});
    Json guard = stretched("TapGuard");
    guard["children"] = Json::array({cover});
    guard["components"] = Json::array({{{"type", "TapGuard"},
                                        {"ripples", "/Canvas/Ripples"},
                                        {"cover", "/Canvas/TapGuard/Cover"},
                                        {"countdown", "/Canvas/TapGuard/Cover/Countdown"}}});
    return guard;
}

// The stage's picture, in a view that the player zooms and pans; whatever
// flies out of it (a find on its way to the question bar) moves to "Found",
// above the bar.
Json zoomView(Json layers) {
    // As wide as the view, so that its width over the view's stays the zoom
    // when the view widens; what it holds stays centred.
    Json picture = element("Picture", 0, 0, 0, kHeight);
    picture["rect"]["anchorMin"] = vec(0, 0.5f);
    picture["rect"]["anchorMax"] = vec(1, 0.5f);
    picture["children"] = std::move(layers);
    Json view = element("ZoomView", 0, 0, kWidth, kHeight);
    // An image without a picture catches the presses that land on no cat.
    // On a screen wider than the picture, the view widens over its wings.
    view["components"] =
        Json::array({{{"type", "Image"}, {"sprite", nullptr}},
                     {{"type", "RectMask"}},
                     {{"type", "ZoomView"}, {"content", kPicture}, {"lifted", "/Canvas/Found"}},
                     {{"type", "WidenToScreen"},
                      {"maxWidth", kWideWidth},
                      {"wings", Json::array({std::string(kPicture) + "/WingLeft",
                                             std::string(kPicture) + "/WingRight"})}}});
    view["children"] = Json::array({picture});
    return view;
}

// The hint: its ring over the picture, and its button with the filling ring of its rest.
Json hintRing() {
    Json ring = element("HintRing", 0, 0, 256, 256);
    ring["components"] = Json::array({image("UI/hint_ring", false)});
    return ring;
}

Json hintButton() {
    Json b = element("HintButton", 440, 610, 140, 140);
    b["components"] =
        Json::array({image("UI/button_hint"),
                     {{"type", "Button"},
                      {"shortcut", "h"},
                      {"onClick", Json::array({call("/Canvas/HintButton", "Hint", "ShowHint")})}},
                     {{"type", "Hint"},
                      {"answer", "/Canvas/SetAnswer"},
                      {"ring", "/Canvas/HintRing"},
                      {"fill", "/Canvas/HintButton/Fill"},
                      {"view", "/Canvas/ZoomView"}}});
    Json fill = element("Fill", 0, 0, 140, 140);
    fill["components"] = Json::array({image("UI/hint_fill_0", false)});
    b["children"] = Json::array({fill});
    return b;
}

// The stage's pause: its button beside the home button, and the panel it opens
// over the stopped stage (resume, the settings, where the buttons stand, home).
constexpr const char* kPausePath = "/Canvas/PauseButton";

Json pauseButton() {
    Json b = pinned(
        button("PauseButton", 240, -285, 200, 122, "PauseGame", "Pause", "UI/button", "Pause"), 0,
        1);
    b["components"][2]["panel"] = "/Canvas/PausePanel";
    b["children"][0]["components"][0]["fontSize"] = 36;
    return b;
}

Json pausePanel() {
    const std::string path = "/Canvas/PausePanel";
    Json resume = button("ResumeButton", 0, 190, 560, 120, "PauseGame", "Resume", "UI/button_play",
                         "Resume", path);
    resume["components"][1]["onClick"][0]["target"] = kPausePath;
    resume["components"].erase(2);
    Json choice = button("StageButtonsChoice", 0, -90, 640, 120, "StageButtonsChoice", "Next",
                         "UI/button", "Buttons: top", path);
    choice["components"][2]["label"] = path + "/StageButtonsChoice/Label";
    choice["children"][0]["components"][0]["fontSize"] = 44;
    // Off, a burst of misses rests the stage's taps for a few seconds.
    Json relaxed = button("RelaxedChoice", 0, -230, 640, 120, "RelaxedChoice", "Flip", "UI/button",
                          "Relaxed: off", path);
    relaxed["components"][2]["label"] = path + "/RelaxedChoice/Label";
    relaxed["components"][2]["guard"] = "/Canvas/TapGuard";
    relaxed["children"][0]["components"][0]["fontSize"] = 44;
    return panel("PausePanel", "Paused", 355, -30, 960,
                 Json::array({resume,
                              panelButton("PauseSettingsButton", 0, 50, 560, 120, "OpenPanel",
                                          "Open", "Settings", "/Canvas/SettingsPanel", path),
                              choice, relaxed,
                              button("PauseHomeButton", 0, -370, 560, 120, "MoveHome",
                                     "MoveHomePage", "UI/button_home", "Home", path)}));
}

// A tip on a ribbon that takes no tap: every tap goes through to the stage.
Json tip(const std::string& name, float x, float y, const std::string& line) {
    Json t = element(name, x, y, 820, 120);
    t["active"] = false;
    t["components"] = Json::array({image("UI/panel_ribbon", false), text(line, 48)});
    return t;
}

// The tips that teach the stage, each shown once: the cats to find, under the
// question bar's buttons; that they are tapped in the picture; how to zoom.
Json stageTips() {
    Json tips = stretched("Tips");
    tips["children"] =
        Json::array({pinned(tip("FindTip", 0, -450, "Find these four cats"), 0.5f, 1),
                     tip("TapTip", 0, 200, "Tap each one in the picture"),
                     tip("ZoomTip", 0, -100, "Pinch to zoom in")});
    tips["components"] = Json::array({{{"type", "StageTips"},
                                       {"answer", "/Canvas/SetAnswer"},
                                       {"hint", "/Canvas/HintButton"},
                                       {"view", "/Canvas/ZoomView"},
                                       {"findTip", "/Canvas/Tips/FindTip"},
                                       {"tapTip", "/Canvas/Tips/TapTip"},
                                       {"zoomTip", "/Canvas/Tips/ZoomTip"}}});
    return tips;
}

// Stands a stage's button where the player wants the buttons: top or bottom.
Json placed(Json button, float bottomY) {
    button["components"].push_back({{"type", "StageButtonPlace"}, {"bottomY", bottomY}});
    return button;
}

Json stageScene(int32_t stage, const Composition& c) {
    Json cats = element("Cats", 0, kSceneY, kWidth, kSceneH);
    cats["children"] = Json::array();
    bool frontDrawn = false;
    for (const PlacedCat& pc : c.cats) {
        // What stands in front of the cats in the picture's openings: over them,
        // under the rest, and letting every tap through.
        if (!pc.inOpening && !frontDrawn && c.cats.front().inOpening) {
            Json front = element("Front", 0, -kSceneY, kWidth, kHeight);
            front["components"] =
                Json::array({image("UI/stage_front_" + std::to_string(stage), false)});
            cats["children"].push_back(front);
            frontDrawn = true;
        }
        Json cat =
            element("neko_" + std::to_string(pc.id), pc.x, pc.y - kSceneY, kCatSize, kCatSize);
        cat["scale"] = Json::array({pc.scale, pc.scale, 1});
        if (pc.rotation != 0) {
            cat["rotation"] = pc.rotation;
        }
        Json img = image("Image/cat/" + std::to_string(pc.id));
        img["color"] = tintOf(pc.tint);
        cat["components"] = Json::array({img, {{"type", "Button"}}});
        cats["children"].push_back(cat);
    }

    // The bar hangs from the top of the canvas across its width, on every
    // screen's shape; it slides in while the cats are not yet listening, and
    // found cats fly over it. It takes the taps that land on it, so that none
    // finds a cat zoomed in under it.
    Json question = questionRow("Question");
    question["components"] =
        Json::array({image("UI/question_bar"), {{"type", "SlideIn"}, {"offset", vec(0, 320)}}});
    question["children"] = Json::array();
    for (int k = 0; k < 4; ++k) {
        Json slot =
            element("q" + std::to_string(k), -330.0f + 220.0f * static_cast<float>(k), 0, 180, 180);
        // As large as a found cat at its arrival scale, so that it lands exactly on its picture.
        using game::kPhoneArrivalScale, game::kTabletArrivalScale;
        slot["components"] = Json::array(
            {{{"type", "Image"}, {"sprite", nullptr}, {"raycastTarget", false}},
             {{"type", "SizeByDevice"},
              {"phone", vec(kCatSize * kPhoneArrivalScale.x, kCatSize * kPhoneArrivalScale.y)},
              {"tablet",
               vec(kCatSize * kTabletArrivalScale.x, kCatSize * kTabletArrivalScale.y)}}});
        slot["children"] =
            Json::array({particles("Effect", 0, 0, "UI/particle_star", 16, false), newBadge(75)});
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
    Json setAnswer{{"type", "SetAnswer"}, {"parentObject", std::string(kPicture) + "/Cats"}};
    for (int k = 0; k < 4; ++k) {
        std::string q = "/Canvas/Question/q" + std::to_string(k);
        setAnswer["q" + std::to_string(k)] = q;
        setAnswer["p" + std::to_string(k)] = q + "/Effect";
    }
    setAnswer["clear"] = "/Canvas/ClearEffect";
    answer["components"] = Json::array({setAnswer});
    Json found = element("Found", 0, 0, kWidth, kHeight);
    const std::string picture = "UI/stage_background_" + std::to_string(stage);
    // The home button below the bar's left end, the hint button below its right end.
    Json hint = hintButton();
    hint["rect"]["anchoredPosition"] = vec(-30, -280);
    Json homeButton = pinned(button("HomeButton", 20, -285, 200, 122, "MoveHome", "MoveHomePage",
                                    "UI/button_home", "Home"),
                             0, 1);
    // A margin either side of the word inside the pill.
    homeButton["children"][0]["components"][0]["fontSize"] = 36;
    hint = pinned(hint, 1, 1);
    // What screens that show the stage read of it: its place and how hard it hides.
    const Theme& theme = stageTheme(stage);
    Json info = element("StageInfo", 0, 0, 0, 0);
    info["components"] = Json::array({{{"type", "StageInfo"},
                                       {"place", theme.title},
                                       {"difficulty", difficultyName(theme.difficulty)}}});
    // At the bottom, the buttons' middles line up as they do at the top. The
    // tap guard comes after the tips, so that a rest's cover hides any tip.
    return sceneFile(Json::array(
        {background(picture, 0.8f),
         zoomView(Json::array({stagePicture(picture),
                               stageWing("WingLeft", picture + "_left", -1, c.wingLeft),
                               stageWing("WingRight", picture + "_right", 1, c.wingRight),
                               propLayer("Behind", c.behind), cats, propLayer("Props", c.front)})),
         hintRing(),
         question,
         found,
         foundMarks(),
         missRipples(stage),
         stageTips(),
         tapGuard(),
         loader,
         randomCat,
         answer,
         particles("ClearEffect", 0, 0, "UI/particle_heart", 60, false),
         placed(homeButton, 55),
         placed(pauseButton(), 55),
         placed(hint, 40),
         pausePanel(),
         settingsPanel(true),
         resetConfirm(),
         info}));
}

Composition composition(int32_t stage) {
    const std::span<const int32_t> list = game::CatStageConst::row(stage);
    std::vector<int32_t> ids;
    std::set<int32_t> seen;
    for (int32_t id : list) {
        if (seen.insert(id).second) {
            ids.push_back(id);
        }
    }
    return composeStage(stage, ids);
}

// One line per stage: how well its cats hide, as the composer measured them.
void report(int32_t stage, const Composition& c) {
    int hidden = 0, blended = 0, cut = 0, side = 0, peeking = 0, matched = 0, inScene = 0;
    float least = 1, leastFace = 1, small = 1e9f, large = 0;
    for (const PlacedCat& pc : c.cats) {
        hidden += pc.covered >= 0.2f ? 1 : 0;
        blended += pc.blended ? 1 : 0;
        cut += pc.cut ? 1 : 0;
        side += pc.side ? 1 : 0;
        peeking += pc.peeking ? 1 : 0;
        inScene += pc.inOpening ? 1 : 0;
        matched += pc.matched ? 1 : 0;
        least = std::min(least, 1 - pc.covered);
        leastFace = std::min(leastFace, pc.faceVisible);
        small = std::min(small, pc.scale * pc.scale);
        large = std::max(large, pc.scale * pc.scale);
    }
    std::printf(
        "wh_scenegen: Stage%d %s (hardness %.2f) cats %zu hidden %d blended %d cut %d side %d "
        "peeking %d (from the scene %d) matched %d least visible "
        "%.0f%% least face %.0f%% size ratio %.2f props %zu\n",
        stage, difficultyName(stageTheme(stage).difficulty), c.hardness, c.cats.size(), hidden,
        blended, cut, side, peeking, inScene, matched, least * 100, leastFace * 100, large / small,
        c.behind.size() + c.front.size());
}

bool write(const std::filesystem::path& dir, const std::string& name, Json scene) {
    addSounds(scene, name);  // every screen answers its buttons, panels and finds
    addTapEffect(scene);     // and a touch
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
              write(dir, game::kClearScene, clearScene()) &&
              write(dir, game::kPlacesScene, placesScene());
    try {
        for (int32_t stage = 1; ok && stage <= game::kStageCount; ++stage) {
            const Composition c = composition(stage);
            report(stage, c);
            Json scene = stageScene(stage, c);
            // Back closes the stage's panels, the topmost first, and with none open pauses.
            Json back = backKey(Json::array(
                {"/Canvas/ResetConfirm", "/Canvas/SettingsPanel", "/Canvas/PausePanel"}));
            back["components"][0]["pausePanel"] = "/Canvas/PausePanel";
            scene["objects"].push_back(std::move(back));
            ok = write(dir, game::stageSceneName(stage), std::move(scene));
        }
    } catch (const std::exception& e) {
        std::cerr << "wh_scenegen: " << e.what() << '\n';
        return 1;
    }
    return ok ? 0 : 1;
}
