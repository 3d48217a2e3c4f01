#pragma once

#include <SDL_log.h>

#include <string_view>

#include "platform/Log.h"

namespace sdl {

// Sends the game's log to SDL's log, which is the system log on Android and
// iOS and standard error elsewhere.
class SdlLog final : public platform::LogSink {
  public:
    void write(platform::LogLevel level, std::string_view message) override;

    static SDL_LogPriority priorityOf(platform::LogLevel level);
};

}  // namespace sdl
