#pragma once

// What a prop sounds like when tapped, by what the props table says it is made
// of: metal, china and glass clink, leaves and paper rustle, cloth and stuffing
// thud softly, and the rest (wood, stone, card) knocks. Plain data for the
// scene writer.

#include <string_view>

#include "content/assetgen/Props.h"

namespace content {

enum class PropSound { Knock, Clink, Rustle, Soft };

constexpr PropSound propSound(assetgen::Material material) {
    switch (material) {
        case assetgen::Material::Metal:
            return PropSound::Clink;
        case assetgen::Material::Leafy:
            return PropSound::Rustle;
        case assetgen::Material::Soft:
            return PropSound::Soft;
        case assetgen::Material::Hard:
        case assetgen::Material::Unset:
            break;
    }
    return PropSound::Knock;
}

// The sound of the prop called `name` in the props table; a knock for a name it lacks.
constexpr PropSound propSound(std::string_view name) {
    const int i = assetgen::propIndex(name);
    return i < 0 ? PropSound::Knock : propSound(assetgen::kProps[static_cast<size_t>(i)].material);
}

constexpr const char* propSoundPath(PropSound sound) {
    switch (sound) {
        case PropSound::Clink:
            return "Sounds/prop_clink";
        case PropSound::Rustle:
            return "Sounds/prop_rustle";
        case PropSound::Soft:
            return "Sounds/prop_soft";
        case PropSound::Knock:
            break;
    }
    return "Sounds/prop_knock";
}

}  // namespace content
