#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/stage/ImageLoader.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace game {

// On the home screen: starts the album's first rows on their way before the
// album opens, so that its first frame finds them ready. The cats go in the
// order the album lays them out (id order from 0): the picture of a found cat,
// the silhouette of any other, each at `cardSize` in the
// units of this object; `pictures` are the logical paths of the album's other
// pictures, each at the size of the same place in `pictureSizes`. Without a
// backend that prefetches, nothing is even looked up.
//
// Timeline: start → every picture is asked for; then again every few seconds
// while the object is active, so a backend that lets go of pictures unused for
// a while keeps these. It changes nothing in the scene.
class AlbumPrefetch : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<AlbumPrefetch>& type);

    platform::Handle<ImageLoader> imgLoad;
    int32_t cards = 0;
    platform::Vec2 cardSize{0, 0};
    std::vector<std::string> pictures;
    std::vector<platform::Vec2> pictureSizes;

    static constexpr double kAskAgainSeconds = 5;

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    void ask();
    double askedAt_ = 0;
};

}  // namespace game
