/*
 * Encodes an SDL surface as PNG bytes and passes them to AtomicFile. A surface in another pixel
 * layout goes through a converted copy, held until the function returns. SDL, libpng and
 * AtomicFile report failure differently; here each ends as text in `error` and a false result.
 */
#include "backends/sdl/PngWriter.h"

#include <png.h>

#include "platform/AtomicFile.h"

namespace sdl {

bool writePng(SDL_Surface& surface, const std::filesystem::path& file, std::string& error) {
    SdlPtr<SDL_Surface> converted;
    SDL_Surface* rgba = &surface;
    // RGBA32 means bytes in the order R, G, B, A on any machine, as PNG_FORMAT_RGBA expects.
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
    // libpng's own file writer removes the file when a write fails, whatever it was.
    std::string bytes;
    png_alloc_size_t size = 0;
    // This call only measures; the next one fills the buffer and sets `size` to the bytes written.
    int ok = png_image_write_get_memory_size(image, size, 0, rgba->pixels, rgba->pitch, nullptr);
    if (ok != 0) {
        bytes.resize(size);
        ok = png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba->pixels, rgba->pitch,
                                       nullptr);
        bytes.resize(size);
    }
    if (SDL_MUSTLOCK(rgba)) {
        SDL_UnlockSurface(rgba);
    }
    if (ok == 0) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    error = platform::AtomicFile::write(file, bytes, {});
    return error.empty();
}

}  // namespace sdl
