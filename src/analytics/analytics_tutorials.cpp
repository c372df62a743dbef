/*
 * Reports the steps of the upgrade prompt and of the night mode discovery, as web hits and as
 * engine events. The public methods name a step and hand it to upgradeStep or nightStep, which
 * test the setting, then ask countFirst whether the step is new, and only then send. The error
 * report alone goes round these helpers, as it has to repeat.
 */
#include "analytics/analytics_tutorials.h"

#include <fmt/format.h>

#include "analytics/analytics_controller.h"
#include "analytics/reporting.h"

namespace qm {

using namespace reporting;

namespace {

constexpr const char* UPGRADE = "TimeToUpgrade";

// Each step is counted per display number: "Clicked" with 1 uses the counter
// "TimeToUpgradeClicked1", sends the label "1" and raises the engine event "TTuClicked". The
// setting is tested first, so a step taken while it is off is not counted. Renaming a step changes
// its counter, and installs that have already reported it would do so again.
void upgradeStep(const std::string& step, int displayNumber, const char* detailAction = nullptr,
                 const std::string& detail = {}) {
    const std::string number = std::to_string(displayNumber);
    if (!Settings::REPORT_UPGRADE_AND_NIGHTMODE || !countFirst(UPGRADE + step + number)) return;
    hit(UPGRADE, step, number);
    if (detailAction) hit(UPGRADE, detailAction, number + "_" + detail);
    AnalyticsController::SendCorvelAnalyticsEvent("TTu" + step, {{"displayNumber", displayNumber}});
}

void nightStep(const std::string& step, const std::string& event, const std::string& label = "Count",
               const EventData& parameters = {}) {
    if (!Settings::REPORT_UPGRADE_AND_NIGHTMODE || !countFirst("NightMode" + step)) return;
    hit("NightMode", step, label);
    AnalyticsController::SendCorvelAnalyticsEvent(event, parameters);
}

}  // namespace

void AnalyticsTutorials::timeToUpgradeDisplayed(int displayNumber) {
    upgradeStep("Displayed", displayNumber);
}

void AnalyticsTutorials::timeToUpgradeDisplayedError() {
    if (!Settings::REPORT_UPGRADE_AND_NIGHTMODE) return;
    // The first error sends two web hits, "First" and "Total"; later ones send only "Total".
    if (countFirst("TimeToUpgradeupgradeDisplayedEror")) hit(UPGRADE, "upgradeDisplayedEror", "First");
    AnalyticsController::SendCorvelAnalyticsEvent("TTuError");
    hit(UPGRADE, "upgradeDisplayedEror", "Total");
}

void AnalyticsTutorials::timeToUpgradeClicked(int displayNumber) {
    upgradeStep("Clicked", displayNumber);
}

void AnalyticsTutorials::timeToUpgradeCustomisationOpened(int displayNumber) {
    upgradeStep("CustomisationOpen", displayNumber);
}

void AnalyticsTutorials::timeToUpgradeBoughtCharacter(int displayNumber, const std::string& characterName) {
    // Stored before and apart from the report, because upgradeStep returns early when the setting
    // is off or the step is already counted.
    if (displayNumber == 1) PrefsKeys::setBoughtNotPlayed(true);
    upgradeStep("BoughtCharacter", displayNumber, "BoughtCharacterCharacter", characterName);
}

void AnalyticsTutorials::timeToUpgradeLevelOpenedAfter(int displayNumber, const std::string& characterName,
                                                       const std::optional<LevelParams>& level) {
    // Without a level nothing is counted, so a later call that has one can still report the step.
    if (level) timeToUpgradeLevelOpenedAfter(displayNumber, characterName, level->makeString());
}

void AnalyticsTutorials::timeToUpgradeLevelOpenedAfter(int displayNumber, const std::string& characterName,
                                                       const std::string& levelName) {
    upgradeStep("LevelOpened", displayNumber, "LevelOpened", levelName);
}

void AnalyticsTutorials::nightModeUnlocked() {
    nightStep("Unlocked", "NMunlocked");
}

void AnalyticsTutorials::nightModeUnlockedLevelDisplayed() {
    nightStep("Displayed", "NMdisplayed");
}

void AnalyticsTutorials::nightModeUnlockedYesClicked() {
    nightStep("YesClicked", "NMyesClicked");
}

void AnalyticsTutorials::nightModeUnlockedChooseLevelOpen() {
    nightStep("ChooseLevelOpen", "NMchooseLevel");
}

void AnalyticsTutorials::nightModeUnlockedNightButtonClicked() {
    nightStep("NightButtonClicked", "NMbuttonClicked");
}

void AnalyticsTutorials::nightModeUnlockedNightLevelOpened(const LevelParams& level) {
    // The level is not part of the counter, so only the first night level opened is reported.
    nightStep("NightLevelOpen", "NMlevelOpen", level.makeString(), {{"Level", level.makeString()}});
}

}  // namespace qm
