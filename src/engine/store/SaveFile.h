#pragma once

#include "engine/base/StringMap.h"
#include "engine/store/Store.h"

namespace SQLite {
class Database;
}

namespace engine {

using Entries = StringMap<Store::Value>;

/// The files of a save folder: the database, its last good copy and the lock against a second instance.
class SaveFile {
public:
    /// Fills `entries`. Throws `std::runtime_error` with a message for the player.
    SaveFile(std::filesystem::path folder, Entries& entries);
    ~SaveFile();

    Store::Recovery recovery() const { return m_recovery; }

    /// One transaction; a durable one also survives a power cut. Throws when the disk refuses.
    void write(const Entries& changes, bool durable);
    /// Renews the last good copy. Throws when the disk refuses.
    void backUp();

    /// What an error of `write` says of the cause.
    static Store::Trouble troubleOf(const std::exception& error);

private:
    class Lock;

    Entries openOrRecover();
    std::optional<Entries> open();
    void setAside(const std::filesystem::path& file) const;

    std::filesystem::path m_folder;
    std::unique_ptr<Lock> m_lock;
    std::unique_ptr<SQLite::Database> m_database;
    Store::Recovery m_recovery = Store::Recovery::NotNeeded;
};

} // namespace engine
