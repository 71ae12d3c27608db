/*
 * Builds form bodies and address segments by percent-encoding text byte by byte, and masks player
 * ids in a finished body. The callers of the shared encoder differ only in the marks they leave
 * plain and in what a space becomes.
 */
#include "game/arena/FormText.h"

#include <fmt/format.h>

namespace zorp {
namespace {

bool isLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string percentEncoded(std::string_view text, std::string_view plainMarks, std::string_view space) {
    std::string encoded;
    for (const char c : text) {
        if (isLetterOrDigit(c) || plainMarks.find(c) != std::string_view::npos)
            encoded += c;
        else if (c == ' ')
            encoded += space;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

} // namespace

std::string formText(const std::vector<FormField>& fields) {
    std::string body;
    for (const auto& [key, value] : fields)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", key, percentEncoded(value, "*-._", "+"));
    return body;
}

std::string pathSegment(std::string_view text) {
    return percentEncoded(text, "-_", "%20");
}

// The added "&" lets a leading id match as well: "id=7&score=3" ends as "id=(hidden)&score=3".
std::string withoutPlayerId(std::string body) {
    constexpr std::string_view kField = "&id=";
    body.insert(0, "&");
    for (auto at = body.find(kField); at != std::string::npos; at = body.find(kField, at)) {
        at += kField.size();
        // When no "&" follows, find gives npos and the replacement runs to the end of the body.
        body.replace(at, body.find('&', at) - at, "(hidden)");
    }
    return body.substr(1);
}

} // namespace zorp
