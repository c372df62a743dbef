#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/core/service.h"

namespace qm {

/// The player's data cannot be reached. The message is written for the player.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Why the player's data cannot be written, in the terms that a player is told.
enum class SaveProblem { none, readOnly, full, other };

/// The problem that a system error number means.
SaveProblem problemOf(int cause);
/// The problem as a player would put it: "the folder is read-only", "the disk is full". `cause` names any other.
std::string inWords(SaveProblem problem, int cause = 0);

/// The folder that holds everything the game keeps. It is locked against a second game while this object lives; the
/// system releases the lock however the process ends, so a crash leaves none behind.
class DataFolder : public Service<DataFolder> {
public:
    /// Creates the folder if need be and locks it. Throws StorageError when it cannot, or when another game has it.
    explicit DataFolder(std::filesystem::path path);
    ~DataFolder();

    /// "quillmoss" in the user's XDG data folder.
    static std::filesystem::path defaultPath();

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
    int descriptor = -1;
};

inline DataFolder& dataFolder() {
    return DataFolder::get();
}

}  // namespace qm
