#pragma once

#include "game/core/RoomId.h"
#include "game/core/Sheet.h"

#include <array>

namespace zorp {

/// So many of an item, a monster, "exp" or "coin".
struct Amount {
    std::string name;
    int count = 0;
};

/// One row of the npcEvent table: a story quest or a one-time talk. An absent row reads as empty texts and 0.
class QuestRow {
public:
    static constexpr std::string_view kExp = "exp";
    static constexpr std::string_view kCoin = "coin";

    QuestRow(const SheetTable& table, int index) : m_table(&table), m_index(index) {}

    static std::vector<QuestRow> allOf(const SheetTable& table);
    static std::optional<QuestRow> running(const SheetTable& table);
    /// What a character has to say next to a hero of that level.
    static std::optional<QuestRow> firstOpen(const SheetTable& table, std::string_view client, int level);

    int index() const { return m_index; }
    int event() const;
    const std::string& client() const { return cell("npc name"); }
    const std::string& portrait() const { return cell("file"); }
    const std::string& room() const { return cell("stage"); }
    bool isQuest() const { return cell("event type") == "quest"; }
    bool repeats() const { return cell("repeat") == "repeat"; }
    bool hasLevelLimit() const { return !cell("level limit").empty(); }
    bool isOpenAt(int level) const;

    std::array<Amount, 3> requirements() const;
    std::array<Amount, 2> rewards() const;

private:
    const std::string& cell(std::string_view column) const;
    Amount amount(std::string_view kind, int number) const;

    const SheetTable* m_table;
    int m_index;
};

} // namespace zorp
