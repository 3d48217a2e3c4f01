// The yardsticks bench/pictures.sh holds the game against: a minimal SDL
// program opening the same window (its time to the first frame), and the same
// program holding N textures of S x S pixels (its peak memory). With
// --picture its first frame shows one small picture, as the game's first frame
// shows many: with a software GL that draw costs a shader compile of its own,
// which a first frame of a bare colour never pays. With --loop it clears and
// presents the window at 60 frames a second for that many seconds, as a game
// loop that draws nothing would: the yardstick of bench/idle.sh's CPU time.
//
// usage: wh_reference_window WIDTH HEIGHT [--textures N SIZE | --picture | --loop SECONDS]
// Prints "first frame" once the first frame is shown, and with --textures
// "peak rss KB" after drawing all of them for a second.

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

long peakRssKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::atol(line.c_str() + 6);
        }
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    const bool picture = argc == 4 && std::string(argv[3]) == "--picture";
    const bool loop = argc == 5 && std::string(argv[3]) == "--loop";
    if (argc != 3 && argc != 6 && !picture && !loop) {
        std::fprintf(stderr,
                     "usage: wh_reference_window WIDTH HEIGHT [--textures N SIZE | --picture | "
                     "--loop SECONDS]\n");
        return 2;
    }
    int w = std::atoi(argv[1]);
    int h = std::atoi(argv[2]);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("Whisker Hunt", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    SDL_SetRenderDrawColor(renderer, 238, 232, 221, 255);
    SDL_RenderClear(renderer);
    if (picture) {
        constexpr int kSide = 64;
        std::vector<Uint8> pixels(static_cast<size_t>(kSide) * kSide * 4, 200);
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, kSide, kSide);
        SDL_UpdateTexture(t, nullptr, pixels.data(), kSide * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_Rect dst{w / 2 - kSide, h / 2 - kSide, 2 * kSide, 2 * kSide};
        SDL_RenderCopy(renderer, t, nullptr, &dst);
    }
    SDL_RenderPresent(renderer);
    std::printf("first frame\n");
    std::fflush(stdout);

    if (argc == 6) {
        int n = std::atoi(argv[4]);
        int size = std::atoi(argv[5]);
        std::vector<Uint8> pixels(static_cast<size_t>(size) * size * 4, 200);
        std::vector<SDL_Texture*> textures;
        for (int i = 0; i < n; ++i) {
            SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                               SDL_TEXTUREACCESS_STATIC, size, size);
            SDL_UpdateTexture(t, nullptr, pixels.data(), size * 4);
            textures.push_back(t);
        }
        for (int frame = 0; frame < 60; ++frame) {
            SDL_Event e;
            while (SDL_PollEvent(&e) != 0) {
            }
            SDL_RenderClear(renderer);
            for (int i = 0; i < n; ++i) {
                SDL_Rect dst{(i % 6) * size, (i / 6 % 12) * size, size, size};
                SDL_RenderCopy(renderer, textures[static_cast<size_t>(i)], nullptr, &dst);
            }
            SDL_RenderPresent(renderer);
        }
        std::printf("peak rss %ld KB\n", peakRssKb());
        for (SDL_Texture* t : textures) {
            SDL_DestroyTexture(t);
        }
    } else if (loop) {
        // The game's own pacing: vsync where it works, else a delay to the next 60th.
        const Uint64 frequency = SDL_GetPerformanceFrequency();
        const Uint64 end = SDL_GetPerformanceCounter() +
                           static_cast<Uint64>(std::atof(argv[4]) * static_cast<double>(frequency));
        SDL_Event e;
        while (SDL_GetPerformanceCounter() < end) {
            Uint64 start = SDL_GetPerformanceCounter();
            while (SDL_PollEvent(&e) != 0) {
            }
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
            double left = 1.0 / 60 - static_cast<double>(SDL_GetPerformanceCounter() - start) /
                                         static_cast<double>(frequency);
            if (left > 0.001) {
                SDL_Delay(static_cast<Uint32>(left * 1000));
            }
        }
    } else {
        SDL_Event e;
        for (int frame = 0; frame < 5; ++frame) {
            while (SDL_PollEvent(&e) != 0) {
            }
            SDL_RenderPresent(renderer);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
