#pragma once

#include <filesystem>
#include <string>

#include "backends/sdl/SdlHandles.h"

namespace sdl {

// Writes `surface` to `file` as an RGBA PNG, with libpng, which reads the
// game's pictures too; false, with `error` set, if it cannot.
bool writePng(SDL_Surface& surface, const std::filesystem::path& file, std::string& error);

}  // namespace sdl
