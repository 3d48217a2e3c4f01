#pragma once

#include "platform/Log.h"

namespace web {

// The log in the browser's console, each line at its level.
class WebLog final : public platform::LogSink {
  public:
    void write(platform::LogLevel level, std::string_view message) override;
};

}  // namespace web
