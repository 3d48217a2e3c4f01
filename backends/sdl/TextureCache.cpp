/*
 * Keeps sprite pictures as textures, by sprite and mip step. A draw or a prefetch asks the loader
 * for a missing step; finished decodes wait there until they are delivered, and become textures
 * once a renderer is set. Ages are counted in frames, so the caller ends each frame after its
 * draws: that drops textures over the budget, moves the count on and at intervals sweeps out what
 * went unused.
 */
#include "backends/sdl/TextureCache.h"

#include <algorithm>
#include <vector>

namespace sdl {

// Without a way to post to the main thread no decoding threads are used, whatever `workers` says.
// A keep time of 600 frames is swept every 60, one of 30 every 3.
TextureCache::TextureCache(SDL_Renderer* renderer, Options options)
    : renderer_(renderer),
      budget_(options.budgetBytes),
      keepFrames_(std::max(options.keepFrames, 1L)),
      // A tenth of the keep time, at most once a second: a texture outstays it by little.
      sweepEvery_(std::clamp(keepFrames_ / 10, 1L, 60L)),
      loader_(options.post ? options.workers : 0, options.post, [this] { deliver(); }) {}

TextureCache::Entry& TextureCache::entryOf(const std::shared_ptr<const platform::Sprite>& sprite) {
    auto it = entries_.find(sprite.get());
    if (it == entries_.end()) {
        it = entries_.emplace(sprite.get(), Entry{sprite, {}, {}, false, frame_}).first;
    }
    it->second.lastUsed = frame_;
    return it->second;
}

// Requests a step once: while it is on its way, a second ask can only raise it to urgent, as when
// a prefetched picture is drawn before it arrives.
void TextureCache::ask(Entry& entry, int level, bool urgent) {
    auto [it, fresh] = entry.asked.emplace(level, urgent);
    if (!fresh) {
        if (urgent && !it->second) {
            it->second = true;
            loader_.hurry(entry.sprite.get(), level);
        }
        return;
    }
    loader_.request(entry.sprite, level, urgent);
    // Without workers the step is delivered here, so that `get` can find it in the same call.
    if (loader_.workers() == 0 && renderer_ != nullptr) {
        deliver();
    }
}

SDL_Texture* TextureCache::get(const std::shared_ptr<const platform::Sprite>& sprite,
                               float drawnWidth, float drawnHeight, bool* pending) {
    if (pending != nullptr) {
        *pending = false;
    }
    if (!sprite) {
        return nullptr;
    }
    Entry& e = entryOf(sprite);
    e.drawnAt = frame_;
    if (e.unreadable) {
        return nullptr;
    }
    int wanted = mipLevelFor(sprite->width, sprite->height, drawnWidth, drawnHeight);
    if (e.levels.find(wanted) == e.levels.end()) {
        ask(e, wanted, true);
    }
    // The wanted step; until it comes, the nearest finer one, else the nearest coarser one.
    Level* use = nullptr;
    // Looked up anew, as `ask` may have just made it. With steps 0, 1 and 3 made and 2 wanted,
    // `upper_bound` finds 3 and the one before it, 1, is used; with only 3 made, 3 is.
    if (auto exact = e.levels.find(wanted); exact != e.levels.end()) {
        use = &exact->second;
    } else if (auto above = e.levels.upper_bound(wanted); above != e.levels.begin()) {
        use = &std::prev(above)->second;
    } else if (above != e.levels.end()) {
        use = &above->second;
    }
    if (use == nullptr) {
        if (pending != nullptr) {
            *pending = !e.unreadable;
        }
        return nullptr;
    }
    use->lastUsed = frame_;
    return use->texture.get();
}

void TextureCache::prefetch(const std::shared_ptr<const platform::Sprite>& sprite, float drawnWidth,
                            float drawnHeight) {
    if (!sprite) {
        return;
    }
    Entry& e = entryOf(sprite);
    int wanted = mipLevelFor(sprite->width, sprite->height, drawnWidth, drawnHeight);
    if (auto exact = e.levels.find(wanted); exact != e.levels.end()) {
        exact->second.lastUsed = frame_;
    } else if (!e.unreadable) {
        ask(e, wanted, false);
    }
}

void TextureCache::setRenderer(SDL_Renderer* renderer) {
    renderer_ = renderer;
    deliver();
}

void TextureCache::deliver() {
    if (renderer_ == nullptr) {
        return;  // the results wait with the loader
    }
    for (PictureLoader::Result& r : loader_.take()) {
        accept(std::move(r));
    }
}

void TextureCache::finishLoads() {
    loader_.waitIdle();
    deliver();
}

void TextureCache::accept(PictureLoader::Result r) {
    auto it = entries_.find(r.sprite.get());
    if (it == entries_.end() || it->second.sprite != r.sprite) {
        return;  // let go while it was decoded
    }
    Entry& e = it->second;
    e.asked.erase(r.level);
    const MipPixels& px = r.pixels;
    SdlPtr<SDL_Texture> texture;
    if (px.width > 0 && px.height > 0) {
        texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                        px.width, px.height));
        if (texture &&
            SDL_UpdateTexture(texture.get(), nullptr, px.rgba.data(), px.width * 4) != 0) {
            texture.reset();
        }
        if (!texture) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "cannot make a texture of %s: %s",
                        r.sprite->logicalPath.c_str(), SDL_GetError());
        }
    } else {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "cannot read the picture %s (%s)",
                    r.sprite->file.c_str(), r.sprite->logicalPath.c_str());
    }
    // One failed step marks the whole sprite: `get` returns null from now on, and no further step
    // is asked for until the entry has been let go.
    if (!texture) {
        e.unreadable = true;
        return;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // Drawn in the frame before (ended) or in the one being drawn (decoded at once).
    if (e.drawnAt >= frame_ - 1) {
        ++shownArrivals_;
    }
    size_t bytes = px.rgba.size();
    Level& slot = e.levels[r.level];
    // Takes off what the slot held before, 0 for a new one, so `bytes_` stays the sum over all
    // steps.
    bytes_ -= slot.bytes;
    slot = Level{std::move(texture), bytes, frame_};
    bytes_ += bytes;
}

