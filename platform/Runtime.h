#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Ads.h"
#include "platform/Announcer.h"
#include "platform/Audio.h"
#include "platform/ComponentRegistry.h"
#include "platform/Device.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/ObjectCloner.h"
#include "platform/PersistentStore.h"
#include "platform/PicturePrefetcher.h"
#include "platform/PlayerSettings.h"
#include "platform/PointerDispatcher.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Routine.h"
#include "platform/SceneLoader.h"
#include "platform/SessionState.h"
#include "platform/Tween.h"
#include "platform/Vibration.h"

namespace platform {

class Camera;

struct RuntimeConfig {
    std::filesystem::path assetsRoot;
    std::filesystem::path dataDir;  // where the persistent store keeps its file
    // ReadOnly for a tool that only looks: the store moves nothing aside and never saves.
    PersistentStore::Access storeAccess = PersistentStore::Access::ReadWrite;
    LogSink* logSink = nullptr;      // required
    InputSource* input = nullptr;    // none: no input at all
    AudioOutput* audio = nullptr;    // none: silence
    Vibrator* vibrator = nullptr;    // none: no vibration
    AdsSdk* ads = nullptr;           // none: no ad is ever filled
    Announcer* announcer = nullptr;  // none: nothing is said
    DeviceInfo device;
    std::unique_ptr<Random> random;  // none: seeded once from the operating system
    Vec2 screenSize{1080, 1920};     // pixels
    SafeInsets safeArea;             // pixels at each edge that UI keeps clear of
    bool decodePictures = true;      // off: sprites carry their size only
    // Pictures asked for ahead of the scene that draws them; none: they load as they first show.
    PicturePrefetcher* pictures = nullptr;
    bool canQuit = false;  // the host ends the run when asked (a window; not a page)
    // What the assets root holds, where its files cannot be looked at one by one.
    std::shared_ptr<const AssetIndex> assetIndex;
    std::shared_ptr<const ComponentRegistry> registry;  // none: the runtime's own components only
    // Merges of the game's text keys, installed on the store as the runtime starts.
    PersistentStore::Merges storeMerges;
    // Today's date as "YYYY-MM-DD", for what the game dates; none: the system's local date.
    std::function<std::string()> today;
};

// The world the game runs in: the scene and its objects, the frame loop, and
// the facilities that components reach through their runtime().
//
// One frame step, in order: input (touches, button presses and clicks, keys),
// main-thread work posted from other threads, pending starts, updates,
// routines that are due, frame systems (tweens), destroys that are due,
// a requested scene load, rendering. Work added during a phase runs in the
// next frame; work removed during a phase is skipped at once.
class Runtime {
  public:
    explicit Runtime(RuntimeConfig config);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    Log& log() { return log_; }
    PersistentStore& store() { return store_; }
    // How many errors the store and its users logged through store().log() so far, those of its
    // opening included: what a host counts as the store's problems.
    int storeErrors() const { return storeSink_.errors(); }
    Random& random() { return *random_; }
    Resources& resources() { return resources_; }
    const DeviceInfo& device() const { return config_.device; }
    void setDevice(DeviceInfo device) { config_.device = std::move(device); }
    const Input& input() const { return input_; }
    // This frame's raw pointer events, the mouse's too: for what notices any
    // press at all without taking it from the buttons.
    const std::vector<PointerEvent>& pointerEvents() const { return events_; }
    // Sound and vibration as the player's settings scale them.
    AudioOutput& audio() { return settings_.audio(); }
    Vibrator& vibrator() { return settings_.vibrator(); }
    // Tells a screen reader, where the host has one, what just happened ("Found 2 of 4").
    void announce(std::string_view text) {
        if (config_.announcer != nullptr) {
            config_.announcer->announce(text);
        }
    }
    PlayerSettings& settings() { return settings_; }
    TweenEngine& tweens() { return tweens_; }
    const TweenEngine& tweens() const { return tweens_; }
    Ads& ads() { return ads_; }
    // What the game keeps for this run and no longer: made on first use, gone with the runtime.
    SessionState& session() { return session_; }
    const ComponentRegistry& registry() const { return *registry_; }
    // Today's local date, "YYYY-MM-DD".
    std::string today() const;
    Vec2 screenSize() const { return config_.screenSize; }
    void setScreenSize(Vec2 size) { config_.screenSize = size; }
    const SafeInsets& safeArea() const { return config_.safeArea; }
    void setSafeArea(SafeInsets insets) { config_.safeArea = insets; }

    // Whether the host can end the run, and the request that it does (after this frame step).
    bool canQuit() const { return config_.canQuit; }
    void requestQuit() { quitRequested_ = config_.canQuit; }
    bool quitRequested() const { return quitRequested_; }

