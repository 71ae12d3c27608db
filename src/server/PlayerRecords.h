#pragma once

#include "server/Database.h"
#include "server/Form.h"
#include "server/Json.h"

namespace server {

/// A copy of each player's progress. Every call belongs inside a transaction of the caller's.
class PlayerRecords {
public:
    explicit PlayerRecords(SQLite::Database& database);

    /// The record fields that a form holds, checked; the form's other fields are dropped.
    static Object fieldsOf(const Form& form);

    bool exists(const std::string& player);
    /// Every field, but not the player's id.
    Object read(const std::string& player);
    /// A record with every field at its start value.
    void create(const std::string& player);
    void update(const std::string& player, const Object& fields);

private:
    Query m_exists;
    Query m_read;
    Query m_write;
};

} // namespace server
