#pragma once

#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace server {

/// Why a request is turned down. The text goes to the client, so it never quotes what anyone sent.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Refuses a text that is too long or is not UTF-8.
void checkText(std::string_view field, std::string_view text, std::size_t maxBytes);

/// The fields of a form body. Whatever is missing, malformed or out of bounds throws a Refusal.
class Form {
public:
    explicit Form(std::string_view body);

    bool has(std::string_view field) const { return m_fields.contains(field); }
    std::string text(std::string_view field, std::size_t maxBytes) const;
    int integer(std::string_view field, int min = std::numeric_limits<int>::min(),
                int max = std::numeric_limits<int>::max()) const;

private:
    const std::string& value(std::string_view field) const;

    std::map<std::string, std::string, std::less<>> m_fields;
};

} // namespace server
