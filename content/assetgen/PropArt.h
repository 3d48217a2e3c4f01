#pragma once

#include <cairo.h>

#include "content/assetgen/Props.h"

namespace content::assetgen {

// Draws prop `index` of kProps into its width x height picture.
void drawProp(cairo_t* cr, int index);

}  // namespace content::assetgen
