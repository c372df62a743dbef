#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

/// The baked sounds by name: every WAV file is a clip, and every sub-folder a group of the clips in it.
class SoundLibrary {
public:
    class Clip {
    public:
        Clip(std::filesystem::path file, std::string group) : file(std::move(file)), group(std::move(group)) {}

        /// Throws for a damaged file.
        double seconds() const;

        const std::filesystem::path file;
        const std::string group;  ///< empty outside any

    private:
        mutable std::optional<double> length;
    };

    explicit SoundLibrary(const std::filesystem::path& folder);
    /// The library of the game's assets.
    static const SoundLibrary& shared();

    /// Null for an unknown name.
    const Clip* clip(std::string_view name) const;
    /// The names of a group's clips; none for an unknown group.
    std::span<const std::string> group(std::string_view name) const;

private:
    std::map<std::string, Clip, std::less<>> clips;
    std::map<std::string, std::vector<std::string>, std::less<>> groups;
};

}  // namespace qm
