#pragma once

#include <filesystem>
#include <map>
#include <memory>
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

/// The SQLite file behind Prefs. Reading writes nothing, so it works on a full disk and leaves a damaged file as it is.
class PrefsFile {
public:
    explicit PrefsFile(std::filesystem::path path);
    ~PrefsFile();

    /// Everything stored; nothing when there is no file yet. Throws UnreadablePrefs or another StorageError.
    PrefValues read();
    /// Stores `keys` as they stand in `values`, deleting those that are not there: all of them, or none and throws.
    void write(const PrefValues& values, const std::set<std::string>& keys);
    /// Moves the file and its journal to an unused name, which it returns.
    std::filesystem::path setAside();

private:
    SQLite::Database& connection();
    void prepareForWriting();

    std::filesystem::path path;
    std::unique_ptr<SQLite::Database> database;
    bool writable = false;
};

}  // namespace qm
