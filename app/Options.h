#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace app {

// A command line that cannot be used; its message is one line for the player.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The commands that take options from the table below, as bits of a set.
enum class Command : unsigned {
    Play = 1,  // no command word: the game in a window
    Screenshot = 2,
    Simulate = 4,
};

// How an option's value is read and checked.
enum class ValueKind {
    Flag,      // no value
    Text,      // any word
    Platform,  // android, ios or other
    Fraction,  // a number from 0 to 1
    Seconds,   // a number of seconds from 0 to 3600
    Seed,      // any whole number that fits 64 bits unsigned
    Integer,   // a whole number from `min` to `max`
    Region,    // eea, uk, us or other
    Caps,      // two whole numbers of seconds, "180,90"
};

// One row of the command line's option table. An option may have a row per
// command where its help differs; a command sees only its own rows.
struct OptionSpec {
    std::string_view name;   // "--device"
    std::string_view value;  // the value's name in the usage, "MODEL"; empty for a flag
    ValueKind kind;
    unsigned commands;  // a set of Command bits
    std::string_view help;
    int64_t min = 0;  // the range of an Integer
    int64_t max = 0;
    bool required = false;
};

// Every option of every command, in the order the usage lists them.
std::span<const OptionSpec> optionTable();

// The options a command line gave, read and checked against the table.
class ParsedOptions {
  public:
    using Value = std::variant<bool, std::string, double, int64_t, uint64_t>;

    bool has(std::string_view name) const {
        requireKnown(name);
        return values_.contains(name);
    }
    bool flag(std::string_view name) const { return has(name); }
    std::optional<std::string> text(std::string_view name) const { return get<std::string>(name); }
    std::optional<double> number(std::string_view name) const { return get<double>(name); }
    std::optional<int64_t> integer(std::string_view name) const { return get<int64_t>(name); }
    std::optional<uint64_t> seed(std::string_view name) const { return get<uint64_t>(name); }

    void set(std::string_view name, Value value) { values_[std::string(name)] = std::move(value); }

  private:
    // A name the table does not hold is a typo in the caller: it throws std::logic_error.
    static void requireKnown(std::string_view name);

    template <class T>
    std::optional<T> get(std::string_view name) const {
        requireKnown(name);
        auto it = values_.find(name);
        if (it == values_.end()) {
            return std::nullopt;
        }
        return std::get<T>(it->second);
    }

    std::map<std::string, Value, std::less<>> values_;
};

// Reads the words after the command's own word (all of them for Play). A
// repeated option keeps its last value. Throws UsageError on an unknown option,
// a missing or bad value, or a required option left out.
ParsedOptions parseOptions(Command command, const std::vector<std::string>& args);

// Whether one of the words in an option's place is --help or -h.
bool asksForHelp(Command command, const std::vector<std::string>& args);

// The command's usage lines and then a line for each of its options.
std::string usage(Command command);
// The usage lines alone.
std::string synopsis(Command command);

// Whole numbers in [min, max], or a UsageError naming the option and the value.
int64_t parseInteger(std::string_view option, const std::string& text, int64_t min, int64_t max);
uint64_t parseSeed(std::string_view option, const std::string& text);
// A number from 0 to 1.
double parseFraction(std::string_view option, const std::string& text);
// The seconds of play before the first interstitial and between two, "FIRST,GAP".
std::pair<double, double> parseCaps(std::string_view option, const std::string& text);

// `count` whole numbers from 0 to `max`, separated by `separator` ("10,0,20,0", "1280x720").
std::vector<int64_t> parseIntegerList(std::string_view option, const std::string& text,
                                      size_t count, char separator, int64_t min, int64_t max);

}  // namespace app
