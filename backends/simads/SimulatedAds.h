#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/Ads.h"

namespace simads {

// A frequency cap of an ad unit, as a network applies it on its side: a load
// that breaks it fails with a "frequency capped" error.
struct AdUnitSettings {
    double firstAfterSeconds = 0;  // no ad in a new player's first this many seconds of play
    double minGapSeconds = 0;      // at least this long from one shown ad to the next
};

// Where the player is, for the consent rules: the EEA and the UK ask first.
enum class Region { Eea, Uk, Us, Other };
std::optional<Region> parseRegion(std::string_view text);  // "eea", "uk", "us", "other"

struct SimulatedAdsOptions {
    // Real time from a call to its callback, or from a player's close to the closed event.
    std::chrono::milliseconds delay{50};
    double fillRate = 1.0;         // share of the loads that reach the network and get an ad
    double loadFailureRate = 0.0;  // share of the loads that fail before that, with an error
    double openFailureRate = 0.0;  // share of the shows that fail to open
    uint64_t seed = 1;             // outcomes follow from the seed and the order of the calls
    // Off: no thread of its own, for hosts that have only one (a web page); the
    // host calls deliverDue() every frame, and callbacks arrive on its thread.
    bool ownThread = true;
    // The caps of every interstitial unit that `units` does not name.
    AdUnitSettings interstitialUnits{180, 90};
    std::map<std::string, AdUnitSettings> units;  // by ad unit id
    // Seconds of play, read on the calling thread at each load and show; none:
    // real time since the SDK was made. A simulated network remembers nobody,
    // so each run starts as a new player's.
    std::function<double()> playSeconds;
    Region region = Region::Other;
    // The interstitial's close control works once this long has passed since its show.
    double closeAfterSeconds = 5;
};

// An advertising SDK without a network. Like a real one it answers on a
// thread of its own, later; unlike one it draws its outcomes from a seeded
// source, so that a test or a soak run can drive every path and repeat it.
// It keeps what a window needs to draw its placeholders: the live banners
// with their positions, and the interstitial covering the screen, which stays
// until the player closes it.
//
// Outcomes are drawn when the call is made; deliveries are in call order for
// equal delays. Destroying the SDK joins its thread and drops every callback
// that has not been delivered.
class SimulatedAds final : public platform::AdsSdk, public platform::AdsDisplay {
  public:
    enum class Op {
        Initialize,
        ConsentInfo,
        BannerSize,
        CreateBanner,
        LoadBanner,
        DestroyBanner,
        LoadInterstitial,
        CanShow,
        Show,
        DestroyInterstitial,
        ResponseInfo,
        Listen,
        Close,        // the player's close, not a call of the game
        BannerClick,  // the player's tap on a banner, not a call of the game
    };
    struct Call {
        Op op;
        uint64_t id = 0;  // the view or ad the call is about
        std::string adUnitId;
        std::vector<std::string> keywords;
        std::optional<platform::AdPosition> position;
        std::thread::id thread;
        bool nonPersonalized = false;  // as the request said
    };
    struct Banner {
        uint64_t id = 0;
        std::string adUnitId;
        platform::AdSize size;
        platform::AdPosition position = platform::AdPosition::Top;
        bool filled = false;  // an ad has arrived: draw it
    };

    explicit SimulatedAds(SimulatedAdsOptions options = {});
    SimulatedAds(const SimulatedAds&) = delete;
    SimulatedAds& operator=(const SimulatedAds&) = delete;
    ~SimulatedAds() override;

    void initialize(platform::InitializationCallback onComplete) override;
    void requestConsentInfo(platform::ConsentInfoCallback done) override;
    platform::AdSize bannerSize(int width, platform::Vec2 screenSize) override;
    platform::BannerView createBannerView(const std::string& adUnitId, platform::AdSize size,
                                          platform::AdPosition position) override;
    void loadBanner(platform::BannerView view, const platform::AdRequest& request) override;
    void destroyBanner(platform::BannerView view) override;
    void loadInterstitial(const std::string& adUnitId, const platform::AdRequest& request,
                          platform::InterstitialLoadCallback onLoaded) override;
    bool canShow(platform::InterstitialAd ad) override;
    void show(platform::InterstitialAd ad) override;
    void destroyInterstitial(platform::InterstitialAd ad) override;
    std::optional<platform::ResponseInfo> responseInfo(platform::InterstitialAd ad) override;
    void setFullScreenListener(platform::InterstitialAd ad,
                               platform::FullScreenListener listener) override;

