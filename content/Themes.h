#pragma once

// The places the stages are set in and the lights they are seen in. A theme's
// facts live in its row alone: the scene writer reads its floor and props, the
// painter its drawing and ledges, and every count follows from the tables'
// sizes, so that a new place is a new row and its drawing. Rows set every
// field, so that none is forgotten by default.

#include <cstddef>
#include <initializer_list>
#include <iterator>

#include "content/assetgen/ThemeArt.h"

namespace content {

struct Tint {
    float r = 1, g = 1, b = 1;
};

// One stop of a gradient laid over the picture from its top (at 0) to its bottom (at 1).
struct ShadeStop {
    double at;
    double r, g, b;
};

// How a stage is lit: the tints its cats and props take in the scene, and how the
// painter shades the picture under them.
struct Light {
    const char* name = nullptr;
    Tint cat;
    Tint prop;
    // Multiplied over the whole picture; none leaves it as painted.
    std::initializer_list<ShadeStop> shade;
    // Pools of warm lamp light, screened over the shade.
    bool lamps = false;
    double vignette = 0;
};

inline constexpr Light kDaylight = {
    .name = "day", .cat = {}, .prop = {}, .shade = {}, .lamps = false, .vignette = 0.12};
// Warms and dims the picture towards its top.
inline constexpr Light kEvening = {
    .name = "evening",
    .cat = {1, 0.94f, 0.9f},
    .prop = {1, 0.88f, 0.8f},
    .shade = {{0, 0.95, 0.62, 0.52}, {0.55, 0.98, 0.8, 0.66}, {1, 0.82, 0.7, 0.78}},
    .lamps = false,
    .vignette = 0.22};
// Darkens the picture and leaves pools of warm light.
inline constexpr Light kLamplight = {.name = "lamp",
                                     .cat = {0.86f, 0.84f, 0.93f},
                                     .prop = {0.7f, 0.68f, 0.84f},
                                     .shade = {{0, 0.42, 0.42, 0.62}, {1, 0.55, 0.5, 0.66}},
                                     .lamps = true,
                                     .vignette = 0.22};

// The shelves' and ledges' colours: wooden planks indoors, stone ledges outdoors.
inline constexpr const char* kWoodLedge = "#B9875C";
inline constexpr const char* kStoneLedge = "#CDBFAE";

struct Theme {
    const char* name = nullptr;
    // Walls to put shelves on; outdoors a ledge is the top of a wall standing on the ground.
    bool indoor = false;
    // The picture row at which the place's floor or ground begins.
    float ground = 0;
    const char* ledge = nullptr;
    // The props that stand in it ("UI/prop_" + name), in the order the scene writer draws from.
    std::initializer_list<const char*> props;
    assetgen::PlacePainter paint = nullptr;
};

inline constexpr Theme kThemes[] = {
    {.name = "room",
     .indoor = true,
     .ground = 1250,
     .ledge = kWoodLedge,
     .props = {"sofa", "armchair", "cushion", "floor_lamp", "side_table", "plant", "books", "box",
               "flower_pot"},
     .paint = assetgen::paintRoom},
    {.name = "garden",
     .indoor = false,
     .ground = 1060,
     .ledge = kStoneLedge,
     .props = {"basket", "bench", "stump", "bush", "rock", "flower_pot", "watering_can", "lantern"},
     .paint = assetgen::paintGarden},
    {.name = "kitchen",
     .indoor = true,
     .ground = 1460,
     .ledge = kWoodLedge,
     .props = {"plant", "basket", "flower_pot", "kettle", "pot", "fruit_bowl", "jar"},
     .paint = assetgen::paintKitchen},
    {.name = "library",
     .indoor = true,
     .ground = 1300,
     .ledge = kWoodLedge,
     .props = {"armchair", "cushion", "floor_lamp", "side_table", "plant", "books", "bookshelf",
               "globe"},
     .paint = assetgen::paintLibrary},
    {.name = "shop",
     .indoor = true,
     .ground = 1650,
     .ledge = kWoodLedge,
     .props = {"plant", "box", "basket", "barrel", "crate", "fruit_bowl", "jar", "shopping_bag",
               "sign"},
     .paint = assetgen::paintShop},
    {.name = "beach",
     .indoor = false,
     .ground = 1260,
     .ledge = kStoneLedge,
     .props = {"umbrella", "beach_ball", "sandcastle", "deck_chair", "rock", "sign"},
     .paint = assetgen::paintBeach},
    {.name = "street",
     .indoor = false,
     .ground = 1370,
     .ledge = kStoneLedge,
     .props = {"box", "barrel", "crate", "bench", "street_lamp", "mailbox", "trash_can", "hydrant",
               "bush", "shopping_bag", "sign"},
     .paint = assetgen::paintStreet},
    {.name = "rooftop",
     .indoor = false,
     .ground = 1150,
     .ledge = kStoneLedge,
     .props = {"box", "crate", "deck_chair", "chimney", "water_tank", "flower_pot", "lantern"},
     .paint = assetgen::paintRooftop},
    {.name = "forest",
     .indoor = false,
     .ground = 1000,
     .ledge = kStoneLedge,
     .props = {"bench", "stump", "bush", "mushrooms", "rock", "log"},
     .paint = assetgen::paintForest},
    {.name = "night town",
     .indoor = false,
     .ground = 1260,
     // Dusky stone, in keeping with the night.
     .ledge = "#6C6790",
     .props = {"barrel", "crate", "bench", "street_lamp", "mailbox", "trash_can", "chimney",
               "lantern"},
     .paint = assetgen::paintNightTown},
};

// Each theme comes back in every variant: its own light, palette shift and
// mirrored layout.
struct Variant {
    const Light* light = nullptr;
    float hue = 0;  // palette shift of the picture, in turns
    bool mirrored = false;
};

inline constexpr Variant kVariants[] = {
    {.light = &kDaylight, .hue = 0.0f, .mirrored = false},
    {.light = &kEvening, .hue = 0.06f, .mirrored = true},
    {.light = &kDaylight, .hue = -0.09f, .mirrored = false},
    {.light = &kLamplight, .hue = 0.13f, .mirrored = true},
    {.light = &kEvening, .hue = -0.16f, .mirrored = false},
};

inline constexpr int kThemeCount = static_cast<int>(std::size(kThemes));
inline constexpr int kVariantCount = static_cast<int>(std::size(kVariants));
// Stage n is theme (n - 1) % kThemeCount in variant (n - 1) / kThemeCount.
inline constexpr int kStageCount = kThemeCount * kVariantCount;

}  // namespace content
