/*
 * Runs the game without a window, on scripted input and with recorders in place of real devices. A
 * caller queues taps, drags or keys, then steps the runtime; pointer events wait in per-frame
 * slots, of which each poll hands over one. Sounds, vibrations, announcements and log lines are
 * kept for the caller to read afterwards. The recorders belong to HeadlessGame, and the runtime
 * holds plain pointers to them, so they must outlive it.
 */
#include "backends/headless/HeadlessBackend.h"

#include <algorithm>

namespace headless {

using platform::PointerEvent;

void CaptureLog::write(platform::LogLevel level, std::string_view message) {
    // Dropped in blocks, so that each line costs the same however long the run.
    if (lines_.size() >= 2 * std::max<size_t>(keep, 1)) {
        // With keep at 10000, the write that finds 20000 lines drops the oldest 10000 and then
        // adds its own, leaving 10001. A keep of 0 still lets two lines gather, because the limit
        // is never below 2.
        const size_t drop = lines_.size() - keep;
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(drop));
        dropped_ += drop;
    }
    lines_.push_back({level, std::string(message)});
    if (echo) {
        // The callback gets a reference into lines_, so it must not write to or clear this log
        // while it uses the line.
        echo(lines_.back());
    }
}

std::vector<std::string> CaptureLog::texts(platform::LogLevel level) const {
    std::vector<std::string> out;
    for (const LogLine& l : lines_) {
        if (l.level == level) {
            out.push_back(l.text);
        }
    }
    return out;
}

// Takes one slot per call, even an empty one: empty slots are the waiting time between events
// queued further ahead.
void ScriptedInput::poll(std::vector<PointerEvent>& events) {
    if (frames_.empty()) {
        return;
    }
    for (const PointerEvent& e : frames_.front()) {
        events.push_back(e);
    }
    frames_.pop_front();
}

// Keys have no slots: all those pressed since the last call arrive together.
void ScriptedInput::pollKeys(std::vector<platform::KeyEvent>& keys) {
    keys.insert(keys.end(), keys_.begin(), keys_.end());
    keys_.clear();
}

// Pads with empty slots up to the one wanted, so events may be queued in any order of frames.
// Those that share a slot are delivered in the order they were queued.
void ScriptedInput::queue(PointerEvent event, size_t framesAhead) {
    while (frames_.size() <= framesAhead) {
        frames_.emplace_back();
    }
    frames_[framesAhead].push_back(event);
}

void ScriptedInput::tap(platform::Vec2 p, int fingerId) {
    queue({PointerEvent::Kind::Down, fingerId, p, true}, 0);
    queue({PointerEvent::Kind::Up, fingerId, p, true}, 1);
}

// Finger -1 stands for the mouse, and the false marks the event as no touch.
void ScriptedInput::click(platform::Vec2 p) {
    constexpr int kMouse = -1;
    queue({PointerEvent::Kind::Down, kMouse, p, false}, 0);
    queue({PointerEvent::Kind::Up, kMouse, p, false}, 1);
}

void ScriptedInput::drag(platform::Vec2 from, platform::Vec2 to, int frames, int fingerId) {
    const bool touch = fingerId >= 0;
    queue({PointerEvent::Kind::Down, fingerId, from, touch}, 0);
    // With 10 frames the press is in slot 0, the moves are in 1 to 10 and the lift is in 11. The
    // last move has t = 1, so it already stands at the end point.
    for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        queue({PointerEvent::Kind::Move, fingerId, from + (to - from) * t, touch},
              static_cast<size_t>(i));
    }
    queue({PointerEvent::Kind::Up, fingerId, to, touch}, static_cast<size_t>(frames) + 1);
}

void ScriptedInput::pinch(platform::Vec2 centre, float fromSpread, float toSpread, int frames) {
    pinch(centre, centre, fromSpread, toSpread, frames);
}

void ScriptedInput::pinch(platform::Vec2 centre, platform::Vec2 toCentre, float fromSpread,
                          float toSpread, int frames) {
    // Each finger stands half the spread from the centre: 200 pixels apart means 100 to the left
    // and 100 to the right.
    auto finger = [](platform::Vec2 c, float spread, float side) {
        return c + platform::Vec2{side * spread * 0.5f, 0};
    };
    // The second finger's events join the slots the first one filled, so both move in the same
    // frames.
    for (int f = 0; f < 2; ++f) {
        const float side = f == 0 ? -1.0f : 1.0f;
        queue({PointerEvent::Kind::Down, f, finger(centre, fromSpread, side), true}, 0);
        for (int i = 1; i <= frames; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(frames);
            platform::Vec2 c = centre + (toCentre - centre) * t;
            queue({PointerEvent::Kind::Move, f,
                   finger(c, fromSpread + (toSpread - fromSpread) * t, side), true},
                  static_cast<size_t>(i));
        }
        queue({PointerEvent::Kind::Up, f, finger(toCentre, toSpread, side), true},
              static_cast<size_t>(frames) + 1);
    }
}