    // Delivers the callbacks that are due, on the calling thread (see ownThread).
    void deliverDue();

    // The player dismisses the interstitial on the screen; its closed event
    // follows after the delay. False when none is showing.
    bool closeInterstitial();

    std::vector<Placement> shownBanners() const override;
    bool interstitialShowing() const override { return onScreen().has_value(); }
    double interstitialCloseIn() const override;
    void playerClosesInterstitial() override { closeInterstitial(); }
    // Recorded as a BannerClick on the filled banner at that position, if any.
    void playerTapsBanner(platform::AdPosition position) override;

    std::vector<Call> calls() const;
    size_t count(Op op) const;
    // Live banner views, oldest first.
    std::vector<Banner> banners() const;
    // Ids of the interstitials loaded and not destroyed.
    std::vector<uint64_t> liveInterstitials() const;
    // The interstitial covering the screen.
    std::optional<uint64_t> onScreen() const;
    // No callback is waiting or being delivered.
    bool idle() const;
    // Blocks until idle(); false if that takes longer than `timeout`. What the
    // SDK delivered may still wait in the game's facade for the main thread
    // (see Ads::callbacksWaiting). Only with a thread of its own: without one,
    // nothing is delivered while this waits.
    bool waitUntilIdle(std::chrono::milliseconds timeout) const;
    // For a host that steps the game itself: calls `step` until one whole step
    // began and ended with nothing waiting, neither here nor in `facade`, and
    // nothing asked during it. Before each step it waits for the SDK to answer
    // what it was asked, so that every answer reaches the game in the same step
    // whatever the machine's load. False after `maxSteps` steps, or when an
    // answer takes longer than `patience`.
    bool settle(const platform::Ads& facade, int maxSteps, std::chrono::milliseconds patience,
                const std::function<void()>& step);
    // The thread that delivers answers, once something has been asked.
    std::thread::id deliveryThread() const {
        std::lock_guard lock(mutex_);
        return thread_.get_id();
    }

  private:
    using Clock = std::chrono::steady_clock;
    struct Task {
        Clock::time_point due;
        uint64_t sequence = 0;
        std::function<void()> run;
    };
    struct Ad {
        std::string adUnitId;
        platform::ResponseInfo response;
        bool shown = false;
        platform::FullScreenListener listener;
    };
    enum class Outcome { Fill, NoFill, Failure };

    // All with mutex_ held.
    void record(Op op, uint64_t id, const std::string& adUnitId = {},
                const platform::AdRequest* request = nullptr);
    void schedule(std::function<void()> run);
    double unit();
    Outcome drawLoad();
    void scheduleFailedToOpen(uint64_t ad, platform::AdError error);
    void scheduleClosed(uint64_t ad);
    double now() const;
    // The reason a load of `adUnitId` breaks its unit's caps, or empty.
    std::string capped(const std::string& adUnitId) const;

    void deliverLoop();
    // With mutex_ held by `lock`: runs the soonest task unlocked if it is due.
    bool runOneDue(std::unique_lock<std::mutex>& lock);

    const SimulatedAdsOptions options_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    mutable std::condition_variable settled_;  // idle() became true
    std::vector<Task> queue_;                  // a heap, soonest first
    uint64_t sequence_ = 0;
    int delivering_ = 0;
    bool stopping_ = false;
    std::mt19937_64 engine_;
    uint64_t lastId_ = 0;
    std::vector<Call> calls_;
    std::map<uint64_t, Banner> banners_;
    std::map<uint64_t, Ad> ads_;
    std::optional<uint64_t> onScreen_;
    Clock::time_point made_ = Clock::now();
    std::optional<double> lastShow_;  // play seconds at the last show that went out
    double closableAt_ = 0;           // play seconds from which the shown ad may be closed
    std::thread thread_;              // started by the first request, with mutex_ held
};

}  // namespace simads
