#include "game/screen/SafeZone.h"

#include "game/screen/DeviceClass.h"
#include "platform/Ads.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Ui.h"

namespace game {

void SafeZone::describe(platform::ComponentTypeBuilder<SafeZone>& type) {
    type.field("topBanner", &SafeZone::topBanner).field("bottomBanner", &SafeZone::bottomBanner);
}

void SafeZone::fit() {
    platform::Runtime& rt = runtime();
    platform::Vec2 screen = rt.screenSize();
    const platform::Camera* cam = rt.mainCamera();
    float ppu = cam != nullptr ? cam->pixelsPerUnit(screen) : 1;
    platform::SafeInsets px = rt.safeArea();
    // The banners follow the anchored adaptive rule over the screen's width,
    // and stand inside the safe area.
    float banner = static_cast<float>(
        platform::anchoredAdaptiveBannerSize(platform::AdSize::kFullWidth, screen).height);
    // No control stands so close to an ad that a tap meant for it lands on the ad.
    float room = kBannerRoom * ppu;
    if (topBanner) {
        px.top += banner + room;
    }
    if (bottomBanner && IsTablet(rt.device())) {
        px.bottom += banner + room;
    }
    platform::RectData& r = gameObject().rect();
    r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
    r.sizeDelta = {(screen.x - px.left - px.right) / ppu, (screen.y - px.top - px.bottom) / ppu};
    // A root's anchored position is where it stands in the world; the camera
    // looks at the world's origin.
    r.anchoredPosition = {(px.left - px.right) * 0.5f / ppu, (px.bottom - px.top) * 0.5f / ppu};
}

}  // namespace game
