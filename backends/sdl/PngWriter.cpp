/*
 * Saves an SDL surface as a PNG through libpng's simplified API, converting a copy first when its
 * pixels are laid out differently.
 */
#include "backends/sdl/PngWriter.h"

#include <png.h>

namespace sdl {

bool writePng(SDL_Surface& surface, const std::filesystem::path& file, std::string& error) {
    SdlPtr<SDL_Surface> converted;
    SDL_Surface* rgba = &surface;
    // RGBA32 names the byte order R, G, B, A on any endianness, which is how PNG_FORMAT_RGBA reads
    // memory.
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
        if (!converted) {
            error = SDL_GetError();
            return false;
        }
        rgba = converted.get();
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(rgba->w);
    image.height = static_cast<png_uint_32>(rgba->h);
    image.format = PNG_FORMAT_RGBA;
    if (SDL_MUSTLOCK(rgba)) {
        SDL_LockSurface(rgba);
    }
    // The stride counts components, which equals SDL's pitch in bytes because each is one byte.
    int ok = png_image_write_to_file(&image, file.c_str(), 0, rgba->pixels, rgba->pitch, nullptr);
    if (SDL_MUSTLOCK(rgba)) {
        SDL_UnlockSurface(rgba);
    }
    if (ok == 0) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

}  // namespace sdl
