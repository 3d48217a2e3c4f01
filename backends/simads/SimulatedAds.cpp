/*
 * Plays the part of an ad SDK inside the process. Loads and shows draw their outcome from a seeded
 * engine, and results go into a queue as tasks due after a set delay. Either a thread of its own
 * or the caller of `deliverDue` runs the tasks, unlocked, so a task that touches shared state
 * locks again. An interstitial enters `ads_` when its load is delivered, reaches the screen
 * through `show`, and leaves it by being closed or destroyed.
 */
#include "backends/simads/SimulatedAds.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace simads {

using platform::AdError;
using platform::InterstitialAd;
using platform::LoadAdError;

namespace {

constexpr const char* kDomain = "simulated.ads";

// Used as the heap's less-than, this ranks later tasks lower, which puts the earliest in front.
// Tasks due at the same instant go by sequence, so they are taken in the order they were
// scheduled.
bool later(const auto& a, const auto& b) {
    return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
}

}  // namespace

std::optional<Region> parseRegion(std::string_view text) {
    if (text == "eea") {
        return Region::Eea;
    }
    if (text == "uk") {
        return Region::Uk;
    }
    if (text == "us") {
        return Region::Us;
    }
    if (text == "other") {
        return Region::Other;
    }
    return std::nullopt;
}

SimulatedAds::SimulatedAds(SimulatedAdsOptions options)
    : options_(options), engine_(options.seed) {}

