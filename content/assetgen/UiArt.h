#pragma once

// The pictures under "UI/": buttons, the question bar and slots, the album's
// card frame and enlarged panel, screen and stage backgrounds, particle sprites
// and the props that stages place over their cats.

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace content::assetgen {

struct ArtPiece {
    std::string path;  // logical path, e.g. "UI/button"
    int width;
    int height;
    std::function<void(cairo_t*)> draw;
};

std::vector<ArtPiece> uiArt();

}  // namespace content::assetgen
