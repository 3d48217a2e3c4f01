#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "backends/sdl/SdlHandles.h"
#include "platform/Ui.h"

namespace sdl {

// Where Debian keeps its fonts, and the package whose font the game prefers.
extern const char* const kSystemFontRoot;
extern const char* const kFontPackage;

// The font for the game's texts under `root`: DejaVu Sans Bold where it is,
// else DejaVu Sans, else the first TrueType font in path order. None when the
// folder holds no TrueType font at all.
std::optional<std::filesystem::path> findFont(const std::filesystem::path& root);

// How a text's lines stand against each other, and whether a word wider than
// the wrapping width is cut with an ellipsis (see platform::wrapText).
struct TextStyle {
    platform::TextAlign align = platform::TextAlign::Center;
    bool ellipsis = false;
};

// Texts rendered once into white textures (tinted when drawn), by text, pixel
// size and wrapping width. Entries unused for a while are let go.
//
// Without a renderer yet, texts can be rendered ahead (`prepare`) and become
// textures once there is one; the cache is used by one thread at a time.
class TextCache {
  public:
    struct Entry {
        SdlPtr<SDL_Texture> texture;
        SdlPtr<SDL_Surface> rendered;  // until there is a renderer to make it a texture
        int width = 0;
        int height = 0;
        long lastUsed = 0;
    };

    using Style = TextStyle;

    TextCache(SDL_Renderer* renderer, std::filesystem::path font)
        : renderer_(renderer), font_(std::move(font)) {}

    void setRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }

    // Lines aligned on each other as `style` says, wrapped at `wrapWidth`
    // pixels (0: only at line breaks). Null for an empty text, one that cannot
    // be rendered, or while there is no renderer.
    const Entry* get(const std::string& text, int pixelSize, int wrapWidth, Style style = {});
    // Renders a text as `get` would, for a renderer still to come.
    void prepare(const std::string& text, int pixelSize, int wrapWidth, Style style = {});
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
    // The entry of a text, rendered on first use; null for an empty text.
    Entry* rendered(const std::string& text, int pixelSize, int wrapWidth, Style style);

    TtfUser ttf_;
    SDL_Renderer* renderer_;
    std::filesystem::path font_;
    std::map<int, SdlPtr<TTF_Font>> fonts_;  // null: the file would not open
    std::map<std::tuple<std::string, int, int, platform::TextAlign, bool>, Entry> texts_;
    long frame_ = 0;
};

}  // namespace sdl