SimulatedAds::~SimulatedAds() {
    {
        // Set under the mutex, so that the loop cannot check the flag and then sleep through the
        // wake-up. The lock is released before the join, since the loop needs it to end. Tasks
        // still queued are dropped without a callback.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void SimulatedAds::deliverLoop() {
    std::unique_lock lock(mutex_);
    // Each wake-up starts over from the top, since it may mean a stop, an earlier task or nothing
    // at all.
    while (!stopping_) {
        if (queue_.empty()) {
            wake_.wait(lock);
            continue;
        }
        // A copy: the queue may grow, and move, while this waits.
        Clock::time_point due = queue_.front().due;
        if (Clock::now() < due) {
            wake_.wait_until(lock, due);
            continue;
        }
        runOneDue(lock);
    }
}

// Expects the mutex held and returns with it held, but lets go of it while the task runs, so the
// queue may have changed on return.
bool SimulatedAds::runOneDue(std::unique_lock<std::mutex>& lock) {
    if (queue_.empty() || Clock::now() < queue_.front().due) {
        return false;
    }
    std::pop_heap(queue_.begin(), queue_.end(), [](auto& a, auto& b) { return later(a, b); });
    Task task = std::move(queue_.back());
    queue_.pop_back();
    // Out of the queue but not yet finished, the task must still keep `idle` false.
    ++delivering_;
    // Callbacks run unlocked: they may call back into the SDK.
    lock.unlock();
    task.run();
    // Destroys what the task captured while still unlocked and before it counts as done.
    task.run = nullptr;
    lock.lock();
    if (--delivering_ == 0 && queue_.empty()) {
        settled_.notify_all();
    }
    return true;
}

// Runs on the caller's thread what is due by now, including tasks that callbacks add on the way if
// they are due at once.
void SimulatedAds::deliverDue() {
    std::unique_lock lock(mutex_);
    while (!stopping_ && runOneDue(lock)) {
    }
}

// Callers hold the mutex, which guards the queue and the start of the thread.
void SimulatedAds::schedule(std::function<void()> run) {
    // The delivery thread starts with the first request, not with the SDK: a
    // window opens faster in a process with no other thread yet.
    if (options_.ownThread && !thread_.joinable() && !stopping_) {
        thread_ = std::thread([this] { deliverLoop(); });
    }
    queue_.push_back({Clock::now() + options_.delay, ++sequence_, std::move(run)});
    std::push_heap(queue_.begin(), queue_.end(), [](auto& a, auto& b) { return later(a, b); });
    wake_.notify_all();
}

void SimulatedAds::record(Op op, uint64_t id, const std::string& adUnitId,
                          const platform::AdRequest* request) {
    Call call{op, id, adUnitId, {}, std::nullopt, std::this_thread::get_id()};
    if (request != nullptr) {
        call.keywords = request->keywords;
        call.nonPersonalized = request->nonPersonalized;
    }
    calls_.push_back(std::move(call));
}

// Dropping 11 of 64 random bits leaves 53, as many as a double holds exactly, scaled to run from 0
// up to but not including 1. Compared with `<`, a rate of 0 never hits and a rate of 1 always
// does.
double SimulatedAds::unit() {
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

SimulatedAds::Outcome SimulatedAds::drawLoad() {
    // Both draws every time, so that one rate does not shift the other's sequence.
    double failure = unit();
    double fill = unit();
    // The fill rate applies to loads that did not fail. With a failure rate of 0.1 and a fill rate
    // of 0.8, draws of 0.05 and 0.5 fail, 0.3 and 0.5 fill, and 0.3 and 0.9 give no fill.
    if (failure < options_.loadFailureRate) {
        return Outcome::Failure;
    }
    return fill < options_.fillRate ? Outcome::Fill : Outcome::NoFill;
}

void SimulatedAds::initialize(platform::InitializationCallback onComplete) {
    std::lock_guard lock(mutex_);
    record(Op::Initialize, 0);
    schedule([onComplete = std::move(onComplete)] {
        platform::InitializationStatus status;
        status.adapters["SimulatedAdapter"] = "ready";
        onComplete(status);
    });
}

void SimulatedAds::requestConsentInfo(platform::ConsentInfoCallback done) {
    std::lock_guard lock(mutex_);
    record(Op::ConsentInfo, 0);
    bool required = options_.region == Region::Eea || options_.region == Region::Uk;
    schedule([done = std::move(done), required] { done(platform::ConsentInfo{required}); });
}

// Called with the mutex held, so `playSeconds` must not call back into this object: the mutex is
// not recursive.
double SimulatedAds::now() const {
    if (options_.playSeconds) {
        return options_.playSeconds();
    }
    return std::chrono::duration<double>(Clock::now() - made_).count();
}

// Says why a load is refused now, or returns an empty text. With `firstAfterSeconds` 120 and
// `minGapSeconds` 60, a load at 90 s is refused; after a show at 150 s one at 200 s is too, while
// one at 210 s passes. `lastShow_` is shared, so a show of one unit holds back the others.
std::string SimulatedAds::capped(const std::string& adUnitId) const {
    auto it = options_.units.find(adUnitId);
    const AdUnitSettings& caps =
        it != options_.units.end() ? it->second : options_.interstitialUnits;
    double t = now();
    char why[160];
    if (t < caps.firstAfterSeconds) {
        std::snprintf(why, sizeof why,
                      "Frequency capped: no ad in a new player's first %.0f s of play (%.0f s "
                      "played).",
                      caps.firstAfterSeconds, t);
        return why;
    }
    if (caps.minGapSeconds > 0 && lastShow_ && t - *lastShow_ < caps.minGapSeconds) {
        std::snprintf(why, sizeof why,
                      "Frequency capped: at least %.0f s between two ads (%.0f s since the last).",
                      caps.minGapSeconds, t - *lastShow_);
        return why;
    }
    return {};
}

platform::AdSize SimulatedAds::bannerSize(int width, platform::Vec2 screenSize) {
    std::lock_guard lock(mutex_);
    record(Op::BannerSize, 0);
    return platform::anchoredAdaptiveBannerSize(width, screenSize);
}

platform::BannerView SimulatedAds::createBannerView(const std::string& adUnitId,
                                                    platform::AdSize size,
                                                    platform::AdPosition position) {
    std::lock_guard lock(mutex_);
    uint64_t id = ++lastId_;
    record(Op::CreateBanner, id, adUnitId);
    // The call just recorded is the last one, as the lock has been held since.
    calls_.back().position = position;
    banners_[id] = Banner{id, adUnitId, size, position, false};
    return {id};
}

void SimulatedAds::loadBanner(platform::BannerView view, const platform::AdRequest& request) {
    std::lock_guard lock(mutex_);
    auto it = banners_.find(view.id);
    record(Op::LoadBanner, view.id, it != banners_.end() ? it->second.adUnitId : "", &request);
    if (it == banners_.end() || drawLoad() != Outcome::Fill) {
        return;  // the game registers no handler for banner results
    }
    // The task goes by id, since the banner may be destroyed before it runs.
    schedule([this, id = view.id] {
        std::lock_guard inner(mutex_);
        if (auto b = banners_.find(id); b != banners_.end()) {
            b->second.filled = true;
        }
    });
}

void SimulatedAds::destroyBanner(platform::BannerView view) {
    std::lock_guard lock(mutex_);
    record(Op::DestroyBanner, view.id);
    banners_.erase(view.id);
}

void SimulatedAds::loadInterstitial(const std::string& adUnitId, const platform::AdRequest& request,
                                    platform::InterstitialLoadCallback onLoaded) {
    std::lock_guard lock(mutex_);
    record(Op::LoadInterstitial, 0, adUnitId, &request);
    // Drawn before the cap is checked, so a refused load uses up its two numbers as well and the
    // caps do not shift the sequence.
    Outcome outcome = drawLoad();
    if (std::string why = capped(adUnitId); !why.empty()) {
        LoadAdError error;
        error.domain = kDomain;
        error.code = 1;
        error.message = why;
        schedule([onLoaded = std::move(onLoaded), error] { onLoaded({}, error); });
        return;
    }
    if (outcome != Outcome::Fill) {
        LoadAdError error;
        error.domain = kDomain;
        if (outcome == Outcome::Failure) {
            error.code = 2;
            error.message = "Network error: the ad request timed out.";
        } else {
            error.code = 3;
            error.message = "No fill.";
        }
        schedule([onLoaded = std::move(onLoaded), error] { onLoaded({}, error); });
        return;
    }
    // The ad exists from the moment its callback is delivered.
    uint64_t id = ++lastId_;
    schedule([this, id, adUnitId, onLoaded = std::move(onLoaded)] {
        {
            std::lock_guard inner(mutex_);
            Ad ad;
            ad.adUnitId = adUnitId;
            ad.response = {"simulated-" + std::to_string(id), "SimulatedAdapter"};
            ads_[id] = std::move(ad);
        }
        // Outside the lock, as the callback may call `show` or another method that takes it.
        onLoaded(InterstitialAd{id}, std::nullopt);
    });
}

bool SimulatedAds::canShow(InterstitialAd ad) {
    std::lock_guard lock(mutex_);
    record(Op::CanShow, ad.id);
    auto it = ads_.find(ad.id);
    return it != ads_.end() && !it->second.shown;
}

void SimulatedAds::show(InterstitialAd ad) {
    std::lock_guard lock(mutex_);
    record(Op::Show, ad.id);
    auto it = ads_.find(ad.id);
    if (it == ads_.end()) {
        return;
    }
    if (it->second.shown) {
        scheduleFailedToOpen(ad.id, {4, kDomain, "The ad has already been shown."});
        return;
    }
    // Marked before the draw below, so a show that fails to open also uses up the ad and starts
    // the gap to the next one. The wait runs from this call: shown at 200 s with 5 s to wait, the
    // ad counts as closable from 205 s.
    it->second.shown = true;
    lastShow_ = now();
    closableAt_ = *lastShow_ + options_.closeAfterSeconds;
    if (unit() < options_.openFailureRate) {
        scheduleFailedToOpen(ad.id, {1, kDomain, "The ad failed to present full screen content."});
        return;
    }
    schedule([this, id = ad.id] {
        std::lock_guard inner(mutex_);
        if (ads_.contains(id)) {
            onScreen_ = id;
        }
    });
}

void SimulatedAds::destroyInterstitial(InterstitialAd ad) {
    std::lock_guard lock(mutex_);
    record(Op::DestroyInterstitial, ad.id);
    ads_.erase(ad.id);
    if (onScreen_ == ad.id) {
        onScreen_.reset();
    }
}

std::optional<platform::ResponseInfo> SimulatedAds::responseInfo(InterstitialAd ad) {
    std::lock_guard lock(mutex_);
    record(Op::ResponseInfo, ad.id);
    if (auto it = ads_.find(ad.id); it != ads_.end()) {
        return it->second.response;
    }
    return std::nullopt;
}

void SimulatedAds::setFullScreenListener(InterstitialAd ad, platform::FullScreenListener listener) {
    std::lock_guard lock(mutex_);
    record(Op::Listen, ad.id);
    if (auto it = ads_.find(ad.id); it != ads_.end()) {
        it->second.listener = std::move(listener);
    }
}

// Takes the ad off the screen at once and reports it closed after the delay. The time left is not
// checked here; `interstitialCloseIn` tells it.
bool SimulatedAds::closeInterstitial() {
    std::lock_guard lock(mutex_);
    if (!onScreen_) {
        return false;
    }
    record(Op::Close, *onScreen_);
    scheduleClosed(*onScreen_);
    onScreen_.reset();
    return true;
}

// Events look the listener up when they are delivered: a destroyed ad raises none.
void SimulatedAds::scheduleFailedToOpen(uint64_t ad, AdError error) {
    schedule([this, ad, error] {
        std::function<void(const std::optional<AdError>&)> handler;
        {
            std::lock_guard inner(mutex_);
            if (auto it = ads_.find(ad); it != ads_.end()) {
                // Copied under the lock and called without it, so the handler may destroy its own
                // ad.
                handler = it->second.listener.failedToOpen;
            }
        }
        if (handler) {
            handler(error);
        }
    });
}

void SimulatedAds::scheduleClosed(uint64_t ad) {
    schedule([this, ad] {
        std::function<void()> handler;
        {
            std::lock_guard inner(mutex_);
            if (auto it = ads_.find(ad); it != ads_.end()) {
                handler = it->second.listener.closed;
            }
        }
        if (handler) {
            handler();
        }
    });
}

// Counts down to 0 and stays there: for an ad closable at 205 s it gives 3 at 202 s and 0 at 207
// s. With no ad on screen it is 0 too; `onScreen` tells the two apart.
double SimulatedAds::interstitialCloseIn() const {
    std::lock_guard lock(mutex_);
    if (!onScreen_) {
        return 0;
    }
    return std::max(0.0, closableAt_ - now());
}

std::vector<SimulatedAds::Call> SimulatedAds::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

size_t SimulatedAds::count(Op op) const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(
        std::count_if(calls_.begin(), calls_.end(), [op](const Call& c) { return c.op == op; }));
}

std::vector<SimulatedAds::Banner> SimulatedAds::banners() const {
    std::lock_guard lock(mutex_);
    std::vector<Banner> out;
    for (const auto& [id, banner] : banners_) {
        out.push_back(banner);
    }
    return out;
}

std::vector<uint64_t> SimulatedAds::liveInterstitials() const {
    std::lock_guard lock(mutex_);
    std::vector<uint64_t> out;
    for (const auto& [id, ad] : ads_) {
        out.push_back(id);
    }
    return out;
}

std::optional<uint64_t> SimulatedAds::onScreen() const {
    std::lock_guard lock(mutex_);
    return onScreen_;
}

bool SimulatedAds::idle() const {
    std::lock_guard lock(mutex_);
    return queue_.empty() && delivering_ == 0;
}

// Returns false on timeout. Something must run the tasks meanwhile, the delivery thread or another
// thread in `deliverDue`, or a filled queue does not empty.
bool SimulatedAds::waitUntilIdle(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return settled_.wait_for(lock, timeout, [this] { return queue_.empty() && delivering_ == 0; });
}

bool SimulatedAds::settle(const platform::Ads& facade, int maxSteps,
                          std::chrono::milliseconds patience, const std::function<void()>& step) {
    for (int i = 0; i < maxSteps; ++i) {
        if (!waitUntilIdle(patience)) {
            return false;
        }
        // Read before the step, which may clear waiting callbacks: a round succeeds only with none
        // before and none after. If one waits in the first round and the step clears it, the
        // second round is the earliest to return true.
        bool quiet = !facade.callbacksWaiting();
        step();
        // The SDK first: a callback it has handed over is in the facade by the
        // time it reads idle, so reading the other way round could miss one.
        if (quiet && idle() && !facade.callbacksWaiting()) {
            return true;
        }
    }
    return false;
}

void SimulatedAds::playerTapsBanner(platform::AdPosition position) {
    std::lock_guard lock(mutex_);
    for (const auto& [id, b] : banners_) {
        // Only the first filled banner found at the position is clicked, and the click is just
        // recorded; no event follows.
        if (b.filled && b.position == position) {
            record(Op::BannerClick, id);
            return;
        }
    }
}

std::vector<platform::AdsDisplay::Placement> SimulatedAds::shownBanners() const {
    std::vector<Placement> out;
    // `banners` takes the mutex itself, so this method must not hold it.
    for (const Banner& b : banners()) {
        if (b.filled) {
            out.push_back({b.position, b.size});
        }
    }
    return out;
}

}  // namespace simads
