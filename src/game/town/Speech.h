#pragma once

#include "game/core/Types.h"

// The grammar of script lines, and the bubble that talks and the ending show them in.

namespace zorp {

/// A line of a script, written "speaker>text".
struct Line {
    bool byHero = false;
    std::string speaker;
    std::string text;
};

/// Nothing for a line without a speaker.
std::optional<Line> parseLine(std::string_view line);
/// The text after the tag's length, when the tag occurs anywhere in the line.
std::optional<std::string> textTagged(std::string_view line, std::string_view tag);
/// The number of the ending that a "system>" line asks for.
std::optional<int> endingNamedIn(std::string_view systemText);
/// Cuts a text short at its yell marker; false when it has none.
bool cutYell(std::string& text);

ImageView* makeBubble();
Sprite* makeBubbleTail();
/// Wraps a label at a width of its parent's space, and gives the size of the bubble around it.
Size wrapForBubble(Label* label, float width);

} // namespace zorp
