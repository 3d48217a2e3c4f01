/*
 * Runs the play and screenshot commands inside the test process and judges them by exit status,
 * error text and the files they leave. Play is taken only along paths that end before a window
 * opens, so no test waits for a player. Screenshot runs write a PNG, read back through SDL_image,
 * and a layout dump, searched as text for scenes, objects and banners. The later tests turn to the
 * outputs themselves: pipes, folders, a failing write and a data folder that must not change.
 */
#include "app/Play.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "backends/sdl/SdlHandles.h"

#include <SDL_image.h>

#include "tests/support/TestWorld.h"

namespace app {
namespace {

// Holds what a shell would see of a run, with the error stream kept as text so that messages can
// be compared whole.
struct Result {
    int status;
    std::string err;
};

Result play(const std::vector<std::string>& args) {
    std::ostringstream err;
    int status = runPlay(args, err);
    return {status, err.str()};
}

Result screenshot(const std::vector<std::string>& args) {
    std::ostringstream err;
    int status = runScreenshot(args, err);
    return {status, err.str()};
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(PlayTest_WindowAspect, TabletsAreThreeByFourNotchedIPhonesTallAndOtherPhonesNineBySixteen) {
    struct Case {
        const char* model;
        float aspect;
    };
    // The aspect is width over height. Spelling counts: "ipad" and "Android tablet" fall back to
    // 9:16, as do an empty model and a bare "iPhone". The number before the comma does not settle
    // an iPhone's shape, since 10,3 is tall and 10,1 is not, and 12,8 and 14,6 keep 9:16 as well.
    for (Case c :
         {Case{"iPad13,1", 3.0f / 4}, Case{"Android Tablet SM-X200", 3.0f / 4},
          Case{"iPhone10,3", 9 / 19.5f}, Case{"iPhone15,2", 9 / 19.5f},
          Case{"iPhone10,1", 9.0f / 16}, Case{"iPhone12,8", 9.0f / 16},
          Case{"iPhone14,6", 9.0f / 16}, Case{"iPhone", 9.0f / 16}, Case{"ipad", 9.0f / 16},
          Case{"Android tablet", 9.0f / 16}, Case{"Desktop", 9.0f / 16}, Case{"", 9.0f / 16}}) {
        EXPECT_FLOAT_EQ(windowAspect(c.model), c.aspect) << c.model;
    }
}

TEST(PlayTest, BadOptionsGiveOneLineAndTheUsage) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // --safe-area is checked in two stages. A wrong count of parts, three or five, quotes the
    // whole value; with four parts each is checked for its range, and only the bad one, -1, is
    // quoted.
    for (const Case& c :
         {Case{{"--fullscreen"}, "whisker-hunt: unknown option '--fullscreen'\n"},
          Case{{"--platform", "windows"},
               "whisker-hunt: option --platform needs android, ios or other, not 'windows'\n"},
          Case{{"--device"}, "whisker-hunt: option --device needs a value\n"},
          Case{{"--safe-area", "10,0,20"},
               "whisker-hunt: option --safe-area needs 4 whole numbers separated by ',', not "
               "'10,0,20'\n"},
          Case{{"--safe-area", "10,0,20,0,5"},
               "whisker-hunt: option --safe-area needs 4 whole numbers separated by ',', not "
               "'10,0,20,0,5'\n"},
          Case{{"--safe-area", "10,-1,20,0"},
               "whisker-hunt: option --safe-area needs a whole number from 0 to 10000, not "
               "'-1'\n"}}) {
        Result r = play(c.args);
        EXPECT_EQ(r.status, 2);
        // The cut keeps the first line with its newline, as the usage text follows it. If there
        // were no newline, npos + 1 would wrap to 0 and the empty result would fail the
        // comparison.
        EXPECT_EQ(r.err.substr(0, r.err.find('\n') + 1), c.message);
        EXPECT_TRUE(contains(r.err, "usage: whisker-hunt [--device MODEL]"));
    }
}

TEST(PlayTest, AMissingAssetFolderOrDisplayIsOneLineThatSaysWhatToDo) {
    Result noAssets = play({"--assets", "no/such/folder"});
    EXPECT_EQ(noAssets.status, 2);
    EXPECT_EQ(noAssets.err,
              "whisker-hunt: no game assets in 'no/such/folder'; build the project or pass "
              "--assets DIR\n");

    // SDL finds its screen through these variables. Clearing them makes the failure happen on a
    // desktop too, where a window would otherwise open and the run would not return by itself.
    // They stay unset for the rest of the process.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    testing_support::TempFolder data;
    // Real assets are passed so that the run gets beyond the assets check above and fails at the
    // display instead.
    Result noDisplay = play({"--assets", WH_TEST_ASSETS_DIR, "--data-dir", data.path().string()});
    EXPECT_EQ(noDisplay.status, 2);
    // Exactly one newline means that no usage text follows, unlike after a bad option.
    EXPECT_EQ(std::count(noDisplay.err.begin(), noDisplay.err.end(), '\n'), 1) << noDisplay.err;
    EXPECT_TRUE(contains(noDisplay.err, "cannot open a window")) << noDisplay.err;
    EXPECT_TRUE(contains(noDisplay.err, "xvfb")) << noDisplay.err;
}

TEST(PlayTest_Screenshot, WritesOneFrameShapedByTheDeviceAndWhatShowed) {
    testing_support::TempFolder out;
    struct Case {
        const char* device;
        int width;
    };
    // The height is 1920 for each device and the width follows from the aspect: 1920 * 3 / 4 =
    // 1440 for the tablet, 1920 * 9 / 19.5 = 886.15, written as 886, for the tall phone, and 1920
    // * 9 / 16 = 1080 for the desktop.
    for (Case c : {Case{"iPad13,1", 1440}, Case{"iPhone15,2", 886}, Case{"Desktop", 1080}}) {
        std::filesystem::path png = out.path() / (std::string(c.device) + ".png");
        std::filesystem::path dump = out.path() / (std::string(c.device) + ".txt");
        Result r = screenshot({"--scene", "Top", "--out", png.string(), "--device", c.device,
                               "--after", "0.5", "--layout-dump", dump.string()});
        // An ASSERT leaves the test here, because without a written picture the checks below would
        // have nothing to read.
        ASSERT_EQ(r.status, 0) << r.err;
        sdl::SdlPtr<SDL_Surface> picture(IMG_Load(png.c_str()));
        ASSERT_TRUE(picture) << IMG_GetError();
        EXPECT_EQ(picture->w, c.width) << c.device;
        EXPECT_EQ(picture->h, 1920);
        std::ifstream in(dump);
        std::string first;
        std::getline(in, first);
        EXPECT_EQ(first, "scene Top");
        std::stringstream rest;
        rest << in.rdbuf();
        // The newline in front and the tab behind pin down the whole path, so a longer path that
        // merely contains this one does not match.
        EXPECT_TRUE(contains(rest.str(), "\n/Canvas/PlayButton\t")) << rest.str();
    }
}

TEST(PlayTest_Screenshot, TakesASizeAndASafeAreaAndDrawsTheBannersInIt) {
    testing_support::TempFolder out;
    std::filesystem::path png = out.path() / "top.png";
    std::filesystem::path dump = out.path() / "top.txt";
    // --size wins over the device, whose own shape would give 886 by 1920. The first safe-area
    // number is taken off the top and the third off the bottom, which leaves 1950 - 120 - 60 =
    // 1770 rows starting at row 120, the numbers the dump must show.
    Result r = screenshot({"--scene", "Top", "--out", png.string(), "--device", "iPhone15,2",
                           "--size", "900x1950", "--safe-area", "120,0,60,0", "--after", "0.5",
                           "--layout-dump", dump.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    sdl::SdlPtr<SDL_Surface> picture(IMG_Load(png.c_str()));
    ASSERT_TRUE(picture) << IMG_GetError();
    EXPECT_EQ(picture->w, 900);
    EXPECT_EQ(picture->h, 1950);
    std::stringstream text;
    text << std::ifstream(dump).rdbuf();
    // 900 / 6.4 pixels high, below the notch.
    EXPECT_TRUE(contains(text.str(), "\nsafe 0 120 900 1770\nbanner top 0 120 900 141\n"))
        << text.str();
    // The banner's rim is drawn where the dump says; the notch above it is the game's.
    auto pixel = [&](int x, int y) {
        // Rows are found through pitch, the byte length of a row, since a surface may pad its rows
        // beyond width times pixel size. The read below takes 32 bits, which fits a surface of
        // four bytes a pixel, and SDL_GetRGB sorts out the channel order from the format.
        const auto* p = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch +
                        x * picture->format->BytesPerPixel;
        Uint8 red = 0, green = 0, blue = 0;
        SDL_GetRGB(*reinterpret_cast<const Uint32*>(p), picture->format, &red, &green, &blue);
        return std::vector<int>{red, green, blue};
    };
    // The banner starts at row 120, so row 122 lies on its rim, while row 100 is still inside the
    // strip that the safe area leaves out. The second check would catch a banner drawn from the
    // top of the picture.
    EXPECT_EQ(pixel(450, 122), (std::vector<int>{60, 64, 72}));
    EXPECT_NE(pixel(450, 100), (std::vector<int>{60, 64, 72}));

    Result bad = screenshot({"--scene", "Top", "--out", png.string(), "--size", "900"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(contains(bad.err, "option --size needs 2 whole numbers separated by 'x'"))
        << bad.err;
}

// A panel is shown, a button (by its path in the layout dump) pressed.
TEST(PlayTest_Screenshot, OpensAPanelOrPressesAButtonBeforeThePicture) {
    testing_support::TempFolder out;
    // Both cases write to the same two files, so the second run must replace what the first one
    // left.
    const std::string png = (out.path() / "x.png").string();
    const std::string dump = (out.path() / "x.txt").string();
    struct Case {
        const char* scene;
        const char* open;
        const char* shows;
    };
    // In the first case the path names the panel itself and a child of that panel must appear. In
    // the second it names a card, and what appears lies in another branch of the canvas, so the
    // press must have had its effect.
    for (const Case& c :
         {Case{"Top", "/Canvas/SettingsPanel", "\n/Canvas/SettingsPanel/MusicToggle\t"},
          Case{"Album", "/Canvas/Scroll/Content/Card[2]", "\n/Canvas/Kakudai/Rarity\t"}}) {
        SCOPED_TRACE(c.open);
        Result r = screenshot({"--scene", c.scene, "--out", png, "--open", c.open, "--after", "0.2",
                               "--layout-dump", dump});
        ASSERT_EQ(r.status, 0) << r.err;
        std::stringstream text;
        text << std::ifstream(dump).rdbuf();
        EXPECT_TRUE(contains(text.str(), c.shows)) << text.str();
    }
}

TEST(PlayTest_Screenshot, WhatCannotBeShownOrWrittenIsSaidInOneLine) {
    testing_support::TempFolder out;
    std::string png = (out.path() / "x.png").string();
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* starts;
    };
    // Status 2 stands for a request that cannot be started: a missing option, a bad value, an
    // unknown scene. Status 1 stands for one that fails later, as when the folder "no" does not
    // exist and is not created, or the scene has no object at the given path.
    for (const Case& c : {
             Case{{"--out", png}, 2, "whisker-hunt: screenshot needs --scene NAME\n"},
             Case{{"--scene", "Top"}, 2, "whisker-hunt: screenshot needs --out FILE.png\n"},
             Case{{"--scene", "Top", "--out", png, "--after", "soon"},
                  2,
                  "whisker-hunt: option --after needs a number of seconds from 0 to 3600, not "
                  "'soon'\n"},
             Case{{"--scene", "Stage99", "--out", png}, 2, "whisker-hunt: no scene 'Stage99' in '"},
             Case{{"--scene", "Top", "--out", (out.path() / "no" / "x.png").string()},
                  1,
                  "whisker-hunt: cannot write "},
             Case{{"--scene", "Top", "--out", png, "--open", "/Canvas/Nope"},
                  1,
                  "whisker-hunt: --open: the scene Top has no object at /Canvas/Nope\n"},
         }) {
        Result r = screenshot(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        // rfind with position 0 can match only at the very start, which makes this a prefix test.
        // The rest of some messages holds temporary paths that change from run to run.
        EXPECT_EQ(r.err.rfind(c.starts, 0), 0u) << r.err;
    }
}

// A pipe that a test driver reads, for the picture and for the layout dump.
class ReadPipe {
  public:
    explicit ReadPipe(const std::filesystem::path& path) {
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
        // A plain open for reading would block until a writer came, hence O_NONBLOCK. The reader
        // has to be opened first, because a non-blocking open for writing fails while the pipe has
        // no reader. Once both ends are open the flag is cleared, so that read() waits for data
        // instead of failing on an empty pipe.
        reader_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
        // A writer of our own, so that the reader sees the end only once we close it.
        keep_ = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
        EXPECT_TRUE(reader_ >= 0 && keep_ >= 0);
        ::fcntl(reader_, F_SETFL, 0);
        // A pipe holds a limited number of bytes. The command writes from the test's own thread,
        // so without a second thread emptying the pipe a large picture would fill it and block the
        // test for good.
        drain_ = std::thread([this] {
            char buffer[4096];
            // read() gives 0 once the last writer has closed and -1 on an error; either ends the
            // loop.
            for (ssize_t n; (n = ::read(reader_, buffer, sizeof buffer)) > 0;) {
                heard_.append(buffer, static_cast<size_t>(n));
            }
        });
    }
    // Covers a test that leaves before calling finish(): destroying a std::thread that is still
    // joinable ends the program.
    ~ReadPipe() { (void)finish(); }
    // Closing keep_ has to come before the join, since the thread sees the end of the pipe only
    // when no writer is left, and the join would otherwise wait forever. After the join nothing
    // else touches heard_, so it can be handed out without a lock. A second call finds the thread
    // already joined and just returns the text.
    const std::string& finish() {
        if (drain_.joinable()) {
            ::close(keep_);
            drain_.join();
            ::close(reader_);
        }
        return heard_;
    }

  private:
    int reader_ = -1;
    int keep_ = -1;
    // Started in the constructor's body, when heard_ below already exists, and joined by the
    // destructor before heard_ is destroyed.
    std::thread drain_;
    std::string heard_;
};

// Outputs that are not regular files are written in place, never renamed over or removed.
TEST(PlayTest_Screenshot, OutputsThatAreNotRegularFilesAreWrittenInPlace) {
    testing_support::TempFolder dir;
    const auto png = dir.path() / "shot.png";
    const auto dump = dir.path() / "dump.txt";
    // Both readers must be in place before the run, because opening a pipe for writing waits until
    // someone reads it.
    ReadPipe pngReader(png);
    ReadPipe dumpReader(dump);
    Result r = screenshot({"--scene", "Top", "--out", png.string(), "--layout-dump", dump.string(),
                           "--size", "90x160", "--after", "0"});
    EXPECT_EQ(r.status, 0) << r.err;
    // These are the eight bytes that begin each PNG file.
    EXPECT_EQ(pngReader.finish().substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(dumpReader.finish().rfind("scene Top\n", 0), 0u);
    // Had the output been written to a temporary and renamed over the path, a regular file would
    // stand here now.
    EXPECT_TRUE(std::filesystem::is_fifo(png));
    EXPECT_TRUE(std::filesystem::is_fifo(dump));

    // The folder holds a child so that the last check can tell an untouched folder from one that
    // was removed and made again.
    const auto folder = dir.path() / "folder";
    std::filesystem::create_directories(folder / "inside");
    r = screenshot({"--scene", "Top", "--out", folder.string(), "--size", "90x160"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("is a directory, not a regular file"), std::string::npos) << r.err;
    EXPECT_TRUE(std::filesystem::is_directory(folder / "inside"));
}

// A write that fails (here past a file-size limit) leaves the earlier picture as it was and
// no temporary beside it.
TEST(PlayTest_Screenshot, AFailedWriteLeavesTheFileThereAsItWas) {
    testing_support::TempFolder dir;
    const auto png = dir.path() / "shot.png";
    { std::ofstream(png) << "the picture from before"; }
    // The file-size limit and the ignored signal would stay in force for the tests that follow, so
    // they are set in a child process. With SIGXFSZ ignored, a write past the limit fails with an
    // error instead of killing the child.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // The limit is 1000 bytes, soft and hard. It must stay below the size of the picture, or
        // the write would succeed and the child would report failure.
        struct rlimit limit {
            1000, 1000
        };
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The child answers through its exit code alone, as a failed EXPECT in it would not be
        // seen by the parent. Leaving by _exit skips the exit handlers and stream buffers copied
        // from the parent.
        Result r = screenshot({"--scene", "Top", "--out", png.string(), "--size", "270x480"});
        ::_exit(r.status == 1 && contains(r.err, "File too large") ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::ifstream in(png);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the picture from before");
    // The old picture is the one entry allowed; a forgotten temporary would make the count 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
}

// A screenshot only looks at the progress: an unreadable store, or a collection the album would
// set aside, stays in the folder byte for byte, and nothing is added beside it.
TEST(PlayTest_Screenshot, TheDataFolderIsOnlyRead) {
    // 1e400 is well-formed JSON but lies beyond the range of a double, which ends near 1.8e308.
    // The second store reads well as JSON and is bad only in the text of its collection, so the
    // two cases fail at different depths.
    const std::string badStore = R"({"format":1,"values":{"PreviousStageNum":1e400}})";
    const std::string badCollection =
        R"({"format":1,"values":{"whisker_hunt_reveal_cat_id":"not Base64!"}})";
    for (const std::string& bytes : {badStore, badCollection}) {
        testing_support::TempFolder data;
        std::ofstream(data.path() / "store.json") << bytes;
        // The picture goes beside the data folder, not into it, so that the listing below shows
        // what the command itself left there. TempFolder does not cover that place, hence the
        // removal by hand.
        const std::filesystem::path png =
            data.path() / ".." / (data.path().filename().string() + ".png");
        Result r = screenshot(
            {"--scene", "Album", "--out", png.string(), "--data-dir", data.path().string()});
        std::filesystem::remove(png);
        EXPECT_EQ(r.status, 0) << r.err;
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
            names.push_back(entry.path().filename().string());
        }
        EXPECT_EQ(names, std::vector<std::string>{"store.json"});
        std::stringstream kept;
        kept << std::ifstream(data.path() / "store.json").rdbuf();
        EXPECT_EQ(kept.str(), bytes);
    }
}

}  // namespace
}  // namespace app
