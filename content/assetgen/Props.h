/*
 * Holds the fixed table of props and the lookup that turns a prop's name into its place in that
 * table. Each row is an aggregate built at compile time from a name, a picture size, a hint about
 * how much of a cat stays visible, and two small enums that sort it by sound and by standing
 * place. Callers either walk the table directly or ask for an index by name, test it for -1 and
 * then read the row. Nothing here changes at run time, so no call order matters and threads can
 * read it freely. Indices follow row order, so inserting or moving a row renumbers those after it.
 */
#pragma once

// The props that stage scenes place over parts of the hidden cats: their names
// ("UI/prop_" + name), picture sizes, so that a scene can keep their shape, what
// they are made of and where they may stand. Which places they stand in, the
// themes say. Plain data: scene code can use it without cairo.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace content::assetgen {

// What a prop is made of, as a tap on it sounds. Every row names one.
enum class Material : uint8_t {
    // The zero value, and the default that PropInfo gives its material. A row that leaves out
    // .material still compiles and silently ends up here, which is why it is kept apart from the
    // four real kinds: a forgotten material can be told from a chosen one. Each row now in the
    // table overrides it, and a new row has to do the same to keep the rule stated above the enum.
    Unset,
    // Sorting goes by the sound wanted, one kind per prop, even when the picture mixes materials.
    // Woven things such as basket and laundry_basket count as Hard, and so do plastic bottles such
    // as detergent and shampoo. draped_stool is Hard too, despite its cloth, and rope_bollard
    // despite its rope. Similar props may differ: toy_drum is Hard while snare_drum is Metal.
    Hard,   // wood, stone, card, plastic: a knock
    // Covers more than metal, so the name must not be read as the literal substance. teapot,
    // fish_bowl, amphora and pot_stack are all in this kind because china, glass and clay share
    // its clink. Code that wants only things made of metal, for a shine or a magnet say, can't
    // select them by this value. A mixed prop again takes one kind: velvet_rope is Metal, whereas
    // mooring_rope is Soft.
    Metal,  // metal, china, glass, clay: a clink
    // Paper goods sit here beside the plants: books, letter_tray, parcel_pile and chart_rolls are
    // Leafy just as bush and plant are. It is therefore no test for greenery. Nor does a plant in
    // the name settle it, since potted_fern is Leafy but potted_cactus is Metal. Read the row
    // rather than infer the kind from the name.
    Leafy,  // leaves, petals, paper: a rustle
    // Also takes in things outside the list beside it that should land with a thud rather than a
    // knock, such as snowman, layer_cake, croissants and hay_bale. Rubber brings in tyre_stack and
    // rubber_duck. Like the other kinds it says nothing about whether a cat can be seen through or
    // inside the prop: quilt sets opening and sofa does not, though both are Soft.
    Soft,   // cloth, stuffing, feathers, rubber, rope: a soft thud
};

// Where a prop may stand. Every row names one.
enum class Stand : uint8_t {
    // The zero value and PropInfo's default, so a row without .stand compiles and lands here
    // instead of passing for a real choice. Code that picks places should compare with the value
    // it needs: a test such as "not Floor" would take an Unset prop for one that may go on a
    // shelf. No row in the table is left at this value.
    Unset,
    // The stricter of the two real values, since it rules shelves out. It is set by hand for each
    // row and can't be worked out from the picture size: slippers is only 256 by 128 and yet
    // Floor, while marble_bust at 224 by 384 is Shelf. Changing a prop's size therefore leaves
    // this value as it was, and it needs its own look.
    Floor,  // on the ground or floor only: too big, heavy or rooted for a shelf
    // The wider value, not the opposite of Floor: a Shelf prop may go in both kinds of place. A
    // floor spot can thus take Floor and Shelf props alike, while a shelf spot can take Shelf
    // props only. For example, cushion fits either spot but sofa fits only the floor. There is no
    // value for a prop that must stay off the floor.
    Shelf,  // on a shelf or ledge as well as on the floor
};

