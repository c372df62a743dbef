/*
 * Makes a uniquely named folder under the system's temporary one, and removes it again.
 */
#include "support/temporary_folder.h"

#include <cstdlib>

namespace qm {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "quillmoss-XXXXXX";
    // `mkdtemp` replaces the X's in place, so `pattern` holds the real path afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    folder = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace qm
