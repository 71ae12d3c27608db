#pragma once

#include "engine/draw/Texture.h"
#include "engine/text/Typeface.h"

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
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

/// White glyphs, packed on a few textures.
class GlyphCache {
public:
    /// Larger text is magnified.
    static constexpr int kMaxGlyphSize = 200;

    /// Good until the generation changes.
    const Glyph& get(const GlyphKey& key);

    /// Starts a new generation when the pages have grown too many. Call it before a run of `get`.
    void trim();
    /// Keeps the page from being filled anew while its glyphs are on the screen.
    void markDrawn(const Texture* page);
    int generation() const { return m_generation; }
    std::size_t pageCount() const { return m_pages.size(); }

private:
    /// A stretch of a page's skyline: everything under it is taken.
    struct Span {
        int x = 0;
        int y = 0;
        int width = 0;
    };
    struct Page {
        Texture texture;
        std::vector<Span> skyline;
        /// The last frame that drew one of its glyphs or asked for one.
        std::uint64_t usedIn = 0;
    };

    Glyph shelve(const Coverage& coverage);
    /// The top left of a glyph's place, from the top left of its page.
    struct Spot {
        Page* page = nullptr;
        int x = 0;
        int y = 0;
    };
    /// Where a glyph of that size goes, on a new page if need be.
    Spot makeRoomFor(int width, int height);
    static std::optional<Spot> lowestSpot(Page& page, int width, int height);
    static void raiseSkyline(Spot spot, int width, int height);
    /// A page whose glyphs have left the screen, emptied; or else a new one.
    Page& freePage();
    Page* pageOf(const Texture* texture);
    Bitmap redrawn(const Texture& page) const;

    std::map<GlyphKey, Glyph> m_glyphs;
    /// Pages stay where they are, so that their glyphs can point at them.
    std::deque<Page> m_pages;
    int m_generation = 0;
};

} // namespace engine
