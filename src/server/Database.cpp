#include "server/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

namespace server {
namespace {

constexpr int kBusyTimeoutMs = 2000;
constexpr int kSchemaVersion = 1;
/// SQLite's name for a database that has no file.
constexpr std::string_view kInMemory = ":memory:";

constexpr auto kSchema = R"(
    CREATE TABLE entries (
        league INTEGER, player TEXT, position INTEGER NOT NULL, name TEXT NOT NULL, weapon INTEGER NOT NULL,
        PRIMARY KEY (league, player)) WITHOUT ROWID;
    CREATE UNIQUE INDEX standings ON entries (league, position);

    CREATE TABLE tallies (
        league INTEGER, level INTEGER, prefix INTEGER, count INTEGER NOT NULL,
        PRIMARY KEY (league, level, prefix)) WITHOUT ROWID;

    CREATE TABLE forced_results (day INTEGER PRIMARY KEY, count INTEGER NOT NULL);

    CREATE TABLE record_fields (
        player TEXT, field TEXT, value NOT NULL,
        PRIMARY KEY (player, field)) WITHOUT ROWID;
)";

void createTables(SQLite::Database& database) {
    // The game is waiting to start and an empty file has nothing to lose, so this does not wait for the disk.
    database.exec("PRAGMA synchronous = OFF");
    database.exec(fmt::format("BEGIN; {} PRAGMA user_version = {}; COMMIT", kSchema, kSchemaVersion));
    database.exec("PRAGMA journal_mode = WAL");
}

/// SQLite would open a file that it may not write as a read-only one, and could not make its journal beside
/// it; the league would then refuse every score.
void requireWritable(const std::filesystem::path& file) {
    if (file == kInMemory)
        return;
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (!std::filesystem::is_directory(folder))
        throw SQLite::Exception(fmt::format("the folder {} does not exist: make it first", folder.string()));
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        throw SQLite::Exception(fmt::format(
            "the folder {} is read-only, and the league keeps its journal there: let the server write to it",
            folder.string()));
    if (std::filesystem::exists(file) && access(file.c_str(), W_OK) != 0)
        throw SQLite::Exception("the file is read-only: let the server write to it");
}

/// Writing on into a damaged file would only spread the damage.
void requireIntact(SQLite::Database& database) {
    std::string report;
    try {
        report = database.execAndGet("PRAGMA integrity_check(1)").getString();
    } catch (const SQLite::Exception& error) {
        if (error.getErrorCode() != SQLITE_CORRUPT)
            throw;
        report = error.what();
    }
    if (report == "ok")
        return;
    // The report names the database before its first problem.
    const std::string_view problem = std::string_view(report).substr(report.rfind('\n') + 1);
    throw SQLite::Exception(fmt::format(
        "it is damaged ({}): put back a copy from a backup, or move it away to start an empty league",
        problem));
}

} // namespace

SQLite::Database openDatabase(const std::filesystem::path& file) {
    requireWritable(file);
    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
    requireIntact(database);
    if (database.execAndGet("SELECT count(*) FROM sqlite_master").getInt() == 0)
        createTables(database);
    if (database.execAndGet("PRAGMA user_version").getInt() != kSchemaVersion)
        throw SQLite::Exception("it belongs to another program or another version");
    database.exec("PRAGMA synchronous = FULL");
    return database;
}

} // namespace server
