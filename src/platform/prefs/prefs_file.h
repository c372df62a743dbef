#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "platform/prefs/data_folder.h"

namespace SQLite {
class Database;
}

namespace qm {

using PrefValue = std::variant<std::string, int, float>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

/// The file is damaged or is not a preference file. Unlike other storage errors, trying again will not help.
class UnreadablePrefs : public StorageError {
public:
    using StorageError::StorageError;
};

/// Saving failed, for a reason that may pass: the message is written for the player.
class UnsavedPrefs : public StorageError {
public:
    UnsavedPrefs(const std::string& message, SaveProblem problem) : StorageError(message), problem(problem) {}

    SaveProblem problem;
};

/// The SQLite file behind Prefs. Reading writes nothing, so it works on a full disk and leaves a damaged file as it is;
/// the one exception is a write cut short, whose journal SQLite plays back as it opens the file.
///
/// SQLite finds a damaged structure, but neither changed values nor a journal that belongs to another file, which it
/// would take as its own. So the file carries an identity in its header, written once before the journal is ever
/// used, and a seal row that each write keeps up to date: that identity again, the number of rows and a checksum of
/// them. A seal that does not match what was read makes the file unreadable.
class PrefsFile {
public:
    explicit PrefsFile(std::filesystem::path path);
    ~PrefsFile();

    /// Everything stored; nothing when there is no file yet. Throws UnreadablePrefs or another StorageError.
    PrefValues read();
    /// Stores `keys` as they stand in `values`, deleting those that are not there: all of them, or none and throws
    /// UnsavedPrefs.
    void write(const PrefValues& values, const std::set<std::string>& keys);
    /// Moves the file and its journal to an unused name, which it returns.
    std::filesystem::path setAside();

private:
    SQLite::Database& connection();
    void checkSeal(std::optional<std::int32_t> identityBeforeJournal);
    void prepareForWriting();

    std::filesystem::path path;
    std::unique_ptr<SQLite::Database> database;
    bool writable = false;
    std::int32_t identity = 0;                                 ///< 0 in a file of an older game, until its first write
    std::map<std::string, std::uint64_t, std::less<>> stored;  ///< each row's checksum, as the file has it
    std::uint64_t storedSum = 0;  ///< theirs, which does not depend on the order of the rows
};

}  // namespace qm
