/*
 * Finds a TrueType font on disk and turns texts into SDL textures in two stages. A text is first
 * rendered to a surface, which needs no renderer, and becomes a texture in the first `get` made
 * while a renderer is set. Both stages share one map entry keyed by text, pixel size and wrapping
 * width, so `get` picks up what `prepare` made when all three match. `endFrame` advances the frame
 * count by which those entries age, while opened fonts stay for the cache's whole life.
 */
#include "backends/sdl/Fonts.h"

#include <algorithm>
#include <vector>

namespace sdl {

const char* const kSystemFontRoot = "/usr/share/fonts";
const char* const kFontPackage = "fonts-dejavu-core";

namespace {

// Counted in calls of `endFrame`, not in time: 300 frames last 5 seconds at 60 frames a second.
constexpr long kKeepFrames = 300;

bool isTrueType(const std::filesystem::path& p) {
    std::string ext = p.extension().string();
    // The lambda takes unsigned char because std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".ttf";
}

// Measures each run between blanks and line breaks by itself. A word that cannot be measured
// counts as 0, as does a text of blanks alone.
int widestWord(TTF_Font* font, const std::string& text) {
    int widest = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find_first_of(" \t\n", at);
        if (end == std::string::npos) {
            end = text.size();
        }
        if (end > at) {
            int w = 0;
            if (TTF_SizeUTF8(font, text.substr(at, end - at).c_str(), &w, nullptr) == 0) {
                widest = std::max(widest, w);
            }
        }
        at = end + 1;
    }
    return widest;
}

}  // namespace

std::optional<std::filesystem::path> findFont(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> fonts;
    std::error_code ec;
    auto options = std::filesystem::directory_options::skip_permission_denied;
    // Errors land in `ec` rather than being thrown: a root that cannot be opened yields no fonts,
    // and a failed step ends the walk with what was found so far.
    for (auto it = std::filesystem::recursive_directory_iterator(root, options, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && isTrueType(it->path())) {
            fonts.push_back(it->path());
        }
    }
    if (fonts.empty()) {
        return std::nullopt;
    }
    // Directory order is unspecified, so sorting is what makes the same folder give the same font
    // each time.
    std::sort(fonts.begin(), fonts.end());
    for (const char* preferred : {"DejaVuSans-Bold.ttf", "DejaVuSans.ttf"}) {
        for (const auto& f : fonts) {
            if (f.filename() == preferred) {
                return f;
            }
        }
    }
    return fonts.front();
}

TTF_Font* TextCache::font(int pixelSize) {
    if (auto it = fonts_.find(pixelSize); it != fonts_.end()) {
        return it->second.get();
    }
    if (!ttf_.ok) {
        return nullptr;
    }
    SdlPtr<TTF_Font> f(TTF_OpenFont(font_.c_str(), pixelSize));
    if (f) {
        TTF_SetFontWrappedAlign(f.get(), TTF_WRAPPED_ALIGN_CENTER);
    } else {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "cannot open font %s at %d px: %s",
                     font_.c_str(), pixelSize, TTF_GetError());
    }
    // A font that failed to open is stored as null too, so each size is tried, and its error
    // logged, only once.
    return fonts_.emplace(pixelSize, std::move(f)).first->second.get();
}

TextCache::Entry* TextCache::rendered(const std::string& text, int pixelSize, int wrapWidth) {
    if (text.empty() || pixelSize <= 0) {
        return nullptr;
    }
    // Negative widths are folded into 0, so they share the entry of the unwrapped text.
    auto key = std::make_tuple(text, pixelSize, std::max(0, wrapWidth));
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    Entry e;
    e.lastUsed = frame_;
    if (TTF_Font* f = font(pixelSize)) {
        int wrap = std::get<2>(key);
        if (wrap > 0) {
            // Lines break between words only: a word wider than the box overhangs it.
            wrap = std::max(wrap, widestWord(f, text));
        }
        e.rendered.reset(TTF_RenderUTF8_Blended_Wrapped(
            f, text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrap)));
        if (e.rendered) {
            e.width = e.rendered->w;
            e.height = e.rendered->h;
        }
    }
    // Stored even when rendering failed, so the failure is not repeated every frame. Map nodes do
    // not move, so the pointer stays valid until `endFrame` erases the entry.
    return &texts_.emplace(std::move(key), std::move(e)).first->second;
}

const TextCache::Entry* TextCache::get(const std::string& text, int pixelSize, int wrapWidth) {
    Entry* e = rendered(text, pixelSize, wrapWidth);
    if (e == nullptr || renderer_ == nullptr) {
        return nullptr;
    }
    if (e->rendered) {
        // Tried once: a text whose texture cannot be made stays undrawn.
        e->texture.reset(SDL_CreateTextureFromSurface(renderer_, e->rendered.get()));
        e->rendered.reset();
    }
    return e->texture ? e : nullptr;
}

void TextCache::prepare(const std::string& text, int pixelSize, int wrapWidth) {
    (void)rendered(text, pixelSize, wrapWidth);
}

void TextCache::endFrame() {
    ++frame_;
    // Sweeping only every 60th frame means an entry goes 301 to 360 frames after its last use: one
    // last used in frame 10 survives the sweep at 300 and goes at 360.
    if (frame_ % 60 != 0) {
        return;
    }
    std::erase_if(texts_,
                  [&](const auto& kv) { return frame_ - kv.second.lastUsed > kKeepFrames; });
}

}  // namespace sdl
