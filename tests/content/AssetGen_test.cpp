#include <gtest/gtest.h>

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/assetgen/AssetJobs.h"
#include "content/assetgen/Canvas.h"
#include "content/assetgen/CatArt.h"
#include "content/assetgen/Loudness.h"
#include "content/assetgen/Patterns.h"
#include "content/assetgen/Props.h"
#include "content/assetgen/Scenery.h"
#include "content/assetgen/SoundEffects.h"
#include "content/assetgen/Synth.h"
#include "platform/Resources.h"

namespace {

namespace fs = std::filesystem;
using namespace content::assetgen;

// Fixed at build time by a macro. The tests only read below it, so the assets must have been
// generated before they run.
const fs::path kAssets = WH_TEST_ASSETS_DIR;

// Throws when the file cannot be opened, so a missing file fails the test by name instead of
// passing for an empty one.
std::vector<uint8_t> readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Folds in one byte at a time, xor first and then multiply, and lets the unsigned product wrap at
// 64 bits. It serves only to spot equal content within a run.
uint64_t fnv1a(const std::vector<uint8_t>& bytes) {
    uint64_t h = 1469598103934665603ull;
    for (uint8_t b : bytes) {
        h = (h ^ b) * 1099511628211ull;
    }
    return h;
}

// What an Ogg Vorbis file says about itself: its identification header and the
// granule position of its last page, which is the number of frames it decodes to.
struct OggFacts {
    int channels = 0;
    int rate = 0;
    uint64_t frames = 0;
    // A rate of 0 means no header was read; the guard then gives 0 instead of dividing by it.
    double seconds() const { return rate > 0 ? static_cast<double>(frames) / rate : 0; }
};

// Walks the file page by page. A page is a 27-byte header, a table of segment lengths and the body
// those lengths add up to. With two segments of 255 and 10 bytes, the next page starts 27 + 2 +
// 265 = 294 bytes on. Throws if a page does not start where the last one ended, or if the first
// packet is not Vorbis.
OggFacts readOgg(const fs::path& file) {
    std::vector<uint8_t> b = readBytes(file);
    // Reads n bytes as a little-endian number, from the highest byte down: 44 AC 00 00 in hex
    // gives 0xAC44, which is 44100. Reading past the end throws, through at().
    auto le = [&](size_t at, int n) {
        uint64_t v = 0;
        for (int i = n - 1; i >= 0; --i) {
            v = (v << 8) | b.at(at + static_cast<size_t>(i));
        }
        return v;
    };
    OggFacts facts;
    size_t at = 0;
    while (at < b.size()) {
        // The size is tested first, so the signature bytes and the segment count at offset 26 are
        // known to exist. The table after them is not covered, hence at() below.
        if (b.size() < at + 27 || b[at] != 'O' || b[at + 1] != 'g' || b[at + 2] != 'g' ||
            b[at + 3] != 'S') {
            throw std::runtime_error(file.string() + ": no Ogg page at byte " + std::to_string(at));
        }
        const size_t segments = b[at + 26];
        size_t body = 0;
        for (size_t s = 0; s < segments; ++s) {
            body += b.at(at + 27 + s);
        }
        const size_t start = at + 27 + segments;
        if (at == 0) {
            // Vorbis identification header: type 1, "vorbis", version, channels, rate.
            if (b.at(start) != 1 ||
                std::string(b.begin() + static_cast<long>(start) + 1,
                            b.begin() + static_cast<long>(start) + 7) != "vorbis") {
                throw std::runtime_error(file.string() + ": the first packet is not Vorbis");
            }
            // Type (1 byte), "vorbis" (6) and version (4) come first, which puts the channel count
            // at offset 11 and the rate right after it.
            facts.channels = b.at(start + 11);
            facts.rate = static_cast<int>(le(start + 12, 4));
        }
        uint64_t granule = le(at + 6, 8);
        // All ones marks a page on which no packet ends. It holds no position, so the last real
        // one is kept.
        if (granule != ~0ull) {
            facts.frames = granule;
        }
        at = start + body;
    }
    return facts;
}

TEST(AssetGenTest, CatPicturesAreSquareTransparentAtTheCornersAndAllDifferent) {
    std::map<uint64_t, int> seen;
    for (int id = 0; id < kCatCount; ++id) {
        SCOPED_TRACE("cat " + std::to_string(id));
        platform::Sprite s;
        const fs::path file = kAssets / "Image/cat" / (std::to_string(id) + ".png");
        ASSERT_TRUE(platform::decodePng(file, s)) << file;
        EXPECT_GE(s.width, 256);
        EXPECT_EQ(s.width, s.height);
        for (int y : {0, s.height - 1}) {
            for (int x : {0, s.width - 1}) {
                // Pixels lie row by row, four bytes each with alpha last. In a picture 256 wide,
                // the alpha of x 255, y 0 is at 255 * 4 + 3 = 1023.
                EXPECT_EQ(s.pixels[(static_cast<size_t>(y) * s.width + x) * 4 + 3], 0)
                    << "corner " << x << "," << y;
            }
        }
        // Something is drawn: a good part of the square is opaque.
        size_t opaque = 0;
        for (size_t i = 3; i < s.pixels.size(); i += 4) {
            opaque += s.pixels[i] == 255 ? 1 : 0;
        }
        // size() / 4 is the number of pixels, so more than a sixth must be fully opaque: over
        // 10922 for a picture of 256 by 256.
        EXPECT_GT(opaque, s.pixels.size() / 4 / 6);
        // When the hash is already there, emplace leaves the old entry alone, so the message can
        // name the earlier cat.
        auto [it, fresh] = seen.emplace(fnv1a(s.pixels), id);
        EXPECT_TRUE(fresh) << "same pixels as cat " << it->second;
    }
}

TEST(AssetGenTest, EveryCatHasItsOwnPoseCoatAndAccessory) {
    std::set<std::tuple<Pose, const Pattern*, Accessory>> looks;
    std::set<Pose> poses;
    std::set<const Pattern*> patterns;
    std::set<Accessory> accessories;
    for (int id = 0; id < kCatCount; ++id) {
        CatLook l = catLook(id);
        looks.insert({l.pose, l.pattern, l.accessory});
        poses.insert(l.pose);
        patterns.insert(l.pattern);
        accessories.insert(l.accessory);
    }
    EXPECT_EQ(looks.size(), static_cast<size_t>(kCatCount));
    EXPECT_EQ(poses.size(), static_cast<size_t>(kPoseCount));
    EXPECT_EQ(patterns.size(), static_cast<size_t>(kPatternCount));
    EXPECT_EQ(accessories.size(), static_cast<size_t>(kAccessoryCount));
}

// An unfound card's silhouette gives nothing away: one flat colour, no accessory, only the
// cat's own shape. Cat 0 wears a party hat, cat 1 a flower; cat 8 has none.
TEST(AssetGenTest, SilhouettesAreTheCatsShapeFilledFlatWithoutItsAccessory) {
    for (int id : {0, 1, 8, 520}) {
        SCOPED_TRACE(id);
        const int size = kCatSilhouetteSize;
        const std::vector<uint8_t> shape = rgbaPixels(renderSilhouette(id, size));
        const std::vector<uint8_t> cat = rgbaPixels(renderCat(id, size));
        CatLook bare = catLook(id);
        bare.accessory = Accessory::None;
        Picture bareCat = makePicture(size, size);
        drawCat(bareCat.cr.get(), bare, size);
        const std::vector<uint8_t> bareShape = rgbaPixels(bareCat);
        ASSERT_EQ(shape.size(), static_cast<size_t>(size * size * 4));
        size_t inShape = 0, inCat = 0, differ = 0;
        for (size_t i = 0; i < shape.size(); i += 4) {
            if (shape[i + 3] > 0) {
                ++inShape;
                EXPECT_GE(std::min({shape[i], shape[i + 1], shape[i + 2]}), 250)
                    << "pixel " << i / 4;
            }
            inCat += cat[i + 3] > 0 ? 1 : 0;
            differ += shape[i + 3] != bareShape[i + 3] ? 1 : 0;
        }
        EXPECT_EQ(differ, 0u) << "the silhouette is not the bare cat's outline";
        EXPECT_GT(inShape, static_cast<size_t>(size * size / 10));
        EXPECT_LE(inShape, inCat);
        if (catLook(id).accessory != Accessory::None) {
            EXPECT_NE(rgbaPixels(renderCat(id, size)), bareShape) << "the accessory shows";
        }
    }
}

TEST(AssetGenTest, MeowsAreShortAndEachDifferent) {
    std::map<uint64_t, int> seen;
    for (int i = 0; i < kMeowCount; ++i) {
        SCOPED_TRACE("meow " + std::to_string(i));
        const fs::path file = kAssets / "Sounds" / (std::to_string(i) + ".ogg");
        OggFacts ogg = readOgg(file);
        EXPECT_EQ(ogg.channels, 1);
        EXPECT_GT(ogg.seconds(), 0.2);
        EXPECT_LT(ogg.seconds(), 1.0);
        auto [it, fresh] = seen.emplace(fnv1a(readBytes(file)), i);
        EXPECT_TRUE(fresh) << "same file as meow " << it->second;
    }
}

TEST(AssetGenTest, MusicLoopsLastAWholeLoopEachInItsOwnTempoAndKey) {
    std::set<double> tempos;
    std::set<int> keys;
    for (int track = 0; track < kMusicCount; ++track) {
        SCOPED_TRACE("track " + std::to_string(track));
        OggFacts ogg = readOgg(kAssets / "BGM" / (std::to_string(track) + ".ogg"));
        EXPECT_EQ(ogg.channels, 2);
        EXPECT_GE(ogg.seconds(), 60.0);
        EXPECT_LE(ogg.seconds(), 90.0);
        // The file decodes to exactly the loop: no padding that would leave a gap.
        const TrackInfo& info = trackInfo(track);
        double loop = info.bars * info.beatsPerBar * 60.0 / info.bpm;
        EXPECT_NEAR(static_cast<double>(ogg.frames), loop * ogg.rate, 1.0);
        tempos.insert(info.bpm);
        keys.insert(info.root);
    }
    EXPECT_EQ(tempos.size(), static_cast<size_t>(kMusicCount));
    EXPECT_EQ(keys.size(), static_cast<size_t>(kMusicCount));
}

// The step across a loop's seam, in each channel, is no bigger than the steps
// around it (10 ms either side).
void expectSeamless(const Pcm& pcm) {
    const size_t n = pcm.frames();
    const size_t ch = static_cast<size_t>(pcm.channels);
    auto at = [&](size_t frame, size_t c) { return pcm.samples[(frame % n) * ch + c]; };
    const size_t span = static_cast<size_t>(pcm.rate / 100);
    for (size_t c = 0; c < ch; ++c) {
        double around = 0;
        for (size_t i = n - span; i < n + span; ++i) {
            if (i != n - 1) {
                around = std::max(around, static_cast<double>(std::abs(at(i + 1, c) - at(i, c))));
            }
        }
        EXPECT_LE(std::abs(at(0, c) - at(n - 1, c)), around * 1.5 + 1e-4) << "channel " << c;
    }
}

TEST(AssetGenTest, MusicLoopEndsRunOnIntoTheirStarts) {
    for (int track = 0; track < kMusicCount; ++track) {
        SCOPED_TRACE("track " + std::to_string(track));
        Pcm pcm = synthMusic(track);
        ASSERT_EQ(pcm.channels, 2);
        expectSeamless(pcm);
    }
}

// The screens' sounds are short and each its own; the home screen's ambience is
// a seamless mono loop at its own, soft loudness.
TEST(AssetGenTest, ScreenSoundsAreShortAndDistinctAndTheAmbienceLoopsSoftly) {
    std::map<uint64_t, std::string> seen;
    for (Cue cue : kCues) {
        const std::string path = cuePath(cue);
        SCOPED_TRACE(path);
        const fs::path file = kAssets / (path + ".ogg");
        OggFacts ogg = readOgg(file);
        EXPECT_EQ(ogg.channels, 1);
        EXPECT_GT(ogg.seconds(), 0.05);
        EXPECT_LT(ogg.seconds(), 3.0);
        auto [it, fresh] = seen.emplace(fnv1a(readBytes(file)), path);
        EXPECT_TRUE(fresh) << "same file as " << it->second;
    }
    OggFacts ogg = readOgg(kAssets / (std::string(kAmbiencePath) + ".ogg"));
    EXPECT_EQ(ogg.channels, 1);
    EXPECT_NEAR(ogg.seconds(), kAmbienceSeconds, 0.001);  // no padding: it loops
    const Pcm ambience = synthAmbience();
    expectSeamless(ambience);
    EXPECT_NEAR(integratedLoudness(ambience), kAmbienceLufs, 0.5);
}

// The share of a sound's energy at `hz` and above, from Hann-windowed Fourier
// transforms of blocks that overlap by half, the channels summed.
double shareAbove(const Pcm& pcm, double hz) {
    constexpr size_t kBlock = 8192;
    const size_t n = pcm.frames();
    std::vector<double> window(kBlock);
    for (size_t i = 0; i < kBlock; ++i) {
        window[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / kBlock);
    }
    double above = 0, total = 0;
    std::vector<std::complex<double>> x(kBlock);
    for (int c = 0; c < pcm.channels; ++c) {
        for (size_t at = 0; at + kBlock <= n; at += kBlock / 2) {
            for (size_t i = 0; i < kBlock; ++i) {
                x[i] = pcm.samples[(at + i) * static_cast<size_t>(pcm.channels) +
                                   static_cast<size_t>(c)] *
                       window[i];
            }
            // In place, iterative radix 2: the bit-reversed order, then the butterflies.
            for (size_t i = 1, j = 0; i < kBlock; ++i) {
                size_t bit = kBlock >> 1;
                for (; (j & bit) != 0; bit >>= 1) {
                    j ^= bit;
                }
                j ^= bit;
                if (i < j) {
                    std::swap(x[i], x[j]);
                }
            }
            for (size_t len = 2; len <= kBlock; len <<= 1) {
                const std::complex<double> step =
                    std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(len));
                for (size_t i = 0; i < kBlock; i += len) {
                    std::complex<double> w = 1;
                    for (size_t k = 0; k < len / 2; ++k, w *= step) {
                        const std::complex<double> u = x[i + k], v = x[i + k + len / 2] * w;
                        x[i + k] = u + v;
                        x[i + k + len / 2] = u - v;
                    }
                }
            }
            for (size_t k = 1; k <= kBlock / 2; ++k) {
                const double e = std::norm(x[k]);
                total += e;
                above += static_cast<double>(k) * pcm.rate / kBlock >= hz ? e : 0;
            }
        }
    }
    return total > 0 ? above / total : 0;
}

