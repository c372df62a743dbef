/*
 * Offers the regular files of one folder: `list` describes them as JSON with their size, link and
 * MD5, and `open` hands out one by name. Both pass the name through `inspect`, so what the list
 * leaves out for its name or kind cannot be opened either. Checksums are kept between calls to
 * `list` under the mutex; `open` does not use them and takes no lock.
 */
#include "server/accounts/file_shelf.h"

#include <fstream>

#include <fcntl.h>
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
    // Without a slash or a leading dot a name cannot lead out of the folder: "map_1.zip" passes,
    // "../x" and ".tmp" do not.
    if (name.empty() || name[0] == '.' || !std::ranges::all_of(name, isPlain)) return std::nullopt;
    struct stat facts {};
    // `lstat` does not follow a symbolic link, so a link is turned away like a directory.
    if (lstat((folder / name).c_str(), &facts) != 0 || !S_ISREG(facts.st_mode)) return std::nullopt;
    return facts;
}

/// A piece at a time, since a file may be large.
std::string md5Of(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr);
    std::vector<char> piece(64 * 1024);
    // The last read usually comes up short and fails, but `gcount` still tells what it got:
    // 150,000 bytes arrive as 65,536, 65,536 and 18,928. The read after that gets 0 and ends the
    // loop.
    while (stream.read(piece.data(), static_cast<std::streamsize>(piece.size())) || stream.gcount() > 0) {
        EVP_DigestUpdate(context.get(), piece.data(), stream.gcount());
    }
    std::array<unsigned char, 16> digest{};
    EVP_DigestFinal_ex(context.get(), digest.data(), nullptr);
    // Two digits for each byte, so 10 becomes "0a" and the text is 32 characters long.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace

FileShelf::FileShelf(std::filesystem::path path) : folder(std::move(path)) {
    create_directories(folder);
}

Json FileShelf::list(const std::string& origin) {
    // Held while hashing as well, so a second caller waits and then finds the checksums ready.
    const std::lock_guard lock(mutex);
    Json details = Json::array();
    for (const std::filesystem::path& file : listFiles(folder)) {
        const std::string name = file.lexically_relative(folder);
        const std::optional<struct stat> facts = inspect(folder, name);
        if (!facts) continue;
        // In milliseconds: 5 s and 250,000,000 ns give 5250.
        const std::int64_t modified = facts->st_mtim.tv_sec * 1000 + facts->st_mtim.tv_nsec / 1'000'000;
        Checksum& checksum = checksums[name];
        // A change that keeps both the size and the millisecond of the modification time goes
        // unnoticed, and the old checksum stays.
        if (checksum.modified != modified || checksum.size != facts->st_size) {
            checksum = {modified, facts->st_size, md5Of(file)};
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

std::shared_ptr<const WebFile> FileShelf::open(const std::string& name) const {
    if (!inspect(folder, name)) return nullptr;
    // What is opened is checked again, since the name may have been given to something else meanwhile.
    const int descriptor = ::open((folder / name).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return nullptr;
    struct stat facts {};
    // `fstat` asks about the opened file itself, not the name. O_NONBLOCK lets a named pipe open
    // without waiting for a writer, so that it gets as far as being refused here.
    const bool regular = fstat(descriptor, &facts) == 0 && S_ISREG(facts.st_mode);
    // Made for a refused file too, so that its descriptor is closed on return.
    auto file = std::make_shared<const WebFile>(descriptor, regular ? facts.st_size : 0);  // which closes it
    return regular ? file : nullptr;
}

}  // namespace qm
