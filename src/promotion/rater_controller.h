#pragma once

namespace qm {

/// Decides when to ask for a rating.
class RaterController {
public:
    // The remote configuration may overwrite these.
    static inline int requiredLevelLoadsFirstTime = 12;
    static inline int requiredLevelLoadsNextTime = 60;
    static inline int maxAskCount = 2;
    static inline bool recordRequired = true;
    static inline int starsRequired = 1;
    static inline bool showRaterInMenu = true;
    static inline int requiredMultiRoundsFirstTime = 20;
    static inline int requiredMultiWinsFirstTime = 5;
    static inline int requiredMultiRoundsNextTime = 40;
    static inline int requiredMultiWinsNextTime = 12;

    // TODO(promotion): only what the level calls is declared, and does nothing yet.
    static bool shouldAskForRater(bool isrecord, int stars) { return false; }
    static bool shouldAskForRaterInMainMenu() { return false; }
    static void saveRaterDisplayed(bool fromMulti) {}
    static void raterYesClicked() {}
};

}  // namespace qm
