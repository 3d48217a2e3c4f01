#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Resources.h"

namespace game {

// Shows the tapped album card enlarged: copies the card's picture and colour
// onto the panel's large image, then shows the panel.
class Kakudai : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<Kakudai>& type);

    platform::Handle<platform::GameObject> kakudai;
    platform::Handle<platform::GameObject> img;

    void OnClick();

  private:
    void SetCardImage(std::shared_ptr<const platform::Sprite> sprite);
    void SetSpriteColor(platform::GameObject& obj, platform::Color color);
};

// Hides the enlarged card panel.
class CloseKakudai : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<CloseKakudai>& type);

    platform::Handle<platform::GameObject> kakudai;

    void Close();
};

}  // namespace game
