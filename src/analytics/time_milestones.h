#pragma once

#include <string>

namespace qm {

/// The amounts of lifetime play time that are reported as they are passed.
class TimeMilestones {
public:
    /// Whether the milestone after the given one (-1 for none) lies strictly below `timePlayed` seconds.
    static bool getNextMilestonePassed(int lastMilestoneAchieved, int timePlayed);
    static int getMilestoneTime(int index);
    static std::string getMilestoneName(int index);
    /// Renumbers the stored milestone after an update from the shorter table of versions 1500 to 1999.
    static void correctTimeMillestonesVersion();
};

}  // namespace qm
