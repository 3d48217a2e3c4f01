#include "backends/web/WebBackend.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <system_error>

#include "backends/web/AssetIndexReader.h"
#include "backends/web/Glue.h"
#include "backends/web/WebAnnouncer.h"
#include "backends/web/WebAudio.h"
#include "backends/web/WebInput.h"
#include "backends/web/WebLog.h"
#include "backends/web/WebRenderer.h"
#include "backends/web/WebVibrator.h"
#include "platform/HostLoop.h"
#include "platform/LayoutDump.h"
#include "platform/Runtime.h"

namespace web {

namespace {

// The shortest sleep, in seconds, for which the page asks for no animation
// frames: over a frame and a half at 60 Hz, so that between a pulse's frames
// the page lets the display's frames pass too.
constexpr double kAskNoFramesFrom = 0.025;
// A timer may come this much before its time, on the page's clock.
constexpr double kTimerEarly = 0.002;
// Lines of the asset index read in a step of the start: a few milliseconds' worth on a slow phone.
constexpr size_t kIndexLinesAStep = 400;

// The page's own file system: the store's folder lives only as long as the page.
const std::filesystem::path kDataDir = "/data";

// The asset index's text, to be read a slice at a time; none when it cannot be read.
std::unique_ptr<AssetIndexReader> openIndex(const std::filesystem::path& file, platform::Log& log) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    std::string text(in ? static_cast<size_t>(in.tellg()) : 0, '\0');
    in.seekg(0);
    if (!in || !in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        log.error("asset index " + file.string() +
                  ": cannot be read; no picture or sound will be found");
        return nullptr;
    }
    return std::make_unique<AssetIndexReader>(std::move(text), file.string());
}

// Puts the text the page kept into the page's file system, where the store reads it. Returns the
// text, or none when the page's storage holds none or cannot be read.
std::optional<std::string> restoreStore(platform::Log& log) {
    std::optional<std::string> kept = takeString(wh_store_load());
    if (!kept) {
        return kept;
    }
    std::error_code ec;
    std::filesystem::create_directories(kDataDir, ec);
    std::ofstream out(kDataDir / "store.json", std::ios::binary | std::ios::trunc);
    out << *kept;
    if (!out) {
        log.error("cannot put the saved game into " + (kDataDir / "store.json").string());
    }
    return kept;
}

// The values of a store's text by key; none for a text that is not a store's.
std::map<std::string, nlohmann::json> storedValues(const std::optional<std::string>& text) {
    if (!text) {
        return {};
    }
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object() || !doc.contains("values") || !doc["values"].is_object()) {
        return {};
    }
    return doc["values"].get<std::map<std::string, nlohmann::json>>();
}

class PageGame {
  public:
    explicit PageGame(GameSetup setup)
        : setup_(std::move(setup)), input_("#canvas"), logger_(log_) {
        wh_page_start();
        if (!setup_.startWarning.empty()) {
            logger_.warning(setup_.startWarning);
        }
    }

    // The start, a step a task so that none holds the page's main thread long
    // (the registry made and the components registered, the asset index a
    // slice at a time, the saved game, the runtime, the first scene read and
    // made, its components started, each in a step of no time, undrawn; then
    // the canvas and the text's font made ready, the first frame rehearsed and
    // the steady layer made); true once the game runs.
    bool startStep() {
        switch (step_) {
            case 0:
                registry_ = std::make_shared<platform::ComponentRegistry>();
                break;
            case 1:
                if (setup_.registerComponents) {
                    setup_.registerComponents(*registry_);
                }
                config_.registry = std::move(registry_);
                break;
            case 2:
                index_ = openIndex(setup_.assetsRoot / "index.txt", logger_);
                break;
            case 3:
                if (!readIndex()) {
                    return false;  // more of it in the next step
                }
                break;
            case 4:
                restored_ = restoreStore(logger_);
                break;
            case 5:
                startRuntime();
                break;
            case 6:
                runtime_->loadScene(setup_.firstScene);
                runtime_->step(0);
                break;
            case 7:
                runtime_->step(0);
                break;
            case 8:
                renderer_.readyCanvas();
                break;
            case 9:
                renderer_.readyText();
                break;
            case 10:
                renderer_.rehearse(*runtime_);
                break;
            case 11:
                renderer_.readySteadyLayer();
                break;
            default:
                host_ = std::make_unique<platform::HostLoop>(
                    *runtime_, setup_.adsDisplay,
                    platform::HostLoop::Seams{
                        [] { return emscripten_get_now() / 1000; },
                        [this](const platform::Panel& p) { renderer_.fillScreen(p); },
                        [this](const platform::AdLabel& l) { renderer_.labelScreen(l); }});
                return true;
        }
        ++step_;
        return false;
    }

