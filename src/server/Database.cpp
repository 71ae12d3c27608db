#include "server/Database.h"

#include <fmt/format.h>

namespace server {
namespace {

constexpr int kBusyTimeoutMs = 2000;
constexpr int kSchemaVersion = 1;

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

} // namespace

SQLite::Database openDatabase(const std::filesystem::path& file) {
    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
    if (database.execAndGet("SELECT count(*) FROM sqlite_master").getInt() == 0)
        createTables(database);
    if (database.execAndGet("PRAGMA user_version").getInt() != kSchemaVersion)
        throw SQLite::Exception("it belongs to another program or another version");
    database.exec("PRAGMA synchronous = FULL");
    return database;
}

} // namespace server