TEST(AssetGenTest, ShareAboveSplitsTwoTonesByTheirEnergy) {
    Pcm pcm;
    pcm.channels = 1;
    for (int i = 0; i < 4 * kSampleRate; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Equal amplitudes: equal energy either side of 250 Hz.
        pcm.samples.push_back(static_cast<float>(0.4 * std::sin(2 * std::numbers::pi * 110 * t) +
                                                 0.4 * std::sin(2 * std::numbers::pi * 880 * t)));
    }
    EXPECT_NEAR(shareAbove(pcm, 250), 0.5, 0.01);
    EXPECT_NEAR(shareAbove(pcm, 1000), 0.0, 0.01);
}

// Loud enough to be heard at the game's low music volume, with no clipping, and
// mostly in the range a phone's speaker plays.
TEST(AssetGenTest, MusicLoopsAreMasteredLoudCleanAndAbovePhoneSpeakersBass) {
    for (int track = 0; track < kMusicCount; ++track) {
        SCOPED_TRACE("track " + std::to_string(track));
        const Pcm pcm = synthMusic(track);
        EXPECT_NEAR(integratedLoudness(pcm), kMusicMastering.lufs, 0.5);
        EXPECT_LE(samplePeak(pcm), kMusicMastering.ceiling + 1e-6);
        EXPECT_GE(shareAbove(pcm, 250), 0.6);
    }
}

