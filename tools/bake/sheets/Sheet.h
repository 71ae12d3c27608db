#pragma once

#include "bake/Source.h"

#include <functional>
#include <map>
#include <span>

namespace bake {

/// One record of a sheet. Asking for a column that the sheet lacks is a mistake at the record's line.
struct SheetRow {
    Line line;
    std::string key;
    std::map<std::string, std::string, std::less<>> cells;

    const std::string& text(std::string_view column) const;
    /// An empty cell counts as 0, as it does in the game.
    int number(std::string_view column) const;
};

/// A table of content/sheets: a header, then records whose first cell is their key.
class Sheet {
public:
    explicit Sheet(const std::filesystem::path& file);

    std::string name() const { return m_header.file.stem(); }
    const std::vector<SheetRow>& rows() const { return m_rows; }
    const SheetRow* find(std::string_view key) const;
    std::string csv() const;
    /// For the sheets that the game walks by number.
    void requireNumberedRows() const;

private:
    Line m_header;
    std::vector<std::string> m_columns;
    std::vector<SheetRow> m_rows;
};

/// The line's cells, without the blanks that align them.
std::vector<std::string> splitCells(const Line& line, char separator);

/// One record as the game reads it, with its CR LF.
std::string csvRecord(std::span<const std::string> cells);

} // namespace bake
