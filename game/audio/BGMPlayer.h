#pragma once

#include <cstdint>

#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/Handle.h"

namespace game {

// The one music player of a run. The first one created survives every scene
// load; a later one removes its own object at once. Each stage start asks it
// for a new track, never the one drawn last.
class BGMPlayer : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<BGMPlayer>& type);

    static constexpr int32_t kTrackCount = 5;
    static platform::Handle<BGMPlayer> instance;

    void PlayBGM();

  protected:
    void onCreate() override;

  private:
    platform::Handle<platform::AudioSource> audioSource;
    int32_t previousRandomNum = 0;
};

}  // namespace game
