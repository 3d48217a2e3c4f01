#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace game {

// Who each cat is and where it hides: the names and lines that the content tools write into the
// scenes that show them (the album, the places list), and the places' names and difficulties,
// one per stage in stage order. Which stages list a cat, and so its rarity, comes from the
// game's own catalogue. Holds data only: nothing runs at start or per frame.
class CatBook : public platform::Component {
  public:
    static void describe(platform::ComponentTypeBuilder<CatBook>& type);

    std::vector<std::string> names;   // by cat id
    std::vector<std::string> lines;   // by cat id
    std::vector<std::string> places;  // by stage number - 1
    std::vector<std::string> levels;  // by stage number - 1: "easy", "medium", "hard"

    // "Cat 12" where the scene has no name for the id.
    std::string name(int32_t catId) const;
    // Empty where the scene has no line for the id.
    std::string line(int32_t catId) const;
    // "Stage 7" where the scene names no place for the stage.
    std::string place(int32_t stage) const;
    std::string level(int32_t stage) const;
    // "Bakery, Harbour": the places of the stages that list the cat, in stage order.
    std::string placesOf(int32_t catId) const;

    // The stages whose list holds the cat, each once, in stage order.
    static std::vector<int32_t> stagesOf(int32_t catId);
    // How rare the cat is, from how many stages list it: "Very rare" (one), "Rare" (two),
    // "Uncommon" (three), "Common" (four or more).
    static const char* rarity(int32_t catId);
};

}  // namespace game
