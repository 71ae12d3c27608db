/*
 * Stores a player's record as one row for each field, and takes the list of fields, their types
 * and their start values from blankRecord alone. fieldsOf picks a form's fields by that list,
 * update writes them, and read lays the stored values over a fresh blank copy.
 */
#include "server/PlayerRecords.h"

namespace server {
namespace {

constexpr std::size_t kMaxTextBytes = 4096;

/// The fields of a record, in the order of an answer. A start value also gives its field's type.
const Object& blankRecord() {
    // The names are views of string literals, so they stay valid in any Object copied or built
    // from this one.
    static const Object record = {
        {"level", 0},       {"exp", 0},        {"storage0", ""},   {"storage1", ""},
        {"storage2", ""},   {"storage3", ""},  {"pet_in_use", ""}, {"gem", 0},
        {"gold", 0},        {"equipment", ""}, {"quest_done", ""}, {"current_quest", -1},
        {"messageBox", ""}, {"inventory", ""},
    };
    return record;
}

bool isText(const Value& value) {
    return std::holds_alternative<std::string>(value);
}

} // namespace

PlayerRecords::PlayerRecords(SQLite::Database& database)
    : m_exists(database, "SELECT 1 FROM record_fields WHERE player = ? LIMIT 1"),
      m_read(database, "SELECT value FROM record_fields WHERE player = ? AND field = ?"),
      m_write(database, "REPLACE INTO record_fields (player, field, value) VALUES (?, ?, ?)") {}

Object PlayerRecords::fieldsOf(const Form& form) {
    Object fields;
    // A field that the form lacks is skipped, not blanked, so passing the result to update leaves
    // its stored value alone.
    for (const auto& [name, start] : blankRecord()) {
        if (form.has(name))
            fields.push_back(
                {name, isText(start) ? Value(form.text(name, kMaxTextBytes)) : form.integer(name)});
    }
    return fields;
}

bool PlayerRecords::exists(const std::string& player) {
    return m_exists.number(player).has_value();
}

Object PlayerRecords::read(const std::string& player) {
    Object record = blankRecord();
    for (Member& field : record) {
        const auto read = [&](SQLite::Statement& row) {
            const auto stored = row.getColumn(0);
            // The field still holds its start value here, and that decides the type to read. A
            // field without a row keeps its start value, so an unknown player reads as a blank
            // record.
            field.value = isText(field.value) ? Value(stored.getString()) : stored.getInt64();
        };
        m_read.forEachRow(read, player, std::string(field.name));
    }
    return record;
}

void PlayerRecords::create(const std::string& player) {
    update(player, blankRecord());
}

// Relies on a unique key over player and field: without one, REPLACE would add a second row
// instead of overwriting the first.
void PlayerRecords::update(const std::string& player, const Object& fields) {
    for (const Member& field : fields)
        std::visit([&](const auto& value) { m_write.run(player, std::string(field.name), value); },
                   field.value);
}

} // namespace server
