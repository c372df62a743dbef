/*
 * Reads, writes, protects and lists files, and finds the program's own folder. A file that cannot
 * be read or written shows in the result, not as a filesystem exception, while `programFolder`
 * throws when its link cannot be read.
 */
#include "platform/core/files.h"

#include <algorithm>
#include <cerrno>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace qm {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const fs::path& file) {
    std::error_code problem;
    const std::uintmax_t size = fs::file_size(file, problem);
    if (problem) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool writeFile(const fs::path& file, std::string_view bytes) {
    std::error_code problem;
    // `problem` is not looked at here: without the folder the stream does not open, and the test
    // below catches that.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), problem);

    // In the same folder as the target, so that the rename stays within one file system and
    // replaces the old file in one step.
    const fs::path temporary = file.string() + ".partial";
    std::ofstream stream(temporary, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing writes out what is still buffered, so a full disk shows in the stream's state before
    // the rename.
    stream.close();
    if (stream) {
        fs::rename(temporary, file, problem);
        if (!problem) return true;
    }
    fs::remove(temporary, problem);
    return false;
}

bool keepPrivate(const fs::path& path) {
    struct stat facts {};
    if (::lstat(path.c_str(), &facts) != 0) return errno == ENOENT;
    if (S_ISLNK(facts.st_mode) || (facts.st_mode & (S_IRWXG | S_IRWXO)) == 0) return true;
    if ((facts.st_mode & S_ISVTX) != 0 || facts.st_uid != ::geteuid()) return false;
    // Keeps the owner's rights, so 0644 becomes 0600; `07777` drops the file type bits.
    return ::chmod(path.c_str(), facts.st_mode & ~(S_IRWXG | S_IRWXO) & 07777) == 0;
}

std::vector<fs::path> listFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, missing)) {
        if (entry.is_regular_file() && entry.path().native().ends_with(extension)) files.push_back(entry.path());
    }
    // The system lists a folder in no set order.
    std::ranges::sort(files);
    return files;
}

fs::path programFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace qm
