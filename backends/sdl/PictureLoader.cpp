/*
 * Makes reduced copies of pictures on worker threads and hands them back in batches. `request`
 * queues a job, `work` takes it, runs `mipOf` without the lock and appends to `done_`, and the
 * first result in an empty list posts a call of `onReady_`, after which `take` empties the list.
 * The two queues, the results and the busy count are shared under `mutex_`. The size functions at
 * the top are pure and say which halving suits a drawn size.
 */
#include "backends/sdl/PictureLoader.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sdl {

// For example 100 at level 3 gives 12, while 5 at level 3 shifts to 0 and is raised to 1.
int mipSize(int full, int level) {
    return std::max(1, full >> level);
}

int mipLevelFor(int width, int height, float drawnWidth, float drawnHeight, int maxLevel) {
    if (width <= 0 || height <= 0) {
        return 0;
    }
    int level = 0;
    // Looks one step ahead and stops before either side falls below its drawn size: 1024 x 512
    // drawn at 200 x 100 passes 512 x 256 and 256 x 128, then stops at level 2 because 128 < 200.
    // The last condition ends the climb at 1 x 1, where further levels would change nothing.
    while (level < maxLevel && static_cast<float>(mipSize(width, level + 1)) >= drawnWidth &&
           static_cast<float>(mipSize(height, level + 1)) >= drawnHeight &&
           (mipSize(width, level + 1) < mipSize(width, level) ||
            mipSize(height, level + 1) < mipSize(height, level))) {
        ++level;
    }
    return level;
}

namespace {

// Borrowed pixels: the buffer must outlive the view.
struct PixelView {
    int width;
    int height;
    const uint8_t* rgba;
};

MipPixels halveView(const PixelView& in) {
    MipPixels out;
    if (in.width <= 0 || in.height <= 0) {
        return out;
    }
    out.width = std::max(1, in.width / 2);
    out.height = std::max(1, in.height / 2);
    out.rgba.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
    auto at = [&](int x, int y) {
        // The clamp matters for a side of one pixel, where 2 * x + 1 would lie outside and the
        // pixel is read twice instead. With a longer odd side the last row or column is left out:
        // 5 pixels become 2, made from the first 4.
        x = std::min(x, in.width - 1);
        y = std::min(y, in.height - 1);
        return in.rgba +
               (static_cast<size_t>(y) * static_cast<size_t>(in.width) + static_cast<size_t>(x)) *
                   4;
    };
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            const uint8_t* p[4] = {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                   at(2 * x + 1, 2 * y + 1)};
            unsigned alpha = 0;
            unsigned rgb[3] = {0, 0, 0};
            for (const uint8_t* q : p) {
                alpha += q[3];
                for (int c = 0; c < 3; ++c) {
                    rgb[c] += unsigned{q[c]} * q[3];
                }
            }
            uint8_t* o =
                out.rgba.data() +
                (static_cast<size_t>(y) * static_cast<size_t>(out.width) + static_cast<size_t>(x)) *
                    4;
            for (int c = 0; c < 3; ++c) {
                // Adding half the divisor rounds to nearest. One opaque red pixel among three
                // transparent ones has alpha 255 and a red sum of 65025, giving red 255 and,
                // below, alpha (255 + 2) / 4 = 64: the colour stays pure and only the coverage
                // drops.
                o[c] = alpha == 0 ? 0 : static_cast<uint8_t>((rgb[c] + alpha / 2) / alpha);
            }
            o[3] = static_cast<uint8_t>((alpha + 2) / 4);
        }
    }
    return out;
}

}  // namespace

MipPixels halve(const MipPixels& in) {
    return halveView({in.width, in.height, in.rgba.data()});
}

MipPixels mipOf(const platform::Sprite& sprite, int level) {
    MipPixels pixels;
    size_t expected = static_cast<size_t>(sprite.width) * static_cast<size_t>(sprite.height) * 4;
    // Pixels in memory are used only if their count fits the stated size; otherwise the file is
    // decoded.
    if (sprite.width > 0 && sprite.height > 0 && sprite.pixels.size() == expected) {
        if (level == 0) {
            return {sprite.width, sprite.height, sprite.pixels};
        }
        // The first halving reads the sprite's own pixels, without a copy.
        pixels = halveView({sprite.width, sprite.height, sprite.pixels.data()});
        --level;
    } else {
        platform::Sprite decoded;
        if (sprite.file.empty() || !platform::decodePng(sprite.file, decoded)) {
            return {};
        }
        pixels = {decoded.width, decoded.height, std::move(decoded.pixels)};
    }
    // Stops early at 1 x 1, since halving that again would only repeat it.
    for (int i = 0; i < level && (pixels.width > 1 || pixels.height > 1); ++i) {
        pixels = halve(pixels);
    }
    return pixels;
}

