/*
 * Runs the game one step at a time: input and clicks first, then posted work, starts, updates,
 * routines and tweens, and after these the destroys, a pending scene load and rendering. Objects
 * form a tree owned from roots_, while queues and routines refer to them by anchors whose target
 * turns null on destruction, so an entry may outlive its object. A destroyed object leaves the
 * tree for the graveyard and is freed at the end of the step, which keeps raw pointers held by
 * running loops readable. Two clocks run side by side: time_ advances in each step, playTime_
 * stands still while the game is paused. Game callbacks can add, destroy or deactivate nearly
 * anything, so the loops here walk snapshots or indices and check again before each call.
 */
#include "platform/Runtime.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>
#include <stdexcept>

#include "platform/Assert.h"
#include "platform/Ui.h"

namespace platform {

std::string Runtime::today() const {
    if (config_.today) {
        return config_.today();
    }
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills our own struct rather than the C library's shared one. The text, such as
    // "2024-03-09", takes 10 characters and a terminator, so 16 is enough.
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

namespace {

std::shared_ptr<const ComponentRegistry> registryOrDefault(
    std::shared_ptr<const ComponentRegistry> registry) {
    return registry ? std::move(registry) : std::make_shared<ComponentRegistry>();
}

// Turns the required pointer into a reference. A null one throws from the constructor's
// initialiser list, so no Runtime comes into being.
LogSink& requireSink(LogSink* sink) {
    if (sink == nullptr) {
        throw std::invalid_argument("Runtime needs a log sink");
    }
    return *sink;
}

}  // namespace

// Members are initialised in the order the class declares them, not the order written here. Those
// that read config_, or take another member by reference and use it at once, depend on that order,
// so moving a declaration can break this.
Runtime::Runtime(RuntimeConfig config)
    : config_(std::move(config)),
      log_(requireSink(config_.logSink)),
      storeSink_(*config_.logSink),
      storeLog_(storeSink_),
      store_(config_.dataDir, storeLog_, config_.storeAccess),
      resources_(config_.assetsRoot, config_.decodePictures, config_.assetIndex, &log_),
      random_(config_.random ? std::move(config_.random)
                             : std::make_unique<SeededRandom>(SeededRandom::osSeed())),
      registry_(registryOrDefault(config_.registry)),
      loader_(*this, *registry_, resources_),
      cloner_(*this, *registry_),
      pointers_(*this),
      settings_(store_, config_.audio != nullptr ? *config_.audio : silentAudio_,
                config_.vibrator != nullptr ? *config_.vibrator : noVibration_),
      ads_(*this, config_.ads) {
    for (auto& [key, merge] : config_.storeMerges) {
        store_.setMerge(key, merge);
    }
}

Runtime::~Runtime() {
    // Everything goes through the one destroy path, so onDestroy runs for all.
    std::vector<GameObject*> roots;
    // The roots are copied out first because destroyTree() takes each one out of roots_ as it
    // goes.
    for (auto& r : roots_) {
        roots.push_back(r.get());
    }
    for (GameObject* r : roots) {
        destroyTree(*r);
    }
    // startRoutine() released these frames from their Routine objects, so nothing else frees them.
    // They go before the graveyard is emptied, while the memory of destroyed objects is still
    // there for whatever a frame's locals refer to.
    for (RoutineEntry& e : routines_) {
        if (e.coroutine) {
            e.coroutine.destroy();
        }
    }
    tweens_.clear();
    graveyard_.clear();
}

// ---- frame ------------------------------------------------------------------

void Runtime::step(double dt) {
    time_ += dt;
    // Routines and tweens run on played time, delayed destroys on time_. With a dt of 0.5 in a
    // paused game, time_ grows by 0.5 and playTime_ by nothing; updates are still called.
    const double played = gamePaused_ ? 0.0 : dt;
    playTime_ += played;
    frameDelta_ = dt;
    ++frame_;
    events_.clear();
    std::vector<KeyEvent> keys;
    if (config_.input != nullptr) {
        config_.input->poll(events_);
        config_.input->pollKeys(keys);
    }
    // Called without an input source too, with an empty list. It comes before the dispatch, so a
    // click handler already sees this frame's input.
    input_.beginFrame(events_);
    input_.setKeys(std::move(keys));
    pointers_.dispatch(events_);
    pressShortcuts();
    runPosted();
    runStarts();
    runUpdates();
    runRoutines();
    tweens_.advance(played, [&](const std::function<void()>& callback) {
        guarded("tween callback", nullptr, callback);
    });
    // After all the game code above, so an object destroyed without delay lives through the rest
    // of its step but is gone before rendering.
    runDestroys();
    // While a hold stands or sceneArrived says no, the name stays pending and is asked about again
    // in the next step. sceneArrived is not asked while a hold stands.
    if (pendingScene_ && !sceneLoadHeld() && (!sceneArrived || sceneArrived(*pendingScene_))) {
        performSceneLoad();
    }
    if (onRender) {
        onRender();
    }
    graveyard_.clear();
}

void Runtime::runPosted() {
    {
        std::lock_guard lock(postedMutex_);
        // The swap takes the whole queue, so the work runs without the lock and may itself call
        // post(). What it posts lands in posted_ and waits for the next step. postedNow_ is empty
        // at this point because it is cleared below.
        postedNow_.swap(posted_);
        postedLater_ = 0;
    }
    for (auto& work : postedNow_) {
        guarded("main-thread work", nullptr, work);
    }
    postedNow_.clear();
}

void Runtime::prefetchPicture(const std::shared_ptr<const Sprite>& sprite, const GameObject& space,
                              Vec2 size) {
    if (config_.pictures == nullptr || !sprite) {
        return;
    }
    Affine m = space.worldMatrix();
    // The sides are transformed as vectors, so position plays no part, and their lengths give the
    // size after scaling. Under a scale of 2, 100 x 50 asks for 200 x 100. The hypotenuse is
    // needed because rotation spreads a side over both axes.
    Vec2 across = m.applyVector({size.x, 0});
    Vec2 up = m.applyVector({0, size.y});
    config_.pictures->prefetch(sprite, {std::hypot(across.x, across.y), std::hypot(up.x, up.y)});
}

void Runtime::post(std::function<void()> work, bool urgent) {
    {
        std::lock_guard lock(postedMutex_);
        posted_.push_back(std::move(work));
        // Counts the work that is not urgent, so that workQueued() can leave it out.
        postedLater_ += urgent ? 0 : 1;
    }
    // Called on the posting thread and after the lock is released, so the callback can use post()
    // or workQueued() itself.
    if (urgent && onPosted) {
        onPosted();
    }
}

double Runtime::nextDue() const {
    double due = std::numeric_limits<double>::infinity();
    for (const RoutineEntry& e : routines_) {
        // A routine whose owner is gone will not resume, so it gives no due time. With nothing
        // waiting the answer is infinity.
        if (e.coroutine && e.owner->target != nullptr) {
            due = std::min(due, e.wakeAt);
        }
    }
    for (const DelayedDestroy& d : delayedDestroys_) {
        due = std::min(due, d.at);
    }
    return due;
}

bool Runtime::workQueued() const {
    if (!startQueue_.empty() || pendingScene_ || ads_.callbacksWaiting()) {
        return true;
    }
    std::lock_guard lock(postedMutex_);
    // True only if something urgent is queued: 3 posted with 2 not urgent gives true, 2 with 2
    // gives false. Work that is not urgent waits for a step that comes for another reason.
    return posted_.size() > postedLater_;
}

void Runtime::runStarts() {
    // Starts queued while this runs wait for the next frame.
    size_t n = startQueue_.size();
    for (size_t i = 0; i < n; ++i) {
        // Indexed afresh on each turn, since onStart may queue more starts and make the vector
        // reallocate. The target is null once the component is destroyed.
        auto* c = static_cast<Component*>(startQueue_[i]->target);
        if (c == nullptr || c->destroyed_ || c->started_) {
            continue;
        }
        // Cleared before the activity check; if it stayed set, createComponents() would not queue
        // the component again on activation.
        c->startQueued_ = false;
        if (!c->object_->activeInHierarchy()) {
            continue;  // queued again when its object is activated
        }
        // Set before the call, so that an onStart which switches its own object off and on does
        // not queue a second start.
        c->started_ = true;
        guarded("start", c, [&] { c->onStart(); });
    }
    // Only the entries walked are dropped; those added meanwhile have moved to the front for the
    // next step.
    startQueue_.erase(startQueue_.begin(), startQueue_.begin() + static_cast<long>(n));
}

void Runtime::runUpdates() {
    updateScratch_.clear();
    forEachObject([&](const GameObject& o) {
        for (const auto& c : o.components()) {
            updateScratch_.push_back(c.get());
        }
    });
    // Memory of objects destroyed during this loop stays in the graveyard until
    // the step ends, so the flags below can still be read.
    for (Component* c : updateScratch_) {
        // Checked at each component's turn, because an earlier update may have destroyed it or
        // switched its object off.
        if (c->destroyed_ || !c->started_ || !c->object_->activeInHierarchy()) {
            continue;
        }
        guarded("update", c, [&] { c->onUpdate(); });
    }
}

void Runtime::startRoutine(GameObject& owner, Routine routine) {
    WH_ASSERT(owner.runtime_ == this, "startRoutine on " + owner.path() + " of another runtime");
    Routine::Handle h = routine.release();
    if (!h) {
        return;
    }
    // From here the entry owns the coroutine frame. It is not in routines_ while it first runs, so
    // a routine may start others, and one that ends without waiting is never stored.
    RoutineEntry entry{owner.handle().anchor(), h, playTime_};
    resume(entry);
    if (entry.coroutine) {
        routines_.push_back(entry);
    }
}

void Runtime::resume(RoutineEntry& entry) {
    entry.coroutine.resume();
    auto& promise = entry.coroutine.promise();
    if (promise.error) {
        // An exception that escapes also ends the coroutine, so after logging done() is true and
        // the frame is freed below. The owner is looked up by anchor because the routine may have
        // destroyed it.
        std::exception_ptr error = std::exchange(promise.error, nullptr);
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            auto* owner = static_cast<GameObject*>(entry.owner->target);
            logError("routine on " + (owner ? owner->path() : std::string("?")), nullptr, e.what());
        } catch (...) {
            logError("routine", nullptr, "unknown error");
        }
    }
    // The final suspend keeps a finished frame in memory so that done() can be asked; it has to be
    // destroyed by hand. The empty handle marks the entry for removal.
    if (entry.coroutine.done()) {
        entry.coroutine.destroy();
        entry.coroutine = {};
        return;
    }
    // Counted from now, not from the time that was due: a routine due at 2.0 but resumed at 2.05
    // that waits 1 s wakes at 3.05.
    entry.wakeAt = playTime_ + promise.wait;
    entry.suspendedIn = frame_;
}

size_t Runtime::routineCount() const {
    return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(), [](const auto& e) {
        // Routines of destroyed owners stay listed until runRoutines() next passes, so they are
        // left out here.
        return e.coroutine && e.owner->target != nullptr;
    }));
}

