#pragma once

#include "engine/base/Geometry.h"
#include "game/core/Settings.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace desktop {

/// The baked assets beside the program, in the build tree or where it is installed.
std::filesystem::path defaultAssetFolder();

struct Options {
    std::filesystem::path saveFolder;
    /// An earlier folder hides the files of a later one.
    std::vector<std::filesystem::path> assetFolders{defaultAssetFolder()};
    /// Without a server's address, the game hosts a league of its own.
    zorp::Settings addresses;
    std::string playerName = "Player";
    /// The device's, as a two-letter code.
    std::string language = "en";
    /// In pixels.
    std::optional<engine::Size> window;

    /// How `--help` gives the defaults that are not the values above, in the README's words.
    struct DefaultWords {
        std::string saveFolder;
        std::string language;
        std::string window;
    } defaultWords;
};

/// The build's addresses, the locale's language and the user's data folder, and how `--help` words them.
Options playersDefaults();

/// Changes `options` by the flags. Gives an exit status when the program is to end at once, having answered
/// `--help` or said what is wrong. `--save-dir` is required when `options` has no save folder.
std::optional<int> readCommandLine(int argc, char** argv, const std::string& description, Options& options);

} // namespace desktop
