/*
 * Walks a cursor over the words of one line, and each taking method moves it on by one word. Unfit
 * words are reported through the line itself. Only references to the line and the palette are
 * kept, so both must outlive this object.
 */
#include "bake/art/Arguments.h"

#include <fmt/format.h>

namespace bake {

Arguments::Arguments(const Line& line, const Palette& palette)
    : m_line(line), m_palette(palette), m_words(line.words()) {}

// Looks at the first character only: "-x" passes here and fails once it is taken as a number.
bool Arguments::atNumber() const {
    return !done() && m_words[m_next].find_first_of("-0123456789") == 0;
}

bool Arguments::accept(std::string_view keyword) {
    if (done() || m_words[m_next] != keyword)
        return false;
    ++m_next;
    return true;
}

// The reference stays good as long as this object does, since the words do not change after
// construction.
const std::string& Arguments::word() {
    if (done())
        m_line.fail("the line ends too early");
    return m_words[m_next++];
}

int Arguments::integer() {
    return m_line.toInt(word());
}

double Arguments::number() {
    return m_line.toNumber(word());
}

int Arguments::extent() {
    constexpr int kLargestSide = 4096;
    const int value = integer();
    if (value < 1 || value > kLargestSide)
        m_line.fail(fmt::format("{} is not between 1 and {}", value, kLargestSide));
    return value;
}

Colour Arguments::colour() {
    return m_palette.colour(word(), m_line);
}

std::vector<Colour> Arguments::colours() {
    std::vector<Colour> colours;
    for (const char key : word())
        colours.push_back(m_palette.colour(key, m_line));
    return colours;
}

void Arguments::expectEnd() const {
    if (!done())
        m_line.fail(fmt::format("\"{}\" is not expected here", m_words[m_next]));
}

} // namespace bake