void Runtime::runRoutines() {
    // A tiny tolerance so that waits of 1 s stepped as 10 x 0.1 s end on the tenth step.
    constexpr double kEpsilon = 1e-9;
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry& e = routines_[i];
        if (!e.coroutine) {
            continue;
        }
        if (e.owner->target == nullptr) {
            // Destroying an owner does not touch its routines; their frames are freed here, on the
            // next pass.
            e.coroutine.destroy();
            e.coroutine = {};
            continue;
        }
        // A routine never resumes in the step that suspended it, even after a zero wait.
        if (e.wakeAt > playTime_ + kEpsilon || e.suspendedIn == frame_) {
            continue;
        }
        RoutineEntry copy = e;  // resume may start routines and grow the vector
        resume(copy);
        // Written back by index, since `e` may refer to freed memory once the vector has grown.
        routines_[i] = copy;
    }
    // Removal waits until the loop is over, so the indices above stay true.
    std::erase_if(routines_, [](const RoutineEntry& e) { return !e.coroutine; });
}

// ---- objects ----------------------------------------------------------------

GameObject& Runtime::createObject(std::string name, GameObject* parent) {
    WH_ASSERT(parent == nullptr || (parent->runtime_ == this && !parent->destroyed_),
              "createObject(\"" + name + "\") under " + parent->path() +
                  ", which is destroyed or belongs to another runtime");
    auto obj = std::make_unique<GameObject>(*this, std::move(name));
    // The reference outlasts the move below: only the owning pointer moves, not the object.
    GameObject& ref = *obj;
    ref.live_ = true;
    if (parent != nullptr) {
        ref.parent_ = parent;
        parent->children_.push_back(std::move(obj));
    } else {
        roots_.push_back(std::move(obj));
    }
    return ref;
}

