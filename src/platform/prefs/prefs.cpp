/*
 * Keeps the values in memory and notes which keys changed; a commit hands both to the file. Keys
 * stay noted until a write succeeds, so a failed commit is repeated by the next.
 */
#include "platform/prefs/prefs.h"

#include <utility>

#include "platform/core/log.h"

namespace qm {

Prefs::Prefs(const DataFolder& folder) : file(std::in_place, folder.path() / "prefs.db"), location(folder.path()) {
    try {
        values = file->read();
    } catch (const UnreadablePrefs& error) {
        // `values` is still empty here, because `read` threw before the assignment.
        setAsideAs = file->setAside();
        logWarning("The saved game cannot be read ({}). It is kept as {}, and the game starts afresh.", error.what(),
                   setAsideAs->string());
    }
}

Prefs::~Prefs() {
    commit();
}

template <class T>
T Prefs::valueOr(std::string_view key, T fallback) const {
    const auto entry = values.find(key);
    // The stored type must match exactly: an int 3 read with `getFloat` gives the fallback, not
    // 3.0.
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

std::string Prefs::getString(std::string_view key, std::string_view fallback) const {
    return valueOr(key, std::string(fallback));
}

int Prefs::getInt(std::string_view key, int fallback) const {
    return valueOr(key, fallback);
}

float Prefs::getFloat(std::string_view key, float fallback) const {
    return valueOr(key, fallback);
}

void Prefs::set(std::string_view key, PrefValue value) {
    changed.emplace(key);
    values.insert_or_assign(std::string(key), std::move(value));
}

void Prefs::deleteKey(std::string_view key) {
    // The key is copied first, since a view into the map's own key would dangle after the erase.
    // Deleting an absent key leaves nothing to commit.
    if (std::string name(key); values.erase(name) > 0) changed.insert(std::move(name));
}

void Prefs::deleteAll() {
    // The keys must be noted before the map is cleared.
    for (const auto& [key, value] : values) changed.insert(key);
    values.clear();
}

bool Prefs::commit() {
    if (changed.empty()) return true;
    try {
        // A store without a file skips the write and counts as committed.
        if (file) file->write(values, changed);
    } catch (const UnsavedPrefs& error) {
        // Warns only when the kind of problem changes, so a disk that stays full is logged once,
        // not at every commit.
        if (std::exchange(problem, error.problem) != error.problem)
            logWarning("{} The game keeps trying.", error.what());
        return false;
    }
    if (std::exchange(problem, SaveProblem::none) != SaveProblem::none) logInfo("Your progress is being saved again.");
    changed.clear();
    return true;
}

}  // namespace qm
