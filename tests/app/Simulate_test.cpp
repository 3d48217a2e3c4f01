#include "app/Simulate.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "backends/headless/HeadlessBackend.h"
#include "game/progress/CatIdList.h"
#include "game/progress/SaveKey.h"
#include "game/progress/SerializeUtils.h"
#include "platform/PersistentStore.h"
#include "tests/support/TestWorld.h"

// POSIX leaves the declaration of this variable to the program that uses it.
extern char** environ;

namespace app {
namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;
using Lines = std::vector<std::string>;
using Args = std::vector<std::string>;

struct Outcome {
    int status = -1;  // the exit status; -1 when the process did not exit by itself
    std::string out;
    std::string err;
};

// A file that cannot be opened gives an empty string, so the caller's own checks report the
// problem.
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A newline at the end does not produce an empty last line, so back() is the last line the game
// printed.
Lines linesOf(const std::string& text) {
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Runs the built game with `args`, this process's environment with `env` laid over it,
// and no input.
Outcome runGame(const std::vector<std::string>& args,
                const std::map<std::string, std::string>& env = {}) {
    // Output goes to files and not to pipes. A pipe has a fixed size, and a long logged run would
    // block on a full one while this process waits for it to exit.
    TempFolder io;
    const std::string outFile = (io.path() / "out").string();
    const std::string errFile = (io.path() / "err").string();

    // All strings are stored before any pointer to them is taken, because a growing vector moves
    // its strings and would leave earlier pointers dangling. The environment below follows the
    // same order.
    std::vector<std::string> argStore = {WH_APP_BINARY};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argStore) {
        argv.push_back(a.data());
    }
    // posix_spawn finds the end of both arrays by a null pointer.
    argv.push_back(nullptr);

    std::vector<std::string> envStore;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        // Entries that `env` replaces are left out, so each name appears once with the new value.
        // For "HOME=/x" the part compared is "HOME".
        if (!env.contains(entry.substr(0, entry.find('=')))) {
            envStore.push_back(entry);
        }
    }
    for (const auto& [key, value] : env) {
        envStore.push_back(key + "=" + value);
    }
    std::vector<char*> envp;
    for (std::string& e : envStore) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These actions take effect in the child, before the game starts. Reading from /dev/null gives
    // end of file at once.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    // Returns an error number directly instead of setting errno. The first argument is used as a
    // path, without a search through PATH.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    Outcome run;
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << argv[0] << ": error " << spawned;
        return run;
    }
    int wstatus = 0;
    // The wait comes before the files are read, so they hold the complete output. A game ended by
    // a signal does not count as exited and keeps status -1, which fails each status check below.
    if (waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus)) {
        run.status = WEXITSTATUS(wstatus);
    }
    run.out = readAll(outFile);
    run.err = readAll(errFile);
    return run;
}

bool isEmptyFolder(const fs::path& folder) {
    // The folder is tested first because making an iterator for a missing one throws. An iterator
    // equal to the end means no entries.
    return fs::is_directory(folder) && fs::directory_iterator(folder) == fs::directory_iterator();
}

// The stage numbers of the "scene StageN" lines, in order.
std::vector<int> stagesLoaded(const Lines& lines) {
    std::vector<int> stages;
    const std::regex stageLine("scene Stage([0-9]+)");
    std::smatch m;
    for (const std::string& line : lines) {
        // The whole line must match, so other scenes such as "scene Top" are passed over.
        if (std::regex_match(line, m, stageLine)) {
            stages.push_back(std::stoi(m[1].str()));
        }
    }
    return stages;
}

