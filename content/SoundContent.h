#pragma once

// The sounds of a screen as scene content: one UiSounds object that hears the
// scene's buttons, panels and effects, found in the finished scene file by
// what they are, and on the home screen its ambience.

#include <functional>
#include <set>
#include <string>

#include "content/SceneParts.h"
#include "game/stage/SceneNames.h"

namespace content {

inline bool hasComponent(const Json& object, const std::string& type) {
    for (const Json& c : object.value("components", Json::array())) {
        if (c.value("type", "") == type) {
            return true;
        }
    }
    return false;
}

// Adds the screen's sounds to the scene file `scene`, named `name`. Buttons
// tap, but for those whose own sound is the panel they open or close, the
// hint they show, or a hidden cat's meow. The panels are what the panel
// buttons and the Back key open and close; a stage's finds are the effects on
// its question slots, its set done the clear effect; the album's banner for a
// set found whole cheers.
inline void addSounds(Json& scene, const std::string& name) {
    Json buttons = Json::array(), finds = Json::array(), cheers = Json::array();
    std::set<std::string> panels;
    std::string setDone, hintRing;
    std::function<void(const Json&, const std::string&)> visit = [&](const Json& o,
                                                                     const std::string& parent) {
        const std::string path = parent + "/" + o.value("name", "");
        const bool quiet = hasComponent(o, "OpenPanel") || hasComponent(o, "ClosePanel") ||
                           hasComponent(o, "CloseKakudai") || hasComponent(o, "Kakudai") ||
                           hasComponent(o, "Hint") || o.value("name", "").starts_with("neko_");
        if (hasComponent(o, "Button") && !quiet) {
            buttons.push_back(path);
        }
        for (const Json& c : o.value("components", Json::array())) {
            const std::string type = c.value("type", "");
            if ((type == "OpenPanel" || type == "ClosePanel") && c.contains("panel")) {
                panels.insert(c["panel"].get<std::string>());
            }
            if (type == "BackKey") {
                for (const Json& p : c.value("panels", Json::array())) {
                    panels.insert(p.get<std::string>());
                }
            }
        }
        if (hasComponent(o, "ParticleEffect") && parent.starts_with("/Canvas/Question/")) {
            finds.push_back(path);
        }
        if (path == "/Canvas/ClearEffect") {
            setDone = path;
        }
        if (path == "/Canvas/HintRing") {
            hintRing = path;
        }
        if (path == "/Canvas/Celebration") {
            cheers.push_back(path);
        }
        for (const Json& child : o.value("children", Json::array())) {
            visit(child, path);
        }
    };
    for (const Json& o : scene["objects"]) {
        visit(o, "");
    }
    Json sounds{{"type", "UiSounds"}, {"buttons", buttons}, {"panels", Json(panels)}};
    if (!finds.empty()) {
        sounds["finds"] = finds;
    }
    if (!setDone.empty()) {
        sounds["setDone"] = setDone;
    }
    if (!hintRing.empty()) {
        sounds["hintRing"] = hintRing;
    }
    if (!cheers.empty()) {
        sounds["cheers"] = cheers;
    }
    if (name == game::kClearScene) {
        sounds["opening"] = "Sounds/fanfare";
    }
    scene["objects"].push_back(Json{{"name", "UiSounds"}, {"components", Json::array({sounds})}});
    if (name == game::kTopScene) {
        scene["objects"].push_back(Json{{"name", "HomeAmbience"},
                                        {"components", Json::array({{{"type", "HomeAmbience"}}})}});
    }
}

}  // namespace content
