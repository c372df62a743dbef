#include "platform/prefs/prefs_file.h"

#include <array>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <random>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include "platform/core/files.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

/// The header's application id of a preference file.
constexpr std::int32_t FILE_MARK = 0x516d5072;
constexpr std::array<const char*, 4> COMPANIONS = {"-wal", "-shm", "-journal", ""};  // the journals first

bool meansDamage(int code) {
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR;
}

SaveProblem problemOf(const SQLite::Exception& error, int cause) {
    switch (error.getErrorCode()) {
        case SQLITE_FULL: return SaveProblem::full;
        case SQLITE_READONLY:
        case SQLITE_PERM: return SaveProblem::readOnly;
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN: return qm::problemOf(cause);
        default: return SaveProblem::other;
    }
}

std::string explain(const SQLite::Exception& error, int cause) {
    const SaveProblem problem = problemOf(error, cause);
    return problem == SaveProblem::other ? error.what() : inWords(problem);
}

PrefValue valueOf(const SQLite::Column& column) {
    if (column.isInteger()) return column.getInt();
    if (column.isFloat()) return static_cast<float>(column.getDouble());
    return column.getString();
}

void foldJournalOnClose(SQLite::Database& database, bool fold) {
    sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, fold ? 0 : 1, nullptr);
}

std::int32_t bigEndianAt(const std::array<unsigned char, 100>& header, std::size_t offset) {
    return static_cast<std::int32_t>(std::uint32_t{header[offset]} << 24 | std::uint32_t{header[offset + 1]} << 16 |
                                     std::uint32_t{header[offset + 2]} << 8 | header[offset + 3]);
}

/// The identity that the file itself carries, read before SQLite may apply a journal over it.
std::optional<std::int32_t> identityInFile(const fs::path& file) {
    std::array<unsigned char, 100> header{};
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    constexpr std::string_view MAGIC("SQLite format 3\0", 16);
    if (std::memcmp(header.data(), MAGIC.data(), MAGIC.size()) != 0) return std::nullopt;
    const std::int32_t identity = bigEndianAt(header, 60);  // the user version
    if (bigEndianAt(header, 68) != FILE_MARK || identity == 0) return std::nullopt;
    return identity;
}

/// Whether a write that uses the rollback journal, as the first one does, was cut short. The file then holds that
/// write's pages, which SQLite takes back on opening: what it carried before, if anything, is what counts.
bool unfinishedRollback(const fs::path& file) {
    std::array<unsigned char, 8> header{};
    std::ifstream stream(file.string() + "-journal", std::ios::binary);
    if (!stream.read(reinterpret_cast<char*>(header.data()), header.size())) return false;
    constexpr std::array<unsigned char, 8> MAGIC = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    return header == MAGIC;  // a finished write leaves the header zeroed
}

/// Part of the stored format, like the key texts. It covers the value as it is read back: SQLite keeps no NaN, and
/// gives an empty value for it.
std::uint64_t rowChecksum(std::string_view key, const PrefValue& value) {
    std::uint64_t hash = 0xcbf29ce484222325;
    const auto addByte = [&](unsigned char byte) { hash = (hash ^ byte) * 0x100000001b3; };
    const auto addNumber = [&](std::uint64_t number) {
        for (int shift = 0; shift < 64; shift += 8) addByte(static_cast<unsigned char>(number >> shift));
    };
    const auto addText = [&](std::string_view text) {
        addNumber(text.size());
        for (const char letter : text) addByte(static_cast<unsigned char>(letter));
    };
    addText(key);
    const auto* number = std::get_if<float>(&value);
    if (number && std::isnan(*number)) {
        addNumber(0);  // as the empty text
        addText("");
    } else {
        addNumber(value.index());
        if (const auto* text = std::get_if<std::string>(&value)) addText(*text);
        if (const auto* whole = std::get_if<int>(&value)) addNumber(static_cast<std::uint32_t>(*whole));
        if (number) addNumber(std::bit_cast<std::uint32_t>(*number));
    }
    hash = (hash ^ (hash >> 30)) * 0xbf58476d1ce4e5b9;  // spreads every bit over the whole
    hash = (hash ^ (hash >> 27)) * 0x94d049bb133111eb;
    return hash ^ (hash >> 31);
}

