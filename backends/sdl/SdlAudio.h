#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backends/sdl/Mixer.h"
#include "platform/Audio.h"
#include "platform/Log.h"

namespace sdl {

// Sound through SDL2_mixer. Every clip is decoded whole into a chunk on first
// use and plays on a mixer channel of its own, so one-shots overlap and each
// voice keeps its own volume; a looping voice is the music. Without an audio
// device it stays silent and says so once in the log. Music not decoded yet
// is decoded on a thread of its own, as a whole track takes several frames'
// time; it starts at the first `update` after, and counts as playing meanwhile.
// A voice's volume is a gain applied to its samples on the mixer's thread,
// not the mixer's own volume, whose 128 steps would silence a quiet voice
// (the music below a third of its level) and move others by decibels at once.
class SdlAudio final : public platform::AudioOutput {
  public:
    // With `openNow` off the device opens only on `open`: music asked for
    // before then starts once it is open, and one-shots are let go.
    explicit SdlAudio(platform::LogSink& log, bool openNow = true);
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    bool opened() const { return opened_; }
    // Opens the device, once; false if there is none.
    bool open();

    int play(const platform::AudioClip& clip, float volume, bool loop) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume) override;
    bool playing(int voice) const override;

    // Starts the music whose decoding has finished; called once a frame.
    void update();
    // Called on the decoding thread when a track is decoded, for a loop that sleeps to wake.
    std::function<void()> onDecoded;

    // Holds and resumes everything, for when the app leaves and regains the screen.
    void pauseAll();
    void resumeAll();

    // The mixer channel a voice plays on, or -1 once it has none.
    int channelOf(int voice) const;
    // The gain a mixer channel plays at, from 0 to 1.
    float gainOf(int channel) const;

  private:
    struct ChunkFree {
        const Mixer* mix = nullptr;
        void operator()(Mix_Chunk* c) const { mix->FreeChunk(c); }
    };
    using Chunk = std::unique_ptr<Mix_Chunk, ChunkFree>;

    struct Waiting {
        platform::AudioClip clip;
        float volume = 1;
    };

    // One channel's gain, read by the mixer's thread as it mixes.
    struct Gain {
        std::atomic<float> value{1};
        uint16_t format = 0;
    };
    static void applyGain(int channel, void* stream, int bytes, void* gain);
    // Sets the gain of `channel`, that starts playing now when `starting`.
    void setGain(int channel, float volume, bool starting);

    Mix_Chunk* chunk(const platform::AudioClip& clip);
    // The file decoded for the device; null if it will not decode. Any thread.
    Mix_Chunk* decode(const std::string& file) const;
    // Plays `clip` as `voice`; false if it cannot.
    bool start(int voice, const platform::AudioClip& clip, float volume, bool loop);

    platform::Log log_;
    const Mixer* mix_ = nullptr;  // loaded when the device first opens
    bool opened_ = false;
    bool tried_ = false;
    std::map<int, Waiting> waiting_;       // music asked for before the device opened, by voice
    std::map<std::string, Chunk> chunks_;  // null: the file would not decode
    std::map<std::string, std::future<Mix_Chunk*>> decoding_;  // music on its way, by file
    std::map<int, Waiting> decodingVoices_;                    // music waiting for it
    std::vector<int> channelVoice_;  // the last voice started on each channel
    std::deque<Gain> gains_;         // by channel; a deque, as the mixer holds their addresses
    uint16_t format_ = 0;            // the device's sample format
    std::map<int, int> voiceChannel_;
    int nextVoice_ = 1;
};

}  // namespace sdl
