/*
 * Answers lookups of pictures, sounds and scene files by turning a logical path into a file path
 * under the assets root. A picture or sound lookup tries its cache first, then the index if there
 * is one, else the disk, and stores whatever came out. Both picture routes pass the same size
 * check before a sprite is handed out, and only the disk route can go on to decode pixels. A null
 * answer is cached like a found one, so a file that appears later is not noticed by the same
 * object.
 */
#include "platform/Resources.h"

#ifdef WH_WITH_PNG
#include <png.h>
#endif

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>
#include <tuple>

namespace platform {
namespace {

// "Image/cat/12" gives "12"; a path without a slash comes back whole, and one that ends in a slash
// gives an empty name.
std::string lastSegment(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Width and height from a PNG's header chunk; zeros when the file is not a PNG.
std::pair<int, int> pngSize(const std::filesystem::path& file) {
    // The 24 bytes are the 8-byte signature, the first chunk's length and type at 4 bytes each,
    // then the width at offset 16 and the height at 20. A file that does not open or is shorter
    // fails the read and gives zeros.
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> h{};
    if (!in.read(reinterpret_cast<char*>(h.data()), h.size())) {
        return {0, 0};
    }
    static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P',  'N',  'G',
                                                             '\r', '\n', 0x1a, '\n'};
    for (size_t i = 0; i < kSignature.size(); ++i) {
        if (h[i] != kSignature[i]) {
            return {0, 0};
        }
    }
    // A size past what an int holds stays past every bound instead of turning negative.
    auto be32 = [&](size_t at) {
        // Big-endian: the bytes 0, 0, 1, 44 give 300. Each byte is widened to 32 unsigned bits
        // before its shift, so a high top byte cannot run into a sign bit.
        const uint32_t v = (uint32_t{h[at]} << 24) | (uint32_t{h[at + 1]} << 16) |
                           (uint32_t{h[at + 2]} << 8) | uint32_t{h[at + 3]};
        return static_cast<int>(std::min<uint32_t>(v, std::numeric_limits<int>::max()));
    };
    return {be32(16), be32(20)};
}

}  // namespace

std::string pictureSizeProblem(int64_t width, int64_t height) {
    // The sides go first, which also bounds the product below. A picture of 8192 x 2048 has
    // exactly 16777216 pixels and passes; 8192 x 2049 is refused by the second test. Zero passes
    // both, so a size of zeros from pngSize() is not refused here.
    if (width > kMaxPictureSide || height > kMaxPictureSide) {
        return std::to_string(width) + " x " + std::to_string(height) + " pixels, past the " +
               std::to_string(kMaxPictureSide) + " on a side that the game loads";
    }
    if (width * height > kMaxPicturePixels) {
        return std::to_string(width) + " x " + std::to_string(height) + " pixels, more than the " +
               std::to_string(kMaxPicturePixels) + " that the game loads";
    }
    return {};
}

void AssetIndex::add(std::string relativePath, Entry entry) {
    // A path added twice keeps the later entry.
    files_.insert_or_assign(std::move(relativePath), entry);
}

const AssetIndex::Entry* AssetIndex::find(std::string_view relativePath) const {
    // The map's transparent comparison takes the string_view as it is. The pointer returned stays
    // valid while other paths are added, since map nodes do not move.
    auto it = files_.find(relativePath);
    return it == files_.end() ? nullptr : &it->second;
}

#ifdef WH_WITH_PNG
// Opening reads only the header, so the size can be refused before the pixel buffer is allocated.
// `sprite` is written after the last step that can fail; a false answer leaves it as it was.
bool decodePng(const std::filesystem::path& file, Sprite& sprite) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) {
        return false;
    }
    if (!pictureSizeProblem(image.width, image.height).empty()) {
        png_image_free(&image);
        return false;
    }
    // Must be set before PNG_IMAGE_SIZE, which works from it. With four bytes a pixel, 100 x 50
    // needs 20000 bytes; libpng converts other kinds of PNG to this layout.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return false;
    }
    sprite.width = static_cast<int>(image.width);
    sprite.height = static_cast<int>(image.height);
    sprite.pixels = std::move(pixels);
    return true;
}
#else
bool decodePng(const std::filesystem::path&, Sprite&) {
    return false;
}
#endif

