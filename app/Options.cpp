#include "app/Options.h"

#include <charconv>
#include <cstdlib>

namespace app {

const std::string& ArgReader::value(std::string_view option) {
    if (done()) {
        throw UsageError("option " + std::string(option) + " needs a value");
    }
    return next();
}

int64_t parseInteger(std::string_view option, const std::string& text, int64_t min, int64_t max) {
    int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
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
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
        throw UsageError("option " + std::string(option) + " needs a whole number, not '" + text +
                         "'");
    }
    return v;
}

}  // namespace app

namespace app {

double parseFraction(std::string_view option, const std::string& text) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !(v >= 0.0 && v <= 1.0)) {
        throw UsageError("option " + std::string(option) + " needs a number from 0 to 1, not '" +
                         text + "'");
    }
    return v;
}

}  // namespace app
