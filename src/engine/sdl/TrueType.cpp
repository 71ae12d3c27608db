#include "engine/sdl/Sdl.h"
#include "engine/text/Typeface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace engine {
namespace {

/// Metrics come in whole pixels; at this size that is fine enough to serve for every other.
constexpr int kMeasuringSize = 1024;
/// In ems. A comma shorter than this passes for a full stop, and is given more tail.
constexpr float kShortestComma = 0.22f;
constexpr float kCommaTail = 0.1f;

using FontHandle = sdl::Handle<TTF_Font, TTF_CloseFont>;

struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
};

struct Metrics {
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

Metrics metricsOf(TTF_Font* font, char32_t code) {
    Metrics m;
    TTF_GlyphMetrics32(font, code, &m.left, &m.right, &m.bottom, &m.top, &m.advance);
    return m;
}

/// `pen` is where the baseline starts in the surface.
Coverage cropToInk(const SDL_Surface& surface, SDL_Point pen) {
    const auto inkAt = [&](int x, int y) {
        const void* row = static_cast<const Uint8*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
        return static_cast<Uint8>(static_cast<const Uint32*>(row)[x] >> surface.format->Ashift);
    };
    int left = surface.w, right = 0, top = surface.h, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (inkAt(x, y) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (left >= right)
        return {};

    Coverage coverage{left - pen.x, pen.y - top, right - left, bottom - top};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x)
            coverage.ink.push_back(inkAt(x, y));
    }
    return coverage;
}

/// Draws the glyph again at every step of a stroke that goes down by that many pixels, leaning left.
Coverage dragDown(const Coverage& glyph, int pixels) {
    constexpr float kLean = 0.4f;
    const int reach = static_cast<int>(std::ceil(kLean * static_cast<float>(pixels)));
    Coverage dragged{glyph.left - reach, glyph.top, glyph.width + reach, glyph.height + pixels};
    dragged.ink.resize(static_cast<std::size_t>(dragged.width) * dragged.height);
    for (int step = 0; step <= pixels; ++step) {
        const int right = reach - static_cast<int>(std::lround(kLean * static_cast<float>(step)));
        for (int y = 0; y < glyph.height; ++y) {
            for (int x = 0; x < glyph.width; ++x) {
                std::uint8_t& ink = dragged.ink[(y + step) * dragged.width + x + right];
                ink = std::max(ink, glyph.ink[y * glyph.width + x]);
            }
        }
    }
    return dragged;
}

class TrueType final : public Typeface {
public:
    bool load(const std::filesystem::path& file) {
        m_ruler.reset(TTF_OpenFont(file.c_str(), kMeasuringSize));
        m_pen.reset(TTF_OpenFont(file.c_str(), kMeasuringSize));
        if (!m_ruler || !m_pen)
            return false;
        TTF_SetFontHinting(m_ruler.get(), TTF_HINTING_NONE);
        TTF_SetFontHinting(m_pen.get(), TTF_HINTING_NONE);
        m_capHeight = toEms(metricsOf(m_ruler.get(), U'H').top);
        const Metrics comma = metricsOf(m_ruler.get(), U',');
        m_hasStubbyComma = toEms(comma.top - comma.bottom) < kShortestComma;
        return true;
    }

    float capHeight() const override { return m_capHeight; }

    std::optional<float> advance(char32_t code) override {
        const auto [entry, isNew] = m_advances.try_emplace(code);
        if (isNew && TTF_GlyphIsProvided32(m_ruler.get(), code)) {
            // Some faces list characters whose glyphs they leave blank.
            const Metrics metrics = metricsOf(m_ruler.get(), code);
            if (metrics.top > metrics.bottom || code == U' ')
                entry->second = toEms(metrics.advance);
        }
        return entry->second;
    }

    Coverage rasterise(char32_t code, int pixelsPerEm, int outline) override {
        TTF_Font* font = m_pen.get();
        TTF_SetFontOutline(font, 0);
        TTF_SetFontSize(font, pixelsPerEm);
        const Metrics metrics = metricsOf(font, code);
        const SDL_Point pen{std::max(-metrics.left, 0) + outline,
                            std::max(TTF_FontAscent(font), metrics.top) + outline};

        TTF_SetFontOutline(font, outline);
        const sdl::Surface surface(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}));
        Coverage glyph = surface ? cropToInk(*surface, pen) : Coverage{};
        if (code == U',' && m_hasStubbyComma)
            return dragDown(glyph, static_cast<int>(std::ceil(kCommaTail * static_cast<float>(pixelsPerEm))));
        return glyph;
    }

private:
    static float toEms(int pixels) { return static_cast<float>(pixels) / kMeasuringSize; }

    Library m_library;
    FontHandle m_ruler;
    FontHandle m_pen;
    float m_capHeight = 0;
    bool m_hasStubbyComma = false;
    std::unordered_map<char32_t, std::optional<float>> m_advances;
};

} // namespace

std::unique_ptr<Typeface> Typeface::open(const std::filesystem::path& file) {
    auto face = std::make_unique<TrueType>();
    return face->load(file) ? std::move(face) : nullptr;
}

} // namespace engine
