#include "platform/Resources.h"

#include <png.h>

#include <array>
#include <fstream>

namespace platform {
namespace {

std::string lastSegment(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Width and height from a PNG's header chunk; zeros when the file is not a PNG.
std::pair<int, int> pngSize(const std::filesystem::path& file) {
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
    auto be32 = [&](size_t at) {
        return static_cast<int>((uint32_t{h[at]} << 24) | (uint32_t{h[at + 1]} << 16) |
                                (uint32_t{h[at + 2]} << 8) | uint32_t{h[at + 3]});
    };
    return {be32(16), be32(20)};
}

}  // namespace

bool decodePng(const std::filesystem::path& file, Sprite& sprite) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) {
        return false;
    }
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

std::shared_ptr<const Sprite> Resources::loadSprite(std::string_view logicalPath) {
    if (auto it = sprites_.find(logicalPath); it != sprites_.end()) {
        return it->second;
    }
    std::shared_ptr<const Sprite> sprite;
    std::filesystem::path file = root_ / (std::string(logicalPath) + ".png");
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) {
        auto s = std::make_shared<Sprite>();
        s->name = lastSegment(logicalPath);
        s->logicalPath = std::string(logicalPath);
        s->file = file;
        if (decode_) {
            if (decodePng(file, *s)) {
                sprite = std::move(s);
            }
        } else {
            std::tie(s->width, s->height) = pngSize(file);
            sprite = std::move(s);
        }
    }
    sprites_.emplace(std::string(logicalPath), sprite);
    return sprite;
}

std::shared_ptr<const AudioClip> Resources::loadAudioClip(std::string_view logicalPath) {
    if (auto it = clips_.find(logicalPath); it != clips_.end()) {
        return it->second;
    }
    std::shared_ptr<const AudioClip> clip;
    for (const char* ext : {".ogg", ".wav"}) {
        std::filesystem::path file = root_ / (std::string(logicalPath) + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) {
            auto c = std::make_shared<AudioClip>();
            c->name = lastSegment(logicalPath);
            c->logicalPath = std::string(logicalPath);
            c->file = file;
            clip = std::move(c);
            break;
        }
    }
    clips_.emplace(std::string(logicalPath), clip);
    return clip;
}

std::filesystem::path Resources::sceneFile(std::string_view sceneName) const {
    return root_ / "Scenes" / (std::string(sceneName) + ".json");
}

}  // namespace platform
