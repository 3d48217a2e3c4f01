/*
 * Pins down how Resources turns a logical path such as "Image/cat/12" into a picture or a sound,
 * and what it answers and logs when there is none. The tests fill a temporary folder through the
 * two write helpers and ask a Resources rooted there, often twice, because answers are kept, empty
 * ones included. The constructor's later arguments pick the mode: whether pixels are decoded, an
 * index that stands in for looking at the disk, and a log for refusals. Order matters where a file
 * appears after the first ask: only a new Resources sees it.
 */
#include "platform/Resources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "backends/headless/HeadlessBackend.h"
#include "tests/support/PlatformWorld.h"

namespace {

namespace fs = std::filesystem;
using platform::AssetIndex;
using platform::Log;
using platform::LogLevel;
using platform::Resources;

// The signature and header chunk of a PNG of the given size, and nothing after.
void writePngHeader(const fs::path& file, uint32_t width, uint32_t height) {
    // An ofstream creates no folders, so without this the open would fail quietly and the test
    // would see a missing picture.
    fs::create_directories(file.parent_path());
    // 33 bytes are the 8 of the signature plus a chunk of 4 length, 4 type, 13 data and 4 checksum
    // bytes. Only the first 16 are listed; the rest start as zero, and the checksum stays so.
    std::array<unsigned char, 33> bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                        0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    // PNG stores numbers with the high byte first. A width of 300 is 0x0000012C, so bytes 16 to 19
    // become 0, 0, 1, 0x2C; the cast keeps the low 8 bits of each shift.
    for (int i = 0; i < 4; ++i) {
        bytes[16 + i] = static_cast<unsigned char>(width >> (24 - 8 * i));
        bytes[20 + i] = static_cast<unsigned char>(height >> (24 - 8 * i));
    }
    bytes[24] = 8;  // bit depth
    bytes[25] = 6;  // RGBA
    // The unnamed stream closes at the end of this statement, so the bytes are on file before the
    // caller reads them. Binary mode keeps the signature's line-end bytes unchanged.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
}

// A 2 x 1 picture: an opaque red pixel, then a half transparent blue one.
constexpr std::array<unsigned char, 71> kTinyPng{
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4,
    0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00, 0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
    0xcf, 0xc0, 0x00, 0x42, 0x0d, 0x00, 0x0f, 0x7a, 0x03, 0x7e, 0x77, 0xe9, 0x7f, 0x97, 0x00,
    0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

void writeBytes(const fs::path& file, const unsigned char* data, size_t size) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

TEST(ResourcesTest, SpriteByLogicalPathIsDecodedAndCached) {
    testing_support::TempFolder assets;
    writeBytes(assets.path() / "Image" / "cat" / "12.png", kTinyPng.data(), kTinyPng.size());
    Resources resources(assets.path());

    auto sprite = resources.loadSprite("Image/cat/12");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->describe(), "12 (Sprite)");
    EXPECT_EQ(sprite->name, "12");
    EXPECT_EQ(sprite->logicalPath, "Image/cat/12");
    EXPECT_EQ(sprite->file, assets.path() / "Image" / "cat" / "12.png");
    EXPECT_EQ(sprite->width, 2);
    EXPECT_EQ(sprite->height, 1);
    // Four bytes per pixel in the order red, green, blue, alpha. The blue stays 255 beside an
    // alpha of 128, so colours are not multiplied by alpha; if they were, it would be 128.
    EXPECT_EQ(sprite->pixels, (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));
    // Compares the pointers, not the contents: the second ask must give back the very same sprite.
    EXPECT_EQ(resources.loadSprite("Image/cat/12"), sprite);
}

// Runs that draw nothing read only the size from the header.
TEST(ResourcesTest, WithoutDecodingASpriteCarriesItsSizeOnly) {
    testing_support::TempFolder assets;
    // Both sizes need two different bytes, so a reader that mixed up the byte order would be
    // caught: 0x1203 is 4611, but swapped it would read as 0x0312, which is 786.
    writePngHeader(assets.path() / "Image" / "cat" / "12.png", 300, 0x1203);
    Resources resources(assets.path(), false);

    auto sprite = resources.loadSprite("Image/cat/12");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->describe(), "12 (Sprite)");
    EXPECT_EQ(sprite->width, 300);
    EXPECT_EQ(sprite->height, 0x1203);
    EXPECT_TRUE(sprite->pixels.empty());
    EXPECT_EQ(resources.loadSprite("Image/cat/12"), sprite);

