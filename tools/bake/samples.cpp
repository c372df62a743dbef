/*
 * Registers one job that prepares the sample files, or none if the folder is empty. Files directly
 * in the folder are written as they come from served, while those in subfolders are first gathered
 * by folder and then written as one bundle each.
 */
#include "bake/samples.h"

#include "bake/bakery.h"
#include "platform/core/files.h"
#include "platform/services/packs/asset_pack.h"

namespace qm {
namespace {

/// The name and the bytes that a source is served with.
std::pair<std::string, std::string> served(const std::filesystem::path& file) {
    // A file that cannot be read makes value() throw, which ends the job.
    if (file.extension() != ".svg") return {file.filename(), readFile(file).value()};
    const std::vector<std::uint8_t> png = Picture::load(file).encodePng();
    return {file.stem().string() + ".png", std::string(png.begin(), png.end())};
}

}  // namespace

void bakeSamples(Bakery& bakery) {
    const std::filesystem::path folder = bakery.source("samples");
    const std::vector<std::filesystem::path> files = listFiles(folder);
    if (files.empty()) return;
    bakery.add("samples", files, [=](Bakery::Output& output) {
        std::map<std::string, std::map<std::string, std::string>> packs;
        for (const std::filesystem::path& file : files) {
            const auto [name, bytes] = served(file);
            if (file.parent_path() == folder) {
                output.write("samples/" + name, bytes);
            } else {
                // Only the innermost folder names the pack, and a later picture of the same name
                // replaces the earlier.
                packs[file.parent_path().filename()][name] = bytes;
            }
        }
        for (const auto& [name, pictures] : packs)
            output.write("samples/" + name + ".assetBundle", AssetPack::write(pictures));
    });
}

}  // namespace qm
