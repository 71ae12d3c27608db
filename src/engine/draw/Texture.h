#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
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

/// Nothing when the bytes are no PNG, or an absurdly large one. Any thread may decode.
std::optional<Bitmap> decodePng(std::string_view bytes);
/// Throws `std::runtime_error` when the file cannot be written.
void savePng(const Bitmap& bitmap, const std::string& file);

/// Multiplies each colour by its alpha, as the graphics card blends them.
void premultiply(std::span<Color> pixels);

/// Pixels painted over a part of a texture, with their top left at x, y.
struct Repaint {
    int x = 0;
    int y = 0;
    Bitmap pixels;
};

/// A bitmap that the canvas copies to the graphics card when it first draws it.
struct Texture {
    /// The size is always there. The pixels of a texture that can `reload` them are freed once the canvas
    /// has its copy, because nothing else reads them.
    Bitmap bitmap;
    /// Decodes the pixels again from their file, with straight alpha. Empty for pixels made in memory, which
    /// are kept.
    std::function<Bitmap()> reload;
    /// The pixels were premultiplied where they were decoded, so that the frame that first shows them need
    /// not.
    bool premultiplied = false;
    /// The canvas's own copy.
    std::shared_ptr<void> uploaded;
    /// What was painted after that copy was made, for the canvas to bring it up to date. A kept bitmap has
    /// these painted in too.
    std::vector<Repaint> repainted;
};

/// The texture's pixels, decoded again if they were freed.
const Bitmap& pixelsIn(Texture& texture);
/// Frees the pixels when they can be reloaded.
void freePixels(Texture& texture);

} // namespace engine
