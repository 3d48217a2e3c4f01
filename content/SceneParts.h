#pragma once

// Building blocks of scene files: UI elements on the 1080 x 1920 canvas,
// pictures, texts, buttons and effects.

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

namespace content {

using Json = nlohmann::ordered_json;

inline constexpr float kWidth = 1080;
inline constexpr float kHeight = 1920;

inline Json vec(float x, float y) {
    return Json::array({x, y});
}

// A UI element centred at (x, y) of the canvas, w by h units.
inline Json element(const std::string& name, float x, float y, float w, float h) {
    return Json{{"name", name},
                {"rect", {{"anchoredPosition", vec(x, y)}, {"sizeDelta", vec(w, h)}}}};
}

// Pins an element by one point of its own to the same point of its parent:
// (0, 1) is the top left corner, (0.5, 1) the middle of the top edge.
inline Json pinned(Json el, float ax, float ay) {
    el["rect"]["anchorMin"] = vec(ax, ay);
    el["rect"]["anchorMax"] = vec(ax, ay);
    el["rect"]["pivot"] = vec(ax, ay);
    return el;
}

// An element that covers its parent, less `inset` units at every edge.
inline Json stretched(const std::string& name, float inset = 0) {
    return Json{{"name", name},
                {"rect",
                 {{"anchorMin", vec(0, 0)},
                  {"anchorMax", vec(1, 1)},
                  {"sizeDelta", vec(-2 * inset, -2 * inset)}}}};
}

inline Json image(const std::string& sprite, bool raycast = true) {
    Json j{{"type", "Image"}, {"sprite", sprite}};
    if (!raycast) {
        j["raycastTarget"] = false;
    }
    return j;
}

inline Json text(const std::string& value, float size) {
    return Json{{"type", "Text"}, {"text", value}, {"fontSize", size}};
}

// A button that calls `component.method` on itself.
// A call of `component.method` on the object at `target`, for a button's onClick.
inline Json call(const std::string& target, const std::string& component,
                 const std::string& method) {
    return Json{{"target", target}, {"component", component}, {"method", method}};
}

// A button that calls `component.method` on itself; `parentPath` is where it stands.
inline Json button(const std::string& name, float x, float y, float w, float h,
                   const std::string& component, const std::string& method,
                   const std::string& sprite, const std::string& label,
                   const std::string& parentPath = "/Canvas") {
    Json b = element(name, x, y, w, h);
    std::string path = parentPath + "/" + name;
    b["components"] = Json::array(
        {image(sprite),
         {{"type", "Button"},
          {"onClick",
           Json::array({{{"target", path}, {"component", component}, {"method", method}}})}},
         {{"type", component}}});
    b["children"] = Json::array({element("Label", 0, 0, w, h)});
    // The label fits its button: at most half its height, and its width with a margin
    // (a bold glyph is about three quarters of the font size wide).
    float fit = w * 0.8f / (0.75f * static_cast<float>(std::max<size_t>(label.size(), 1)));
    b["children"][0]["components"] = Json::array({text(label, std::min({56.0f, h * 0.5f, fit}))});
    return b;
}

inline Json camera() {
    return Json{
        {"name", "Main Camera"},
        {"position", Json::array({0, 0, -10})},
        {"components", Json::array({{{"type", "Camera"}, {"viewSize", vec(kWidth, kHeight)}}})}};
}

// The canvas takes the part of the screen that UI may use (see SafeZone); on
// screens with banners, their zones are kept free.
inline Json canvas(Json children, bool withBanners) {
    Json c = element("Canvas", 0, 0, kWidth, kHeight);
    c["components"] = Json::array(
        {{{"type", "SafeZone"}, {"topBanner", withBanners}, {"bottomBanner", withBanners}}});
    c["children"] = std::move(children);
    return c;
}

// A 9:16 picture that covers the whole screen, cropped on the long side, at
// `shade` of its brightness.
inline Json background(const std::string& sprite, float shade = 1) {
    Json bg = element("Background", 0, 0, kWidth, kHeight);
    Json img = image(sprite, false);
    if (shade != 1) {
        img["color"] = Json::array({shade, shade, shade, 1});
    }
    bg["components"] = Json::array({img, {{"type", "CoverScreen"}}});
    return bg;
}

inline Json sceneFile(Json canvasChildren, bool withBanners = false) {
    return Json{
        {"objects", Json::array({camera(), canvas(std::move(canvasChildren), withBanners)})}};
}

// The music player; the first scene that opens carries it, and it survives every load.
inline Json musicPlayer() {
    return Json{{"name", "BGMPlayer"},
                {"components", Json::array({{{"type", "AudioSource"}}, {{"type", "BGMPlayer"}}})}};
}

inline Json particles(const std::string& name, float x, float y, const std::string& sprite,
                      int count, bool playOnCreate) {
    Json p = element(name, x, y, 10, 10);
    Json effect{{"type", "ParticleEffect"}, {"sprite", sprite}, {"count", count}};
    if (playOnCreate) {
        effect["playOnCreate"] = true;
    }
    p["components"] = Json::array({effect});
    return p;
}

}  // namespace content
