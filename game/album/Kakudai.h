#pragma once

#include <cstdint>
#include <memory>

#include "game/album/CatBook.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Resources.h"
#include "platform/Ui.h"

namespace game {

// Shows the tapped album card enlarged: copies the card's picture and colour
// onto the panel's large image, then shows the panel.
//
// Timeline: nothing at start or per frame. A tap on a card (its "img" child,
// which carries this component and the button) calls OnClick: the sprite and
// colour that CatReveal left on this object's image → onto `img`'s image →
// the panel `kakudai` is shown. Picture and colour are set first, so the panel
// never shows the card before. The colour is copied, not chosen: a found cat
// shows in (1, 1, 1, 1), an unfound one in the card template's colour. The
// panel's `foundMark`, where set, shows as the card's own "Found" mark does
// (a sibling of this object), so the enlarged card too is told by more than colour.
// Where `book` is set the panel's texts tell who the card's cat (`catId`, which
// CatReveal sets on each card) is: `title` its number, and its name once found;
// `line` its line once found; `rarity`; `places`, every place that hides it; and
// `firstFound` when it was first found (FoundDates), for a found cat only.
class Kakudai : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<Kakudai>& type);

    platform::Handle<platform::GameObject> kakudai;
    platform::Handle<platform::GameObject> img;
    platform::Handle<platform::GameObject> foundMark;
    int32_t catId = -1;
    platform::Handle<CatBook> book;
    platform::Handle<platform::Text> title;
    platform::Handle<platform::Text> line;
    platform::Handle<platform::Text> rarity;
    platform::Handle<platform::Text> places;
    platform::Handle<platform::Text> firstFound;

    void OnClick();

  private:
    void SetCardImage(std::shared_ptr<const platform::Sprite> sprite);
    void SetSpriteColor(platform::GameObject& obj, platform::Color color);
    void SetTexts(bool found);
};

// Hides the enlarged card panel: a button calls Close. The large image keeps
// its picture and colour until the next OnClick replaces them.
class CloseKakudai : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<CloseKakudai>& type);

    platform::Handle<platform::GameObject> kakudai;

    void Close();
};

}  // namespace game
