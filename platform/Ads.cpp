/*
 * Puts an advertising SDK behind a facade that holds calls back until consent is known and hands
 * the SDK's answers over on the main thread. A load or initialisation wraps its callback, then
 * runs or waits in held_; the first to wait asks for consent, and the answer releases them all in
 * order. Wrapped callbacks go from whatever thread the SDK uses into a locked inbox, which a pump
 * on the runtime's queue empties. The inbox is the only state shared between threads; everything
 * else belongs to the main thread.
 */
#include "platform/Ads.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <type_traits>
#include <utility>

#include "platform/Runtime.h"

namespace platform {

// A 1080 x 1920 screen gives a full-width banner 169 high (1080 / 6.4), below the cap of 288.
// Turned to 1920 x 1080, the 300 that follows from the width is cut to 162. The minimum of 50 is
// applied last, so it wins over the cap on a very low screen.
AdSize anchoredAdaptiveBannerSize(int width, Vec2 screenSize) {
    int screenWidth = static_cast<int>(std::lround(screenSize.x));
    int w = width == AdSize::kFullWidth ? screenWidth : std::clamp(width, 0, screenWidth);
    int cap = static_cast<int>(std::lround(screenSize.y * 0.15f));
    int h = std::max(50, std::min(static_cast<int>(std::lround(w / 6.4)), cap));
    return {w, h};
}

std::string toString(const ResponseInfo& info) {
    return "Response ID: " + info.responseId + ", Adapter: " + info.adapter;
}

std::string toString(const AdError& error) {
    return "Code: " + std::to_string(error.code) + ", Domain: " + error.domain +
           ", Message: " + error.message;
}

std::string toString(const LoadAdError& error) {
    std::string text = toString(static_cast<const AdError&>(error));
    if (error.response) {
        text += ", Response: (" + toString(*error.response) + ")";
    }
    return text;
}

namespace {

// Stands in when the runtime has no SDK: everything works, nothing fills.
// Its callbacks come at once, on the caller's thread; the facade still holds
// them for the next frame, as it does for a real SDK.
class NeverFills final : public AdsSdk {
  public:
    void initialize(InitializationCallback onComplete) override { onComplete({}); }
    AdSize bannerSize(int width, Vec2 screenSize) override {
        return anchoredAdaptiveBannerSize(width, screenSize);
    }
    BannerView createBannerView(const std::string&, AdSize, AdPosition) override {
        // Counted up before use, so the first id is 1; 0 means no view.
        return {++lastId_};
    }
    void loadBanner(BannerView, const AdRequest&) override {}
    void destroyBanner(BannerView) override {}
    void loadInterstitial(const std::string&, const AdRequest&,
                          InterstitialLoadCallback onLoaded) override {
        LoadAdError noFill;
        noFill.code = 3;
        noFill.domain = "platform.ads";
        noFill.message = "No fill: the game runs without an advertising SDK.";
        onLoaded({}, noFill);
    }
    bool canShow(InterstitialAd) override { return false; }
    void show(InterstitialAd) override {}
    void destroyInterstitial(InterstitialAd) override {}
    std::optional<ResponseInfo> responseInfo(InterstitialAd) override { return std::nullopt; }
    void setFullScreenListener(InterstitialAd, FullScreenListener) override {}

  private:
    uint64_t lastId_ = 0;
};

}  // namespace

void Ads::Inbox::push(std::function<void()> w) {
    std::function<void()> wakeHost;
    {
        std::lock_guard lock(mutex);
        if (!open) {
            return;
        }
        work.push_back(std::move(w));
        // Copied under the lock but called after it is released, so the host may ask
        // callbacksWaiting, which takes the same mutex, without blocking itself.
        wakeHost = wake;
    }
    if (wakeHost) {
        wakeHost();
    }
}

Ads::Ads(Runtime& runtime, AdsSdk* sdk)
    : runtime_(&runtime),
      neverFills_(sdk == nullptr ? std::make_unique<NeverFills>() : nullptr),
      sdk_(sdk != nullptr ? sdk : neverFills_.get()) {}

Ads::~Ads() {
    // Destroyed after the lock is released: they hold the game's callbacks.
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(inbox_->mutex);
        // Wrapped callbacks share ownership of the inbox, so one that comes later still finds the
        // mutex, sees the inbox closed and drops its work.
        inbox_->open = false;
        dropped.swap(inbox_->work);
    }
}

