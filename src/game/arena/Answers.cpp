/*
 * Turns server text into checked values, giving nothing for whatever does not fit. parseAnswer
 * screens a body before the JSON parser sees it, and the read functions then pick typed members
 * from the result. They go through memberOf and resultOf, which make a missing member, a wrong
 * root type and an error answer look the same. readTime works on plain text and needs no JSON.
 */
#include "game/arena/Answers.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <chrono>

namespace zorp {
namespace {

constexpr int kMaxDepth = 16;
constexpr std::size_t kMaxExponentDigits = 3;
constexpr std::size_t kMaxNameLetters = 32;
constexpr int kEarliestYear = 1971;
constexpr std::string_view kDigits = "0123456789";

/// The parser recurses into every bracket, and its arithmetic overflows on a huge negative exponent.
bool isSafeToParse(std::string_view body) {
    int depth = 0;
    bool inText = false;
    // The loop ends as soon as the depth passes the limit, so 16 nested brackets are accepted and
    // the 17th is refused. Brackets inside quoted text do not count.
    for (std::size_t at = 0; at < body.size() && depth <= kMaxDepth; ++at) {
        const char c = body[at];
        if (c == '"') {
            inText = !inText;
        } else if (inText) {
            // Skips the character after a backslash, so an escaped quote does not end the text.
            at += c == '\\' ? 1 : 0;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            --depth;
        } else if (c == '-' && at > 0 && (body[at - 1] == 'e' || body[at - 1] == 'E')) {
            const std::string_view exponent = body.substr(at + 1);
            // The search finds no end when the digits run to the end of the body; min then takes
            // the whole length. An exponent of -400 passes, and -1000 is refused.
            if (std::min(exponent.find_first_not_of(kDigits), exponent.size()) > kMaxExponentDigits)
                return false;
        }
    }
    return depth <= kMaxDepth;
}

const rapidjson::Value* memberOf(const rapidjson::Value& object, const char* name) {
    // FindMember may be called only on an object. The pointer returned points into the document,
    // so it is good only while that document lives.
    if (!object.IsObject())
        return nullptr;
    const auto found = object.FindMember(name);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

const rapidjson::Value* resultOf(const rapidjson::Value& answer, const char* name) {
    // The mere presence of an error member hides all the others, even when its value is not text.
    return memberOf(answer, "error") ? nullptr : memberOf(answer, name);
}

std::optional<std::string> textIn(const rapidjson::Value* value) {
    if (!value || !value->IsString())
        return std::nullopt;
    // The length is passed because JSON text may contain a null character.
    return std::string(value->GetString(), value->GetStringLength());
}

std::string displayName(std::string_view name) {
    std::string shown;
    std::size_t letters = 0;
    for (const char c : engine::wellFormedUtf8(name)) {
        const auto byte = static_cast<unsigned char>(c);
        // UTF-8 continuation bytes have the form 10xxxxxx and do not begin a letter. The cut
        // therefore falls between letters: a name of 40 letters keeps 32 and gains three dots.
        const bool beginsLetter = (byte & 0xC0) != 0x80;
        if (beginsLetter && ++letters > kMaxNameLetters)
            return shown + "...";
        // Line breaks and other control characters become spaces, which keeps the name on one
        // line.
        const bool isControl = byte < 0x20 || byte == 0x7F;
        shown += isControl ? ' ' : c;
    }
    return shown;
}

} // namespace

std::optional<std::time_t> readTime(std::string_view body) {
    constexpr std::string_view kShape = "0000-00-00 00:00:00";
    if (body.size() < kShape.size())
        return std::nullopt;
    // Digits are required where the shape has a 0; other places take any character, and text after
    // the shape is ignored. This check is also what keeps stoi below from throwing.
    for (std::size_t at = 0; at < kShape.size(); ++at)
        if (kShape[at] == '0' && kDigits.find(body[at]) == std::string_view::npos)
            return std::nullopt;

    using namespace std::chrono;
    const auto field = [body](std::size_t at, std::size_t digits = 2) {
        return std::stoi(std::string(body.substr(at, digits)));
    };
    const year_month_day date = year(field(0, 4)) / field(5) / field(8);
    const hours hour(field(11));
    const minutes minute(field(14));
    const seconds second(field(17));
    // date.ok() refuses days such as 30 February. Second 60 is allowed for leap seconds and counts
    // as the start of the next minute.
    if (!date.ok() || date.year() < year(kEarliestYear) || hour >= 24h || minute >= 60min || second > 60s)
        return std::nullopt;
    // "1971-01-02 00:00:10" is 366 days and 10 seconds after the epoch, giving 31622410.
    return (sys_days(date) + hour + minute + second).time_since_epoch().count();
}

JsonDocument parseAnswer(std::string_view body) {
    JsonDocument document;
    // A failed parse leaves the root as it was.
    if (!body.empty() && isSafeToParse(body))
        document.Parse(body.data(), body.size());
    return document;
}

std::optional<std::string> readError(const rapidjson::Value& answer) {
    return textIn(memberOf(answer, "error"));
}

std::optional<int> readInt(const rapidjson::Value& answer, const char* member) {
    const rapidjson::Value* value = resultOf(answer, member);
    // A fraction, a quoted number or one too large for an int reads as nothing.
    return value && value->IsInt() ? std::optional(value->GetInt()) : std::nullopt;
}

std::optional<std::string> readText(const rapidjson::Value& answer, const char* member) {
    return textIn(resultOf(answer, member));
}

std::optional<std::vector<Standing>> readStandings(const rapidjson::Value& answer) {
    if (!answer.IsArray())
        return std::nullopt;
    std::vector<Standing> standings;
    for (const rapidjson::Value& entry : answer.GetArray()) {
        const auto name = readText(entry, "name");
        const auto score = readInt(entry, "score");
        const auto weapon = readInt(entry, "weapon");
        // One bad entry voids the whole list. An empty array is still a valid, empty list.
        if (!name || !score || !weapon)
            return std::nullopt;
        standings.push_back({displayName(*name), *score, *weapon});
    }
    return standings;
}

} // namespace zorp
