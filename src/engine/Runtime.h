#pragma once

#include "engine/audio/Speaker.h"
#include "engine/base/Geometry.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

struct RuntimeOptions {
    /// An earlier folder hides the files of a later one.
    std::vector<std::filesystem::path> assetFolders;
    std::filesystem::path saveFolder;
    /// The window's size in pixels.
    Size frameSize;
    std::unique_ptr<Speaker> speaker = makeSilentSpeaker();
};

/// Owns the engine's services: `files()`, `store()`, `director()` and the others work for as long as it
/// lives. Only one exists at a time.
class Runtime {
public:
    /// Throws `std::runtime_error` with a message for the player when a folder cannot be used.
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// One frame: the answers that have arrived, the simulation, and then the frame's writes.
    void step();
};

} // namespace engine
