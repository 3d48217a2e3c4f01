#pragma once

// The window backend as the command line sees it. Nothing of SDL shows here.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/Ads.h"
#include "platform/ComponentRegistry.h"
#include "platform/Device.h"
#include "platform/Math.h"
#include "platform/PersistentStore.h"

namespace sdl {

// Something missing that the player can put right (a display, a font, a
// folder); the message is one line that says how.
class StartError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The game to run, whatever it is drawn on.
struct GameSetup {
    std::filesystem::path assetsRoot;
    std::filesystem::path dataDir;  // empty: SDL's per-user preference folder
    bool readOnlyStore = false;     // a look at the progress that never changes it
    platform::DeviceInfo device;
    std::shared_ptr<const platform::ComponentRegistry> registry;
    platform::PersistentStore::Merges storeMerges;  // installed on the store as it starts
    std::string firstScene;
    std::optional<uint64_t> seed;                // none: seeded from the operating system
    platform::AdsSdk* ads = nullptr;             // none: no ad is ever filled
    platform::AdsDisplay* adsDisplay = nullptr;  // an SDK that the window draws for
};

struct WindowOptions {
    float aspect = 9.0f / 16.0f;  // the window's width over its height
    bool touchMouse = false;      // the mouse acts as a finger
    // Rewritten whenever what is on screen changes (see LayoutDump.h); empty: none.
    std::filesystem::path layoutDump;
    // Where F12 saves the window's picture; empty: "screenshots" in the data folder.
    std::filesystem::path shotDir;
    // Logs the time frames took for each scene shown.
    bool frameStats = false;
    // Pixels at each edge that a phone would keep for its notch or home indicator.
    platform::SafeInsets safeArea;
};

// Plays in a window until the player closes it; the store is saved on the way
// out and whenever the app goes to the background. Throws StartError.
void play(const GameSetup& game, const WindowOptions& window);

struct ShotOptions {
    platform::Vec2 size{1080, 1920};   // pixels
    double after = 1.5;                // seconds of game time before the picture
    std::filesystem::path out;         // PNG
    std::filesystem::path layoutDump;  // empty: none
    platform::SafeInsets safeArea;
    bool interstitial = false;  // the interstitial drawn over the screen as well
    // An object pressed, when it is a button, or else shown, once the scene has
    // started: a panel or the enlarged card in the picture. Empty: none.
    std::string open;
    // Called before each game step, e.g. for a simulated SDK to deliver its answers.
    std::function<void()> beforeStep;
};

// Runs the first scene for a while without a window and writes one frame as
// PNG, with the ads of the game's display drawn as the window draws them. Throws StartError, or
// std::runtime_error when the picture cannot be made.
void screenshot(const GameSetup& game, const ShotOptions& shot);

// The device as far as SDL can tell: the operating system, and on phones and
// tablets the model class that the game's layouts go by.
platform::DeviceInfo systemDevice();

// SDL's per-user folder for the game's data. Throws StartError.
std::filesystem::path preferenceFolder();

// The font for texts, or a StartError naming the package to install.
std::filesystem::path requireFont();

}  // namespace sdl
