#pragma once

#include <string_view>

#include "platform/Device.h"

namespace game {

// Whether the device counts as a tablet: its model string contains "iPad"
// (tested first) or else "Android Tablet", both case-sensitive.
bool IsTablet(std::string_view deviceModel);
inline bool IsTablet(const platform::DeviceInfo& device) {
    return IsTablet(device.model);
}

}  // namespace game
