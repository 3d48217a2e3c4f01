#pragma once

// The places the stages are set in, one row per stage, and the lights they are
// seen in. A place's facts live in its row alone: the scene writer reads its floor and props, the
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

// How hard a stage hides its cats, shown to the player.
enum class Difficulty { Easy, Medium, Hard };

constexpr const char* difficultyName(Difficulty d) {
    switch (d) {
        case Difficulty::Easy:
            return "easy";
        case Difficulty::Medium:
            return "medium";
        case Difficulty::Hard:
            return "hard";
    }
    return "easy";
}

// A shelf or ledge a place draws itself, in its unmirrored picture: the top edge
// at row `y` from column x0 to x1.
struct Shelf {
    float y;
    float x0;
    float x1;
};

// One place: stage n is set in row n - 1.
struct Theme {
    const char* name = nullptr;
    // What the player reads: the album, the places list.
    const char* title = nullptr;
    // Walls to put shelves on; outdoors a ledge is the top of a wall standing on the ground.
    bool indoor = false;
    // The picture row at which the place's floor or ground begins.
    float ground = 0;
    // The props that stand in it ("UI/prop_" + name), in the order the scene writer draws from.
    std::initializer_list<const char*> props;
    assetgen::PlacePainter paint = nullptr;
    const Light* light = nullptr;
    float hue = 0;  // palette shift of the picture, in turns
    bool mirrored = false;
    // The shelves and ledges the painter draws, where cats and props stand above the floor.
    std::initializer_list<Shelf> shelves;
    Difficulty difficulty = Difficulty::Easy;
};

// The last of the light over a campsite: warm at the treeline, cool above, the
// cats and props kept as clear as by day.
inline constexpr Light kCampsiteDusk = {
    .name = "campsite dusk",
    .cat = {1, 0.96f, 0.94f},
    .prop = {0.96f, 0.9f, 0.88f},
    .shade = {{0, 0.8, 0.78, 0.95}, {0.6, 1, 0.92, 0.88}, {1, 0.94, 0.88, 0.9}},
    .lamps = false,
    .vignette = 0.2};

// A clear night seen from inside the dome: the painter keeps its lamps lit, so
// the shade stays light and the cats keep their colours.
inline constexpr Light kObservatoryNight = {.name = "observatory night",
                                            .cat = {0.97f, 0.96f, 1},
                                            .prop = {0.93f, 0.92f, 1},
                                            .shade = {{0, 0.84, 0.86, 1}, {1, 0.97, 0.95, 1}},
                                            .lamps = false,
                                            .vignette = 0.2};

// A fair at night: the painter lights it with bulbs and glows, so the shade only deepens the sky.
inline constexpr Light kCarnivalNight = {
    .name = "carnival night",
    .cat = {0.98f, 0.95f, 0.97f},
    .prop = {0.95f, 0.9f, 0.95f},
    .shade = {{0, 0.8, 0.8, 0.95}, {0.5, 0.95, 0.92, 0.96}, {1, 1, 0.96, 0.94}},
    .lamps = false,
    .vignette = 0.24};

// A festival night: the lanterns the painter hangs light the scene, so the shade stays light.
inline constexpr Light kLanternNight = {.name = "lantern night",
                                        .cat = {1, 0.96f, 0.94f},
                                        .prop = {0.97f, 0.92f, 0.9f},
                                        .shade = {{0, 0.82, 0.8, 0.95}, {1, 1, 0.95, 0.9}},
                                        .lamps = false,
                                        .vignette = 0.24};