namespace {

// Multiplies the scales up to the root and ignores rotation: a scale of 2 under a parent of 3
// gives 6.
Vec2 worldScaleOf(const GameObject* o) {
    Vec2 s{1, 1};
    for (; o != nullptr; o = o->parent()) {
        s = {s.x * o->localScale().x, s.y * o->localScale().y};
    }
    return s;
}

}  // namespace

void Runtime::reparent(GameObject& object, GameObject& parent) {
    // Climbs from the new parent to its root. Hanging an object under itself or a descendant would
    // make a ring that no root owns or reaches.
    for (const GameObject* p = &parent; p != nullptr; p = p->parent_) {
        WH_ASSERT(p != &object, "reparent(" + object.path() + ") under itself: " + parent.path());
    }
    WH_ASSERT(object.runtime_ == this && parent.runtime_ == this && !parent.destroyed_,
              "reparent(" + object.path() + ") under " + parent.path() +
                  ", which is destroyed or belongs to another runtime");
    // Read before the move, because afterwards these would be worked out through the new parent.
    const Vec3 position = object.worldPosition();
    const float rotation = object.worldRotation();
    const Vec2 scale = worldScaleOf(&object);
    auto& siblings = object.parent_ != nullptr ? object.parent_->children_ : roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&](const auto& p) { return p.get() == &object; });
    if (it == siblings.end()) {
        return;  // not in the tree (any more)
    }
    // Ownership is taken out first; erasing the slot while it still held the pointer would delete
    // the object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    object.parent_ = &parent;
    parent.children_.push_back(std::move(owned));
    const Vec2 above = worldScaleOf(&parent);
    const Vec3 local = object.localScale();
    // Undoes the new parent's scale: a world scale of 6 under a parent of 3 becomes a local 2. A
    // parent scale of 0 cannot be divided out, so that axis keeps its local value.
    object.setLocalScale({above.x != 0 ? scale.x / above.x : local.x,
                          above.y != 0 ? scale.y / above.y : local.y, local.z});
    object.setWorldRotation(rotation);
    object.setWorldPosition(position);
}

