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
    {.name = "keeper_lifebuoy", .width = 224, .height = 320},
    {.name = "rope_bollard", .width = 256, .height = 224},
    {.name = "lobster_trap", .width = 320, .height = 224},
    {.name = "ship_anchor", .width = 256, .height = 320},
    {.name = "painting_easel", .width = 288, .height = 448},
    {.name = "paint_pots", .width = 256, .height = 256},
    {.name = "plaster_bust", .width = 224, .height = 320},
    {.name = "canvas_stack", .width = 320, .height = 320},
    {.name = "draped_stool", .width = 256, .height = 256},
    {.name = "parcel_pile", .width = 288, .height = 256},
    {.name = "mail_sack", .width = 256, .height = 288},
    {.name = "letter_tray", .width = 256, .height = 224},
    {.name = "postal_scale", .width = 224, .height = 256},
    {.name = "apple_crate", .width = 320, .height = 256},
    {.name = "orchard_ladder", .width = 224, .height = 480},
    {.name = "orchard_barrow", .width = 384, .height = 224},
    {.name = "scarecrow", .width = 256, .height = 448},
    {.name = "hose_reel", .width = 288, .height = 288},
    {.name = "fire_helmet", .width = 256, .height = 192},
    {.name = "fire_boots", .width = 256, .height = 224},
    {.name = "extinguisher", .width = 160, .height = 320},
    {.name = "traffic_cone", .width = 192, .height = 256},
    {.name = "rink_snowman", .width = 256, .height = 416},
    {.name = "wooden_sled", .width = 384, .height = 256},
    {.name = "ice_skates", .width = 256, .height = 224},
    {.name = "snowy_fir", .width = 288, .height = 448},
    {.name = "orrery", .width = 224, .height = 288},
    {.name = "chart_rolls", .width = 256, .height = 320},
    {.name = "tripod_scope", .width = 256, .height = 384},
    {.name = "star_lamp", .width = 192, .height = 288},
    {.name = "carriage_suitcase", .width = 288, .height = 288},
    {.name = "hat_box", .width = 224, .height = 224},
    {.name = "tea_trolley", .width = 320, .height = 320},
    {.name = "carpet_bag", .width = 256, .height = 256},
    {.name = "glazed_vase", .width = 192, .height = 288},
    {.name = "amphora", .width = 224, .height = 352},
    {.name = "potters_wheel", .width = 288, .height = 256},
    {.name = "clay_sack", .width = 256, .height = 224},
    {.name = "pot_stack", .width = 224, .height = 320},
    {.name = "pond_reeds", .width = 256, .height = 416},
    {.name = "lotus_flower", .width = 256, .height = 224},
    {.name = "frog_statue", .width = 224, .height = 224},
    {.name = "stone_lantern", .width = 192, .height = 384},
    {.name = "costume_trunk", .width = 320, .height = 288},
    {.name = "stage_spotlight", .width = 224, .height = 352},
    {.name = "prop_throne", .width = 256, .height = 416},
    {.name = "folding_screen", .width = 384, .height = 384},
    {.name = "cardboard_tree", .width = 288, .height = 480},
    {.name = "luggage_cart", .width = 320, .height = 384},
    {.name = "potted_palm", .width = 288, .height = 448},
    {.name = "umbrella_stand", .width = 192, .height = 320},
    {.name = "popcorn_cart", .width = 256, .height = 416},
    {.name = "balloon_bunch", .width = 224, .height = 480},
    {.name = "teddy_prize", .width = 224, .height = 256},
    {.name = "ring_toss", .width = 288, .height = 320},
    {.name = "tyre_stack", .width = 256, .height = 320},
    {.name = "tool_chest", .width = 256, .height = 352},
    {.name = "oil_drum", .width = 224, .height = 320},
    {.name = "jerrycan", .width = 192, .height = 256},
    {.name = "firewood_stack", .width = 320, .height = 256},
    {.name = "rocking_chair", .width = 288, .height = 384},
    {.name = "quilt_chest", .width = 320, .height = 256},
    {.name = "woolly_blankets", .width = 256, .height = 288},
    {.name = "spice_sacks", .width = 320, .height = 256},
    {.name = "rug_rolls", .width = 288, .height = 352},
    {.name = "brass_teapot", .width = 224, .height = 256},
    {.name = "fabric_bolts", .width = 320, .height = 320},
    {.name = "tea_set", .width = 288, .height = 224},
    {.name = "bonsai", .width = 256, .height = 256},
    {.name = "paper_lantern", .width = 192, .height = 352},
    {.name = "cushion_stack", .width = 320, .height = 224},
    {.name = "tea_table", .width = 384, .height = 224},
    {.name = "tricycle", .width = 320, .height = 256},
    {.name = "sand_bucket", .width = 224, .height = 224},
    {.name = "spring_rider", .width = 256, .height = 320},
    {.name = "play_tunnel", .width = 416, .height = 256},
    {.name = "lantern_post", .width = 160, .height = 448},
    {.name = "festival_drum", .width = 288, .height = 288},
    {.name = "lantern_cart", .width = 384, .height = 320},
    {.name = "brass_cog", .width = 288, .height = 320},
    {.name = "oil_can", .width = 224, .height = 224},
    {.name = "hand_bell", .width = 192, .height = 256},
    {.name = "hourglass", .width = 160, .height = 256},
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
