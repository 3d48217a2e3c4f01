/*
 * Feeds argument lists straight to the option parsers of play, screenshot and simulate, with no
 * window opened and no command run. The first test compares the filled fields and the values left
 * by an empty list; the next compares the text of each UsageError. The help test checks where a
 * request for help is recognised among the arguments. The usage test walks optionTable() and holds
 * the printed text against its rows, so a new row is covered without a new case here.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Play.h"
#include "app/Simulate.h"

namespace app {
namespace {

using Args = std::vector<std::string>;

// Every option given once, some twice: each must land in its own field, the last value winning.
TEST(OptionsTest, EveryOptionReachesItsCommandsField) {
    const PlayOptions play =
        parsePlayOptions({"--device", "iPad13,1", "--platform", "ios", "--touch-mouse",
                          "--data-dir", "d", "--assets", "a", "--layout-dump", "l", "--shot-dir",
                          "s", "--frame-stats", "--ads-fill", "0.25"},
                         "default");
    EXPECT_EQ(play.deviceModel, "iPad13,1");
    EXPECT_EQ(play.platform, "ios");
    EXPECT_TRUE(play.touchMouse);
    EXPECT_EQ(play.dataDir, "d");
    EXPECT_EQ(play.assetsDir, "a");
    EXPECT_EQ(play.layoutDump, "l");
    EXPECT_EQ(play.shotDir, "s");
    EXPECT_TRUE(play.frameStats);
    EXPECT_DOUBLE_EQ(play.adsFill, 0.25);

    // An empty list shows the fallbacks: optional fields stay unset, flags stay false, and the
    // second argument becomes the assets folder. In the call above the same argument loses to
    // --assets.
    const PlayOptions bare = parsePlayOptions({}, "default");
    EXPECT_EQ(bare.deviceModel, std::nullopt);
    EXPECT_EQ(bare.platform, std::nullopt);
    EXPECT_FALSE(bare.touchMouse || bare.frameStats);
    EXPECT_EQ(bare.dataDir, std::nullopt);
    EXPECT_EQ(bare.assetsDir, "default");
    EXPECT_DOUBLE_EQ(bare.adsFill, 1.0);

    // --after comes first as 2.5 and last as 0, so the field must end at 0. The seed is 2^64 - 1,
    // the largest unsigned 64-bit value; reading it through a signed integer or a double would not
    // give it back.
    const ScreenshotOptions shot = parseScreenshotOptions(
        {"--scene",    "Album",   "--out",    "o.png", "--device",      "iPhone15,2",
         "--platform", "android", "--after",  "2.5",   "--seed",        "18446744073709551615",
         "--data-dir", "d",       "--assets", "a",     "--layout-dump", "l",
         "--after",    "0"},
        "default");
    EXPECT_EQ(shot.scene, "Album");
    EXPECT_EQ(shot.out, "o.png");
    EXPECT_EQ(shot.deviceModel, "iPhone15,2");
    EXPECT_EQ(shot.platform, "android");
    EXPECT_DOUBLE_EQ(shot.after, 0);
    EXPECT_EQ(shot.seed, 18446744073709551615ull);
    EXPECT_EQ(shot.dataDir, "d");
    EXPECT_EQ(shot.assetsDir, "a");
    EXPECT_EQ(shot.layoutDump, "l");

    // --log takes no value, so --album-every right behind it must still be read as an option.
    // --rounds is given as 3 and then, at the far end of the list, as 4.
    const SimulateOptions sim =
        parseSimulateOptions({"--rounds", "3",          "--seed",     "9",          "--data-dir",
                              "d",        "--assets",   "a",          "--log",      "--album-every",
                              "2",        "--ads-fill", "0.5",        "--ads-fail", "0.125",
                              "--device", "iPad8,1",    "--platform", "ios",        "--rounds",
                              "4"},
                             "default");
    EXPECT_EQ(sim.rounds, 4);
    EXPECT_EQ(sim.seed, 9u);
    EXPECT_EQ(sim.dataDir, "d");
    EXPECT_EQ(sim.assetsDir, "a");
    EXPECT_TRUE(sim.log);
    EXPECT_EQ(sim.albumEvery, 2);
    EXPECT_DOUBLE_EQ(sim.adsFill, 0.5);
    EXPECT_DOUBLE_EQ(sim.adsFail, 0.125);
    EXPECT_EQ(sim.deviceModel, "iPad8,1");
    EXPECT_EQ(sim.platform, "ios");

    // Simulate names a device and a platform of its own where play leaves both unset. The seed
    // stays empty instead of becoming 0, which keeps "no seed given" apart from --seed 0.
    const SimulateOptions simBare = parseSimulateOptions({}, "default");
    EXPECT_EQ(simBare.rounds, 10);
    EXPECT_EQ(simBare.seed, std::nullopt);
    EXPECT_EQ(simBare.albumEvery, 0);
    EXPECT_EQ(simBare.deviceModel, "Desktop");
    EXPECT_EQ(simBare.platform, "other");
}

// Messages are compared in full, so a change of wording in the parser has to be made here too. An
// option unknown to play is reported without a command name, while simulate and screenshot add
// theirs at the end.
TEST(OptionsTest, ErrorsNameTheOptionTheValueAndTheCommand) {
    struct Case {
        Command command;
        Args args;
        const char* message;
    };
    // The numeric cases sit at the edges: 1000001 is one past the limit, and 0 is refused for
    // --album-every although it is the field's value when the option is absent. For --after, a
    // leading space, a plus sign, hexadecimal and nan are all forms that strtod takes, and for 1s
    // it would stop after the 1; each must be refused here. The last two cases hold no bad value
    // at all, but lack a required option.
    const Case cases[] = {
        {Command::Play, {"--rounds", "3"}, "unknown option '--rounds'"},
        {Command::Simulate, {"--touch-mouse"}, "unknown option '--touch-mouse' for simulate"},
        {Command::Screenshot,
         {"--scene", "Top", "--out", "x", "Top"},
         "unknown option 'Top' for screenshot"},
        {Command::Simulate, {"--log", "--seed"}, "option --seed needs a value"},
        {Command::Simulate,
         {"--album-every", "0"},
         "option --album-every needs a whole number from 1 to 1000000, not '0'"},
        {Command::Simulate,
         {"--rounds", "1000001"},
         "option --rounds needs a whole number from 0 to 1000000, not '1000001'"},
        {Command::Simulate, {"--seed", "-1"}, "option --seed needs a whole number, not '-1'"},
        {Command::Play,
         {"--ads-fill", "1.5"},
         "option --ads-fill needs a number from 0 to 1, not '1.5'"},
        {Command::Screenshot,
         {"--platform", "IOS"},
         "option --platform needs android, ios or other, not 'IOS'"},
        {Command::Screenshot,
         {"--after", "-1"},
         "option --after needs a number of seconds from 0 to 3600, not '-1'"},
        {Command::Screenshot,
         {"--after", " 1"},
         "option --after needs a number of seconds from 0 to 3600, not ' 1'"},
        {Command::Screenshot,
         {"--after", "+1"},
         "option --after needs a number of seconds from 0 to 3600, not '+1'"},
        {Command::Screenshot,
         {"--after", "0x10"},
         "option --after needs a number of seconds from 0 to 3600, not '0x10'"},
        {Command::Screenshot,
         {"--after", "3601"},
         "option --after needs a number of seconds from 0 to 3600, not '3601'"},
        {Command::Screenshot,
         {"--after", "nan"},
         "option --after needs a number of seconds from 0 to 3600, not 'nan'"},
        {Command::Screenshot,
         {"--after", "1s"},
         "option --after needs a number of seconds from 0 to 3600, not '1s'"},
        {Command::Screenshot, {"--out", "x"}, "screenshot needs --scene NAME"},
        {Command::Screenshot, {"--scene", "Top"}, "screenshot needs --out FILE.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            parseOptions(c.command, c.args);
            // A parse that succeeds throws nothing, so without this line a case whose error had
            // vanished would pass.
            ADD_FAILURE() << "no error";
        } catch (const UsageError& e) {
            // One side is made a std::string so that the characters are compared; two plain char
            // pointers would be compared by address.
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(OptionsTest, HelpIsAskedOnlyInAnOptionsPlace) {
    struct Case {
        Command command;
        Args args;
        bool help;
    };
    // An option that takes a value uses up the argument after it, so --help behind --data-dir is a
    // value and not a request. An unknown option such as --bogus does not end the search, so help
    // can still be had from a line that would fail to parse.
    const Case cases[] = {
        {Command::Play, {"--help"}, true},
        {Command::Play, {"-h"}, true},
        {Command::Simulate, {"--rounds", "3", "--log", "--help"}, true},
        {Command::Simulate, {"--bogus", "-h"}, true},
        {Command::Simulate, {"--data-dir", "--help"}, false},  // a folder of that name
        {Command::Screenshot, {"--scene", "-h", "--out", "x.png"}, false},
        {Command::Simulate, {"--log"}, false},
        {Command::Play, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        EXPECT_EQ(asksForHelp(c.command, c.args), c.help);
    }
}

TEST(OptionsTest, UsageListsEachOptionOfItsCommandAndNoOther) {
    for (Command command : {Command::Play, Command::Screenshot, Command::Simulate}) {
        const std::string text = usage(command);
        SCOPED_TRACE(text);
        // The commands field is a bit mask with one bit for each Command, so a single row may
        // serve several commands. A name may also stand in several rows, which is why help texts
        // are checked by row and names across the whole table.
        for (const OptionSpec& o : optionTable()) {
            // A row's help is its own; an option of other commands only is not named at all.
            const bool taken = (o.commands & static_cast<unsigned>(command)) != 0;
            EXPECT_EQ(text.find(std::string(o.help)) != std::string::npos, taken) << o.help;
            // The row at hand may belong to other commands while another row of the same name
            // belongs to this one. The name is therefore expected as soon as one such row exists.
            const bool named = std::ranges::any_of(optionTable(), [&](const OptionSpec& other) {
                return other.name == o.name && (other.commands & static_cast<unsigned>(command));
            });
            // The space after the name keeps it from matching the beginning of a longer option
            // name.
            EXPECT_EQ(text.find(std::string(o.name) + " ") != std::string::npos, named) << o.name;
        }
        // Each step starts just past the last newline, so the newline is not counted and a line of
        // exactly 100 characters passes.
        for (size_t start = 0, end = 0; start < text.size(); start = end + 1) {
            end = text.find('\n', start);
            EXPECT_LE(end - start, 100u) << text.substr(start, end - start);
        }
    }
}

// The argument list itself is valid, so the throw must come from the lookup. Both names are one
// letter away from real options, the kind of slip that would otherwise read as "not given". The
// type is logic_error because the mistake lies in the calling code and not in what the user typed.
TEST(OptionsTest, ReadingANameOutsideTheTableIsAnError) {
    const ParsedOptions p = parseOptions(Command::Simulate, {"--log"});
    EXPECT_THROW(p.flag("--logs"), std::logic_error);
    EXPECT_THROW(p.text("--devices"), std::logic_error);
}

}  // namespace
}  // namespace app
