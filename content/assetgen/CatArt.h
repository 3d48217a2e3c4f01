#pragma once

// The cat pictures: every cat id has its own look, made of a pose, a coat
// pattern and an accessory (together unique per id) and colours, eyes, ears,
// tail and expression drawn from a generator seeded by the id.

#include <cairo.h>

#include "content/assetgen/Canvas.h"

namespace content::assetgen {

inline constexpr int kCatCount = 521;
inline constexpr int kCatPictureSize = 320;

struct Pattern;
enum class Pose { Sitting, Waving, Loaf, Lying, Stretching, Peeking, Curled };
enum class Accessory {
    None,
    CollarBell,
    Bow,
    PartyHat,
    Beanie,
    Scarf,
    Glasses,
    Flower,
    BowTie,
    Crown,
    Bandana
};
enum class EarShape { Pointy, Round, Folded, Big, Tufted };
enum class TailShape { Long, Curled, Fluffy, Bob };
enum class EyeStyle { Round, Happy, Wink, Sleepy, Sparkle };
enum class Mouth { Omega, Open, Blep, Smile };
enum class Container { Box, Basket, Mug, Bag };

inline constexpr int kPoseCount = 7;
inline constexpr int kAccessoryCount = 11;

struct CatLook {
    int id = 0;
    const Pattern* pattern = nullptr;  // a row of kPatterns
    Pose pose = Pose::Sitting;
    Accessory accessory = Accessory::None;
    EarShape ears = EarShape::Pointy;
    TailShape tail = TailShape::Long;
    EyeStyle eyes = EyeStyle::Round;
    Mouth mouth = Mouth::Omega;
    Container container = Container::Box;
    Color coat;    // main fur colour (the base of every pattern but calico and bicolour)
    Color second;  // stripes, spots, patches or points
    Color third;   // calico's dark patches
    Color white;
    Color eyeLeft;
    Color eyeRight;
    Color trim;        // accessory colour
    Color trimAccent;  // its second colour
    Color boxColor;
    double headTilt = 0;  // radians
    double earTilt = 0;
    double chubby = 0;  // 0..1, rounder cheeks
    bool whiteTailTip = false;
    uint64_t seed = 0;  // for pattern placement
};

// The look of cat `id` (0 to kCatCount - 1).
CatLook catLook(int id);

// Where the head sits in the 100-unit square of the picture, and its scale
// (1: 24 units half width).
struct CatHead {
    double x = 50, y = 40, k = 1;
};
CatHead catHead(const CatLook& look);

// Draws the cat into the square [0, size] of `cr`, on what is already there.
void drawCat(cairo_t* cr, const CatLook& look, double size);

// The cat's picture: `size` pixels square on a transparent background.
Picture renderCat(int id, int size = kCatPictureSize);

// The side of the pictures an unfound cat shows instead: enough for the enlarged card, whose
// flat shape loses nothing to scaling but a soft edge.
inline constexpr int kCatSilhouetteSize = 240;

// The cat's outline filled flat white, without its accessory: no eyes, marks or hat give it
// away. The album tints it with the unfound card's colour.
Picture renderSilhouette(int id, int size = kCatSilhouetteSize);

}  // namespace content::assetgen
