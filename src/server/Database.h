#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdint>
#include <filesystem>
#include <optional>

namespace server {

/// Opens the server's file, and creates it and its tables when it is new. Throws, saying why and what to do,
/// when it cannot be used: it is damaged, read-only or in a folder that may not be written.
SQLite::Database openDatabase(const std::filesystem::path& file);

/// A statement that is prepared once and run many times.
class Query {
public:
    Query(SQLite::Database& database, const std::string& sql) : m_statement(database, sql) {}

    /// Calls `onRow` with the statement at each row of the result.
    void forEachRow(auto onRow, const auto&... parameters) {
        const Rewind rewind{m_statement};
        int index = 0;
        (m_statement.bind(++index, parameters), ...);
        while (m_statement.executeStep())
            onRow(m_statement);
    }

    void run(const auto&... parameters) {
        forEachRow([](SQLite::Statement&) {}, parameters...);
    }

    /// The result of a query for one number; nothing when it has no row or gives NULL.
    std::optional<std::int64_t> number(const auto&... parameters) {
        std::optional<std::int64_t> result;
        const auto read = [&](SQLite::Statement& row) {
            if (!row.isColumnNull(0))
                result = row.getColumn(0).getInt64();
        };
        forEachRow(read, parameters...);
        return result;
    }

private:
    /// A statement that an exception left half run would keep its lock and fail its next use.
    struct Rewind {
        SQLite::Statement& statement;
        ~Rewind() { statement.tryReset(); }
    };

    SQLite::Statement m_statement;
};

} // namespace server