TEST(AssetGenTest, EveryUiPictureExists) {
    std::vector<std::string> paths = {
        "UI/button",           "UI/button_play",      "UI/button_home",   "UI/question_bar",
        "UI/question_slot",    "UI/card_frame",       "UI/panel",         "UI/top_background",
        "UI/album_background", "UI/clear_background", "UI/particle_star", "UI/particle_heart",
        "UI/particle_sparkle", "UI/found_stamp",      "UI/ripple"};
    for (int i = 1; i <= 50; ++i) {
        // The empty part is the middle picture, so each stage adds three paths.
        for (const char* part : {"", "_left", "_right"}) {
            paths.push_back("UI/stage_background_" + std::to_string(i) + part);
        }
    }
    // Taken from the generator's own table, so a prop added there is looked for here as well.
    for (const PropInfo& prop : kProps) {
        paths.push_back(std::string("UI/prop_") + prop.name);
    }
    for (const std::string& path : paths) {
        platform::Sprite s;
        EXPECT_TRUE(platform::decodePng(kAssets / (path + ".png"), s)) << path;
        if (path.starts_with("UI/stage_background_")) {
            const bool wing = path.ends_with("_left") || path.ends_with("_right");
            // Two wings of 180 beside a middle of 1080 make a scene 1440 wide.
            EXPECT_EQ(s.width, wing ? 180 : 1080) << path;
            EXPECT_EQ(s.height, 1920) << path;
        }
    }
}

