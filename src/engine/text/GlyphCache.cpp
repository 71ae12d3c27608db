#include "engine/text/GlyphCache.h"

#include "engine/scene/Director.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kPageWidth = 1024;
constexpr int kPageHeight = 512;
/// Beyond these, a page whose glyphs are no longer shown is filled anew rather than another added.
constexpr std::size_t kPagesKept = 2;
/// Beyond these, while every page is on the screen, all are let go.
constexpr std::size_t kMaxPages = 4;
/// The clear border of each glyph, for smooth filtering to fade into.
constexpr int kMargin = 1;
constexpr Color kNoInk{255, 255, 255, 0};

Coverage thicken(const Coverage& thin, int pixels) {
    Coverage thick{thin.left, thin.top, thin.width + pixels, thin.height};
    thick.ink.resize(static_cast<std::size_t>(thick.width) * thick.height);
    for (int y = 0; y < thin.height; ++y) {
        for (int x = 0; x < thin.width; ++x) {
            for (int shift = 0; shift <= pixels; ++shift) {
                std::uint8_t& ink = thick.ink[y * thick.width + x + shift];
                ink = static_cast<std::uint8_t>(std::min(ink + thin.ink[y * thin.width + x], 255));
            }
        }
    }
    return thick;
}

std::uint64_t thisFrame() {
    return director().ticker().frame();
}

Bitmap blankPage() {
    return {kPageWidth, kPageHeight, std::vector(std::size_t{kPageWidth} * kPageHeight, kNoInk)};
}

Coverage rasterise(const GlyphKey& key) {
    return thicken(key.face->rasterise(key.code, key.size, key.outline), key.thickening);
}

/// Inks the glyph into pixels that are `width` wide, with its clear border's top left at x, y.
void paint(const Coverage& coverage, std::vector<Color>& pixels, int width, int x, int y) {
    for (int row = 0; row < coverage.height; ++row) {
        for (int column = 0; column < coverage.width; ++column) {
            pixels[static_cast<std::size_t>(y + kMargin + row) * width + x + kMargin + column].a =
                coverage.ink[static_cast<std::size_t>(row) * coverage.width + column];
        }
    }
}

} // namespace

const Glyph& GlyphCache::get(const GlyphKey& key) {
    const auto [entry, isNew] = m_glyphs.try_emplace(key);
    if (isNew)
        entry->second = shelve(rasterise(key));
    markDrawn(entry->second.page);
    return entry->second;
}

void GlyphCache::markDrawn(const Texture* page) {
    if (Page* drawn = pageOf(page))
        drawn->usedIn = thisFrame();
}

/// Once the canvas has its copy, a page keeps no pixels: a new canvas has them drawn again.
Bitmap GlyphCache::redrawn(const Texture& page) const {
    Bitmap pixels = blankPage();
    for (const auto& [key, glyph] : m_glyphs) {
        if (glyph.page == &page) {
            paint(rasterise(key), pixels.pixels, kPageWidth, static_cast<int>(glyph.source.x),
                  static_cast<int>(glyph.source.y));
        }
    }
    return pixels;
}

GlyphCache::Page* GlyphCache::pageOf(const Texture* texture) {
    const auto page = std::ranges::find(m_pages, texture, [](const Page& page) { return &page.texture; });
    return page == m_pages.end() ? nullptr : &*page;
}

void GlyphCache::trim() {
    if (m_pages.size() <= kMaxPages)
        return;
    m_glyphs.clear();
    m_pages.clear();
    ++m_generation;
}

