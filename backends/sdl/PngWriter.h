#pragma once

#include <filesystem>
#include <string>

#include "backends/sdl/SdlHandles.h"

namespace sdl {

// Writes `surface` to `file` as an RGBA PNG, with libpng, which reads the game's pictures too.
// The picture is encoded in memory first and then written as platform::AtomicFile writes: a
// reader never sees half a picture, and a device in the file's place (/dev/null) is written,
// never replaced or removed. False, with `error` set, if it cannot.
bool writePng(SDL_Surface& surface, const std::filesystem::path& file, std::string& error);

}  // namespace sdl
