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
// the album is not refreshed while it is shown, but for the controls below.
//
// The controls rebuild the cards: ShowAll / ShowFound / ShowNew (cats found
// since the last visit) filter them, ToggleSort orders them by number or by
// place, each place's cats then following a tile from `setTemplate` that
// counts its set ("12 of 30"). A set found whole is celebrated once, on the
// `celebration` banner, and kept under SaveKey::COMPLETED_SETS, so its tile
// stays marked. Opened from the clear screen (GameSession::albumOpensOnNew)
// with new cats, the album starts on New.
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
    platform::Handle<platform::Text> countText;                  // "46 of 521"
    platform::Handle<platform::GameObject> setTemplate;          // a place's tile, sorted by place
    platform::Handle<platform::GameObject> celebration;          // shown once a set completes
    std::vector<platform::Handle<platform::Text>> filterLabels;  // All, Found, New
    platform::Handle<platform::Text> sortLabel;
    int32_t filter = 0;  // 0 all, 1 found, 2 new since the last visit
    bool byPlace = false;

    void SetCatImage();
    void ShowAll();
    void ShowFound();
    void ShowNew();
    void ToggleSort();

    struct SetTally {
        int32_t found = 0;
        int32_t total = 0;
    };
    // A place's set: the distinct cats its stage lists, and how many of them are found.
    static SetTally setTally(int32_t stage, const std::vector<int32_t>& found);

  protected:
    void onStart() override { SetCatImage(); }

  private:
    std::vector<int32_t> GetAllCatIds() const;
    std::vector<int32_t> GetPublicCatIds();
    void SetSprite(platform::GameObject& obj, std::shared_ptr<const platform::Sprite> sprite);
    void SetSpriteColor(platform::GameObject& obj, platform::Color color);
    void ShowMarks(platform::GameObject& card, bool isNew);
    void SetCardTexts(platform::GameObject& card, int32_t id, bool found);
    void ShowFilter(int32_t which);
    bool Shows(int32_t id) const;
    void BuildCards();
    void AddCard(platform::GameObject& parent, int32_t id);
    void AddSetTile(platform::GameObject& parent, int32_t stage);
    void CelebrateSets();
    void UpdateControls();

    std::vector<int32_t> found_;
    size_t seen_ = 0;
    std::vector<platform::Handle<platform::GameObject>> made_;
    float CalculatePublicCatRatio(const std::vector<int32_t>& allCatIds,
                                  const std::vector<int32_t>& publicCatIds) const;
    void SetPublicCatRatio(const std::vector<int32_t>& allCatIds,
                           const std::vector<int32_t>& publicCatIds);
};

}  // namespace game
