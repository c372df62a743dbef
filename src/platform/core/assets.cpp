/*
 * Finds assets in one folder, chosen at first use unless `setAssetFolder` replaces it, and reads
 * each either plain or unpacked from a zstd file beside it.
 */
#include "platform/core/assets.h"

#include <zstd.h>

#include "platform/core/files.h"

namespace qm {
namespace {

std::filesystem::path& assetFolder() {
    static std::filesystem::path folder = [] {
        // For a program in /usr/bin the prefix is /usr, which gives /usr/share/games/quillmoss if
        // that exists and /usr/assets if not.
        const std::filesystem::path prefix = programFolder().parent_path();
        const std::filesystem::path installed = prefix / "share/games/quillmoss";
        return std::filesystem::exists(installed) ? installed : prefix / "assets";
    }();
    return folder;
}

std::filesystem::path packedName(const std::filesystem::path& file) {
    // The ending is added, not exchanged: "a.png" becomes "a.png.zst".
    return file.string() + ".zst";
}

std::string unpack(const std::string& packed) {
    const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
    ZSTD_inBuffer in{packed.data(), packed.size(), 0};
    std::string bytes;
    for (std::size_t done = 0;;) {
        bytes.resize(done + ZSTD_DStreamOutSize());
        ZSTD_outBuffer out{bytes.data(), bytes.size(), done};
        const std::size_t pending = ZSTD_decompressStream(context.get(), &out, &in);
        // A result above 0 means that the frame isn't finished. If no output came either, the
        // input has run out, as in a truncated or empty file, and the loop would never end.
        if (ZSTD_isError(pending) || (pending > 0 && out.pos == done)) throw std::runtime_error("it is damaged");
        done = out.pos;
        if (pending == 0) return bytes.erase(done);
    }
}

}  // namespace

std::filesystem::path assetPath(const std::filesystem::path& relative) {
    return assetFolder() / relative;
}

bool assetExists(const std::filesystem::path& file) {
    return std::filesystem::exists(file) || std::filesystem::exists(packedName(file));
}

std::string readAsset(const std::filesystem::path& file) {
    // The plain file wins when both are there.
    if (std::optional<std::string> plain = readFile(file)) return std::move(*plain);
    if (const std::optional<std::string> packed = readFile(packedName(file))) return unpack(*packed);
    throw std::runtime_error("it cannot be opened");
}

void setAssetFolder(std::filesystem::path folder) {
    assetFolder() = std::move(folder);
}

}  // namespace qm