// An aggregate filled by designated initialisers, which in C++ must name the members in the order
// they are declared here. Moving a member, for instance putting stand before material, stops the
// rows from compiling, and so does adding a constructor. A new member with a default value can be
// added without touching the rows, which then take that default. The opening flag works this way:
// only rows that set it differ from false. It is chosen per prop and does not follow from the
// material, as rose_bush sets it and bouquet does not, though both are Leafy.
struct PropInfo {
    // Points at a string literal, so the text lives as long as the program and nobody frees it. It
    // has no default: a row without it would hold a null pointer, which propIndex must not
    // compare. It is also the key of the row and has to be unique, because the lookup stops at the
    // first match. The rows of the third set use the snake_case form of their drawing functions'
    // names, so keeper_lifebuoy belongs to keeperLifebuoy. With the prefix described at the top,
    // the sofa's picture is called UI/prop_sofa.
    const char* name;
    // The size that the 100 units of a prop drawing spread over, so one unit is width / 100: 5.12
    // for sofa at 512, but 1.6 for hourglass at 160. That is why the pen's outline width in units
    // has to differ between props to look the same: a line of 4 pixels would be about 0.78 units
    // on the sofa and 2.5 on the hourglass. Without a default, a row that omits it gets 0, and any
    // ratio that divides by it then fails.
    int width;
    // Together with width it fixes the shape. In drawing units the picture is 100 * height / width
    // high: sofa gives 100 * 320 / 512 = 62.5 and street_lamp gives 100 * 560 / 160 = 350. Both
    // members are ints, so this has to be worked out in floating point, or the sofa's 62.5 is cut
    // to 62. A scene that shows the sofa 256 wide keeps its shape with a height of 256 * 320 / 512
    // = 160. Changing one of the two sizes alone changes the proportions the prop's drawing has to
    // fill.
    int height;
    // Leaves, cloth, a screen or a container: a cat behind or inside it shows
    // little more than its head.
    bool opening = false;
    // Starts as Unset so that an omission shows as such instead of turning into Hard, the first
    // real kind. The default is also what lets a row without this member compile, so the compiler
    // won't point out a row that forgot it.
    Material material = Material::Unset;
    // Independent of the material and of opening: box and crate are both Hard with opening set,
    // yet box may go on a shelf and crate may not. As with material, the Unset default means that
    // leaving it out is not a compile error.
    Stand stand = Stand::Unset;
};