    // Game time in seconds since the runtime started; advanced by step().
    double time() const { return time_; }
    // Game time less what the player spent paused: what timed waits and tweens count.
    double playTime() const { return playTime_; }
    // The length of the current frame step.
    double frameDelta() const { return frameDelta_; }
    long frameCount() const { return frame_; }
    void step(double dt);

    // Scenes. A load is a request carried out at the end of the current frame
    // step: every object not kept across scenes is destroyed, with its routines
    // and listeners, and the named scene is built. A scene that cannot be read
    // is logged as an error and the current scene stays.
    void loadScene(std::string name) { pendingScene_ = std::move(name); }
    const std::string& activeSceneName() const { return sceneName_; }
    const std::optional<std::string>& pendingScene() const { return pendingScene_; }
    // For hosts whose scene files arrive after the start (a web page): a load
    // waits, the current scene going on, until this says the scene's file is
    // there (or will not come, to be reported as unreadable). Unset: no wait.
    std::function<bool(const std::string&)> sceneArrived;
    // Called after each scene switch with the new scene's name.
    std::function<void(const std::string&)> onSceneLoaded;
    // Something the current scene must finish before it is left (an ad shown at
    // the break): asked, with the scene's name, whenever a requested load would
    // be carried out; while it answers true the load waits and the current
    // scene goes on. It ends with `owner`, so a scene's holds go with it.
    void holdSceneLoads(GameObject& owner, std::function<bool(const std::string&)> hold);

    // The host says when the app goes to the background and comes back; every
    // live component hears it at once through Component::onPause.
    void setPaused(bool paused);
    // The player pauses the game (a pause panel): timed waits and tweens stand
    // still, their time not counting, while input, updates and effects go on.
    // Components hear it through onPause as they hear the host's, once for
    // either reason. A scene load ends it.
    void setGamePaused(bool paused);
    bool gamePaused() const { return gamePaused_; }
    // Whether the host or the player has paused the game.
    bool paused() const { return paused_ || gamePaused_; }
    // Called once per frame step after everything else, to draw.
    std::function<void()> onRender;

    // Objects.
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // A copy of `original` and everything below it, as the last child of
    // `parent` (or a new root), keeping its local placement. References inside
    // the copied tree point into the copy.
    GameObject& instantiate(const GameObject& original, GameObject* parent);
    // The same, placed at a world point with a world rotation.
    GameObject& instantiate(const GameObject& original, Vec3 worldPosition, float worldRotation,
                            GameObject* parent);
    // Moves `object` to the end of `parent`'s children, keeping where it stands,
    // how it is turned and how large it shows in the world. A parent below
    // the object itself is refused.
    void reparent(GameObject& object, GameObject& parent);
    // Destroys at the end of this frame step, or once `delaySeconds` of game time have passed.
    void destroy(GameObject& object, double delaySeconds = 0);
    void destroyNow(GameObject& object);
    // The object's root is not unloaded with its scene.
    void keepAcrossScenes(GameObject& object);
    // The first object of the path "/Root/child/..." among the loaded roots.
    [[nodiscard]] GameObject* findObject(std::string_view path) const;
    // The first component of type T on an active object, in scene order.
    template <class T>
    [[nodiscard]] T* findObjectOfType() const;
    // Calls f(object) for every object in drawing order (parents before children).
    template <class F>
    void forEachObject(F&& f) const;

    // Timed routines, owned by an object and ended with it.
    void startRoutine(GameObject& owner, Routine routine);
    [[nodiscard]] size_t routineCount() const;

    // Starts `sprite` on its way for a later scene that draws it `size` units of
    // `space` wide and high (under a canvas, canvas units); nothing without a prefetcher.
    void prefetchPicture(const std::shared_ptr<const Sprite>& sprite, const GameObject& space,
                         Vec2 size);
    bool prefetchesPictures() const { return config_.pictures != nullptr; }

    // Safe to call from any thread: runs `work` on the main thread in the next frame step.
    // Work that is not `urgent` (a pump that posts itself again each step) wakes no
    // host that sleeps and keeps none awake.
    void post(std::function<void()> work, bool urgent = true);
    // Called on the posting thread after each post, for a host that sleeps between
    // frames to wake; set before any other thread posts.
    std::function<void()> onPosted;

    // The game time at which the soonest routine wakes or delayed destroy falls due;
    // infinity when none waits. A due one is at or before time().
    [[nodiscard]] double nextDue() const;
    // Whether the next frame step has work of its own whatever the time: posted
    // work, components to start, a scene to load.
    [[nodiscard]] bool workQueued() const;

