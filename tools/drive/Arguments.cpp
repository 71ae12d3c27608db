/*
 * Splits a command line into words and reads each one as the kind its command asks for. A word
 * remembers whether it was quoted, which matters only when a value's type is inferred from its
 * text. Every failed reading goes through one function that throws with the word and what was
 * expected.
 */
#include "drive/Arguments.h"

#include <rapidjson/document.h>

namespace drive {
using namespace engine;
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr double kLargestNumber = 1e12;

template <class Value>
struct Named {
    std::string_view name;
    Value value;
};

constexpr Named<Key> kKeys[] = {
    {"Left", Key::Left},         {"Right", Key::Right},         {"Up", Key::Up},
    {"Down", Key::Down},         {"Escape", Key::Escape},       {"Tab", Key::Tab},
    {"Enter", Key::Enter},       {"PadCentre", Key::PadCentre}, {"PadLeft", Key::PadLeft},
    {"PadRight", Key::PadRight}, {"PadUp", Key::PadUp},         {"PadDown", Key::PadDown},
};

constexpr Named<TouchPhase> kPhases[] = {{"down", TouchPhase::Began},
                                         {"move", TouchPhase::Moved},
                                         {"up", TouchPhase::Ended},
                                         {"cancel", TouchPhase::Cancelled}};

[[noreturn]] void refuse(std::string_view word, std::string_view expected) {
    throw std::runtime_error(fmt::format("{} is not {}", word, expected));
}

// Names must match exactly, case included. No return follows the loop, because refusing never
// returns.
auto lookUp(const auto& table, std::string_view name, std::string_view expected) {
    for (const auto& entry : table) {
        if (entry.name == name)
            return entry.value;
    }
    refuse(name, expected);
}

} // namespace

// The line must start with a character that is not blank, or nothing would be consumed. A bare
// word runs to the next blank and keeps any quotes inside it.
Argument Argument::take(std::string_view& line) {
    if (!line.starts_with('"')) {
        const std::string_view word = line.substr(0, line.find_first_of(kBlanks));
        line.remove_prefix(word.size());
        return {std::string(word), false};
    }
    rapidjson::MemoryStream stream(line.data(), line.size());
    rapidjson::Document json;
    // Parsing stops at the closing quote instead of objecting to the rest of the line; the
    // stream's position then tells how much to remove.
    if (json.ParseStream<rapidjson::kParseStopWhenDoneFlag>(stream).HasParseError())
        refuse(line, "a JSON string");
    line.remove_prefix(stream.Tell());
    return {{json.GetString(), json.GetStringLength()}, true};
}

Store::Value Argument::value() const {
    constexpr unsigned kFlags = rapidjson::kParseFullPrecisionFlag | rapidjson::kParseIterativeFlag;
    rapidjson::Document json;
    // A bare word that is not JSON is a text, so hello needs no quotes. Quotes keep a text from
    // turning into something else: 5 is an int, "5" a text.
    if (m_quoted || json.Parse<kFlags>(m_text.c_str()).HasParseError())
        return m_text;
    if (json.IsBool())
        return json.GetBool();
    // Asked before the general number, which ints also satisfy. 5.0 and 3000000000 are not ints
    // here and become doubles.
    if (json.IsInt())
        return json.GetInt();
    if (json.IsNumber())
        return json.GetDouble();
    refuse(m_text, "a bool, a number or a text");
}

double Argument::number() const {
    char* end = nullptr;
    const double number = std::strtod(m_text.c_str(), &end);
    // Written as a negation so that NaN, which strtod accepts and which fails every comparison, is
    // refused along with infinity.
    if (m_text.empty() || *end != '\0' || !(std::abs(number) <= kLargestNumber))
        refuse(m_text, "a usable number");
    return number;
}

// Goes through value(), so a quoted "5" is refused here although number() takes it.
int Argument::integer() const {
    const Store::Value parsed = value();
    if (!std::holds_alternative<int>(parsed))
        refuse(m_text, "a whole number");
    return std::get<int>(parsed);
}

Key Argument::key() const {
    const char only = m_text.size() == 1 ? m_text[0] : '\0';
    // Relies on the letter keys, and below on the digit keys, having consecutive values: "C" is
    // two after Key::A. Lower case and "0" fall through to the table and are refused.
    if (only >= 'A' && only <= 'Z')
        return static_cast<Key>(static_cast<int>(Key::A) + only - 'A');
    if (only >= '1' && only <= '9')
        return static_cast<Key>(static_cast<int>(Key::Digit1) + only - '1');
    return lookUp(kKeys, m_text, "a key");
}

TouchPhase Argument::phase() const {
    return lookUp(kPhases, m_text, "down, move, up or cancel");
}

std::vector<Argument> splitCommand(std::string_view line) {
    std::vector<Argument> words;
    for (std::size_t start = 0; (start = line.find_first_not_of(kBlanks)) != std::string_view::npos;) {
        line.remove_prefix(start);
        words.push_back(Argument::take(line));
    }
    return words;
}

} // namespace drive
