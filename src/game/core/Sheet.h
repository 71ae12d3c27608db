#pragma once

#include "engine/base/StringMap.h"

#include <vector>

namespace zorp {

/// Column name to value.
using SheetRow = engine::StringMap<std::string>;
/// Row key (the first column) to row.
using SheetTable = engine::StringMap<SheetRow>;

/// Empty when the row or the column is absent.
const std::string& cellOf(const SheetTable& table, std::string_view row, std::string_view column);

/// Adds the records of a CSV text, whose first line names the columns. Fields beyond the last column are
/// dropped; the result is the number of records that had any.
std::size_t parseSheet(SheetTable& table, std::string_view csv);

} // namespace zorp
