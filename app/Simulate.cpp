#include "app/Simulate.h"

#include <cstdlib>
#include <ostream>
#include <system_error>

#include "app/Options.h"
#include "backends/headless/HeadlessBackend.h"
#include "game/GameComponents.h"

namespace app {

const char* const kSimulateUsage =
    "usage: whisker-hunt simulate [--rounds N] [--seed S] [--data-dir DIR] [--assets DIR] [--log]\n"
    "  --rounds N      rounds to play (default 10)\n"
    "  --seed S        seed of the random source, for a repeatable run\n"
    "  --data-dir DIR  folder of the saved progress (default: a fresh temporary folder)\n"
    "  --assets DIR    folder of the game's assets\n"
    "  --log           print every scene load and game log line as it happens\n";

SimulateOptions parseSimulateOptions(const std::vector<std::string>& args,
                                     const std::filesystem::path& defaultAssets) {
    SimulateOptions o;
    o.assetsDir = defaultAssets;
    ArgReader r(args);
    while (!r.done()) {
        const std::string& a = r.next();
        if (a == "--rounds") {
            o.rounds = static_cast<int>(parseInteger(a, r.value(a), 0, 1'000'000));
        } else if (a == "--seed") {
            o.seed = parseSeed(a, r.value(a));
        } else if (a == "--data-dir") {
            o.dataDir = r.value(a);
        } else if (a == "--assets") {
            o.assetsDir = r.value(a);
        } else if (a == "--log") {
            o.log = true;
        } else {
            throw UsageError("unknown option '" + a + "' for simulate");
        }
    }
    return o;
}

namespace {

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

// The bot: plays rounds on the real scenes through the same input path as a finger.
class Bot {
  public:
    Bot(headless::HeadlessGame& game, std::ostream& err) : game_(game), err_(err) {}

    bool playRound(int round) {
        platform::Runtime& rt = game_.runtime();
        if (!waitForScene("Top", round)) {
            return false;
        }
        game_.advance(0.5);  // a player looks before tapping
        if (!tap("/Canvas/PlayButton", round)) {
            return false;
        }
        if (!game_.runUntil([&] { return rt.activeSceneName().starts_with("Stage"); }, 5)) {
            return fail(round, "the play button did not open a stage");
        }
        game_.advance(1.5);
        if (!tap("/Canvas/HomeButton", round)) {
            return false;
        }
        return waitForScene("Top", round);
    }

  private:
    bool waitForScene(const std::string& name, int round) {
        platform::Runtime& rt = game_.runtime();
        if (!game_.runUntil([&] { return rt.activeSceneName() == name && !rt.pendingScene(); },
                            5)) {
            return fail(round, "scene " + name + " did not open");
        }
        return true;
    }
    bool tap(const std::string& path, int round) {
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

    headless::HeadlessGame& game_;
    std::ostream& err_;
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

    headless::HeadlessOptions ho;
    ho.assetsRoot = options.assetsDir;
    ho.dataDir = options.dataDir ? *options.dataDir : temp->path();
    ho.registry = registry;
    ho.random = std::make_unique<platform::SeededRandom>(
        options.seed ? *options.seed : platform::SeededRandom::osSeed());
    headless::HeadlessGame game(std::move(ho));

    int errors = 0;
    game.log().echo = [&](const headless::LogLine& line) {
        if (line.level == platform::LogLevel::Error) {
            ++errors;
        }
        if (options.log) {
            out << platform::toString(line.level) << ' ' << line.text << '\n';
        }
    };
    if (options.log) {
        game.runtime().onSceneLoaded = [&](const std::string& name) {
            out << "scene " << name << '\n';
        };
    }
    game.runtime().loadScene("Top");
    game.step();

    Bot bot(game, err);
    for (int round = 1; round <= options.rounds; ++round) {
        if (!bot.playRound(round)) {
            return 1;
        }
    }
    game.runtime().store().save();
    out << "rounds " << options.rounds << '\n';
    return errors == 0 ? 0 : 1;
}

}  // namespace app
