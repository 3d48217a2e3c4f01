#pragma once

#include <memory>

#include "platform/Math.h"
#include "platform/Resources.h"

namespace platform {

// The backend's side of pictures asked for before the scene that draws them
// opens: it starts them on their way (read, decoded, sized) so that the scene's
// first frame finds them ready. A backend that draws nothing needs none.
class PicturePrefetcher {
  public:
    virtual ~PicturePrefetcher() = default;
    // `sprite` will be drawn `worldSize` world units wide and high, through the
    // main camera as it stands. A hint: it may be met later, or not at all.
    virtual void prefetch(const std::shared_ptr<const Sprite>& sprite, Vec2 worldSize) = 0;
};

}  // namespace platform
