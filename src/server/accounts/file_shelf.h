#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/cloud/wire/json.h"
#include "server/accounts/https_server.h"

namespace qm {

/// The folder whose files anybody may download. Only regular files directly in it count, with names of letters,
/// digits, ".", "_" and "-" that do not begin with a dot.
class FileShelf {
public:
    explicit FileShelf(std::filesystem::path folder);

    /// The "fileDetails" of the file list, with addresses below `origin`.
    Json list(const std::string& origin);
    /// The file, opened, or nothing.
    std::shared_ptr<const WebFile> open(const std::string& name) const;

private:
    struct Checksum {
        std::int64_t modified = 0;
        std::int64_t size = -1;
        std::string md5;
    };

    std::filesystem::path folder;
    std::mutex mutex;
    std::map<std::string, Checksum> checksums;
};

}  // namespace qm
