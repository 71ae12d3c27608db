#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

/// How much ink each pixel of a glyph has, row by row from the top.
struct Coverage {
    /// The top left corner, from the pen on the baseline, y up.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> ink;
};

/// How far a character's ink reaches, in ems up from the line that the pen follows.
struct Extent {
    float bottom = 0;
    float top = 0;

    float height() const { return top - bottom; }
};

/// One font file. Measures are in ems.
class Typeface {
public:
    virtual ~Typeface() = default;

    /// Null when the file is no font.
    static std::unique_ptr<Typeface> open(const std::filesystem::path& file);

    virtual float capHeight() const = 0;
    /// Where the face's capitals stand, up from the line that its pen follows. Most faces stand them on it.
    virtual float footing() const = 0;
    /// Nothing for a character that the face cannot draw.
    virtual std::optional<float> advance(char32_t code) = 0;
    /// Nothing for a character that the face cannot draw or that has no ink.
    virtual std::optional<Extent> extent(char32_t code) = 0;
    /// With an outline, the band of that many pixels on either side of the glyph's edge.
    virtual Coverage rasterise(char32_t code, int pixelsPerEm, int outline) = 0;
};

} // namespace engine
