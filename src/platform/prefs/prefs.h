#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/service.h"
#include "platform/prefs/prefs_file.h"

namespace qm {

/// The key-value store of the device. Reads and writes go to memory; the engine commits at the end of each frame, so
/// whatever one frame wrote is stored whole or not at all. A value read as another type than it has gives the fallback.
class Prefs : public Service<Prefs> {
public:
    /// A store that is never saved.
    Prefs() = default;
    /// Loads the store of a data folder. A damaged file is set aside; any other failure throws StorageError.
    explicit Prefs(const DataFolder& folder);
    ~Prefs();

    bool hasKey(std::string_view key) const { return values.contains(key); }
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;

    void setString(std::string_view key, std::string value) { set(key, std::move(value)); }
    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void deleteKey(std::string_view key);
    void deleteAll();

    /// Stores the changes as one transaction. On failure (a full disk) the file keeps its last good state, the changes
    /// stay pending for the next commit, and the result is false.
    bool commit();
    /// Why the last commit failed; none once one has succeeded.
    SaveProblem saveProblem() const { return problem; }
    /// The folder of the file; empty for a store that is never saved.
    const std::filesystem::path& folder() const { return location; }

    const PrefValues& all() const { return values; }
    /// Where the damaged file went, when this run had to start afresh.
    const std::optional<std::filesystem::path>& damagedFile() const { return setAsideAs; }

private:
    template <class T>
    T valueOr(std::string_view key, T fallback) const;
    void set(std::string_view key, PrefValue value);

    PrefValues values;
    std::set<std::string> changed;
    std::optional<PrefsFile> file;
    std::optional<std::filesystem::path> setAsideAs;
    std::filesystem::path location;
    SaveProblem problem = SaveProblem::none;
};

inline Prefs& prefs() {
    return Prefs::get();
}

}  // namespace qm
