#pragma once

// The props that stage scenes place over parts of the hidden cats: their names
// ("UI/prop_" + name) and picture sizes, so that a scene can keep their shape.
// Which places they stand in, the themes say. Plain data: scene code can use it
// without cairo.

#include <cstddef>
#include <iterator>
#include <string_view>

namespace content::assetgen {

struct PropInfo {
    const char* name;
    int width;
    int height;
};

inline constexpr PropInfo kProps[] = {
    {.name = "sofa", .width = 512, .height = 320},
    {.name = "armchair", .width = 320, .height = 320},
    {.name = "cushion", .width = 256, .height = 192},
    {.name = "floor_lamp", .width = 192, .height = 480},
    {.name = "side_table", .width = 256, .height = 256},
    {.name = "plant", .width = 256, .height = 384},
    {.name = "books", .width = 256, .height = 224},
    {.name = "bookshelf", .width = 320, .height = 480},
    {.name = "globe", .width = 224, .height = 288},
    {.name = "box", .width = 320, .height = 256},
    {.name = "basket", .width = 320, .height = 224},
    {.name = "barrel", .width = 256, .height = 320},
    {.name = "crate", .width = 320, .height = 288},
    {.name = "umbrella", .width = 416, .height = 448},
    {.name = "beach_ball", .width = 224, .height = 224},
    {.name = "sandcastle", .width = 320, .height = 256},
    {.name = "deck_chair", .width = 320, .height = 288},
    {.name = "bench", .width = 480, .height = 256},
    {.name = "street_lamp", .width = 160, .height = 560},
    {.name = "mailbox", .width = 192, .height = 320},
    {.name = "trash_can", .width = 224, .height = 288},
    {.name = "hydrant", .width = 192, .height = 256},
    {.name = "chimney", .width = 224, .height = 320},
    {.name = "water_tank", .width = 288, .height = 384},
    {.name = "stump", .width = 288, .height = 224},
    {.name = "bush", .width = 384, .height = 256},
    {.name = "mushrooms", .width = 256, .height = 224},
    {.name = "rock", .width = 320, .height = 192},
    {.name = "log", .width = 416, .height = 176},
    {.name = "flower_pot", .width = 224, .height = 288},
    {.name = "watering_can", .width = 288, .height = 224},
    {.name = "kettle", .width = 256, .height = 224},
    {.name = "pot", .width = 288, .height = 192},
    {.name = "fruit_bowl", .width = 288, .height = 192},
    {.name = "jar", .width = 192, .height = 256},
    {.name = "lantern", .width = 192, .height = 288},
    {.name = "shopping_bag", .width = 224, .height = 288},
    {.name = "sign", .width = 256, .height = 320},
    // The second set of places' props (PropArtSet2.cpp).
    // The third set of places' props (PropArtSet3.cpp).
};

inline constexpr size_t kPropCount = std::size(kProps);

// The index in kProps of the prop called `name`, or -1 when there is none.
constexpr int propIndex(std::string_view name) {
    for (size_t i = 0; i < kPropCount; ++i) {
        if (name == kProps[i].name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace content::assetgen
