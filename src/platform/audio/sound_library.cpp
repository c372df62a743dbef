/*
 * Indexes a folder's WAV files once, at construction, by stem and by sub-folder. Lookups only read
 * the two maps, so what they return stays valid as long as the library.
 */
#include "platform/audio/sound_library.h"

#include "platform/audio/wave.h"
#include "platform/core/assets.h"
#include "platform/core/files.h"

namespace qm {

double SoundLibrary::Clip::seconds() const {
    // The file is opened at the first call only; if that throws, the next call tries again.
    if (!length) length = Wave::secondsOf(file);
    return *length;
}

SoundLibrary::SoundLibrary(const std::filesystem::path& folder) {
    for (const std::filesystem::path& file : listFiles(folder, ".wav")) {
        // `steps/a.wav` within the folder gives `steps`; a file directly in it gives an empty
        // path.
        const std::string group = file.lexically_relative(folder).parent_path();
        clips.try_emplace(file.stem(), file, group);
        if (!group.empty()) groups[group].push_back(file.stem());
    }
}

const SoundLibrary& SoundLibrary::shared() {
    static const SoundLibrary library(assetPath("sounds"));
    return library;
}

const SoundLibrary::Clip* SoundLibrary::clip(std::string_view name) const {
    const auto found = clips.find(name);
    return found == clips.end() ? nullptr : &found->second;
}

std::span<const std::string> SoundLibrary::group(std::string_view name) const {
    const auto found = groups.find(name);
    return found == groups.end() ? std::span<const std::string>() : found->second;
}

}  // namespace qm
