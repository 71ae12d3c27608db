/*
 * Reads quests out of a sheet without copying their cells. A QuestRow holds a pointer to the table
 * and a row number and parses a cell on each call, so the table must outlive its rows.
 */
#include "game/town/QuestRow.h"

#include "game/core/Numbers.h"
#include "game/core/Progress.h"

namespace zorp {

std::vector<QuestRow> QuestRow::allOf(const SheetTable& table) {
    std::vector<QuestRow> rows;
    rows.reserve(table.size());
    // Rows are looked up by their number as text, so the sheet must count from 0 without gaps.
    for (int index = 0; index < std::ssize(table); ++index)
        rows.emplace_back(table, index);
    return rows;
}

std::optional<QuestRow> QuestRow::running(const SheetTable& table) {
    const int index = currentQuest();
    // A negative number means that no quest is running.
    return index < 0 ? std::nullopt : std::optional(QuestRow(table, index));
}

std::optional<QuestRow> QuestRow::firstOpen(const SheetTable& table, std::string_view client, int level) {
    // Sheet order decides: of two open rows for one client, the upper one wins.
    for (const QuestRow& row : allOf(table))
        if (row.client() == client && row.isOpenAt(level))
            return row;
    return std::nullopt;
}

int QuestRow::event() const {
    return toInt(cell("event index"));
}

bool QuestRow::isOpenAt(int level) const {
    // An empty limit reads as 0, so such a row is open from the start until its event is done.
    return toInt(cell("level limit")) <= level && !isQuestDone(event());
}

std::array<Amount, 3> QuestRow::requirements() const {
    return {amount("item", 0), amount("item", 1), amount("item", 2)};
}

std::array<Amount, 2> QuestRow::rewards() const {
    return {amount("reward", 0), amount("reward", 1)};
}

const std::string& QuestRow::cell(std::string_view column) const {
    return cellOf(*m_table, std::to_string(m_index), column);
}

Amount QuestRow::amount(std::string_view kind, int number) const {
    // "item" and 0 read the columns "item 0" and "item 0 count". An unused pair gives an empty
    // name and 0.
    const std::string column = fmt::format("{} {}", kind, number);
    return {cell(column), toInt(cell(column + " count"))};
}

} // namespace zorp
