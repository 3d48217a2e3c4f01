/*
 * Builds the list of asset files to generate and runs it on several threads. assetJobs pairs a
 * relative file name with a closure that synthesizes or draws the content and encodes it to the
 * path it is given. runJobs lets its workers claim entries from that list through one shared
 * atomic counter, and reports failure only after the workers have been joined. usableCores gives a
 * worker count of at least one.
 */
#include "content/assetgen/AssetJobs.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <stdexcept>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

#include "content/assetgen/Canvas.h"
#include "content/assetgen/CatArt.h"
#include "content/assetgen/IconArt.h"
#include "content/assetgen/SoundEffects.h"
#include "content/assetgen/Synth.h"
#include "content/assetgen/UiArt.h"
#include "content/assetgen/Vorbis.h"

namespace content::assetgen {

std::vector<AssetJob> assetJobs() {
    std::vector<AssetJob> jobs;
    for (int track = 0; track < kMusicCount; ++track) {
        jobs.push_back(
            {"BGM/" + std::to_string(track) + ".ogg", [track](const std::filesystem::path& out) {
                 // The last argument is a base plus the index, so track 2 passes 0x57480102. The
                 // bases used below are 0x100 apart, which keeps the values distinct while each
                 // index stays under 256.
                 writeOgg(synthMusic(track), out, 0.3f, 0x57480100u + static_cast<uint32_t>(track));
             }});
    }
    std::vector<ArtPiece> pieces = uiArt();
    for (ArtPiece& piece : iconArt()) {
        pieces.push_back(std::move(piece));
    }
    for (ArtPiece& piece : pieces) {
        // Braced initializers are evaluated left to right, so the file name is built from
        // piece.path before the capture moves the piece away. Swapping the two would name the file
        // from a moved-from string.
        jobs.push_back(
            {piece.path + ".png", [piece = std::move(piece)](const std::filesystem::path& out) {
                 Picture p = makePicture(piece.width, piece.height);
                 piece.draw(p.cr.get());
                 writePng(p, out);
             }});
    }
    for (int meow = 0; meow < kMeowCount; ++meow) {
        jobs.push_back(
            {"Sounds/" + std::to_string(meow) + ".ogg", [meow](const std::filesystem::path& out) {
                 writeOgg(synthMeow(meow), out, 0.4f, 0x57480200u + static_cast<uint32_t>(meow));
             }});
    }
    jobs.push_back({"Sounds/miss.ogg", [](const std::filesystem::path& out) {
                        writeOgg(synthMiss(), out, 0.4f, 0x57480300u);
                    }});
    for (Cue cue : kCues) {
        jobs.push_back({cuePath(cue) + ".ogg", [cue](const std::filesystem::path& out) {
                            writeOgg(synthCue(cue), out, 0.4f,
                                     0x57480400u + static_cast<uint32_t>(cue));
                        }});
    }
    jobs.push_back({std::string(kAmbiencePath) + ".ogg", [](const std::filesystem::path& out) {
                        writeOgg(synthAmbience(), out, 0.0f, 0x57480500u);
                    }});
    for (int id = 0; id < kCatCount; ++id) {
        jobs.push_back({"Image/cat/" + std::to_string(id) + ".png",
                        [id](const std::filesystem::path& out) { writePng(renderCat(id), out); }});
        jobs.push_back(
            {"Image/cat_shadow/" + std::to_string(id) + ".png",
             [id](const std::filesystem::path& out) { writePng(renderSilhouette(id), out); }});
    }
    return jobs;
}

int usableCores() {
#ifdef __linux__
    cpu_set_t mask;
    CPU_ZERO(&mask);
    if (sched_getaffinity(0, sizeof mask, &mask) == 0) {
        return std::max(1, CPU_COUNT(&mask));
    }
#endif
    // Reached off Linux or when the affinity call fails. hardware_concurrency may return 0 for
    // "unknown", hence the floor of 1.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void runJobs(const std::vector<AssetJob>& jobs, const std::filesystem::path& root, int threads) {
    // One slot per job: an index is claimed by a single worker, so the slots need no lock, and the
    // joins below make them visible here.
    std::vector<std::exception_ptr> errors(jobs.size());
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i].write(root / jobs[i].file);
            } catch (...) {
                errors[i] = std::current_exception();
            }
        }
    };
    std::vector<std::thread> pool;
    // Counting starts at 1 because the calling thread works too: 4 threads start 3 extra ones, and
    // zero or a negative count runs the jobs on the caller alone.
    for (int t = 1; t < std::max(1, threads); ++t) {
        pool.emplace_back(worker);
    }
    worker();
    for (std::thread& t : pool) {
        t.join();
    }
    for (size_t i = 0; i < jobs.size(); ++i) {
        if (errors[i]) {
            try {
                // Rethrowing is the way to read the stored message, which is then prefixed with
                // the job's file name. Something not derived from std::exception passes through
                // unchanged.
                std::rethrow_exception(errors[i]);
            } catch (const std::exception& e) {
                throw std::runtime_error(jobs[i].file + ": " + e.what());
            }
        }
    }
}

}  // namespace content::assetgen
