#pragma once

// The ad carriers of a screen: the top banner, the bottom banner (which loads
// on tablets only) and, where asked, the interstitial. They draw nothing of
// their own, so they stand as a root object beside the canvas. Beside them
// stands the ad consent form, on a canvas of its own drawn over the screen's.

#include "content/SceneParts.h"

namespace content {

inline constexpr const char* kConsentPath = "/Consent";

// The consent form, hidden until the ads facade wants an answer: a full-screen
// panel that takes every tap, a plain question, and two buttons of one size,
// sprite and type size side by side, so that neither answer is the easy one.
inline Json consentForm() {
    const std::string form = std::string(kConsentPath) + "/Form";
    Json title = element("Title", 0, 420, 900, 140);
    title["components"] = Json::array({text("Your privacy", 72)});
    Json body = element("Body", 0, 120, 900, 420);
    body["components"] = Json::array(
        {text("The ads in this game pay for it. Should they be chosen by what the ad network "
              "knows of you (personalized), or only by this game (non-personalized)? You can "
              "change this at any time under Settings, Privacy choices.",
              44)});
    auto choice = [&](const std::string& name, float x, const std::string& method,
                      const std::string& label) {
        Json b = button(name, x, -260, 440, 170, "ConsentForm", method, "UI/button", label, form);
        // The form's component, on the root, answers; the button itself carries none.
        b["components"][1]["onClick"][0]["target"] = kConsentPath;
        b["components"].erase(2);
        // Small enough that the longer answer stands clear of the pill's round ends.
        b["children"][0]["components"][0]["fontSize"] = 36;
        return b;
    };
    Json panel = stretched("Form");
    panel["active"] = false;
    panel["components"] = Json::array(
        {{{"type", "Image"}, {"sprite", "UI/panel"}, {"color", Json::array({1, 1, 1, 1})}},
         {{"type", "Modal"}}});
    panel["children"] =
        Json::array({title, body, choice("AgreeButton", -235, "Agree", "Personalized"),
                     choice("DeclineButton", 235, "Decline", "Non-personalized")});
    Json root = element("Consent", 0, 0, kWidth, kHeight);
    root["components"] =
        Json::array({{{"type", "SafeZone"}}, {{"type", "ConsentForm"}, {"form", form}}});
    root["children"] = Json::array({panel});
    return root;
}

// Objects to append to a scene file's "objects". The interstitial belongs on
// the clear screen only: never on the first screen of a launch.
inline Json adObjects(bool withInterstitial) {
    Json components = Json::array({{{"type", "LargeBanner"}}, {{"type", "GoogleAdmob"}}});
    if (withInterstitial) {
        components.push_back({{"type", "Inter"}});
    }
    return Json::array(
        {Json{{"name", "Ads"}, {"components", std::move(components)}}, consentForm()});
}

}  // namespace content
