/*
 * Reads the commands' options from one table, which also drives their help, so a new option of a
 * known kind needs only a row there. parseOptions looks each word up among the rows of its
 * command, has read() check and convert the word after it, stores the result by name, and checks
 * the required rows last. synopsis and usage walk the same rows in the same order. The number
 * parsers below serve read() and are also called directly to split values that the table keeps as
 * text. Bad input surfaces as a UsageError.
 */
#include "app/Options.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>

#include "platform/Device.h"

namespace app {

namespace {

// The enum's values are single bits, so a row can name several commands with |: kShot | kSim is 2
// | 4 = 6, and takes() tests one bit of that.
constexpr unsigned kPlay = static_cast<unsigned>(Command::Play);
constexpr unsigned kShot = static_cast<unsigned>(Command::Screenshot);
constexpr unsigned kSim = static_cast<unsigned>(Command::Simulate);

using K = ValueKind;

// clang-format off
constexpr std::array kTable = {
    OptionSpec{"--scene", "NAME", K::Text, kShot, "the scene to show, e.g. Top, Album, Clear, Stage3",
               0, 0, true},
    OptionSpec{"--out", "FILE.png", K::Text, kShot, "where the picture goes", 0, 0, true},
    OptionSpec{"--rounds", "N", K::Integer, kSim, "rounds to play (default 10)", 0, 1'000'000},
    OptionSpec{"--device", "MODEL", K::Text, kPlay,
               "the device model, e.g. \"iPad13,1\" for a tablet window (default: this system's)"},
    OptionSpec{"--device", "MODEL", K::Text, kShot | kSim,
               "the device model, e.g. \"iPad13,1\" for a tablet (default Desktop)"},
    OptionSpec{"--platform", "P", K::Platform, kPlay, "android, ios or other (default: this system)"},
    OptionSpec{"--platform", "P", K::Platform, kShot | kSim, "android, ios or other (default other)"},
    OptionSpec{"--touch-mouse", "", K::Flag, kPlay, "the mouse acts as a finger"},
    OptionSpec{"--after", "SECONDS", K::Seconds, kShot,
               "game time the scene runs before the picture (default 1.5)"},
    OptionSpec{"--seed", "S", K::Seed, kShot | kSim, "seed of the random source, for a repeatable run"},
    OptionSpec{"--data-dir", "DIR", K::Text, kPlay,
               "folder of the saved progress (default: SDL's per-user folder)"},
    OptionSpec{"--data-dir", "DIR", K::Text, kShot, "saved progress to show (default: none, a fresh folder)"},
    OptionSpec{"--data-dir", "DIR", K::Text, kSim,
               "folder of the saved progress (default: a fresh temporary folder)"},
    OptionSpec{"--assets", "DIR", K::Text, kPlay | kShot | kSim,
               "folder of the game's assets (default: the build's own)"},
    OptionSpec{"--log", "", K::Flag, kSim, "print every scene load and game log line as it happens"},
    OptionSpec{"--album-every", "K", K::Integer, kSim,
               "open the album after every K rounds and print its share found", 1, 1'000'000},
    OptionSpec{"--layout-dump", "FILE", K::Text, kPlay,
               "keeps FILE up to date with what is on screen, for test drivers"},
    OptionSpec{"--layout-dump", "FILE", K::Text, kShot, "writes what the picture shows to FILE"},
    OptionSpec{"--shot-dir", "DIR", K::Text, kPlay,
               "where F12 saves screenshots (default: screenshots in the data folder)"},
    OptionSpec{"--frame-stats", "", K::Flag, kPlay, "logs how long frames took, for each scene shown"},
    OptionSpec{"--ads-fill", "F", K::Fraction, kPlay | kSim,
               "share of ad loads the simulated ad network fills, 0 to 1 (default 1)"},
    OptionSpec{"--safe-area", "INSETS", K::Text, kPlay | kShot,
               "pixels kept free of UI as by a notch: top,right,bottom,left (default 0,0,0,0)"},
    OptionSpec{"--size", "WxH", K::Text, kShot,
               "the picture's size in pixels (default: 1920 high, shaped as the device)"},
    OptionSpec{"--interstitial", "", K::Flag, kShot,
               "draws the interstitial ad over the picture, as the window shows it"},
    OptionSpec{"--open", "PATH", K::Text, kShot,
               "presses the button at PATH, or shows the object there, as the scene starts"},
    OptionSpec{"--ads-fail", "F", K::Fraction, kSim,
               "share of ad loads and shows that fail, 0 to 1 (default 0)"},
    OptionSpec{"--region", "R", K::Region, kPlay | kShot | kSim,
               "where the player is, for ad consent: eea, uk, us or other (default other)"},
    OptionSpec{"--ads-caps", "S,S", K::Caps, kPlay | kSim,
               "play seconds before the first interstitial, and between two (default 180,90)"},
    OptionSpec{"--log-times", "", K::Flag, kSim, "with --log, each line starts with the game time"},
    OptionSpec{"--hunt", "", K::Flag, kSim,
               "each round, play the place with the most cats missing from the Places screen"},
};
// clang-format on

constexpr size_t kUsageWidth = 100;

bool takes(const OptionSpec& o, Command command) {
    return (o.commands & static_cast<unsigned>(command)) != 0;
}

// An option may have several rows, but their command sets do not overlap, so the first match is
// the command's only one. Two rows of one name sharing a command would leave the second unread.
// The pointer stays valid, as the table is static.
const OptionSpec* find(Command command, std::string_view name) {
    for (const OptionSpec& o : kTable) {
        if (o.name == name && takes(o, command)) {
            return &o;
        }
    }
    return nullptr;
}

// Empty for Play, which has no word; callers test for that to leave out the word and the space
// before it.
std::string_view commandWord(Command command) {
    switch (command) {
        case Command::Play:
            return "";
        case Command::Screenshot:
            return "screenshot";
        case Command::Simulate:
            return "simulate";
    }
    return "";
}

// Gives "--device MODEL" for an option with a value and "--log" for a flag.
std::string nameAndValue(const OptionSpec& o) {
    return o.value.empty() ? std::string(o.name) : std::string(o.name) + " " + std::string(o.value);
}

// A plain decimal number: no sign, space or hexadecimal form that strtod would also take.
bool plainDecimal(const std::string& text) {
    if (text.empty() ||
        !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '.' || text[0] == '-')) {
        return false;
    }
    // The letter x is not in the set, so "0x10" is refused here. Text such as "1-2" passes, but
    // strtod stops at the second sign and the end check in parseSeconds refuses it.
    return text.find_first_not_of("0123456789.eE+-") == std::string::npos;
}

double parseSeconds(std::string_view option, const std::string& text) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // The range test is written as a negated "inside" so that a NaN, for which every comparison is
    // false, would fail it too. "1e3" is taken as 1000, while "1e4" is above the limit.
    if (!plainDecimal(text) || end != text.c_str() + text.size() || !(v >= 0 && v <= 3600)) {
        throw UsageError("option " + std::string(option) +
                         " needs a number of seconds from 0 to 3600, not '" + text + "'");
    }
    return v;
}

