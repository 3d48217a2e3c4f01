/*
 * Hands each call to the page's audio functions, turning flags into 0 or 1 and holding volumes
 * between 0 and 1, so 1.4 goes out as 1.
 */
#include "backends/web/WebAudio.h"

#include <algorithm>

#include "backends/web/Glue.h"

namespace web {

int WebAudio::play(const platform::AudioClip& clip, float volume, bool loop) {
    return wh_audio_play(clip.file.generic_string().c_str(), std::clamp(volume, 0.0f, 1.0f),
                         loop ? 1 : 0);
}

void WebAudio::stop(int voice) {
    wh_audio_stop(voice);
}

void WebAudio::setVolume(int voice, float volume) {
    wh_audio_volume(voice, std::clamp(volume, 0.0f, 1.0f));
}

bool WebAudio::playing(int voice) const {
    // Voice 0 counts as silent without asking the page.
    return voice != 0 && wh_audio_playing(voice) != 0;
}

void WebAudio::pause(bool paused) {
    wh_audio_pause(paused ? 1 : 0);
}

}  // namespace web
