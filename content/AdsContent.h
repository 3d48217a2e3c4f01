#pragma once

// The ad carriers of a screen: the top banner, the bottom banner (which loads
// on tablets only) and, where asked, the interstitial. They draw nothing of
// their own, so they stand as a root object beside the canvas.

#include "content/SceneParts.h"

namespace content {

// Objects to append to a scene file's "objects". The interstitial belongs on
// the clear screen only: never on the first screen of a launch.
inline Json adObjects(bool withInterstitial) {
    Json components = Json::array({{{"type", "LargeBanner"}}, {{"type", "GoogleAdmob"}}});
    if (withInterstitial) {
        components.push_back({{"type", "Inter"}});
    }
    return Json::array({Json{{"name", "Ads"}, {"components", std::move(components)}}});
}

}  // namespace content
