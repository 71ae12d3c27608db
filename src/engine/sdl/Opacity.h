#pragma once

#include "engine/draw/Texture.h"

#include <cstdint>
#include <vector>

namespace engine::sdl {

/// Texels from the top left, as a half-open box.
struct TexelArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// Which blocks of a bitmap are wholly opaque and which wholly clear, so that the canvas can leave out the
/// shapes that would change no pixel. A bitmap without its pixels is neither anywhere.
class OpacityMap {
public:
    explicit OpacityMap(const Bitmap& bitmap);

    /// Reads again the blocks that the new pixels reach.
    void repaint(const Repaint& repaint);

    /// Of the area clamped to the bitmap; false for an empty one.
    bool isOpaque(const TexelArea& area) const { return isAll(area, m_opaque); }
    bool isClear(const TexelArea& area) const { return isAll(area, m_clear); }

private:
    static constexpr int kBlockSize = 8;
    using Word = std::uint64_t;
    static constexpr int kWordBits = 64;
    /// A bit for each block, row by row, each row in whole words.
    using Blocks = std::vector<Word>;

    void read(const Bitmap& bitmap, const TexelArea& blocks);
    void set(Blocks& blocks, int column, int row, bool value);
    bool isSet(const Blocks& blocks, int column, int row) const;
    bool isAll(const TexelArea& area, const Blocks& blocks) const;

    int m_width = 0;
    int m_height = 0;
    int m_columns = 0;
    int m_rows = 0;
    int m_wordsPerRow = 0;
    Blocks m_opaque;
    Blocks m_clear;
};

} // namespace engine::sdl
