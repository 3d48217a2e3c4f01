#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Device.h"
#include "platform/Math.h"

namespace app {

struct PlayOptions {
    std::optional<std::string> deviceModel;  // none: what the system tells
    std::optional<std::string> platform;     // none: what the system tells
    bool touchMouse = false;
    std::optional<std::filesystem::path> dataDir;  // none: SDL's per-user folder
    std::filesystem::path assetsDir;
    std::filesystem::path layoutDump;  // empty: none
    std::filesystem::path shotDir;     // empty: "screenshots" in the data folder
    bool frameStats = false;
    double adsFill = 1.0;                              // share of ad loads the simulated SDK fills
    std::string region = "other";                      // where the player is, for ad consent
    std::optional<std::pair<double, double>> adsCaps;  // first, gap; none: the network's own
    platform::SafeInsets safeArea;  // pixels, as a phone's notch and home indicator keep them
};

// Reads the options of the plain command; throws UsageError.
PlayOptions parsePlayOptions(const std::vector<std::string>& args,
                             const std::filesystem::path& defaultAssets);

struct ScreenshotOptions {
    std::string scene;
    std::filesystem::path out;
    std::string deviceModel = "Desktop";
    std::string platform = "other";
    double after = 1.5;                            // seconds of game time
    std::optional<std::filesystem::path> dataDir;  // none: a fresh temporary folder
    std::filesystem::path assetsDir;
    std::filesystem::path layoutDump;  // empty: none
    std::optional<uint64_t> seed;
    std::optional<platform::Vec2> size;  // pixels; none: 1920 high, as wide as the device
    platform::SafeInsets safeArea;
    bool interstitial = false;  // draws the interstitial over the screen as well
    std::string open;           // an object to press or show as the scene starts
    std::string region = "other";
};

// "T,R,B,L" in pixels, for --safe-area; throws UsageError.
platform::SafeInsets parseSafeArea(std::string_view option, const std::string& text);

// Reads the words after "screenshot"; throws UsageError.
ScreenshotOptions parseScreenshotOptions(const std::vector<std::string>& args,
                                         const std::filesystem::path& defaultAssets);

// The window's width over its height for a device model: 3:4 for tablets,
// 9:19.5 for the iPhones with a notch or an island, 9:16 for every other phone.
float windowAspect(std::string_view deviceModel);

// `whisker-hunt [options]`: plays in a window. Returns the exit status.
int runPlay(const std::vector<std::string>& args, std::ostream& err);
// `whisker-hunt screenshot ...`: one frame of a scene as PNG. Returns the exit status.
int runScreenshot(const std::vector<std::string>& args, std::ostream& err);

}  // namespace app