PictureLoader::PictureLoader(int workers, Post post, std::function<void()> onReady)
    : post_(std::move(post)),
      onReady_(std::move(onReady)),
      self_(std::make_shared<PictureLoader*>(this)) {
    for (int i = 0; i < workers; ++i) {
        threads_.emplace_back([this] { work(); });
    }
}

PictureLoader::~PictureLoader() {
    {
        // Queued jobs are dropped, but one being decoded is finished before the join returns. The
        // flag is set under the lock so that a worker about to sleep cannot miss the wake-up.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        urgent_.clear();
        ahead_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : threads_) {
        t.join();
    }
}

int PictureLoader::workersForThisMachine() {
    unsigned cores = std::thread::hardware_concurrency();
    // An unknown core count is reported as 0 and still gives one worker; 6 cores give 3, and 8 or
    // more give 4.
    return static_cast<int>(std::clamp(cores / 2, 1u, 4u));
}

void PictureLoader::request(std::shared_ptr<const platform::Sprite> sprite, int level,
                            bool urgent) {
    // Nothing is posted on this path, so the caller has to fetch the result with `take` itself.
    if (threads_.empty()) {
        MipPixels pixels = mipOf(*sprite, level);
        done_.push_back({std::move(sprite), level, std::move(pixels)});
        return;
    }
    {
        std::lock_guard lock(mutex_);
        (urgent ? urgent_ : ahead_).push_back({std::move(sprite), level});
    }
    wake_.notify_one();
}

void PictureLoader::hurry(const platform::Sprite* sprite, int level) {
    std::lock_guard lock(mutex_);
    // Finds only a job still waiting in `ahead_`; one already taken by a worker is left alone. The
    // match goes behind the urgent jobs already queued, and no wake-up is needed because the
    // number of jobs is unchanged.
    auto it = std::find_if(ahead_.begin(), ahead_.end(), [&](const Job& j) {
        return j.sprite.get() == sprite && j.level == level;
    });
    if (it != ahead_.end()) {
        urgent_.push_back(std::move(*it));
        ahead_.erase(it);
    }
}

std::vector<PictureLoader::Result> PictureLoader::take() {
    std::lock_guard lock(mutex_);
    return std::exchange(done_, {});
}

void PictureLoader::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return busy_ == 0 && urgent_.empty() && ahead_.empty(); });
}

void PictureLoader::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return stopping_ || !urgent_.empty() || !ahead_.empty(); });
        if (stopping_) {
            return;
        }
        std::deque<Job>& queue = urgent_.empty() ? ahead_ : urgent_;
        Job job = std::move(queue.front());
        queue.pop_front();
        ++busy_;
        // Decoding runs unlocked so that requests and the other workers can go on; `busy_` keeps
        // `waitIdle` from overlooking the job meanwhile.
        lock.unlock();
        MipPixels pixels = mipOf(*job.sprite, job.level);
        lock.lock();
        done_.push_back({std::move(job.sprite), job.level, std::move(pixels)});
        --busy_;
        bool announce = done_.size() == 1;
        // Signalled after the result is stored, so whoever `waitIdle` releases finds it in `take`.
        // The announcement comes later and may still be on its way by then.
        if (busy_ == 0 && urgent_.empty() && ahead_.empty()) {
            idle_.notify_all();
        }
        if (announce && post_) {
            // One announcement per batch: later results join the list it will take.
            std::weak_ptr<PictureLoader*> self = self_;
            // `post_` must be called unlocked: if it ran its work at once, `onReady_` calling
            // `take` would lock `mutex_` a second time.
            lock.unlock();
            post_([self] {
                if (auto loader = self.lock()) {
                    (*loader)->onReady_();
                }
            });
            lock.lock();
        }
    }
}

}  // namespace sdl
