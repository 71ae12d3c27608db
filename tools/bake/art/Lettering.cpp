#include "bake/art/Lettering.h"

#include "bake/art/Surface.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <map>
#include <stdexcept>

namespace bake {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/woowa-bm/BMDOHYEON_ttf.ttf";

class Fonts {
public:
    Fonts() { TTF_Init(); }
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
            font = TTF_OpenFont(kFontFile, size);
        if (!font)
            throw std::runtime_error(fmt::format("{}: cannot be read; install fonts-woowa-bm", kFontFile));
        return font;
    }

private:
    std::map<int, TTF_Font*> m_bySize;
};

} // namespace

Image letter(const std::string& text, int size, Colour colour) {
    static Fonts fonts;
    const Surface surface(
        TTF_RenderUTF8_Blended(fonts.ofSize(size), text.c_str(), {colour.r, colour.g, colour.b, colour.a}));
    return surface ? toImage(*surface) : Image();
}

} // namespace bake
