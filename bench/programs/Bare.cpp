// The yardstick: the least that an SDL program can do to show one 750x1334 picture at 50 Hz.

#include <SDL.h>

#include <chrono>
#include <thread>

namespace {

constexpr int kWidth = 750;
constexpr int kHeight = 1334;
constexpr std::chrono::milliseconds kFrameInterval{20};

SDL_Texture* makePicture(SDL_Renderer* renderer) {
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 0, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(pixels, nullptr, SDL_MapRGB(pixels->format, 90, 160, 80));
    // The texture has its own copy of the pixels, so the surface can go at once.
    SDL_Texture* picture = SDL_CreateTextureFromSurface(renderer, pixels);
    SDL_FreeSurface(pixels);
    return picture;
}

} // namespace

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // This also catches a failed start of SDL or a missing window, as there is no renderer without
    // a window.
    if (!renderer) {
        SDL_Log("cannot draw: %s", SDL_GetError());
        return 1;
    }
    SDL_Texture* picture = makePicture(renderer);

    for (;;) {
        // Taken before the work, so frames start 20 ms apart: after 4 ms of work it sleeps for 16.
        // A late frame does not sleep.
        const auto nextFrame = std::chrono::steady_clock::now() + kFrameInterval;
        const bool hidden = SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN;
        // Hidden, it blocks until an event comes and draws nothing, which keeps its idle CPU near
        // none. Visible, it empties the queue and goes on.
        for (SDL_Event event; hidden ? SDL_WaitEvent(&event) : SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT)
                return 0;
        }
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        std::this_thread::sleep_until(nextFrame);
    }
}
