#pragma once

#include <cstdint>
#include <vector>

#include "game/album/CatBook.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

namespace game {

// The Places screen's list: one row per stage in stage order, each with the place's thumbnail
// ("UI/stage_thumb_N"), name, difficulty and how many of the cats it hides are found.
//
// Timeline: start → the collection is read once → for each stage from 1 up, `rowTemplate` is
// copied under `parent` as "Place<stage>"; its children "Thumb" (image), "Title", "Level" and
// "Count" (texts) are filled, and its PlaceButton learns its stage. Nothing after that. A tapped
// row plays its stage through PlaceButton.
class PlaceList : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<PlaceList>& type);

    platform::Handle<platform::GameObject> rowTemplate;
    platform::Handle<platform::GameObject> parent;
    platform::Handle<CatBook> book;

    // The distinct cats that `stage`'s list holds, and how many of them `found` holds.
    struct Tally {
        int32_t found = 0;
        int32_t total = 0;
    };
    static Tally tally(int32_t stage, const std::vector<int32_t>& found);
    // "12 of 30 cats found", or "All 30 cats found".
    static std::string countText(Tally t);

  protected:
    void onStart() override;
};

// One row of the Places list: plays its stage (Play) as MoveStage::MoveToStage does.
class PlaceButton : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<PlaceButton>& type);

    int32_t stage = 0;

    void Play();
};

}  // namespace game