// The type returned here has to match the getter used later, since ParsedOptions takes it out with
// std::get, which throws on another type. Text, Platform, Region and Caps are read with text(),
// Fraction and Seconds with number(), Seed with seed() and Integer with integer().
ParsedOptions::Value read(const OptionSpec& o, const std::string& text) {
    switch (o.kind) {
        case K::Flag:
            return true;
        case K::Text:
            return text;
        case K::Platform:
            // Only checked here; the word itself is stored, and the caller parses it again when it
            // needs the enum.
            if (!platform::parsePlatformKind(text)) {
                throw UsageError("option " + std::string(o.name) +
                                 " needs android, ios or other, not '" + text + "'");
            }
            return text;
        case K::Fraction:
            return parseFraction(o.name, text);
        case K::Seconds:
            return parseSeconds(o.name, text);
        case K::Seed:
            return parseSeed(o.name, text);
        case K::Integer:
            return parseInteger(o.name, text, o.min, o.max);
        case K::Region:
            if (text != "eea" && text != "uk" && text != "us" && text != "other") {
                throw UsageError("option " + std::string(o.name) +
                                 " needs eea, uk, us or other, not '" + text + "'");
            }
            return text;
        // The pair is thrown away: the call is made for its UsageError, so a bad value fails while
        // the options are read. parsePlayOptions parses the stored text again.
        case K::Caps:
            (void)parseCaps(o.name, text);
            return text;
    }
    return text;
}

}  // namespace

