#include "platform/prefs/prefs_file.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

namespace qm {
namespace {

namespace fs = std::filesystem;

bool meansDamage(int code) {
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR;
}

PrefValue valueOf(const SQLite::Column& column) {
    if (column.isInteger()) return column.getInt();
    if (column.isFloat()) return static_cast<float>(column.getDouble());
    return column.getString();
}

void foldJournalOnClose(SQLite::Database& database, bool fold) {
    sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, fold ? 0 : 1, nullptr);
}

}  // namespace

PrefsFile::PrefsFile(fs::path path) : path(std::move(path)) {}

PrefsFile::~PrefsFile() = default;

SQLite::Database& PrefsFile::connection() {
    if (!database) {
        database = std::make_unique<SQLite::Database>(path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        foldJournalOnClose(*database, false);
        // Keeps the journal's index in memory; otherwise it is a file, which a full disk would refuse.
        database->exec("PRAGMA locking_mode = EXCLUSIVE");
    }
    return *database;
}

PrefValues PrefsFile::read() {
    PrefValues values;
    if (std::error_code error; !fs::exists(path, error) && !error) return values;
    try {
        SQLite::Database& db = connection();
        const std::string verdict = db.execAndGet("PRAGMA quick_check(1)").getString();
        if (verdict != "ok") throw UnreadablePrefs(verdict);
        if (db.execAndGet("SELECT count(*) FROM sqlite_master").getInt() == 0) return values;

        SQLite::Statement rows(db, "SELECT key, value FROM prefs");
        while (rows.executeStep()) values.emplace(rows.getColumn(0).getString(), valueOf(rows.getColumn(1)));
        return values;
    } catch (const SQLite::Exception& error) {
        if (meansDamage(error.getErrorCode())) throw UnreadablePrefs(error.what());
        throw StorageError(fmt::format("The saved game {} cannot be opened: {}.", path.string(), error.what()));
    }
}

void PrefsFile::prepareForWriting() {
    if (writable) return;
    SQLite::Database& db = connection();
    db.exec("PRAGMA journal_mode = WAL");
    db.exec("PRAGMA synchronous = NORMAL");  // a commit does not wait for the disk, yet is never torn
    db.exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    foldJournalOnClose(db, true);
    writable = true;
}

void PrefsFile::write(const PrefValues& values, const std::set<std::string>& keys) {
    try {
        prepareForWriting();
        SQLite::Transaction transaction(*database);
        SQLite::Statement store(*database, "REPLACE INTO prefs VALUES (?, ?)");
        SQLite::Statement remove(*database, "DELETE FROM prefs WHERE key = ?");
        for (const std::string& key : keys) {
            const auto entry = values.find(key);
            SQLite::Statement& statement = entry == values.end() ? remove : store;
            statement.bind(1, key);
            if (entry != values.end()) std::visit([&](const auto& value) { statement.bind(2, value); }, entry->second);
            statement.exec();
            statement.reset();
        }
        transaction.commit();
    } catch (const SQLite::Exception& error) {
        throw StorageError(fmt::format("The game cannot be saved to {}: {}.", path.string(), error.what()));
    }
}

fs::path PrefsFile::setAside() {
    database.reset();
    try {
        std::string target;
        for (int number = 1; target.empty() || fs::exists(target); ++number) {
            target = fmt::format("{}.unreadable-{}", path.string(), number);
        }
        // The journal goes first: left behind by a crash, it would be applied to the fresh file.
        for (const char* suffix : {"-wal", "-journal", ""}) {
            if (fs::exists(path.string() + suffix)) fs::rename(path.string() + suffix, target + suffix);
        }
        return target;
    } catch (const fs::filesystem_error& error) {
        throw StorageError(fmt::format("The saved game {} can be neither read nor set aside: {}.", path.string(),
                                       error.code().message()));
    }
}

}  // namespace qm
