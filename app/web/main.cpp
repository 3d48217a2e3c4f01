// The game in a web page: the page's address may force the device
// ("?device=iPad8,1&platform=ios"), the share of ads that fill ("ads-fill=0") and
// where the player is, for ad consent ("region=eea": eea, uk, us or other).

#include <chrono>
#include <memory>

#include "app/Options.h"
#include "backends/simads/SimulatedAds.h"
#include "backends/web/WebBackend.h"
#include "game/GameComponents.h"
#include "game/progress/RevealStore.h"
#include "game/stage/SceneNames.h"

int main() {
    web::BrowserDevice device = web::pageDevice();
    std::string warning = device.warning;

    // No ad network here: a simulated one answers after a moment, as a real one would,
    // on the page's only thread.
    simads::SimulatedAdsOptions ao;
    ao.delay = std::chrono::milliseconds(300);
    ao.ownThread = false;
    if (std::optional<std::string> fill = web::pageParameter("ads-fill")) {
        try {
            ao.fillRate = app::parseFraction("ads-fill", *fill);
        } catch (const app::UsageError& e) {
            warning +=
                (warning.empty() ? "" : "; ") + std::string(e.what()) + "; ads fill as usual";
        }
    }
    if (std::optional<std::string> region = web::pageParameter("region")) {
        if (std::optional<simads::Region> r = simads::parseRegion(*region)) {
            ao.region = *r;
        } else {
            warning += (warning.empty() ? "" : "; ") + std::string("region needs eea, uk, us or ") +
                       "other, not '" + *region + "'; the region is other";
        }
    }
    // Lives as long as the page, as the game does.
    auto* ads = new simads::SimulatedAds(ao);

    web::GameSetup setup;
    setup.device = device.device;
    setup.registerComponents = game::registerGameComponents;
    setup.storeMerges = game::RevealStore::storeMerges();
    setup.firstScene = game::kTopScene;
    setup.ads = ads;
    setup.adsDisplay = ads;
    setup.everyFrame = [ads] { ads->deliverDue(); };
    setup.startWarning = warning;
    web::start(std::move(setup));
    return 0;
}
