#include "engine/store/SaveFile.h"

#include "engine/base/Log.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <functional>

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr auto kSaveName = "save.db";
constexpr auto kCopyName = "save.backup.db";
constexpr auto kLockName = "save.lock";
constexpr auto kJournalSuffix = "-wal";

/// The stored `type` of a value is its place in `Store::Value`.
enum Type { Bool, Int, Double, Text };

Store::Value valueOf(int type, const SQLite::Column& column) {
    switch (type) {
    case Bool: return column.getInt() != 0;
    case Int: return column.getInt();
    case Double: return column.getDouble();
    default: return column.getString();
    }
}

Entries readEntries(SQLite::Database& database) {
    Entries entries;
    SQLite::Statement rows(database, "SELECT key, type, value FROM entries");
    while (rows.executeStep())
        entries[rows.getColumn(0).getString()] = valueOf(rows.getColumn(1).getInt(), rows.getColumn(2));
    return entries;
}

/// As opposed to a failure of the disk, which says nothing against the file.
bool meansDamage(const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

/// The database reads a lost tail as zeros and finds nothing wrong. Only a journal can make up for it.
bool endsWithinAPage(const fs::path& file) {
    constexpr int kSmallestPage = 512;
    return fs::file_size(file) % kSmallestPage != 0 && !fs::exists(file.string() + kJournalSuffix);
}

void syncToDisk(const fs::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const int error = descriptor < 0 || fsync(descriptor) != 0 ? errno : 0;
    if (descriptor >= 0)
        close(descriptor);
    if (error != 0)
        throw std::system_error(error, std::generic_category());
}

/// As the game's own rights allow, which are those that opening the file will meet.
bool isWritable(const fs::path& path) {
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

/// The file appears whole or not at all.
void createWhole(const fs::path& file, const std::function<void(const fs::path&)>& fill) {
    const fs::path draft = file.string() + ".new";
    fs::remove(draft);
    fill(draft);
    syncToDisk(draft);
    fs::rename(draft, file);
}

void createEmptySave(const fs::path& file) {
    SQLite::Database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
        .exec("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;"
              "CREATE TABLE entries (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value) WITHOUT ROWID");
}

} // namespace

/// The system lets go of it however the process ends.
class SaveFile::Lock {
public:
    explicit Lock(const fs::path& file)
        : m_descriptor(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
        if (m_descriptor < 0)
            throw std::system_error(errno, std::generic_category());
        if (flock(m_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(m_descriptor);
            throw std::runtime_error("the game is already running with this save");
        }
    }
    ~Lock() { close(m_descriptor); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    int m_descriptor;
};

SaveFile::SaveFile(fs::path folder, Entries& entries) : m_folder(std::move(folder)) {
    const auto unusable = [this](std::string_view reason) {
        return std::runtime_error(
            fmt::format("cannot use the save folder {}: {}", m_folder.string(), reason));
    };
    try {
        fs::create_directories(m_folder);
        if (!isWritable(m_folder))
            throw std::system_error(errno, std::generic_category());
        m_lock = std::make_unique<Lock>(m_folder / kLockName);
        // The database would open it for reading only, and then fail on its journal with no word of why.
        if (const fs::path save = m_folder / kSaveName; fs::exists(save) && !isWritable(save))
            throw std::runtime_error(fmt::format("{} is read-only", kSaveName));
        entries = openOrRecover();
    } catch (const std::system_error& error) {
        throw unusable(error.code().message());
    } catch (const std::runtime_error& error) {
        throw unusable(error.what());
    }
}

SaveFile::~SaveFile() = default;

Entries SaveFile::openOrRecover() {
    const fs::path save = m_folder / kSaveName;
    const fs::path copy = m_folder / kCopyName;

    if (fs::exists(save)) {
        if (auto entries = open())
            return std::move(*entries);
        m_recovery = Store::Recovery::StartedOver;
    }
    setAside(save);

    if (fs::exists(copy)) {
        createWhole(save, [&](const fs::path& draft) { fs::copy_file(copy, draft); });
        if (auto entries = open()) {
            log::warning("the last good copy of the save was loaded");
            m_recovery = Store::Recovery::LastGoodCopy;
            return std::move(*entries);
        }
        m_recovery = Store::Recovery::StartedOver;
        setAside(copy);
        fs::remove(save);
    }

    createWhole(save, createEmptySave);
    if (!open())
        throw std::runtime_error("a new save cannot be read back");
    return {};
}

/// Nothing when the file is damaged.
std::optional<Entries> SaveFile::open() {
    const bool cutShort = endsWithinAPage(m_folder / kSaveName);
    try {
        auto database =
            std::make_unique<SQLite::Database>((m_folder / kSaveName).string(), SQLite::OPEN_READWRITE);
        // Until the file has proved sound, closing it must not write to it.
        sqlite3_db_config(database->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // An exclusive connection needs no shared-memory file, so it opens on a full disk too.
        database->exec("PRAGMA locking_mode = EXCLUSIVE");
        if (cutShort || database->execAndGet("PRAGMA integrity_check").getString() != "ok")
            return std::nullopt;
        Entries entries = readEntries(*database);

        sqlite3_db_config(database->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        m_database = std::move(database);
        return entries;
    } catch (const SQLite::Exception& error) {
        if (!meansDamage(error))
            throw;
        return std::nullopt;
    }
}

/// The journal goes along: left behind, it would be replayed into the next file of that name.
void SaveFile::setAside(const fs::path& file) const {
    for (const std::string& name : {file.string(), file.string() + kJournalSuffix}) {
        if (!fs::exists(name))
            continue;
        std::string aside;
        for (int number = 1; aside.empty() || fs::exists(aside); ++number)
            aside = fmt::format("{}.damaged-{}", name, number);
        fs::rename(name, aside);
        log::error("{} is damaged and was set aside as {}", name, aside);
    }
}

void SaveFile::write(const Entries& changes, bool durable) {
    m_database->exec("PRAGMA journal_mode = WAL");
    m_database->exec(durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");

    SQLite::Transaction transaction(*m_database);
    SQLite::Statement insert(*m_database, "INSERT OR REPLACE INTO entries VALUES (?, ?, ?)");
    for (const auto& [key, value] : changes) {
        insert.bind(1, key);
        insert.bind(2, static_cast<int>(value.index()));
        std::visit([&](const auto& content) { insert.bind(3, content); }, value);
        insert.exec();
        insert.reset();
    }
    transaction.commit();

    // An empty transaction syncs nothing, though earlier ones may still be waiting in the journal.
    if (durable && changes.empty())
        m_database->exec("PRAGMA wal_checkpoint");
}

Store::Trouble SaveFile::troubleOf(const std::exception& error) {
    const auto* refusal = dynamic_cast<const SQLite::Exception*>(&error);
    if (!refusal)
        return Store::Trouble::DiskFull;
    if (refusal->getExtendedErrorCode() == SQLITE_READONLY_DIRECTORY)
        return Store::Trouble::ReadOnlyFolder;
    // The result codes of a kind share their lowest byte.
    constexpr int kKind = 0xff;
    switch (refusal->getErrorCode() & kKind) {
    case SQLITE_READONLY:
    case SQLITE_PERM: return Store::Trouble::ReadOnlyFile;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Store::Trouble::Locked;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return Store::Trouble::Damaged;
    default: return Store::Trouble::DiskFull;
    }
}

void SaveFile::backUp() {
    createWhole(m_folder / kCopyName, [this](const fs::path& draft) {
        SQLite::Statement vacuum(*m_database, "VACUUM INTO ?");
        vacuum.bind(1, fs::absolute(draft).string());
        vacuum.exec();
    });
}

} // namespace engine
