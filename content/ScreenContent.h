#pragma once

// Screen adaptation and touch effects as scene content: the tap effect that
// every screen carries, the pulse of a button, and a phone/tablet layout pair.

#include <string>
#include <utility>

#include "content/SceneParts.h"

namespace content {

// The tap effect, a root object. Its TapParticle copies "Spark" to the top
// level of the scene at each new touch. The template waits under an inactive
// holder, so it is never created and never plays; a copy takes the template's
// own active flag, which is on, so it is created at once and plays itself.
// Its particles fade well before the copy is destroyed.
inline Json tapEffect() {
    Json spark{{"name", "Spark"},
               {"components", Json::array({{{"type", "ParticleEffect"},
                                            {"sprite", "UI/particle_star"},
                                            {"count", 10},
                                            {"duration", 0.5},
                                            {"speed", 300},
                                            {"size", 28},
                                            {"playOnCreate", true}}})}};
    Json holder{{"name", "Template"}, {"active", false}, {"children", Json::array({spark})}};
    return Json{{"name", "TapEffect"},
                {"components", Json::array({{{"type", "TapParticle"},
                                             {"effectTemplate", "/TapEffect/Template/Spark"},
                                             {"deleteTime", 1.0}}})},
                {"children", Json::array({holder})}};
}

// Adds the tap effect to a scene file made by sceneFile().
inline void addTapEffect(Json& scene) {
    scene["objects"].push_back(tapEffect());
}

// A root object that makes the button at `buttonPath` pulse.
inline Json pulse(const std::string& name, const std::string& buttonPath) {
    return Json{{"name", name},
                {"components", Json::array({{{"type", "ScaleButton"}, {"button", buttonPath}}})}};
}

// The home screen's play button pulses.
inline Json playButtonPulse() {
    return pulse("PlayButtonPulse", "/Canvas/PlayButton");
}

// The path of one root ("Phone" or "Tablet") of deviceLayouts(name, ...); pass
// it as the parentPath of buttons inside that layout.
inline std::string layoutPath(const std::string& name, const std::string& root) {
    return "/Canvas/" + name + "/" + root;
}

// Two alternative arrangements of one part of a screen, as an element named
// `name` directly on the canvas: full-canvas roots "Phone" and "Tablet" with the
// given children, and a SwitchDevice that keeps exactly one of them on. The
// tablet root is off in the file, so on phones nothing in it ever wakes up.
inline Json deviceLayouts(const std::string& name, Json phoneChildren, Json tabletChildren) {
    auto root = [](const std::string& which, Json children, bool active) {
        Json r = stretched(which);
        if (!active) {
            r["active"] = false;
        }
        r["children"] = std::move(children);
        return r;
    };
    Json holder = stretched(name);
    holder["components"] = Json::array({{{"type", "SwitchDevice"},
                                         {"Phone", layoutPath(name, "Phone")},
                                         {"Tablet", layoutPath(name, "Tablet")}}});
    holder["children"] = Json::array({root("Phone", std::move(phoneChildren), true),
                                      root("Tablet", std::move(tabletChildren), false)});
    return holder;
}

}  // namespace content
