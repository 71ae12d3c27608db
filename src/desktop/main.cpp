#include "desktop/Game.h"
#include "desktop/Notices.h"
#include "engine/Engine.h"
#include "engine/sdl/Window.h"

namespace {
using namespace engine;

constexpr ControllerKeys kConsoleButtons{.b = Key::K, .start = Key::I, .select = Key::U};
constexpr auto kIconPicture = "zorpvale_icon.png";

int play(const desktop::Options& options) {
    desktop::Game game(options, openSpeaker());
    // Decoded while the window opens.
    const std::string_view icon[] = {kIconPicture};
    pictures().preload(icon);
    Window window(game.app(), {.fitDisplay = !options.window, .controllerKeys = kConsoleButtons});
    host().urlOpener = openInBrowser;

    game.launch();
    window.setIcon(pixelsOf(pictures().get(kIconPicture)));
    desktop::Notices notices;
    return window.run([&] {
        game.step();
        notices.update();
    });
}

} // namespace

int main(int argc, char** argv) {
    try {
        desktop::Options options = desktop::playersDefaults();
        if (const auto status =
                desktop::readCommandLine(argc, argv, "Zorp Vale, an action role-playing game.", options))
            return *status;
        return play(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "zorpvale: {}\n", error.what());
        return 1;
    }
}
