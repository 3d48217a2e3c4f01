#include "app/Simulate.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>

#include "app/Options.h"
#include "backends/headless/HeadlessBackend.h"
#include "backends/simads/SimulatedAds.h"
#include "game/GameComponents.h"
#include "game/progress/CatIdList.h"
#include "game/progress/RevealStore.h"
#include "game/stage/CatStageConst.h"
#include "game/stage/PlaceList.h"
#include "game/stage/RandomCat.h"
#include "game/stage/SceneNames.h"
#include "platform/Log.h"
#include "platform/PersistentStore.h"
#include "platform/Ui.h"

namespace app {

SimulateOptions parseSimulateOptions(const std::vector<std::string>& args,
                                     const std::filesystem::path& defaultAssets) {
    const ParsedOptions p = parseOptions(Command::Simulate, args);
    SimulateOptions o;
    o.rounds = static_cast<int>(p.integer("--rounds").value_or(o.rounds));
    o.seed = p.seed("--seed");
    if (auto dir = p.text("--data-dir")) {
        o.dataDir = *dir;
    }
    o.assetsDir = p.text("--assets").value_or(defaultAssets.string());
    o.log = p.flag("--log");
    o.albumEvery = static_cast<int>(p.integer("--album-every").value_or(o.albumEvery));
    o.adsFill = p.number("--ads-fill").value_or(o.adsFill);
    o.adsFail = p.number("--ads-fail").value_or(o.adsFail);
    o.deviceModel = p.text("--device").value_or(o.deviceModel);
    o.platform = p.text("--platform").value_or(o.platform);
    o.region = p.text("--region").value_or(o.region);
    if (auto caps = p.text("--ads-caps")) {
        o.adsCaps = parseCaps("--ads-caps", *caps);
    }
    o.logTimes = p.flag("--log-times");
    o.hunt = p.flag("--hunt");
    return o;
}

namespace {

// How long an answer of the simulated advertising SDK may take before the
// bot gives up on it; in real time, on the SDK's own thread.
constexpr std::chrono::seconds kAdsPatience{10};

// Ad outcomes that the advertising components log as errors by design: with
// fill below 1 or failures above 0 they are expected, not faults of the game.
bool isAdOutcome(const std::string& line) {
    return line.starts_with("interstitial ad failed to load an ad with error : ") ||
           line.starts_with("Interstitial ad failed to open full screen content with error : ");
}

// A fresh folder under the system's temporary folder, removed when the run ends.
class TempDir {
  public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "whisker-hunt-sim-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::system_error(errno, std::generic_category(),
                                    "cannot create a temporary data folder");
        }
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// The cats that the store's collection counts as found; none while it cannot be read.
std::vector<int32_t> foundCats(const platform::PersistentStore& store) {
    std::string problem;
    const std::optional<game::CatIdList> list =
        game::RevealStore::decode(game::RevealStore::storedText(store), problem);
    if (!list) {
        return {};
    }
    const game::CatIdList valid = game::RevealStore::validIds(*list);
    return {valid.ids().begin(), valid.ids().end()};
}

// The bot: plays rounds on the real scenes through the same input path as a
// finger, at a player's pace.
class Bot {
  public:
    // `say` prints one line of the --log output, or nothing without it.
    Bot(headless::HeadlessGame& game, simads::SimulatedAds& ads, uint64_t seed, std::ostream& err,
        std::function<void(const std::string&)> say)
        : game_(game),
          ads_(ads),
          pace_(seed ^ 0x9e3779b97f4a7c15ull),
          err_(err),
          say_(std::move(say)) {}

    bool hunt = false;  // each round from the Places screen, not Play
    int rounds = 0;
    int cleared = 0;
    int found = 0;
    int adsShown = 0;

