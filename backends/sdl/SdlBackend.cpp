#include "backends/sdl/SdlBackend.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backends/sdl/Fonts.h"
#include "backends/sdl/PngWriter.h"
#include "backends/sdl/PrefetchQueue.h"
#include "backends/sdl/SceneRenderer.h"
#include "backends/sdl/SdlAudio.h"
#include "backends/sdl/SdlHandles.h"
#include "backends/sdl/SdlInput.h"
#include "backends/sdl/SdlLog.h"
#include "backends/sdl/SdlVibrator.h"
#include "platform/AtomicFile.h"
#include "platform/HostLoop.h"
#include "platform/LayoutDump.h"
#include "platform/Runtime.h"

namespace sdl {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// The event that wakes a sleeping loop, and whether one is on its way.
std::atomic<Uint32> wakeEvent{static_cast<Uint32>(-1)};
std::atomic<bool> woken{false};
// While hidden, the game wakes this often (milliseconds) instead of spinning.
constexpr int kHiddenWaitMs = 100;
constexpr long kDumpEveryFrames = 10;
// How long the last save of a run waits for a lock that another run holds.
constexpr double kLastSaveWaitSeconds = 5;

StartError noDisplay(const std::string& why) {
    return StartError("cannot open a window (" + why +
                      "); run it on a desktop with a display, or under xvfb-run from the Debian "
                      "package xvfb");
}

// The subsystems of a window, once it is clear there may be a display to open it on.
Uint32 windowSubsystems() {
    // Checked before SDL looks, as its probing prints lines of its own on a bare machine.
    auto unset = [](const char* name) {
        const char* v = SDL_getenv(name);
        return v == nullptr || *v == '\0';
    };
    if (std::string(SDL_GetPlatform()) == "Linux" && unset("SDL_VIDEODRIVER") && unset("DISPLAY") &&
        unset("WAYLAND_DISPLAY")) {
        throw noDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    // No timer subsystem: the game sets no SDL timers, and its thread would delay the start.
    return SDL_INIT_VIDEO | SDL_INIT_EVENTS;
}

// SDL and its font library, for as long as it lives.
class SdlSession {
  public:
    explicit SdlSession(Uint32 subsystems) {
        if (SDL_Init(subsystems) != 0) {
            throw noDisplay(SDL_GetError());
        }
        if (TTF_Init() != 0) {
            std::string why = TTF_GetError();
            SDL_Quit();
            throw StartError("cannot start SDL2_ttf: " + why);
        }
    }
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
    ~SdlSession() {
        TTF_Quit();
        SDL_Quit();
    }
};

double secondsSince(Uint64 start) {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

double secondsNow() {
    return secondsSince(0);
}

bool onPhoneOrTablet() {
    std::string p = SDL_GetPlatform();
    return p == "Android" || p == "iOS";
}

platform::RuntimeConfig runtimeConfig(const GameSetup& game, platform::LogSink& log) {
    platform::RuntimeConfig config;
    config.assetsRoot = game.assetsRoot;
    config.dataDir = game.dataDir.empty() ? preferenceFolder() : game.dataDir;
    if (game.readOnlyStore) {
        config.storeAccess = platform::PersistentStore::Access::ReadOnly;
    }
    config.logSink = &log;
    config.device = game.device;
    config.registry = game.registry;
    config.storeMerges = game.storeMerges;
    config.ads = game.ads;
    // The texture cache reads a picture when it first shows, at the size it is
    // drawn: the album's 521 cats would otherwise all be decoded in full, some
    // 200 MB, the moment it opens.
    config.decodePictures = false;
    if (game.seed) {
        config.random = std::make_unique<platform::SeededRandom>(*game.seed);
    }
    return config;
}

bool savePng(SDL_Renderer* renderer, int width, int height, const std::filesystem::path& file,
             std::string& error) {
    SdlPtr<SDL_Surface> s(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!s ||
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
        error = SDL_GetError();
        return false;
    }
    return writePng(*s, file, error);
}

// Written as AtomicFile writes: a reader never sees half a file.
bool writeAtomically(const std::filesystem::path& file, const std::string& text,
                     std::string& error) {
    error = platform::AtomicFile::write(file, text, {});
    return error.empty();
}

// Frame times of one scene: the work of each frame, without the wait for the
// next, and the gaps from one frame's start to the next one's.
class FrameStats {
  public:
    void add(double logic, double drawing, double present, double startedAt, bool waited) {
        waited_ += waited ? 1 : 0;
        logic_ += logic;
        drawing_ += drawing;
        present_ += present;
        frames_.push_back(logic + drawing + present);
        if (lastStart_ >= 0) {
            gaps_.push_back(startedAt - lastStart_);
        }
        lastStart_ = startedAt;
    }
    void report(platform::Log& log, const std::string& scene) {
        if (frames_.empty()) {
            return;
        }
        double n = static_cast<double>(frames_.size());
        std::vector<double> sorted = frames_;
        std::sort(sorted.begin(), sorted.end());
        double p95 = sorted[static_cast<size_t>(std::floor(0.95 * (n - 1)))];
        std::vector<double> gaps = gaps_;
        std::sort(gaps.begin(), gaps.end());
        auto gapAt = [&](double q) {
            return gaps.empty() ? 0.0
                                : gaps[static_cast<size_t>(
                                      std::floor(q * static_cast<double>(gaps.size() - 1)))];
        };
        char line[448];
        std::snprintf(line, sizeof line,
                      "frames of %s: %zu, mean %.2f ms (logic %.2f, drawing %.2f, present %.2f), "
                      "95%% within %.2f ms, slowest %.2f ms; first %.2f ms; gaps median %.2f ms, "
                      "95%% within %.2f ms; %zu with pictures on their way",
                      scene.c_str(), frames_.size(), 1000 * (logic_ + drawing_ + present_) / n,
                      1000 * logic_ / n, 1000 * drawing_ / n, 1000 * present_ / n, 1000 * p95,
                      1000 * sorted.back(), 1000 * frames_.front(), 1000 * gapAt(0.5),
                      1000 * gapAt(0.95), waited_);
        log.info(line);
        *this = FrameStats();
    }

  private:
    std::vector<double> frames_;
    std::vector<double> gaps_;
    double lastStart_ = -1;
    size_t waited_ = 0;
    double logic_ = 0;
    double drawing_ = 0;
    double present_ = 0;
};

class WindowGame {
  public:
    WindowGame(const GameSetup& game, const WindowOptions& options)
        : options_(options),
          adsDisplay_(game.adsDisplay),
          font_(requireFont()),
          session_(windowSubsystems()),
          input_(options.touchMouse) {
        // Mouse and touch each speak for themselves; no made-up touches from the mouse.
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        platform::Vec2 size = windowSize();
        // The sound and haptic devices open after the first frame; music asked for sooner waits.
        audio_ = std::make_unique<SdlAudio>(log_, false);
        vibrator_ = std::make_unique<SdlVibrator>();

        startRuntime(game, size);
        // The window takes the longest of the start. Meanwhile a thread of its
        // own sets the first frame's pictures decoding and renders its texts,
        // only reading the runtime, which nothing else touches until it is done.
        auto scene = std::make_unique<SceneRenderer>(nullptr, font_, pictureOptions());
        std::future<void> prepared =
            std::async(std::launch::async, [&] { scene->prepare(*runtime_); });
        openWindow(size);
        prepared.get();
        scene->attach(renderer_.get());
        keepsLayers_ = SDL_RenderTargetSupported(renderer_.get()) == SDL_TRUE;
        scene_ = std::move(scene);
        syncSizes();
        host_ = std::make_unique<platform::HostLoop>(
            *runtime_, adsDisplay_,
            platform::HostLoop::Seams{
                secondsNow, [this](const platform::Panel& p) { scene_->fillScreen(p); },
                [this](const platform::AdLabel& l) { scene_->labelScreen(l); }});
        shotDir_ = options.shotDir.empty() ? runtime_->store().file().parent_path() / "screenshots"
                                           : options.shotDir;
        runtime_->onRender = [this] { render(); };
        // The first frame shows as soon as the window is up, before the loop's first events.
        render();
    }

    ~WindowGame() {
        // The runtime goes first: its audio sources stop their voices as they go.
        host_.reset();
        prefetch_.stop();
        scene_.reset();
        runtime_.reset();
        audio_.reset();
    }

    void run() {
        while (running_) {
            SDL_Event e;
            if (!visible()) {
                if (SDL_WaitEventTimeout(&e, kHiddenWaitMs) != 0) {
                    handle(e);
                }
            } else {
                // Reset before looking, so that work posted from now on wakes the wait.
                woken.store(false);
                // Nothing moves: no frame until an event, posted work or the next thing due.
                if (double idle = host_->idleSeconds();
                    idle > 0 &&
                    SDL_WaitEventTimeout(&e, static_cast<int>(std::ceil(idle * 1000))) != 0) {
                    handle(e);
                }
            }
            Uint64 frameStart = SDL_GetPerformanceCounter();
            while (SDL_PollEvent(&e) != 0) {
                handle(e);
            }
            if (!running_) {
                break;
            }
            syncSizes();
            audio_->update();
            drawSeconds_ = 0;
            presentSeconds_ = 0;
            drew_ = false;
            Uint64 stepStart = SDL_GetPerformanceCounter();
            host_->frame();
            if (runtime_->quitRequested()) {
                running_ = false;
            }
            double step = secondsSince(stepStart);
            if (options_.frameStats && visible() && drew_) {
                stats_.add(step - drawSeconds_ - presentSeconds_, drawSeconds_, presentSeconds_,
                           static_cast<double>(frameStart) /
                               static_cast<double>(SDL_GetPerformanceFrequency()),
                           waiting_ > 0);
            }
            writeLayoutDump();
            // Vsync paces the frames where it works; this caps them where it does not.
            double left = kFrameSeconds - secondsSince(frameStart);
            if (visible() && left > 0.001) {
                SDL_Delay(static_cast<Uint32>(left * 1000));
            }
        }
        if (options_.frameStats) {
            stats_.report(runtime_->log(), statsScene_);
        }
        // The last chance to keep the progress; a failure is in the log, and nothing else helps.
        (void)runtime_->store().saveWaiting(kLastSaveWaitSeconds);
    }

  private:
    // The runtime with its first scene laid out, before the window opens. Here,
    // on the main thread, as its first step calls the ads SDK.
    void startRuntime(const GameSetup& game, platform::Vec2 size) {
        platform::RuntimeConfig config = runtimeConfig(game, log_);
        config.input = &input_;
        config.audio = audio_.get();
        config.vibrator = vibrator_.get();
        config.pictures = &prefetch_;
        config.canQuit = true;
        config.screenSize = size;
        config.safeArea = options_.safeArea;
        runtime_ = std::make_unique<platform::Runtime>(std::move(config));
        // Decoded pictures and SDK answers wake a loop that sleeps; one event
        // stands for any number posted meanwhile. It holds nothing of this game,
        // as an SDK's thread may call it after the game is gone.
        wakeEvent.store(SDL_RegisterEvents(1));
        runtime_->onPosted = [] {
            Uint32 type = wakeEvent.load();
            if (type != static_cast<Uint32>(-1) && !woken.exchange(true)) {
                SDL_Event e{};
                e.type = type;
                SDL_PushEvent(&e);
            }
        };
        audio_->onDecoded = runtime_->onPosted;
        runtime_->onSceneLoaded = [this](const std::string& name) {
            if (options_.frameStats) {
                stats_.report(runtime_->log(), statsScene_);
            }
            statsScene_ = name;
        };
        runtime_->loadScene(game.firstScene);
        runtime_->step(0);
    }

    TextureCache::Options pictureOptions() {
        TextureCache::Options pictures;
        pictures.workers = PictureLoader::workersForThisMachine();
        pictures.post = [rt = runtime_.get()](std::function<void()> work) {
            rt->post(std::move(work));
        };
        return pictures;
    }

    // The window's size in points: a phone's or a tablet's shape, most of the display's height.
    platform::Vec2 windowSize() const {
        // Without a display SDL falls back to drivers that show nothing, and the
        // game would play on unseen; unless one of them is asked for by name.
        std::string driver =
            SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") &&
            (asked == nullptr || driver != asked)) {
            throw noDisplay("no display found");
        }
        SDL_Rect usable{0, 0, 1280, 800};
        SDL_GetDisplayUsableBounds(0, &usable);
        float aspect = std::clamp(options_.aspect, 0.2f, 5.0f);
        float h = static_cast<float>(usable.h) * 0.9f;
        float w = h * aspect;
        if (w > static_cast<float>(usable.w) * 0.9f) {
            w = static_cast<float>(usable.w) * 0.9f;
            h = w / aspect;
        }
        return {std::round(w), std::round(h)};
    }

    void openWindow(platform::Vec2 size) {
        float w = size.x;
        float h = size.y;
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (onPhoneOrTablet()) {
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        }
        window_.reset(SDL_CreateWindow("Whisker Hunt", SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, static_cast<int>(std::lround(w)),
                                       static_cast<int>(std::lround(h)), flags));
        if (!window_) {
            throw noDisplay(SDL_GetError());
        }
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                           SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        if (!renderer_) {
            log_.write(platform::LogLevel::Warning, std::string("no accelerated renderer (") +
                                                        SDL_GetError() + "); drawing in software");
            renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
        }
        if (!renderer_) {
            throw StartError(std::string("cannot draw in the window: ") + SDL_GetError());
        }
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_.get(), &info);
        log_.write(platform::LogLevel::Info,
                   std::string("drawing with the ") + info.name + " renderer" +
                       ((info.flags & SDL_RENDERER_ACCELERATED) != 0 ? ", accelerated" : "") +
                       ((info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 ? ", vsync" : ""));
    }

    void syncSizes() {
        int ww = 0, wh = 0, dw = 0, dh = 0;
        SDL_GetWindowSize(window_.get(), &ww, &wh);
        SDL_GetRendererOutputSize(renderer_.get(), &dw, &dh);
        if (ww > 0 && wh > 0 && dw > 0 && dh > 0) {
            windowPoints_ = {static_cast<float>(ww), static_cast<float>(wh)};
            drawable_ = {static_cast<float>(dw), static_cast<float>(dh)};
        }
        input_.setSizes(windowPoints_, drawable_);
        if (runtime_) {
            runtime_->setScreenSize(drawable_);
        }
    }

    bool visible() const { return !minimised_ && !background_; }

    void handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                running_ = false;
                break;
            case SDL_APP_TERMINATING:
                // A failure is logged. No frame follows, so a held lock is waited for.
                (void)runtime_->store().saveWaiting(kLastSaveWaitSeconds);
                running_ = false;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                input_.cancelAll();
                audio_->pauseAll();
                background_ = true;
                runtime_->setPaused(true);
                // A failure is logged, and the change stays unsaved for the next try.
                (void)runtime_->store().save();
                break;
            case SDL_APP_DIDENTERBACKGROUND:
                background_ = true;
                (void)runtime_->store().save();
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                background_ = false;
                audio_->resumeAll();
                runtime_->setPaused(!visible());
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        if (!minimised_) {
                            audio_->pauseAll();
                        }
                        minimised_ = true;
                        input_.cancelAll();
                        runtime_->setPaused(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        redraw_ = true;  // what was shown may be gone
                        if (minimised_ && !background_) {
                            audio_->resumeAll();
                        }
                        minimised_ = false;
                        runtime_->setPaused(!visible());
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        redraw_ = true;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_F12) {
                    shotWanted_ = true;
                    redraw_ = true;
                } else if ((e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) &&
                           adsDisplay_ != nullptr && adsDisplay_->interstitialShowing()) {
                    // Back closes an interstitial that covers the game, as a phone's does,
                    // once its close control works; before, it does nothing.
                    if (adsDisplay_->interstitialCloseIn() <= 0) {
                        adsDisplay_->playerClosesInterstitial();
                    }
                } else if (e.key.repeat == 0 ||
                           (e.key.keysym.sym != SDLK_ESCAPE && e.key.keysym.sym != SDLK_AC_BACK)) {
                    // A held Back counts once, or it would open and close the quit question.
                    input_.key(e.key);
                }
                break;
            default:
                if (isPointer(e.type) && adTakes(e)) {
                    break;
                }
                input_.handle(e);
                break;
        }
    }

