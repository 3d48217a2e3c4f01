#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace platform {

class Runtime;

// ---- values shared by the SDK seam and game code ---------------------------

// What the SDK reports once it has started; the game does not look at it.
struct InitializationStatus {
    std::map<std::string, std::string> adapters;  // adapter name -> its state
};

// A banner's size in screen pixels.
struct AdSize {
    // Asks for a banner as wide as the screen.
    static constexpr int kFullWidth = -1;
    int width = 0;
    int height = 0;
    friend bool operator==(const AdSize&, const AdSize&) = default;
};

// The anchored adaptive rule: the width asked for (the screen's for kFullWidth,
// never wider than the screen) and a height that follows it, kept between 50
// pixels and 15 % of the screen's height in the current orientation.
AdSize anchoredAdaptiveBannerSize(int width, Vec2 screenSize);

enum class AdPosition { Top, Bottom };

// An ad request: what the ad should be about, and whether the player allowed
// ads chosen by what is known of them (the facade sets that, from consent).
struct AdRequest {
    std::vector<std::string> keywords;
    bool nonPersonalized = false;
};

// What the network says about this player before any request.
struct ConsentInfo {
    bool formRequired = false;  // the player must be asked (in the EEA and the UK)
};
using ConsentInfoCallback = std::function<void(const ConsentInfo&)>;

// The player's answer on the consent form, as requests carry it.
enum class Consent { Unknown, Personalized, NonPersonalized };

// What a loaded ad says about the answer that filled it.
struct ResponseInfo {
    std::string responseId;
    std::string adapter;
};

// An error of the SDK, as it reports it.
struct AdError {
    int code = 0;
    std::string domain;
    std::string message;
};

// A failed load; the response that came with it, if any.
struct LoadAdError : AdError {
    std::optional<ResponseInfo> response;
};

// The text forms that game code puts into its log lines.
std::string toString(const ResponseInfo& info);
std::string toString(const AdError& error);
std::string toString(const LoadAdError& error);

// An SDK banner view or interstitial, by the id the SDK gave it; 0 is none.
struct BannerView {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const BannerView&, const BannerView&) = default;
};
struct InterstitialAd {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const InterstitialAd&, const InterstitialAd&) = default;
};

using InitializationCallback = std::function<void(const InitializationStatus&)>;
// Called once per load with the ad or none, and an error or none.
using InterstitialLoadCallback =
    std::function<void(InterstitialAd ad, const std::optional<LoadAdError>& error)>;

// The events of a shown interstitial.
struct FullScreenListener {
    std::function<void()> closed;
    std::function<void(const std::optional<AdError>& error)> failedToOpen;
};

// ---- the seam ---------------------------------------------------------------

// What a simulated SDK shows, for a window that draws it in its place: the
// filled banners and the interstitial covering the screen, which the player
// closes, and the banners, which the player may tap. A real SDK draws itself
// and takes its own taps, and has no need of this.
class AdsDisplay {
  public:
    struct Placement {
        AdPosition position = AdPosition::Top;
        AdSize size;
    };
    virtual ~AdsDisplay() = default;
    virtual std::vector<Placement> shownBanners() const = 0;
    virtual bool interstitialShowing() const = 0;
    // Seconds until the shown interstitial's close control works; 0 once it does.
    virtual double interstitialCloseIn() const { return 0; }
    virtual void playerClosesInterstitial() = 0;
    // A tap on the shown banner at `position`: an ad click.
    virtual void playerTapsBanner(AdPosition position) = 0;
};

// The advertising SDK as a backend provides it. It is called on the main
// thread; its callbacks may arrive on any thread, at any later time, and
// even for objects that have been destroyed meanwhile.
class AdsSdk {
  public:
    virtual ~AdsSdk() = default;

    virtual void initialize(InitializationCallback onComplete) = 0;
    // Whether this player's consent must be asked before ads are requested (a
    // real binding: the consent SDK's information update). May answer at once,
    // on the calling thread; an SDK without a consent step needs none.
    virtual void requestConsentInfo(ConsentInfoCallback done) { done({}); }
    virtual AdSize bannerSize(int width, Vec2 screenSize) = 0;

    // Creating a view loads nothing; a loaded banner shows at its position by itself.
    virtual BannerView createBannerView(const std::string& adUnitId, AdSize size,
                                        AdPosition position) = 0;
    virtual void loadBanner(BannerView view, const AdRequest& request) = 0;
    virtual void destroyBanner(BannerView view) = 0;

