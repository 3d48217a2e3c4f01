#pragma once

#include <string>

#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/Handle.h"

namespace game {

// The home screen's soft room: a loop of its own (a room tone, a cat purring,
// birds outside) for as long as the screen shows, unless a music track is
// already playing, which goes on alone. It is no music track: the music
// player starts nothing before the first stage, and this leaves it be. Being a
// loop, it follows the music's switch and level in the settings.
//
// Timeline: start → the music player plays a track: nothing → otherwise `sound`
// loaded and looped at `volume` on an audio source added here (a missing clip
// logs a warning and the screen stays quiet) → every frame, a track that starts
// meanwhile stops the ambience → the scene's end stops it with the source.
class HomeAmbience : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<HomeAmbience>& type);

    std::string sound = "Ambience/home";
    float volume = 0.1f;

    bool playing() const;

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    bool musicPlays() const;

    platform::Handle<platform::AudioSource> source_;
};

}  // namespace game