void ScriptedInput::wheel(platform::Vec2 p, float notches) {
    PointerEvent e{PointerEvent::Kind::Wheel, -1, p, false};
    e.wheel = notches;
    queue(e, 0);
}

// Voice numbers start at 1 and are not reused. Only looping sounds enter live_, so playing() is
// false for a one-shot as soon as it starts.
int RecordingAudio::play(const platform::AudioClip& clip, float volume, bool loop) {
    int voice = next_++;
    Event e{Event::Kind::Play, voice, clip.logicalPath, volume, loop};
    events_.push_back(e);
    if (loop) {
        live_.emplace_back(voice, e);
    }
    return voice;
}

// The stop is recorded even for a voice that is not live, such as a one-shot.
void RecordingAudio::stop(int voice) {
    events_.push_back({Event::Kind::Stop, voice, {}, 0, false});
    std::erase_if(live_, [&](const auto& v) { return v.first == voice; });
}

void RecordingAudio::setVolume(int voice, float volume) {
    events_.push_back({Event::Kind::Volume, voice, {}, volume, false});
    // Changes only the live copy; the Play event in events_ keeps the volume the sound started
    // with.
    for (auto& v : live_) {
        if (v.first == voice) {
            v.second.volume = volume;
        }
    }
}

bool RecordingAudio::playing(int voice) const {
    return std::any_of(live_.begin(), live_.end(), [&](const auto& v) { return v.first == voice; });
}

std::vector<std::string> RecordingAudio::played() const {
    std::vector<std::string> out;
    for (const Event& e : events_) {
        if (e.kind == Event::Kind::Play) {
            out.push_back(e.clip);
        }
    }
    return out;
}

std::vector<std::string> RecordingAudio::looping() const {
    std::vector<std::string> out;
    for (const auto& v : live_) {
        out.push_back(v.second.clip);
    }
    return out;
}

// Must stay the last member built: the config points at the log, input and recorders, which are
// declared before runtime_ and therefore destroyed after it.
HeadlessGame::HeadlessGame(HeadlessOptions options) {
    platform::RuntimeConfig config;
    config.assetsRoot = std::move(options.assetsRoot);
    config.dataDir = std::move(options.dataDir);
    config.logSink = &log_;
    config.input = &input_;
    config.audio = &audio_;
    config.vibrator = &vibrator_;
    config.announcer = &announcer_;
    config.device = std::move(options.device);
    config.random = std::move(options.random);
    config.registry = std::move(options.registry);
    config.storeMerges = std::move(options.storeMerges);
    config.screenSize = options.screenSize;
    config.decodePictures = options.decodePictures;
    config.ads = options.ads;
    config.pictures = options.pictures;
    config.canQuit = options.canQuit;
    runtime_ = std::make_unique<platform::Runtime>(std::move(config));
}

void HeadlessGame::advance(double seconds, double dt) {
    // The small amount taken off absorbs rounding: sixty steps of 1/60 that add up to a hair under
    // one second do not cause a sixty-first.
    double end = runtime_->time() + seconds - 1e-9;
    while (runtime_->time() < end) {
        step(dt);
    }
}

bool HeadlessGame::runUntil(const std::function<bool()>& done, double maxSeconds, double dt) {
    double end = runtime_->time() + maxSeconds;
    // The condition is tested before the time, so one that already holds costs no step, and one
    // met by the last step still counts.
    while (!done()) {
        if (runtime_->time() >= end) {
            return false;
        }
        step(dt);
    }
    return true;
}

platform::Vec2 HeadlessGame::screenPointOf(const platform::GameObject& object) const {
    auto [min, max] = object.localRect();
    platform::Vec2 centre = object.worldMatrix().apply((min + max) * 0.5f);
    return runtime_->worldToScreen({centre.x, centre.y, 0});
}

bool HeadlessGame::tapObject(std::string_view path) {
    platform::GameObject* o = runtime_->findObject(path);
    if (o == nullptr) {
        return false;
    }
    // The point is worked out now, but the press and lift come in later steps, so an object that
    // moves meanwhile may be missed. True means only that the tap was queued.
    input_.tap(screenPointOf(*o));
    return true;
}

}  // namespace headless
