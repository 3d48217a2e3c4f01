/*
 * Turns the words of the play and screenshot commands into option structs and, in a build with
 * SDL, into a setup that the SDL backend runs. Each run parses first, then checks that the scene
 * files exist, then fills the setup with the device, the component registry, the store merges and
 * a simulated ad network. The setup holds plain pointers to that local network, so it has to live
 * until the backend call returns. Parsing and the window's shape are built either way; without SDL
 * both runs only print a message and return 2.
 */
#include "app/Play.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <system_error>

#include "app/Options.h"
#include "backends/simads/SimulatedAds.h"
#include "game/GameComponents.h"
#include "game/progress/RevealStore.h"
#include "game/screen/DeviceClass.h"
#include "game/stage/SceneNames.h"
#include "platform/ComponentRegistry.h"
#include "platform/Device.h"

#ifdef WH_WITH_SDL
#include "backends/sdl/SdlBackend.h"
#endif

namespace app {

namespace {

// Reads the two numbers of a model such as "iPhone13,2" and decides by them. "iPhone10,3" and
// "iPhone13,1" are tall; "iPhone10,4", "iPhone12,8" and "iPhone14,6" are not. Text that does not
// have this form gives false.
bool tallIPhone(std::string_view model) {
    constexpr std::string_view kPrefix = "iPhone";
    if (!model.starts_with(kPrefix)) {
        return false;
    }
    model.remove_prefix(kPrefix.size());
    int major = 0;
    int minor = 0;
    auto [comma, ec] = std::from_chars(model.data(), model.data() + model.size(), major);
    // The end is tested before the comma is read, because a string_view has no terminator to stop
    // at.
    if (ec != std::errc() || comma == model.data() + model.size() || *comma != ',') {
        return false;
    }
    if (std::from_chars(comma + 1, model.data() + model.size(), minor).ec != std::errc()) {
        return false;
    }
    // The X (10,3 and 10,6) and everything after it, save the two later SEs.
    if (major == 10) {
        return minor == 3 || minor == 6;
    }
    return major > 10 && !(major == 12 && minor == 8) && !(major == 14 && minor == 6);
}

}  // namespace

// Takes exactly four whole numbers from 0 to 10000 and hands them on in the order typed. The table
// keeps --safe-area as plain text, so its form is first checked here, and a bad one throws the
// same UsageError as the parser.
platform::SafeInsets parseSafeArea(std::string_view option, const std::string& text) {
    std::vector<int64_t> v = parseIntegerList(option, text, 4, ',', 0, 10000);
    return {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]),
            static_cast<float>(v[3])};
}

PlayOptions parsePlayOptions(const std::vector<std::string>& args,
                             const std::filesystem::path& defaultAssets) {
    const ParsedOptions p = parseOptions(Command::Play, args);
    PlayOptions o;
    // The model and platform stay empty when not given, so that runPlay can keep the system's own
    // values. A screenshot falls back to fixed defaults instead.
    o.deviceModel = p.text("--device");
    o.platform = p.text("--platform");
    o.touchMouse = p.flag("--touch-mouse");
    // Falling back to the field's own value leaves the struct's default in force when the option
    // is absent.
    o.adsFill = p.number("--ads-fill").value_or(o.adsFill);
    if (auto dir = p.text("--data-dir")) {
        o.dataDir = *dir;
    }
    o.assetsDir = p.text("--assets").value_or(defaultAssets.string());
    o.layoutDump = p.text("--layout-dump").value_or("");
    o.shotDir = p.text("--shot-dir").value_or("");
    o.frameStats = p.flag("--frame-stats");
    if (auto safe = p.text("--safe-area")) {
        o.safeArea = parseSafeArea("--safe-area", *safe);
    }
    o.region = p.text("--region").value_or(o.region);
    if (auto caps = p.text("--ads-caps")) {
        o.adsCaps = parseCaps("--ads-caps", *caps);
    }
    return o;
}

