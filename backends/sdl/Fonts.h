#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "backends/sdl/SdlHandles.h"

namespace sdl {

// Where Debian keeps its fonts, and the package whose font the game prefers.
extern const char* const kSystemFontRoot;
extern const char* const kFontPackage;

// The font for the game's texts under `root`: DejaVu Sans Bold where it is,
// else DejaVu Sans, else the first TrueType font in path order. None when the
// folder holds no TrueType font at all.
std::optional<std::filesystem::path> findFont(const std::filesystem::path& root);

// Texts rendered once into white textures (tinted when drawn), by text, pixel
// size and wrapping width. Entries unused for a while are let go.
class TextCache {
  public:
    struct Entry {
        SdlPtr<SDL_Texture> texture;
        int width = 0;
        int height = 0;
        long lastUsed = 0;
    };

    TextCache(SDL_Renderer* renderer, std::filesystem::path font)
        : renderer_(renderer), font_(std::move(font)) {}

    // Lines centred on each other, wrapped at `wrapWidth` pixels (0: only at
    // line breaks). Null for an empty text or one that cannot be rendered.
    const Entry* get(const std::string& text, int pixelSize, int wrapWidth);
    // Lets go of what went unused for a few seconds.
    void endFrame();
    size_t size() const { return texts_.size(); }

  private:
    // SDL2_ttf counts its users; this cache is one for as long as its fonts are open.
    struct TtfUser {
        TtfUser() { ok = TTF_Init() == 0; }
        TtfUser(const TtfUser&) = delete;
        TtfUser& operator=(const TtfUser&) = delete;
        ~TtfUser() {
            if (ok) {
                TTF_Quit();
            }
        }
        bool ok = false;
    };

    TTF_Font* font(int pixelSize);

    TtfUser ttf_;
    SDL_Renderer* renderer_;
    std::filesystem::path font_;
    std::map<int, SdlPtr<TTF_Font>> fonts_;  // null: the file would not open
    std::map<std::tuple<std::string, int, int>, Entry> texts_;
    long frame_ = 0;
};

}  // namespace sdl
