/*
 * Works out a device in three passes, each overriding the one before: the user agent, then the
 * address's device name with the system it implies, then the address's platform.
 */
#include "backends/web/BrowserDevice.h"

#include <string_view>

namespace web {

namespace {

bool has(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Phones in portrait are narrower than this; tablets are not.
constexpr double kTabletShortSide = 600;

platform::DeviceInfo fromUserAgent(const BrowserFacts& f) {
    const std::string& ua = f.userAgent;
    // A "Macintosh" with 5 touch points is taken for an iPad, one with 0 is not.
    if (has(ua, "iPad") || (has(ua, "Macintosh") && f.maxTouchPoints > 1)) {
        return {"iPad", platform::PlatformKind::IOS};
    }
    if (has(ua, "iPhone") || has(ua, "iPod")) {
        return {"iPhone", platform::PlatformKind::IOS};
    }
    if (has(ua, "Android")) {
        // "Mobile" with a short side of 412 is a phone; at 600, or without "Mobile", it is a
        // tablet.
        bool tablet = !has(ua, "Mobile") || f.shortSide >= kTabletShortSide;
        return {tablet ? "Android Tablet" : "Android", platform::PlatformKind::Android};
    }
    return {};
}

std::optional<platform::PlatformKind> impliedBy(std::string_view model) {
    if (has(model, "iPad") || has(model, "iPhone") || has(model, "iPod")) {
        return platform::PlatformKind::IOS;
    }
    if (has(model, "Android")) {
        return platform::PlatformKind::Android;
    }
    // A name that implies no system leaves the browser's in place.
    return std::nullopt;
}

}  // namespace

BrowserDevice browserDevice(const BrowserFacts& facts) {
    BrowserDevice out{fromUserAgent(facts), {}};
    if (facts.deviceParam && !facts.deviceParam->empty()) {
        out.device.model = *facts.deviceParam;
        if (auto kind = impliedBy(out.device.model)) {
            out.device.platform = *kind;
        }
    }
    // Comes last, so device=iPad with platform=android keeps the model but ends as Android.
    if (facts.platformParam) {
        if (auto kind = platform::parsePlatformKind(*facts.platformParam)) {
            out.device.platform = *kind;
        } else {
            out.warning = "the address's platform=" + *facts.platformParam +
                          " is not android, ios or other; going by the browser";
        }
    }
    return out;
}

}  // namespace web
