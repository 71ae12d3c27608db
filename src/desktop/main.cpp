#include "desktop/Game.h"
#include "desktop/Notices.h"
#include "engine/Engine.h"
#include "engine/sdl/MessageWindow.h"
#include "engine/sdl/Window.h"

#include <future>

namespace {
using namespace engine;

constexpr ControllerKeys kConsoleButtons{.b = Key::K, .start = Key::I, .select = Key::U};
constexpr auto kIconPicture = "zorpvale_icon.png";

/// The window wants the icon as it is in its file, not as pictures are kept for drawing, so it is decoded
/// apart, on a thread of its own while the window opens.
std::future<std::optional<Bitmap>> decodeIcon() {
    return std::async(std::launch::async, [file = files().find(kIconPicture)] {
        const auto bytes = file ? readFile(*file) : std::nullopt;
        return bytes ? decodePng(*bytes) : std::nullopt;
    });
}

int play(const desktop::Options& options) {
    desktop::Game game(options, openSpeaker());
    auto icon = decodeIcon();
    Window window(game.app(), {.fitDisplay = !options.window, .controllerKeys = kConsoleButtons});
    host().urlOpener = openInBrowser;

    game.launch();
    if (const auto pixels = icon.get())
        window.setIcon(*pixels);
    else
        files().reportMissing(kIconPicture, "it is not a PNG picture that can be read");
    desktop::Notices notices;
    const int status = window.run([&] {
        game.step();
        notices.update();
    });
    // A game that gives up in play explains itself as one that cannot start does, once its window is gone.
    if (const std::string& reason = director().exitReason(); !reason.empty())
        throw std::runtime_error(reason);
    return status;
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
        // Started from the desktop's menu, the game has no terminal to print to.
        fmt::print(stderr, "zorpvale: {}\n", error.what());
        engine::showMessageWindow("Zorp Vale", error.what());
        return 1;
    }
}