    // The same file cannot be decoded: no picture.
    EXPECT_EQ(Resources(assets.path()).loadSprite("Image/cat/12"), nullptr);
}

TEST(ResourcesTest, MissingIsAnEmptyAnswerAndIsCachedToo) {
    testing_support::TempFolder assets;
    Resources resources(assets.path());

    EXPECT_EQ(resources.loadSprite("Image/cat/9"), nullptr);
    EXPECT_EQ(resources.loadAudioClip("Sounds/9"), nullptr);
    // A folder of that name is no picture.
    fs::create_directories(assets.path() / "Image" / "dir.png");
    EXPECT_EQ(resources.loadSprite("Image/dir"), nullptr);

    writeBytes(assets.path() / "Image" / "cat" / "9.png", kTinyPng.data(), kTinyPng.size());
    // The file exists by now, but this Resources still gives the empty answer it kept from the
    // first ask. The new one on the next line has nothing kept and finds it.
    EXPECT_EQ(resources.loadSprite("Image/cat/9"), nullptr);
    EXPECT_NE(Resources(assets.path()).loadSprite("Image/cat/9"), nullptr);
}

// Pictures past the bound are refused from their header, before anything is decoded, whether
// the size comes from the file or from an index; each refusal and each missing picture is said
// once, however often the path is asked for.
TEST(ResourcesTest, PicturesTooLargeOrMissingAreAbsentAndSaidOnce) {
    struct Case {
        uint32_t width;
        uint32_t height;
        const char* said;  // nullptr: loaded
    };
    // Two bounds apply: 8192 on a side and 16777216 pixels in all, which is 4096 x 4096. One more
    // column, 4097 x 4096, makes 16781312 and is refused though both sides are short enough. 20000
    // x 20000 breaks both and is reported for its side. The last width does not fit an int and is
    // reported as the largest int, 2147483647.
    const std::vector<Case> cases = {
        {8192, 16, nullptr},
        {4096, 4096, nullptr},
        {8193, 16, "is 8193 x 16 pixels, past the 8192 on a side"},
        {20000, 20000, "is 20000 x 20000 pixels, past the 8192 on a side"},
        {4097, 4096, "is 4097 x 4096 pixels, more than the 16777216"},
        {0xFFFFFFFF, 1, "is 2147483647 x 1 pixels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        testing_support::TempFolder assets;
        writePngHeader(assets.path() / "UI" / "big.png", c.width, c.height);
        auto index = std::make_shared<AssetIndex>();
        // The index holds int sizes, so the values are capped before the cast. 0xFFFFFFFF becomes
        // 1073741824 here, which is why the two sources word that one refusal differently.
        index->add("UI/big.png", {static_cast<int>(std::min<uint32_t>(c.width, 1u << 30)),
                                  static_cast<int>(std::min<uint32_t>(c.height, 1u << 30))});
        headless::CaptureLog sink;
        Log log(sink);
        // Decoding is off because the file holds a header only; with it on, even the accepted
        // sizes would come back as nullptr.
        Resources fromFile(assets.path(), false, nullptr, &log);
        Resources fromIndex(assets.path(), false, index, &log);
        // The file-based one goes first, so its warning is the first in the sink; the check of the
        // oversized width relies on that.
        for (Resources* resources : {&fromFile, &fromIndex}) {
            for (int ask = 0; ask < 2; ++ask) {
                EXPECT_EQ(resources->loadSprite("UI/big") != nullptr, c.said == nullptr);
            }
        }
        const std::vector<std::string> warnings = sink.texts(LogLevel::Warning);
        if (c.said == nullptr) {
            // The streamed front() is evaluated only when the check fails, and then there is at
            // least one warning to show.
            EXPECT_TRUE(warnings.empty()) << warnings.front();
        } else if (c.width < (1u << 30)) {
            // Four asks but two warnings: one from each Resources, none for the repeated ask.
            ASSERT_EQ(warnings.size(), 2u);
            for (const std::string& w : warnings) {
                EXPECT_THAT(w, testing::StartsWith("picture \"UI/big\" ("));
                EXPECT_THAT(w, testing::HasSubstr(c.said));
            }
        } else {
            // Only the warning from the file is compared, as the index was given a capped width.
            // With no warning at all, at(0) throws and the test fails.
            EXPECT_THAT(warnings.at(0), testing::HasSubstr(c.said));
        }
    }

    testing_support::TempFolder empty;
    headless::CaptureLog sink;
    Log log(sink);
    Resources resources(empty.path(), true, nullptr, &log);
    // Three asks must leave one warning, so the kept empty answer does not log again.
    for (int ask = 0; ask < 3; ++ask) {
        EXPECT_EQ(resources.loadSprite("Image/cat/7"), nullptr);
    }
    EXPECT_EQ(sink.texts(LogLevel::Warning),
              std::vector<std::string>{"picture \"Image/cat/7\" has no file " +
                                       (empty.path() / "Image/cat/7.png").string() +
                                       "; it draws as nothing"});
}

TEST(ResourcesTest, SoundsAreOggOrWav) {
    testing_support::TempFolder assets;
    fs::create_directories(assets.path() / "Sounds");
    // One letter is no real sound, yet the clip loads: the file is found by its extension and its
    // contents are not checked at this point.
    std::ofstream(assets.path() / "Sounds" / "1.ogg") << "x";
    std::ofstream(assets.path() / "Sounds" / "2.wav") << "x";
    std::ofstream(assets.path() / "Sounds" / "3.mp3") << "x";
    Resources resources(assets.path());

    auto ogg = resources.loadAudioClip("Sounds/1");
    ASSERT_NE(ogg, nullptr);
    EXPECT_EQ(ogg->name, "1");
    EXPECT_EQ(ogg->file, assets.path() / "Sounds" / "1.ogg");
    auto wav = resources.loadAudioClip("Sounds/2");
    ASSERT_NE(wav, nullptr);
    EXPECT_EQ(wav->file, assets.path() / "Sounds" / "2.wav");
    EXPECT_EQ(resources.loadAudioClip("Sounds/3"), nullptr);
    EXPECT_EQ(resources.loadAudioClip("Sounds/1"), ogg);
    // No such scene was written; the path is put together from the name without asking whether the
    // file exists.
    EXPECT_EQ(resources.sceneFile("Stage7"), assets.path() / "Scenes" / "Stage7.json");
}

}  // namespace

