/*
 * Holds picture requests until `start` supplies a runtime and a texture cache, then passes them on
 * in the order they came and forwards later ones at once; after `stop` it holds them again.
 */
#include "backends/sdl/PrefetchQueue.h"

#include <cmath>

#include "platform/SceneView.h"

namespace sdl {

void PrefetchQueue::prefetch(const std::shared_ptr<const platform::Sprite>& sprite,
                             platform::Vec2 worldSize) {
    if (!sprite) {
        return;
    }
    if (textures_ == nullptr) {
        held_.push_back({sprite, worldSize});
        return;
    }
    pass({sprite, worldSize});
}

void PrefetchQueue::start(const platform::Runtime& rt, TextureCache& textures) {
    rt_ = &rt;
    textures_ = &textures;
    for (const Held& h : held_) {
        pass(h);
    }
    held_.clear();
    held_.shrink_to_fit();
}

void PrefetchQueue::stop() {
    rt_ = nullptr;
    textures_ = nullptr;
}

void PrefetchQueue::pass(const Held& h) {
    // World sizes become pixels only here, with the view of this moment. Taking the lengths of
    // both transformed edges keeps the result right under a turned camera.
    platform::Affine m = platform::ScreenView::of(*rt_).worldToScreen;
    platform::Vec2 across = m.applyVector({h.worldSize.x, 0});
    platform::Vec2 up = m.applyVector({0, h.worldSize.y});
    textures_->prefetch(h.sprite, std::hypot(across.x, across.y), std::hypot(up.x, up.y));
}

}  // namespace sdl