ScreenshotOptions parseScreenshotOptions(const std::vector<std::string>& args,
                                         const std::filesystem::path& defaultAssets) {
    const ParsedOptions p = parseOptions(Command::Screenshot, args);
    ScreenshotOptions o;
    // Both rows are marked required, so parseOptions has already thrown if either is missing and
    // the optionals hold a value.
    o.scene = *p.text("--scene");
    o.out = *p.text("--out");
    o.deviceModel = p.text("--device").value_or(o.deviceModel);
    o.platform = p.text("--platform").value_or(o.platform);
    o.after = p.number("--after").value_or(o.after);
    if (auto dir = p.text("--data-dir")) {
        o.dataDir = *dir;
    }
    o.assetsDir = p.text("--assets").value_or(defaultAssets.string());
    o.layoutDump = p.text("--layout-dump").value_or("");
    o.seed = p.seed("--seed");
    if (auto size = p.text("--size")) {
        // "1280x720" gives a width of 1280 and a height of 720; each side has to be from 16 to
        // 8192.
        std::vector<int64_t> v = parseIntegerList("--size", *size, 2, 'x', 16, 8192);
        o.size = platform::Vec2{static_cast<float>(v[0]), static_cast<float>(v[1])};
    }
    if (auto safe = p.text("--safe-area")) {
        o.safeArea = parseSafeArea("--safe-area", *safe);
    }
    o.interstitial = p.flag("--interstitial");
    o.open = p.text("--open").value_or("");
    o.region = p.text("--region").value_or(o.region);
    return o;
}

// Width divided by height: 0.75 for a tablet, about 0.46 for a tall iPhone and 0.5625 for the
// rest.
float windowAspect(std::string_view deviceModel) {
    if (game::IsTablet(deviceModel)) {
        return 3.0f / 4.0f;
    }
    return tallIPhone(deviceModel) ? 9.0f / 19.5f : 9.0f / 16.0f;
}

#ifdef WH_WITH_SDL

namespace {

constexpr float kShotHeight = 1920;

// Whether the assets folder holds the scenes; otherwise says so and how to fix it.
bool haveScene(const std::filesystem::path& assets, const std::string& scene, std::ostream& err) {
    // The top scene is looked for first, so a wrong folder is told apart from a wrong scene name.
    // The error_code overloads make a path that cannot be read count as missing instead of
    // throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(
            assets / "Scenes" / (std::string(game::kTopScene) + ".json"), ec)) {
        err << "whisker-hunt: no game assets in '" << assets.string()
            << "'; build the project or pass --assets DIR\n";
        return false;
    }
    if (!std::filesystem::is_regular_file(assets / "Scenes" / (scene + ".json"), ec)) {
        err << "whisker-hunt: no scene '" << scene << "' in '" << (assets / "Scenes").string()
            << "'; scenes are Top, Album, Clear and Stage1 to Stage50\n";
        return false;
    }
    return true;
}

// The registry is filled while it can still be changed and is shared as const from then on.
std::shared_ptr<const platform::ComponentRegistry> gameRegistry() {
    auto registry = std::make_shared<platform::ComponentRegistry>();
    game::registerGameComponents(*registry);
    return registry;
}

// A fresh folder under the system's temporary folder, removed when it goes.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "whisker-hunt-shot-XXXXXX").string();
        // mkdtemp writes the folder's real name over the X's in place, so the path can only be
        // stored after it succeeds.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::system_error(errno, std::generic_category(),
                                    "cannot create a temporary data folder");
        }
        path_ = pattern;
    }
    // A copy would remove the same folder when it goes, while the other may still be using it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        // Passing an error_code keeps the destructor from throwing; a folder that cannot be
        // removed is left behind.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace

int runPlay(const std::vector<std::string>& args, std::ostream& err) {
    PlayOptions o;
    try {
        o = parsePlayOptions(args, WH_DEFAULT_ASSETS_DIR);
    } catch (const UsageError& e) {
        err << "whisker-hunt: " << e.what() << '\n' << usage(Command::Play);
        return 2;
    }
    if (!haveScene(o.assetsDir, game::kTopScene, err)) {
        return 2;
    }
    sdl::GameSetup setup;
    setup.assetsRoot = o.assetsDir;
    // An empty path tells the backend that no folder was given.
    setup.dataDir = o.dataDir.value_or(std::filesystem::path());
    // Starts from the system's device, then replaces only what was given, so --device and
    // --platform work independently.
    setup.device = sdl::systemDevice();
    if (o.deviceModel) {
        setup.device.model = *o.deviceModel;
    }
    if (o.platform) {
        // parseOptions accepted this word through the same function, so the optional holds a
        // value.
        setup.device.platform = *platform::parsePlatformKind(*o.platform);
    }
    setup.registry = gameRegistry();
    setup.storeMerges = game::RevealStore::storeMerges();
    setup.firstScene = game::kTopScene;
    // No ad network here: a simulated one answers after a moment, as a real one would.
    simads::SimulatedAdsOptions ao;
    ao.delay = std::chrono::milliseconds(300);
    ao.fillRate = o.adsFill;
    ao.region = *simads::parseRegion(o.region);
    // Without --ads-caps the simulated network keeps its own default times.
    if (o.adsCaps) {
        ao.interstitialUnits = {o.adsCaps->first, o.adsCaps->second};
    }
    simads::SimulatedAds ads(ao);
    setup.ads = &ads;
    setup.adsDisplay = &ads;

    sdl::WindowOptions window;
    // Uses the model in the setup, not the option, which may be empty when the system's device is
    // used.
    window.aspect = windowAspect(setup.device.model);
    window.touchMouse = o.touchMouse;
    window.layoutDump = o.layoutDump;
    window.shotDir = o.shotDir;
    window.frameStats = o.frameStats;
    window.safeArea = o.safeArea;
    try {
        sdl::play(setup, window);
    } catch (const sdl::StartError& e) {
        err << "whisker-hunt: " << e.what() << '\n';
        return 2;
    }
    return 0;
}

