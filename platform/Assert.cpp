/*
 * Puts the message, condition and place into one line on stderr, and flushes it before aborting,
 * since abort need not flush open streams.
 */
#include "platform/Assert.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform::detail {

void assertFailed(const char* condition, std::string_view message, const char* file, int line) {
    std::string text = "misuse: " + std::string(message) + " (" + condition + " failed at " + file +
                       ":" + std::to_string(line) + ")\n";
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
    std::abort();
}

}  // namespace platform::detail
