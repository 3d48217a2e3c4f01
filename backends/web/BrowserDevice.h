#pragma once

#include <optional>
#include <string>

#include "platform/Device.h"

namespace web {

// What a page can tell about the device it runs on.
struct BrowserFacts {
    std::string userAgent;
    double shortSide = 0;  // the screen's shorter side in CSS pixels
    int maxTouchPoints = 0;
    std::optional<std::string> deviceParam;    // the page address's "device", if any
    std::optional<std::string> platformParam;  // and its "platform"
};

struct BrowserDevice {
    platform::DeviceInfo device;
    std::string warning;  // a parameter that was ignored, and why; empty if none
};

// The device as the game's layouts know devices: "iPad" for iPads (also those
// that pass for a Mac), "Android Tablet" for Android tablets (no "Mobile" in
// the user agent, or a short side of 600 CSS pixels or more), "Android" and
// "iPhone" for phones, "Desktop" otherwise. The address's parameters win:
// "device" names the model, "platform" (android, ios, other) the system; a
// forced model without a platform brings the system its name implies.
BrowserDevice browserDevice(const BrowserFacts& facts);

}  // namespace web
