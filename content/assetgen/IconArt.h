#pragma once

// The app's icons for a phone's home screen: a cat on a warm plate, at the
// sizes the web page's manifest and iOS ask for, and a maskable one whose cat
// stays inside the circle any launcher's mask keeps.

#include <vector>

#include "content/assetgen/UiArt.h"

namespace content::assetgen {

std::vector<ArtPiece> iconArt();

}  // namespace content::assetgen
