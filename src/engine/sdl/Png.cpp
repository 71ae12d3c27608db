#include "engine/draw/Texture.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

constexpr png_uint_32 kMaxSide = 8192;

/// Frees what libpng allocated for an image, however far it got.
struct PngImage {
    png_image image{.version = PNG_IMAGE_VERSION};

    PngImage() = default;
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
    ~PngImage() { png_image_free(&image); }
};

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

std::optional<Bitmap> decodePng(std::string_view bytes) {
    PngImage png;
    png_image& image = png.image;
    // Only the header is read here, so that a forged size is refused before anything is allocated for it.
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) || image.width > kMaxSide ||
        image.height > kMaxSide)
        return std::nullopt;

    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    bitmap.pixels.resize(std::size_t{image.width} * image.height);
    // Rows of four-byte pixels have no padding.
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr))
        return std::nullopt;
    return bitmap;
}

void savePng(const Bitmap& bitmap, const std::string& file) {
    static_assert(sizeof(Color) == 4, "a pixel is four bytes, red first");
    PngImage png;
    png_image& image = png.image;
    image.width = static_cast<png_uint_32>(bitmap.width);
    image.height = static_cast<png_uint_32>(bitmap.height);
    image.format = PNG_FORMAT_RGBA;
    const std::unique_ptr<std::FILE, CloseFile> out(std::fopen(file.c_str(), "wb"));
    const bool written =
        out && bitmap.width > 0 && bitmap.height > 0 &&
        bitmap.pixels.size() == std::size_t{image.width} * image.height &&
        png_image_write_to_stdio(&image, out.get(), 0, bitmap.pixels.data(), 0, nullptr) != 0;
    if (!written || std::fflush(out.get()) != 0)
        throw std::runtime_error("cannot write " + file);
}

} // namespace engine