inline constexpr Theme kThemes[] = {
    {.name = "room",
     .title = "Living room",
     .indoor = true,
     .ground = 1250,
     .props = {"sofa", "armchair", "cushion", "floor_lamp", "side_table", "plant", "books", "box",
               "flower_pot"},
     .paint = assetgen::paintRoom,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = false,
     // The mantelpiece, the windowsill, the wall shelf, the sideboard.
     .shelves = {{700, 20, 320}, {844, 360, 740}, {560, 800, 1040}, {1000, 780, 1050}},
     .difficulty = Difficulty::Easy},
    {.name = "garden",
     .title = "Garden",
     .indoor = false,
     .ground = 1060,
     .props = {"basket", "bench", "stump", "bush", "rock", "flower_pot", "watering_can", "lantern"},
     .paint = assetgen::paintGarden,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = false,
     // The shed's roof, the trellis top, the potting bench, the brick planter.
     .shelves = {{650, 20, 430}, {700, 790, 1050}, {960, 480, 780}, {1170, 50, 490}},
     .difficulty = Difficulty::Easy},
    {.name = "kitchen",
     .title = "Kitchen",
     .indoor = true,
     .ground = 1460,
     .props = {"plant", "basket", "flower_pot", "kettle", "pot", "fruit_bowl", "jar"},
     .paint = assetgen::paintKitchen,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = false,
     // The wall cabinets' tops, the windowsill, the counter.
     .shelves = {{560, 40, 330}, {560, 750, 1040}, {674, 370, 710}, {1100, 30, 1050}},
     .difficulty = Difficulty::Easy},
    {.name = "library",
     .title = "Library",
     .indoor = true,
     .ground = 1300,
     .props = {"armchair", "cushion", "floor_lamp", "side_table", "plant", "books", "bookshelf",
               "globe"},
     .paint = assetgen::paintLibrary,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = false,
     // The gallery's rail, the low bookcases' tops, the reading desk.
     .shelves = {{640, 30, 1050}, {880, 30, 340}, {880, 740, 1050}, {1020, 390, 610}},
     .difficulty = Difficulty::Easy},
    {.name = "shop",
     .title = "Grocery",
     .indoor = true,
     .ground = 1650,
     .props = {"plant", "box", "basket", "barrel", "crate", "fruit_bowl", "jar", "shopping_bag",
               "sign"},
     .paint = assetgen::paintShop,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = false,
     // The upper three shelves of goods, the crates' two tiers, the counter.
     .shelves = {{620, 60, 540},
                 {820, 60, 540},
                 {1020, 60, 540},
                 {900, 690, 1030},
                 {1090, 630, 1040},
                 {1330, 60, 1020}},
     .difficulty = Difficulty::Easy},
    {.name = "beach",
     .title = "Beach",
     .indoor = false,
     .ground = 1260,
     .props = {"umbrella", "beach_ball", "sandcastle", "deck_chair", "rock", "sign", "sand_bucket"},
     .paint = assetgen::paintBeach,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = false,
     // The beach hut's roof and porch, the lifeguard's platform, the pier.
     .shelves = {{780, 30, 380}, {1180, 20, 460}, {760, 470, 710}, {1000, 750, 1050}},
     .difficulty = Difficulty::Easy},
    {.name = "street",
     .title = "Market street",
     .indoor = false,
     .ground = 1370,
     .props = {"box", "barrel", "crate", "bench", "street_lamp", "mailbox", "trash_can", "hydrant",
               "bush", "shopping_bag", "sign"},
     .paint = assetgen::paintStreet,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = false,
     // The awning, the shop window's sill, the balcony's rail, the bus stop's roof.
     .shelves = {{820, 30, 510}, {1110, 60, 380}, {640, 620, 1000}, {990, 650, 1050}},
     .difficulty = Difficulty::Easy},
    {.name = "rooftop",
     .title = "Rooftop",
     .indoor = false,
     .ground = 1150,
     .props = {"box", "crate", "deck_chair", "chimney", "water_tank", "flower_pot", "lantern"},
     .paint = assetgen::paintRooftop,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = false,
     // The chimney's cap, the ridge, the water tower's platform, the skylight.
     .shelves = {{730, 140, 350}, {960, 100, 480}, {830, 610, 1010}, {1230, 570, 870}},
     .difficulty = Difficulty::Easy},
    {.name = "forest",
     .title = "Forest path",
     .indoor = false,
     .ground = 1000,
     .props = {"bench", "stump", "bush", "mushrooms", "rock", "log", "basket", "lantern"},
     .paint = assetgen::paintForest,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = false,
     // The two boughs, the rock shelf, the stump, the fallen log.
     .shelves =
         {{700, 160, 520}, {600, 580, 930}, {990, 650, 1050}, {1120, 570, 690}, {1166, 130, 520}},
     .difficulty = Difficulty::Easy},
    {.name = "night town",
     .title = "Night town",
     .indoor = false,
     .ground = 1260,
     .props = {"barrel", "crate", "bench", "street_lamp", "mailbox", "trash_can", "chimney",
               "lantern", "flower_pot", "box"},
     .paint = assetgen::paintNightTown,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = false,
     // The two boughs, the rock shelf, the stump, the fallen log.
     .shelves =
         {{700, 160, 520}, {630, 580, 930}, {990, 650, 1050}, {1120, 570, 690}, {1166, 130, 520}},
     .difficulty = Difficulty::Easy},
    {.name = "bedroom",
     .title = "Bedroom",
     .indoor = true,
     // Its floor is painted from row 1380: the far floor row stands just on it.
     .ground = 1330,
     .props = {"bed_pillow", "teddy_bear", "quilt", "nightstand", "slippers", "cushion", "books"},
     .paint = assetgen::paintBedroom,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = false,
     // The windowsill, the shelf over the bed, the bed.
     .shelves = {{860, 80, 480}, {600, 640, 1000}, {1230, 590, 1050}},
     .difficulty = Difficulty::Easy},
    {.name = "bakery",
     .title = "Bakery",
     .indoor = true,
     .ground = 1500,
     .props = {"bread_basket", "layer_cake", "flour_sack", "baguette_bin", "cupcakes", "jar"},
     .paint = assetgen::paintBakery,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = false,
     // The bread rack's boards and the counter.
     .shelves = {{620, 665, 1035}, {860, 665, 1035}, {1100, 665, 1035}, {1290, 40, 600}},
     .difficulty = Difficulty::Easy},
    {.name = "greenhouse",
     .title = "Greenhouse",
     .indoor = true,
     .ground = 1300,
     .props = {"potted_fern", "potted_cactus", "seed_tray", "pot_stack", "potted_palm",
               "flower_pot", "watering_can"},
     .paint = assetgen::paintGreenhouse,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = true,
     // The hanging shelf and the two stagings.
     .shelves = {{540, 300, 780}, {1000, 40, 490}, {780, 600, 1050}, {1120, 600, 1050}},
     .difficulty = Difficulty::Easy},
    {.name = "harbour",
     .title = "Harbour",
     .indoor = false,
     .ground = 1250,
     .props = {"mooring_rope", "lobster_pot", "net_pile", "bollard", "life_buoy", "crate",
               "barrel"},
     .paint = assetgen::paintHarbour,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = false,
     // The boat's deck and the jetty.
     .shelves = {{1000, 60, 600}, {940, 660, 1040}},
     .difficulty = Difficulty::Easy},
    {.name = "classroom",
     .title = "Classroom",
     .indoor = true,
     .ground = 1420,
     .props = {"school_desk", "school_bag", "pencil_cup", "class_easel", "abacus", "globe",
               "books"},
     .paint = assetgen::paintClassroom,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = true,
     // The chalk ledge, the cubbies' top, the teacher's desk.
     .shelves = {{730, 200, 880}, {1040, 30, 450}, {1210, 600, 1040}},
     .difficulty = Difficulty::Easy},
    {.name = "train platform",
     .title = "Train platform",
     .indoor = false,
     .ground = 1300,
     .props = {"old_suitcase", "travel_trunk", "ticket_machine", "porter_cart", "hat_box", "bench",
               "carpet_bag"},
     .paint = assetgen::paintTrainPlatform,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = false,
     // The carriage's window ledge and the ticket window's sill.
     .shelves = {{880, 40, 860}, {1040, 940, 1050}},
     .difficulty = Difficulty::Easy},
    {.name = "laundry",
     .title = "Laundry",
     .indoor = true,
     .ground = 1450,
     .props = {"laundry_basket", "detergent", "towels", "drying_rack", "sock_pile", "box"},
     .paint = assetgen::paintLaundry,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = true,
     // The soap shelf and the machines' tops.
     .shelves = {{700, 90, 590}, {990, 30, 1050}},
     .difficulty = Difficulty::Easy},
    {.name = "attic",
     .title = "Attic",
     .indoor = true,
     .ground = 1250,
     .props = {"old_trunk", "dress_form", "rocking_horse", "dust_sheet", "leaning_frame", "box",
               "lantern"},
     .paint = assetgen::paintAttic,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = false,
     // The collar beam, the trunks, the dresser.
     .shelves = {{770, 200, 880}, {990, 60, 360}, {1080, 690, 1050}},
     .difficulty = Difficulty::Medium},
    {.name = "snowy village",
     .title = "Snowy village",
     .indoor = false,
     .ground = 1200,
     .props = {"sled", "snowman", "snowy_fir", "firewood", "ice_skates", "lantern"},
     .paint = assetgen::paintSnowyVillage,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = false,
     // The porch roof and the wall's snowy top.
     .shelves = {{900, 40, 480}, {1112, 600, 1050}},
     .difficulty = Difficulty::Medium},
    {.name = "toy shop",
     .title = "Toy shop",
     .indoor = true,
     .ground = 1400,
     .props = {"toy_robot", "spinning_top", "block_tower", "toy_bunny", "toy_drum", "teddy_bear"},
     .paint = assetgen::paintToyShop,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = true,
     // The high shelf, the display table, the dolls' house floors.
     .shelves = {{560, 60, 1020}, {1140, 60, 560}, {940, 720, 1040}, {1180, 720, 1040}},
     .difficulty = Difficulty::Medium},
    {.name = "garden shed",
     .title = "Garden shed",
     .indoor = true,
     .ground = 1350,
     .props = {"wheelbarrow", "compost_sack", "paint_tins", "tool_bucket", "hose_reel",
               "watering_can", "flower_pot"},
     .paint = assetgen::paintGardenShed,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = false,
     // The shelf of pots and the workbench.
     .shelves = {{720, 630, 1030}, {1060, 30, 570}},
     .difficulty = Difficulty::Medium},
    {.name = "cafe",
     .title = "Cafe",
     .indoor = true,
     .ground = 1350,
     .props = {"cafe_table", "bistro_chair", "teapot", "coffee_cups", "croissants", "layer_cake"},
     .paint = assetgen::paintCafe,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = false,
     // The cup shelves, the window's ledge, the counter.
     .shelves = {{560, 40, 310}, {760, 40, 310}, {930, 350, 1060}, {1140, 30, 460}},
     .difficulty = Difficulty::Medium},
    {.name = "museum hall",
     .title = "Museum hall",
     .indoor = true,
     .ground = 1450,
     .props = {"amphora", "marble_bust", "velvet_rope", "glass_case", "suit_of_armour",
               "leaning_frame"},
     .paint = assetgen::paintMuseumHall,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = false,
     // The skeleton's plinth and the two glass cases.
     .shelves = {{1180, 240, 840}, {985, 20, 230}, {985, 850, 1060}},
     .difficulty = Difficulty::Medium},
    {.name = "castle courtyard",
     .title = "Castle courtyard",
     .indoor = false,
     .ground = 1250,
     .props = {"banner_pole", "shield_stand", "cannon", "training_dummy", "wooden_bucket", "barrel",
               "lantern", "hand_bell"},
     .paint = assetgen::paintCastleCourtyard,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = true,
     // The wall walk, the keep's window, the well.
     .shelves = {{570, 400, 1050}, {810, 110, 290}, {1100, 430, 630}},
     .difficulty = Difficulty::Medium},
    {.name = "aquarium tunnel",
     .title = "Aquarium tunnel",
     .indoor = true,
     .ground = 1300,
     .props = {"coral", "treasure_chest", "diver_helmet", "fish_bowl", "plush_octopus", "rock"},
     .paint = assetgen::paintAquariumTunnel,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = false,
     // The curbs along the walk and the small tank's sill.
     .shelves = {{1150, 30, 390}, {1150, 690, 1050}, {1000, 380, 700}},
     .difficulty = Difficulty::Medium},
    {.name = "farmyard",
     .title = "Farmyard",
     .indoor = false,
     .ground = 1150,
     .props = {"hay_bale", "milk_churn", "hen", "pumpkins", "feed_trough", "wheelbarrow"},
     .paint = assetgen::paintFarmyard,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = false,
     // The hay loft's sill and the fence's top rail.
     .shelves = {{700, 90, 390}, {1060, 580, 1050}},
     .difficulty = Difficulty::Medium},
    {.name = "bathroom",
     .title = "Bathroom",
     .indoor = true,
     .ground = 1350,
     .props = {"rubber_duck", "shampoo", "hamper", "bath_stool", "toothbrush_cup", "towels"},
     .paint = assetgen::paintBathroom,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = true,
     // The shelf under the mirror, the basin's top, the bath's rim.
     .shelves = {{700, 70, 370}, {1050, 50, 410}, {1140, 560, 1050}},
     .difficulty = Difficulty::Medium},
    {.name = "campsite",
     .title = "Campsite at dusk",
     .indoor = false,
     .ground = 1150,
     .props = {"sleeping_bag", "hiking_pack", "camp_chair", "cool_box", "camp_kettle", "lantern",
               "firewood"},
     .paint = assetgen::paintCampsite,
     .light = &kCampsiteDusk,
     .hue = 0.0f,
     .mirrored = true,
     // The picnic table and the flat rock.
     .shelves = {{990, 670, 1040}, {1084, 40, 260}},
     .difficulty = Difficulty::Medium},
    {.name = "music room",
     .title = "Music room",
     .indoor = true,
     .ground = 1350,
     .props = {"guitar", "music_stand", "snare_drum", "gramophone", "violin_case", "books"},
     .paint = assetgen::paintMusicRoom,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = false,
     // The piano's top, the record shelf, the cabinet.
     .shelves = {{950, 40, 550}, {650, 650, 1020}, {1110, 630, 1040}},
     .difficulty = Difficulty::Medium},
    {.name = "flower market",
     .title = "Flower market",
     .indoor = false,
     .ground = 1250,
     .props = {"flower_bucket", "sunflowers", "bouquet", "tulip_crate", "rose_bush", "flower_pot"},
     .paint = assetgen::paintFlowerMarket,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = true,
     // The stall's counter and the two tiers of the other.
     .shelves = {{1050, 30, 520}, {820, 610, 1050}, {1030, 610, 1050}},
     .difficulty = Difficulty::Medium},
    {.name = "lighthouse",
     .title = "Lighthouse",
     .indoor = false,
     .ground = 1300,
     .props = {"keeper_lifebuoy", "rope_bollard", "lobster_trap", "ship_anchor", "barrel", "crate",
               "lantern", "oil_can"},
     .paint = assetgen::paintLighthouse,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = false,
     // The lamp's gallery, the cottage's windowsill, the boulder by the path.
     .shelves = {{520, 130, 410}, {1094, 690, 880}, {1176, 446, 606}},
     .difficulty = Difficulty::Medium},
    {.name = "art studio",
     .title = "Art studio",
     .indoor = true,
     .ground = 1350,
     .props = {"painting_easel", "paint_pots", "plaster_bust", "canvas_stack", "draped_stool",
               "plant"},
     .paint = assetgen::paintArtStudio,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = true,
     // The long wall shelf, the work table, the plan chest.
     .shelves = {{700, 560, 1040}, {1120, 50, 510}, {1060, 630, 1050}},
     .difficulty = Difficulty::Medium},
    {.name = "post office",
     .title = "Post office",
     .indoor = true,
     .ground = 1450,
     .props = {"parcel_pile", "mail_sack", "letter_tray", "postal_scale", "mailbox", "plant"},
     .paint = assetgen::paintPostOffice,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = false,
     // The sorting frame's top, the parcel shelf, the counter.
     .shelves = {{520, 590, 1050}, {820, 40, 440}, {1180, 30, 1050}},
     .difficulty = Difficulty::Medium},
    {.name = "orchard",
     .title = "Orchard",
     .indoor = false,
     .ground = 1100,
     .props = {"apple_crate", "orchard_ladder", "orchard_barrow", "scarecrow", "basket", "bush",
               "pumpkins", "watering_can"},
     .paint = assetgen::paintOrchard,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = false,
     // The near tree's long bough, the far tree's bough, the dry-stone wall.
     .shelves = {{764, 290, 600}, {896, 710, 1000}, {1180, 410, 1070}},
     .difficulty = Difficulty::Medium},
    {.name = "fire station",
     .title = "Fire station",
     .indoor = true,
     .ground = 1500,
     .props = {"fire_hose", "fire_helmet", "fire_boots", "extinguisher", "traffic_cone", "box"},
     .paint = assetgen::paintFireStation,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = true,
     // The lockers' tops, the engine's cab roof, the engine's body.
     .shelves = {{620, 690, 1050}, {900, 110, 410}, {1020, 400, 960}},
     .difficulty = Difficulty::Hard},
    {.name = "ice rink",
     .title = "Ice rink",
     .indoor = false,
     .ground = 1240,
     .props = {"rink_snowman", "wooden_sled", "rink_skates", "rink_fir", "bench", "lantern"},
     .paint = assetgen::paintIceRink,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = false,
     // The warming hut's snowy roof and its hatch, the bank of snow.
     .shelves = {{782, 40, 420}, {1000, 70, 390}, {1132, 700, 1050}},
     .difficulty = Difficulty::Hard},
    {.name = "observatory",
     .title = "Observatory",
     .indoor = true,
     .ground = 1400,
     .props = {"orrery", "chart_rolls", "tripod_scope", "star_lamp", "globe", "books"},
     .paint = assetgen::paintObservatory,
     .light = &kObservatoryNight,
     .hue = 0.0f,
     .mirrored = false,
     // The gallery either side of the telescope, the desk, the chart cabinet.
     .shelves = {{900, 20, 345}, {900, 735, 1060}, {1230, 40, 420}, {1190, 660, 1040}},
     .difficulty = Difficulty::Hard},
    {.name = "train carriage",
     .title = "Train carriage",
     .indoor = true,
     .ground = 1380,
     .props = {"carriage_suitcase", "lobby_hatbox", "tea_trolley", "carpet_bag", "basket",
               "cushion"},
     .paint = assetgen::paintTrainCarriage,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = false,
     // The luggage rack, the two seats, the table under the window.
     .shelves = {{560, 20, 1060}, {1170, 40, 470}, {1170, 610, 1040}, {1070, 470, 610}},
     .difficulty = Difficulty::Hard},
    {.name = "pottery",
     .title = "Pottery workshop",
     .indoor = true,
     .ground = 1420,
     .props = {"glazed_vase", "market_amphora", "potters_wheel", "clay_sack", "clay_pot_stack",
               "jar"},
     .paint = assetgen::paintPotteryWorkshop,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = true,
     // The kiln's top, two drying racks, the wedging table.
     .shelves = {{880, 50, 320}, {640, 630, 1030}, {880, 630, 1030}, {1180, 450, 610}},
     .difficulty = Difficulty::Hard},
    {.name = "lily pond",
     .title = "Lily pond",
     .indoor = false,
     .ground = 1290,
     .props = {"pond_reeds", "lotus_flower", "frog_statue", "stone_lantern", "rock", "bush",
               "flower_pot", "paper_lantern"},
     .paint = assetgen::paintLilyPond,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = false,
     // The bridge's crown, the willow's bough, the boulder in the shallows.
     .shelves = {{880, 360, 720}, {720, 800, 980}, {1162, 60, 280}},
     .difficulty = Difficulty::Hard},
    {.name = "theatre",
     .title = "Theatre stage",
     .indoor = true,
     .ground = 1390,
     .props = {"costume_trunk", "stage_spotlight", "prop_throne", "folding_screen",
               "cardboard_tree", "box", "bouquet", "hat_box"},
     .paint = assetgen::paintTheatreStage,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = false,
     // The two boxes, the rostrum.
     .shelves = {{700, 20, 230}, {700, 850, 1060}, {1180, 370, 710}},
     .difficulty = Difficulty::Hard},
    {.name = "hotel lobby",
     .title = "Hotel lobby",
     .indoor = true,
     .ground = 1400,
     .props = {"luggage_cart", "lobby_palm", "umbrella_stand", "carriage_suitcase", "armchair",
               "floor_lamp", "lobby_hatbox", "bouquet"},
     .paint = assetgen::paintHotelLobby,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = true,
     // The mezzanine, the stairs' landing, the reception desk.
     .shelves = {{600, 700, 1060}, {860, 300, 650}, {1150, 630, 1050}},
     .difficulty = Difficulty::Hard},
    {.name = "night carnival",
     .title = "Night carnival",
     .indoor = false,
     .ground = 1300,
     .props = {"popcorn_cart", "balloon_bunch", "teddy_prize", "ring_toss", "lantern", "barrel"},
     .paint = assetgen::paintNightCarnival,
     .light = &kCarnivalNight,
     .hue = 0.0f,
     .mirrored = false,
     // The carousel's deck, the booth's board and its counter.
     .shelves = {{1180, 60, 560}, {800, 670, 1010}, {1100, 640, 1050}},
     .difficulty = Difficulty::Hard},
    {.name = "garage",
     .title = "Garage workshop",
     .indoor = true,
     .ground = 1450,
     .props = {"tyre_stack", "tool_chest", "oil_drum", "jerrycan", "box", "crate"},
     .paint = assetgen::paintGarageWorkshop,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = true,
     // The shelf of tins, the workbench, the car's roof and bonnet.
     .shelves = {{620, 630, 1050}, {1120, 630, 1060}, {1060, 150, 420}, {1196, 500, 630}},
     .difficulty = Difficulty::Hard},
    {.name = "mountain cabin",
     .title = "Mountain cabin",
     .indoor = true,
     .ground = 1350,
     .props = {"firewood_stack", "rocking_chair", "quilt_chest", "woolly_blankets", "kettle",
               "lantern"},
     .paint = assetgen::paintMountainCabin,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = false,
     // The mantel, the windowsill, the two bunks.
     .shelves = {{820, 320, 760}, {854, 50, 300}, {900, 800, 1050}, {1200, 800, 1050}},
     .difficulty = Difficulty::Hard},
    {.name = "desert market",
     .title = "Desert market",
     .indoor = false,
     .ground = 1250,
     .props = {"spice_sacks", "rug_rolls", "brass_teapot", "fabric_bolts", "market_amphora",
               "basket"},
     .paint = assetgen::paintDesertMarket,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = true,
     // The house's roof, the stall's counter, the mud bench.
     .shelves = {{640, 620, 1060}, {1050, 30, 490}, {1150, 630, 1050}},
     .difficulty = Difficulty::Hard},
    {.name = "tea house",
     .title = "Tea house",
     .indoor = true,
     .ground = 1420,
     .props = {"tea_set", "bonsai", "paper_lantern", "cushion_stack", "tea_table",
               "folding_screen"},
     .paint = assetgen::paintTeaHouse,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = false,
     // The round window's sill, the alcove's shelves and base, the platform.
     .shelves =
         {{900, 60, 420}, {760, 760, 1000}, {620, 900, 1060}, {1000, 700, 1060}, {1236, 30, 670}},
     .difficulty = Difficulty::Hard},
    {.name = "playground",
     .title = "Playground",
     .indoor = false,
     .ground = 1150,
     .props = {"tricycle", "sand_bucket", "spring_rider", "play_tunnel", "beach_ball", "bench"},
     .paint = assetgen::paintPlayground,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = true,
     // The swings' bar, the slide tower's two decks, the sandpit's board.
     .shelves = {{640, 90, 450}, {760, 700, 900}, {1020, 700, 1050}, {1250, 480, 880}},
     .difficulty = Difficulty::Hard},
    {.name = "lantern festival",
     .title = "Lantern festival",
     .indoor = false,
     .ground = 1200,
     .props = {"lantern_post", "festival_drum", "lantern_cart", "paper_lantern", "lantern",
               "crate"},
     .paint = assetgen::paintLanternFestival,
     .light = &kLanternNight,
     .hue = 0.0f,
     .mirrored = false,
     // The pavilion's beam and balcony, the embankment.
     .shelves = {{700, 70, 430}, {940, 30, 470}, {1060, 600, 1060}},
     .difficulty = Difficulty::Hard},
    {.name = "clock tower",
     .title = "Clock tower",
     .indoor = true,
     .ground = 1380,
     .props = {"brass_cog", "oil_can", "hand_bell", "hourglass", "tool_chest", "crate"},
     .paint = assetgen::paintClockTower,
     .light = &kDaylight,
     .hue = 0.0f,
     .mirrored = true,
     // The two beams, the stair's landing, the mechanism's housing.
     .shelves = {{1000, 20, 420}, {1000, 660, 1060}, {700, 20, 190}, {1180, 395, 685}},
     .difficulty = Difficulty::Hard},
};

inline constexpr int kThemeCount = static_cast<int>(std::size(kThemes));
// Each stage is its own place.
inline constexpr int kStageCount = kThemeCount;

// The place stage `stage` (1 to kStageCount) is set in.
constexpr const Theme& stageTheme(int stage) {
    return kThemes[static_cast<size_t>((stage - 1 + kStageCount) % kStageCount)];
}

}  // namespace content
