#pragma once

#include <filesystem>
#include <string>

// The benchmarks of the whole game, offline and from an empty data folder. Each returns `key=value` pairs.
namespace qm {

/// Fifteen seconds of a challenge on autopilot, at 1280x720 and by the wall clock. `draws` and `triangles` are means a
/// frame, over all passes; `rss_mb` is the peak. With a `frameLog`, writes there the time of each frame, phase by
/// phase, as CSV.
std::string benchFrame(const std::string& level, int quality, const std::filesystem::path& frameLog = {});

/// A whole challenge on autopilot without drawing, in game seconds a second.
/// `seed` is the game's: the autopilot plays another game with each, which breaks other things.
std::string benchSimulate(const std::string& level, std::uint64_t seed);

/// From the launch to the menu's first picture; and from asking for a level until it begins, for the slowest. Each
/// level's line also says how much of its time went by in the frames of the wait that its data sets before it begins.
std::string benchStart();

}  // namespace qm
