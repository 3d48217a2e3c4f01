#pragma once

// The props that stage scenes place over parts of the hidden cats: their names
// ("UI/prop_" + name) and picture sizes, so that a scene can keep their shape,
// and the themes they suit. Plain data: scene code can use it without cairo.

#include <array>
#include <cstdint>

namespace content::assetgen {

// Themes, as bits: which stage backgrounds a prop belongs in.
enum PropTheme : uint16_t {
    kRoom = 1 << 0,
    kGarden = 1 << 1,
    kKitchen = 1 << 2,
    kLibrary = 1 << 3,
    kShop = 1 << 4,
    kBeach = 1 << 5,
    kStreet = 1 << 6,
    kRooftop = 1 << 7,
    kForest = 1 << 8,
    kNight = 1 << 9,
};

struct PropInfo {
    const char* name;
    int width;
    int height;
    uint16_t themes;
};

inline constexpr std::array<PropInfo, 38> kProps = {{
    {"sofa", 512, 320, kRoom},
    {"armchair", 320, 320, kRoom | kLibrary},
    {"cushion", 256, 192, kRoom | kLibrary},
    {"floor_lamp", 192, 480, kRoom | kLibrary},
    {"side_table", 256, 256, kRoom | kLibrary},
    {"plant", 256, 384, kRoom | kShop | kLibrary | kKitchen},
    {"books", 256, 224, kLibrary | kRoom},
    {"bookshelf", 320, 480, kLibrary},
    {"globe", 224, 288, kLibrary},
    {"box", 320, 256, kRoom | kShop | kStreet | kRooftop},
    {"basket", 320, 224, kKitchen | kShop | kGarden},
    {"barrel", 256, 320, kShop | kStreet | kNight},
    {"crate", 320, 288, kShop | kStreet | kRooftop | kNight},
    {"umbrella", 416, 448, kBeach},
    {"beach_ball", 224, 224, kBeach},
    {"sandcastle", 320, 256, kBeach},
    {"deck_chair", 320, 288, kBeach | kRooftop},
    {"bench", 480, 256, kGarden | kStreet | kNight | kForest},
    {"street_lamp", 160, 560, kStreet | kNight},
    {"mailbox", 192, 320, kStreet | kNight},
    {"trash_can", 224, 288, kStreet | kNight},
    {"hydrant", 192, 256, kStreet},
    {"chimney", 224, 320, kRooftop | kNight},
    {"water_tank", 288, 384, kRooftop},
    {"stump", 288, 224, kForest | kGarden},
    {"bush", 384, 256, kGarden | kForest | kStreet},
    {"mushrooms", 256, 224, kForest},
    {"rock", 320, 192, kForest | kBeach | kGarden},
    {"log", 416, 176, kForest},
    {"flower_pot", 224, 288, kGarden | kRooftop | kRoom | kKitchen},
    {"watering_can", 288, 224, kGarden},
    {"kettle", 256, 224, kKitchen},
    {"pot", 288, 192, kKitchen},
    {"fruit_bowl", 288, 192, kKitchen | kShop},
    {"jar", 192, 256, kKitchen | kShop},
    {"lantern", 192, 288, kNight | kRooftop | kGarden},
    {"shopping_bag", 224, 288, kShop | kStreet},
    {"sign", 256, 320, kShop | kStreet | kBeach},
}};

}  // namespace content::assetgen
