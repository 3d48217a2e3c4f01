#include "backends/sdl/TextureCache.h"

namespace sdl {

namespace {

constexpr long kKeepFrames = 600;

}  // namespace

SdlPtr<SDL_Texture> TextureCache::make(const platform::Sprite& sprite) {
    SdlPtr<SDL_Surface> surface;
    size_t expected = static_cast<size_t>(sprite.width) * static_cast<size_t>(sprite.height) * 4;
    if (sprite.width > 0 && sprite.height > 0 && sprite.pixels.size() == expected) {
        // SDL only reads the pixels here; the surface lives shorter than the sprite.
        surface.reset(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(sprite.pixels.data()),
                                                         sprite.width, sprite.height, 32,
                                                         sprite.width * 4, SDL_PIXELFORMAT_RGBA32));
    } else if (!sprite.file.empty()) {
        surface.reset(IMG_Load(sprite.file.c_str()));
    }
    if (!surface) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "cannot read the picture %s (%s): %s",
                    sprite.file.c_str(), sprite.logicalPath.c_str(), SDL_GetError());
        return nullptr;
    }
    SdlPtr<SDL_Texture> texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "cannot make a texture of %s: %s",
                    sprite.logicalPath.c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

SDL_Texture* TextureCache::get(const std::shared_ptr<const platform::Sprite>& sprite) {
    if (!sprite) {
        return nullptr;
    }
    auto it = textures_.find(sprite.get());
    if (it == textures_.end()) {
        it = textures_.emplace(sprite.get(), Entry{sprite, make(*sprite), 0}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture.get();
}

void TextureCache::endFrame() {
    ++frame_;
    if (frame_ % 60 != 0) {
        return;
    }
    std::erase_if(textures_,
                  [&](const auto& kv) { return frame_ - kv.second.lastUsed > kKeepFrames; });
}

}  // namespace sdl
