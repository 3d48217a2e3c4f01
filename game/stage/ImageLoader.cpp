/*
 * Builds a resource path from the cat's id and hands back what the resources load for it; the id
 * is not range-checked here.
 */
#include "game/stage/ImageLoader.h"

#include <string>

#include "platform/Runtime.h"

namespace game {

std::shared_ptr<const platform::Sprite> ImageLoader::GetImageById(int32_t catId) const {
    return runtime().resources().loadSprite("Image/cat/" + std::to_string(catId));
}

std::shared_ptr<const platform::Sprite> ImageLoader::GetSilhouetteById(int32_t catId) const {
    return runtime().resources().loadSprite("Image/cat_shadow/" + std::to_string(catId));
}

}  // namespace game
