#pragma once

#include "bake/art/Palette.h"

namespace bake {

/// The words of one line, taken from left to right. A missing or unfit word stops the bake at that line.
class Arguments {
public:
    Arguments(const Line& line, const Palette& palette);

    const Line& line() const { return m_line; }
    bool done() const { return m_next == m_words.size(); }
    bool atNumber() const;

    /// Takes the next word only if it is this one.
    bool accept(std::string_view keyword);
    const std::string& word();
    int integer();
    double number();
    /// A width, a height or a factor: a whole number from 1 up to the largest side of a picture.
    int extent();
    Colour colour();
    /// A word whose every character is a colour.
    std::vector<Colour> colours();

    void expectEnd() const;

private:
    const Line& m_line;
    const Palette& m_palette;
    std::vector<std::string> m_words;
    std::size_t m_next = 0;
};

} // namespace bake
