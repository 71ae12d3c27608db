#pragma once

#include "bake/art/Image.h"

namespace bake {

/// One line of smooth text in Do Hyeon, the face of the game's screens, `size` pixels to the em.
Image letter(const std::string& text, int size, Colour colour);

/// Whether the game can draw the character, in Do Hyeon or in its fallback, Unifont.
bool canLetter(char32_t character);

} // namespace bake