// Looks through the rows of all commands, not just the one parsed. Asking for "--seed" after
// parsing Play therefore gives an empty value, and only a name in no row throws.
void ParsedOptions::requireKnown(std::string_view name) {
    if (std::none_of(kTable.begin(), kTable.end(),
                     [&](const OptionSpec& o) { return o.name == name; })) {
        throw std::logic_error("no option " + std::string(name) + " in the option table");
    }
}

std::span<const OptionSpec> optionTable() {
    return kTable;
}

ParsedOptions parseOptions(Command command, const std::vector<std::string>& args) {
    ParsedOptions parsed;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        // An option of another command counts as unknown: "--hunt" after screenshot gives "unknown
        // option '--hunt' for screenshot".
        const OptionSpec* o = find(command, word);
        if (o == nullptr) {
            const std::string_view cmd = commandWord(command);
            throw UsageError("unknown option '" + word + "'" +
                             (cmd.empty() ? std::string() : " for " + std::string(cmd)));
        }
        // A flag is stored as true and takes no word, so the next word is looked up as an option
        // again.
        if (o->kind == K::Flag) {
            parsed.set(o->name, true);
            continue;
        }
        if (i + 1 == args.size()) {
            throw UsageError("option " + word + " needs a value");
        }
        // The following word is the value even if it starts with dashes; the increment steps over
        // it so that it is not looked up as an option.
        parsed.set(o->name, read(*o, args[++i]));
    }
    // Can only run once all words are read, as options come in any order. The first missing one in
    // table order is named, for example "screenshot needs --scene NAME".
    for (const OptionSpec& o : kTable) {
        if (o.required && takes(o, command) && !parsed.has(o.name)) {
            throw UsageError(std::string(commandWord(command)) + " needs " + nameAndValue(o));
        }
    }
    return parsed;
}

// No row holds --help, so parseOptions would refuse it as unknown; a caller has to ask here first.
// Values are skipped as parseOptions skips them, so in "--out --help" the second word is a file
// name and not a request. Unknown words are passed over without an error.
bool asksForHelp(Command command, const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            return true;
        }
        const OptionSpec* o = find(command, args[i]);
        if (o != nullptr && o->kind != K::Flag) {
            ++i;  // its value, whatever it says
        }
    }
    return false;
}

std::string synopsis(Command command) {
    std::string lead = "usage: whisker-hunt";
    if (!commandWord(command).empty()) {
        lead += " " + std::string(commandWord(command));
    }
    std::string out = lead;
    size_t lineStart = 0;
    std::vector<std::string_view> seen;
    for (const OptionSpec& o : kTable) {
        // A name is listed once, however many rows of the command carry it.
        if (!takes(o, command) || std::find(seen.begin(), seen.end(), o.name) != seen.end()) {
            continue;
        }
        seen.push_back(o.name);
        std::string item = o.required ? nameAndValue(o) : "[" + nameAndValue(o) + "]";
        // out.size() - lineStart is the length of the current line, and the 1 is the space before
        // the item. Play's lead is 19 characters, so a first item "[--device MODEL]" of 16 makes
        // 36 and stays on the line. A wrapped line is indented by the lead's length, which lines
        // its items up with those above.
        if (out.size() - lineStart + 1 + item.size() > kUsageWidth) {
            out += '\n';
            lineStart = out.size();
            out += std::string(lead.size(), ' ');
        }
        out += ' ' + item;
    }
    return out + '\n';
}

