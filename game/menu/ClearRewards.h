#pragma once

#include <vector>

#include "game/album/CatBook.h"
#include "game/stage/ImageLoader.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Ui.h"

namespace game {

// What the clear screen rewards: the cats found this round, each with its
// "New" badge when it joined the collection this round, and the collection's
// count ("137 of 521").
//
// Timeline: start, once → the k-th of `cards` shows the k-th cat of the
// run's RoundFinds (GameSession; its image gets the cat's picture, its child "New" is shown for a
// new one) and cards beyond the round's finds are hidden → countText reads
// the saved collection → setText names the new cats' count and the played
// place's set (PreviousStageNum: the stage a draw or the Places screen opened
// last). Nothing per frame.
class ClearRewards : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<ClearRewards>& type);

    platform::Handle<ImageLoader> imgLoad;
    std::vector<platform::Handle<platform::GameObject>> cards;
    platform::Handle<platform::Text> countText;
    // Where set: how many of the round's cats are new, and the set of the place just played
    // that they move forward ("2 new · Bakery: 14 of 30"), named from `book`.
    platform::Handle<platform::Text> setText;
    platform::Handle<CatBook> book;

  protected:
    void onStart() override;
};

}  // namespace game
