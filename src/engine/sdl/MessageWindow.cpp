#include "engine/sdl/MessageWindow.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// A driver that shows nothing would keep the window, and the program, waiting for an answer that nobody can
/// give.
bool hasDisplay() {
    const std::string_view driver = environment("SDL_VIDEODRIVER");
    if (driver == "offscreen" || driver == "dummy")
        return false;
    return !environment("DISPLAY").empty() || !environment("WAYLAND_DISPLAY").empty();
}

} // namespace

bool showMessageWindow(const std::string& title, const std::string& text) {
    return hasDisplay() &&
           SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

} // namespace engine