TEST(SimulateTest, LogRunPrintsSceneAndLogLinesInOrderAndRepeatsWithItsSeed) {
    const std::vector<std::string> args = {"simulate", "--rounds", "2", "--seed", "5", "--log"};
    const Outcome first = runGame(args);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.err, "");

    const Lines lines = linesOf(first.out);
    ASSERT_GE(lines.size(), 3u) << first.out;
    EXPECT_EQ(lines.front(), "scene Top");
    EXPECT_TRUE(std::regex_match(lines.back(), std::regex("rounds 2( .*)?"))) << lines.back();
    const std::regex event("scene [A-Za-z0-9]+|tap /[A-Za-z0-9_/]+|(INFO|WARN|ERROR) .*");
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_TRUE(std::regex_match(lines[i], event)) << "line " << i + 1 << ": " << lines[i];
        // A new player's first minutes are capped by the network: those loads fail by design.
        EXPECT_TRUE(!lines[i].starts_with("ERROR") ||
                    lines[i].find("Frequency capped") != std::string::npos)
            << "line " << i + 1 << ": " << lines[i];
    }
    EXPECT_NE(std::find(lines.begin(), lines.end(), "tap /Canvas/PlayButton"), lines.end());
    // Two rounds, two stages; each stage's question is logged after its scene line.
    const std::vector<int> stages = stagesLoaded(lines);
    ASSERT_EQ(stages.size(), 2u) << first.out;
    const auto stageLine =
        std::find(lines.begin(), lines.end(), "scene Stage" + std::to_string(stages.front()));
    const auto questionLine = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.starts_with("INFO catId:");
    });
    EXPECT_LT(stageLine, questionLine);
    EXPECT_NE(questionLine, lines.end());

    const Outcome second = runGame(args);
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(second.out, first.out);
}

// The interstitial opens only at a break: after the tap that leaves the clear
// screen, before the next screen, which waits until it is closed.
TEST(SimulateTest, AnInterstitialShowsBetweenTheTapThatLeavesAndTheNextScreen) {
    const Outcome run =
        runGame({"simulate", "--rounds", "12", "--seed", "4", "--log", "--ads-caps", "0,0"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Lines lines = linesOf(run.out);
    int shown = 0;
    std::string scene;
    std::string lastTap;
    enum { None, Shown, Closed } ad = None;
    for (const std::string& line : lines) {
        if (line.starts_with("scene ")) {
            EXPECT_NE(ad, Shown) << "the next screen opened under the ad: " << line;
            scene = line.substr(6);
            lastTap.clear();
            ad = None;
        } else if (line.starts_with("tap ")) {
            EXPECT_NE(ad, Shown) << "a tap went to the game under the ad: " << line;
            lastTap = line.substr(4);
        } else if (line == "INFO Showing interstitial ad.") {
            ++shown;
            EXPECT_EQ(scene, "Clear");
            EXPECT_EQ(lastTap, "/Canvas/HomeButton") << "the ad opened before the player left";
            ad = Shown;
        } else if (line == "INFO Interstitial Ad full screen content closed.") {
            EXPECT_EQ(ad, Shown);
            ad = Closed;
        }
    }
    EXPECT_GT(shown, 0) << run.out;
    EXPECT_LT(shown, 12);
    EXPECT_TRUE(lines.back().ends_with(" interstitials " + std::to_string(shown))) << lines.back();
}

// The network's caps by default: nothing in the first three minutes of play, then at
// least 90 seconds from one interstitial to the next; capped loads say so.
TEST(SimulateTest, DefaultCapsKeepInterstitialsOutOfTheFirstMinutesAndApart) {
    const Outcome run =
        runGame({"simulate", "--rounds", "60", "--seed", "8", "--log", "--log-times"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::regex timed("([0-9]+\\.[0-9]{3}) (.*)");
    std::vector<double> shows;
    int capped = 0;
    const Lines lines = linesOf(run.out);
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[i], m, timed)) << lines[i];
        if (m[2] == "INFO Showing interstitial ad.") {
            shows.push_back(std::stod(m[1]));
        }
        capped += m[2].str().find("Frequency capped") != std::string::npos ? 1 : 0;
    }
    ASSERT_GE(shows.size(), 2u) << run.out;
    EXPECT_GE(shows.front(), 180.0);
    for (size_t k = 1; k < shows.size(); ++k) {
        EXPECT_GE(shows[k] - shows[k - 1], 90.0) << "shows " << k - 1 << " and " << k;
    }
    EXPECT_GT(capped, 0);
    EXPECT_TRUE(lines.back().ends_with(" interstitials " + std::to_string(shows.size())));
}

// Where consent is required, the bot answers the form before any ad is asked for.
TEST(SimulateTest, InTheEeaTheConsentFormIsAnsweredBeforeAnyAdRequest) {
    const Outcome run =
        runGame({"simulate", "--rounds", "2", "--seed", "6", "--log", "--region", "eea"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Lines lines = linesOf(run.out);
    auto answer = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.starts_with("tap /Consent/Form/");
    });
    ASSERT_NE(answer, lines.end()) << run.out;
    auto firstRequest = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l == "INFO Loading banner ad." || l == "INFO Loading the interstitial ad.";
    });
    EXPECT_LT(answer, firstRequest);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.starts_with("tap /Consent/"); }),
              1)
        << "the answer is kept: asked once";
    EXPECT_TRUE(lines.back().starts_with("rounds 2 cleared 2 ")) << lines.back();
}

