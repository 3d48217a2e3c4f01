#pragma once

// Alpha masks of the pictures, for measuring how much of a cat the props cover.

#include <cairo.h>

#include <filesystem>

#include "content/Cover.h"

namespace content::assetgen {

// The alpha of an ARGB image surface.
Mask maskOf(cairo_surface_t* surface);
// The alpha of a PNG file; the message names the file when it cannot be read.
Mask maskOfPng(const std::filesystem::path& file);
// Cat `id`'s picture and prop `index`'s, drawn small.
Mask catMask(int id, int size);
Mask propMask(int index, double scale);
// Where cat `id`'s face is in its picture.
Face catFace(int id);

}  // namespace content::assetgen
