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

std::string_view toString(PlatformKind kind);
// "android", "ios" or "other"; anything else gives nothing.
[[nodiscard]] std::optional<PlatformKind> parsePlatformKind(std::string_view text);

}  // namespace platform
