/*
 * Keeps two bits for each block of 8 by 8 texels, one for wholly opaque and one for wholly clear,
 * and answers questions about areas from those bits alone. The constructor reads the whole bitmap,
 * `repaint` updates the blocks that new pixels touch, and `isAll` tests many blocks at once by
 * masking words. Answers err one way: a set bit is certain, while an unset one may only mean that
 * it is not known.
 */
#include "engine/sdl/Opacity.h"

#include <algorithm>
#include <cstring>

namespace engine::sdl {
namespace {

// Rounds up, so that a last partial block counts: 17 texels in blocks of 8 give 24 / 8 = 3.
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
            // Copied rather than read through a cast pointer, since a run may start at a texel
            // that is not aligned for a word.
            std::memcpy(&pair, first, sizeof pair);
            m_all &= pair;
            m_any |= pair;
        }
        // An odd last texel is doubled to fill a word, which changes neither the AND nor the OR.
        // The inner call gets exactly two, so it goes no deeper.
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

    // Built from real pixels, so the mask lies where alpha lies in memory, whatever the machine's
    // byte order.
    static Word alphaBits() {
        constexpr Color kOnlyAlpha{0, 0, 0, kOpaque};
        const Color pair[2] = {kOnlyAlpha, kOnlyAlpha};
        Word bits;
        std::memcpy(&bits, pair, sizeof bits);
        return bits;
    }

    // All ones and all zeros are the starting values that leave the first AND and OR unchanged.
    // Before anything is added, both questions are therefore answered yes, so a run must not be
    // empty.
    Word m_all = ~Word{0};
    Word m_any = 0;
};

} // namespace

OpacityMap::OpacityMap(const Bitmap& bitmap) {
    // A bitmap without matching pixels leaves every size at 0; `isAll` and `repaint` then clamp to
    // nothing and return early.
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.pixels.size() != static_cast<std::size_t>(bitmap.width) * bitmap.height)
        return;
    m_width = bitmap.width;
    m_height = bitmap.height;
    m_columns = blocksFor(m_width, kBlockSize);
    m_rows = blocksFor(m_height, kBlockSize);
    // Each row starts on a new word: 70 columns take two words, and the spare bits of the second
    // stay 0.
    m_wordsPerRow = blocksFor(m_columns, kWordBits);
    m_opaque.resize(static_cast<std::size_t>(m_wordsPerRow) * m_rows);
    m_clear.resize(m_opaque.size());
    read(bitmap, {0, 0, m_columns, m_rows});
}

void OpacityMap::repaint(const Repaint& repaint) {
    const Bitmap& pixels = repaint.pixels;
    // Clipped to the bitmap: ten texels painted at x = -3 leave [0, 7).
    const TexelArea painted{std::max(repaint.x, 0), std::max(repaint.y, 0),
                            std::min(repaint.x + pixels.width, m_width),
                            std::min(repaint.y + pixels.height, m_height)};
    if (painted.left >= painted.right || painted.top >= painted.bottom ||
        pixels.pixels.size() != static_cast<std::size_t>(pixels.width) * pixels.height)
        return;
    // The box is half-open, so its last block is found from the last texel inside: a bottom of 16
    // ends in row 1, not 2.
    for (int row = painted.top / kBlockSize; row <= (painted.bottom - 1) / kBlockSize; ++row) {
        for (int column = painted.left / kBlockSize; column <= (painted.right - 1) / kBlockSize; ++column) {
            // Blocks at the right and bottom edges are cut short, so painting all that exists of
            // one counts as painting it whole.
            const TexelArea block{column * kBlockSize, row * kBlockSize,
                                  std::min((column + 1) * kBlockSize, m_width),
                                  std::min((row + 1) * kBlockSize, m_height)};
            // Painting columns [4, 20) covers block column 1, [8, 16), from side to side, but only
            // parts of columns 0 and 2.
            const TexelArea part{std::max(block.left, painted.left), std::max(block.top, painted.top),
                                 std::min(block.right, painted.right),
                                 std::min(block.bottom, painted.bottom)};
            Alphas alphas;
            for (int y = part.top; y < part.bottom; ++y) {
                // The new pixels have their own origin, so bitmap coordinates are shifted back by
                // the repaint's position.
                const Color* line =
                    pixels.pixels.data() + static_cast<std::ptrdiff_t>(y - repaint.y) * pixels.width;
                alphas.add(line + (part.left - repaint.x), line + (part.right - repaint.x));
            }
            const bool opaque = alphas.allOpaque();
            const bool clear = alphas.allClear();
            // The rest of a block that is painted only in part is as it was, and unknown: what the block
            // was as a whole must still hold for it.
            const bool whole = part.left == block.left && part.top == block.top &&
                               part.right == block.right && part.bottom == block.bottom;
            set(m_opaque, column, row, opaque && (whole || isSet(m_opaque, column, row)));
            set(m_clear, column, row, clear && (whole || isSet(m_clear, column, row)));
        }
    }
}

// `blocks` counts blocks, not texels, in spite of its type. The bitmap must have the size recorded
// in the map, as its rows are found by `m_width`.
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
    // Column 70 is bit 6 of the row's second word.
    Word& word = blocks[static_cast<std::size_t>(row) * m_wordsPerRow + column / kWordBits];
    const Word bit = Word{1} << (column % kWordBits);
    word = value ? word | bit : word & ~bit;
}

bool OpacityMap::isSet(const Blocks& blocks, int column, int row) const {
    const Word word = blocks[static_cast<std::size_t>(row) * m_wordsPerRow + column / kWordBits];
    return (word >> (column % kWordBits) & 1) != 0;
}

// Rounds outward to every block that the area touches: texels [5, 17) ask about blocks 0, 1 and 2,
// and one unset bit among them makes the answer false.
bool OpacityMap::isAll(const TexelArea& area, const Blocks& blocks) const {
    const int left = std::max(area.left, 0) / kBlockSize;
    const int top = std::max(area.top, 0) / kBlockSize;
    const int right = blocksFor(std::min(area.right, m_width), kBlockSize);
    const int bottom = blocksFor(std::min(area.bottom, m_height), kBlockSize);
    if (left >= right || top >= bottom)
        return false;
    // The bits of [left, right) in each of the words that they fall in.
    const auto bitsOf = [&](int word) {
        // For blocks [60, 70), word 0 gives first 60 and last 64, so bits 60 to 63; word 1 gives 0
        // and 6, so bits 0 to 5.
        const int first = std::max(left - word * kWordBits, 0);
        const int last = std::min(right - word * kWordBits, kWordBits);
        // Shifting a 64-bit word by 64 is undefined, so a full word is a case of its own. `first`
        // stays below 64 because the loop starts at the word that holds `left`.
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
