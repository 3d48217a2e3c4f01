#pragma once

#include "platform/Component.h"

namespace game {

// Opens the album of collected cats: a button calls MoveAlbumPage, which
// requests "Album" (carried out at the end of the frame step) and touches
// nothing else.
class MoveAlbum : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<MoveAlbum>& type);

    void MoveAlbumPage();
    // The same from the clear screen: the album opens on the cats new since its last visit.
    void MoveAlbumNewPage();
};

}  // namespace game
