#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>

#include "backends/sdl/PictureLoader.h"
#include "backends/sdl/SdlHandles.h"
#include "platform/Resources.h"

namespace sdl {

// The textures of sprites at the size they are drawn: each picture is kept at
// the mip step just above its drawn size, so an album card holds a thumbnail
// while the enlarged card gets the full picture. Pictures are decoded by a
// PictureLoader; until a step arrives the nearest step already made stands in,
// or nothing at all. Textures are let go once unused for a few seconds, and
// sooner, least recently drawn first, while they hold more than the budget.
//
// A sprite whose picture cannot be read has no texture, and is tried again
// only after it has been let go.
class TextureCache {
  public:
    struct Options {
        // Decoding threads; with none, a picture is decoded when first asked for.
        int workers = 0;
        // Runs work on the main thread (the runtime's posted work); needed with workers.
        PictureLoader::Post post;
        size_t budgetBytes = size_t{64} << 20;
        // Frames a texture stays unused before it is let go; ten seconds at 60 frames a second.
        long keepFrames = 600;
    };

    explicit TextureCache(SDL_Renderer* renderer) : TextureCache(renderer, Options{}) {}
    // Without a renderer yet, pictures can be asked for and decoded; they become
    // textures once `setRenderer` gives one.
    TextureCache(SDL_Renderer* renderer, Options options);
    void setRenderer(SDL_Renderer* renderer);

    // The texture to draw `sprite` with at `drawnWidth` x `drawnHeight` pixels;
    // null when there is no picture, or none made yet (`pending` then says so).
    SDL_Texture* get(const std::shared_ptr<const platform::Sprite>& sprite, float drawnWidth,
                     float drawnHeight, bool* pending = nullptr);
    // Asks for the picture at that size ahead of its first draw, behind those drawn now.
    void prefetch(const std::shared_ptr<const platform::Sprite>& sprite, float drawnWidth,
                  float drawnHeight);
    // Turns finished decodes into textures.
    void deliver();
    // Waits for every decode asked for so far and delivers it.
    void finishLoads();
    // Lets go of textures that went unused for the keep time, or that overrun the budget.
    void endFrame();

    // Pictures turned into textures so far for sprites the last frame drew
    // (without them, or with a stand-in): a change to show though the scene stood still.
    long shownArrivals() const { return shownArrivals_; }

    size_t size() const { return entries_.size(); }
    size_t bytes() const { return bytes_; }
    int workers() const { return loader_.workers(); }

  private:
    struct Level {
        SdlPtr<SDL_Texture> texture;
        size_t bytes = 0;
        long lastUsed = 0;
    };
    struct Entry {
        std::shared_ptr<const platform::Sprite> sprite;  // keeps the key's address unique
        std::map<int, Level> levels;                     // by mip step
        std::map<int, bool> asked;                       // steps on their way
        bool unreadable = false;
        long lastUsed = 0;
        long drawnAt = -1;  // the frame that last asked to draw it
    };

    Entry& entryOf(const std::shared_ptr<const platform::Sprite>& sprite);
    void ask(Entry& entry, int level, bool urgent);
    void accept(PictureLoader::Result result);
    void evictOverBudget();

    SDL_Renderer* renderer_;
    size_t budget_;
    long keepFrames_;
    long sweepEvery_;  // frames between looks for stale textures
    std::map<const platform::Sprite*, Entry> entries_;
    size_t bytes_ = 0;
    long frame_ = 0;
    long shownArrivals_ = 0;
    PictureLoader loader_;  // last: its workers stop before the rest goes
};

}  // namespace sdl
