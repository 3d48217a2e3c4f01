#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// A picture resource. Pixels are the renderer's business; the runtime knows
// where the file is and how large the picture is.
struct Sprite {
    std::string name;  // last segment of the logical path, e.g. "12"
    std::string logicalPath;
    std::filesystem::path file;
    int width = 0;
    int height = 0;

    // "12 (Sprite)": the resource name and its type.
    std::string describe() const { return name + " (Sprite)"; }
};

struct AudioClip {
    std::string name;
    std::string logicalPath;
    std::filesystem::path file;
};

// Resources by logical path ("Image/cat/12", "Sounds/3", "Scenes/Top").
// A path maps to a file under the assets root by kind: pictures are .png,
// sounds .ogg or .wav, scenes .json. A missing file is an empty answer, not an
// error. What has been looked up is cached, absent answers included.
class Resources {
  public:
    explicit Resources(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }
    std::shared_ptr<const Sprite> loadSprite(std::string_view logicalPath);
    std::shared_ptr<const AudioClip> loadAudioClip(std::string_view logicalPath);
    std::filesystem::path sceneFile(std::string_view sceneName) const;

  private:
    std::filesystem::path root_;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace platform
