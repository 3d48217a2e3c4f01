#pragma once

#include <cstdint>
#include <memory>

#include "platform/Component.h"
#include "platform/Resources.h"

namespace game {

// Turns a cat id into the cat's picture, "Image/cat/{id}". It has no state and
// no timeline of its own: RandomCat's start and CatReveal's build call it.
class ImageLoader : public platform::Component {
  public:
    // The picture, or none when there is no picture at the cat's path.
    std::shared_ptr<const platform::Sprite> GetImageById(int32_t catId) const;
};

}  // namespace game
