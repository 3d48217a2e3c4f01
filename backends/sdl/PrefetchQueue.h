#pragma once

#include <memory>
#include <vector>

#include "backends/sdl/TextureCache.h"
#include "platform/PicturePrefetcher.h"
#include "platform/Runtime.h"

namespace sdl {

// Pictures asked for ahead of the scene that draws them. They wait until the
// window's first frame has shown, which its own pictures come before; from
// `start` on they go to the texture cache, at the pixels the main camera then
// gives their world size.
class PrefetchQueue final : public platform::PicturePrefetcher {
  public:
    void prefetch(const std::shared_ptr<const platform::Sprite>& sprite,
                  platform::Vec2 worldSize) override;
    // Hands over what waits, and everything asked for later, to `textures`;
    // both must outlive the queue's use or `stop`.
    void start(const platform::Runtime& rt, TextureCache& textures);
    void stop();
    size_t waiting() const { return held_.size(); }

  private:
    struct Held {
        std::shared_ptr<const platform::Sprite> sprite;
        platform::Vec2 worldSize;
    };
    void pass(const Held& h);

    std::vector<Held> held_;
    const platform::Runtime* rt_ = nullptr;
    TextureCache* textures_ = nullptr;
};

}  // namespace sdl
