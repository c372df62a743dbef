#pragma once

namespace qm {

/// Decides when to ask for a rating.
class RaterController {
public:
    // TODO(promotion): only what the level calls is declared, and does nothing yet.
    static bool shouldAskForRater(bool isrecord, int stars) { return false; }
    static bool shouldAskForRaterInMainMenu() { return false; }
    static void saveRaterDisplayed(bool fromMulti) {}
    static void raterYesClicked() {}
};

}  // namespace qm