Glyph GlyphCache::shelve(const Coverage& coverage) {
    const int width = coverage.width + 2 * kMargin;
    const int height = coverage.height + 2 * kMargin;
    if (coverage.ink.empty() || width > kPageWidth || height > kPageHeight)
        return {};
    const auto [where, left, top] = makeRoomFor(width, height);
    Texture& page = where->texture;

    // A page that the canvas has not copied yet still has its pixels, and is copied whole.
    if (!page.bitmap.pixels.empty())
        paint(coverage, page.bitmap.pixels, kPageWidth, left, top);
    if (page.uploaded) {
        Bitmap painted{width, height, std::vector(static_cast<std::size_t>(width) * height, kNoInk)};
        paint(coverage, painted.pixels, width, 0, 0);
        page.repainted.push_back({left, top, std::move(painted)});
    }
    const Rect source{static_cast<float>(left), static_cast<float>(top), static_cast<float>(width),
                      static_cast<float>(height)};
    return {&page, source, {coverage.left - kMargin, coverage.top + kMargin - height, width, height}};
}

/// The lowest place on the page's skyline for a glyph of that size, as low as its top can be and then as
/// far left; none when it reaches past the page.
std::optional<GlyphCache::Spot> GlyphCache::lowestSpot(Page& page, int width, int height) {
    std::optional<Spot> best;
    const auto& skyline = page.skyline;
    for (std::size_t first = 0; first < skyline.size(); ++first) {
        const int x = skyline[first].x;
        if (x + width > kPageWidth)
            break;
        int y = 0;
        for (std::size_t next = first; next < skyline.size() && skyline[next].x < x + width; ++next)
            y = std::max(y, skyline[next].y);
        if (y + height <= kPageHeight && (!best || y + height < best->y + height))
            best = Spot{&page, x, y};
    }
    return best;
}

/// Raises the skyline over the glyph just placed there, whose left edge is where a span of it begins.
void GlyphCache::raiseSkyline(Spot spot, int width, int height) {
    auto& skyline = spot.page->skyline;
    const int right = spot.x + width;
    std::vector<Span> raised;
    raised.reserve(skyline.size() + 1);
    for (const Span& span : skyline) {
        const int end = span.x + span.width;
        if (end <= spot.x || span.x >= right) {
            raised.push_back(span);
            continue;
        }
        if (span.x == spot.x)
            raised.push_back({spot.x, spot.y + height, width});
        // Only the last span that the glyph covers can reach past it.
        if (end > right)
            raised.push_back({right, span.y, end - right});
    }
    // Neighbours at one height are one span.
    skyline.clear();
    for (const Span& span : raised) {
        if (!skyline.empty() && skyline.back().y == span.y)
            skyline.back().width += span.width;
        else
            skyline.push_back(span);
    }
}

/// The lowest place on any page; failing that, on a new page.
GlyphCache::Spot GlyphCache::makeRoomFor(int width, int height) {
    std::optional<Spot> best;
    for (Page& page : m_pages) {
        const std::optional<Spot> spot = lowestSpot(page, width, height);
        if (spot && (!best || spot->y < best->y))
            best = spot;
    }
    if (!best)
        best = lowestSpot(freePage(), width, height);
    raiseSkyline(*best, width, height);
    return *best;
}

GlyphCache::Page& GlyphCache::freePage() {
    // The frame before this one may still be drawing with it.
    const std::uint64_t now = thisFrame();
    const auto isIdle = [now](const Page& page) { return page.usedIn + 1 < now; };
    Page* page = nullptr;
    if (m_pages.size() >= kPagesKept) {
        for (Page& candidate : m_pages) {
            if (isIdle(candidate) && (!page || candidate.usedIn < page->usedIn))
                page = &candidate;
        }
    }
    if (page) {
        // Its glyphs are drawn again from scratch when they come back; whoever holds one asks again.
        std::erase_if(m_glyphs, [&](const auto& entry) { return entry.second.page == &page->texture; });
        ++m_generation;
    } else {
        page = &m_pages.emplace_back();
    }
    page->skyline = {{0, 0, kPageWidth}};
    page->texture = {.bitmap = blankPage(),
                     .reload = [this, &texture = page->texture] { return redrawn(texture); }};
    page->usedIn = now;
    return *page;
}

} // namespace engine
