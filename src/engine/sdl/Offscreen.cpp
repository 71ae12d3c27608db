/*
 * Draws the director's frames into a hidden OpenGL window, or into a surface in memory where there
 * is no OpenGL, and can read the result back as a bitmap. The constructor starts SDL's video once
 * for the process before it builds the state, whose canvas needs a renderer from the start.
 */
#include "engine/sdl/Offscreen.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/sdl/BatchCanvas.h"

#include <mutex>

namespace engine {
namespace {

constexpr auto kCannotDraw = "cannot draw";

/// For the rest of the process: OpenGL drivers are slow to load, and leak when they are unloaded.
void startVideo() {
    // Override priority wins even over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads the events into which SDL would turn Ctrl+C.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        sdl::fail(kCannotDraw);
    // Holds one count on the library, so closing the last window does not unload it. A failure is
    // left for `createRenderer`, which can do without OpenGL.
    SDL_GL_LoadLibrary(nullptr);
}

} // namespace

struct Offscreen::State {
    SDL_Renderer* createRenderer() {
        window.reset(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED))
            return renderer;

        log::warning("no OpenGL, so drawing is slow and lighting is approximate");
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGB888));
        return sdl::require(SDL_CreateSoftwareRenderer(surface.get()), kCannotDraw);
    }

    // The order of these members matters: the canvas's initialiser calls `createRenderer`, which
    // reads the sizes and fills the window or the surface, so the canvas comes last. It is also
    // destroyed first, while what it draws on still exists.
    int width = static_cast<int>(director().frameSize().width);
    int height = static_cast<int>(director().frameSize().height);
    sdl::WindowHandle window;
    sdl::Surface surface;
    sdl::BatchCanvas canvas{createRenderer()};
};

Offscreen::Offscreen() {
    static std::once_flag started;
    std::call_once(started, startVideo);
    m_state = std::make_unique<State>();
}

Offscreen::~Offscreen() = default;

int Offscreen::draw() {
    m_state->canvas.drawFrame();
    // SDL queues its drawing commands; this hands them over before the call returns.
    SDL_RenderFlush(m_state->canvas.renderer());
    return m_state->canvas.drawCalls();
}

Bitmap Offscreen::capture() {
    draw();
    SDL_Renderer* renderer = m_state->canvas.renderer();
    Bitmap picture{m_state->width, m_state->height};
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
    // Reading with no rectangle takes the current viewport, so it is set back to the whole target
    // first.
    SDL_RenderSetViewport(renderer, nullptr);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                             picture.width * static_cast<int>(sizeof(Color))) != 0)
        sdl::fail(kCannotDraw);
    // The alpha left in the target is a by-product of blending, not part of the picture.
    for (Color& pixel : picture.pixels)
        pixel.a = SDL_ALPHA_OPAQUE;
    return picture;
}

} // namespace engine
