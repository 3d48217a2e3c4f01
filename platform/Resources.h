#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"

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

// The largest picture the game loads: no side past kMaxPictureSide and no more pixels than
// kMaxPicturePixels (64 MiB of RGBA, a window's whole texture budget). The game's own are far
// smaller; a larger file would cost its full size in memory, and seconds, to decode.
inline constexpr int kMaxPictureSide = 8192;
inline constexpr int64_t kMaxPicturePixels = int64_t{4096} * 4096;

// Why a picture of width x height pixels is not loaded; empty when it may be.
std::string pictureSizeProblem(int64_t width, int64_t height);

// Decodes a PNG file into `sprite` (size and pixels); false if it cannot, if its header gives a
// size that pictureSizeProblem() refuses (checked before any pixel is decoded), or where the
// build has no PNG decoder.
[[nodiscard]] bool decodePng(const std::filesystem::path& file, Sprite& sprite);

struct AudioClip {
    std::string name;
    std::string logicalPath;
    std::filesystem::path file;
};

// The files under an assets root that cannot be looked at one by one, such as
// one served over the web: each file by its path from the root
// ("Image/cat/12.png"), with the size of those that are pictures.
class AssetIndex {
  public:
    struct Entry {
        int width = 0;
        int height = 0;
    };

    void add(std::string relativePath, Entry entry);
    const Entry* find(std::string_view relativePath) const;
    size_t size() const { return files_.size(); }

  private:
    std::map<std::string, Entry, std::less<>> files_;
};

// Resources by logical path ("Image/cat/12", "Sounds/3", "Scenes/Top").
// A path maps to a file under the assets root by kind: pictures are .png,
// sounds .ogg or .wav, scenes .json. A missing file is an empty answer, not an
// error; so is a picture that cannot be decoded or is larger than the game loads
// (its header is read first). Each missing or refused picture is logged once, as a
// warning. What has been looked up is cached, absent answers included.
//
// With an index, what exists and how large a picture is comes from the index
// instead of the files, and pictures are never decoded: the backend fetches
// and draws them itself. Scene files are read from the root either way.
class Resources {
  public:
    // With `decodePictures` off, sprites carry their size but no pixels (for runs
    // that draw nothing, or backends that read pictures themselves).
    // Without `log`, absent pictures are not reported.
    explicit Resources(std::filesystem::path root, bool decodePictures = true,
                       std::shared_ptr<const AssetIndex> index = nullptr, Log* log = nullptr)
        : root_(std::move(root)), decode_(decodePictures), index_(std::move(index)), log_(log) {}

    const std::filesystem::path& root() const { return root_; }
    std::shared_ptr<const Sprite> loadSprite(std::string_view logicalPath);
    std::shared_ptr<const AudioClip> loadAudioClip(std::string_view logicalPath);
    std::filesystem::path sceneFile(std::string_view sceneName) const;

  private:
    std::filesystem::path root_;
    bool decode_;
    std::shared_ptr<const AssetIndex> index_;
    Log* log_;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace platform