    bool playRound(int round) {
        platform::Runtime& rt = game_.runtime();
        if (!waitForScene("Top", round)) {
            return false;
        }
        think(0.4, 1.0);
        if (hunt ? !playMostMissingPlace(round) : !tap("/Canvas/PlayButton", round)) {
            return false;
        }
        if (!game_.runUntil([&] { return rt.activeSceneName().starts_with("Stage"); }, 5)) {
            return fail(round, "the play button did not open a stage");
        }
        ++rounds;
        // The hidden cats answer one second after the stage starts.
        game_.advance(1.2);
        std::vector<int32_t> question;
        if (game::RandomCat* q = game::RandomCat::instance(rt).get()) {
            for (int32_t id : *q->selectedCatIds) {
                if (std::find(question.begin(), question.end(), id) == question.end()) {
                    question.push_back(id);
                }
            }
        }
        for (int32_t id : question) {
            think(0.5, 2.0);
            if (!tap("/Canvas/ZoomView/Picture/Cats/neko_" + std::to_string(id), round)) {
                return false;
            }
            ++found;
        }
        if (!game_.runUntil([&] { return rt.activeSceneName() == "Clear"; }, 10)) {
            return fail(round, "stage " + rt.activeSceneName() + " never cleared");
        }
        ++cleared;
        if (!settleAds(round)) {
            return false;
        }
        think(0.5, 1.5);
        // Leaving is the break: an interstitial drawn on this screen shows now.
        if (!tap("/Canvas/HomeButton", round) || !settleAds(round)) {
            return false;
        }
        if (ads_.onScreen()) {
            // It covers the screen until the player closes it, once its close control works.
            ++adsShown;
            game_.advance(ads_.interstitialCloseIn());
            think(0.3, 1.0);
            ads_.closeInterstitial();
            if (!settleAds(round)) {
                return false;
            }
        }
        return waitForScene("Top", round);
    }

    // From the home screen: opens the album, prints its label, and goes back.
    bool visitAlbum(int round, std::ostream& out) {
        platform::Runtime& rt = game_.runtime();
        if (!waitForScene("Top", round)) {
            return false;
        }
        think(0.4, 1.0);
        if (!tap("/Canvas/AlbumButton", round) || !waitForScene("Album", round)) {
            return false;
        }
        game_.step();  // the album builds when it starts
        auto* label = rt.findObject("/Canvas/Ratio");
        auto* text = label != nullptr ? label->getComponent<platform::Text>() : nullptr;
        if (text == nullptr) {
            return fail(round, "the album has no /Canvas/Ratio label");
        }
        out << "album " << text->text << '\n';
        think(1.0, 2.0);
        // A set found whole is celebrated over the album first; a player says hooray.
        const platform::GameObject* party = rt.findObject("/Canvas/Celebration");
        if (party != nullptr && party->activeInHierarchy()) {
            if (!tap("/Canvas/Celebration/OkButton", round)) {
                return false;
            }
            think(0.3, 0.8);
        }
        return tap("/Canvas/Header/HomeButton", round) && waitForScene("Top", round);
    }

  private:
    // From the home screen: opens the Places screen, scrolls to the place that hides the most
    // cats not found yet (the first of equals) and taps it.
    bool playMostMissingPlace(int round) {
        platform::Runtime& rt = game_.runtime();
        if (!tap("/Canvas/PlacesButton", round) || !waitForScene("Places", round)) {
            return false;
        }
        game_.step();  // the list builds when it starts
        const std::vector<int32_t> found = foundCats(rt.store());
        const std::set<int32_t> have(found.begin(), found.end());
        // A place's question draws four of the entries it has not asked yet this run (all of
        // them again once fewer than four are left), so the place to play is the one whose
        // next four are likeliest to be missing cats; of equals, the one with the most missing.
        int32_t best = 1;
        std::tuple<double, int64_t, int32_t> bestScore{-1, 0, -1};
        for (int32_t stage = 1; stage <= game::kStageCount; ++stage) {
            const game::PlaceList::Tally t = game::PlaceList::tally(stage, found);
            const game::CatStageConst::CatList* left = game::CatStageConst::findStage(rt, stage);
            game::CatStageConst::CatList entries = left != nullptr && left->size() >= 4
                                                       ? *left
                                                       : game::CatStageConst::originalStage(stage);
            const auto missing = std::count_if(entries.begin(), entries.end(),
                                               [&](int32_t id) { return !have.contains(id); });
            const double perEntry = entries.empty() ? 0
                                                    : static_cast<double>(missing) /
                                                          static_cast<double>(entries.size());
            // Of equal chances, the shorter list: it comes to its missing cats sooner.
            const std::tuple<double, int64_t, int32_t> score{
                perEntry, -static_cast<int64_t>(entries.size()), t.total - t.found};
            if (score > bestScore) {
                bestScore = score;
                best = stage;
            }
        }
        const std::string path = "/Canvas/Scroll/Content/Place" + std::to_string(best);
        platform::GameObject* row = rt.findObject(path);
        platform::GameObject* view = rt.findObject("/Canvas/Scroll");
        auto* scroll = view != nullptr ? view->getComponent<platform::ScrollView>() : nullptr;
        if (row == nullptr || scroll == nullptr) {
            return fail(round, "the Places screen has no " + path + " in a scroll view");
        }
        // As a player swipes: the row brought to the middle of the view, then tapped.
        const float rowY = row->worldPosition().y;
        const float viewY = view->worldPosition().y;
        scroll->setOffset(scroll->offset() + (viewY - rowY));
        game_.step();
        think(0.5, 1.5);
        return tap(path, round);
    }

