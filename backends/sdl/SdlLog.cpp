#include "backends/sdl/SdlLog.h"

#include <string>

namespace sdl {

SDL_LogPriority SdlLog::priorityOf(platform::LogLevel level) {
    switch (level) {
        case platform::LogLevel::Info:
            return SDL_LOG_PRIORITY_INFO;
        case platform::LogLevel::Warning:
            return SDL_LOG_PRIORITY_WARN;
        case platform::LogLevel::Error:
            return SDL_LOG_PRIORITY_ERROR;
    }
    return SDL_LOG_PRIORITY_ERROR;
}

void SdlLog::write(platform::LogLevel level, std::string_view message) {
    // Passed as an argument, never as the format: game texts may hold '%'.
    std::string text(message);
    SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, priorityOf(level), "%s", text.c_str());
}

}  // namespace sdl
