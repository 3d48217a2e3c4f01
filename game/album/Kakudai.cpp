/*
 * Copies a tapped album card's look onto a large image and shows or hides the panel around it.
 * Kakudai::OnClick reads the image on its own object, writes through SetCardImage and
 * SetSpriteColor, and activates the panel as its last step. CloseKakudai shares no state with it
 * and reaches the panel through a handle of its own.
 */
#include "game/album/Kakudai.h"

#include "platform/ComponentRegistry.h"
#include "platform/Errors.h"
#include "platform/Ui.h"

namespace game {

namespace {

// Throws instead of returning null, so callers use the result unchecked; the text in what tells
// the small card from the large image in the message.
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
        .method("OnClick", &Kakudai::OnClick);
}

void Kakudai::OnClick() {
    platform::Image& card = imageOf(gameObject(), "card");
    std::shared_ptr<const platform::Sprite> sprite = card.sprite;
    platform::Color color = card.color;
    SetCardImage(sprite);
    SetSpriteColor(img.require("Kakudai.img"), color);
    // Set on each click in both directions, so the mark of the card shown before does not linger.
    // Inside this block card means the parent object and hides the image of the same name above.
    if (platform::GameObject* mark = foundMark.get()) {
        platform::GameObject* card = gameObject().parent();
        platform::GameObject* cardMark = card != nullptr ? card->findChild("Found") : nullptr;
        mark->setActive(cardMark != nullptr && cardMark->activeSelf());
    }
    kakudai.require("Kakudai.kakudai").setActive(true);
}

void Kakudai::SetCardImage(std::shared_ptr<const platform::Sprite> sprite) {
    imageOf(img.require("Kakudai.img"), "large image").sprite = std::move(sprite);
}

// An object without an image is passed over in silence here, but OnClick calls SetCardImage on the
// same object first, and that throws.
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
