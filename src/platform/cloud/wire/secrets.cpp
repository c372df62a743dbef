/*
 * Makes and checks random tokens, and writes files by filling a temporary one that then takes the
 * final name.
 */
#include "platform/cloud/wire/secrets.h"

#include <sodium.h>
#include <unistd.h>

namespace qm {
namespace {

constexpr std::size_t TOKEN_BYTES = 16;

}  // namespace

std::string randomToken() {
    if (sodium_init() < 0) throw std::runtime_error("there is no secure source of random numbers");
    std::array<std::uint8_t, TOKEN_BYTES> bytes;
    randombytes_buf(bytes.data(), bytes.size());
    // Two digits for each byte, so 10 becomes "0a" and the length stays 32.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

bool isToken(std::string_view text) {
    return text.size() == 2 * TOKEN_BYTES && text.find_first_not_of("0123456789abcdef") == text.npos;
}

bool writePrivateFile(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code problem;
    std::filesystem::create_directories(file.parent_path(), problem);
    // It lies in the same folder because `rename` can't cross file systems.
    std::string temporary = (file.parent_path() / ".partial-XXXXXX").string();
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) return false;
    // Synced before the rename, so that a crash doesn't leave the final name on unfinished
    // content. A short write counts as a failure.
    const bool written = write(descriptor, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(descriptor) == 0;
    close(descriptor);
    if (written && rename(temporary.c_str(), file.c_str()) == 0) return true;
    unlink(temporary.c_str());
    return false;
}

}  // namespace qm