GameObject& Runtime::instantiate(const GameObject& original, GameObject* parent) {
    return placeCopy(original, parent, nullptr);
}

GameObject& Runtime::instantiate(const GameObject& original, Vec3 worldPosition,
                                 float worldRotation, GameObject* parent) {
    const WorldPlacement at{worldPosition, worldRotation};
    return placeCopy(original, parent, &at);
}

GameObject& Runtime::placeCopy(const GameObject& original, GameObject* parent,
                               const WorldPlacement* at) {
    WH_ASSERT(parent == nullptr || (parent->runtime_ == this && !parent->destroyed_),
              "instantiate(" + original.path() + ") under " + parent->path() +
                  ", which is destroyed or belongs to another runtime");
    auto copy = cloner_.copy(original, parent);
    GameObject& ref = *copy;
    if (parent != nullptr) {
        parent->children_.push_back(std::move(copy));
    } else {
        roots_.push_back(std::move(copy));
    }
    // Placed before anything is created, so onCreate already sees where the copy stands.
    if (at != nullptr) {
        ref.setWorldPosition(at->position);
        ref.setWorldRotation(at->rotation);
    }
    // The whole copy is marked before the first onCreate runs. An inactive copy is only marked;
    // its components are created once it is activated.
    adopt(ref);
    if (ref.activeInHierarchy()) {
        createComponents(ref);
    }
    return ref;
}

void Runtime::adopt(GameObject& object) {
    object.live_ = true;
    for (const auto& c : object.children_) {
        adopt(*c);
    }
}

void Runtime::activated(GameObject& object) {
    createComponents(object);
}

void Runtime::componentAdded(Component& c) {
    // On an inactive object nothing happens yet; createComponents() catches up when the object is
    // activated.
    if (c.object_->activeInHierarchy()) {
        c.created_ = true;
        guarded("create", &c, [&] { c.onCreate(); });
        // Both flags are read after onCreate, which may have destroyed the component or had its
        // start queued by switching the object on again.
        if (!c.destroyed_ && !c.startQueued_) {
            c.startQueued_ = true;
            startQueue_.push_back(c.anchor_);
        }
    }
}

