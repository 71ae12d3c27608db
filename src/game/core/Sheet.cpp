/*
 * Turns CSV text into a table whose cells are looked up by row key and column name. The parser
 * takes the text one line at a time and splits each line at its commas, with a separate path for
 * fields that open with a quote. Lines are cut before quotes are looked at, so a quoted field
 * cannot hold a line break. Loading from a file goes through the same parser, and lookups never
 * add to the table.
 */
#include "game/core/Sheet.h"

#include "game/core/GameManager.h"

namespace zorp {
namespace {

constexpr auto kNowhere = std::string_view::npos;

struct Field {
    std::string_view text;
    /// Where the delimiter after the field is.
    std::size_t end;
};

/// A field that opens with a quote runs past its commas to the closing quote. Quotes cannot be escaped.
Field quotedField(std::string_view text, std::size_t openingQuote) {
    const std::size_t start = openingQuote + 1;
    const std::size_t closingQuote = text.find('"', start);
    const std::size_t end = text.find(',', closingQuote == kNowhere ? start : closingQuote);
    std::string_view field = text.substr(start, end - start);
    // The closing quote is dropped only when it is the last character before the comma: "a,b",c
    // gives a,b, while "ab"x,c gives ab"x.
    if (closingQuote == start + field.size() - 1)
        field.remove_suffix(1);
    return {field, end};
}

/// Takes the first line off the text, whether it ends in CR LF, LF or CR.
std::string_view takeLine(std::string_view& text) {
    const auto end = std::ranges::find_if(text, [](char c) { return c == '\r' || c == '\n'; });
    const std::string_view line(text.begin(), end);
    text.remove_prefix(line.size());
    // The last line may have no line break after it; the minimum then removes nothing, since
    // taking more than the view holds is undefined.
    text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<std::size_t>(text.size(), 1));
    return line;
}

} // namespace

// The result has at least one field: empty text gives one empty field, and "a," gives "a" and an
// empty one. parseSheet relies on this when it takes the first field as the row key.
std::vector<std::string> GameManager::split(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find_first_of(delimiter, start);
        const bool quoted = delimiter == "," && text.substr(start).starts_with('"');
        const Field field = quoted ? quotedField(text, start) : Field{text.substr(start, end - start), end};
        fields.emplace_back(field.text);
        if (field.end == kNowhere)
            return fields;
        start = std::min(field.end + delimiter.size(), text.size());
    }
}

void GameManager::loadCSV(SheetTable& table, const std::string& path) {
    files().load(path, [&](std::string_view csv) {
        const std::size_t overlong = parseSheet(table, csv);
        // The records are already in the table when this is thrown, without their surplus fields.
        if (overlong > 0)
            throw std::runtime_error(fmt::format("{} records have more fields than the header", overlong));
    });
}

std::size_t parseSheet(SheetTable& table, std::string_view csv) {
    std::size_t overlong = 0;
    // Has to be read before takeLine starts to consume the text.
    const bool endsWithEmptyRecord = csv.ends_with('\n') || csv.ends_with('\r');
    const auto header = GameManager::split(takeLine(csv), ",");
    while (!csv.empty()) {
        auto fields = GameManager::split(takeLine(csv), ",");
        overlong += fields.size() > header.size() ? 1 : 0;
        SheetRow row(header.size());
        for (std::size_t column = 1; column < std::min(fields.size(), header.size()); ++column)
            row[header[column]] = std::move(fields[column]);
        // A repeated key replaces the whole earlier row; the two are not merged.
        table[fields.front()] = std::move(row);
    }
    if (endsWithEmptyRecord)
        table[""] = {};
    return overlong;
}

const std::string& cellOf(const SheetTable& table, std::string_view row, std::string_view column) {
    // Gives the returned reference something to refer to that outlives the call when there is no
    // such cell.
    static const std::string kEmpty;
    const auto foundRow = table.find(row);
    if (foundRow == table.end())
        return kEmpty;
    const auto foundCell = foundRow->second.find(column);
    return foundCell == foundRow->second.end() ? kEmpty : foundCell->second;
}

} // namespace zorp
