/*
 * Splits a form body into decoded fields once, in the constructor, and checks a field only when a
 * caller asks for it, by the bounds that the caller gives. Both getters go through value, so a
 * missing field is refused before its content matters. Bad input ends in a thrown Refusal.
 */
#include "server/Form.h"

#include <fmt/format.h>
#include <rapidjson/encodings.h>
#include <rapidjson/memorystream.h>

#include <charconv>
#include <optional>

namespace server {
namespace {

// Takes the whole text or nothing: empty text, a leading space or plus, trailing characters as in
// "12x" and a number too big for the type all give nullopt.
template <typename Number>
std::optional<Number> parseNumber(std::string_view digits, int base) {
    Number number{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number, base);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

/// Removes from `text`, and returns, all that comes before the first separator; the separator goes too.
std::string_view takeUntil(std::string_view& text, char separator) {
    // With no separator left, find gives npos, so the head is the whole text; the minimum below
    // then keeps the removal from running past the end.
    const auto head = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

std::string percentDecode(std::string_view encoded) {
    std::string text;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '%') {
            text += encoded[i] == '+' ? ' ' : encoded[i];
            continue;
        }
        const auto digits = encoded.substr(i + 1, 2);
        const auto byte = parseNumber<unsigned char>(digits, 16);
        // A lone digit at the end, as in "%4", parses well, so the length needs its own check.
        if (!byte || digits.size() != 2)
            throw Refusal("broken percent-encoding");
        text += static_cast<char>(*byte);
        i += digits.size();
    }
    return text;
}

bool isUtf8(std::string_view text) {
    rapidjson::MemoryStream stream(text.data(), text.size());
    // The loop goes by position because a zero byte is valid text. Past the end the stream yields
    // zeros, which fail a sequence that is cut off.
    for (unsigned codePoint = 0; stream.Tell() < text.size();) {
        if (!rapidjson::UTF8<>::Decode(stream, &codePoint))
            return false;
    }
    return true;
}

} // namespace

void checkText(std::string_view field, std::string_view text, std::size_t maxBytes) {
    if (text.size() > maxBytes)
        throw Refusal(fmt::format("{} is too long", field));
    if (!isUtf8(text))
        throw Refusal(fmt::format("{} is not UTF-8", field));
}

Form::Form(std::string_view body) {
    while (!body.empty()) {
        // Splitting comes before decoding, so "a=1%262" is one field with the value "1&2". Of
        // repeated fields, emplace keeps the first.
        auto pair = takeUntil(body, '&');
        const auto field = takeUntil(pair, '=');
        m_fields.emplace(percentDecode(field), percentDecode(pair));
    }
}

std::string Form::text(std::string_view field, std::size_t maxBytes) const {
    const std::string& text = value(field);
    checkText(field, text, maxBytes);
    return text;
}

int Form::integer(std::string_view field, int min, int max) const {
    const auto number = parseNumber<int>(value(field), 10);
    if (!number || *number < min || *number > max)
        throw Refusal(fmt::format("{} is not a whole number from {} to {}", field, min, max));
    return *number;
}

// The reference points into the map, so it is good only while the Form lives.
const std::string& Form::value(std::string_view field) const {
    const auto found = m_fields.find(field);
    if (found == m_fields.end())
        throw Refusal(fmt::format("{} is missing", field));
    return found->second;
}

} // namespace server
