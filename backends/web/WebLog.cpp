/*
 * Passes log lines to the browser's console and turns C strings handed over by the page into owned
 * ones.
 */
#include "backends/web/WebLog.h"

#include <cstdlib>
#include <string>

#include "backends/web/Glue.h"

namespace web {

// Takes ownership of `text`, which must come from malloc; null gives no value.
std::optional<std::string> takeString(char* text) {
    if (text == nullptr) {
        return std::nullopt;
    }
    std::string s(text);
    std::free(text);
    return s;
}

void WebLog::write(platform::LogLevel level, std::string_view message) {
    int code = level == platform::LogLevel::Error     ? 2
               : level == platform::LogLevel::Warning ? 1
                                                      : 0;
    // A string_view need not end in a zero byte, so it is copied first.
    wh_log(code, std::string(message).c_str());
}

}  // namespace web
