#pragma once

#include "engine/draw/Texture.h"
#include "engine/text/Typeface.h"

#include <deque>
#include <map>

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
    Glyph shelve(const Coverage& coverage);
    void makeRoomFor(int width, int height);

    std::map<GlyphKey, Glyph> m_glyphs;
    std::deque<Texture> m_pages;
    int m_shelfX = 0;
    int m_shelfY = 0;
    int m_shelfHeight = 0;
    int m_generation = 0;
};

} // namespace engine
