/*
 * Walks a byte string and passes on its well-formed UTF-8 characters, as codes or as their
 * original bytes, leaving out whatever does not decode. Both public functions share the walk, so
 * they keep the same characters.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace engine {
namespace {

struct Character {
    char32_t code;
    std::size_t length;
};

// The text must not be empty.
std::optional<Character> firstCharacter(std::string_view text) {
    constexpr std::array<char32_t, 5> kLowestCodeOfLength{0, 0, 0x80, 0x800, 0x10000};
    constexpr char32_t kFirstSurrogate = 0xD800, kLastSurrogate = 0xDFFF, kLastCode = 0x10FFFF;

    const auto lead = static_cast<unsigned char>(text[0]);
    // The lead byte's leading one bits give the length; exactly one marks a continuation byte,
    // which cannot start a character.
    const std::size_t length = std::countl_one(lead);
    if (length == 0)
        return Character{lead, 1};
    if (length == 1 || length >= kLowestCodeOfLength.size() || length > text.size())
        return std::nullopt;

    // For E2 82 AC the lead leaves 2, then 0x82, then 0x20AC.
    char32_t code = lead & (0x7Fu >> length);
    for (const unsigned char byte : text.substr(1, length - 1)) {
        if (std::countl_one(byte) != 1)
            return std::nullopt;
        code = code << 6 | (byte & 0x3Fu);
    }
    // Refuses codes written longer than needed, such as C0 80 for 0.
    if (code < kLowestCodeOfLength[length] || code > kLastCode ||
        (code >= kFirstSurrogate && code <= kLastSurrogate))
        return std::nullopt;
    return Character{code, length};
}

void forEachCharacter(std::string_view text, auto visit) {
    while (!text.empty()) {
        const auto character = firstCharacter(text);
        if (character)
            visit(character->code, text.substr(0, character->length));
        // After a failure just one byte is skipped, so in E2 41 the "A" survives.
        text.remove_prefix(character ? character->length : 1);
    }
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codes;
    forEachCharacter(text, [&](char32_t code, std::string_view) { codes += code; });
    return codes;
}

std::string wellFormedUtf8(std::string_view text) {
    std::string kept;
    forEachCharacter(text, [&](char32_t, std::string_view bytes) { kept += bytes; });
    return kept;
}

} // namespace engine
