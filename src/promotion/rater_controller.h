#pragma once

#include <string>

namespace qm {

/// Decides when to ask for a rating, at most a few times in a player's life.
class RaterController {
public:
    /// At the end of a time challenge.
    static bool shouldAskForRater(bool isrecord, int stars);
    /// By rounds played online. It also asks a player who has agreed before.
    static bool shouldAskForRaterInMainMenu();
    static void saveRaterDisplayed(bool fromMulti);
    /// Opens the game's page in the store.
    static void raterYesClicked();

    // The remote configuration may overwrite these. A "next time" counts from the last showing.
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

    static inline const std::string androidRatingUrl = "https://store.example.org/details?id=";

private:
    static inline bool isFromMulti = false;
};

}  // namespace qm