// Creates an object's components before those of its children, so a parent's onCreate runs first.
// Safe to repeat on reactivation: created_ and startQueued_ keep a component from being created or
// queued twice.
void Runtime::createComponents(GameObject& object) {
    if (object.destroyed_ || !object.activeInHierarchy()) {
        return;
    }
    // Components may destroy or add objects while they are created: walk a snapshot.
    std::vector<std::shared_ptr<Anchor>> components;
    for (const auto& c : object.components_) {
        components.push_back(c->anchor_);
    }
    for (const auto& a : components) {
        auto* c = static_cast<Component*>(a->target);
        // An earlier onCreate may have destroyed this component or switched the object off; the
        // rest then wait for the next activation.
        if (c == nullptr || c->destroyed_ || !c->object_->activeInHierarchy()) {
            continue;
        }
        if (!c->created_) {
            c->created_ = true;
            guarded("create", c, [&] { c->onCreate(); });
        }
        if (!c->started_ && !c->startQueued_ && !c->destroyed_) {
            c->startQueued_ = true;
            startQueue_.push_back(c->anchor_);
        }
    }
    std::vector<std::shared_ptr<Anchor>> children;
    for (const auto& ch : object.children_) {
        children.push_back(ch->anchor_);
    }
    for (const auto& a : children) {
        if (auto* child = static_cast<GameObject*>(a->target); child != nullptr && child->active_) {
            createComponents(*child);
        }
    }
}

void Runtime::destroy(GameObject& object, double delaySeconds) {
    WH_ASSERT(object.runtime_ == this, "destroy(" + object.path() + ") on another runtime");
    if (object.destroyed_) {
        return;
    }
    // A negative delay counts as 0. At time 10 a delay of 2 falls due at 12. Asking twice adds two
    // entries, and the one that comes later finds the object gone.
    delayedDestroys_.push_back({object.handle(), time_ + std::max(0.0, delaySeconds)});
}

void Runtime::destroyNow(GameObject& object) {
    WH_ASSERT(object.runtime_ == this, "destroyNow(" + object.path() + ") on another runtime");
    // onDestroy has run for the whole subtree when this returns, but the memory stays until the
    // graveyard is emptied.
    destroyTree(object);
}

void Runtime::runDestroys() {
    constexpr double kEpsilon = 1e-9;
    std::vector<DelayedDestroy> due;
    // Due entries are moved out before any is acted on, because an onDestroy may call destroy()
    // and add to this list. Such additions wait for the next step.
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
        if (!d.object.alive()) {
            return true;
        }
        if (d.at <= time_ + kEpsilon) {
            due.push_back(d);
            return true;
        }
        return false;
    });
    for (const DelayedDestroy& d : due) {
        // Asked again, since an earlier entry may have been an ancestor and taken this object with
        // it.
        if (GameObject* o = d.object.get()) {
            destroyTree(*o);
        }
    }
}

// The one destroy path, for a single object and for a whole scene alike.
void Runtime::destroyTree(GameObject& object) {
    // Also ends a repeat call from an onDestroy inside the subtree, whose objects are all marked
    // by then.
    if (object.destroyed_) {
        return;
    }
    // Mark the whole subtree first, so that nothing in it counts as active while
    // onDestroy runs.
    std::function<void(GameObject&)> mark = [&](GameObject& o) {
        o.destroyed_ = true;
        for (auto& c : o.components_) {
            c->destroyed_ = true;
        }
        for (auto& ch : o.children_) {
            mark(*ch);
        }
    };
    mark(object);
    std::function<void(GameObject&)> finish = [&](GameObject& o) {
        for (auto& c : o.components_) {
            // A component that never had onCreate, as on an object that was never active, gets no
            // onDestroy.
            if (c->created_) {
                guarded("destroy", c.get(), [&] { c->onDestroy(); });
            }
        }
        for (auto& ch : o.children_) {
            finish(*ch);
        }
        for (auto& c : o.components_) {
            // Anchors are cleared only after the callbacks of this object and its descendants, so
            // those can still reach it. Children are cleared before their parent.
            c->anchor_->target = nullptr;
        }
        o.anchor_->target = nullptr;
    };
    finish(object);
    detach(object);
}

void Runtime::detach(GameObject& object) {
    auto& siblings = object.parent_ != nullptr ? object.parent_->children_ : roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&](const auto& p) { return p.get() == &object; });
    if (it != siblings.end()) {
        // Moved rather than freed, since callers up the stack may still hold plain pointers to the
        // object. Its children go with it. An object no longer among its siblings is left alone.
        graveyard_.push_back(std::move(*it));
        siblings.erase(it);
    }
}

