#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/album/CatBook.h"
#include "game/stage/ImageLoader.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Resources.h"
#include "platform/Ui.h"

namespace game {

// The album: one card per cat in id order, found cats in their own colours,
// and the share of the collection found. Built once when its object starts.
//
// Timeline: start (before the album's first frame) → SetCatImage, in one go:
// the saved collection is read → "<n>%" is written into ratioText, before any
// card, so the label stands even if a card fails → for each id from 0 up:
// nekoTemplate is copied under ImageParent, its child "img" gets the cat's
// picture and, for a found cat, the colour (1, 1, 1, 1), its child "Found"
// (the found mark, so that a found card never differs by colour alone) is
// shown, and its child "New" too when the cat came after the part of the
// collection the album showed last time → the collection's size is stored as
// shown (SaveKey::ALBUM_SEEN_COUNT), so each badge shows on one visit. Nothing after that:
// the album is not refreshed while it is shown.
//
// The unfound look is not set here: an unfound card keeps the colour that the
// template's "img" has in the scene, over the cat's flat silhouette instead of
// its picture, so the card gives away no eyes, marks or accessory. Kakudai
// copies the card's picture and colour as they stand, so the enlarged card
// shows the same look. Where `book` is set, each card's texts are filled from
// it: "Number" ("No. 12"), "Rarity", and "Caption", the cat's name once found,
// else where it hides ("Hides in: Bakery +1"); and the card's Kakudai learns
// its cat, for the enlarged card's texts.
class CatReveal : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<CatReveal>& type);

    platform::Handle<ImageLoader> imgLoad;
    platform::Handle<platform::GameObject> nekoTemplate;
    platform::Handle<platform::GameObject> ImageParent;
    platform::Handle<platform::Text> ratioText;
    platform::Handle<CatBook> book;

    void SetCatImage();

  protected:
    void onStart() override { SetCatImage(); }

  private:
    std::vector<int32_t> GetAllCatIds() const;
    std::vector<int32_t> GetPublicCatIds();
    void SetSprite(platform::GameObject& obj, std::shared_ptr<const platform::Sprite> sprite);
    void SetSpriteColor(platform::GameObject& obj, platform::Color color);
    void ShowMarks(platform::GameObject& card, bool isNew);
    void SetCardTexts(platform::GameObject& card, int32_t id, bool found);
    float CalculatePublicCatRatio(const std::vector<int32_t>& allCatIds,
                                  const std::vector<int32_t>& publicCatIds) const;
    void SetPublicCatRatio(const std::vector<int32_t>& allCatIds,
                           const std::vector<int32_t>& publicCatIds);
};

}  // namespace game