// A stage's wings are the same place running on past the picture's sides:
// the picture and both wings opaque (a gap between two of a painter's bands
// shows through as a hole), and at each seam the wing's edge column matches the picture's own,
// give or take what a pattern's edge falls on (tiles and stripes meet at x 0).
TEST(AssetGenTest, EveryStagesWingsRunOnFromItsPictureWithoutASeam) {
    auto rgb = [](const platform::Sprite& s, int x, int y, int k) {
        return static_cast<int>(s.pixels[(static_cast<size_t>(y) * s.width + x) * 4 + k]);
    };
    for (int stage = 1; stage <= 50; ++stage) {
        const std::string name = "UI/stage_background_" + std::to_string(stage);
        SCOPED_TRACE(name);
        platform::Sprite middle, left, right;
        ASSERT_TRUE(platform::decodePng(kAssets / (name + ".png"), middle));
        ASSERT_TRUE(platform::decodePng(kAssets / (name + "_left.png"), left));
        ASSERT_TRUE(platform::decodePng(kAssets / (name + "_right.png"), right));
        for (const platform::Sprite* picture : {&middle, &left, &right}) {
            int clear = 0;
            for (size_t i = 3; i < picture->pixels.size(); i += 4) {
                clear += picture->pixels[i] < 255 ? 1 : 0;
            }
            EXPECT_EQ(clear, 0) << "see-through pixels in the " << picture->width
                                << " wide picture";
        }
        int breaks = 0;
        for (int y = 0; y < 1920; ++y) {
            int dl = 0, dr = 0;
            for (int k = 0; k < 3; ++k) {
                dl += std::abs(rgb(left, 179, y, k) - rgb(middle, 0, y, k));
                dr += std::abs(rgb(right, 0, y, k) - rgb(middle, 1079, y, k));
            }
            breaks += (dl > 72 ? 1 : 0) + (dr > 72 ? 1 : 0);
        }
        EXPECT_LT(breaks, 2 * 1920 / 10) << "rows where a wing breaks off from the picture";
    }
}