bool hasTable(SQLite::Database& db, const char* name) {
    SQLite::Statement query(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?");
    query.bind(1, name);
    return query.executeStep() && query.getColumn(0).getInt() > 0;
}

std::int32_t newIdentity() {
    std::random_device entropy;
    std::uniform_int_distribution<std::int32_t> pick(1);
    return pick(entropy);
}

}  // namespace

PrefsFile::PrefsFile(fs::path path) : path(std::move(path)) {}

PrefsFile::~PrefsFile() = default;

SQLite::Database& PrefsFile::connection() {
    if (!database) {
        database = std::make_unique<SQLite::Database>(path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // SQLite gives its journals the file's rights, so they are private too from here on.
        for (const char* suffix : COMPANIONS) keepPrivate(path.string() + suffix);
        foldJournalOnClose(*database, false);
        // Keeps the journal's index in memory; otherwise it is a file, which a full disk would refuse.
        database->exec("PRAGMA locking_mode = EXCLUSIVE");
    }
    return *database;
}

PrefValues PrefsFile::read() {
    PrefValues values;
    stored.clear();
    storedSum = 0;
    identity = 0;
    if (std::error_code error; !fs::exists(path, error) && !error) return values;
    const std::optional<std::int32_t> identityBeforeJournal =
        unfinishedRollback(path) ? std::nullopt : identityInFile(path);
    try {
        SQLite::Database& db = connection();
        const std::string verdict = db.execAndGet("PRAGMA quick_check(1)").getString();
        if (verdict != "ok") throw UnreadablePrefs(verdict);
        if (db.execAndGet("PRAGMA application_id").getInt() == FILE_MARK) {
            identity = db.execAndGet("PRAGMA user_version").getInt();
        }
        if (!hasTable(db, "prefs")) {
            if (identity != 0 || identityBeforeJournal ||
                db.execAndGet("SELECT count(*) FROM sqlite_master").getInt()) {
                throw UnreadablePrefs("it holds no preferences");
            }
            return values;  // an empty file
        }

        SQLite::Statement rows(db, "SELECT key, value FROM prefs");
        while (rows.executeStep()) {
            const auto [entry, added] = values.emplace(rows.getColumn(0).getString(), valueOf(rows.getColumn(1)));
            stored.emplace(entry->first, rowChecksum(entry->first, entry->second));
        }
        storedSum = 0;
        for (const auto& [key, checksum] : stored) storedSum += checksum;
        checkSeal(identityBeforeJournal);
        return values;
    } catch (const SQLite::Exception& error) {
        if (meansDamage(error.getErrorCode())) throw UnreadablePrefs(error.what());
        throw StorageError(fmt::format("Your saved game {} cannot be opened: {}.", path.string(),
                                       explain(error, database ? sqlite3_system_errno(database->getHandle()) : 0)));
    }
}

void PrefsFile::checkSeal(std::optional<std::int32_t> identityBeforeJournal) {
    if (identityBeforeJournal && identity != *identityBeforeJournal) {
        throw UnreadablePrefs("its journal belongs to another file");
    }
    SQLite::Database& db = *database;
    if (!hasTable(db, "seal")) {
        if (identity != 0) throw UnreadablePrefs("its seal is missing");
        return;  // written by an older game
    }
    SQLite::Statement seal(db, "SELECT identity, entries, checksum FROM seal");
    if (!seal.executeStep()) throw UnreadablePrefs("its seal is missing");
    if (seal.getColumn(0).getInt() != identity) throw UnreadablePrefs("its seal belongs to another file");
    if (seal.getColumn(1).getInt64() != std::ssize(stored) ||
        seal.getColumn(2).getInt64() != static_cast<std::int64_t>(storedSum)) {
        throw UnreadablePrefs("its values do not match their seal");
    }
}

void PrefsFile::prepareForWriting() {
    if (writable) return;
    SQLite::Database& db = connection();
    if (identity == 0) {
        // Before the journal is in use, so that the identity is in the file itself, where no journal can hide it.
        const std::int32_t chosen = newIdentity();
        db.exec("BEGIN IMMEDIATE");
        db.exec(fmt::format("PRAGMA application_id = {}", FILE_MARK));
        db.exec(fmt::format("PRAGMA user_version = {}", chosen));
        db.exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        db.exec(
            "CREATE TABLE IF NOT EXISTS seal (identity INTEGER NOT NULL, entries INTEGER NOT NULL, "
            "checksum INTEGER NOT NULL)");
        db.exec("DELETE FROM seal");
        SQLite::Statement seal(db, "INSERT INTO seal VALUES (?, ?, ?)");
        seal.bind(1, chosen);
        seal.bind(2, static_cast<std::int64_t>(stored.size()));
        seal.bind(3, static_cast<std::int64_t>(storedSum));
        seal.exec();
        db.exec("COMMIT");
        identity = chosen;
    }
    db.exec("PRAGMA journal_mode = WAL");
    db.exec("PRAGMA synchronous = NORMAL");  // a commit does not wait for the disk, yet is never torn
    foldJournalOnClose(db, true);
    writable = true;
}

void PrefsFile::write(const PrefValues& values, const std::set<std::string>& keys) {
    // The seal changes by the rows written, so a write costs what it writes, however large the store.
    std::vector<std::pair<const std::string*, std::optional<std::uint64_t>>> changes;
    std::uint64_t sum = storedSum;
    std::int64_t rows = std::ssize(stored);
    for (const std::string& key : keys) {
        if (const auto old = stored.find(key); old != stored.end()) {
            sum -= old->second;
            --rows;
        }
        std::optional<std::uint64_t> checksum;
        if (const auto entry = values.find(key); entry != values.end()) {
            checksum = rowChecksum(key, entry->second);
            sum += *checksum;
            ++rows;
        }
        changes.emplace_back(&key, checksum);
    }
    errno = 0;
    try {
        prepareForWriting();
        SQLite::Database& db = *database;
        db.exec("BEGIN IMMEDIATE");
        SQLite::Statement store(db, "REPLACE INTO prefs VALUES (?, ?)");
        SQLite::Statement remove(db, "DELETE FROM prefs WHERE key = ?");
        for (const std::string& key : keys) {
            const auto entry = values.find(key);
            SQLite::Statement& statement = entry == values.end() ? remove : store;
            statement.bind(1, key);
            if (entry != values.end()) std::visit([&](const auto& value) { statement.bind(2, value); }, entry->second);
            statement.exec();
            statement.reset();
        }
        SQLite::Statement seal(db, "UPDATE seal SET entries = ?, checksum = ?");
        seal.bind(1, rows);
        seal.bind(2, static_cast<std::int64_t>(sum));
        seal.exec();
        db.exec("COMMIT");
    } catch (const SQLite::Exception& error) {
        // The system's reason first: rolling back may replace it. SQLite does not keep it for every failure.
        const int kept = database ? sqlite3_system_errno(database->getHandle()) : 0;
        const int cause = kept != 0 ? kept : errno;
        if (database && sqlite3_get_autocommit(database->getHandle()) == 0) database->tryExec("ROLLBACK");
        const SaveProblem problem = problemOf(error, cause);
        throw UnsavedPrefs(fmt::format("Your progress cannot be saved in the folder {}: {}.",
                                       path.parent_path().string(), explain(error, cause)),
                           problem);
    }
    for (const auto& [key, checksum] : changes) {
        if (checksum) {
            stored.insert_or_assign(*key, *checksum);
        } else {
            stored.erase(*key);
        }
    }
    storedSum = sum;
}

fs::path PrefsFile::setAside() {
    database.reset();
    writable = false;
    identity = 0;
    stored.clear();
    storedSum = 0;
    try {
        std::string target;
        for (int number = 1; target.empty() || fs::exists(target); ++number) {
            target = fmt::format("{}.unreadable-{}", path.string(), number);
        }
        // The journal goes first: left behind by a crash, it would be applied to the fresh file.
        for (const char* suffix : COMPANIONS) {
            if (fs::exists(path.string() + suffix)) fs::rename(path.string() + suffix, target + suffix);
        }
        return target;
    } catch (const fs::filesystem_error& error) {
        throw StorageError(fmt::format("The saved game {} can be neither read nor set aside: {}.", path.string(),
                                       error.code().message()));
    }
}

}  // namespace qm
