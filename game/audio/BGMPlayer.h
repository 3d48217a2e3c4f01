#pragma once

#include <cstdint>

#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class Runtime;
}

namespace game {

// The one music player of a run. The first one created survives every scene
// load; a later one removes its own object at once. Each stage start asks it
// for a new track, never the one drawn last.
//
// Timeline:
//   create   a live `instance` other than this one: this whole object is
//            destroyed at once, before anything on it starts. Otherwise this
//            becomes the run's `instance` (GameSession keeps it, so another
//            runtime has its own), its object is kept across scenes, and the
//            AudioSource it requires beside it is set to volume 0.05, looping.
//   PlayBGM  called by SetAnswer's start, once per stage (it finds the player
//            among the loaded objects): draw 0 to 4 until it differs from the
//            last draw (0 at creation, so a run's first track is 1 to 4) →
//            remember it → load "BGM/<n>" → stop, new clip, play. A missing
//            clip logs a warning and the current music goes on.
// Nothing per frame; scene changes never interrupt the music.
class BGMPlayer : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<BGMPlayer>& type);

    static constexpr int32_t kTrackCount = 5;
    // The run's music player; absent until one is created.
    static platform::Handle<BGMPlayer>& instance(platform::Runtime& rt);

    void PlayBGM();
    // Whether a track plays (set silent in the settings or not).
    bool playing() const;

  protected:
    void onCreate() override;

  private:
    platform::Handle<platform::AudioSource> audioSource_;
    int32_t previousTrack_ = 0;
};

}  // namespace game