// A window records its two lower panes as openings, in picture units whatever
// the painter's transform, and draws into the front all but its clear glass:
// its frame and bars, the wall round it, and what the painting lays over the
// glass after it. The painted picture itself is the same as without a recorder.
TEST(AssetGenTest, AWindowRecordsItsPanesAndStandsItsFrameAndWhatCoversItInFront) {
    constexpr int kSize = 400;
    const Color frame = hex("#FBF4EA"), sky = hex("#AFD8F2");
    // A window from x 100 to 300, y 60 to 260; a curtain over its left 30 units of glass.
    auto paint = [&](cairo_t* cr) {
        window(cr, 100, 60, 200, 200, frame, sky, sky);
        cairo_rectangle(cr, 118, 60, 30, 200);
        fill(cr, hex("#E9A7A0"));
    };
    struct Case {
        const char* name;
        bool mirrored;
    };
    Picture plain = makePicture(kSize, kSize);
    paint(plain.cr.get());
    for (const Case& c : {Case{"upright", false}, Case{"mirrored", true}}) {
        SCOPED_TRACE(c.name);
        Picture painted = makePicture(kSize, kSize);
        cairo_surface_t* front = cairo_image_surface_create(CAIRO_FORMAT_A8, kSize, kSize);
        std::vector<Opening> openings;
        {
            SceneryRecorder rec(painted.cr.get(), front, 1);
            cairo_save(painted.cr.get());
            if (c.mirrored) {
                cairo_translate(painted.cr.get(), kSize, 0);
                cairo_scale(painted.cr.get(), -1, 1);
            }
            paint(painted.cr.get());
            cairo_restore(painted.cr.get());
            rec.finish();
            openings = rec.openings();
        }
        EXPECT_EQ(SceneryRecorder::current(), nullptr);
        ASSERT_EQ(openings.size(), 2u);
        // Mirrored, the left pane is drawn at the right.
        const auto flip = [&](double x) { return c.mirrored ? kSize - x : x; };
        for (const Opening& o : openings) {
            EXPECT_EQ(o.kind, OpeningKind::Window);
            EXPECT_DOUBLE_EQ(o.chin, 60 + 200 - 18);
            EXPECT_DOUBLE_EQ(o.top, 60 + 200 * 0.55 + 7);
            EXPECT_LT(o.x0, o.x1);
            EXPECT_LT(o.bx0, std::min(flip(100), flip(300)));
            EXPECT_GT(o.by1, 260 + 24);
        }
        const double left = std::min(openings[0].x0, openings[1].x0);
        EXPECT_DOUBLE_EQ(left, c.mirrored ? kSize - 300 + 18 : 118);
        cairo_surface_flush(front);
        const unsigned char* a = cairo_image_surface_get_data(front);
        const int stride = cairo_image_surface_get_stride(front);
        const auto alphaAt = [&](double x, double y) {
            return static_cast<int>(a[static_cast<int>(y) * stride + static_cast<int>(flip(x))]);
        };
        struct Spot {
            const char* what;
            double x, y;
            bool inFront;
        } spots[] = {
            {"the frame's side", 105, 150, true},
            {"the bar across", 200 - 40, 170, true},
            {"the bar down", 200, 220, true},
            {"the sill", 200, 270, true},
            {"the wall beside", 80, 200, true},
            {"the curtain on the glass", 130, 220, true},
            {"the clear lower glass", 260, 220, false},
            {"the clear upper glass", 260, 100, false},
            {"far from the window", 380, 380, false},
        };
        for (const Spot& s : spots) {
            EXPECT_EQ(alphaAt(s.x, s.y) > 200, s.inFront) << s.what;
        }
        cairo_surface_destroy(front);
        if (!c.mirrored) {
            EXPECT_EQ(rgbaPixels(painted), rgbaPixels(plain)) << "the recorder changed the picture";
        }
    }
}