void Runtime::keepAcrossScenes(GameObject& object) {
    WH_ASSERT(object.runtime_ == this,
              "keepAcrossScenes(" + object.path() + ") on another runtime");
    // The mark goes on the root because performSceneLoad() looks at roots only; the whole tree
    // around the object is kept.
    object.root().keepAcrossScenes_ = true;
}

GameObject* Runtime::findObject(std::string_view path) const {
    return findByRootPath(roots_, path);
}

// ---- scenes -----------------------------------------------------------------

void Runtime::holdSceneLoads(GameObject& owner, std::function<bool(const std::string&)> hold) {
    sceneHolds_.push_back({owner.handle().anchor(), std::move(hold)});
}

bool Runtime::sceneLoadHeld() {
    // A hold ends with its owner, so a destroyed owner cannot block loading for good.
    std::erase_if(sceneHolds_, [](const SceneHold& h) { return h.owner->target == nullptr; });
    bool held = false;
    // Every hold is asked, even once one holds: each may start what it waits for.
    for (size_t i = 0; i < sceneHolds_.size(); ++i) {
        auto hold = sceneHolds_[i].hold;  // a copy: a hold may add another
        bool answer = false;
        guarded("scene load hold", nullptr, [&] { answer = hold(*pendingScene_); });
        held = held || answer;
    }
    return held;
}

void Runtime::setPaused(bool paused) {
    // Taken before the flag changes, so notifyPause() can tell whether the combined state moved.
    // Components hear nothing when it stays the same.
    const bool was = this->paused();
    paused_ = paused;
    notifyPause(was);
}

void Runtime::setGamePaused(bool paused) {
    const bool was = this->paused();
    gamePaused_ = paused;
    notifyPause(was);
}

void Runtime::notifyPause(bool was) {
    const bool paused = this->paused();
    if (paused == was) {
        return;
    }
    std::vector<std::shared_ptr<Anchor>> live;
    forEachObject([&](const GameObject& o) {
        for (const auto& c : o.components()) {
            // Components not yet created are passed over; their first callback should be onCreate.
            if (c->created_ && !c->destroyed_) {
                live.push_back(c->anchor());
            }
        }
    });
    // By anchor: a component may destroy another as it hears it.
    for (const auto& a : live) {
        if (auto* c = static_cast<Component*>(a->target); c != nullptr && !c->destroyed_) {
            guarded("pause", c, [&] { c->onPause(paused); });
        }
    }
}

void Runtime::performSceneLoad() {
    // Taken out before any callback runs, so a load requested by an onDestroy or onCreate below
    // stays pending for a later step.
    std::string name = std::move(*pendingScene_);
    pendingScene_.reset();
    LoadedScene scene;
    try {
        // The new scene is loaded in full before the old one is touched; on a SceneError the
        // current scene simply goes on.
        scene = loader_.loadFile(name, resources_.sceneFile(name));
    } catch (const SceneError& e) {
        log_.error(e.what());
        return;
    }
    // A pause belongs to the scene it was asked in.
    setGamePaused(false);
    std::vector<GameObject*> old;
    for (auto& r : roots_) {
        if (!r->keepAcrossScenes_) {
            old.push_back(r.get());
        }
    }
    for (GameObject* o : old) {
        destroyTree(*o);
    }
    // The old scene's presses die with their buttons; drop them now.
    pointers_.clear();
    sceneName_ = name;
    std::vector<GameObject*> added;
    for (auto& r : scene.roots) {
        // All roots join the tree before any component is created, so an onCreate can find objects
        // anywhere in the new scene. The plain pointers are kept because roots_ may grow during
        // those calls.
        added.push_back(r.get());
        adopt(*r);
        roots_.push_back(std::move(r));
    }
    for (GameObject* r : added) {
        if (r->active_) {
            createComponents(*r);
        }
    }
    // By now onCreate has run for the active objects, but onStart waits for the next step, so this
    // step's render comes before it.
    if (onSceneLoaded) {
        onSceneLoaded(sceneName_);
    }
}

// ---- camera and input -------------------------------------------------------

