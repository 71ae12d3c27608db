#pragma once

#include "engine/audio/Mixer.h"

#include <filesystem>
#include <memory>

namespace engine {

/// Opens a PCM WAV file, of any layout and rate, to be read in the mix's format a block at a time.
/// A file that is no such sound throws `std::runtime_error`.
std::unique_ptr<MusicStream> openWavStream(const std::filesystem::path& file);

/// The whole of any WAV file that SDL reads, in the mix's format. A file that is none throws
/// `std::runtime_error`.
Sound decodeWav(const std::filesystem::path& file);

} // namespace engine
