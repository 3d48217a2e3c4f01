/*
 * Plays clips on SDL2_mixer's channels, handing out voice numbers that stay the same while a sound
 * waits, decodes and plays. open loads the library and the device, then starts the loops held in
 * waiting_. From then on a loop not yet decoded is decoded on another thread and started by a
 * later update, while a one-shot is decoded and started within play. channelVoice_ and
 * voiceChannel_ map channels and voices to each other and must change together.
 */
#include "backends/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sdl {

namespace {

constexpr int kChannels = 16;
constexpr int kMaxChannels = 256;

}  // namespace

SdlAudio::SdlAudio(platform::LogSink& log, bool openNow) : log_(log) {
    if (openNow) {
        open();
    }
}

bool SdlAudio::open() {
    if (tried_) {
        return opened_;
    }
    // There is one attempt per object: after a failure later calls return false, and play refuses
    // loops too instead of holding them. Each failure below also empties waiting_, or playing
    // would go on reporting those voices.
    tried_ = true;
    std::string why;
    mix_ = Mixer::load(Mixer::libraryNames(), why);
    if (mix_ == nullptr) {
        log_.warning("no sound: cannot load SDL2_mixer (" + why + ")");
        waiting_.clear();
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.warning(std::string("no sound: ") + SDL_GetError());
        waiting_.clear();
        return false;
    }
    if ((mix_->Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        // Not fatal, as clips in other formats can still play. Mix_GetError is a macro for
        // SDL_GetError, so it needs no loaded entry point.
        log_.warning(std::string("no Ogg Vorbis decoder in SDL2_mixer: ") + Mix_GetError());
    }
    if (mix_->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log_.warning(std::string("no sound: cannot open the audio device: ") + Mix_GetError());
        mix_->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        waiting_.clear();
        return false;
    }
    opened_ = true;
    int rate = 0, channels = 0;
    if (mix_->QuerySpec(&rate, &format_, &channels) == 0) {
        format_ = 0;
    }
    channelVoice_.assign(static_cast<size_t>(mix_->AllocateChannels(kChannels)), 0);
    // waiting_ is emptied before the voices start, so playing looks at their channels from here
    // on. All of them are loops, the only kind play holds back.
    for (auto& [voice, w] : std::exchange(waiting_, {})) {
        start(voice, w.clip, w.volume, true);
    }
    return true;
}

SdlAudio::~SdlAudio() {
    if (!opened_) {
        return;
    }
    // Waits for decoders still running, since they use this object, and frees their chunks, which
    // chunks_ does not own yet.
    for (auto& [file, pending] : decoding_) {
        if (Mix_Chunk* c = pending.get()) {
            mix_->FreeChunk(c);
        }
    }
    mix_->HaltChannel(-1);
    chunks_.clear();  // chunks go before the device they play on
    mix_->CloseAudio();
    mix_->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Runs on the audio thread while setGain may write from another, hence the atomic. setGain keeps
// the gain between 0 and 1, so a scaled 16-bit sample still fits: 20000 at 0.25 becomes 5000.
void SdlAudio::applyGain(int /*channel*/, void* stream, int bytes, void* gain) {
    const Gain& g = *static_cast<const Gain*>(gain);
    const float k = g.value.load(std::memory_order_relaxed);
    if (k == 1.0f) {
        return;
    }
    if (g.format == AUDIO_F32SYS) {
        auto* s = static_cast<float*>(stream);
        for (size_t i = 0, n = static_cast<size_t>(bytes) / sizeof(float); i < n; ++i) {
            s[i] *= k;
        }
    } else {  // AUDIO_S16SYS, the only other format the device is opened with
        auto* s = static_cast<int16_t*>(stream);
        for (size_t i = 0, n = static_cast<size_t>(bytes) / sizeof(int16_t); i < n; ++i) {
            s[i] = static_cast<int16_t>(std::lrintf(static_cast<float>(s[i]) * k));
        }
    }
}

// Scales samples through an effect and leaves the mixer's own volume at full, so the gain applies
// once. During playback only the stored value changes, and the next buffer picks it up. The effect
// keeps a pointer to its Gain, so entries of gains_ must not move as it grows.
void SdlAudio::setGain(int channel, float volume, bool starting) {
    auto slot = static_cast<size_t>(channel);
    while (gains_.size() <= slot) {
        gains_.emplace_back().format = format_;
    }
    Gain& gain = gains_[slot];
    gain.value.store(std::clamp(volume, 0.0f, 1.0f), std::memory_order_relaxed);
    if (starting) {
        // The mixer drops a channel's effects as it stops; set anew before each start,
        // so that not one buffer plays at full scale.
        mix_->Volume(channel, MIX_MAX_VOLUME);
        mix_->UnregisterAllEffects(channel);
        if (mix_->RegisterEffect(channel, &SdlAudio::applyGain, nullptr, &gain) == 0) {
            log_.warning(std::string("cannot set a sound's volume: ") + Mix_GetError());
        }
    }
}

float SdlAudio::gainOf(int channel) const {
    auto slot = static_cast<size_t>(channel);
    return channel >= 0 && slot < gains_.size() ? gains_[slot].value.load() : 1.0f;
}

// play also runs this on another thread, so it uses no member but mix_, which is set before any
// decoding starts.
Mix_Chunk* SdlAudio::decode(const std::string& key) const {
    // The file is closed here rather than by the mixer, which leaks it on a
    // file it does not recognise.
    Mix_Chunk* c = nullptr;
    if (SDL_RWops* file = SDL_RWFromFile(key.c_str(), "rb")) {
        c = mix_->LoadWAV_RW(file, 0);
        SDL_RWclose(file);
    }
    return c;
}

Mix_Chunk* SdlAudio::chunk(const platform::AudioClip& clip) {
    std::string key = clip.file.string();
    if (auto it = chunks_.find(key); it != chunks_.end()) {
        return it->second.get();
    }
    Chunk c(decode(key), ChunkFree{mix_});
    if (!c) {
        log_.warning("cannot decode sound " + key + " (" + clip.logicalPath +
                     "): " + Mix_GetError());
    }
    // A failed decode is stored as a null chunk, so the file is neither read nor logged again.
    return chunks_.emplace(key, std::move(c)).first->second.get();
}

int SdlAudio::play(const platform::AudioClip& clip, float volume, bool loop) {
    if (!opened_) {
        // Before open, a loop gets a voice to be started later; a one-shot is dropped with 0,
        // which stands for no voice.
        if (tried_ || !loop) {
            return 0;
        }
        int voice = nextVoice_++;
        waiting_[voice] = {clip, volume};
        return voice;
    }
    int voice = nextVoice_++;
    std::string key = clip.file.string();
    // Loops of the same file share one decode, while each keeps its own voice and volume in
    // decodingVoices_ until update starts it.
    if (loop && chunks_.count(key) == 0) {
        if (decoding_.count(key) == 0) {
            decoding_.emplace(key, std::async(std::launch::async, [this, key] {
                                  Mix_Chunk* c = decode(key);
                                  if (onDecoded) {
                                      onDecoded();
                                  }
                                  return c;
                              }));
        }
        decodingVoices_[voice] = {clip, volume};
        return voice;
    }
    return start(voice, clip, volume, loop) ? voice : 0;
}

// Polls the decoders without blocking, then starts the voices whose file has left decoding_. The
// order matters: start finds the chunk in chunks_ and need not decode it again.
void SdlAudio::update() {
    for (auto it = decoding_.begin(); it != decoding_.end();) {
        if (it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++it;
            continue;
        }
        Chunk c(it->second.get(), ChunkFree{mix_});
        if (!c) {
            log_.warning("cannot decode sound " + it->first + ": " + Mix_GetError());
        }
        // If a one-shot of the same file was decoded meanwhile, emplace keeps that chunk, which
        // may be playing, and the new one is freed.
        chunks_.emplace(it->first, std::move(c));
        it = decoding_.erase(it);
    }
    for (auto it = decodingVoices_.begin(); it != decodingVoices_.end();) {
        if (decoding_.count(it->second.clip.file.string()) != 0) {
            ++it;
            continue;
        }
        start(it->first, it->second.clip, it->second.volume, true);
        it = decodingVoices_.erase(it);
    }
}

bool SdlAudio::start(int voice, const platform::AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* c = chunk(clip);
    if (c == nullptr) {
        return false;
    }
    int channel = mix_->GroupAvailable(-1);
    if (channel < 0 && static_cast<int>(channelVoice_.size()) < kMaxChannels) {
        // Every channel busy: make room rather than drop the sound.
        int more = std::min(kMaxChannels, static_cast<int>(channelVoice_.size()) * 2);
        // Doubles from 16 to 32 and on up to 256; with all of those busy the sound is dropped with
        // a warning.
        channelVoice_.resize(static_cast<size_t>(mix_->AllocateChannels(more)), 0);
        channel = mix_->GroupAvailable(-1);
    }
    // A channel keeps the volume of whatever played on it last: set it first.
    if (channel >= 0) {
        setGain(channel, volume, true);
        channel = mix_->PlayChannelTimed(channel, c, loop ? -1 : 0, -1);
    }
    if (channel < 0) {
        log_.warning("cannot play " + clip.logicalPath + ": " + Mix_GetError());
        return false;
    }
    auto slot = static_cast<size_t>(channel);
    // A voice that ended by itself is still mapped to its channel. If voice 5 ended on channel 2
    // and voice 9 now takes it, stop(5) would halt voice 9 unless 5 is forgotten here.
    voiceChannel_.erase(channelVoice_[slot]);
    channelVoice_[slot] = voice;
    voiceChannel_[voice] = channel;
    return true;
}

int SdlAudio::channelOf(int voice) const {
    auto it = voiceChannel_.find(voice);
    return it != voiceChannel_.end() ? it->second : -1;
}

void SdlAudio::stop(int voice) {
    waiting_.erase(voice);
    decodingVoices_.erase(voice);
    int channel = channelOf(voice);
    if (channel >= 0) {
        mix_->HaltChannel(channel);
        voiceChannel_.erase(voice);
        channelVoice_[static_cast<size_t>(channel)] = 0;
    }
}

void SdlAudio::setVolume(int voice, float volume) {
    if (auto w = waiting_.find(voice); w != waiting_.end()) {
        w->second.volume = volume;
    }
    if (auto w = decodingVoices_.find(voice); w != decodingVoices_.end()) {
        w->second.volume = volume;
    }
    if (int channel = channelOf(voice); channel >= 0) {
        setGain(channel, volume, false);
    }
}

bool SdlAudio::playing(int voice) const {
    if (waiting_.count(voice) != 0 || decodingVoices_.count(voice) != 0) {
        return true;  // music waiting for the device counts as playing, so it is not asked for
                      // again
    }
    // The mapping outlives a sound that ended by itself, so the mixer is asked whether the channel
    // still plays.
    int channel = channelOf(voice);
    return channel >= 0 && mix_->Playing(channel) != 0;
}

void SdlAudio::pauseAll() {
    if (opened_) {
        mix_->Pause(-1);
    }
}

void SdlAudio::resumeAll() {
    if (opened_) {
        mix_->Resume(-1);
    }
}

}  // namespace sdl