    virtual void loadInterstitial(const std::string& adUnitId, const AdRequest& request,
                                  InterstitialLoadCallback onLoaded) = 0;
    virtual bool canShow(InterstitialAd ad) = 0;
    virtual void show(InterstitialAd ad) = 0;
    virtual void destroyInterstitial(InterstitialAd ad) = 0;
    virtual std::optional<ResponseInfo> responseInfo(InterstitialAd ad) = 0;
    // Replaces the ad's listener; a destroyed ad raises no more events.
    virtual void setFullScreenListener(InterstitialAd ad, FullScreenListener listener) = 0;
};

// ---- the facade ---------------------------------------------------------------

// What game code uses: the SDK's operations, called on the main thread, with
// every callback handed to the main thread before game code sees it. SDK
// threads only ever touch the facade's inbox, never the runtime, so a
// callback that comes while the runtime is being torn down is dropped.
//
// Without an SDK the facade acts as one that never fills: initialisation
// completes, banner views exist but stay empty, and every interstitial load
// fails with a no-fill error.
//
// Consent comes first. The first initialisation or load asks the SDK whether
// the player must be asked; where they must and the store holds no answer of
// theirs, the consent form is wanted (a scene's form shows it) until the
// player answers. Until consent is known, every initialisation and load waits
// here, in the order they came; afterwards each request carries the answer.
class Ads {
  public:
    // The player's answer, kept across runs.
    static constexpr const char* kConsentKey = "whisker_hunt_ads_consent";
    static constexpr const char* kPersonalized = "personalized";
    static constexpr const char* kNonPersonalized = "non-personalized";

    Ads(Runtime& runtime, AdsSdk* sdk);
    Ads(const Ads&) = delete;
    Ads& operator=(const Ads&) = delete;
    ~Ads();

    void initialize(InitializationCallback onComplete);

    // The anchored adaptive size for the current orientation; AdSize::kFullWidth
    // asks for the whole screen's width.
    AdSize currentOrientationAnchoredAdaptiveBannerSize(int width);
    BannerView createBannerView(const std::string& adUnitId, AdSize size, AdPosition position);
    void loadAd(BannerView view, const AdRequest& request);
    void destroy(BannerView view);

    void loadInterstitial(const std::string& adUnitId, const AdRequest& request,
                          InterstitialLoadCallback onLoaded);
    bool canShowAd(InterstitialAd ad);
    void show(InterstitialAd ad);
    // Also drops every handler subscribed to the ad.
    void destroy(InterstitialAd ad);
    std::optional<ResponseInfo> responseInfo(InterstitialAd ad);
    // Handlers run in the order they were subscribed, until the ad is destroyed.
    void onAdFullScreenContentClosed(InterstitialAd ad, std::function<void()> handler);
    void onAdFullScreenContentFailed(InterstitialAd ad,
                                     std::function<void(const std::optional<AdError>&)> handler);

    // Callbacks the SDK has answered with that wait for the next frame step to
    // reach game code. Safe to call from any thread.
    bool callbacksWaiting() const;

    Consent consent() const { return consent_; }
    // The form is to be shown: the player has not answered what is required,
    // or asked to choose again.
    bool consentFormWanted() const { return formWanted_; }
    // The player's choice on the form: kept in the store, carried by every later request.
    void answerConsent(bool personalized);
    // The player's privacy choices: the form again, whatever the region.
    void reviewConsent();

  private:
    // Work from SDK threads, waiting for the main thread.
    struct Inbox {
        std::mutex mutex;
        bool open = true;
        std::vector<std::function<void()>> work;
        // Called after each push, on the pushing thread: the runtime's onPosted.
        std::function<void()> wake;
        void push(std::function<void()> w);
    };
    struct Handlers {
        std::vector<std::function<void()>> closed;
        std::vector<std::function<void(const std::optional<AdError>&)>> failed;
    };

    // A call that waits for consent; `banner` is the view a banner load is for.
    struct Held {
        uint64_t banner = 0;
        std::function<void()> call;
    };

    template <class... Args>
    std::function<void(Args...)> toMainThread(std::function<void(Args...)> callback);
    void listen(InterstitialAd ad);
    void startPump();
    void pump();
    // Runs `call` now if consent is known, else keeps it and asks for consent.
    void afterConsent(std::function<void()> call, uint64_t banner = 0);
    void askConsent();
    void consentInfoArrived(const ConsentInfo& info);
    void consentKnown(Consent consent);
    AdRequest withConsent(AdRequest request) const;

    Runtime* runtime_;
    std::unique_ptr<AdsSdk> neverFills_;
    AdsSdk* sdk_;
    std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
    bool pumping_ = false;
    std::map<uint64_t, Handlers> handlers_;
    Consent consent_ = Consent::Unknown;
    bool consentAsked_ = false;
    bool formWanted_ = false;
    std::vector<Held> held_;
};

}  // namespace platform
