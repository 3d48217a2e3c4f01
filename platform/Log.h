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

// Passes every line on to another sink and counts those at error level: for a part whose errors
// a host reports apart from the rest (the store's, in a run's summary).
class CountingLogSink final : public LogSink {
  public:
    explicit CountingLogSink(LogSink& next) : next_(&next) {}
    void write(LogLevel level, std::string_view message) override {
        if (level == LogLevel::Error) {
            ++errors_;
        }
        next_->write(level, message);
    }
    int errors() const { return errors_; }

  private:
    LogSink* next_;
    int errors_ = 0;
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
