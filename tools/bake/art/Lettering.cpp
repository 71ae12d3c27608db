#include "bake/art/Lettering.h"

#include "bake/art/Surface.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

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

class Fonts {
public:
    explicit Fonts(Face face) : m_face(face) { TTF_Init(); }
    ~Fonts() {
        for (const auto& [size, font] : m_bySize)
            TTF_CloseFont(font);
        TTF_Quit();
    }
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    TTF_Font* ofSize(int size) {
        TTF_Font*& font = m_bySize[size];
        if (!font)
            font = TTF_OpenFont(m_face.file, size);
        if (!font)
            throw std::runtime_error(
                fmt::format("{}: cannot be read; install {}", m_face.file, m_face.package));
        return font;
    }

private:
    Face m_face;
    std::map<int, TTF_Font*> m_bySize;
};

} // namespace

Image letter(const std::string& text, int size, Colour colour) {
    static Fonts fonts(kMainFace);
    const Surface surface(
        TTF_RenderUTF8_Blended(fonts.ofSize(size), text.c_str(), {colour.r, colour.g, colour.b, colour.a}));
    return surface ? toImage(*surface) : Image();
}

bool canLetter(char32_t character) {
    constexpr int kAnySize = 16;
    static Fonts main(kMainFace);
    static Fonts fallback(kFallbackFace);
    return TTF_GlyphIsProvided32(main.ofSize(kAnySize), character) ||
           TTF_GlyphIsProvided32(fallback.ofSize(kAnySize), character);
}

} // namespace bake