    // Whether an ad drawn over the game takes this pointer event.
    bool adTakes(const SDL_Event& e) {
        using Kind = platform::PointerEvent::Kind;
        auto mouse = [&](int x, int y) {
            return platform::Vec2{static_cast<float>(x) * drawable_.x / windowPoints_.x,
                                  static_cast<float>(y) * drawable_.y / windowPoints_.y};
        };
        auto finger = [&](const SDL_TouchFingerEvent& f) {
            return platform::Vec2{f.x * drawable_.x, f.y * drawable_.y};
        };
        // Fingers are told apart from the mouse, which is pointer -1.
        switch (e.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) {
                    return false;
                }
                return host_->adTakes(-1, e.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up,
                                      mouse(e.button.x, e.button.y));
            case SDL_MOUSEMOTION:
                return e.motion.which != SDL_TOUCH_MOUSEID &&
                       host_->adTakes(-1, Kind::Move, mouse(e.motion.x, e.motion.y));
            default:
                return host_->adTakes(static_cast<long>(e.tfinger.fingerId),
                                      e.type == SDL_FINGERDOWN ? Kind::Down
                                      : e.type == SDL_FINGERUP ? Kind::Up
                                                               : Kind::Move,
                                      finger(e.tfinger));
        }
    }

    static bool isPointer(Uint32 type) {
        return type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP ||
               type == SDL_MOUSEMOTION || type == SDL_FINGERDOWN || type == SDL_FINGERUP ||
               type == SDL_FINGERMOTION;
    }

    void render() {
        if (!visible()) {
            return;
        }
        long arrivals = scene_->textures().shownArrivals();
        bool force = redraw_ || arrivals != arrivalsDrawn_;
        if (!host_->frameChanged(force || !shownFirst_)) {
            return;  // the same picture again: the window keeps the one it shows
        }
        redraw_ = false;
        drew_ = true;
        Uint64 start = SDL_GetPerformanceCounter();
        // The first frame shows its pictures: most were decoding while the window opened.
        // Where the renderer draws to textures, what lies below a pulse is kept between its frames.
        waiting_ = keepsLayers_
                       ? scene_->drawKeepingSteady(*runtime_, host_->onlyLoopsChanged()).waiting
                       : scene_->draw(*runtime_).waiting;
        if (waiting_ > 0 && !shownFirst_) {
            scene_->textures().finishLoads();
            waiting_ = scene_->draw(*runtime_).waiting;
        }
        host_->drawAds();
        arrivalsDrawn_ = scene_->textures().shownArrivals();
        drawSeconds_ = secondsSince(start);
        if (shotWanted_) {
            shotWanted_ = false;
            saveShot();
        }
        start = SDL_GetPerformanceCounter();
        SDL_RenderPresent(renderer_.get());
        presentSeconds_ = secondsSince(start);
        if (!shownFirst_) {
            shownFirst_ = true;
            if (options_.frameStats) {
                runtime_->log().info("first frame of " + runtime_->activeSceneName());
            }
            audio_->open();
            vibrator_->open();
            // What later scenes asked for ahead decodes once this screen shows.
            prefetch_.start(*runtime_, scene_->textures());
        }
    }

    void saveShot() {
        std::error_code ec;
        std::filesystem::create_directories(shotDir_, ec);
        char name[32];
        std::snprintf(name, sizeof name, "-%02d.png", ++shots_);
        std::filesystem::path file = shotDir_ / (runtime_->activeSceneName() + name);
        std::string error;
        if (savePng(renderer_.get(), static_cast<int>(drawable_.x), static_cast<int>(drawable_.y),
                    file, error)) {
            runtime_->log().info("screenshot " + file.string());
        } else {
            runtime_->log().error("cannot save the screenshot " + file.string() + ": " + error);
        }
    }

    void writeLayoutDump() {
        if (options_.layoutDump.empty() || runtime_->frameCount() % kDumpEveryFrames != 0) {
            return;
        }
        std::string dump = platform::layoutDump(*runtime_, windowPoints_, adsDisplay_);
        if (dump == lastDump_) {
            return;
        }
        if (std::string error; !writeAtomically(options_.layoutDump, dump, error) && !dumpFailed_) {
            dumpFailed_ = true;  // said once, not ten times a second
            runtime_->log().error("cannot write the layout dump " + options_.layoutDump.string() +
                                  ": " + error);
        }
        lastDump_ = std::move(dump);
    }

    WindowOptions options_;
    platform::AdsDisplay* adsDisplay_;
    std::filesystem::path font_;
    SdlSession session_;
    SdlLog log_;
    SdlPtr<SDL_Window> window_;
    SdlPtr<SDL_Renderer> renderer_;
    SdlInput input_;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<SdlVibrator> vibrator_;
    PrefetchQueue prefetch_;
    std::unique_ptr<platform::Runtime> runtime_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<platform::HostLoop> host_;
    platform::Vec2 windowPoints_{1, 1};
    platform::Vec2 drawable_{1, 1};
    std::filesystem::path shotDir_;
    bool running_ = true;
    bool minimised_ = false;
    bool background_ = false;
    bool shotWanted_ = false;
    bool shownFirst_ = false;
    bool redraw_ = false;  // the next frame draws whatever it shows
    bool keepsLayers_ = false;
    bool drew_ = false;  // the frame being stepped was drawn
    long arrivalsDrawn_ = 0;
    int shots_ = 0;
    double drawSeconds_ = 0;
    double presentSeconds_ = 0;
    int waiting_ = 0;  // pictures the last frame drew without, still on their way
    FrameStats stats_;
    std::string statsScene_;
    std::string lastDump_;
    bool dumpFailed_ = false;
};

