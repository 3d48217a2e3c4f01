/*
 * Turns interleaved PCM into one Ogg Vorbis file in a single call. The data goes through three
 * layers: samples enter the Vorbis analysis state, finished blocks become packets, and the Ogg
 * stream gathers packets into pages that are written to the file. The three header packets must
 * come before any audio, and the loop ends on the page that carries the end-of-stream mark, not on
 * the last sample.
 */
#include "content/assetgen/Vorbis.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <memory>
#include <string>

#include "content/assetgen/Canvas.h"

namespace content::assetgen {
namespace {

// unique_ptr calls its deleter just for a non-null pointer, so a failed fopen never reaches
// fclose.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// The encoder's state, torn down in the reverse order of its set-up.
struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    // How far set-up has come: 1 means info is ready, 2 adds comment, 3 adds dsp, block and
    // stream. The destructor clears only what was reached, so raise it right after each step
    // succeeds.
    int stage = 0;

    ~Encoder() {
        if (stage >= 3) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        if (stage >= 2) {
            vorbis_comment_clear(&comment);
        }
        if (stage >= 1) {
            vorbis_info_clear(&info);
        }
    }
};

}  // namespace

void writeOgg(const Pcm& pcm, const std::filesystem::path& file, float quality, uint32_t serial) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        fail("cannot create folder " + file.parent_path().string() + ": " + ec.message());
    }
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
    if (!out) {
        fail("cannot write " + file.string());
    }
    Encoder e;
    vorbis_info_init(&e.info);
    // Raised before the encoder is configured, so that a refused configuration still clears info.
    e.stage = 1;
    if (vorbis_encode_init_vbr(&e.info, pcm.channels, pcm.rate, quality) != 0) {
        fail(file.string() + ": the Vorbis encoder refuses " + std::to_string(pcm.channels) +
             " channels at " + std::to_string(pcm.rate) + " Hz, quality " +
             std::to_string(quality));
    }
    vorbis_comment_init(&e.comment);
    vorbis_comment_add_tag(&e.comment, "ENCODER", "wh_assetgen");
    e.stage = 2;
    vorbis_analysis_init(&e.dsp, &e.info);
    vorbis_block_init(&e.dsp, &e.block);
    ogg_stream_init(&e.stream, static_cast<int>(serial));
    e.stage = 3;

    bool ok = true;
    auto writePage = [&](const ogg_page& page) {
        // Once a write falls short, ok stays false and later writes are skipped; the failure is
        // reported after the loop.
        ok = ok && std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), out.get()) ==
                       static_cast<size_t>(page.header_len);
        ok = ok && std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), out.get()) ==
                       static_cast<size_t>(page.body_len);
    };

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&e.stream, &header);
    ogg_stream_packetin(&e.stream, &headerComment);
    ogg_stream_packetin(&e.stream, &headerCode);
    ogg_page page;
    // Flushing forces the headers out even though their page is not full, so audio begins on a
    // fresh page, as Vorbis in Ogg requires.
    while (ogg_stream_flush(&e.stream, &page) != 0) {
        writePage(page);
    }

    const size_t frames = pcm.frames();
    const size_t chunk = 4096;
    size_t done = 0;
    bool eos = false;
    while (!eos) {
        // With 10000 frames the passes take 4096, 4096, 1808 and then 0.
        size_t n = std::min(chunk, frames - done);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i) {
                for (int c = 0; c < pcm.channels; ++c) {
                    // Interleaved to one array per channel: in stereo, frame 5 of channel 1 is
                    // sample 5 * 2 + 1 = 11.
                    buffer[c][i] = pcm.samples[(done + i) * static_cast<size_t>(pcm.channels) +
                                               static_cast<size_t>(c)];
                }
            }
            done += n;
        }
        // Telling the encoder how many frames were written; zero marks the end.
        vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
        // A chunk may complete no block or several, so drain them before the next one is added.
        while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
            vorbis_analysis(&e.block, nullptr);
            vorbis_bitrate_addblock(&e.block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&e.dsp, &packet) != 0) {
                ogg_stream_packetin(&e.stream, &packet);
                while (!eos && ogg_stream_pageout(&e.stream, &page) != 0) {
                    writePage(page);
                    eos = ogg_page_eos(&page) != 0;
                }
            }
        }
    }
    // Flushing here brings out errors on still buffered bytes, since the closer ignores what
    // fclose returns.
    if (!ok || std::fflush(out.get()) != 0) {
        fail("cannot write " + file.string() + ": the disk refused the data");
    }
}

}  // namespace content::assetgen
