// Preloaded into a program, this stands between it and SDL, so that the game and the bare program are
// measured by one instrument and neither knows of it. Each frame is a line of standard output (see `Frame`),
// and SIGUSR1 hides the window.

#include "../Clocks.h"

#include <SDL.h>
#include <dlfcn.h>

#include <csignal>
#include <cstdio>

namespace {

double wokeAt = 0;
double cpuAtLastFrame = 0;
int drawCalls = 0;
volatile std::sig_atomic_t hideWanted = 0;

[[maybe_unused]] const auto earlierHandler = std::signal(SIGUSR1, [](int) { hideWanted = 1; });

template <auto ours>
auto callSdl(const char* name, auto... arguments) {
    static const auto theirs = reinterpret_cast<decltype(ours)>(dlsym(RTLD_NEXT, name));
    return theirs(arguments...);
}

} // namespace

int SDL_PollEvent(SDL_Event* event) {
    if (wokeAt == 0)
        wokeAt = bench::wallSeconds();
    return callSdl<SDL_PollEvent>(__func__, event);
}

int SDL_RenderClear(SDL_Renderer* renderer) {
    ++drawCalls;
    return callSdl<SDL_RenderClear>(__func__, renderer);
}

int SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
    ++drawCalls;
    return callSdl<SDL_RenderFillRect>(__func__, renderer, rect);
}

int SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* from, const SDL_Rect* to) {
    ++drawCalls;
    return callSdl<SDL_RenderCopy>(__func__, renderer, texture, from, to);
}

int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                       int vertexCount, const int* indices, int indexCount) {
    ++drawCalls;
    return callSdl<SDL_RenderGeometry>(__func__, renderer, texture, vertices, vertexCount, indices,
                                       indexCount);
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    callSdl<SDL_RenderPresent>(__func__, renderer);

    const double cpu = bench::threadSeconds() - cpuAtLastFrame;
    const double now = bench::wallSeconds();
    std::printf("frame %.6f %.6f %.6f %d\n", now, wokeAt > 0 ? now - wokeAt : 0, cpu, drawCalls);
    std::fflush(stdout);
    if (hideWanted)
        SDL_HideWindow(SDL_RenderGetWindow(renderer));

    wokeAt = 0;
    drawCalls = 0;
    cpuAtLastFrame = bench::threadSeconds();
}
