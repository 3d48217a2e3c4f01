#include "platform/Ads.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include "platform/Runtime.h"

namespace platform {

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
    std::lock_guard lock(mutex);
    if (open) {
        work.push_back(std::move(w));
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
        inbox_->open = false;
        dropped.swap(inbox_->work);
    }
}

template <class... Args>
std::function<void(Args...)> Ads::toMainThread(std::function<void(Args...)> callback) {
    startPump();
    // Shared, so that the callback is never copied on the SDK's thread.
    auto shared = std::make_shared<std::function<void(Args...)>>(std::move(callback));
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
    runtime_->post([this] { pump(); });
}

void Ads::pump() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(inbox_->mutex);
        batch.swap(inbox_->work);
    }
    for (auto& work : batch) {
        runtime_->guarded("advertising callback", nullptr, work);
    }
    runtime_->post([this] { pump(); });
}

bool Ads::callbacksWaiting() const {
    std::lock_guard lock(inbox_->mutex);
    return !inbox_->work.empty();
}

void Ads::initialize(InitializationCallback onComplete) {
    sdk_->initialize(toMainThread(std::move(onComplete)));
}

AdSize Ads::currentOrientationAnchoredAdaptiveBannerSize(int width) {
    return sdk_->bannerSize(width, runtime_->screenSize());
}

BannerView Ads::createBannerView(const std::string& adUnitId, AdSize size, AdPosition position) {
    return sdk_->createBannerView(adUnitId, size, position);
}

void Ads::loadAd(BannerView view, const AdRequest& request) {
    sdk_->loadBanner(view, request);
}

void Ads::destroy(BannerView view) {
    sdk_->destroyBanner(view);
}

void Ads::loadInterstitial(const std::string& adUnitId, const AdRequest& request,
                           InterstitialLoadCallback onLoaded) {
    sdk_->loadInterstitial(adUnitId, request, toMainThread(std::move(onLoaded)));
}

bool Ads::canShowAd(InterstitialAd ad) {
    return ad && sdk_->canShow(ad);
}

void Ads::show(InterstitialAd ad) {
    sdk_->show(ad);
}

void Ads::destroy(InterstitialAd ad) {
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
                auto handlers = it->second.failed;
                for (auto& h : handlers) {
                    h(error);
                }
            }
        }));
    sdk_->setFullScreenListener(ad, std::move(listener));
}

}  // namespace platform
