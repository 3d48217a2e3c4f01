// Decoding the cat pictures with each candidate PNG decoder, on the files as
// generated and on the same pixels written with each filter and zlib level.
// The time per iteration is one picture; "bytes" is the mean file size.

#include <benchmark/benchmark.h>
#include <png.h>
#include <spng.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// One decoded picture: four bytes a pixel, rows from the top with no padding, so a 256 by 256
// picture fills 262144 bytes. All three decoders write this layout, and encode() reads it back.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
};

// Reads the files into memory on the first call and keeps them, so that no disk access falls
// inside a timed loop.
const std::vector<Bytes>& catFiles() {
    static const std::vector<Bytes> files = [] {
        std::vector<Bytes> out;
        std::filesystem::path dir = std::filesystem::path(WH_TEST_ASSETS_DIR) / "Image" / "cat";
        std::vector<std::filesystem::path> paths;
        // With an error code, a missing folder gives an empty list instead of an exception;
        // runDecode() then reports the benchmark as skipped.
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
            if (e.path().extension() == ".png") {
                paths.push_back(e.path());
            }
        }
        // A directory is listed in no fixed order; sorting makes a limit pick the same files on
        // each run. The order is by text: of 0.png to 520.png, a limit of 3 keeps 0.png, 1.png and
        // 10.png.
        std::sort(paths.begin(), paths.end());
        // WH_BENCH_PICTURES=N takes the first N only: a smoke run needs every
        // benchmark to run, not the re-encoding of all 521 at every level.
        if (const char* limit = std::getenv("WH_BENCH_PICTURES")) {
            // A limit above the number of files keeps them all; text that is no number reads as 0
            // and keeps none.
            paths.resize(
                std::min(paths.size(), static_cast<size_t>(std::strtoul(limit, nullptr, 10))));
        }
        for (const auto& p : paths) {
            std::ifstream in(p, std::ios::binary);
            out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return out;
    }();
    return files;
}

bool decodeLibpng(const Bytes& file, Pixels& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, file.data(), file.size()) == 0) {
        return false;
    }
    // The format must be set before PNG_IMAGE_SIZE, which works out the buffer's size from it.
    image.format = PNG_FORMAT_RGBA;
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    return png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr) != 0;
}

bool decodeSpng(const Bytes& file, Pixels& out) {
    spng_ctx* ctx = spng_ctx_new(0);
    spng_set_png_buffer(ctx, file.data(), file.size());
    spng_ihdr ihdr{};
    size_t size = 0;
    // The header gives the width and height, the second call the bytes needed as RGBA; if either
    // fails nothing is decoded, and the context is still freed below.
    bool ok =
        spng_get_ihdr(ctx, &ihdr) == 0 && spng_decoded_image_size(ctx, SPNG_FMT_RGBA8, &size) == 0;
    if (ok) {
        out.rgba.resize(size);
        out.width = static_cast<int>(ihdr.width);
        out.height = static_cast<int>(ihdr.height);
        ok = spng_decode_image(ctx, out.rgba.data(), size, SPNG_FMT_RGBA8, 0) == 0;
    }
    spng_ctx_free(ctx);
    return ok;
}

bool decodeStb(const Bytes& file, Pixels& out) {
    int w = 0, h = 0, n = 0;
    // The final 4 asks for RGBA whatever the file holds; n receives the file's own channel count
    // and goes unused.
    unsigned char* p =
        stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &w, &h, &n, 4);
    if (p == nullptr) {
        return false;
    }
    out.width = w;
    out.height = h;
    // stb allocates its own buffer, so this copy into the shared layout is part of the time
    // measured for it.
    out.rgba.assign(p, p + static_cast<size_t>(w) * h * 4);
    stbi_image_free(p);
    return true;
}

Bytes encode(const Pixels& px, int filters, int level) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here; the result is then an empty file.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t n) {
            auto* o = static_cast<Bytes*>(png_get_io_ptr(p));
            o->insert(o->end(), data, data + n);
        },
        nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(px.width), static_cast<png_uint_32>(px.height),
                 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Filter and level are set before the first row is written, so that they hold for the whole
    // picture.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
    png_set_compression_level(png, level);
    png_write_info(png, info);
    for (int y = 0; y < px.height; ++y) {
        // Row y starts y * width * 4 bytes in: at width 256, row 3 starts at byte 3072.
        png_write_row(png, px.rgba.data() + static_cast<size_t>(y) * px.width * 4);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// The cat pictures written again with one filter choice and level.
const std::vector<Bytes>& reencoded(int filters, int level) {
    // Kept by filter and level, so the three decoders are timed on the very same bytes and each
    // setting is encoded once.
    static std::map<std::pair<int, int>, std::vector<Bytes>> cache;
    auto key = std::make_pair(filters, level);
    if (auto it = cache.find(key); it != cache.end()) {
        return it->second;
    }
    std::vector<Bytes> out;
    for (const Bytes& f : catFiles()) {
        Pixels px;
        // A picture libpng cannot decode is left out, so this list can be shorter than catFiles().
        if (decodeLibpng(f, px)) {
            out.push_back(encode(px, filters, level));
        }
    }
    // A map's elements stay in place when others are added, so references returned earlier remain
    // valid.
    return cache.emplace(key, std::move(out)).first->second;
}

template <bool (*Decode)(const Bytes&, Pixels&)>
void runDecode(benchmark::State& state, const std::vector<Bytes>& files) {
    if (files.empty()) {
        state.SkipWithError("no cat pictures: build the assets first");
        return;
    }
    size_t i = 0;
    size_t bytes = 0;
    for (const Bytes& f : files) {
        bytes += f.size();
    }
    // Shared by all iterations, so its memory is reused once it is large enough.
    Pixels px;
    for (auto _ : state) {
        if (!Decode(files[i], px)) {
            state.SkipWithError("a picture did not decode");
            return;
        }
        benchmark::DoNotOptimize(px.rgba.data());
        // One picture an iteration, starting over after the last: with 521 files, iteration 521
        // decodes the first again.
        i = (i + 1) % files.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes) / static_cast<double>(files.size());
}

template <bool (*Decode)(const Bytes&, Pixels&)>
void BM_DecodeCat(benchmark::State& state) {
    runDecode<Decode>(state, catFiles());
}

// Arguments: the filter set (libpng's PNG_FILTER_* bits) and the zlib level.
template <bool (*Decode)(const Bytes&, Pixels&)>
void BM_DecodeCatReencoded(benchmark::State& state) {
    runDecode<Decode>(
        state, reencoded(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
}

// Five filter sets by three levels make 15 runs for each decoder. The order within Args is what
// BM_DecodeCatReencoded reads back as range(0) and range(1).
void encodings(benchmark::internal::Benchmark* b) {
    b->ArgNames({"filter", "level"});
    for (int filter :
         {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_PAETH, PNG_ALL_FILTERS}) {
        for (int level : {1, 6, 9}) {
            b->Args({filter, level});
        }
    }
}

BENCHMARK(BM_DecodeCat<decodeLibpng>)->Name("BM_DecodeCat/libpng")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeCat<decodeSpng>)->Name("BM_DecodeCat/spng")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeCat<decodeStb>)->Name("BM_DecodeCat/stb")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeCatReencoded<decodeLibpng>)
    ->Name("BM_DecodeCatReencoded/libpng")
    ->Apply(encodings)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeCatReencoded<decodeSpng>)
    ->Name("BM_DecodeCatReencoded/spng")
    ->Apply(encodings)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeCatReencoded<decodeStb>)
    ->Name("BM_DecodeCatReencoded/stb")
    ->Apply(encodings)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