template <class... Args>
std::function<void(Args...)> Ads::toMainThread(std::function<void(Args...)> callback) {
    startPump();
    // Shared, so that the callback is never copied on the SDK's thread.
    auto shared = std::make_shared<std::function<void(Args...)>>(std::move(callback));
    // The arguments are stored by value, because a reference the SDK passes may be gone by the
    // time the pump runs the callback.
    return [inbox = inbox_, shared](Args... args) {
        inbox->push([shared, ... values = std::decay_t<Args>(args)] { (*shared)(values...); });
    };
}

// The runtime's queue may only be fed from the main thread while the runtime
// lives, so a pump posted from here drains the inbox once per frame step.
void Ads::startPump() {
    if (pumping_) {
        return;
    }
    pumping_ = true;
    {
        std::lock_guard lock(inbox_->mutex);
        // The hook is copied once, with the first wrapped callback, so it must be set on the
        // runtime before then to be called.
        inbox_->wake = runtime_->onPosted;
    }
    runtime_->post([this] { pump(); }, false);
}

void Ads::pump() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(inbox_->mutex);
        // Taken out under the lock and run without it: a callback may start a load that answers at
        // once and pushes again, which would otherwise deadlock. Such new work waits for the next
        // pump.
        batch.swap(inbox_->work);
    }
    for (auto& work : batch) {
        runtime_->guarded("advertising callback", nullptr, work);
    }
    runtime_->post([this] { pump(); }, false);
}

bool Ads::callbacksWaiting() const {
    std::lock_guard lock(inbox_->mutex);
    return !inbox_->work.empty();
}

void Ads::initialize(InitializationCallback onComplete) {
    // The callback is wrapped now, even if the call has to wait. The call runs at most once, so it
    // may move the callback on.
    afterConsent([this, done = toMainThread(std::move(onComplete))]() mutable {
        sdk_->initialize(std::move(done));
    });
}

void Ads::afterConsent(std::function<void()> call, uint64_t banner) {
    if (consent_ != Consent::Unknown) {
        call();
        return;
    }
    // Kept before consent is asked, because the answer may come inside askConsent and release the
    // held calls; added afterwards, this one would be left waiting.
    held_.push_back({banner, std::move(call)});
    if (!consentAsked_) {
        askConsent();
    }
}

void Ads::askConsent() {
    consentAsked_ = true;
    // An answer given at once, on this thread, is taken at once; any other
    // goes through the main-thread queue, as every SDK callback does.
    struct Answer {
        std::mutex mutex;
        std::thread::id caller = std::this_thread::get_id();
        bool calling = true;
        std::optional<ConsentInfo> info;
    };
    auto now = std::make_shared<Answer>();
    auto later = toMainThread(std::function<void(const ConsentInfo&)>(
        [this](const ConsentInfo& info) { consentInfoArrived(info); }));
    sdk_->requestConsentInfo([now, later](const ConsentInfo& info) {
        {
            std::lock_guard lock(now->mutex);
            // The thread alone is not enough: an SDK may answer on the main thread long after the
            // request returned, and that answer must go through the inbox.
            if (now->calling && std::this_thread::get_id() == now->caller) {
                now->info = info;
                return;
            }
        }
        later(info);
    });
    std::optional<ConsentInfo> info;
    {
        std::lock_guard lock(now->mutex);
        now->calling = false;
        info = now->info;
    }
    // Acted on only after the request has returned and the lock is released, so the held calls do
    // not enter the SDK from inside its own callback.
    if (info) {
        consentInfoArrived(*info);
    }
}

void Ads::consentInfoArrived(const ConsentInfo& info) {
    if (consent_ != Consent::Unknown) {
        return;  // the player answered meanwhile, through their privacy choices
    }
    // A stored answer comes before what the SDK reports, so a player who has chosen is not asked
    // again.
    std::string stored = runtime_->store().getString(kConsentKey, "");
    if (stored == kPersonalized || stored == kNonPersonalized) {
        consentKnown(stored == kPersonalized ? Consent::Personalized : Consent::NonPersonalized);
        return;
    }
    if (!stored.empty()) {
        runtime_->log().warning(std::string("the store's ") + kConsentKey + " holds '" + stored +
                                "', neither " + kPersonalized + " nor " + kNonPersonalized +
                                "; it is asked again where the network requires it");
    }
    if (!info.formRequired) {
        // This is not written to the store, so the next run asks the SDK afresh.
        consentKnown(Consent::Personalized);
        return;
    }
    runtime_->log().info("Ad consent is required: the consent form is shown.");
    formWanted_ = true;
}