    bool started() const { return host_ != nullptr; }

    void frame() {
        if (setup_.everyFrame) {
            setup_.everyFrame();
        }
        platform::Vec2 was = pixels_;
        syncSizes();
        double now = emscripten_get_now() / 1000;
        // Nothing moves: the animation frame passes without a step or a draw.
        bool news = input_.takeNews() || pixels_.x != was.x || pixels_.y != was.y;
        if (now < sleepUntil_ - kTimerEarly && !news && !runtime_->workQueued()) {
            sleep(sleepUntil_ - now);
            return;
        }
        host_->frame();
        double idle = host_->idleSeconds();
        // From the clock the idle time was reckoned on, not the frame's start.
        sleepUntil_ = emscripten_get_now() / 1000 + idle;
        sleep(idle);
    }

    // Asks for animation frames again after a sleep, early or not.
    void wake() {
        if (paused_) {
            paused_ = false;
            emscripten_resume_main_loop();
        }
    }

    void visible(bool shown) {
        if (!started()) {
            return;
        }
        wake();
        if (shown == shown_) {
            return;
        }
        shown_ = shown;
        audio_.pause(!shown);
        runtime_->setPaused(!shown);
        if (!shown) {
            input_.cancelAll();
            (void)runtime_->store().save();  // a failure is logged; the next frame tries again
        }
    }

    const std::string& layout() {
        layout_ = platform::layoutDump(*runtime_, css_, setup_.adsDisplay);
        return layout_;
    }

    const std::string& device() {
        const platform::DeviceInfo& d = runtime_->device();
        device_ =
            nlohmann::json{{"model", d.model}, {"platform", platform::toString(d.platform)}}.dump();
        return device_;
    }

  private:
    // Reads the next slice of the asset index; true once the runtime's index is
    // all there is (an index in error gives an empty one).
    bool readIndex() {
        if (index_ == nullptr) {
            config_.assetIndex = std::make_shared<platform::AssetIndex>();
            return true;
        }
        try {
            if (!index_->read(kIndexLinesAStep)) {
                return false;
            }
            config_.assetIndex = index_->index();
        } catch (const std::exception& e) {
            logger_.error(std::string(e.what()) + "; no picture or sound will be found");
            config_.assetIndex = std::make_shared<platform::AssetIndex>();
        }
        index_.reset();
        return true;
    }

    void startRuntime() {
        platform::RuntimeConfig config = std::move(config_);
        config.assetsRoot = setup_.assetsRoot;
        config.dataDir = kDataDir;
        config.logSink = &log_;
        config.input = &input_;
        config.audio = &audio_;
        config.vibrator = &vibrator_;
        config.announcer = &announcer_;
        config.ads = setup_.ads;
        config.device = setup_.device;
        config.storeMerges = setup_.storeMerges;
        config.decodePictures = false;
        config.pictures = &renderer_;
        syncSizes();
        config.screenSize = pixels_;
        config.safeArea = safe_;
        runtime_ = std::make_unique<platform::Runtime>(std::move(config));
        renderer_.prefetchFor(runtime_.get());
        keepStoreInPage(std::move(restored_));

        input_.onNews = [this] { wake(); };
        input_.swallow = [this](long pointer, platform::PointerEvent::Kind kind,
                                platform::Vec2 at) {
            return host_ != nullptr && host_->adTakes(pointer, kind, at);
        };
        input_.covered = [this] {
            return setup_.adsDisplay != nullptr && setup_.adsDisplay->interstitialShowing();
        };
        input_.closeCover = [this] {
            if (setup_.adsDisplay != nullptr && setup_.adsDisplay->interstitialCloseIn() <= 0) {
                setup_.adsDisplay->playerClosesInterstitial();
            }
        };
        runtime_->onRender = [this] { render(); };
        runtime_->sceneArrived = [this](const std::string& name) { return sceneArrived(name); };
    }

