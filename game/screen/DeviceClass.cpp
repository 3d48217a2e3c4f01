/*
 * An empty or unrecognised model string fails both searches and so counts as no tablet.
 */
#include "game/screen/DeviceClass.h"

namespace game {

bool IsTablet(std::string_view deviceModel) {
    if (deviceModel.find("iPad") != std::string_view::npos) {
        return true;
    }
    return deviceModel.find("Android Tablet") != std::string_view::npos;
}

}  // namespace game