void Ads::answerConsent(bool personalized) {
    formWanted_ = false;
    runtime_->store().setString(kConsentKey, personalized ? kPersonalized : kNonPersonalized);
    (void)runtime_->store().save();  // a failure is logged; the answer holds for this run
    runtime_->log().info(personalized ? "Ad consent given: personalized ads."
                                      : "Ad consent declined: non-personalized ads.");
    consentKnown(personalized ? Consent::Personalized : Consent::NonPersonalized);
}

void Ads::reviewConsent() {
    // The earlier answer stays in force until a new one is given.
    formWanted_ = true;
}

void Ads::consentKnown(Consent consent) {
    bool first = consent_ == Consent::Unknown;
    // Set before the held calls run, so their requests carry the answer and calls made from within
    // them go straight through. A later change of mind only replaces the value, as nothing is
    // waiting any more.
    consent_ = consent;
    if (!first) {
        return;
    }
    std::vector<Held> held;
    held.swap(held_);
    for (Held& h : held) {
        runtime_->guarded("advertising call after consent", nullptr, h.call);
    }
}

AdRequest Ads::withConsent(AdRequest request) const {
    // Overwrites what the caller set. It is worked out as the request is sent, so a load that
    // waited carries the answer given meanwhile.
    request.nonPersonalized = consent_ != Consent::Personalized;
    return request;
}

AdSize Ads::currentOrientationAnchoredAdaptiveBannerSize(int width) {
    return sdk_->bannerSize(width, runtime_->screenSize());
}

BannerView Ads::createBannerView(const std::string& adUnitId, AdSize size, AdPosition position) {
    return sdk_->createBannerView(adUnitId, size, position);
}

void Ads::loadAd(BannerView view, const AdRequest& request) {
    afterConsent([this, view, request] { sdk_->loadBanner(view, withConsent(request)); }, view.id);
}

// Held initialisations and interstitial loads carry banner 0, so destroying an empty view must not
// match them.
void Ads::destroy(BannerView view) {
    // A load still waiting for consent goes with its view.
    std::erase_if(held_, [&](const Held& h) { return h.banner != 0 && h.banner == view.id; });
    sdk_->destroyBanner(view);
}

void Ads::loadInterstitial(const std::string& adUnitId, const AdRequest& request,
                           InterstitialLoadCallback onLoaded) {
    afterConsent([this, adUnitId, request, done = toMainThread(std::move(onLoaded))]() mutable {
        sdk_->loadInterstitial(adUnitId, withConsent(request), std::move(done));
    });
}

bool Ads::canShowAd(InterstitialAd ad) {
    return ad && sdk_->canShow(ad);
}

void Ads::show(InterstitialAd ad) {
    sdk_->show(ad);
}

void Ads::destroy(InterstitialAd ad) {
    // An event already in the inbox looks the ad up by id, finds nothing and calls no one.
    handlers_.erase(ad.id);
    sdk_->destroyInterstitial(ad);
}

std::optional<ResponseInfo> Ads::responseInfo(InterstitialAd ad) {
    return sdk_->responseInfo(ad);
}

void Ads::onAdFullScreenContentClosed(InterstitialAd ad, std::function<void()> handler) {
    if (!ad) {
        return;
    }
    // Must come before the handler is added: listen takes an existing entry as a sign that the SDK
    // already has its listener, and the line below would create that entry.
    listen(ad);
    handlers_[ad.id].closed.push_back(std::move(handler));
}

void Ads::onAdFullScreenContentFailed(InterstitialAd ad,
                                      std::function<void(const std::optional<AdError>&)> handler) {
    if (!ad) {
        return;
    }
    listen(ad);
    handlers_[ad.id].failed.push_back(std::move(handler));
}

// One SDK listener per ad fans out to the handlers subscribed at the time the
// event reaches the main thread; an ad destroyed by then has none.
void Ads::listen(InterstitialAd ad) {
    if (handlers_.contains(ad.id)) {
        return;
    }
    handlers_[ad.id];
    uint64_t id = ad.id;
    FullScreenListener listener;
    listener.closed = toMainThread(std::function<void()>([this, id] {
        if (auto it = handlers_.find(id); it != handlers_.end()) {
            auto handlers = it->second.closed;  // a handler may destroy the ad
            for (auto& h : handlers) {
                h();
            }
        }
    }));
    listener.failedToOpen = toMainThread(
        std::function<void(const std::optional<AdError>&)>([this, id](const auto& error) {
            if (auto it = handlers_.find(id); it != handlers_.end()) {
                // Copied as for closing, so a handler may subscribe or destroy the ad while the
                // loop runs.
                auto handlers = it->second.failed;
                for (auto& h : handlers) {
                    h(error);
                }
            }
        }));
    sdk_->setFullScreenListener(ad, std::move(listener));
}

}  // namespace platform
