#pragma once

#include "bake/Source.h"
#include "bake/art/Image.h"

#include <map>

namespace bake {

/// The game's colours, each written as one character.
class Palette {
public:
    explicit Palette(const std::filesystem::path& file);

    Colour colour(char key, const Line& usedAt) const;
    /// A word is one character of the palette, "#rrggbb" or "#rrggbbaa".
    Colour colour(std::string_view word, const Line& usedAt) const;

private:
    std::map<char, Colour> m_colours{{'.', Colour{}}};
};

} // namespace bake
