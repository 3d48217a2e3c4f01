#pragma once

#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

std::string_view toString(LogLevel level);

// Where log lines end up: the backend's console, the platform log, or a test's capture.
class LogSink {
  public:
    virtual ~LogSink() = default;
    virtual void write(LogLevel level, std::string_view message) = 0;
};

// Plain messages at three levels. Game code and the runtime both write here.
class Log {
  public:
    explicit Log(LogSink& sink) : sink_(&sink) {}

    void info(std::string_view message) { sink_->write(LogLevel::Info, message); }
    void warning(std::string_view message) { sink_->write(LogLevel::Warning, message); }
    void error(std::string_view message) { sink_->write(LogLevel::Error, message); }

  private:
    LogSink* sink_;
};

}  // namespace platform
