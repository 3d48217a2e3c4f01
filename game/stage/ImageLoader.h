#pragma once

#include <cstdint>
#include <memory>

#include "platform/Component.h"
#include "platform/Resources.h"

namespace game {

// Turns a cat id into the cat's picture, "Image/cat/{id}".
class ImageLoader : public platform::Component {
  public:
    // The picture, or none when there is no picture at the cat's path.
    std::shared_ptr<const platform::Sprite> GetImageById(int32_t catId) const;
};

}  // namespace game