    // The active main camera, or null.
    [[nodiscard]] Camera* mainCamera() const;
    [[nodiscard]] Vec3 screenToWorld(Vec3 screenPoint) const;
    [[nodiscard]] Vec2 worldToScreen(Vec3 worldPoint) const;
    // The topmost element under a screen point that catches taps, or null.
    [[nodiscard]] GameObject* hitTest(Vec2 screenPoint) const;
    // The last Modal layer in drawing order that shows, or null.
    [[nodiscard]] const GameObject* topModal() const;
    // Whether a Modal layer shows that `object` does not stand in, so input must pass it by.
    [[nodiscard]] bool behindModal(const GameObject& object) const;

    // Runs f; an error is logged with what was running and on which object, and swallowed.
    template <class F>
    bool guarded(std::string_view what, const Component* where, F&& f);

  private:
    friend class GameObject;

    struct RoutineEntry {
        std::shared_ptr<Anchor> owner;
        Routine::Handle coroutine;
        double wakeAt = 0;
        long suspendedIn = 0;  // the frame step of the last suspension
    };
    struct SceneHold {
        std::shared_ptr<Anchor> owner;
        std::function<bool(const std::string&)> hold;
    };
    struct DelayedDestroy {
        Handle<GameObject> object;
        double at = 0;
    };
    struct WorldPlacement {
        Vec3 position;
        float rotation = 0;
    };

    GameObject& placeCopy(const GameObject& original, GameObject* parent, const WorldPlacement* at);
    void activated(GameObject& object);
    void componentAdded(Component& component);
    void createComponents(GameObject& object);
    void destroyTree(GameObject& object);
    void detach(GameObject& object);
    void adopt(GameObject& object);
    void pressShortcuts();
    void runStarts();
    void runUpdates();
    void runRoutines();
    // Tells every live component when paused() has changed from `was`.
    void notifyPause(bool was);
    void runDestroys();
    void runPosted();
    void performSceneLoad();
    bool sceneLoadHeld();
    void resume(RoutineEntry& entry);
    void logError(std::string_view what, const Component* where, std::string_view message);

    RuntimeConfig config_;
    // Declared before the objects, so that it outlives them whatever the destructor's body does.
    SessionState session_;
    Log log_;
    CountingLogSink storeSink_;
    Log storeLog_;
    PersistentStore store_;
    Resources resources_;
    std::unique_ptr<Random> random_;
    std::shared_ptr<const ComponentRegistry> registry_;
    SceneLoader loader_;
    ObjectCloner cloner_;
    PointerDispatcher pointers_;
    Input input_;
    SilentAudio silentAudio_;
    NoVibration noVibration_;
    PlayerSettings settings_;
    TweenEngine tweens_;
    Ads ads_;

    bool quitRequested_ = false;
    bool paused_ = false;
    bool gamePaused_ = false;
    std::vector<SceneHold> sceneHolds_;
    double time_ = 0;
    double playTime_ = 0;
    double frameDelta_ = 0;
    long frame_ = 0;
    std::string sceneName_;
    std::optional<std::string> pendingScene_;

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<std::shared_ptr<Anchor>> startQueue_;
    std::vector<Component*> updateScratch_;
    std::vector<RoutineEntry> routines_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<PointerEvent> events_;

    mutable std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    std::vector<std::function<void()>> postedNow_;
    size_t postedLater_ = 0;  // of posted_, the work that is not urgent
};

namespace detail {

// Depth first, parents before children; stops when f returns true.
template <class F>
bool visitTree(const GameObject& o, F& f) {
    if (f(o)) {
        return true;
    }
    for (const auto& c : o.children()) {
        if (visitTree(*c, f)) {
            return true;
        }
    }
    return false;
}

}  // namespace detail

template <class T>
T* Runtime::findObjectOfType() const {
    T* found = nullptr;
    auto visit = [&](const GameObject& o) {
        if (T* t = o.activeInHierarchy() ? o.getComponent<T>() : nullptr) {
            found = t;
            return true;
        }
        return false;
    };
    for (const auto& r : roots_) {
        if (detail::visitTree(*r, visit)) {
            break;
        }
    }
    return found;
}

template <class F>
void Runtime::forEachObject(F&& f) const {
    auto visit = [&](const GameObject& o) {
        f(o);
        return false;
    };
    for (const auto& r : roots_) {
        detail::visitTree(*r, visit);
    }
}

template <class F>
bool Runtime::guarded(std::string_view what, const Component* where, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        logError(what, where, e.what());
    } catch (...) {
        logError(what, where, "unknown error");
    }
    return false;
}

}  // namespace platform
