#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorp {

struct FormField {
    FormField(std::string_view name, std::string_view text) : key(name), value(text) {}
    FormField(std::string_view name, int number) : key(name), value(std::to_string(number)) {}

    std::string_view key;
    std::string value;
};

/// The body of a request, encoded as an HTML form's is.
std::string formText(const std::vector<FormField>& fields);
/// A text as one segment of an address.
std::string pathSegment(std::string_view text);

/// A body that is fit for the log. Whoever knows a player's id can act as that player.
std::string withoutPlayerId(std::string body);

} // namespace zorp
