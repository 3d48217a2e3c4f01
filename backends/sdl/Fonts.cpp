/*
 * Finds a font file and keeps texts drawn with it ready for the screen. A text passes through two
 * stages: rendered() wraps it and draws it to a surface, which needs no renderer, and get() turns
 * that surface into a texture once a renderer is set. Both stages share one entry per text, size,
 * width and style. endFrame() must run once a frame, since its count is the clock by which unused
 * entries age.
 */
#include "backends/sdl/Fonts.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/TextWrap.h"

namespace sdl {

const char* const kSystemFontRoot = "/usr/share/fonts";
const char* const kFontPackage = "fonts-dejavu-core";

namespace {

constexpr long kKeepFrames = 300;

// Ignores case, so "A.TTF" passes. The unsigned char matters because tolower is undefined for
// negative values.
bool isTrueType(const std::filesystem::path& p) {
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".ttf";
}

}  // namespace

std::optional<std::filesystem::path> findFont(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> fonts;
    std::error_code ec;
    auto options = std::filesystem::directory_options::skip_permission_denied;
    // A root that cannot be opened sets ec and yields no fonts; a walk that breaks off later still
    // leaves those found so far.
    for (auto it = std::filesystem::recursive_directory_iterator(root, options, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && isTrueType(it->path())) {
            fonts.push_back(it->path());
        }
    }
    if (fonts.empty()) {
        return std::nullopt;
    }
    // Directory order is unspecified; sorting makes the choice the same on each run.
    std::sort(fonts.begin(), fonts.end());
    // Names are the outer loop, so a bold font anywhere beats a regular one earlier in the list.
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
    if (!f) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "cannot open font %s at %d px: %s",
                     font_.c_str(), pixelSize, TTF_GetError());
    }
    // A font that failed to open is stored as null, so the error is logged once per size and not
    // at every text.
    return fonts_.emplace(pixelSize, std::move(f)).first->second.get();
}

TextCache::Entry* TextCache::rendered(const std::string& text, int pixelSize, int wrapWidth,
                                      Style style) {
    if (text.empty() || pixelSize <= 0) {
        return nullptr;
    }
    // Negative widths become 0, so -5 and 0 share one entry.
    auto key =
        std::make_tuple(text, pixelSize, std::max(0, wrapWidth), style.align, style.ellipsis);
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    Entry e;
    e.lastUsed = frame_;
    if (TTF_Font* f = font(pixelSize)) {
        // Broken here, as every host breaks its texts, then drawn line by line.
        auto measure = [f](std::string_view run) {
            int w = 0;
            return TTF_SizeUTF8(f, std::string(run).c_str(), &w, nullptr) == 0
                       ? static_cast<float>(w)
                       : 0.0f;
        };
        std::string lines;
        for (const std::string& line : platform::wrapText(
                 text, static_cast<float>(std::get<2>(key)), style.ellipsis, measure)) {
            // An empty line becomes a space, which keeps its height. It also means that lines is
            // empty only before the first line, so the separator test holds.
            lines += (lines.empty() ? "" : "\n") + (line.empty() ? std::string(" ") : line);
        }
        // Set before each rendering, because the font is shared by all texts of its size.
        TTF_SetFontWrappedAlign(f, style.align == platform::TextAlign::Left ? TTF_WRAPPED_ALIGN_LEFT
                                   : style.align == platform::TextAlign::Right
                                       ? TTF_WRAPPED_ALIGN_RIGHT
                                       : TTF_WRAPPED_ALIGN_CENTER);
        // Width 0 makes SDL_ttf break only at the line breaks placed above.
        e.rendered.reset(
            TTF_RenderUTF8_Blended_Wrapped(f, lines.c_str(), SDL_Color{255, 255, 255, 255}, 0));
        if (e.rendered) {
            e.width = e.rendered->w;
            e.height = e.rendered->h;
        }
    }
    // Stored even if rendering failed, so the failure is not retried at each call. Map entries do
    // not move, so the pointer holds until endFrame() drops the entry.
    return &texts_.emplace(std::move(key), std::move(e)).first->second;
}

const TextCache::Entry* TextCache::get(const std::string& text, int pixelSize, int wrapWidth,
                                       Style style) {
    Entry* e = rendered(text, pixelSize, wrapWidth, style);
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

void TextCache::prepare(const std::string& text, int pixelSize, int wrapWidth, Style style) {
    (void)rendered(text, pixelSize, wrapWidth, style);
}

void TextCache::endFrame() {
    ++frame_;
    if (frame_ % 60 != 0) {
        return;
    }
    // Sweeping every 60 frames with a limit of 300 drops an entry 301 to 360 frames after its last
    // use.
    std::erase_if(texts_,
                  [&](const auto& kv) { return frame_ - kv.second.lastUsed > kKeepFrames; });
}

}  // namespace sdl
