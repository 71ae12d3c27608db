#include "engine/sdl/Opacity.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

constexpr std::uint8_t kOpaqueAlpha = 255;

int blocksFor(int texels, int blockSize) {
    return (texels + blockSize - 1) / blockSize;
}

} // namespace

OpacityMap::OpacityMap(const Bitmap& bitmap) {
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.pixels.size() != static_cast<std::size_t>(bitmap.width) * bitmap.height)
        return;
    m_width = bitmap.width;
    m_height = bitmap.height;
    m_columns = blocksFor(m_width, kBlockSize);
    m_rows = blocksFor(m_height, kBlockSize);
    m_blocks.resize(static_cast<std::size_t>(m_columns) * m_rows);
    read(bitmap, {0, 0, m_columns, m_rows});
}

void OpacityMap::repaint(const Bitmap& bitmap, const Rect& part) {
    if (bitmap.width != m_width || bitmap.height != m_height || m_blocks.empty()) {
        *this = OpacityMap(bitmap);
        return;
    }
    const auto block = [](float texel) { return static_cast<int>(std::floor(texel / kBlockSize)); };
    read(bitmap, {std::max(block(part.x), 0), std::max(block(part.y), 0),
                  std::min(block(part.x + part.width) + 1, m_columns),
                  std::min(block(part.y + part.height) + 1, m_rows)});
}

void OpacityMap::read(const Bitmap& bitmap, const TexelArea& blocks) {
    for (int row = blocks.top; row < blocks.bottom; ++row) {
        for (int column = blocks.left; column < blocks.right; ++column) {
            bool opaque = true;
            bool clear = true;
            const int right = std::min((column + 1) * kBlockSize, m_width);
            const int bottom = std::min((row + 1) * kBlockSize, m_height);
            for (int y = row * kBlockSize; y < bottom; ++y) {
                const auto line = bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(y) * m_width;
                for (int x = column * kBlockSize; x < right; ++x) {
                    const std::uint8_t alpha = line[x].a;
                    opaque = opaque && alpha == kOpaqueAlpha;
                    clear = clear && alpha == 0;
                }
            }
            m_blocks[static_cast<std::size_t>(row) * m_columns + column] =
                (opaque ? kOpaque : 0) | (clear ? kClear : 0);
        }
    }
}

bool OpacityMap::isAll(const TexelArea& area, std::uint8_t kind) const {
    const int left = std::max(area.left, 0) / kBlockSize;
    const int top = std::max(area.top, 0) / kBlockSize;
    const int right = blocksFor(std::min(area.right, m_width), kBlockSize);
    const int bottom = blocksFor(std::min(area.bottom, m_height), kBlockSize);
    if (left >= right || top >= bottom)
        return false;
    for (int row = top; row < bottom; ++row) {
        const auto line = m_blocks.begin() + static_cast<std::ptrdiff_t>(row) * m_columns;
        if (!std::all_of(line + left, line + right, [&](std::uint8_t block) { return block & kind; }))
            return false;
    }
    return true;
}

} // namespace engine::sdl