// A display as it stands, with the interstitial over it where a picture asks for one.
class ShownAds final : public platform::AdsDisplay {
  public:
    ShownAds(const platform::AdsDisplay& ads, bool interstitial)
        : ads_(ads), interstitial_(interstitial) {}
    std::vector<Placement> shownBanners() const override { return ads_.shownBanners(); }
    bool interstitialShowing() const override {
        return interstitial_ || ads_.interstitialShowing();
    }
    // One drawn for the picture shows its close control's countdown as it opens.
    double interstitialCloseIn() const override {
        return ads_.interstitialShowing() ? ads_.interstitialCloseIn() : interstitial_ ? 5 : 0;
    }
    void playerClosesInterstitial() override {}
    void playerTapsBanner(platform::AdPosition) override {}

  private:
    const platform::AdsDisplay& ads_;
    bool interstitial_;
};

}  // namespace

std::filesystem::path requireFont() {
    std::optional<std::filesystem::path> font = findFont(kSystemFontRoot);
    if (!font) {
        throw StartError(std::string("no font under ") + kSystemFontRoot +
                         ": install the Debian package " + kFontPackage);
    }
    return *font;
}

std::filesystem::path preferenceFolder() {
    char* path = SDL_GetPrefPath("", "whisker-hunt");
    if (path == nullptr) {
        throw StartError(std::string("no folder for the saved game (") + SDL_GetError() +
                         "); pass --data-dir DIR");
    }
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

platform::DeviceInfo systemDevice() {
    platform::DeviceInfo d;
    std::string p = SDL_GetPlatform();
    // SDL does not tell the model; on phones and tablets it tells which of the two.
    if (p == "Android") {
        d.platform = platform::PlatformKind::Android;
        d.model = SDL_IsTablet() ? "Android Tablet" : "Android";
    } else if (p == "iOS") {
        d.platform = platform::PlatformKind::IOS;
        d.model = SDL_IsTablet() ? "iPad" : "iPhone";
    }
    return d;
}

void play(const GameSetup& game, const WindowOptions& window) {
    WindowGame(game, window).run();
}

namespace {

// The object at a path as the layout dump writes it: a name repeated among
// its siblings carries its place, "Card[3]"; a bare name is the first.
platform::GameObject* objectAtDumpPath(const platform::Runtime& rt, std::string_view path) {
    const std::vector<std::unique_ptr<platform::GameObject>>* level = &rt.roots();
    platform::GameObject* found = nullptr;
    while (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
        std::string_view segment = path.substr(0, path.find('/'));
        path.remove_prefix(segment.size());
        size_t index = 0;
        if (size_t open = segment.find('[');
            open != std::string_view::npos && segment.back() == ']') {
            std::string_view digits = segment.substr(open + 1, segment.size() - open - 2);
            if (std::from_chars(digits.data(), digits.data() + digits.size(), index).ec !=
                std::errc{}) {
                return nullptr;
            }
            segment = segment.substr(0, open);
        }
        found = nullptr;
        for (const auto& o : *level) {
            if (o->name() == segment && index-- == 0) {
                found = o.get();
                break;
            }
        }
        if (found == nullptr) {
            return nullptr;
        }
        level = &found->children();
    }
    return path.empty() ? found : nullptr;
}

}  // namespace

void screenshot(const GameSetup& game, const ShotOptions& shot) {
    std::filesystem::path font = requireFont();
    // A software renderer on a surface needs no display.
    SdlSession session(0);
    int w = std::max(1, static_cast<int>(std::lround(shot.size.x)));
    int h = std::max(1, static_cast<int>(std::lround(shot.size.y)));
    SdlPtr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    SdlPtr<SDL_Renderer> renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
    if (!renderer) {
        throw std::runtime_error(std::string("cannot make a picture of ") + std::to_string(w) +
                                 " x " + std::to_string(h) + " pixels: " + SDL_GetError());
    }
    SdlLog log;
    platform::RuntimeConfig config = runtimeConfig(game, log);
    config.screenSize = {static_cast<float>(w), static_cast<float>(h)};
    config.safeArea = shot.safeArea;
    platform::Runtime rt(std::move(config));
    rt.loadScene(game.firstScene);
    auto step = [&](double dt) {
        if (shot.beforeStep) {
            shot.beforeStep();
        }
        rt.step(dt);
    };
    step(0);
    if (rt.activeSceneName() != game.firstScene) {
        throw std::runtime_error("the scene " + game.firstScene +
                                 " could not be opened (the log above says why)");
    }
    if (!shot.open.empty()) {
        step(0);  // what the scene's objects build as they start
        platform::GameObject* o = objectAtDumpPath(rt, shot.open);
        if (o == nullptr) {
            throw std::runtime_error("--open: the scene " + game.firstScene + " has no object at " +
                                     shot.open);
        }
        if (auto* button = o->getComponent<platform::Button>()) {
            button->click();
        } else {
            o->setActive(true);
        }
        step(0);
    }
    int steps = static_cast<int>(std::lround(std::max(0.0, shot.after) / kFrameSeconds));
    for (int i = 0; i < steps; ++i) {
        step(shot.after / steps);
    }
    SceneRenderer scene(renderer.get(), font);
    scene.draw(rt);
    if (game.adsDisplay != nullptr) {
        ShownAds ads(*game.adsDisplay, shot.interstitial);
        for (const platform::Panel& p :
             platform::adPlaceholders(ads, rt.screenSize(), rt.safeArea())) {
            scene.fillScreen(p);
        }
        for (const platform::AdLabel& l : platform::adLabels(ads, rt.screenSize(), rt.safeArea())) {
            if (l.text.empty()) {
                scene.fillScreen(l.box);
            } else {
                scene.labelScreen(l);
            }
        }
    }
    SDL_RenderFlush(renderer.get());
    if (std::string error; !writePng(*surface, shot.out, error)) {
        throw std::runtime_error("cannot write " + shot.out.string() + ": " + error);
    }
    const platform::AdsDisplay* shown = nullptr;
    std::optional<ShownAds> drawn;
    if (game.adsDisplay != nullptr) {
        shown = &drawn.emplace(*game.adsDisplay, shot.interstitial);
    }
    if (std::string error;
        !shot.layoutDump.empty() &&
        !writeAtomically(shot.layoutDump, platform::layoutDump(rt, shot.size, shown), error)) {
        throw std::runtime_error("cannot write " + shot.layoutDump.string() + ": " + error);
    }
}

}  // namespace sdl
