#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class PlatformKind { Android, IOS, Other };

// Who the game runs on: the device model string and the operating system.
struct DeviceInfo {
    std::string model = "Desktop";
    PlatformKind platform = PlatformKind::Other;
};

// Edges of the screen that the system keeps for itself (a notch, a camera
// island, a home indicator), in screen pixels.
struct SafeInsets {
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;
    friend bool operator==(const SafeInsets&, const SafeInsets&) = default;
};

std::string_view toString(PlatformKind kind);
// "android", "ios" or "other"; anything else gives nothing.
[[nodiscard]] std::optional<PlatformKind> parsePlatformKind(std::string_view text);

}  // namespace platform