    // A sleep of a few frames or more asks for no animation frames meanwhile,
    // until the page's next event or a timer at its end. The timer steps the
    // frame itself, the browser showing what it drew at its next frame: a pulse
    // then costs the page one frame for each it draws, where animation frames
    // asked for again would come too early as often as not, and pass undrawn.
    void sleep(double seconds) {
        if (seconds < kAskNoFramesFrom || paused_) {
            return;
        }
        paused_ = true;
        emscripten_pause_main_loop();
        emscripten_async_call([](void* self) { static_cast<PageGame*>(self)->slept(); }, this,
                              static_cast<int>(std::ceil(seconds * 1000)));
    }

    void slept() {
        // Woken meanwhile, or the timer of a sleep since cut short.
        if (!paused_ || emscripten_get_now() / 1000 < sleepUntil_ - kTimerEarly) {
            return;
        }
        if (!shown_) {
            wake();  // a hidden page's animation frames wait until it shows
            return;
        }
        paused_ = false;
        frame();
        if (!paused_) {
            emscripten_resume_main_loop();
        }
    }

    // Only the first scene comes with the page; the others are fetched when the
    // game asks for them, the current scene going on meanwhile. A scene that
    // cannot be fetched goes on to the runtime, which reports it and keeps the
    // current one.
    bool sceneArrived(const std::string& name) {
        std::filesystem::path file = setup_.assetsRoot / "Scenes" / (name + ".json");
        auto [it, fresh] = sceneFetches_.try_emplace(name, 0);
        if (fresh) {
            std::error_code ec;
            if (std::filesystem::exists(file, ec)) {
                it->second = -1;
                return true;
            }
            it->second =
                wh_fetch_file(file.generic_string().c_str(), ("/" + file.generic_string()).c_str());
        }
        if (it->second < 0) {
            return true;
        }
        int state = wh_fetch_state(it->second);
        if (state < 0) {
            sceneFetches_.erase(it);  // asked for again, fetched again
        }
        return state != 0;
    }

    void keepStoreInPage(std::optional<std::string> restored) {
        platform::PersistentStore& store = runtime_->store();
        std::error_code ec;
        if (restored && !std::filesystem::exists(store.file(), ec)) {
            // The store could not read it and moved it aside; so does the page.
            std::optional<std::string> key = takeString(wh_store_set_aside());
            logger_.warning("the saved game in the page's storage could not be read; kept as " +
                            key.value_or("(nothing: the storage refused)"));
            restored.reset();
        }
        storage_ = std::move(restored);
        // Another tab of the page may have saved since: every save merges with the storage's
        // state, as a window's does with the file, whatever became of this tab's last save.
        store.beforeSave = [this] { storage_ = restoreStore(logger_); };
        store.onSaved = [this](const std::string& text) {
            if (wh_store_keep(text.c_str()) != 0) {
                storage_ = text;
                return;
            }
            keepUnkeptAsChanges(text);
            if (!storageWarned_) {
                storageWarned_ = true;  // said once, not at every find
                logger_.warning(
                    "the browser keeps no storage for this page; the collection lasts only "
                    "until the page closes");
            }
        };
    }

    // The storage refused `text`: each value in it that the storage does not hold is set again,
    // so that the next save (a flush later) keeps it over the storage's as this tab's own
    // change, while the collection merges with the storage's as ever.
    void keepUnkeptAsChanges(const std::string& text) {
        platform::PersistentStore& store = runtime_->store();
        const std::map<std::string, nlohmann::json> kept = storedValues(storage_);
        for (const auto& [key, value] : storedValues(text)) {
            auto it = kept.find(key);
            if (it != kept.end() && it->second == value) {
                continue;
            }
            if (value.is_number_integer()) {
                store.setInt(key, value.get<int>());
            } else if (value.is_string()) {
                store.setString(key, value.get<std::string>());
            }
        }
    }

