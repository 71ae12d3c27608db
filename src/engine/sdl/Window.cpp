#include "engine/sdl/Window.h"

#include "engine/Engine.h"
#include "engine/sdl/BatchCanvas.h"
#include "engine/sdl/InputEvents.h"

#include <chrono>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kNoWindow = "cannot open a window";
/// A machine that falls further behind than this plays slower, in place of freezing to catch up.
constexpr int kMaxStepsPerDrawing = 4;
/// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92f;
constexpr int kSmallestSide = 160;

/// Without a display SDL settles for a driver that shows nothing, and the game would play on unseen.
void requireDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw std::runtime_error(fmt::format("{}: there is no display", kNoWindow));
}

/// Pages freed in the middle of the heap go back to the system this many frames after a scene has changed,
/// when the new one has settled, and at least this often.
constexpr int kFramesBeforeReturningMemory = 10;
constexpr int kFramesBetweenReturningMemory = 250;

/// Gives the system back the pages freed in the middle of the heap, which the C library would otherwise keep
/// until the heap shrinks from its top: what a room or a screen leaves behind.
void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

Size fittedToDisplay(Size size) {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0)
        return size;
    const Size usable = Size{room.w, room.h} * kShareOfDisplay;
    return size * std::min(usable.width / size.width, usable.height / size.height);
}

SDL_Window* createWindow(const WindowRequest& request, bool fitDisplay) {
    requireDisplay();
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
        SDL_GL_SetAttribute(channel, request.colorBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, request.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, request.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, request.samples);
    // A window among others must not turn the desktop's compositor off.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    const Size size = fitDisplay ? fittedToDisplay(director().frameSize()) : director().frameSize();
    const auto create = [&](Uint32 flags) {
        return SDL_CreateWindow(request.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(std::lround(size.width)),
                                static_cast<int>(std::lround(size.height)),
                                flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    };
    SDL_Window* window = create(SDL_WINDOW_OPENGL);
    return window ? window : sdl::require(create(0), kNoWindow);
}

SDL_Renderer* createRenderer(SDL_Window* window) {
    if (SDL_Renderer* renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC))
        return renderer;
    log::warning("no OpenGL, so drawing is slow and lighting is approximate");
    return sdl::require(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE), kNoWindow);
}

} // namespace

class Window::Loop {
public:
    Loop(App& app, const WindowOptions& options)
        : m_app(app),
          m_window(createWindow(app.windowRequest(), options.fitDisplay)),
          m_canvas(createRenderer(m_window.get())),
          m_inputEvents(m_window.get(), m_canvas, options.controllerKeys) {
        SDL_SetWindowMinimumSize(m_window.get(), kSmallestSide, kSmallestSide);
        // An input method would take the letter keys for itself.
        SDL_StopTextInput();
    }

    SDL_Window* window() const { return m_window.get(); }

    int run(const std::function<void()>& step) {
        draw();
        // Looking for controllers is slow, so the first picture does not wait for it.
        m_inputEvents.watchControllers();

        m_nextStep = Clock::now();
        while (true) {
            if (const std::optional<int> status = director().exitStatus())
                return *status;
            if (director().framesStopped())
                sleepUntilEvent();
            else
                playFrame(step);
        }
    }

private:
    void playFrame(const std::function<void()>& step) {
        const auto interval = std::chrono::microseconds(toMicros(director().frameInterval()));
        std::this_thread::sleep_until(m_nextStep);
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event);
        if (director().framesStopped())
            return;

        const auto now = Clock::now();
        m_nextStep = std::max(m_nextStep, now - (kMaxStepsPerDrawing - 1) * interval);
        for (; m_nextStep <= now; m_nextStep += interval)
            step();
        draw();
    }

    void sleepUntilEvent() {
        store().commit();
        if (SDL_Event event; SDL_WaitEvent(&event))
            handle(event);
        m_nextStep = Clock::now();
    }

    void draw() {
        m_canvas.drawFrame();
        SDL_RenderPresent(m_canvas.renderer());
        pictures().prepareNext(m_canvas);
        if (const Scene* shown = director().runningScene(); shown != m_shownScene) {
            m_shownScene = shown;
            m_framesToReturningMemory = kFramesBeforeReturningMemory;
        }
        if (--m_framesToReturningMemory <= 0) {
            returnFreedMemory();
            m_framesToReturningMemory = kFramesBetweenReturningMemory;
        }
    }

    void handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT)
            director().quit();
        else if (event.type == SDL_WINDOWEVENT)
            handle(event.window);
        else
            m_inputEvents.handle(event);
    }

    void handle(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: input().releaseAll(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: takeNewSize(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: setInBackground(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: setInBackground(false); break;
        default: break;
        }
    }

    void takeNewSize() {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(m_canvas.renderer(), &width, &height);
        resizeWindow(m_app, Size{width, height});
    }

    void setInBackground(bool inBackground) {
        if (std::exchange(m_inBackground, inBackground) == inBackground)
            return;
        audio().setSuspended(inBackground);
        if (inBackground) {
            input().releaseAll();
            // While it watches controllers, SDL polls in place of sleeping.
            m_inputEvents.ignoreControllers();
            m_app.onBackground();
        } else {
            m_inputEvents.watchControllers();
            m_app.onForeground();
        }
    }

    App& m_app;
    sdl::Subsystem m_video{SDL_INIT_VIDEO, kNoWindow};
    sdl::WindowHandle m_window;
    sdl::BatchCanvas m_canvas;
    sdl::InputEvents m_inputEvents;
    Clock::time_point m_nextStep;
    bool m_inBackground = false;
    const Scene* m_shownScene = nullptr;
    int m_framesToReturningMemory = kFramesBetweenReturningMemory;
};

Window::Window(App& app, const WindowOptions& options) : m_loop(std::make_unique<Loop>(app, options)) {}

Window::~Window() = default;

void Window::setIcon(const Bitmap& icon) {
    SDL_SetWindowIcon(m_loop->window(), sdl::viewOf(icon).get());
}

int Window::run(const std::function<void()>& step) {
    return m_loop->run(step);
}

void openInBrowser(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        log::warning("{} is not a web address", url);
    else if (SDL_OpenURL(url.c_str()) != 0)
        log::warning("cannot open {}: {}", url, SDL_GetError());
}

} // namespace engine
