/*
 * Reads and writes PNG through libpng's simplified interface, straight into and out of the image's
 * own pixels. Bytes that cannot be read give no image, while a failed write throws.
 */
#include "bake/art/Image.h"

#include <png.h>

#include <stdexcept>

namespace bake {
namespace {

static_assert(sizeof(Colour) == 4, "a pixel is four bytes, red first, as PNG_FORMAT_RGBA lays them");

/// Frees what libpng allocated for an image, however far it got.
struct PngImage {
    png_image image{.version = PNG_IMAGE_VERSION};

    PngImage() = default;
    // A copy would hold the same libpng pointer and free it a second time.
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
    ~PngImage() { png_image_free(&image); }
};

} // namespace

std::optional<Image> Image::fromPng(std::string_view bytes) {
    PngImage png;
    if (!png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size()))
        return std::nullopt;
    // Must be set between the two calls: the first fills in the size, and the second converts the
    // file's pixels to this format.
    png.image.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.image.width), static_cast<int>(png.image.height));
    if (!png_image_finish_read(&png.image, nullptr, image.m_pixels.data(), 0, nullptr))
        return std::nullopt;
    return image;
}

std::string Image::toPng() const {
    PngImage png;
    png.image.width = static_cast<png_uint_32>(m_width);
    png.image.height = static_cast<png_uint_32>(m_height);
    png.image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    std::string bytes;
    // The first call only measures.
    if (png_image_write_to_memory(&png.image, nullptr, &size, 0, m_pixels.data(), 0, nullptr)) {
        bytes.resize(size);
        if (png_image_write_to_memory(&png.image, bytes.data(), &size, 0, m_pixels.data(), 0, nullptr)) {
            // The second call sets `size` to the bytes it really wrote.
            bytes.resize(size);
            return bytes;
        }
    }
    throw std::runtime_error(png.image.message);
}

} // namespace bake
