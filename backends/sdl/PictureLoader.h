#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Resources.h"

namespace sdl {

// Pixels of a picture at one mip step: the full picture halved `level` times.
struct MipPixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // straight alpha, rows from the top
};

// The size of the picture at a mip step: halved `level` times, never below one pixel.
int mipSize(int full, int level);
// The coarsest mip step of a width x height picture that still covers `drawnWidth` x
// `drawnHeight` pixels, at most `maxLevel`; 0 when the picture's size is unknown.
int mipLevelFor(int width, int height, float drawnWidth, float drawnHeight, int maxLevel = 6);
// Halves the picture once, averaging each 2 x 2 block by its alpha so that
// transparent pixels lend no colour to the edges.
MipPixels halve(const MipPixels& in);
// The sprite's pixels (or its file, decoded) halved `level` times; empty when it
// cannot be read.
MipPixels mipOf(const platform::Sprite& sprite, int level);

// Decodes pictures off the main thread: a few workers take requests, visible
// pictures before those fetched ahead, and keep what they made until `take`.
// Each result is announced through `post`, which must run its work on the main
// thread (the runtime's posted work); without workers requests are met at once.
class PictureLoader {
  public:
    struct Result {
        std::shared_ptr<const platform::Sprite> sprite;
        int level = 0;
        MipPixels pixels;  // empty when the picture cannot be read
    };
    using Post = std::function<void(std::function<void()>)>;

    // `onReady` runs on the main thread once results are waiting (through `post`).
    PictureLoader(int workers, Post post, std::function<void()> onReady);
    ~PictureLoader();
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    // A worker count for this machine: some of its cores, leaving the rest to the game.
    static int workersForThisMachine();

    void request(std::shared_ptr<const platform::Sprite> sprite, int level, bool urgent);
    // Moves a request made ahead to the front, now that its picture shows.
    void hurry(const platform::Sprite* sprite, int level);
    // The results made since the last call.
    std::vector<Result> take();
    // Blocks until every request so far has its result.
    void waitIdle();
    int workers() const { return static_cast<int>(threads_.size()); }

  private:
    struct Job {
        std::shared_ptr<const platform::Sprite> sprite;
        int level = 0;
    };
    void work();

    Post post_;
    std::function<void()> onReady_;
    // Posted work holds this weakly, so none of it reaches a loader that is gone.
    std::shared_ptr<PictureLoader*> self_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> urgent_;
    std::deque<Job> ahead_;
    std::vector<Result> done_;
    int busy_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace sdl
