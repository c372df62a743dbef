#include "platform/prefs/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace qm {

namespace fs = std::filesystem;

DataFolder::DataFolder(fs::path path) : folder(std::move(path)) {
    const auto unusable = [&](const std::string& why) {
        return StorageError(fmt::format("The data folder {} cannot be used: {}.", folder.string(), why));
    };

    std::error_code error;
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    if (!fs::is_directory(folder, error)) throw unusable(error ? error.message() : "it is not a folder");

    // Locking the folder itself, rather than a file in it, also works on a full disk.
    descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) throw unusable(std::strerror(errno));
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;

    const int cause = errno;
    ::close(descriptor);
    if (cause != EWOULDBLOCK) throw unusable(std::strerror(cause));
    throw StorageError(fmt::format(
        "Quillmoss is already running with the data folder {}. Close it, or choose another folder with --data-dir.",
        folder.string()));
}

DataFolder::~DataFolder() {
    ::close(descriptor);
}

fs::path DataFolder::defaultPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute()) {
        return fs::path(xdg) / "quillmoss";
    }
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/quillmoss";
    throw StorageError("There is no home folder to keep the game's data in. Choose a folder with --data-dir.");
}

}  // namespace qm
