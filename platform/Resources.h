#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A picture resource: where it came from, its size and, once decoded, its
// pixels as 8-bit RGBA rows from the top (straight alpha).
struct Sprite {
    std::string name;  // last segment of the logical path, e.g. "12"
    std::string logicalPath;
    std::filesystem::path file;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // empty when pictures are not decoded

    // "12 (Sprite)": the resource name and its type.
    std::string describe() const { return name + " (Sprite)"; }
};

// Decodes a PNG file into `sprite` (size and pixels); false if it cannot.
bool decodePng(const std::filesystem::path& file, Sprite& sprite);

struct AudioClip {
    std::string name;
    std::string logicalPath;
    std::filesystem::path file;
};

// Resources by logical path ("Image/cat/12", "Sounds/3", "Scenes/Top").
// A path maps to a file under the assets root by kind: pictures are .png,
// sounds .ogg or .wav, scenes .json. A missing file is an empty answer, not an
// error; so is a picture that cannot be decoded. What has been looked up is
// cached, absent answers included.
class Resources {
  public:
    // With `decodePictures` off, sprites carry their size but no pixels (for runs
    // that draw nothing).
    explicit Resources(std::filesystem::path root, bool decodePictures = true)
        : root_(std::move(root)), decode_(decodePictures) {}

    const std::filesystem::path& root() const { return root_; }
    std::shared_ptr<const Sprite> loadSprite(std::string_view logicalPath);
    std::shared_ptr<const AudioClip> loadAudioClip(std::string_view logicalPath);
    std::filesystem::path sceneFile(std::string_view sceneName) const;

  private:
    std::filesystem::path root_;
    bool decode_;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace platform
