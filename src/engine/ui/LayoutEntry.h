#pragma once

#include "engine/base/Geometry.h"

#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Throws `std::runtime_error` unless the text is one JSON object.
rapidjson::Document parseJsonObject(std::string_view json);

/// One node of a layout file, seen through its styles and as one copy of its "repeat". Every reader throws
/// `std::runtime_error` when the member is there but is not what it should be.
class LayoutEntry {
public:
    struct ColoredNumbers {
        Vec2 numbers;
        Color color;
    };

    LayoutEntry(const rapidjson::Value& object, const rapidjson::Value& styles);

    bool has(const char* member) const { return find(member) != nullptr; }
    bool flag(const char* member, bool fallback) const;
    float number(const char* member, float fallback) const;
    int whole(const char* member, int fallback) const;
    /// A single number stands for both.
    Vec2 pair(const char* member, Vec2 fallback) const;
    Color color(const char* member, Color fallback) const;
    /// One or two numbers followed by a colour.
    std::optional<ColoredNumbers> coloredNumbers(const char* member, unsigned count) const;
    /// With "%d" replaced by the copy's number.
    std::string text(const char* member, const char* fallback = "") const;
    /// The index of the member's text among the options; 0 when it is absent.
    int choice(const char* member, std::initializer_list<const char*> options) const;

    int tag() const;
    Vec2 position() const { return pair("at", {}) + m_offset; }
    /// With every "repeat" written out.
    std::vector<LayoutEntry> children() const;

private:
    const rapidjson::Value* find(const char* member) const;

    const rapidjson::Value* m_object;
    const rapidjson::Value* m_styles;
    std::optional<int> m_number;
    int m_copy = 0;
    Vec2 m_offset;
};

} // namespace engine