// A pine near enough for a cat records its middle tier: the head's place clear,
// the near boughs below its chin in front. A far pine records nothing, and a
// see-through wash painted after finish() stays behind.
TEST(AssetGenTest, ANearPineStandsItsBoughsInFrontAndAFarOneRecordsNothing) {
    constexpr int kSize = 500;
    const Color leaves = hex("#9FC0B8");
    Picture painted = makePicture(kSize, kSize);
    cairo_surface_t* front = cairo_image_surface_create(CAIRO_FORMAT_A8, kSize, kSize);
    std::vector<Opening> openings;
    {
        SceneryRecorder rec(painted.cr.get(), front, 1);
        pineTree(painted.cr.get(), 250, 480, 440, leaves);
        pineTree(painted.cr.get(), 60, 480, 200, leaves);
        rec.finish();
        cairo_rectangle(painted.cr.get(), 0, 0, kSize, kSize);
        fill(painted.cr.get(), {1, 1, 0.9, 0.14});
        rec.finish();
        openings = rec.openings();
    }
    ASSERT_EQ(openings.size(), 1u);
    const Opening& o = openings[0];
    EXPECT_EQ(o.kind, OpeningKind::Tree);
    EXPECT_LT(o.x0, 250);
    EXPECT_GT(o.x1, 250);
    EXPECT_GT(o.x1 - o.x0, 90) << "no room for a cat's head";
    EXPECT_LT(o.top, o.chin);
    cairo_surface_flush(front);
    const unsigned char* a = cairo_image_surface_get_data(front);
    const int stride = cairo_image_surface_get_stride(front);
    const auto inFront = [&](double x, double y) {
        return a[static_cast<int>(y) * stride + static_cast<int>(x)] > 200;
    };
    EXPECT_FALSE(inFront(250, o.chin - 40)) << "the head's place";
    EXPECT_FALSE(inFront(250, o.top)) << "above the head";
    EXPECT_TRUE(inFront(250, o.chin + 30)) << "the near boughs";
    EXPECT_TRUE(inFront(o.x0, o.chin + 30)) << "the near boughs to one side";
    EXPECT_FALSE(inFront(60, 400)) << "the far pine";
    cairo_surface_destroy(front);
}

// An opening wholly past the screen's picture (in a wing) is none: nothing is
// recorded and nothing goes into the front. One reaching into the picture counts.
TEST(AssetGenTest, AnOpeningInAWingRecordsNothing) {
    const Color frame = hex("#FBF4EA"), sky = hex("#AFD8F2");
    struct Case {
        const char* name;
        double x;
        size_t openings;
    };
    for (const Case& c : {Case{"left wing", -170, 0}, Case{"right wing", kScreenWidth + 20, 0},
                          Case{"reaching in", kScreenWidth - 60, 2}}) {
        SCOPED_TRACE(c.name);
        Picture painted = makePicture(kScreenWidth + 400, 400);
        cairo_surface_t* front =
            cairo_image_surface_create(CAIRO_FORMAT_A8, kScreenWidth + 400, 400);
        size_t recorded = 0;
        {
            SceneryRecorder rec(painted.cr.get(), front, 1);
            window(painted.cr.get(), c.x, 60, 150, 200, frame, sky, sky);
            rec.finish();
            recorded = rec.openings().size();
        }
        EXPECT_EQ(recorded, c.openings);
        cairo_surface_flush(front);
        const unsigned char* a = cairo_image_surface_get_data(front);
        const int stride = cairo_image_surface_get_stride(front);
        if (c.x > 0) {
            const bool frameInFront = a[150 * stride + static_cast<int>(c.x + 5)] > 200;
            EXPECT_EQ(frameInFront, c.openings > 0);
        }
        cairo_surface_destroy(front);
    }
}

