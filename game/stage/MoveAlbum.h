#pragma once

#include "platform/Component.h"

namespace game {

// Opens the album of collected cats.
class MoveAlbum : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<MoveAlbum>& type);

    void MoveAlbumPage();
};

}  // namespace game
