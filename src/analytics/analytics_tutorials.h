#pragma once

#include <optional>
#include <string>

#include "state/level_params.h"

namespace qm {

/// Reports two funnels, each step once per install.
class AnalyticsTutorials {
public:
    // The upgrade prompt. `displayNumber`, 1 or 2, tells which of the two urged dogs is meant.

    static void timeToUpgradeDisplayed(int displayNumber);
    /// The prompt was shown with no dog to urge. Unlike the steps, reported every time.
    static void timeToUpgradeDisplayedError();
    static void timeToUpgradeClicked(int displayNumber);
    static void timeToUpgradeCustomisationOpened(int displayNumber);
    /// For the first dog, also stores that it has not been played yet.
    static void timeToUpgradeBoughtCharacter(int displayNumber, const std::string& characterName);
    static void timeToUpgradeLevelOpenedAfter(int displayNumber, const std::string& characterName,
                                              const std::optional<LevelParams>& level);
    static void timeToUpgradeLevelOpenedAfter(int displayNumber, const std::string& characterName,
                                              const std::string& levelName);

    // The discovery of night mode.

    static void nightModeUnlocked();
    static void nightModeUnlockedLevelDisplayed();
    static void nightModeUnlockedYesClicked();
    static void nightModeUnlockedChooseLevelOpen();
    static void nightModeUnlockedNightButtonClicked();
    static void nightModeUnlockedNightLevelOpened(const LevelParams& level);

    static void Log(const std::string& key) {}
};

}  // namespace qm