// One row a line, so that a prop reads as its facts.
// clang-format off
inline constexpr PropInfo kProps[] = {
    {.name = "sofa", .width = 512, .height = 320, .material = Material::Soft, .stand = Stand::Floor},
    {.name = "armchair", .width = 320, .height = 320, .material = Material::Soft, .stand = Stand::Floor},
    {.name = "cushion", .width = 256, .height = 192, .material = Material::Soft, .stand = Stand::Shelf},
    {.name = "floor_lamp", .width = 192, .height = 480, .material = Material::Metal, .stand = Stand::Floor},
    {.name = "side_table", .width = 256, .height = 256, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "plant", .width = 256, .height = 384, .opening = true, .material = Material::Leafy, .stand = Stand::Floor},
    {.name = "books", .width = 256, .height = 224, .material = Material::Leafy, .stand = Stand::Shelf},
    {.name = "bookshelf", .width = 320, .height = 480, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "globe", .width = 224, .height = 288, .material = Material::Metal, .stand = Stand::Shelf},
    {.name = "box", .width = 320, .height = 256, .opening = true, .material = Material::Hard, .stand = Stand::Shelf},
    {.name = "basket", .width = 320, .height = 224, .opening = true, .material = Material::Hard, .stand = Stand::Shelf},
    {.name = "barrel", .width = 256, .height = 320, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "crate", .width = 320, .height = 288, .opening = true, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "umbrella", .width = 416, .height = 448, .opening = true, .material = Material::Soft, .stand = Stand::Floor},
    {.name = "beach_ball", .width = 224, .height = 224, .material = Material::Soft, .stand = Stand::Shelf},
    {.name = "sandcastle", .width = 320, .height = 256, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "deck_chair", .width = 320, .height = 288, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "bench", .width = 480, .height = 256, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "street_lamp", .width = 160, .height = 560, .material = Material::Metal, .stand = Stand::Floor},
    {.name = "mailbox", .width = 192, .height = 320, .material = Material::Metal, .stand = Stand::Floor},
    {.name = "trash_can", .width = 224, .height = 288, .material = Material::Metal, .stand = Stand::Floor},
    {.name = "hydrant", .width = 192, .height = 256, .material = Material::Metal, .stand = Stand::Floor},
    {.name = "chimney", .width = 224, .height = 320, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "water_tank", .width = 288, .height = 384, .material = Material::Metal, .stand = Stand::Floor},
    {.name = "stump", .width = 288, .height = 224, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "bush", .width = 384, .height = 256, .opening = true, .material = Material::Leafy, .stand = Stand::Floor},
    {.name = "mushrooms", .width = 256, .height = 224, .material = Material::Leafy, .stand = Stand::Shelf},
    {.name = "rock", .width = 320, .height = 192, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "log", .width = 416, .height = 176, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "flower_pot", .width = 224, .height = 288, .material = Material::Leafy, .stand = Stand::Shelf},
    {.name = "watering_can", .width = 288, .height = 224, .material = Material::Metal, .stand = Stand::Shelf},
    {.name = "kettle", .width = 256, .height = 224, .material = Material::Metal, .stand = Stand::Shelf},
    {.name = "pot", .width = 288, .height = 192, .material = Material::Metal, .stand = Stand::Shelf},
    {.name = "fruit_bowl", .width = 288, .height = 192, .material = Material::Metal, .stand = Stand::Shelf},
    {.name = "jar", .width = 192, .height = 256, .material = Material::Metal, .stand = Stand::Shelf},
    {.name = "lantern", .width = 192, .height = 288, .material = Material::Metal, .stand = Stand::Shelf},
    {.name = "shopping_bag", .width = 224, .height = 288, .material = Material::Soft, .stand = Stand::Shelf},
    {.name = "sign", .width = 256, .height = 320, .material = Material::Hard, .stand = Stand::Floor},
    // The second set of places' props (PropArtSet2.cpp).
    {.name = "bed_pillow", .width = 288, .height = 160, .material = Material::Soft, .stand = Stand::Shelf},
    {.name = "teddy_bear", .width = 256, .height = 320, .material = Material::Soft, .stand = Stand::Shelf},
    {.name = "quilt", .width = 416, .height = 256, .opening = true, .material = Material::Soft, .stand = Stand::Floor},
    {.name = "nightstand", .width = 256, .height = 384, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "slippers", .width = 256, .height = 128, .material = Material::Soft, .stand = Stand::Floor},
    {.name = "bread_basket", .width = 320, .height = 256, .opening = true, .material = Material::Hard, .stand = Stand::Shelf},
    {.name = "layer_cake", .width = 256, .height = 288, .material = Material::Soft, .stand = Stand::Shelf},
    {.name = "flour_sack", .width = 288, .height = 352, .material = Material::Soft, .stand = Stand::Floor},
    {.name = "baguette_bin", .width = 224, .height = 416, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "cupcakes", .width = 320, .height = 176, .material = Material::Soft, .stand = Stand::Shelf},
    {.name = "potted_fern", .width = 352, .height = 320, .opening = true, .material = Material::Leafy, .stand = Stand::Floor},
    {.name = "potted_cactus", .width = 192, .height = 320, .material = Material::Metal, .stand = Stand::Shelf},
    {.name = "seed_tray", .width = 320, .height = 160, .material = Material::Leafy, .stand = Stand::Shelf},
    {.name = "pot_stack", .width = 256, .height = 288, .material = Material::Metal, .stand = Stand::Shelf},
    {.name = "potted_palm", .width = 288, .height = 480, .opening = true, .material = Material::Leafy, .stand = Stand::Floor},
    {.name = "mooring_rope", .width = 288, .height = 224, .material = Material::Soft, .stand = Stand::Shelf},
    {.name = "lobster_pot", .width = 320, .height = 256, .material = Material::Hard, .stand = Stand::Shelf},
    {.name = "net_pile", .width = 416, .height = 224, .material = Material::Soft, .stand = Stand::Floor},
    {.name = "bollard", .width = 192, .height = 224, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "life_buoy", .width = 224, .height = 352, .material = Material::Soft, .stand = Stand::Floor},
    {.name = "school_desk", .width = 384, .height = 320, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "school_bag", .width = 224, .height = 288, .material = Material::Soft, .stand = Stand::Shelf},
    {.name = "pencil_cup", .width = 160, .height = 224, .material = Material::Metal, .stand = Stand::Shelf},
    {.name = "class_easel", .width = 288, .height = 448, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "abacus", .width = 288, .height = 224, .material = Material::Hard, .stand = Stand::Shelf},
    {.name = "old_suitcase", .width = 320, .height = 256, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "travel_trunk", .width = 352, .height = 256, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "ticket_machine", .width = 192, .height = 448, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "porter_cart", .width = 256, .height = 352, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "hat_box", .width = 224, .height = 224, .material = Material::Hard, .stand = Stand::Shelf},
    {.name = "laundry_basket", .width = 352, .height = 256, .opening = true, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "detergent", .width = 192, .height = 256, .material = Material::Hard, .stand = Stand::Shelf},
    {.name = "towels", .width = 256, .height = 192, .opening = true, .material = Material::Soft, .stand = Stand::Shelf},
    {.name = "drying_rack", .width = 352, .height = 384, .opening = true, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "sock_pile", .width = 256, .height = 160, .material = Material::Soft, .stand = Stand::Shelf},
    {.name = "old_trunk", .width = 384, .height = 256, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "dress_form", .width = 224, .height = 480, .material = Material::Soft, .stand = Stand::Floor},
    {.name = "rocking_horse", .width = 384, .height = 288, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "dust_sheet", .width = 352, .height = 352, .opening = true, .material = Material::Soft, .stand = Stand::Floor},
    {.name = "leaning_frame", .width = 224, .height = 288, .material = Material::Hard, .stand = Stand::Shelf},
    {.name = "snowman", .width = 288, .height = 448, .material = Material::Soft, .stand = Stand::Floor},
    {.name = "sled", .width = 352, .height = 192, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "snowy_fir", .width = 288, .height = 416, .opening = true, .material = Material::Leafy, .stand = Stand::Floor},
    {.name = "firewood", .width = 288, .height = 224, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "ice_skates", .width = 256, .height = 224, .material = Material::Metal, .stand = Stand::Shelf},
    {.name = "toy_robot", .width = 224, .height = 352, .material = Material::Metal, .stand = Stand::Shelf},
    {.name = "spinning_top", .width = 224, .height = 224, .material = Material::Hard, .stand = Stand::Shelf},
    {.name = "block_tower", .width = 288, .height = 256, .material = Material::Hard, .stand = Stand::Shelf},
    {.name = "toy_bunny", .width = 224, .height = 320, .material = Material::Soft, .stand = Stand::Shelf},
    {.name = "toy_drum", .width = 256, .height = 224, .material = Material::Hard, .stand = Stand::Shelf},
    {.name = "wheelbarrow", .width = 416, .height = 288, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "compost_sack", .width = 320, .height = 288, .material = Material::Soft, .stand = Stand::Floor},
    {.name = "paint_tins", .width = 256, .height = 256, .material = Material::Metal, .stand = Stand::Shelf},
    {.name = "tool_bucket", .width = 224, .height = 352, .material = Material::Metal, .stand = Stand::Shelf},
    {.name = "hose_reel", .width = 256, .height = 288, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "cafe_table", .width = 352, .height = 352, .opening = true, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "bistro_chair", .width = 224, .height = 384, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "teapot", .width = 288, .height = 224, .material = Material::Metal, .stand = Stand::Shelf},
    {.name = "coffee_cups", .width = 256, .height = 192, .material = Material::Metal, .stand = Stand::Shelf},
    {.name = "croissants", .width = 288, .height = 160, .material = Material::Soft, .stand = Stand::Shelf},
    {.name = "amphora", .width = 256, .height = 384, .material = Material::Metal, .stand = Stand::Floor},
    {.name = "marble_bust", .width = 224, .height = 384, .material = Material::Metal, .stand = Stand::Shelf},
    {.name = "velvet_rope", .width = 416, .height = 224, .material = Material::Metal, .stand = Stand::Floor},
    {.name = "glass_case", .width = 288, .height = 352, .material = Material::Metal, .stand = Stand::Floor},
    {.name = "suit_of_armour", .width = 224, .height = 512, .material = Material::Metal, .stand = Stand::Floor},
    {.name = "banner_pole", .width = 256, .height = 512, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "shield_stand", .width = 256, .height = 320, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "cannon", .width = 384, .height = 256, .material = Material::Metal, .stand = Stand::Floor},
    {.name = "training_dummy", .width = 256, .height = 448, .material = Material::Soft, .stand = Stand::Floor},
    {.name = "wooden_bucket", .width = 224, .height = 224, .material = Material::Hard, .stand = Stand::Shelf},
    {.name = "coral", .width = 320, .height = 320, .material = Material::Leafy, .stand = Stand::Shelf},
    {.name = "treasure_chest", .width = 320, .height = 256, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "diver_helmet", .width = 256, .height = 288, .material = Material::Metal, .stand = Stand::Shelf},
    {.name = "fish_bowl", .width = 256, .height = 256, .material = Material::Metal, .stand = Stand::Shelf},
    {.name = "plush_octopus", .width = 256, .height = 288, .material = Material::Soft, .stand = Stand::Shelf},
    {.name = "hay_bale", .width = 384, .height = 256, .opening = true, .material = Material::Soft, .stand = Stand::Floor},
    {.name = "milk_churn", .width = 224, .height = 320, .material = Material::Metal, .stand = Stand::Floor},
    {.name = "hen", .width = 256, .height = 224, .material = Material::Soft, .stand = Stand::Shelf},
    {.name = "pumpkins", .width = 288, .height = 224, .material = Material::Hard, .stand = Stand::Shelf},
    {.name = "feed_trough", .width = 384, .height = 224, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "rubber_duck", .width = 224, .height = 192, .material = Material::Soft, .stand = Stand::Shelf},
    {.name = "shampoo", .width = 224, .height = 256, .material = Material::Hard, .stand = Stand::Shelf},
    {.name = "hamper", .width = 256, .height = 320, .opening = true, .material = Material::Soft, .stand = Stand::Floor},
    {.name = "bath_stool", .width = 256, .height = 224, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "toothbrush_cup", .width = 160, .height = 256, .material = Material::Metal, .stand = Stand::Shelf},
    {.name = "sleeping_bag", .width = 416, .height = 192, .opening = true, .material = Material::Soft, .stand = Stand::Floor},
    {.name = "hiking_pack", .width = 256, .height = 352, .material = Material::Soft, .stand = Stand::Floor},
    {.name = "camp_chair", .width = 288, .height = 320, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "cool_box", .width = 320, .height = 256, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "camp_kettle", .width = 256, .height = 288, .material = Material::Metal, .stand = Stand::Shelf},
    {.name = "guitar", .width = 192, .height = 480, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "music_stand", .width = 256, .height = 448, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "snare_drum", .width = 256, .height = 288, .material = Material::Metal, .stand = Stand::Floor},
    {.name = "gramophone", .width = 288, .height = 352, .material = Material::Metal, .stand = Stand::Shelf},
    {.name = "violin_case", .width = 384, .height = 192, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "flower_bucket", .width = 256, .height = 320, .opening = true, .material = Material::Leafy, .stand = Stand::Shelf},
    {.name = "sunflowers", .width = 224, .height = 416, .opening = true, .material = Material::Leafy, .stand = Stand::Floor},
    {.name = "bouquet", .width = 224, .height = 288, .material = Material::Leafy, .stand = Stand::Shelf},
    {.name = "tulip_crate", .width = 320, .height = 256, .opening = true, .material = Material::Leafy, .stand = Stand::Floor},
    {.name = "rose_bush", .width = 288, .height = 320, .opening = true, .material = Material::Leafy, .stand = Stand::Floor},
    // The third set of places' props (PropArtSet3.cpp).
    {.name = "keeper_lifebuoy", .width = 224, .height = 320, .material = Material::Soft, .stand = Stand::Floor},
    {.name = "rope_bollard", .width = 256, .height = 224, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "lobster_trap", .width = 320, .height = 224, .material = Material::Hard, .stand = Stand::Shelf},
    {.name = "ship_anchor", .width = 256, .height = 320, .material = Material::Metal, .stand = Stand::Floor},
    {.name = "painting_easel", .width = 288, .height = 448, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "paint_pots", .width = 256, .height = 256, .material = Material::Metal, .stand = Stand::Shelf},
    {.name = "plaster_bust", .width = 224, .height = 320, .material = Material::Metal, .stand = Stand::Shelf},
    {.name = "canvas_stack", .width = 320, .height = 320, .material = Material::Leafy, .stand = Stand::Floor},
    {.name = "draped_stool", .width = 256, .height = 256, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "parcel_pile", .width = 288, .height = 256, .material = Material::Leafy, .stand = Stand::Shelf},
    {.name = "mail_sack", .width = 256, .height = 288, .opening = true, .material = Material::Soft, .stand = Stand::Floor},
    {.name = "letter_tray", .width = 256, .height = 224, .material = Material::Leafy, .stand = Stand::Shelf},
    {.name = "postal_scale", .width = 224, .height = 256, .material = Material::Metal, .stand = Stand::Shelf},
    {.name = "apple_crate", .width = 320, .height = 256, .opening = true, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "orchard_ladder", .width = 224, .height = 480, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "orchard_barrow", .width = 384, .height = 224, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "scarecrow", .width = 256, .height = 448, .material = Material::Soft, .stand = Stand::Floor},
    {.name = "fire_hose", .width = 288, .height = 288, .material = Material::Soft, .stand = Stand::Floor},
    {.name = "fire_helmet", .width = 256, .height = 192, .material = Material::Metal, .stand = Stand::Shelf},
    {.name = "fire_boots", .width = 256, .height = 224, .material = Material::Soft, .stand = Stand::Shelf},
    {.name = "extinguisher", .width = 160, .height = 320, .material = Material::Metal, .stand = Stand::Floor},
    {.name = "traffic_cone", .width = 192, .height = 256, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "rink_snowman", .width = 256, .height = 416, .material = Material::Soft, .stand = Stand::Floor},
    {.name = "wooden_sled", .width = 384, .height = 256, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "rink_skates", .width = 256, .height = 224, .material = Material::Metal, .stand = Stand::Shelf},
    {.name = "rink_fir", .width = 288, .height = 448, .opening = true, .material = Material::Leafy, .stand = Stand::Floor},
    {.name = "orrery", .width = 224, .height = 288, .material = Material::Metal, .stand = Stand::Shelf},
    {.name = "chart_rolls", .width = 256, .height = 320, .material = Material::Leafy, .stand = Stand::Shelf},
    {.name = "tripod_scope", .width = 256, .height = 384, .material = Material::Metal, .stand = Stand::Floor},
    {.name = "star_lamp", .width = 192, .height = 288, .material = Material::Metal, .stand = Stand::Shelf},
    {.name = "carriage_suitcase", .width = 288, .height = 288, .material = Material::Hard, .stand = Stand::Shelf},
    {.name = "lobby_hatbox", .width = 224, .height = 224, .material = Material::Hard, .stand = Stand::Shelf},
    {.name = "tea_trolley", .width = 320, .height = 320, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "carpet_bag", .width = 256, .height = 256, .material = Material::Soft, .stand = Stand::Shelf},
    {.name = "glazed_vase", .width = 192, .height = 288, .material = Material::Metal, .stand = Stand::Shelf},
    {.name = "market_amphora", .width = 224, .height = 352, .material = Material::Metal, .stand = Stand::Floor},
    {.name = "potters_wheel", .width = 288, .height = 256, .material = Material::Metal, .stand = Stand::Floor},
    {.name = "clay_sack", .width = 256, .height = 224, .material = Material::Soft, .stand = Stand::Floor},
    {.name = "clay_pot_stack", .width = 224, .height = 320, .material = Material::Metal, .stand = Stand::Shelf},
    {.name = "pond_reeds", .width = 256, .height = 416, .opening = true, .material = Material::Leafy, .stand = Stand::Floor},
    {.name = "lotus_flower", .width = 256, .height = 224, .material = Material::Leafy, .stand = Stand::Floor},
    {.name = "frog_statue", .width = 224, .height = 224, .material = Material::Hard, .stand = Stand::Shelf},
    {.name = "stone_lantern", .width = 192, .height = 384, .material = Material::Metal, .stand = Stand::Floor},
    {.name = "costume_trunk", .width = 320, .height = 288, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "stage_spotlight", .width = 224, .height = 352, .material = Material::Metal, .stand = Stand::Floor},
    {.name = "prop_throne", .width = 256, .height = 416, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "folding_screen", .width = 384, .height = 384, .opening = true, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "cardboard_tree", .width = 288, .height = 480, .opening = true, .material = Material::Leafy, .stand = Stand::Floor},
    {.name = "luggage_cart", .width = 320, .height = 384, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "lobby_palm", .width = 288, .height = 448, .opening = true, .material = Material::Leafy, .stand = Stand::Floor},
    {.name = "umbrella_stand", .width = 192, .height = 320, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "popcorn_cart", .width = 256, .height = 416, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "balloon_bunch", .width = 224, .height = 480, .material = Material::Soft, .stand = Stand::Floor},
    {.name = "teddy_prize", .width = 224, .height = 256, .material = Material::Soft, .stand = Stand::Shelf},
    {.name = "ring_toss", .width = 288, .height = 320, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "tyre_stack", .width = 256, .height = 320, .opening = true, .material = Material::Soft, .stand = Stand::Floor},
    {.name = "tool_chest", .width = 256, .height = 352, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "oil_drum", .width = 224, .height = 320, .material = Material::Metal, .stand = Stand::Floor},
    {.name = "jerrycan", .width = 192, .height = 256, .material = Material::Metal, .stand = Stand::Shelf},
    {.name = "firewood_stack", .width = 320, .height = 256, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "rocking_chair", .width = 288, .height = 384, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "quilt_chest", .width = 320, .height = 256, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "woolly_blankets", .width = 256, .height = 288, .opening = true, .material = Material::Soft, .stand = Stand::Shelf},
    {.name = "spice_sacks", .width = 320, .height = 256, .material = Material::Soft, .stand = Stand::Floor},
    {.name = "rug_rolls", .width = 288, .height = 352, .material = Material::Soft, .stand = Stand::Floor},
    {.name = "brass_teapot", .width = 224, .height = 256, .material = Material::Metal, .stand = Stand::Shelf},
    {.name = "fabric_bolts", .width = 320, .height = 320, .opening = true, .material = Material::Soft, .stand = Stand::Floor},
    {.name = "tea_set", .width = 288, .height = 224, .material = Material::Metal, .stand = Stand::Shelf},
    {.name = "bonsai", .width = 256, .height = 256, .material = Material::Leafy, .stand = Stand::Shelf},
    {.name = "paper_lantern", .width = 192, .height = 352, .material = Material::Leafy, .stand = Stand::Shelf},
    {.name = "cushion_stack", .width = 320, .height = 224, .material = Material::Soft, .stand = Stand::Floor},
    {.name = "tea_table", .width = 384, .height = 224, .opening = true, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "tricycle", .width = 320, .height = 256, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "sand_bucket", .width = 224, .height = 224, .material = Material::Hard, .stand = Stand::Shelf},
    {.name = "spring_rider", .width = 256, .height = 320, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "play_tunnel", .width = 416, .height = 256, .opening = true, .material = Material::Soft, .stand = Stand::Floor},
    {.name = "lantern_post", .width = 160, .height = 448, .material = Material::Metal, .stand = Stand::Floor},
    {.name = "festival_drum", .width = 288, .height = 288, .material = Material::Hard, .stand = Stand::Floor},
    {.name = "lantern_cart", .width = 384, .height = 320, .material = Material::Metal, .stand = Stand::Floor},
    {.name = "brass_cog", .width = 288, .height = 320, .material = Material::Metal, .stand = Stand::Shelf},
    {.name = "oil_can", .width = 224, .height = 224, .material = Material::Metal, .stand = Stand::Shelf},
    {.name = "hand_bell", .width = 192, .height = 256, .material = Material::Metal, .stand = Stand::Shelf},
    {.name = "hourglass", .width = 160, .height = 256, .material = Material::Metal, .stand = Stand::Shelf},
};
// clang-format on

