#include "flow/levels/unlock_level_helper.h"

namespace qm {

void UnlockLevelHelper_QUILL::updateLevelData(PrefsKeys::LevelType type, int number, int) {
    using enum PrefsKeys::LevelType;
    const int dayNumber = number >= 1000 ? number - 1000 : number;
    if (dayNumber < 0 || dayNumber > 4 || (dayNumber == 0 && type != House && type != Garden)) return;

    // The families share their numbers: both have a 0, then 1 is the second house and 2 to 4 are gardens.
    levelIconHouse = dayNumber == 0 ? type == House : dayNumber == 1;
    levelIconGarden = !levelIconHouse;
    levelIconFloor1 = false;
    levelIconFloor2 = false;
    levelNumber = dayNumber < 2 ? dayNumber + 1 : dayNumber;
}

}  // namespace qm