std::shared_ptr<const Sprite> Resources::loadSprite(std::string_view logicalPath) {
    // A stored null counts as a hit, which is what keeps a missing picture from being reported
    // twice.
    if (auto it = sprites_.find(logicalPath); it != sprites_.end()) {
        return it->second;
    }
    std::shared_ptr<const Sprite> sprite;
    std::string relative = std::string(logicalPath) + ".png";
    std::filesystem::path file = root_ / relative;
    // Said once: the answer is cached, so the path is never looked up again.
    auto absent = [&](const std::string& why) {
        if (log_ != nullptr) {
            log_->warning("picture \"" + std::string(logicalPath) + "\" " + why +
                          "; it draws as nothing");
        }
    };
    auto sized = [&](int width, int height) {
        const std::string problem = pictureSizeProblem(width, height);
        if (!problem.empty()) {
            absent("(" + file.string() + ") is " + problem);
        }
        return problem.empty();
    };
    if (index_ != nullptr) {
        // The index is keyed by the path with its extension. Its size is taken as given and the
        // file itself is not opened, so the pixels stay empty whatever decode_ says.
        if (const AssetIndex::Entry* e = index_->find(relative)) {
            if (sized(e->width, e->height)) {
                auto s = std::make_shared<Sprite>();
                s->name = lastSegment(logicalPath);
                s->logicalPath = std::string(logicalPath);
                s->file = file;
                s->width = e->width;
                s->height = e->height;
                sprite = std::move(s);
            }
        } else {
            absent("is not among the assets (no " + relative + ")");
        }
        sprites_.emplace(std::string(logicalPath), sprite);
        return sprite;
    }
    std::error_code ec;
    // The error_code overload makes a file system error read as an absent file instead of
    // throwing.
    if (std::filesystem::is_regular_file(file, ec)) {
        auto s = std::make_shared<Sprite>();
        s->name = lastSegment(logicalPath);
        s->logicalPath = std::string(logicalPath);
        s->file = file;
        // The header first: a picture too large to load is never decoded.
        std::tie(s->width, s->height) = pngSize(file);
        if (sized(s->width, s->height)) {
            // With decoding off, the size from the header is all the sprite carries. Otherwise
            // decodePng() sets the size again along with the pixels.
            if (!decode_) {
                sprite = std::move(s);
            } else if (decodePng(file, *s)) {
                sprite = std::move(s);
            } else {
                absent("(" + file.string() + ") cannot be decoded as a PNG");
            }
        }
    } else {
        absent("has no file " + file.string());
    }
    sprites_.emplace(std::string(logicalPath), sprite);
    return sprite;
}

std::shared_ptr<const AudioClip> Resources::loadAudioClip(std::string_view logicalPath) {
    if (auto it = clips_.find(logicalPath); it != clips_.end()) {
        return it->second;
    }
    std::shared_ptr<const AudioClip> clip;
    // The order decides: where both files exist, the .ogg is taken.
    for (const char* ext : {".ogg", ".wav"}) {
        std::string relative = std::string(logicalPath) + ext;
        std::filesystem::path file = root_ / relative;
        std::error_code ec;
        if (index_ != nullptr ? index_->find(relative) != nullptr
                              : std::filesystem::is_regular_file(file, ec)) {
            auto c = std::make_shared<AudioClip>();
            c->name = lastSegment(logicalPath);
            c->logicalPath = std::string(logicalPath);
            c->file = file;
            clip = std::move(c);
            break;
        }
    }
    // An absent sound is cached too but, unlike a picture, not logged.
    clips_.emplace(std::string(logicalPath), clip);
    return clip;
}

// Only builds the path, "Top" giving Scenes/Top.json under the root; whether the file exists shows
// when it is read.
std::filesystem::path Resources::sceneFile(std::string_view sceneName) const {
    return root_ / "Scenes" / (std::string(sceneName) + ".json");
}

}  // namespace platform