// The bot finds its way into the album and home again by the album's own buttons.
TEST(SimulateTest, AlbumVisitsPrintTheShareAndComeHome) {
    // An album visit after every round gives two visits in two rounds. There is no --log, so the
    // album lines belong to the normal output.
    const Outcome run = runGame({"simulate", "--rounds", "2", "--seed", "5", "--album-every", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Lines lines = linesOf(run.out);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.starts_with("album "); }),
              2)
        << run.out;
}

// Each stage is visited ten times on average in 500 rounds, more than its list can ask
// without starting over: every stage that opens still asks for four cats.
TEST(SimulateTest, ALongRunAsksFourCatsInEveryRound) {
    const Outcome run = runGame({"simulate", "--rounds", "500", "--seed", "5", "--log"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Lines lines = linesOf(run.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.back().starts_with("rounds 500 cleared 500 ")) << lines.back();
    int stages = 0;
    int asked = -1;  // catId lines since the last stage opened; -1 before the first
    for (const std::string& line : lines) {
        if (line.starts_with("scene ")) {
            // The count for a stage is checked at the next scene line. For example, "scene Stage3"
            // sets it to 0, four catId lines bring it to 4, and the following scene line compares
            // it. Scenes that are not stages set it to -1, which skips both counting and checking
            // until a stage opens.
            if (asked >= 0) {
                EXPECT_EQ(asked, 4) << "before " << line;
            }
            asked = line.starts_with("scene Stage") ? 0 : -1;
            // asked is 0 here just when this line opened a stage, so the same value also counts
            // the stages.
            stages += asked == 0 ? 1 : 0;
        } else if (asked >= 0 && line.starts_with("INFO catId:")) {
            ++asked;
        }
    }
    EXPECT_EQ(stages, 500);
}

TEST(SimulateTest, BadCommandLinesGiveOneErrorLineTheUsageAndStatusTwo) {
    struct Case {
        std::vector<std::string> args;
        const char* named;  // what the error line must point at
    };
    const Case cases[] = {
        {{"simulate", "--bogus"}, "--bogus"},     {{"simulate", "--rounds", "-1"}, "'-1'"},
        {{"simulate", "--rounds", "x"}, "'x'"},   {{"simulate", "--seed"}, "--seed"},
        {{"simulate", "--region", "eu"}, "'eu'"}, {{"simulate", "--ads-caps", "90"}, "'90'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        const Outcome r = runGame(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        const std::string errorLine = r.err.substr(0, r.err.find('\n'));
        EXPECT_TRUE(errorLine.starts_with("whisker-hunt: ")) << r.err;
        EXPECT_NE(errorLine.find(c.named), std::string::npos) << errorLine;
        EXPECT_EQ(r.err, errorLine + "\n" + usage(Command::Simulate));
    }
}

TEST(SimulateTest, WithoutDataDirThePlayersOwnFoldersStayUntouched) {
    TempFolder home;
    TempFolder xdg;
    // Both variables are redirected because the usual data folder is XDG_DATA_HOME or, without it,
    // a folder under HOME. A write to either place would show up.
    const Outcome r =
        runGame({"simulate", "--rounds", "1", "--seed", "3"},
                {{"HOME", home.path().string()}, {"XDG_DATA_HOME", xdg.path().string()}});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(isEmptyFolder(home.path()));
    EXPECT_TRUE(isEmptyFolder(xdg.path()));
}

// Hunting, each round opens the Places screen and plays the place likeliest to ask for missing
// cats: from an empty album, every round asks four new ones.
// The rounds to 50%, 90% and 100% print once the album is full, and only then.
TEST(SimulateTest, HuntPlaysFromThePlacesScreenAndCountsTheRoundsToAFullAlbum) {
    const Outcome hunt = runGame({"simulate", "--hunt", "--rounds", "6", "--seed", "3", "--log"});
    ASSERT_EQ(hunt.status, 0) << hunt.err;
    const Lines lines = linesOf(hunt.out);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "tap /Canvas/PlacesButton"), 6);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "tap /Canvas/PlayButton"), 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "scene Places"), 6);
    const std::vector<int> stages = stagesLoaded(lines);
    ASSERT_EQ(stages.size(), 6u);
    // Every cat missing everywhere: the shortest list first, stage 23 of 29 entries.
    EXPECT_EQ(stages.front(), 23);
    EXPECT_TRUE(lines.back().starts_with("rounds 6 cleared 6 found 24 collection 24 "))
        << lines.back();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.starts_with("album 50% after"); }),
              0)
        << "the album is not full";

    const Outcome full = runGame({"simulate", "--hunt", "--rounds", "260", "--seed", "3"});
    ASSERT_EQ(full.status, 0) << full.err;
    const Lines summary = linesOf(full.out);
    ASSERT_GE(summary.size(), 2u);
    int half = 0, most = 0, all = 0;
    ASSERT_EQ(std::sscanf(summary[summary.size() - 2].c_str(),
                          "album 50%% after %d rounds, 90%% after %d, 100%% after %d", &half, &most,
                          &all),
              3)
        << summary[summary.size() - 2];
    // 261 cats are half of 521; four a round is 66 rounds at best.
    EXPECT_GE(half, 66);
    EXPECT_LT(half, most);
    EXPECT_LT(most, all);
    EXPECT_LE(all, 260);
    EXPECT_TRUE(summary.back().find(" collection 521 ") != std::string::npos) << summary.back();
}

