/*
 * Sets up one engine for a whole fuzzing run and passes each input to the derived target's `read`.
 * Files and pictures are shared by all inputs, so their state at the start is kept for restoring.
 */
#include "fuzz/EngineTarget.h"

#include "desktop/InstalledFonts.h"
#include "support/BlindCanvas.h"
#include "support/Required.h"

namespace fuzz {
using namespace engine;
namespace fs = std::filesystem;

EngineTarget::EngineTarget()
    : m_runtime({.assetFolders = {ZORP_ASSETS_DIR}, .saveFolder = m_saves.path(), .frameSize = {750, 1334}}) {
    desktop::useInstalledFonts();
    for (const char* folder : {"UI", "res", "Logo", "tilemap"})
        files().addSearchPath(folder);
    pictures().loadAtlas("_zorpvale.plist");
    // Copied only after the search paths and the atlas are in place, since a restore has to bring
    // those back.
    m_filesAtStart = files();
    m_picturesAtStart = pictures();
}

bool EngineTarget::feed(std::string_view input) {
    bool accepted = true;
    // Only a `std::runtime_error` counts as a refusal; any other exception passes through to the
    // caller.
    try {
        read(input);
    } catch (const std::runtime_error&) {
        accepted = false;
    }
    // Runs after refusals too, so objects of a half-read input do not pile up.
    Object::collect();

    // The engine remembers every name that it could not find, and a fuzzer makes up millions.
    constexpr std::size_t kMostMissing = 100;
    if (files().missing().size() > kMostMissing) {
        files() = m_filesAtStart;
        pictures() = m_picturesAtStart;
    }
    return accepted;
}

Inputs EngineTarget::bakedFiles(std::string_view extension) {
    Inputs contents;
    for (const fs::path& file : fs::recursive_directory_iterator(ZORP_ASSETS_DIR))
        if (file.extension() == extension)
            contents.push_back(required(readFile(file), file.string()));
    return contents;
}

void EngineTarget::draw(Node& node) {
    BlindCanvas canvas;
    node.visit(canvas, {}, kWhite);
}

} // namespace fuzz
