#pragma once

// The web backend as the page's entry point sees it. Nothing of the browser shows here.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backends/web/BrowserDevice.h"
#include "platform/Ads.h"
#include "platform/ComponentRegistry.h"
#include "platform/Device.h"
#include "platform/PersistentStore.h"

namespace web {

// The game to run in the page.
struct GameSetup {
    // Where the scene files lie in the page's file system, and where the
    // pictures and sounds lie on the server, relative to the page.
    std::filesystem::path assetsRoot = "assets";
    platform::DeviceInfo device;
    // Fills the runtime's registry, in a start step of its own: registering
    // every component takes a while on a slow phone.
    std::function<void(platform::ComponentRegistry&)> registerComponents;
    platform::PersistentStore::Merges storeMerges;  // installed on the store as it starts
    std::string firstScene;
    platform::AdsSdk* ads = nullptr;             // none: no ad is ever filled
    platform::AdsDisplay* adsDisplay = nullptr;  // an SDK that the page draws for
    // Runs before each frame step, e.g. to let the ad SDK deliver.
    std::function<void()> everyFrame;
    std::string startWarning;  // logged once the game's log is there; empty: none
};

// The value of a parameter of the page's address ("?device=iPad8,1").
std::optional<std::string> pageParameter(const std::string& name);

// The device as the browser and the address's parameters tell it.
BrowserDevice pageDevice();

// Starts the game in the page and returns; from then on the page's frames
// drive it. The saved game lives in the page's storage: it is read at the
// start and written whenever the game saves and when the page is hidden.
void start(GameSetup setup);

}  // namespace web