// A stage's front picture is its background's own pixels where it is opaque.
TEST(AssetGenTest, AStagesFrontPictureIsItsBackgroundsOwnPixels) {
    int fronts = 0;
    for (int stage = 1; stage <= 50; ++stage) {
        const std::string name = std::to_string(stage);
        const fs::path file = kAssets / ("UI/stage_front_" + name + ".png");
        if (!fs::exists(file)) {
            continue;
        }
        SCOPED_TRACE(file.filename().string());
        ++fronts;
        platform::Sprite front, back;
        ASSERT_TRUE(platform::decodePng(file, front));
        ASSERT_TRUE(platform::decodePng(kAssets / ("UI/stage_background_" + name + ".png"), back));
        ASSERT_EQ(front.pixels.size(), back.pixels.size());
        int opaque = 0, differ = 0;
        for (size_t i = 0; i < front.pixels.size(); i += 4) {
            if (front.pixels[i + 3] < 255) {
                continue;
            }
            ++opaque;
            for (size_t k = 0; k < 3; ++k) {
                differ += std::abs(front.pixels[i + k] - back.pixels[i + k]) > 1 ? 1 : 0;
            }
        }
        EXPECT_GT(opaque, 1000) << "a front with next to nothing in it";
        EXPECT_LT(opaque, 1080 * 1920 / 2) << "a front over most of the picture";
        EXPECT_EQ(differ, 0);
    }
    EXPECT_GE(fronts, 5);
}

// A home screen crops an icon its own way: the plain icons round their
// corners off, the maskable and iOS ones fill theirs; the cat stays clear of
// the edge that a circular mask cuts.
TEST(AssetGenTest, AppIconsHaveTheirSizesAndCornersAndAMaskableSafeZone) {
    struct Case {
        std::string name;
        int size;
        bool filledCorners;
    };
    for (const Case& c : std::vector<Case>{{"app-192", 192, false},
                                           {"app-512", 512, false},
                                           {"app-maskable-512", 512, true},
                                           {"apple-touch-180", 180, true}}) {
        SCOPED_TRACE(c.name);
        platform::Sprite s;
        ASSERT_TRUE(platform::decodePng(kAssets / "Icon" / (c.name + ".png"), s));
        EXPECT_EQ(s.width, c.size);
        EXPECT_EQ(s.height, c.size);
        auto alpha = [&](int x, int y) {
            return s.pixels[(static_cast<size_t>(y) * s.width + x) * 4 + 3];
        };
        EXPECT_EQ(alpha(0, 0), c.filledCorners ? 255 : 0);
        EXPECT_EQ(alpha(s.width - 1, s.height - 1), c.filledCorners ? 255 : 0);
        EXPECT_EQ(alpha(s.width / 2, s.height / 2), 255);
    }
    // On the maskable icon, outside the safe circle is the plate's gradient alone:
    // each row there is one colour.
    platform::Sprite m;
    ASSERT_TRUE(platform::decodePng(kAssets / "Icon/app-maskable-512.png", m));
    // The circle's radius is 40% of the width, 204 pixels for an icon of 512.
    const int safe = m.width * 4 / 10;
    // Every seventh pixel each way is enough to notice a drawing that sticks out, and leaves 74 *
    // 74 samples.
    for (int y = 0; y < m.height; y += 7) {
        for (int x = 0; x < m.width; x += 7) {
            const int dx = x - m.width / 2, dy = y - m.height / 2;
            // Squares are compared, so no root is needed. Points inside the circle may hold the
            // cat and are skipped.
            if (dx * dx + dy * dy <= safe * safe) {
                continue;
            }
            const size_t at = (static_cast<size_t>(y) * m.width + x) * 4;
            // Column 0 is 256 pixels or more from the centre, always outside the circle, so it can
            // stand for the colour of its row.
            const size_t rowStart = static_cast<size_t>(y) * m.width * 4;
            for (size_t k = 0; k < 3; ++k) {
                // ASSERT stops at the first bad pixel; otherwise one misplaced cat could flood the
                // log.
                ASSERT_NEAR(m.pixels[at + k], m.pixels[rowStart + k], 2)
                    << "the cat reaches " << x << "," << y << ", outside the safe zone";
            }
        }
    }
}

