#pragma once

#include <cstdint>
#include <memory>

#include "platform/Component.h"
#include "platform/Resources.h"

namespace game {

// Turns a cat id into the cat's picture, "Image/cat/{id}", or its silhouette. It has no state and
// no timeline of its own: RandomCat's start and CatReveal's build call it.
class ImageLoader : public platform::Component {
  public:
    // The picture, or none when there is no picture at the cat's path.
    std::shared_ptr<const platform::Sprite> GetImageById(int32_t catId) const;
    // The cat's plain silhouette, "Image/cat_shadow/{id}", that an unfound card shows.
    std::shared_ptr<const platform::Sprite> GetSilhouetteById(int32_t catId) const;
};

}  // namespace game
