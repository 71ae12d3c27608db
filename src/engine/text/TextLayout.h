#pragma once

#include "engine/text/Fonts.h"
#include "engine/text/Label.h"

namespace engine {

/// All that decides where a label's letters go.
struct TextStyle {
    std::string font;
    float fontSize = 20;
    bool bold = false;
    Size area;
    float maxLineWidth = 0;
    Align align = Align::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    bool shrinkToFit = false;
};

struct PlacedLetter {
    Letter letter;
    /// On the baseline, from the bottom left of the content.
    Vec2 pen;
};

struct TextLayout {
    Size size;
    /// The style's, or less when the text had to shrink.
    float fontSize = 0;
    /// Without the blanks.
    std::vector<PlacedLetter> letters;
};

TextLayout layOut(std::string_view text, const TextStyle& style);

} // namespace engine