inline constexpr size_t kPropCount = std::size(kProps);

// The index in kProps of the prop called `name`, or -1 when there is none.
constexpr int propIndex(std::string_view name) {
    // Walks the rows from the first, so the cost grows with the table and an unknown name costs a
    // full pass. Code that needs the same prop often can keep the index while the program runs. It
    // should not save the number for later builds, since a row added in the middle shifts those
    // behind it. The bound comes from the array itself, so new rows are searched without any
    // change here. The function is constexpr, so a name known at compile time can be checked in a
    // static_assert, for example that propIndex("sofa") is 0.
    for (size_t i = 0; i < kPropCount; ++i) {
        // The row's C string is turned into a string_view for this test, which reads it up to its
        // terminator and so needs a non-null pointer. The argument carries its own length and may
        // be a slice of a longer string. Length and characters must both agree, with case
        // counting: "sled" does not match wooden_sled, and "Sofa" does not match sofa. Comparing
        // the text rather than two pointers matters, because equal names from different places
        // need not share an address.
        if (name == kProps[i].name) {
            // Returns at the first match, so if two rows shared a name the later one could never
            // be reached through this function. For "cushion", i = 0 meets sofa, i = 1 meets
            // armchair and i = 2 matches, giving 2. The cast is explicit because the counter is a
            // size_t while the result has to be signed to leave room for -1; the table is far too
            // short for the value to overflow an int.
            return static_cast<int>(i);
        }
    }
    // Reached when no row matched, which includes an empty name, since no row has one, and a full
    // picture name such as "UI/prop_sofa", since the rows hold only the part after the prefix.
    // Callers have to test for a negative result before indexing kProps, as -1 would read outside
    // the array. Testing the result as true or false goes wrong both ways: 0 is a valid answer,
    // the sofa, and -1 counts as true.
    return -1;
}

}  // namespace content::assetgen