void Runtime::pressShortcuts() {
    // Each key searches the tree anew, so a Modal layer opened by one key's click already covers
    // the buttons for the next key.
    for (const KeyEvent& key : input_.keys()) {
        // The first button in drawing order that shows and answers to the key, and
        // that no Modal layer stands over.
        Button* found = nullptr;
        auto visit = [&](const GameObject& o) {
            if (!o.activeInHierarchy()) {
                return false;
            }
            auto* b = o.getComponent<Button>();
            if (b != nullptr && b->interactable && !b->shortcut.empty() &&
                b->shortcut == key.name && !behindModal(o)) {
                found = b;
                return true;
            }
            return false;
        };
        for (const auto& r : roots_) {
            if (detail::visitTree(*r, visit)) {
                break;
            }
        }
        // Clicked only after the walk has ended, because a click may change the tree being walked.
        if (found != nullptr) {
            found->click();
        }
    }
}

Camera* Runtime::mainCamera() const {
    Camera* found = nullptr;
    forEachObject([&](const GameObject& o) {
        // The first match in tree order wins; the walk goes on but changes nothing more.
        if (found == nullptr && o.activeInHierarchy()) {
            if (auto* cam = o.getComponent<Camera>(); cam != nullptr && cam->main) {
                found = cam;
            }
        }
    });
    return found;
}

Vec3 Runtime::screenToWorld(Vec3 s) const {
    if (Camera* cam = mainCamera()) {
        return cam->screenToWorldPoint(s, config_.screenSize);
    }
    // Without a camera one pixel is one unit, the screen's centre is the origin and y turns
    // upward: on an 800 x 600 screen, (0, 0) becomes (-400, 300). worldToScreen() undoes exactly
    // this.
    return {s.x - config_.screenSize.x * 0.5f, config_.screenSize.y * 0.5f - s.y, s.z};
}

Vec2 Runtime::worldToScreen(Vec3 w) const {
    if (Camera* cam = mainCamera()) {
        return cam->worldToScreenPoint(w, config_.screenSize);
    }
    return {w.x + config_.screenSize.x * 0.5f, config_.screenSize.y * 0.5f - w.y};
}

GameObject* Runtime::hitTest(Vec2 screenPoint) const {
    Vec2 world = screenToWorld({screenPoint.x, screenPoint.y, 0}).xy();
    // Later objects draw on top of earlier ones, so the last hit wins.
    GameObject* hit = nullptr;
    std::function<void(const GameObject&)> visit = [&](const GameObject& o) {
        if (!o.activeSelf() || o.destroyed_) {
            return;
        }
        // A point outside a mask rules out the masked object's own image and everything below it.
        if (o.getComponent<RectMask>() != nullptr && !o.containsWorldPoint(world)) {
            return;
        }
        // An object is tested before its children, so a child under the point replaces its parent
        // as the hit.
        if (const Image* img = o.getComponent<Image>();
            img != nullptr && img->raycastTarget && o.containsWorldPoint(world)) {
            hit = const_cast<GameObject*>(&o);
        }
        for (const auto& c : o.children()) {
            visit(*c);
        }
    };
    for (const auto& r : roots_) {
        visit(*r);
    }
    return hit;
}

const GameObject* Runtime::topModal() const {
    const GameObject* top = nullptr;
    // A hidden object hides its whole subtree: nothing below it is visited.
    std::function<void(const GameObject&)> visit = [&](const GameObject& o) {
        if (!o.activeSelf() || o.destroyed_) {
            return;
        }
        if (o.getComponent<Modal>() != nullptr) {
            // Overwritten by each later match, so the last visible Modal in drawing order wins,
            // and one nested in another beats the outer one.
            top = &o;
        }
        for (const auto& c : o.children()) {
            visit(*c);
        }
    };
    for (const auto& r : roots_) {
        visit(*r);
    }
    return top;
}

bool Runtime::behindModal(const GameObject& object) const {
    const GameObject* modal = topModal();
    if (modal == nullptr) {
        return false;
    }
    // Climbs from the object towards its root: the Modal itself and all that stands in it are not
    // behind. Anything else is, even if it draws later.
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        if (o == modal) {
            return false;
        }
    }
    return true;
}

void Runtime::logError(std::string_view what, const Component* where, std::string_view message) {
    std::string line = "error in " + std::string(what);
    if (where != nullptr) {
        const Component& component = *where;
        // typeid of the reference gives the component's actual class, which the registry maps to
        // its registered name; an unregistered class falls back to the compiler's name for it.
        const ComponentType* type = registry_->find(typeid(component));
        line += " of " + (type != nullptr ? type->name : std::string(typeid(component).name()));
        if (where->object_ != nullptr) {
            line += " on " + where->object_->path();
        }
    }
    line += ": " + std::string(message);
    log_.error(line);
}

}  // namespace platform