    // A player's pause between taps.
    void think(double minSeconds, double maxSeconds) {
        std::uniform_real_distribution<double> d(minSeconds, maxSeconds);
        game_.advance(d(pace_));
    }
    bool waitForScene(const std::string& name, int round) {
        platform::Runtime& rt = game_.runtime();
        if (!game_.runUntil([&] { return rt.activeSceneName() == name && !rt.pendingScene(); },
                            5)) {
            return fail(round, "scene " + name + " did not open");
        }
        return settleAds(round) && answerConsent(round);
    }
    // The consent form, where the network asks for it: either answer, as a player might.
    bool answerConsent(int round) {
        const platform::GameObject* form = game_.runtime().findObject("/Consent/Form");
        if (form == nullptr || !form->activeSelf()) {
            return true;
        }
        think(1.0, 3.0);
        bool agree = std::uniform_int_distribution<int>(0, 1)(pace_) == 1;
        return tap(agree ? "/Consent/Form/AgreeButton" : "/Consent/Form/DeclineButton", round) &&
               settleAds(round);
    }
    bool tap(const std::string& path, int round) {
        say_("tap " + path);
        if (!game_.tapObject(path)) {
            return fail(round,
                        "no object " + path + " in scene " + game_.runtime().activeSceneName());
        }
        game_.step();
        game_.step();
        return true;
    }
    bool fail(int round, const std::string& why) {
        err_ << "whisker-hunt: round " << round << ": " << why << '\n';
        return false;
    }

    // Steps until the advertising SDK has answered everything asked of it and
    // the game has taken every answer in.
    bool settleAds(int round) {
        if (!ads_.settle(game_.runtime().ads(), 20000, kAdsPatience, [this] { game_.step(); })) {
            return fail(round, "the advertising SDK never answered");
        }
        return true;
    }

    headless::HeadlessGame& game_;
    simads::SimulatedAds& ads_;
    std::mt19937_64 pace_;
    std::ostream& err_;
    std::function<void(const std::string&)> say_;
};

// Reads the store once the run is over: its errors are the run's too, said on stderr and counted.
class SummaryLog final : public platform::LogSink {
  public:
    SummaryLog(std::ostream& err, int& storeErrors) : err_(&err), storeErrors_(&storeErrors) {}
    void write(platform::LogLevel level, std::string_view message) override {
        if (level == platform::LogLevel::Error) {
            ++errors;
            ++*storeErrors_;
            *err_ << "whisker-hunt: " << message << '\n';
        }
    }
    int errors = 0;

  private:
    std::ostream* err_;
    int* storeErrors_;
};

}  // namespace