// The files are the same whether one thread writes them or several.
TEST(AssetGenTest, JobsWriteTheSameBytesOnOneThreadAsOnFour) {
    std::vector<AssetJob> some;
    for (const AssetJob& job : assetJobs()) {
        // The prefix takes in cat 1, cats 10 to 19 and cats 100 to 199, with all sounds and one
        // prop, so pictures and audio are both compared.
        if (job.file.starts_with("Image/cat/1") || job.file.starts_with("Sounds/") ||
            job.file == "UI/prop_sofa.png") {
            some.push_back(job);
        }
    }
    // Guards the filter above: if the file names changed, the comparison could otherwise pass on
    // next to nothing.
    ASSERT_GT(some.size(), 100u);
    const fs::path base =
        fs::temp_directory_path() / ("wh_assetgen_threads_" + std::to_string(getpid()));
    // Clears what an earlier run with the same process id may have left, so that stale files
    // cannot stand in for new ones.
    fs::remove_all(base);
    runJobs(some, base / "one", 1);
    runJobs(some, base / "four", 4);
    for (const AssetJob& job : some) {
        EXPECT_EQ(readBytes(base / "one" / job.file), readBytes(base / "four" / job.file))
            << job.file;
    }
    fs::remove_all(base);
}

TEST(AssetGenTest, AFailedJobNamesItsFileAndTheOthersStillRun) {
    const fs::path base =
        fs::temp_directory_path() / ("wh_assetgen_fail_" + std::to_string(getpid()));
    fs::remove_all(base);
    fs::create_directories(base);
    // A plain file where a folder should be.
    std::ofstream(base / "Image").put('x');
    // The first job has to fail, since its folder's name is taken by a plain file; the second
    // needs nothing from it.
    std::vector<AssetJob> jobs = {
        {"Image/cat/3.png",
         [](const fs::path& out) { content::assetgen::writePng(renderCat(3), out); }},
        {"Sounds/0.ogg", [](const fs::path& out) { std::ofstream(out).put('y'); }},
    };
    fs::create_directories(base / "Sounds");
    try {
        runJobs(jobs, base, 2);
        // Reached only if runJobs did not throw. FAIL records the failure and returns from the
        // test, so the handler below does not see it.
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        std::string message = e.what();
        EXPECT_NE(message.find("Image/cat/3.png"), std::string::npos) << message;
        // The message has to name the path that was in the way as well as the job's own file.
        EXPECT_NE(message.find((base / "Image").string()), std::string::npos) << message;
    }
    // The second job's file is there although runJobs threw, so one failure does not cancel the
    // rest.
    EXPECT_TRUE(fs::exists(base / "Sounds/0.ogg"));
    fs::remove_all(base);
}

}  // namespace

TEST(AssetGenTest, AWrittenPictureReadsBackPixelForPixel) {
    // A picture that is not square, with half-clear pixels, so rows and alpha both show.
    Picture p = makePicture(37, 21);
    cairo_set_source_rgba(p.cr.get(), 0.9, 0.3, 0.1, 0.5);
    cairo_paint(p.cr.get());
    pathEllipse(p.cr.get(), 12, 8, 9, 5);
    fill(p.cr.get(), hex("#2266aa"));
    const fs::path file =
        fs::temp_directory_path() / ("wh_png_" + std::to_string(getpid()) + ".png");
    writePng(p, file);
    platform::Sprite s;
    ASSERT_TRUE(platform::decodePng(file, s));
    EXPECT_EQ(s.width, 37);
    EXPECT_EQ(s.height, 21);
    EXPECT_EQ(s.pixels, rgbaPixels(p));
    fs::remove(file);
}

#ifdef __linux__
// The generator starts one worker per core it may use: under taskset on a
// machine of many cores that is the mask's count, not the machine's.
TEST(AssetGenTest, WorkersFollowTheCoresTheProcessMayUse) {
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    int first = 0;
    while (!CPU_ISSET(first, &before)) {
        ++first;
    }
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const int narrowed = content::assetgen::usableCores();
    ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
    EXPECT_EQ(narrowed, 1);
    EXPECT_EQ(content::assetgen::usableCores(), CPU_COUNT(&before));
}
#endif
