#pragma once

#include "engine/draw/Texture.h"
#include "engine/text/Typeface.h"

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

namespace engine {

/// Sizes are in pixels.
struct GlyphKey {
    Typeface* face = nullptr;
    char32_t code = 0;
    int size = 0;
    /// Added to the width of every stroke.
    int thickening = 0;
    int outline = 0;

    auto operator<=>(const GlyphKey&) const = default;
};

struct Glyph {
    /// Null for a glyph without ink.
    Texture* page = nullptr;
    Rect source;
    /// In pixels from the pen on the baseline, y up.
    Rect box;
};

/// White glyphs, shelved on a few textures.
class GlyphCache {
public:
    /// Larger text is magnified.
    static constexpr int kMaxGlyphSize = 200;

    /// Good until the generation changes.
    const Glyph& get(const GlyphKey& key);

    /// Starts a new generation when the pages have grown too many. Call it before a run of `get`.
    void trim();
    int generation() const { return m_generation; }
    std::size_t pageCount() const { return m_pages.size(); }

private:
    /// A page keeps only the ink of each texel, a quarter of its pixels, and makes them whole again when the
    /// canvas needs a new copy.
    struct Page {
        Texture texture;
        std::vector<std::uint8_t> ink;
    };

    Glyph shelve(const Coverage& coverage);
    void makeRoomFor(int width, int height);

    std::map<GlyphKey, Glyph> m_glyphs;
    /// Pages stay where they are, so that a page's texture can read its ink.
    std::deque<Page> m_pages;
    int m_shelfX = 0;
    int m_shelfY = 0;
    int m_shelfHeight = 0;
    int m_generation = 0;
};

} // namespace engine
