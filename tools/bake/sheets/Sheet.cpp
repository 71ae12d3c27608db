/*
 * Parses a comma-separated sheet into rows that can be found by key and read by column, and writes
 * it back as CSV. The constructor splits the header first, since every later line is checked
 * against its width and stored under its column names. Each row keeps its source line, which lets
 * a later check name the place of a mistake and lets csv() rebuild the record.
 */
#include "bake/sheets/Sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

namespace bake {

const std::string& SheetRow::text(std::string_view column) const {
    const auto found = cells.find(column);
    if (found == cells.end())
        line.fail(fmt::format("the sheet has no column \"{}\"", column));
    return found->second;
}

int SheetRow::number(std::string_view column) const {
    const auto& cell = text(column);
    return cell.empty() ? 0 : line.toInt(cell);
}

Sheet::Sheet(const std::filesystem::path& file) {
    const auto lines = readLines(file);
    if (lines.empty())
        throw Mistake(file, 1, "a sheet starts with its header");
    m_header = lines.front();
    m_columns = splitCells(m_header, ',');

    for (const auto& line : std::span(lines).subspan(1)) {
        const auto cells = splitCells(line, ',');
        if (cells.size() != m_columns.size())
            line.fail(fmt::format("{} cells under a header of {}", cells.size(), m_columns.size()));
        if (find(cells.front()))
            line.fail(fmt::format("there is already a row \"{}\"", cells.front()));
        SheetRow row{line, cells.front(), {}};
        for (size_t i = 0; i < cells.size(); ++i)
            row.cells[m_columns[i]] = cells[i];
        m_rows.push_back(std::move(row));
    }
}

const SheetRow* Sheet::find(std::string_view key) const {
    const auto found = std::ranges::find(m_rows, key, &SheetRow::key);
    return found == m_rows.end() ? nullptr : &*found;
}

// The rows are split again from their lines because a row's cells are sorted by column name and
// have lost the header's order.
std::string Sheet::csv() const {
    std::string csv = csvRecord(m_columns);
    for (const auto& row : m_rows)
        csv += csvRecord(splitCells(row.line, ','));
    return csv;
}

void Sheet::requireNumberedRows() const {
    if (m_rows.empty())
        m_header.fail("this sheet needs a row 0");
    // Keys are compared as text, so "03" is refused where "3" is due.
    for (int number = 0; const auto& row : m_rows)
        if (row.key != std::to_string(number++))
            row.line.fail("rows are numbered from 0 without gaps");
}

std::vector<std::string> splitCells(const Line& line, char separator) {
    if (line.text.find('"') != std::string::npos)
        line.fail("a sheet cannot hold a straight double quote: use “ and ”");
    std::vector<std::string> cells;
    // getline yields nothing after a final separator, so one more is appended to keep a last empty
    // cell: "a,b," gives three cells, not two.
    std::istringstream stream(line.text + separator);
    for (std::string cell; std::getline(stream, cell, separator);) {
        // In a blank cell find_last_not_of gives npos, and npos + 1 wraps to 0, which empties it.
        cell.erase(cell.find_last_not_of(' ') + 1);
        cell.erase(0, cell.find_first_not_of(' '));
        cells.push_back(cell);
    }
    return cells;
}

// Quotes inside a cell need no doubling here because splitCells refuses them.
std::string csvRecord(std::span<const std::string> cells) {
    std::vector<std::string> fields;
    for (const auto& cell : cells)
        fields.push_back(cell.find(',') == std::string::npos ? cell : '"' + cell + '"');
    return fmt::format("{}\r\n", fmt::join(fields, ","));
}

} // namespace bake