// Steps used in the current frame are not candidates, so a frame that needs more than the budget
// stays over it. Only steps are erased, not entries, so the candidates' pointers hold.
void TextureCache::evictOverBudget() {
    if (bytes_ <= budget_) {
        return;
    }
    struct Candidate {
        long lastUsed;
        Entry* entry;
        int level;
    };
    std::vector<Candidate> candidates;
    for (auto& [key, e] : entries_) {
        for (auto& [level, l] : e.levels) {
            if (l.lastUsed < frame_) {
                candidates.push_back({l.lastUsed, &e, level});
            }
        }
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.lastUsed < b.lastUsed; });
    for (const Candidate& c : candidates) {
        if (bytes_ <= budget_) {
            break;
        }
        auto it = c.entry->levels.find(c.level);
        bytes_ -= it->second.bytes;
        c.entry->levels.erase(it);
    }
}

void TextureCache::endFrame() {
    // Done before the count moves on: afterwards the textures just drawn would pass for old ones.
    evictOverBudget();
    ++frame_;
    if (frame_ % sweepEvery_ != 0) {
        return;
    }
    for (auto& [key, e] : entries_) {
        std::erase_if(e.levels, [&](const auto& kv) {
            // With 600 keep frames and sweeps every 60, a step last used in frame 100 survives the
            // sweep at 660 and goes at 720.
            bool stale = frame_ - kv.second.lastUsed > keepFrames_;
            if (stale) {
                bytes_ -= kv.second.bytes;
            }
            return stale;
        });
    }
    std::erase_if(entries_, [&](const auto& kv) {
        const Entry& e = kv.second;
        // An entry with a step on its way stays, so that the result still finds it.
        return e.levels.empty() && e.asked.empty() && frame_ - e.lastUsed > keepFrames_;
    });
}

}  // namespace sdl
