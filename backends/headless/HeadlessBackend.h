#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Announcer.h"
#include "platform/Audio.h"
#include "platform/ComponentRegistry.h"
#include "platform/Device.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/Vibration.h"

namespace headless {

struct LogLine {
    platform::LogLevel level;
    std::string text;
    friend bool operator==(const LogLine&, const LogLine&) = default;
};

// Keeps the latest log lines with their levels; optionally echoes each as it comes. A long run
// keeps a tail: at least the last `keep` lines and at most twice as many, so memory stays bounded
// however many rounds it plays. Echo sees every line.
class CaptureLog final : public platform::LogSink {
  public:
    void write(platform::LogLevel level, std::string_view message) override;
    const std::vector<LogLine>& lines() const { return lines_; }
    void clear() { lines_.clear(); }
    // Lines of one level, in order.
    std::vector<std::string> texts(platform::LogLevel level) const;
    // How many of the oldest lines are no longer kept.
    size_t dropped() const { return dropped_; }
    std::function<void(const LogLine&)> echo;
    size_t keep = 10000;

  private:
    std::vector<LogLine> lines_;
    size_t dropped_ = 0;
};

// Input that a test or the bot scripts: events are queued for a frame to come.
class ScriptedInput final : public platform::InputSource {
  public:
    void poll(std::vector<platform::PointerEvent>& events) override;
    void pollKeys(std::vector<platform::KeyEvent>& keys) override;
    // A key pressed in the next step, by name ("h", "+", "Left").
    void key(std::string name) { keys_.push_back({std::move(name)}); }
    // Queues an event for the frame `framesAhead` steps from now (0: the next step).
    void queue(platform::PointerEvent event, size_t framesAhead = 0);
    // A finger down in the next step and up, at the same point, in the one after.
    void tap(platform::Vec2 screenPoint, int fingerId = 0);
    // The same with the mouse: it presses buttons but is not a touch.
    void click(platform::Vec2 screenPoint);
    // A finger (or the mouse, with fingerId -1) pressed at `from`, moved in
    // `frames` even steps to `to`, one a frame, and lifted there.
    void drag(platform::Vec2 from, platform::Vec2 to, int frames = 10, int fingerId = 0);
    // Two fingers, 0 and 1, land on either side of `centre`, `fromSpread`
    // pixels apart along x, and move in `frames` even steps until they stand
    // `toSpread` apart about `toCentre`; then both lift.
    void pinch(platform::Vec2 centre, float fromSpread, float toSpread, int frames = 10);
    void pinch(platform::Vec2 centre, platform::Vec2 toCentre, float fromSpread, float toSpread,
               int frames = 10);
    // The mouse wheel turned over a point, positive away from the player.
    void wheel(platform::Vec2 screenPoint, float notches);
    bool idle() const { return frames_.empty() && keys_.empty(); }

  private:
    std::deque<std::vector<platform::PointerEvent>> frames_;
    std::vector<platform::KeyEvent> keys_;
};

// Records every sound started and stopped. Looping voices play until stopped;
// one-shots count as over at once, as the headless backend decodes nothing.
class RecordingAudio final : public platform::AudioOutput {
  public:
    struct Event {
        enum class Kind { Play, Stop, Volume };
        Kind kind;
        int voice;
        std::string clip;  // logical path, for plays
        float volume = 0;
        bool loop = false;
    };

    int play(const platform::AudioClip& clip, float volume, bool loop) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume) override;
    bool playing(int voice) const override;

    const std::vector<Event>& events() const { return events_; }
    // Logical paths of every clip started, in order.
    std::vector<std::string> played() const;
    // The looping voices still playing.
    std::vector<std::string> looping() const;

  private:
    std::vector<Event> events_;
    std::vector<std::pair<int, Event>> live_;
    int next_ = 1;
};

// Records each vibration and haptic impact the game asks for.
class RecordingVibrator final : public platform::Vibrator {
  public:
    struct Call {
        bool impact = false;
        int milliseconds = 0;
        platform::ImpactStrength strength = platform::ImpactStrength::Medium;
    };
    void vibrate(int milliseconds) override { calls_.push_back({false, milliseconds, {}}); }
    void impact(platform::ImpactStrength s) override { calls_.push_back({true, 0, s}); }
    const std::vector<Call>& calls() const { return calls_; }

  private:
    std::vector<Call> calls_;
};

// Keeps what the game said for a screen reader, in order.
class RecordingAnnouncer final : public platform::Announcer {
  public:
    void announce(std::string_view text) override { said_.emplace_back(text); }
    const std::vector<std::string>& said() const { return said_; }

  private:
    std::vector<std::string> said_;
};

struct HeadlessOptions {
    std::filesystem::path assetsRoot;
    std::filesystem::path dataDir;
    platform::DeviceInfo device;
    std::unique_ptr<platform::Random> random;  // none: seeded from the operating system
    std::shared_ptr<const platform::ComponentRegistry> registry;
    platform::Vec2 screenSize{1080, 1920};
    bool decodePictures = true;  // off for runs that never look at pixels
    // None: no ad is ever filled. The SDK must outlive the game.
    platform::AdsSdk* ads = nullptr;
    // Told of pictures asked for ahead of their drawing; null: none.
    platform::PicturePrefetcher* pictures = nullptr;
    bool canQuit = false;  // on: plays a window, whose Back on the home screen asks to quit
    platform::PersistentStore::Merges storeMerges;  // installed on the store as it starts
};

// A runtime with no window: the caller steps the clock, scripts the input and
// reads the log.
class HeadlessGame {
  public:
    explicit HeadlessGame(HeadlessOptions options);

    platform::Runtime& runtime() { return *runtime_; }
    CaptureLog& log() { return log_; }
    ScriptedInput& input() { return input_; }
    RecordingAudio& audio() { return audio_; }
    RecordingVibrator& vibrator() { return vibrator_; }
    RecordingAnnouncer& announcer() { return announcer_; }

    static constexpr double kFrame = 1.0 / 60.0;
    // Runs before each step, as a window's own work runs between its frames:
    // for instance waiting for an ad SDK's answers, so they come at a fixed step.
    std::function<void()> beforeStep;
    void step(double dt = kFrame) {
        if (beforeStep) {
            beforeStep();
        }
        runtime_->step(dt);
    }
    // Steps whole frames until at least `seconds` of game time have passed.
    void advance(double seconds, double dt = kFrame);
    // Steps until `done` holds or `maxSeconds` pass; whether it held.
    bool runUntil(const std::function<bool()>& done, double maxSeconds, double dt = kFrame);

    // Where an object's rectangle centre is on the screen, in pixels.
    platform::Vec2 screenPointOf(const platform::GameObject& object) const;
    // Taps the centre of the object at `path` ("/Canvas/Play"); false if there is none.
    bool tapObject(std::string_view path);

  private:
    CaptureLog log_;
    ScriptedInput input_;
    RecordingAudio audio_;
    RecordingVibrator vibrator_;
    RecordingAnnouncer announcer_;
    std::unique_ptr<platform::Runtime> runtime_;
};

}  // namespace headless