std::string usage(Command command) {
    // The widest left column among this command's rows. Both loops have to pick the same rows, or
    // width + 2 - left.size() below could wrap around. For Play the widest is 18, so "--assets
    // DIR" with 12 is followed by 8 spaces.
    size_t width = 0;
    for (const OptionSpec& o : kTable) {
        if (takes(o, command)) {
            width = std::max(width, nameAndValue(o).size());
        }
    }
    std::string out = synopsis(command);
    for (const OptionSpec& o : kTable) {
        if (takes(o, command)) {
            std::string left = nameAndValue(o);
            out += "  " + left + std::string(width + 2 - left.size(), ' ') + std::string(o.help) +
                   '\n';
        }
    }
    return out;
}

int64_t parseInteger(std::string_view option, const std::string& text, int64_t min, int64_t max) {
    int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars takes a minus but no plus or leading space, and reports a number too big for 64
    // bits as an error. The end test refuses leftovers such as the x in "5x", and empty text fails
    // with an error code.
    if (ec != std::errc() || end != text.data() + text.size() || v < min || v > max) {
        throw UsageError("option " + std::string(option) + " needs a whole number from " +
                         std::to_string(min) + " to " + std::to_string(max) + ", not '" + text +
                         "'");
    }
    return v;
}

uint64_t parseSeed(std::string_view option, const std::string& text) {
    uint64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Reading into an unsigned type makes from_chars refuse a minus, so "-1" is an error and does
    // not wrap to a huge seed.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
        throw UsageError("option " + std::string(option) + " needs a whole number, not '" + text +
                         "'");
    }
    return v;
}

double parseFraction(std::string_view option, const std::string& text) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // The negated range test also refuses "nan", which strtod accepts but which compares false
    // with both limits.
    if (text.empty() || end != text.c_str() + text.size() || !(v >= 0.0 && v <= 1.0)) {
        throw UsageError("option " + std::string(option) + " needs a number from 0 to 1, not '" +
                         text + "'");
    }
    return v;
}

}  // namespace app

namespace app {

// parseIntegerList returns exactly two numbers or throws, so both indexes exist. "180,90" gives
// 180 before the first and 90 between two.
std::pair<double, double> parseCaps(std::string_view option, const std::string& text) {
    std::vector<int64_t> v = parseIntegerList(option, text, 2, ',', 0, 86400);
    return {static_cast<double>(v[0]), static_cast<double>(v[1])};
}

std::vector<int64_t> parseIntegerList(std::string_view option, const std::string& text,
                                      size_t count, char separator, int64_t min, int64_t max) {
    std::vector<int64_t> out;
    size_t from = 0;
    while (out.size() < count) {
        size_t to = text.find(separator, from);
        // A separator has to follow each number but the last. With a count of 4, "10,0,20" fails
        // at the third number, where none is left; with a count of 2, "1280x720x3" fails at the
        // second, where one still follows.
        if ((to == std::string::npos) != (out.size() + 1 == count)) {
            throw UsageError("option " + std::string(option) + " needs " + std::to_string(count) +
                             " whole numbers separated by '" + std::string(1, separator) +
                             "', not '" + text + "'");
        }
        // For the last number to is npos, so the length runs to the end of the text. from then
        // wraps to 0, which does no harm because the loop ends there. An empty piece, as in
        // "1,,2", is refused by parseInteger.
        out.push_back(parseInteger(option, text.substr(from, to - from), min, max));
        from = to + 1;
    }
    return out;
}

}  // namespace app
