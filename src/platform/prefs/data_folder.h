#pragma once

#include <filesystem>
#include <stdexcept>

#include "platform/core/service.h"

namespace qm {

/// The player's data cannot be reached. The message is written for the player.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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
