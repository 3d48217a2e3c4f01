/*
 * Turns a log level into its short upper-case tag, or "?" for a value outside the enum.
 */
#include "platform/Log.h"

namespace platform {

std::string_view toString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "INFO";
        case LogLevel::Warning:
            return "WARN";
        case LogLevel::Error:
            return "ERROR";
    }
    return "?";
}

}  // namespace platform
