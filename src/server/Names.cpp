#include "server/Names.h"

#include <rapidjson/encodings.h>
#include <rapidjson/memorystream.h>

#include <algorithm>

namespace server {
namespace {

struct Range {
    unsigned first;
    unsigned last;
};

/// Control characters that separate words or lines.
constexpr Range kSpaces[] = {{0x09, 0x0D}, {0x85, 0x85}, {0x2028, 0x2029}};

/// The other control characters, the marks that set the direction of what follows, and characters that
/// have no width at all.
constexpr Range kLeftOut[] = {
    {0x00, 0x1F},     {0x7F, 0x9F},     {0x061C, 0x061C}, {0x200B, 0x200B}, {0x200E, 0x200F},
    {0x202A, 0x202E}, {0x2060, 0x2060}, {0x2066, 0x2069}, {0xFEFF, 0xFEFF},
};

bool isIn(const auto& ranges, unsigned code) {
    return std::ranges::any_of(ranges,
                               [code](Range range) { return code >= range.first && code <= range.last; });
}

} // namespace

std::string nameForLists(std::string_view name) {
    std::string shown;
    rapidjson::MemoryStream stream(name.data(), name.size());
    while (stream.Tell() < name.size()) {
        const std::size_t start = stream.Tell();
        unsigned code = 0;
        if (!rapidjson::UTF8<>::Decode(stream, &code))
            continue;
        if (isIn(kSpaces, code)) {
            // A line's end may be two of them.
            if (!shown.ends_with(' '))
                shown += ' ';
        } else if (!isIn(kLeftOut, code)) {
            shown += name.substr(start, stream.Tell() - start);
        }
    }
    const auto first = shown.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string(kNameless);
    return shown.substr(first, shown.find_last_not_of(' ') + 1 - first);
}

} // namespace server
