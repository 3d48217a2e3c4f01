/*
 * Maps the platform kind to a lower-case word and back, with the same three words in both
 * directions, so each kind survives a round trip; parsing is exact and case-sensitive.
 */
#include "platform/Device.h"

namespace platform {

std::string_view toString(PlatformKind kind) {
    switch (kind) {
        case PlatformKind::Android:
            return "android";
        case PlatformKind::IOS:
            return "ios";
        case PlatformKind::Other:
            return "other";
    }
    return "other";
}

std::optional<PlatformKind> parsePlatformKind(std::string_view text) {
    if (text == "android") {
        return PlatformKind::Android;
    }
    if (text == "ios") {
        return PlatformKind::IOS;
    }
    if (text == "other") {
        return PlatformKind::Other;
    }
    return std::nullopt;
}

}  // namespace platform