    void syncSizes() {
        int pixels[2] = {1, 1};
        float css[2] = {1, 1};
        wh_canvas_sync(pixels, css);
        platform::Vec2 was = pixels_;
        pixels_ = {static_cast<float>(pixels[0]), static_cast<float>(pixels[1])};
        css_ = {std::max(css[0], 1.0f), std::max(css[1], 1.0f)};
        input_.setScale(pixels_.x / css_.x);
        if (!runtime_ || pixels_.x != was.x || pixels_.y != was.y) {
            // The insets change with the orientation, which changes the size.
            float inset[4] = {0, 0, 0, 0};
            wh_safe_area(inset);
            float k = pixels_.x / css_.x;
            safe_ = {inset[0] * k, inset[1] * k, inset[2] * k, inset[3] * k};
        }
        if (runtime_) {
            runtime_->setScreenSize(pixels_);
            runtime_->setSafeArea(safe_);
        }
    }

    void render() {
        if (!host_) {
            return;  // a step of the start
        }
        // A picture on its way is looked for in every frame until it shows.
        if (!host_->frameChanged(waiting_ > 0)) {
            return;  // the canvas keeps what it shows
        }
        // While pictures arrive each frame draws anew: a layer kept would be drawn again too.
        DrawStats stats = waiting_ > 0
                              ? renderer_.draw(*runtime_)
                              : renderer_.drawKeepingSteady(*runtime_, host_->onlyLoopsChanged());
        waiting_ = stats.waiting;
        host_->drawAds();
        if (!interactive_ && !runtime_->activeSceneName().empty() && stats.waiting == 0) {
            interactive_ = true;
            wh_page_interactive();
            char line[96];
            std::snprintf(line, sizeof line, "%s showed %.0f ms after the page began to load",
                          runtime_->activeSceneName().c_str(), emscripten_get_now());
            logger_.info(line);
        }
    }

    GameSetup setup_;
    platform::RuntimeConfig config_;                         // the runtime's, until it is made
    std::shared_ptr<platform::ComponentRegistry> registry_;  // while it is filled
    std::unique_ptr<AssetIndexReader> index_;                // while it is read
    std::optional<std::string> restored_;  // the saved game, until the runtime is made
    int step_ = 0;
    WebLog log_;
    WebInput input_;
    WebAudio audio_;
    WebVibrator vibrator_;
    WebAnnouncer announcer_;
    platform::Log logger_;
    WebRenderer renderer_;  // outlives the runtime, which asks it for pictures ahead
    std::unique_ptr<platform::Runtime> runtime_;
    std::unique_ptr<platform::HostLoop> host_;
    platform::Vec2 pixels_{1, 1};
    platform::Vec2 css_{1, 1};
    platform::SafeInsets safe_;
    bool shown_ = true;
    bool interactive_ = false;
    int waiting_ = 0;                     // pictures the last frame drew without
    double sleepUntil_ = 0;               // page seconds; no step before, unless something comes
    bool paused_ = false;                 // no animation frames asked for
    std::optional<std::string> storage_;  // the page's storage as this tab last saw it
    bool storageWarned_ = false;
    std::string layout_;
    std::string device_;
    std::map<std::string, int> sceneFetches_;  // scene -> its fetch (-1: none needed)
};

// The page has one game, for as long as it is open.
PageGame* game = nullptr;

void frame(void*) {
    game->frame();
}

void startStep(void*) {
    if (game->startStep()) {
        emscripten_set_main_loop_arg(frame, nullptr, 0, 0);
    } else {
        emscripten_async_call(startStep, nullptr, 0);
    }
}

}  // namespace

std::optional<std::string> pageParameter(const std::string& name) {
    return takeString(wh_query_param(name.c_str()));
}

BrowserDevice pageDevice() {
    BrowserFacts facts;
    facts.userAgent = takeString(wh_user_agent()).value_or("");
    facts.shortSide = wh_screen_short_side();
    facts.maxTouchPoints = wh_max_touch_points();
    facts.deviceParam = pageParameter("device");
    facts.platformParam = pageParameter("platform");
    return browserDevice(facts);
}

void start(GameSetup setup) {
    game = new PageGame(std::move(setup));
    emscripten_async_call(startStep, nullptr, 0);
}

}  // namespace web

// For the page and its tests: what is on the screen, and on what device.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* wh_layout() {
    return web::game != nullptr && web::game->started() ? web::game->layout().c_str() : "";
}

EMSCRIPTEN_KEEPALIVE const char* wh_device() {
    return web::game != nullptr && web::game->started() ? web::game->device().c_str() : "{}";
}

EMSCRIPTEN_KEEPALIVE void wh_page_visible(int shown) {
    if (web::game != nullptr) {
        web::game->visible(shown != 0);
    }
}
}
