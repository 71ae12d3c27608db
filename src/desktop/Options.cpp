/*
 * Works out the player's options in two passes: defaults from the build, the environment and the
 * program's own place, then the command line over them. The defaults have to be in place before
 * the flags are declared, because the help texts quote them and an empty save folder makes its
 * flag compulsory. Bad values are raised as CLI11 errors, which readCommandLine turns into an exit
 * status.
 */
#include "desktop/Options.h"

#include "desktop/BuildSettings.h"
#include "engine/base/Log.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace desktop {
namespace fs = std::filesystem;
namespace {

constexpr int kSmallestWindowSide = 100;
constexpr int kLargestWindowSide = 8192;

// An unset variable reads as an empty one. The view points into the environment, so it must not
// outlive a change to that variable.
std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string localeLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable that is not empty decides: LC_ALL=C gives en even when LANG is
        // ko_KR.UTF-8. The cut at _, . or @ leaves the bare language, ko from ko_KR.UTF-8.
        if (const std::string_view locale = environment(name); !locale.empty())
            return locale.substr(0, locale.find_first_of("_.@")) == "ko" ? "ko" : "en";
    }
    return "en";
}

fs::path usersSaveFolder() {
    // A relative XDG_DATA_HOME is ignored, as the XDG convention asks. Without HOME either, the
    // result is an empty path, which makes --save-dir required.
    if (const fs::path data = environment("XDG_DATA_HOME"); data.is_absolute())
        return data / "zorpvale";
    const fs::path home = environment("HOME");
    return home.empty() ? home : home / ".local/share/zorpvale";
}

engine::Size parseWindowSize(std::string_view text) {
    const auto side = [](std::string_view digits) {
        int pixels = 0;
        const char* end = digits.data() + digits.size();
        // Parsing stops at the first character that does not belong to the number, so 13x34 never
        // reaches the end. Empty or overflowing digits leave pixels at 0, which falls below the
        // minimum.
        if (std::from_chars(digits.data(), end, pixels).ptr != end || pixels < kSmallestWindowSide ||
            pixels > kLargestWindowSide)
            throw CLI::ValidationError("--window",
                                       fmt::format("expected a size such as 750x1334, with sides of {} to {}",
                                                   kSmallestWindowSide, kLargestWindowSide));
        return pixels;
    };
    const std::size_t cross = text.find('x');
    // 750x1334 splits into 750 and 1334; without an x the second side is empty and is refused.
    return {side(text.substr(0, cross)), side(cross == text.npos ? "" : text.substr(cross + 1))};
}

// CLI11 takes an empty result as approval and other text as the error to show. An empty address
// passes too.
std::string checkWebAddress(const std::string& url) {
    const bool fits = url.empty() || url.starts_with("http://") || url.starts_with("https://");
    return fits ? "" : "expected an address that begins with http:// or https://";
}

} // namespace

fs::path defaultAssetFolder() {
    std::error_code ignored;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path installed = (programFolder / build::kInstalledAssets).lexically_normal();
    // Without installed assets, a program at /work/build/bin/game gets /work/build/assets. That
    // folder is not checked here; the Runtime constructor throws if it is absent.
    return fs::is_directory(installed, ignored) ? installed : programFolder.parent_path() / "assets";
}

Options playersDefaults() {
    return {.saveFolder = usersSaveFolder(),
            .addresses = {build::kServerUrl, build::kStoreUrl, build::kCommunityUrl},
            .language = localeLanguage(),
            .defaultWords = {.saveFolder = "$XDG_DATA_HOME/zorpvale, or ~/.local/share/zorpvale",
                             .language = "the locale's",
                             .window = "as large as fits"}};
}

std::optional<int> readCommandLine(int argc, char** argv, const std::string& description, Options& options) {
    CLI::App app(description);
    const auto byDefault = [](std::string_view words, std::string_view otherwise = "none") {
        return fmt::format("(default: {})", words.empty() ? otherwise : words);
    };
    const Options::DefaultWords& words = options.defaultWords;
    const std::string saveFolder = options.saveFolder.string();
    app.add_option("--save-dir", options.saveFolder,
                   saveFolder.empty()
                       ? "Where progress is kept"
                       : fmt::format("Where progress is kept {}", byDefault(words.saveFolder, saveFolder)))
        ->type_name("DIR")
        ->required(options.saveFolder.empty());
    app.add_option("--assets", options.assetFolders,
                   fmt::format("The baked assets; when repeated, earlier folders hide later ones {}",
                               byDefault("beside the program")))
        ->type_name("DIR");
    const auto addAddress = [&](const char* flag, std::string& url, std::string_view meaning,
                                std::string_view otherwise) {
        app.add_option(flag, url, fmt::format("{} {}", meaning, byDefault(url, otherwise)))
            ->type_name("URL")
            ->check(checkWebAddress);
    };
    addAddress("--server", options.addresses.serverUrl, "The league server",
               "a league of your own, inside the game");
    addAddress("--store-url", options.addresses.storeUrl,
               "The page that the review prompt opens; without one, the game asks for no review", "none");
    addAddress("--community-url", options.addresses.communityUrl,
               "The page that the menu's community entry opens; without one, the menu has no such entry",
               "none");
    app.add_option("--player-name", options.playerName,
                   fmt::format("Your name in the league {}", byDefault(options.playerName)));
    app.add_option(
           "--language", options.language,
           fmt::format(
               "The language of every text, which the game has no setting for; the locale's is Korean "
               "where LC_ALL, LC_MESSAGES or LANG begins with ko {}",
               byDefault(words.language, options.language)))
        ->check(CLI::IsMember({"en", "ko"}));
    // The ValidationError thrown in this callback is a ParseError, so it is caught below. Without
    // the flag, window stays empty and main fits the window to the display.
    app.add_option_function<std::string>(
           "--window", [&](const std::string& text) { options.window = parseWindowSize(text); },
           fmt::format("The window's size {}", byDefault(words.window, "750x1334")))
        ->type_name("WxH");
    bool verbose = false;
    app.add_flag("--verbose", verbose, "Log what the game is doing");
    app.set_version_flag("--version", fmt::format("Zorp Vale {}", build::kVersion));

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Requests for help and for the version arrive here too, as exceptions whose exit status
        // is 0.
        return app.exit(error);
    }
    engine::log::setVerbose(verbose);
    return std::nullopt;
}

} // namespace desktop
