#pragma once

#include <rapidjson/document.h>

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading what a server sends, which may be anything. What lacks the expected shape reads as nothing.

namespace zorp {

/// UTC seconds of a text such as "2026-03-05 20:15:00", whatever its separators.
std::optional<std::time_t> readTime(std::string_view body);

/// A type of our own, so that other headers can name it without including the parser.
struct JsonDocument : rapidjson::Document {};

/// The root is null when the body is not JSON, or is nested more deeply than any answer.
JsonDocument parseAnswer(std::string_view body);

/// The text of an error answer.
std::optional<std::string> readError(const rapidjson::Value& answer);

// A member of an object that is not an error answer.
std::optional<int> readInt(const rapidjson::Value& answer, const char* member);
std::optional<std::string> readText(const rapidjson::Value& answer, const char* member);

struct Standing {
    /// One short line of well-formed text.
    std::string name;
    int score = 0;
    int weapon = 0;
};

std::optional<std::vector<Standing>> readStandings(const rapidjson::Value& answer);

} // namespace zorp
