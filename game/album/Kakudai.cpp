/*
 * Carries what a tapped album card shows over to one large panel that all cards can share. OnClick
 * reads the card's image and its "Found" mark, fills the panel's image, mark and texts from them,
 * and makes the panel visible last. Whether the cat is found is taken from the card, not from the
 * save, so panel and card agree. CloseKakudai only hides the panel again.
 */
#include "game/album/Kakudai.h"

#include "game/album/CatBook.h"
#include "game/progress/FoundDates.h"
#include "platform/ComponentRegistry.h"
#include "platform/Errors.h"
#include "platform/Runtime.h"
#include "platform/Ui.h"

namespace game {

namespace {

// Throws when the object has no image, so in OnClick a broken card or panel stops the tap before
// the panel is shown.
platform::Image& imageOf(platform::GameObject& obj, const char* what) {
    auto* image = obj.getComponent<platform::Image>();
    if (image == nullptr) {
        throw platform::MissingObjectError(std::string(what) + " " + obj.path() + " has no image");
    }
    return *image;
}

}  // namespace

void Kakudai::describe(platform::ComponentTypeBuilder<Kakudai>& type) {
    type.field("kakudai", &Kakudai::kakudai)
        .field("img", &Kakudai::img)
        .field("foundMark", &Kakudai::foundMark)
        .field("catId", &Kakudai::catId)
        .field("book", &Kakudai::book)
        .field("title", &Kakudai::title)
        .field("line", &Kakudai::line)
        .field("rarity", &Kakudai::rarity)
        .field("places", &Kakudai::places)
        .field("firstFound", &Kakudai::firstFound)
        .method("OnClick", &Kakudai::OnClick);
}

void Kakudai::OnClick() {
    platform::Image& card = imageOf(gameObject(), "card");
    std::shared_ptr<const platform::Sprite> sprite = card.sprite;
    platform::Color color = card.color;
    SetCardImage(sprite);
    SetSpriteColor(img.require("Kakudai.img"), color);
    // This component sits on the card's "img", so the mark is reached through the parent. Without
    // a parent or a mark the cat counts as not found.
    platform::GameObject* cardObject = gameObject().parent();
    platform::GameObject* cardMark =
        cardObject != nullptr ? cardObject->findChild("Found") : nullptr;
    const bool found = cardMark != nullptr && cardMark->activeSelf();
    if (platform::GameObject* mark = foundMark.get()) {
        mark->setActive(found);
    }
    SetTexts(found);
    kakudai.require("Kakudai.kakudai").setActive(true);
}

// Without a book or a valid id the labels keep the texts they had.
void Kakudai::SetTexts(bool found) {
    const CatBook* cats = book.get();
    if (cats == nullptr || catId < 0) {
        return;
    }
    auto set = [](platform::Handle<platform::Text>& label, std::string text) {
        if (platform::Text* t = label.get()) {
            t->text = std::move(text);
        }
    };
    const std::string number = "No. " + std::to_string(catId);
    set(title, found ? number + "  " + cats->name(catId) : number);
    set(line, found ? cats->line(catId) : "Not found yet");
    set(rarity, CatBook::rarity(catId));
    set(places, "Hides in: " + cats->placesOf(catId));
    // Stays empty for an unfound cat and is still written, which clears the date left by the card
    // shown before.
    std::string date;
    if (found) {
        date = FoundDates::of(runtime().store(), catId);
        date = date.empty() ? "Found before dates were kept" : "First found " + date;
    }
    set(firstFound, date);
}

void Kakudai::SetCardImage(std::shared_ptr<const platform::Sprite> sprite) {
    imageOf(img.require("Kakudai.img"), "large image").sprite = std::move(sprite);
}

void Kakudai::SetSpriteColor(platform::GameObject& obj, platform::Color color) {
    if (auto* image = obj.getComponent<platform::Image>()) {
        image->color = color;
    }
}

void CloseKakudai::describe(platform::ComponentTypeBuilder<CloseKakudai>& type) {
    type.field("kakudai", &CloseKakudai::kakudai).method("Close", &CloseKakudai::Close);
}

void CloseKakudai::Close() {
    kakudai.require("CloseKakudai.kakudai").setActive(false);
}

}  // namespace game
