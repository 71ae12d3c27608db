/*
 * Maps single characters to colours and reads the colour words that steps use. The map starts with
 * '.' and is filled from the palette file; a failed lookup is reported on the line that used the
 * colour.
 */
#include "bake/art/Palette.h"

#include <fmt/format.h>

#include <charconv>

namespace bake {

Palette::Palette(const std::filesystem::path& file) {
    for (const Line& line : readLines(file)) {
        const auto words = line.words();
        if (words.size() != 3 || words[0].size() != 1)
            line.fail("a colour is written as CHARACTER NAME #RRGGBB");
        // The colour is read before the character is added, so it may be an earlier character but
        // not its own. `emplace` refuses a character that is taken, '.' included.
        if (!m_colours.emplace(words[0][0], colour(words[2], line)).second)
            line.fail(fmt::format("\"{}\" is already a colour", words[0]));
    }
}

Colour Palette::colour(char key, const Line& usedAt) const {
    const auto found = m_colours.find(key);
    if (found == m_colours.end())
        usedAt.fail(fmt::format("unknown colour \"{}\"", key));
    return found->second;
}

Colour Palette::colour(std::string_view word, const Line& usedAt) const {
    if (word.size() == 1)
        return colour(word[0], usedAt);

    const bool opaque = word.size() == std::string_view("#rrggbb").size();
    const bool translucent = word.size() == std::string_view("#rrggbbaa").size();
    const char* const end = word.data() + word.size();
    std::uint32_t rgba = 0;
    // The length is tested first, so an empty word never reaches `word[0]`. Parsing must also
    // reach the end: "#12g456" stops at the g.
    if (!(opaque || translucent) || word[0] != '#' ||
        std::from_chars(word.data() + 1, end, rgba, 16).ptr != end)
        usedAt.fail(fmt::format("unknown colour \"{}\"", word));
    // "#112233" becomes 0x112233ff, so both forms unpack alike.
    if (opaque)
        rgba = rgba << 8 | 0xff;
    const auto byte = [&](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

} // namespace bake
