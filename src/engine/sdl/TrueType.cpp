#include "engine/sdl/Sdl.h"
#include "engine/text/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

namespace engine {
namespace {

/// Metrics come in whole pixels; at this size that is fine enough to serve for every other.
constexpr int kMeasuringSize = 1024;
/// In ems. A comma shorter than this passes for a full stop, and is given more tail.
constexpr float kShortestComma = 0.22f;
constexpr float kCommaTail = 0.1f;
/// Unhinted, a glyph keeps its shape at every size, and what is measured at one size holds at every other.
constexpr FT_Int32 kUnhinted = FT_LOAD_DEFAULT | FT_LOAD_NO_HINTING;
/// FreeType measures in 64ths of a pixel.
constexpr int kSubpixels = 64;

int ceilPixels(FT_Pos subpixels) {
    return static_cast<int>(std::ceil(static_cast<double>(subpixels) / kSubpixels));
}

using LibraryHandle = sdl::Handle<FT_LibraryRec_, FT_Done_FreeType>;
using FaceHandle = sdl::Handle<FT_FaceRec_, FT_Done_Face>;
using GlyphHandle = sdl::Handle<FT_GlyphRec_, FT_Done_Glyph>;
using StrokerHandle = sdl::Handle<FT_StrokerRec_, FT_Stroker_Done>;

/// Runs a FreeType call that replaces the glyph by another, freeing the old one when it succeeds.
bool replace(GlyphHandle& glyph, auto change) {
    FT_Glyph replaced = glyph.get();
    if (change(&replaced) != 0)
        return false;
    static_cast<void>(glyph.release());
    glyph.reset(replaced);
    return true;
}

/// The box of the glyph's bitmap, in whole pixels from the pen, y up.
struct Metrics {
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

/// `pen` is where the baseline starts in the bitmap.
Coverage cropToInk(const FT_Bitmap& bitmap, FT_Vector pen) {
    const auto inkAt = [&](int x, int y) { return bitmap.buffer[std::ptrdiff_t{y} * bitmap.pitch + x]; };
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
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

    Coverage coverage{
        left - static_cast<int>(pen.x), static_cast<int>(pen.y) - top, right - left, bottom - top, {}};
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
    Coverage dragged{glyph.left - reach, glyph.top, glyph.width + reach, glyph.height + pixels, {}};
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
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0)
            return false;
        m_library.reset(library);
        m_ruler = open(file, kMeasuringSize);
        m_pen = open(file, kMeasuringSize);
        if (!m_ruler || !m_pen)
            return false;
        const Metrics capital = metricsOf(m_ruler.get(), U'H');
        m_capHeight = toEms(capital.top);
        m_footing = toEms(capital.bottom);
        const Metrics comma = metricsOf(m_ruler.get(), U',');
        m_hasStubbyComma = toEms(comma.top - comma.bottom) < kShortestComma;
        return true;
    }

    float capHeight() const override { return m_capHeight; }
    float footing() const override { return m_footing; }

    std::optional<float> advance(char32_t code) override {
        const auto [entry, isNew] = m_advances.try_emplace(code);
        if (isNew && FT_Get_Char_Index(m_ruler.get(), code) != 0) {
            // Some faces list characters whose glyphs they leave blank.
            const Metrics metrics = metricsOf(m_ruler.get(), code);
            if (metrics.top > metrics.bottom || code == U' ')
                entry->second = toEms(metrics.advance);
        }
        return entry->second;
    }

    std::optional<Extent> extent(char32_t code) override {
        if (FT_Get_Char_Index(m_ruler.get(), code) == 0)
            return std::nullopt;
        const Metrics metrics = metricsOf(m_ruler.get(), code);
        if (metrics.top <= metrics.bottom)
            return std::nullopt;
        return Extent{toEms(metrics.bottom), toEms(metrics.top)};
    }

    Coverage rasterise(char32_t code, int pixelsPerEm, int outline) override {
        FT_Face face = m_pen.get();
        if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) != 0 || FT_Load_Char(face, code, kUnhinted) != 0)
            return {};
        FT_Glyph outlined = nullptr;
        if (FT_Get_Glyph(face->glyph, &outlined) != 0)
            return {};
        GlyphHandle glyph(outlined);
        if (outline > 0 && !stroke(glyph, outline))
            return {};
        if (!replace(glyph, [](FT_Glyph* pointer) {
                return FT_Glyph_To_Bitmap(pointer, FT_RENDER_MODE_NORMAL, nullptr, 1);
            }))
            return {};

        const auto* bitmap = reinterpret_cast<const FT_BitmapGlyphRec*>(glyph.get());
        Coverage coverage = cropToInk(bitmap->bitmap, {-bitmap->left, bitmap->top});
        if (code == U',' && m_hasStubbyComma)
            return dragDown(coverage,
                            static_cast<int>(std::ceil(kCommaTail * static_cast<float>(pixelsPerEm))));
        return coverage;
    }

private:
    static float toEms(int pixels) { return static_cast<float>(pixels) / kMeasuringSize; }

    FaceHandle open(const std::filesystem::path& file, int pixelsPerEm) const {
        FT_Face face = nullptr;
        if (FT_New_Face(m_library.get(), file.c_str(), 0, &face) != 0)
            return nullptr;
        FaceHandle owned(face);
        if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) != 0)
            return nullptr;
        return owned;
    }

    /// The box of the glyph's bitmap as it would come out unhinted, and its advance rounded up.
    static Metrics metricsOf(FT_Face face, char32_t code) {
        if (FT_Load_Char(face, code, kUnhinted) != 0)
            return {};
        const FT_GlyphSlot slot = face->glyph;
        const int width = static_cast<int>(slot->bitmap.width);
        const int rows = static_cast<int>(slot->bitmap.rows);
        return {slot->bitmap_left, slot->bitmap_left + width, slot->bitmap_top - rows, slot->bitmap_top,
                ceilPixels(slot->metrics.horiAdvance)};
    }

    /// Replaces the glyph by the band of `outline` pixels on either side of its edge.
    bool stroke(GlyphHandle& glyph, int outline) const {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(m_library.get(), &stroker) != 0)
            return false;
        const StrokerHandle owned(stroker);
        FT_Stroker_Set(stroker, FT_Fixed{outline} * kSubpixels, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        return replace(glyph, [&](FT_Glyph* pointer) { return FT_Glyph_Stroke(pointer, stroker, 1); });
    }

    LibraryHandle m_library;
    FaceHandle m_ruler;
    FaceHandle m_pen;
    float m_capHeight = 0;
    float m_footing = 0;
    bool m_hasStubbyComma = false;
    std::unordered_map<char32_t, std::optional<float>> m_advances;
};

} // namespace

std::unique_ptr<Typeface> Typeface::open(const std::filesystem::path& file) {
    auto face = std::make_unique<TrueType>();
    return face->load(file) ? std::move(face) : nullptr;
}

} // namespace engine
