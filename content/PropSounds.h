#pragma once

// What a prop sounds like when tapped, by what its name says it is made of:
// metal, china and glass clink, leaves and paper rustle, cloth and stuffing
// thud softly, and the rest (wood, stone, card) knocks. Plain data for the
// scene writer.

#include <initializer_list>
#include <string_view>

namespace content {

enum class PropSound { Knock, Clink, Rustle, Soft };

namespace detail {

constexpr bool namesAny(std::string_view name, std::initializer_list<std::string_view> words) {
    for (std::string_view w : words) {
        if (name.find(w) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace detail

constexpr PropSound propSound(std::string_view name) {
    using detail::namesAny;
    if (namesAny(name, {"table", "chest", "chair", "stool", "desk", "trolley"})) {
        return PropSound::Knock;
    }
    if (namesAny(
            name,
            {"ball",    "cushion", "pillow",  "quilt",    "blanket",  "teddy",     "plush", "sock",
             "towel",   "slipper", "sack",    "bag",      "sleeping", "pack",      "sheet", "hay",
             "dress",   "bunny",   "sofa",    "armchair", "hamper",   "fabric",    "rug",   "bolts",
             "costume", "balloon", "snowman", "prize",    "dummy",    "scarecrow", "pile"})) {
        return PropSound::Soft;
    }
    if (namesAny(name, {"plant", "bush",      "fern",    "palm",  "fir",    "flower", "tulip",
                        "rose",  "sunflower", "bouquet", "reeds", "lotus",  "bonsai", "mushroom",
                        "books", "paper",     "letter",  "chart", "canvas", "parcel", "cardboard",
                        "coral", "pumpkin",   "seed",    "tree"})) {
        return PropSound::Rustle;
    }
    if (namesAny(
            name,
            {"kettle",    "pot",     "jar",     "can",        "cup",       "bowl",   "vase",
             "tea",       "bell",    "lamp",    "lantern",    "tin",       "bucket", "churn",
             "helmet",    "drum",    "anchor",  "cog",        "scale",     "globe",  "glass",
             "armour",    "cannon",  "hydrant", "mailbox",    "trash",     "tank",   "extinguisher",
             "jerrycan",  "scope",   "orrery",  "gramophone", "hourglass", "skates", "boots",
             "spotlight", "amphora", "bust"})) {
        return PropSound::Clink;
    }
    return PropSound::Knock;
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
