/*
 * Feeds code written against `platform::AdsSdk` with answers a test chooses. A request adds its
 * text to `calls` and leaves its callback in `inits`, `loads` or `listeners`; the test then runs
 * it through `completeInitialization` or `answerLoad`, or calls a listener itself. What an
 * interstitial reports comes from `showable` and `responses`, which `readyAd` fills and the test
 * may also edit directly. Consent differs: it is answered inside the request unless `holdConsent`
 * is set, and is counted instead of written to `calls`.
 */
#pragma once

// An advertising SDK that answers only when the test says so: it keeps every
// callback, and every call as a line of text, for the test to read.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Ads.h"

namespace testing_support {

class ScriptedAdsSdk final : public platform::AdsSdk {
  public:
    // "initialize", "bannerSize -1", "createBannerView UNIT top", "loadBanner 1 cats", ...
    std::vector<std::string> calls;
    std::vector<platform::InitializationCallback> inits;
    // Oldest first. `answerLoad` takes from the front, so answers must be given in the order of
    // the requests.
    std::vector<platform::InterstitialLoadCallback> loads;
    // By ad id; setting a listener again for the same ad replaces the earlier one.
    std::map<uint64_t, platform::FullScreenListener> listeners;
    std::set<uint64_t> showable;                           // ads that may be shown now
    std::map<uint64_t, platform::ResponseInfo> responses;  // absent: no response information
    // Consent: unless held, asked consent is answered at once with `consentInfo`.
    bool holdConsent = false;
    platform::ConsentInfo consentInfo;
    // Filled only while `holdConsent` is set. No method here runs these, so the test calls them
    // itself.
    std::vector<platform::ConsentInfoCallback> consentAsks;
    int consentRequests = 0;

    void initialize(platform::InitializationCallback onComplete) override {
        calls.push_back("initialize");
        inits.push_back(std::move(onComplete));
    }
    void requestConsentInfo(platform::ConsentInfoCallback done) override {
        ++consentRequests;
        if (holdConsent) {
            consentAsks.push_back(std::move(done));
        } else {
            done(consentInfo);
        }
    }
    platform::AdSize bannerSize(int width, platform::Vec2 screenSize) override {
        calls.push_back("bannerSize " + std::to_string(width));
        // The platform's own calculation, so layout under test gets a computed size and not a
        // scripted one.
        return platform::anchoredAdaptiveBannerSize(width, screenSize);
    }
    platform::BannerView createBannerView(const std::string& adUnitId, platform::AdSize,
                                          platform::AdPosition position) override {
        calls.push_back("createBannerView " + adUnitId +
                        (position == platform::AdPosition::Top ? " top" : " bottom"));
        // Ids count up from 1 and are not reused after `destroyBanner`, so a line such as
        // "loadBanner 2" names one banner for the whole test.
        return {nextBanner_++};
    }
    void loadBanner(platform::BannerView view, const platform::AdRequest& request) override {
        calls.push_back("loadBanner " + std::to_string(view.id) + keywords(request));
    }
    void destroyBanner(platform::BannerView view) override {
        calls.push_back("destroyBanner " + std::to_string(view.id));
    }
    void loadInterstitial(const std::string& adUnitId, const platform::AdRequest& request,
                          platform::InterstitialLoadCallback onLoaded) override {
        calls.push_back("loadInterstitial " + adUnitId + keywords(request));
        loads.push_back(std::move(onLoaded));
    }
    bool canShow(platform::InterstitialAd ad) override {
        calls.push_back("canShow " + std::to_string(ad.id));
        return showable.contains(ad.id);
    }
    void show(platform::InterstitialAd ad) override {
        calls.push_back("show " + std::to_string(ad.id));
        // One showing uses the ad up: `canShow` is false from here until the test puts the id
        // back. Showing an ad that is not in `showable` is still recorded.
        showable.erase(ad.id);
    }
    void destroyInterstitial(platform::InterstitialAd ad) override {
        calls.push_back("destroyInterstitial " + std::to_string(ad.id));
        // `responses` keeps its entry, so `responseInfo` still answers for a destroyed ad.
        listeners.erase(ad.id);
        showable.erase(ad.id);
    }
    std::optional<platform::ResponseInfo> responseInfo(platform::InterstitialAd ad) override {
        calls.push_back("responseInfo " + std::to_string(ad.id));
        if (auto it = responses.find(ad.id); it != responses.end()) {
            return it->second;
        }
        return std::nullopt;
    }
    void setFullScreenListener(platform::InterstitialAd ad,
                               platform::FullScreenListener listener) override {
        calls.push_back("listen " + std::to_string(ad.id));
        listeners[ad.id] = std::move(listener);
    }

    // Answers every initialisation asked for so far.
    void completeInitialization() {
        // Taken out before any callback runs: one that calls `initialize` again adds to the
        // emptied `inits` and waits for the next completion, without disturbing this loop.
        auto pending = std::move(inits);
        inits.clear();
        for (auto& done : pending) {
            done({});
        }
    }
    // Answers the oldest load still waiting.
    void answerLoad(platform::InterstitialAd ad,
                    const std::optional<platform::LoadAdError>& error = std::nullopt) {
        // Needs at least one waiting load. The callback leaves the queue before it runs, so it can
        // ask for another load, which then waits at the back.
        auto done = std::move(loads.front());
        loads.erase(loads.begin());
        done(ad, error);
    }
    // A loaded ad that can be shown, with response information.
    platform::InterstitialAd readyAd(uint64_t id) {
        // Answers no load by itself; pass the result to `answerLoad` to deliver it.
        showable.insert(id);
        responses[id] = {"response-" + std::to_string(id), "TestAdapter"};
        return {id};
    }
    size_t count(const std::string& prefix) const {
        size_t n = 0;
        for (const std::string& c : calls) {
            // A plain prefix match: "loadBanner 1" also counts "loadBanner 10".
            n += c.starts_with(prefix) ? 1 : 0;
        }
        return n;
    }

  private:
    // Each keyword brings its own leading space, so the result joins straight onto the call:
    // "cats" and "dogs" without personalisation give " cats dogs npa", and an empty request adds
    // nothing.
    static std::string keywords(const platform::AdRequest& request) {
        std::string out;
        for (const std::string& k : request.keywords) {
            out += " " + k;
        }
        return request.nonPersonalized ? out + " npa" : out;
    }
    uint64_t nextBanner_ = 1;
};

}  // namespace testing_support
