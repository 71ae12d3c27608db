/*
 * Reads the members of one layout node from JSON and checks their types and ranges. The readers go
 * through find, which looks in the node itself and then along its chain of styles. children yields
 * the entries below, with each repeat expanded into copies that differ in number, tag and offset.
 * Entries only point into the JSON values they were given, which must outlive them.
 */
#include "engine/ui/LayoutEntry.h"

#include "engine/scene/Node.h"

#include <fmt/format.h>
#include <rapidjson/error/en.h>

#include <charconv>

namespace engine {
namespace {

using rapidjson::Value;

constexpr int kLongestStyleChain = 8;
constexpr int kMostCopies = 200;
// Fits an int, and a float still holds every whole number up to it exactly, which the cast in
// whole relies on.
constexpr double kLargestNumber = 1e6;

void expect(bool holds, const char* member, std::string_view what) {
    if (!holds)
        throw std::runtime_error(fmt::format("\"{}\" must be {}", member, what));
}

const Value* memberOf(const Value& object, const char* name) {
    // Without a styles file the styles are a null value, in which no name is found.
    if (!object.IsObject())
        return nullptr;
    const auto found = object.FindMember(name);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

float numberOf(const Value& value, const char* member) {
    expect(value.IsNumber() && std::abs(value.GetDouble()) <= kLargestNumber, member, "a number");
    return value.GetFloat();
}

constexpr int kHexadecimal = 16;

Color colorOf(const Value& value, const char* member) {
    const std::string_view text = value.IsString() ? value.GetString() : "";
    unsigned rgb = 0;
    // The size is tested before the characters are read, and from_chars must reach the very end,
    // so "#4f2f2g" fails. A value that is not a string becomes an empty text and fails too.
    expect(text.size() == 7 && text[0] == '#' &&
               std::from_chars(&text[1], text.end(), rgb, kHexadecimal).ptr == text.end(),
           member, "a colour like \"#4f2f2e\"");
    constexpr unsigned kChannel = 0xff;
    constexpr int kRedShift = 16;
    constexpr int kGreenShift = 8;
    // From 0x4f2f2e the shifts by 16, 8 and 0 give 79, 47 and 46.
    const auto channel = [rgb](int shift) { return static_cast<int>(rgb >> shift & kChannel); };
    return {channel(kRedShift), channel(kGreenShift), channel(0)};
}

} // namespace

rapidjson::Document parseJsonObject(std::string_view json) {
    rapidjson::Document document;
    // The iterative parser does not recurse, so deeply nested text cannot exhaust the call stack.
    if (document.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size()).HasParseError())
        throw std::runtime_error(fmt::format("at byte {}: {}", document.GetErrorOffset(),
                                             rapidjson::GetParseError_En(document.GetParseError())));
    if (!document.IsObject())
        throw std::runtime_error("it is not a JSON object");
    return document;
}

LayoutEntry::LayoutEntry(const Value& object, const Value& styles) : m_object(&object), m_styles(&styles) {}

const Value* LayoutEntry::find(const char* member) const {
    const Value* object = m_object;
    // Link 0 is the node itself, so up to seven styles are searched. The bound also ends a chain
    // that leads back to itself.
    for (int links = 0; links < kLongestStyleChain; ++links) {
        // The nearest definition wins: a node overrides its style, and that style the one it
        // builds on.
        if (const Value* value = memberOf(*object, member))
            return value;
        const Value* style = memberOf(*object, "style");
        if (!style)
            return nullptr;
        object = style->IsString() ? memberOf(*m_styles, style->GetString()) : nullptr;
        expect(object != nullptr, "style", "the name of a style");
    }
    throw std::runtime_error("its styles go round in a circle");
}

bool LayoutEntry::flag(const char* member, bool fallback) const {
    const Value* value = find(member);
    // A JSON null counts as present, so it throws instead of giving the fallback.
    expect(!value || value->IsBool(), member, "true or false");
    return value ? value->GetBool() : fallback;
}

float LayoutEntry::number(const char* member, float fallback) const {
    const Value* value = find(member);
    return value ? numberOf(*value, member) : fallback;
}

int LayoutEntry::whole(const char* member, int fallback) const {
    // Drops the fraction: 2.7 gives 2 and -2.7 gives -2.
    return static_cast<int>(number(member, static_cast<float>(fallback)));
}

Vec2 LayoutEntry::pair(const char* member, Vec2 fallback) const {
    const Value* value = find(member);
    if (!value)
        return fallback;
    if (!value->IsArray())
        return {numberOf(*value, member), numberOf(*value, member)};
    expect(value->Size() == 2, member, "two numbers");
    return {numberOf((*value)[0], member), numberOf((*value)[1], member)};
}

Color LayoutEntry::color(const char* member, Color fallback) const {
    const Value* value = find(member);
    return value ? colorOf(*value, member) : fallback;
}

std::optional<LayoutEntry::ColoredNumbers> LayoutEntry::coloredNumbers(const char* member,
                                                                       unsigned count) const {
    const Value* value = find(member);
    if (!value)
        return std::nullopt;
    expect(value->IsArray() && value->Size() == count + 1, member,
           fmt::format("{} number(s) and a colour", count));
    // With a count of 1 both indices are 0, so x and y hold the same number; the colour follows at
    // index 1.
    return ColoredNumbers{{numberOf((*value)[0], member), numberOf((*value)[count - 1], member)},
                          colorOf((*value)[count], member)};
}

std::string LayoutEntry::text(const char* member, const char* fallback) const {
    const Value* value = find(member);
    expect(!value || value->IsString(), member, "a text");
    std::string text = value ? value->GetString() : fallback;
    // Only the first "%d" is replaced, and an entry outside any repeat keeps it.
    if (const auto at = text.find("%d"); at != text.npos && m_number)
        text.replace(at, 2, std::to_string(*m_number));
    return text;
}

int LayoutEntry::choice(const char* member, std::initializer_list<const char*> options) const {
    const auto* found = std::ranges::find(options, text(member, *options.begin()));
    expect(found != options.end(), member, fmt::format("one of {}", fmt::join(options, ", ")));
    return static_cast<int>(found - options.begin());
}

int LayoutEntry::tag() const {
    // Copies count up from the tag: a tag of 10 gives 10, 11, 12 and so on.
    return has("tag") ? whole("tag", 0) + m_copy : Node::kNoTag;
}

std::vector<LayoutEntry> LayoutEntry::children() const {
    std::vector<LayoutEntry> entries;
    const Value* children = find("children");
    if (!children)
        return entries;
    expect(children->IsArray(), "children", "a list");

    for (const Value& object : children->GetArray()) {
        expect(object.IsObject(), "children", "a list of objects");
        LayoutEntry child(object, *m_styles);
        // Passed down so that texts deep inside a copy can show its number. The offset is not,
        // since the parent has already been moved by it.
        child.m_number = m_number;
        const Value* repeatObject = child.find("repeat");
        if (!repeatObject) {
            entries.push_back(child);
            continue;
        }

        const LayoutEntry repeat(*repeatObject, *m_styles);
        const int count = repeat.whole("count", 0);
        const int columns = repeat.whole("columns", count);
        // A missing count reads as 0 and is refused. Missing columns equal the count, which puts
        // the copies in one row; they must be positive because the loop divides by them.
        expect(count > 0 && count <= kMostCopies && columns > 0, "repeat", "a sensible count and columns");
        const Vec2 step = repeat.pair("step", {});
        for (int copy = 0; copy < count; ++copy) {
            // With 3 columns and a step of [40, -50], copy 4 falls in cell (1, 1) and moves by
            // (40, -50).
            const Vec2 cell(copy % columns, copy / columns);
            child.m_copy = copy;
            // Replaces the number inherited from an outer repeat: with a first of 1, copy 0 shows
            // 1.
            child.m_number = repeat.whole("first", 0) + copy;
            child.m_offset = {cell.x * step.x, cell.y * step.y};
            entries.push_back(child);
        }
    }
    return entries;
}

} // namespace engine
