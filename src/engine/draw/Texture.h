#pragma once

#include "engine/base/Geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory, row by row from the top, with straight alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
};

/// Nothing when the bytes are no PNG, or an absurdly large one.
std::optional<Bitmap> decodePng(std::string_view bytes);
/// Throws `std::runtime_error` when the file cannot be written.
void savePng(const Bitmap& bitmap, const std::string& file);

/// A bitmap that the canvas copies to the graphics card when it first draws it.
struct Texture {
    Bitmap bitmap;
    /// The canvas's own copy.
    std::shared_ptr<void> uploaded;
    /// The parts of the bitmap that were painted after that copy was made.
    std::vector<Rect> repainted;
};

} // namespace engine
