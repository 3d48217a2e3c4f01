#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// A command line that cannot be used; its message is one line for the player.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Walks the words of a command line, option by option.
class ArgReader {
  public:
    explicit ArgReader(std::vector<std::string> args) : args_(std::move(args)) {}

    bool done() const { return at_ >= args_.size(); }
    const std::string& next() { return args_.at(at_++); }
    // The value that must follow `option`.
    const std::string& value(std::string_view option);

  private:
    std::vector<std::string> args_;
    size_t at_ = 0;
};

// Whole numbers in [min, max], or a UsageError naming the option and the value.
int64_t parseInteger(std::string_view option, const std::string& text, int64_t min, int64_t max);
uint64_t parseSeed(std::string_view option, const std::string& text);
// A number from 0 to 1.
double parseFraction(std::string_view option, const std::string& text);

}  // namespace app
