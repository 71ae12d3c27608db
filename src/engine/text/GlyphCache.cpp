#include "engine/text/GlyphCache.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kPageWidth = 1024;
constexpr int kPageHeight = 512;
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

Bitmap whiteWith(const std::vector<std::uint8_t>& ink) {
    Bitmap page{kPageWidth, kPageHeight, std::vector(ink.size(), kNoInk)};
    for (std::size_t texel = 0; texel < ink.size(); ++texel)
        page.pixels[texel].a = ink[texel];
    return page;
}

} // namespace

const Glyph& GlyphCache::get(const GlyphKey& key) {
    const auto [entry, isNew] = m_glyphs.try_emplace(key);
    if (isNew)
        entry->second = shelve(thicken(key.face->rasterise(key.code, key.size, key.outline), key.thickening));
    return entry->second;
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
    makeRoomFor(width, height);

    Page& page = m_pages.back();
    for (int y = 0; y < coverage.height; ++y) {
        const auto row = coverage.ink.begin() + static_cast<std::ptrdiff_t>(y) * coverage.width;
        std::copy(row, row + coverage.width,
                  page.ink.begin() + (m_shelfY + kMargin + y) * kPageWidth + m_shelfX + kMargin);
    }
    // A page that the canvas has not copied yet is copied whole.
    if (page.texture.uploaded) {
        Bitmap painted{width, height, std::vector(static_cast<std::size_t>(width) * height, kNoInk)};
        for (int y = 0; y < coverage.height; ++y) {
            for (int x = 0; x < coverage.width; ++x)
                painted.pixels[(kMargin + y) * width + kMargin + x].a = coverage.ink[y * coverage.width + x];
        }
        page.texture.repainted.push_back({m_shelfX, m_shelfY, std::move(painted)});
    }
    const Rect source{m_shelfX, m_shelfY, width, height};
    m_shelfX += width;
    m_shelfHeight = std::max(m_shelfHeight, height);
    return {&page.texture, source, {coverage.left - kMargin, coverage.top + kMargin - height, width, height}};
}

void GlyphCache::makeRoomFor(int width, int height) {
    if (m_shelfX + width > kPageWidth) {
        m_shelfY += m_shelfHeight;
        m_shelfX = m_shelfHeight = 0;
    }
    if (m_pages.empty() || m_shelfY + height > kPageHeight) {
        Page& page = m_pages.emplace_back();
        page.ink.resize(std::size_t{kPageWidth} * kPageHeight);
        page.texture.bitmap = {kPageWidth, kPageHeight, {}};
        page.texture.reload = [&ink = page.ink] { return whiteWith(ink); };
        m_shelfX = m_shelfY = m_shelfHeight = 0;
    }
}

} // namespace engine
