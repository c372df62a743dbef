#include "platform/prefs/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/core/files.h"

namespace qm {

namespace fs = std::filesystem;

SaveProblem problemOf(int cause) {
    switch (cause) {
        case EROFS:
        case EACCES:
        case EPERM: return SaveProblem::readOnly;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return SaveProblem::full;  // a file-size limit, to the player, is a full disk
        default: return SaveProblem::other;
    }
}

std::string inWords(SaveProblem problem, int cause) {
    switch (problem) {
        case SaveProblem::readOnly: return "the folder is read-only";
        case SaveProblem::full: return "the disk is full";
        default: return cause == 0 ? "it cannot be written" : std::strerror(cause);
    }
}

DataFolder::DataFolder(fs::path path) : folder(std::move(path)) {
    const auto unusable = [&](int cause) {
        const SaveProblem problem = problemOf(cause);
        const char* remedy = problem == SaveProblem::readOnly ? "Make it writable, or choose"
                             : problem == SaveProblem::full   ? "Make some room, or choose"
                                                              : "Choose";
        return StorageError(
            fmt::format("Quillmoss cannot keep your progress in the folder {}: {}. {} another folder "
                        "with --data-dir.",
                        folder.string(), inWords(problem, cause), remedy));
    };

    std::error_code error;
    const bool created = fs::create_directories(folder, error);
    if (error) throw unusable(error.value());
    if (!fs::is_directory(folder, error)) throw unusable(error ? error.value() : ENOTDIR);
    // A folder that holds other things, such as a home folder given with --data-dir, keeps its rights.
    if (created || fs::exists(folder / "prefs.db", error) || fs::is_empty(folder, error)) keepPrivate(folder);
    // Found now, a read-only folder stops the game before it has shown anything that could not be kept.
    if (::access(folder.c_str(), W_OK) != 0) throw unusable(errno);

    // Locking the folder itself, rather than a file in it, also works on a full disk.
    descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) throw unusable(errno);
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;

    const int cause = errno;
    ::close(descriptor);
    if (cause != EWOULDBLOCK) throw unusable(cause);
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
