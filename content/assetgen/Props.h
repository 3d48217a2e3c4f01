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
    {.name = "bed_pillow", .width = 288, .height = 160},
    {.name = "teddy_bear", .width = 256, .height = 320},
    {.name = "quilt", .width = 416, .height = 256},
    {.name = "nightstand", .width = 256, .height = 384},
    {.name = "slippers", .width = 256, .height = 128},
    {.name = "bread_basket", .width = 320, .height = 256},
    {.name = "layer_cake", .width = 256, .height = 288},
    {.name = "flour_sack", .width = 288, .height = 352},
    {.name = "baguette_bin", .width = 224, .height = 416},
    {.name = "cupcakes", .width = 320, .height = 176},
    {.name = "potted_fern", .width = 352, .height = 320},
    {.name = "potted_cactus", .width = 192, .height = 320},
    {.name = "seed_tray", .width = 320, .height = 160},
    {.name = "pot_stack", .width = 256, .height = 288},
    {.name = "potted_palm", .width = 288, .height = 480},
    {.name = "mooring_rope", .width = 288, .height = 224},
    {.name = "lobster_pot", .width = 320, .height = 256},
    {.name = "net_pile", .width = 416, .height = 224},
    {.name = "bollard", .width = 192, .height = 224},
    {.name = "life_buoy", .width = 224, .height = 352},
    {.name = "school_desk", .width = 384, .height = 320},
    {.name = "school_bag", .width = 224, .height = 288},
    {.name = "pencil_cup", .width = 160, .height = 224},
    {.name = "class_easel", .width = 288, .height = 448},
    {.name = "abacus", .width = 288, .height = 224},
    {.name = "old_suitcase", .width = 320, .height = 256},
    {.name = "travel_trunk", .width = 352, .height = 256},
    {.name = "ticket_machine", .width = 192, .height = 448},
    {.name = "porter_cart", .width = 256, .height = 352},
    {.name = "hat_box", .width = 224, .height = 224},
    {.name = "laundry_basket", .width = 352, .height = 256},
    {.name = "detergent", .width = 192, .height = 256},
    {.name = "towels", .width = 256, .height = 192},
    {.name = "drying_rack", .width = 352, .height = 384},
    {.name = "sock_pile", .width = 256, .height = 160},
    {.name = "old_trunk", .width = 384, .height = 256},
    {.name = "dress_form", .width = 224, .height = 480},
    {.name = "rocking_horse", .width = 384, .height = 288},
    {.name = "dust_sheet", .width = 352, .height = 352},
    {.name = "leaning_frame", .width = 224, .height = 288},
    {.name = "snowman", .width = 288, .height = 448},
    {.name = "sled", .width = 352, .height = 192},
    {.name = "snowy_fir", .width = 288, .height = 416},
    {.name = "firewood", .width = 288, .height = 224},
    {.name = "ice_skates", .width = 256, .height = 224},
    {.name = "toy_robot", .width = 224, .height = 352},
    {.name = "spinning_top", .width = 224, .height = 224},
    {.name = "block_tower", .width = 288, .height = 256},
    {.name = "toy_bunny", .width = 224, .height = 320},
    {.name = "toy_drum", .width = 256, .height = 224},
    {.name = "wheelbarrow", .width = 416, .height = 288},
    {.name = "compost_sack", .width = 320, .height = 288},
    {.name = "paint_tins", .width = 256, .height = 256},
    {.name = "tool_bucket", .width = 224, .height = 352},
    {.name = "hose_reel", .width = 256, .height = 288},
    {.name = "cafe_table", .width = 352, .height = 352},
    {.name = "bistro_chair", .width = 224, .height = 384},
    {.name = "teapot", .width = 288, .height = 224},
    {.name = "coffee_cups", .width = 256, .height = 192},
    {.name = "croissants", .width = 288, .height = 160},
    {.name = "amphora", .width = 256, .height = 384},
    {.name = "marble_bust", .width = 224, .height = 384},
    {.name = "velvet_rope", .width = 416, .height = 224},
    {.name = "glass_case", .width = 288, .height = 352},
    {.name = "suit_of_armour", .width = 224, .height = 512},
    {.name = "banner_pole", .width = 256, .height = 512},
    {.name = "shield_stand", .width = 256, .height = 320},
    {.name = "cannon", .width = 384, .height = 256},
    {.name = "training_dummy", .width = 256, .height = 448},
    {.name = "wooden_bucket", .width = 224, .height = 224},
    {.name = "coral", .width = 320, .height = 320},
    {.name = "treasure_chest", .width = 320, .height = 256},
    {.name = "diver_helmet", .width = 256, .height = 288},
    {.name = "fish_bowl", .width = 256, .height = 256},
    {.name = "plush_octopus", .width = 256, .height = 288},
    {.name = "hay_bale", .width = 384, .height = 256},
    {.name = "milk_churn", .width = 224, .height = 320},
    {.name = "hen", .width = 256, .height = 224},
    {.name = "pumpkins", .width = 288, .height = 224},
    {.name = "feed_trough", .width = 384, .height = 224},
    {.name = "rubber_duck", .width = 224, .height = 192},
    {.name = "shampoo", .width = 224, .height = 256},
    {.name = "hamper", .width = 256, .height = 320},
    {.name = "bath_stool", .width = 256, .height = 224},
    {.name = "toothbrush_cup", .width = 160, .height = 256},
    {.name = "sleeping_bag", .width = 416, .height = 192},
    {.name = "hiking_pack", .width = 256, .height = 352},
    {.name = "camp_chair", .width = 288, .height = 320},
    {.name = "cool_box", .width = 320, .height = 256},
    {.name = "camp_kettle", .width = 256, .height = 288},
    {.name = "guitar", .width = 192, .height = 480},
    {.name = "music_stand", .width = 256, .height = 448},
    {.name = "snare_drum", .width = 256, .height = 288},
    {.name = "gramophone", .width = 288, .height = 352},
    {.name = "violin_case", .width = 384, .height = 192},
    {.name = "flower_bucket", .width = 256, .height = 320},
    {.name = "sunflowers", .width = 224, .height = 416},
    {.name = "bouquet", .width = 224, .height = 288},
    {.name = "tulip_crate", .width = 320, .height = 256},
    {.name = "rose_bush", .width = 288, .height = 320},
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