int runSimulate(const SimulateOptions& options, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(options.assetsDir / "Scenes" / "Top.json", ec)) {
        err << "whisker-hunt: no game assets in '" << options.assetsDir.string()
            << "'; build the project or pass --assets DIR\n";
        return 2;
    }
    std::optional<TempDir> temp;
    if (!options.dataDir) {
        temp.emplace();
    }
    auto registry = std::make_shared<platform::ComponentRegistry>();
    game::registerGameComponents(*registry);

    uint64_t seed = options.seed ? *options.seed : platform::SeededRandom::osSeed();
    simads::SimulatedAdsOptions ao;
    // The bot waits for every answer before the next step (see beforeStep below),
    // so a delay in real time would only make the run slower.
    ao.delay = std::chrono::milliseconds(0);
    ao.fillRate = options.adsFill;
    ao.loadFailureRate = options.adsFail;
    ao.openFailureRate = options.adsFail;
    ao.seed = seed;
    ao.region = *simads::parseRegion(options.region);
    if (options.adsCaps) {
        ao.interstitialUnits = {options.adsCaps->first, options.adsCaps->second};
    }
    // The network's caps count the game's time, which the bot steps.
    const platform::Runtime* played = nullptr;
    ao.playSeconds = [&played] { return played != nullptr ? played->time() : 0.0; };
    simads::SimulatedAds ads(ao);  // outlives the game, which holds it

    headless::HeadlessOptions ho;
    ho.ads = &ads;
    ho.assetsRoot = options.assetsDir;
    const std::filesystem::path dataDir = options.dataDir ? *options.dataDir : temp->path();
    ho.dataDir = dataDir;
    ho.registry = registry;
    ho.storeMerges = game::RevealStore::storeMerges();
    ho.decodePictures = false;  // the bot never looks at pixels
    ho.device.model = options.deviceModel;
    ho.device.platform = *platform::parsePlatformKind(options.platform);
    ho.random = std::make_unique<platform::SeededRandom>(seed);
    auto owned = std::make_unique<headless::HeadlessGame>(std::move(ho));
    headless::HeadlessGame& game = *owned;
    played = &game.runtime();
    // One line of the --log output, after the game time where asked.
    auto say = [&](const std::string& line) {
        if (!options.log) {
            return;
        }
        if (options.logTimes) {
            char time[32];
            std::snprintf(time, sizeof time, "%.3f ", game.runtime().time());
            out << time;
        }
        out << line << '\n';
    };
    // The SDK answers on its own thread in real time; each step waits for what
    // it was asked, so a seed repeats its run however busy the machine is. An
    // SDK that stops answering is waited for once; the bot then reports it.
    game.beforeStep = [&ads, patient = true]() mutable {
        patient = patient && ads.waitUntilIdle(kAdsPatience);
    };

    int errors = 0;
    // Every error goes to stderr, where a run without --log shows it too: the store's above all,
    // as a save that fails loses finds that the rest of the run still shows.
    game.log().echo = [&](const headless::LogLine& line) {
        if (line.level == platform::LogLevel::Error && !isAdOutcome(line.text)) {
            ++errors;
            err << "whisker-hunt: " << line.text << '\n';
        }
        say(std::string(platform::toString(line.level)) + ' ' + line.text);
    };
    // What the store said while it opened (a file moved aside, a folder it cannot make) came
    // before the echo, and is heard now.
    for (const headless::LogLine& line : game.log().lines()) {
        game.log().echo(line);
    }
    if (options.log) {
        game.runtime().onSceneLoaded = [&](const std::string& name) { say("scene " + name); };
    }
    game.runtime().loadScene("Top");
    game.step();

    Bot bot(game, ads, seed, err, say);
    bot.hunt = options.hunt;
    // The rounds after which the collection first held 50%, 90% and 100% of the cats.
    const int32_t total = game::CatStageConst::CAT_COUNT();
    const int marks[3] = {(total + 1) / 2, (total * 9 + 9) / 10, total};
    int reached[3] = {0, 0, 0};
    for (int round = 1; round <= options.rounds; ++round) {
        if (!bot.playRound(round)) {
            return 1;
        }
        const auto have = static_cast<int32_t>(foundCats(game.runtime().store()).size());
        for (int k = 0; k < 3; ++k) {
            if (reached[k] == 0 && have >= marks[k]) {
                reached[k] = round;
            }
        }
        if (options.albumEvery > 0 && round % options.albumEvery == 0 &&
            !bot.visitAlbum(round, out)) {
            return 1;
        }
    }
    // A failure is logged, and counted as an error. The run is over, so a held lock is waited for.
    (void)game.runtime().store().saveWaiting(5);
    int storeErrors = game.runtime().storeErrors();
    played = nullptr;
    owned.reset();  // the last screen's teardown logs too; the summary comes after it
    // The collection as the next run finds it, from the disk rather than from memory, which
    // holds finds that a failed save did not keep. A folder that was never there was reported.
    SummaryLog diskLog(err, storeErrors);
    int collection = 0;
    if (std::filesystem::is_directory(dataDir, ec)) {
        platform::Log log(diskLog);
        const platform::PersistentStore disk(dataDir, log,
                                             platform::PersistentStore::Access::ReadOnly);
        std::string problem;
        const std::optional<game::CatIdList> onDisk =
            game::RevealStore::decode(game::RevealStore::storedText(disk), problem);
        if (onDisk) {
            collection = game::RevealStore::validIds(*onDisk).count();
        } else if (disk.openError().empty()) {
            log.error("the saved collection in " + disk.file().string() +
                      " cannot be read: " + problem);
        }
    }
    if (reached[2] > 0) {
        out << "album 50% after " << reached[0] << " rounds, 90% after " << reached[1]
            << ", 100% after " << reached[2] << '\n';
    }
    out << "rounds " << bot.rounds << " cleared " << bot.cleared << " found " << bot.found
        << " collection " << collection << " ads " << bot.adsShown << " store-errors "
        << storeErrors << " interstitials " << bot.adsShown << '\n';
    errors += diskLog.errors;
    return errors == 0 ? 0 : 1;
}

}  // namespace app
