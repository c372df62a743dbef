#pragma once

namespace qm {

/// The names of the world's sounds that several parts of the game share.
struct GAMESounds {
    static constexpr const char* partialCombo = "ascending_cut";
    static constexpr const char* completedCombo = "ascending";
    static constexpr const char* footstepsFloorGroup = "FootstepsFloor";
    static constexpr const char* footstepsGroundGroup = "FootstepsGround";
    static constexpr const char* footstepsGrassGroup = "FootstepsGrass";
    /// The cap id of all world effects that are played at a position.
    static constexpr const char* CAPPED_ID = "gameSounds";
    static constexpr const char* goldSound = "gold_sound";
    static constexpr const char* gemSound = "collectible_2";
};

}  // namespace qm
