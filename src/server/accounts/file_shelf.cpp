#include "server/accounts/file_shelf.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <sys/stat.h>

#include "platform/cloud/wire/protocol.h"
#include "platform/core/files.h"

namespace qm {
namespace {

/// Nothing for a file that is not on offer.
std::optional<struct stat> inspect(const std::filesystem::path& folder, const std::string& name) {
    const auto isPlain = [](unsigned char letter) {
        return std::isalnum(letter) || letter == '.' || letter == '_' || letter == '-';
    };
    if (name.empty() || name[0] == '.' || !std::ranges::all_of(name, isPlain)) return std::nullopt;
    struct stat facts {};
    if (lstat((folder / name).c_str(), &facts) != 0 || !S_ISREG(facts.st_mode)) return std::nullopt;
    return facts;
}

std::string md5Of(const std::string& bytes) {
    std::array<unsigned char, 16> digest{};
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace

FileShelf::FileShelf(std::filesystem::path path) : folder(std::move(path)) {
    create_directories(folder);
}

Json FileShelf::list(const std::string& origin) {
    const std::lock_guard lock(mutex);
    Json details = Json::array();
    for (const std::filesystem::path& file : listFiles(folder)) {
        const std::string name = file.lexically_relative(folder);
        const std::optional<struct stat> facts = inspect(folder, name);
        if (!facts) continue;
        const std::int64_t modified = facts->st_mtim.tv_sec * 1000 + facts->st_mtim.tv_nsec / 1'000'000;
        Checksum& checksum = checksums[name];
        if (checksum.modified != modified || checksum.size != facts->st_size) {
            checksum = {modified, facts->st_size, md5Of(readFile(file).value_or(""))};
        }
        const std::string path = std::string(cloudwire::FILES_PATH) + name;
        details.push_back({{"gameId", 1},
                           {"fileId", name},
                           {"shortName", file.stem().string()},
                           {"fileName", name},
                           {"type", "file"},
                           {"subType", file.extension().string()},
                           {"category", ""},
                           {"fileSize", checksum.size},
                           {"dateUploaded", modified},
                           {"relativeUrl", path},
                           {"absoluteUrl", origin + path},
                           {"md5Hash", checksum.md5}});
    }
    return details;
}

std::optional<std::string> FileShelf::read(const std::string& name) const {
    return inspect(folder, name) ? readFile(folder / name) : std::nullopt;
}

}  // namespace qm
