#pragma once

#include <map>
#include <memory>

#include "backends/sdl/SdlHandles.h"
#include "platform/Resources.h"

namespace sdl {

// The textures of sprites, read from their files when first drawn (or made
// from their pixels where the runtime decoded them). A sprite whose texture
// cannot be made has none, and is tried again only after it has been let go.
class TextureCache {
  public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Null when there is no picture.
    SDL_Texture* get(const std::shared_ptr<const platform::Sprite>& sprite);
    // Lets go of textures that went unused for a few seconds.
    void endFrame();
    size_t size() const { return textures_.size(); }

  private:
    struct Entry {
        std::shared_ptr<const platform::Sprite> sprite;  // keeps the key's address unique
        SdlPtr<SDL_Texture> texture;
        long lastUsed = 0;
    };

    SdlPtr<SDL_Texture> make(const platform::Sprite& sprite);

    SDL_Renderer* renderer_;
    std::map<const platform::Sprite*, Entry> textures_;
    long frame_ = 0;
};

}  // namespace sdl
