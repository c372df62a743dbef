#pragma once

namespace qm {

/// The bonus for playing on days in a row.
class DailyBonusController {
public:
    // TODO(economy): only what the level calls is declared, and does nothing yet.
    static int DaysInRow() { return 0; }
};

}  // namespace qm