int runScreenshot(const std::vector<std::string>& args, std::ostream& err) {
    ScreenshotOptions o;
    try {
        o = parseScreenshotOptions(args, WH_DEFAULT_ASSETS_DIR);
    } catch (const UsageError& e) {
        err << "whisker-hunt: " << e.what() << '\n' << usage(Command::Screenshot);
        return 2;
    }
    if (!haveScene(o.assetsDir, o.scene, err)) {
        return 2;
    }
    // Made only when no folder was given, and declared at this level so that it lasts through the
    // screenshot and is removed on return.
    std::optional<ScratchFolder> scratch;
    if (!o.dataDir) {
        scratch.emplace();
    }
    sdl::GameSetup setup;
    setup.assetsRoot = o.assetsDir;
    setup.dataDir = o.dataDir ? *o.dataDir : scratch->path();
    // A picture of the progress as it is: nothing in the folder is moved aside or saved.
    setup.readOnlyStore = true;
    // Model and platform come from the options or their defaults and not from this machine, so the
    // same command describes the same device anywhere.
    setup.device.model = o.deviceModel;
    setup.device.platform = *platform::parsePlatformKind(o.platform);
    setup.registry = gameRegistry();
    setup.storeMerges = game::RevealStore::storeMerges();
    setup.firstScene = o.scene;
    setup.seed = o.seed;
    // The banners filled at once, on this thread, so that the picture is the same every time.
    simads::SimulatedAdsOptions ao;
    ao.delay = std::chrono::milliseconds(0);
    ao.ownThread = false;
    ao.region = *simads::parseRegion(o.region);
    simads::SimulatedAds ads(ao);
    setup.ads = &ads;
    setup.adsDisplay = &ads;

    sdl::ShotOptions shot;
    // The default keeps the height and derives the width: 1920 * 0.5625 is 1080, and a tall
    // iPhone's 886.15 is rounded to 886.
    shot.size = o.size.value_or(
        platform::Vec2{std::round(kShotHeight * windowAspect(o.deviceModel)), kShotHeight});
    shot.safeArea = o.safeArea;
    shot.interstitial = o.interstitial;
    shot.open = o.open;
    // With ownThread off, the network's answers are delivered by this callback. It holds a
    // reference to ads, which outlives the call below.
    shot.beforeStep = [&ads] { ads.deliverDue(); };
    shot.after = o.after;
    shot.out = o.out;
    shot.layoutDump = o.layoutDump;
    try {
        sdl::screenshot(setup, shot);
    } catch (const sdl::StartError& e) {
        err << "whisker-hunt: " << e.what() << '\n';
        return 2;
    } catch (const std::exception& e) {
        err << "whisker-hunt: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

#else

namespace {

const char* const kNoWindow =
    "whisker-hunt: this build has no window; configure with -DWH_WITH_SDL=ON, which needs the "
    "Debian packages libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev\n";

}  // namespace

// The arguments are not looked at, so even a bad option gets this message and not a usage error.
int runPlay(const std::vector<std::string>&, std::ostream& err) {
    err << kNoWindow;
    return 2;
}

int runScreenshot(const std::vector<std::string>&, std::ostream& err) {
    err << kNoWindow;
    return 2;
}

#endif

}  // namespace app
