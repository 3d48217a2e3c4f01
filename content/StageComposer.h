#pragma once

// Lays out one stage: where each listed cat hides and how big it is, and the
// props behind and in front of the cats. Deterministic per stage.
// Coordinates are the canvas's: 1080 x 1920 units, origin at the centre, y up.

#include <cstdint>
#include <string>
#include <vector>

#include "content/StageLayout.h"

namespace content {

struct PlacedCat {
    int32_t id = 0;
    float x = 0, y = 0;  // centre
    float scale = 1;     // of the kCatSize square
    float rotation = 0;  // degrees, counterclockwise
    Tint tint;
    float covered = 0;      // as the composer measured it
    float faceVisible = 1;  // likewise
    bool blended = false;   // its coat takes the colour of what it sits on
    bool cut = false;       // it sits low, cut by the picture's bottom edge
    bool side = false;      // it reaches past the picture's left or right edge
    bool peeking = false;   // behind or inside an opening: leaves, cloth, a box
    bool matched = false;   // it sits where the picture is nearest its coat's colour
    // It peeks from one of the painted scene's own openings (a window, a tree's
    // crown): drawn before the stage's front picture, which stands over it.
    bool inOpening = false;
};

struct PlacedProp {
    int prop = 0;  // index into the prop table
    float x = 0, y = 0, w = 0, h = 0;
    Tint tint;
};

struct Composition {
    StageLook look;
    float hardness = 0;           // 0 to 1, from the stage's row: smaller cats, more covered
    std::vector<PlacedCat> cats;  // in drawing order, the far ones first
    // The cats in the scene's openings come first; the stage's front picture
    // ("UI/stage_front_N") is drawn after them and before the rest.
    std::vector<PlacedProp> behind;
    std::vector<PlacedProp> front;
    // Standing on the floor in the wings past the picture's left and right
    // edges, far ones first: no cat stands there, and a phone never shows them.
    std::vector<PlacedProp> wingLeft;
    std::vector<PlacedProp> wingRight;
};

// The side of a cat's square at scale 1; a found cat keeps it at its slot.
inline constexpr float kCatSize = 190;

// `ids`: the stage's distinct cat ids. Throws when the stage cannot hold them all.
Composition composeStage(int32_t stage, const std::vector<int32_t>& ids);

}  // namespace content
