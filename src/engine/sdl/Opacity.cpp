#include "engine/sdl/Opacity.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::sdl {
namespace {

int blocksFor(int texels, int blockSize) {
    return (texels + blockSize - 1) / blockSize;
}

/// The alpha of a run of texels, gathered without a branch for each: the pixels are read two to a word, and
/// those words ANDed together keep an opaque alpha only where every pixel had one, ORed together a clear
/// alpha only where every pixel had one.
class Alphas {
public:
    void add(const Color* first, const Color* last) {
        for (; last - first >= 2; first += 2) {
            Word pair;
            std::memcpy(&pair, first, sizeof pair);
            m_all &= pair;
            m_any |= pair;
        }
        if (first != last) {
            const Color pair[2] = {*first, *first};
            add(pair, pair + 2);
        }
    }

    bool allOpaque() const { return (m_all & alphaBits()) == alphaBits(); }
    bool allClear() const { return (m_any & alphaBits()) == 0; }

private:
    using Word = std::uint64_t;
    static_assert(sizeof(Word) == 2 * sizeof(Color));

    static Word alphaBits() {
        constexpr Color kOnlyAlpha{0, 0, 0, kOpaque};
        const Color pair[2] = {kOnlyAlpha, kOnlyAlpha};
        Word bits;
        std::memcpy(&bits, pair, sizeof bits);
        return bits;
    }

    Word m_all = ~Word{0};
    Word m_any = 0;
};

} // namespace

OpacityMap::OpacityMap(const Bitmap& bitmap) {
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.pixels.size() != static_cast<std::size_t>(bitmap.width) * bitmap.height)
        return;
    m_width = bitmap.width;
    m_height = bitmap.height;
    m_columns = blocksFor(m_width, kBlockSize);
    m_rows = blocksFor(m_height, kBlockSize);
    m_wordsPerRow = blocksFor(m_columns, kWordBits);
    m_opaque.resize(static_cast<std::size_t>(m_wordsPerRow) * m_rows);
    m_clear.resize(m_opaque.size());
    read(bitmap, {0, 0, m_columns, m_rows});
}

void OpacityMap::repaint(const Bitmap& bitmap, const Rect& part) {
    if (bitmap.width != m_width || bitmap.height != m_height || m_opaque.empty()) {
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
            const int right = std::min((column + 1) * kBlockSize, m_width);
            const int bottom = std::min((row + 1) * kBlockSize, m_height);
            Alphas alphas;
            for (int y = row * kBlockSize; y < bottom; ++y) {
                const Color* line = bitmap.pixels.data() + static_cast<std::ptrdiff_t>(y) * m_width;
                alphas.add(line + column * kBlockSize, line + right);
            }
            set(m_opaque, column, row, alphas.allOpaque());
            set(m_clear, column, row, alphas.allClear());
        }
    }
}

void OpacityMap::set(Blocks& blocks, int column, int row, bool value) {
    Word& word = blocks[static_cast<std::size_t>(row) * m_wordsPerRow + column / kWordBits];
    const Word bit = Word{1} << (column % kWordBits);
    word = value ? word | bit : word & ~bit;
}

bool OpacityMap::isAll(const TexelArea& area, const Blocks& blocks) const {
    const int left = std::max(area.left, 0) / kBlockSize;
    const int top = std::max(area.top, 0) / kBlockSize;
    const int right = blocksFor(std::min(area.right, m_width), kBlockSize);
    const int bottom = blocksFor(std::min(area.bottom, m_height), kBlockSize);
    if (left >= right || top >= bottom)
        return false;
    // The bits of [left, right) in each of the words that they fall in.
    const auto bitsOf = [&](int word) {
        const int first = std::max(left - word * kWordBits, 0);
        const int last = std::min(right - word * kWordBits, kWordBits);
        const Word upToLast = last == kWordBits ? ~Word{0} : (Word{1} << last) - 1;
        return upToLast & ~((Word{1} << first) - 1);
    };
    for (int row = top; row < bottom; ++row) {
        const auto line = blocks.begin() + static_cast<std::ptrdiff_t>(row) * m_wordsPerRow;
        for (int word = left / kWordBits; word <= (right - 1) / kWordBits; ++word) {
            const Word wanted = bitsOf(word);
            if ((line[word] & wanted) != wanted)
                return false;
        }
    }
    return true;
}

} // namespace engine::sdl