TEST(SimulateTest, DataDirKeepsTheStoreWithTheLastStageDrawn) {
    TempFolder data;
    const Outcome r = runGame(
        {"simulate", "--rounds", "2", "--seed", "11", "--log", "--data-dir", data.path().string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<int> stages = stagesLoaded(linesOf(r.out));
    ASSERT_EQ(stages.size(), 2u) << r.out;

    EXPECT_TRUE(fs::is_regular_file(data.path() / "store.json"));
    // Catches what the store says while it opens; no lines means it read the file without
    // complaint. The game has already exited, so nothing is still writing to the folder.
    headless::CaptureLog sink;
    platform::Log log(sink);
    const platform::PersistentStore store(data.path(), log);
    EXPECT_TRUE(sink.lines().empty());
    // The stored number must be that of the second stage, so the store was saved after the last
    // draw and not just after the first.
    EXPECT_EQ(store.getInt("PreviousStageNum", 0), stages.back());
}

// What the store says as it opens reaches stderr with or without --log, and the summary counts it.
TEST(SimulateTest, StoreProblemsAtOpenArePrintedAndCounted) {
    TempFolder data;
    std::ofstream(data.path() / "store.json")
        << R"({"format":1,"values":{"PreviousStageNum":1e400}})";
    const Outcome moved =
        runGame({"simulate", "--rounds", "1", "--seed", "2", "--data-dir", data.path().string()});
    EXPECT_EQ(moved.status, 1);
    EXPECT_NE(moved.err.find("whisker-hunt: store \"" + (data.path() / "store.json").string() +
                             "\" cannot be read"),
              std::string::npos)
        << moved.err;
    EXPECT_TRUE(
        std::regex_search(moved.out, std::regex("rounds 1 .* store-errors 1( [a-z-]+ [0-9]+)*\n$")))
        << moved.out;

    const fs::path plainFile = data.path() / "store.json";  // a file where a folder should be
    const Outcome noFolder =
        runGame({"simulate", "--rounds", "1", "--seed", "2", "--data-dir", plainFile.string()});
    EXPECT_EQ(noFolder.status, 1);
    EXPECT_NE(noFolder.err.find("cannot create the store folder \"" + plainFile.string()),
              std::string::npos)
        << noFolder.err;
}

// A collection that the game sets aside, or that holds entries that are no find, is a store
// problem: said on stderr without --log, counted, and the summary's collection is what the disk
// keeps, its found cats only.
TEST(SimulateTest, CollectionProblemsArePrintedAndCounted) {
    game::CatIdList pastTheCats;
    for (int32_t id = 0; id < 513; ++id) {
        pastTheCats.add(id);
    }
    for (int32_t id = 9000; id <= 9007; ++id) {
        pastTheCats.add(id);
    }
    struct Case {
        const char* name;
        std::string text;
        const char* said;
        int kept;  // found cats of the text
    };
    const std::vector<Case> cases = {
        {"not Base64", "not Base64!", "cannot be read (format error", 0},
        {"ids past the cats", SaveList::SerializeUtils::Serialize(pastTheCats),
         "holds 8 of its 521 entries that are no found cat", 513},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder data;
        {
            headless::CaptureLog sink;
            platform::Log log(sink);
            platform::PersistentStore store(data.path(), log);
            store.setString(game::SaveKey::REVEAL_CAT_ID_LIST, c.text);
            ASSERT_TRUE(store.save());
        }
        const Outcome r = runGame(
            {"simulate", "--rounds", "2", "--seed", "4", "--data-dir", data.path().string()});
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(
            r.out, m,
            std::regex(
                "found (\\d+) collection (\\d+) ads \\d+ store-errors 1 interstitials \\d+\n$")))
            << r.out;
        // Questions may ask cats found before; none of those kept is lost.
        EXPECT_GE(std::stoi(m[2]), std::max(c.kept, 1));
        EXPECT_LE(std::stoi(m[2]), c.kept + std::stoi(m[1]));
    }
}

// Clears the folder's immutable flag again however the test ends.
class ImmutableFolder {
  public:
    explicit ImmutableFolder(const fs::path& folder) : fd_(::open(folder.c_str(), O_RDONLY)) {
        int flags = 0;
        if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            set_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    ~ImmutableFolder() {
        int flags = 0;
        if (set_ && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd_, FS_IOC_SETFLAGS, &flags);
        }
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    bool set() const { return set_; }

  private:
    int fd_;
    bool set_ = false;
};

// Saves that fail (a folder nothing can be written in, even by root) are said on stderr and
// counted, and the summary's collection is the one on disk, not the finds held in memory.
TEST(SimulateTest, SavesThatFailArePrintedCountedAndNotShownAsKept) {
    TempFolder data;
    {
        headless::CaptureLog sink;
        platform::Log log(sink);
        platform::PersistentStore store(data.path(), log);
        store.setString(game::SaveKey::REVEAL_CAT_ID_LIST,
                        SaveList::SerializeUtils::Serialize(game::CatIdList::restore({520}, 1, 1)));
        ASSERT_TRUE(store.save());
    }
    const ImmutableFolder locked(data.path());
    if (!locked.set()) {
        GTEST_SKIP() << "this file system or user cannot make a folder immutable";
    }
    const Outcome r =
        runGame({"simulate", "--rounds", "2", "--seed", "5", "--data-dir", data.path().string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("whisker-hunt: cannot save the store to"), std::string::npos) << r.err;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(
        r.out, m,
        std::regex("found 8 collection 1 ads \\d+ store-errors (\\d+) interstitials \\d+\n$")))
        << r.out;
    EXPECT_GE(std::stoi(m[1]), 1);
}

TEST(SimulateTest_Help, HelpGoesToStandardOutputWithStatusZero) {
    const Outcome all = runGame({"--help"});
    EXPECT_EQ(all.status, 0);
    EXPECT_EQ(all.err, "");
    for (Command command : {Command::Play, Command::Screenshot, Command::Simulate}) {
        EXPECT_NE(all.out.find(usage(command)), std::string::npos) << all.out;
    }
    EXPECT_NE(all.out.find("whisker-hunt save show [--data-dir DIR]"), std::string::npos);
    EXPECT_NE(all.out.find("F12"), std::string::npos);

    struct Case {
        Args args;
        Command command;
    };
    for (const Case& c : {Case{{"simulate", "--help"}, Command::Simulate},
                          Case{{"simulate", "--rounds", "2", "-h"}, Command::Simulate},
                          Case{{"screenshot", "--help"}, Command::Screenshot}}) {
        SCOPED_TRACE(c.args.back());
        const Outcome r = runGame(c.args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, usage(c.command));
        EXPECT_EQ(r.err, "");
    }
}

}  // namespace
}  // namespace app
