#include "bake/art/Lettering.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <stdexcept>

namespace bake {
namespace {

struct Face {
    const char* file;
    const char* package;
};

constexpr Face kMainFace{"/usr/share/fonts/truetype/woowa-bm/BMDOHYEON_ttf.ttf", "fonts-woowa-bm"};
constexpr Face kFallbackFace{"/usr/share/fonts/opentype/unifont/unifont.otf", "fonts-unifont"};

/// FreeType measures in 64ths of a pixel.
constexpr double kSubpixels = 64;

int floorPixels(FT_Pos subpixels) {
    return static_cast<int>(std::floor(static_cast<double>(subpixels) / kSubpixels));
}

int ceilPixels(FT_Pos subpixels) {
    return static_cast<int>(std::ceil(static_cast<double>(subpixels) / kSubpixels));
}

class Fonts {
public:
    explicit Fonts(Face face) : m_face(face) {
        if (FT_Init_FreeType(&m_library) != 0)
            throw std::runtime_error("the font library cannot start");
    }
    ~Fonts() {
        for (const auto& [size, font] : m_bySize)
            FT_Done_Face(font);
        FT_Done_FreeType(m_library);
    }
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    FT_Face ofSize(int size) {
        FT_Face& font = m_bySize[size];
        if (!font)
            font = open(size);
        return font;
    }

private:
    Face m_face;
    FT_Library m_library = nullptr;
    std::map<int, FT_Face> m_bySize;

    FT_Face open(int size) const {
        FT_Face font = nullptr;
        if (FT_New_Face(m_library, m_face.file, 0, &font) == 0 && FT_Set_Pixel_Sizes(font, 0, size) == 0)
            return font;
        if (font)
            FT_Done_Face(font);
        throw std::runtime_error(fmt::format("{}: cannot be read; install {}", m_face.file, m_face.package));
    }
};

/// A glyph's coverage, and where its top left corner goes from the top left of the line.
struct Placed {
    int x = 0;
    int y = 0;
    Image ink;
};

/// The share of the ink that the colour's alpha lets through, rounded down.
std::uint8_t timesAlpha(std::uint8_t ink, std::uint8_t alpha) {
    return static_cast<std::uint8_t>(ink * alpha / Colour::kOpaque);
}

Image coverageOf(const FT_Bitmap& bitmap) {
    return generateImage(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), [&](int x, int y) {
        return Colour{0, 0, 0, bitmap.buffer[std::ptrdiff_t{y} * bitmap.pitch + x]};
    });
}

/// Hinted, as the screens' art is drawn at one size. The line is as high as the face or its ink, and as wide
/// as its ink or the pen's travel. Where glyphs overlap, their inks are or-ed together, as the art has always
/// been.
Image lineOf(FT_Face face, const std::u32string& text, Colour colour) {
    const FT_Fixed scale = face->size->metrics.y_scale;
    const int ascent = ceilPixels(FT_MulFix(face->ascender, scale));
    const int height = ceilPixels(FT_MulFix(face->ascender - face->descender, scale));

    std::vector<Placed> glyphs;
    FT_Pos pen = 0;
    int left = 0, right = 0, top = 0, bottom = height;
    for (const char32_t code : text) {
        if (FT_Load_Char(face, code, FT_LOAD_DEFAULT | FT_LOAD_RENDER) != 0)
            continue;
        const FT_GlyphSlot slot = face->glyph;
        Placed& glyph = glyphs.emplace_back(floorPixels(pen) + slot->bitmap_left, ascent - slot->bitmap_top,
                                            coverageOf(slot->bitmap));
        left = std::min(left, glyph.x);
        right = std::max(right, glyph.x + glyph.ink.width());
        top = std::min(top, glyph.y);
        bottom = std::max(bottom, glyph.y + glyph.ink.height());
        pen += slot->advance.x;
    }
    right = std::max(right, floorPixels(pen));
    if (right <= left)
        return {};

    Image line(right - left, bottom - top, {colour.r, colour.g, colour.b, 0});
    for (const Placed& glyph : glyphs) {
        for (int y = 0; y < glyph.ink.height(); ++y) {
            for (int x = 0; x < glyph.ink.width(); ++x) {
                Colour pixel = line.at(glyph.x - left + x, glyph.y - top + y);
                pixel.a |= timesAlpha(glyph.ink.at(x, y).a, colour.a);
                line.set(glyph.x - left + x, glyph.y - top + y, pixel);
            }
        }
    }
    return line;
}

} // namespace

Image letter(const std::string& text, int size, Colour colour) {
    static Fonts fonts(kMainFace);
    return lineOf(fonts.ofSize(size), std::filesystem::path(text).u32string(), colour);
}

bool canLetter(char32_t character) {
    constexpr int kAnySize = 16;
    static Fonts main(kMainFace);
    static Fonts fallback(kFallbackFace);
    return FT_Get_Char_Index(main.ofSize(kAnySize), character) != 0 ||
           FT_Get_Char_Index(fallback.ofSize(kAnySize), character) != 0;
}

} // namespace bake