// Served assets cannot be listed: the index says what exists and how large a picture is.
TEST(ResourcesTest, WithAnIndexTheIndexAloneSaysWhatExists) {
    testing_support::TempFolder assets;
    // On disk but not in the index: not there. In the index only: there.
    writeBytes(assets.path() / "Image" / "cat" / "9.png", kTinyPng.data(), kTinyPng.size());
    auto index = std::make_shared<platform::AssetIndex>();
    // The size is given here because the picture itself is not on disk, so the sprite can get 320
    // x 300 from nowhere else.
    index->add("Image/cat/12.png", {320, 300});
    index->add("Sounds/3.wav", {});
    index->add("BGM/1.ogg", {});
    // Decoding is on, yet the sprite below has a size and no pixels: with an index, a picture is
    // handed out before its contents are at hand.
    Resources resources(assets.path(), true, index);

    auto sprite = resources.loadSprite("Image/cat/12");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->width, 320);
    EXPECT_EQ(sprite->height, 300);
    EXPECT_TRUE(sprite->pixels.empty());
    EXPECT_EQ(sprite->file, assets.path() / "Image" / "cat" / "12.png");
    EXPECT_EQ(resources.loadSprite("Image/cat/9"), nullptr);

    ASSERT_NE(resources.loadAudioClip("Sounds/3"), nullptr);
    EXPECT_EQ(resources.loadAudioClip("Sounds/3")->file, assets.path() / "Sounds" / "3.wav");
    EXPECT_NE(resources.loadAudioClip("BGM/1"), nullptr);
    EXPECT_EQ(resources.loadAudioClip("Sounds/4"), nullptr);
}
