/*
 * Runs the level selection screen, with a day page and a night page. Choosing an open level ends
 * in Levels::loadLevel; choosing a locked one opens a popup whose buttons buy the level, start a
 * time challenge or close it again. Unlock state is asked from Levels whenever it is needed, while
 * dayMode holds the present page. Two more flags steer the introduction of the night page, which
 * begins in onStart and ends with the first switch of mode.
 */
#include "flow/level_select/choose_level_controller.h"

#include "analytics/analytics_tutorials.h"
#include "economy/catalogue/main_characters.h"
#include "flow/levels/level_unlock_controller.h"
#include "flow/levels/levels.h"
#include "flow/levels/unlock_level_popup.h"
#include "flow/scene_manager.h"
#include "gui/panels/panel_animation_info.h"
#include "platform/scene/runtime.h"
#include "platform/scene/type.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/tween.h"
#include "state/prefs_keys_main.h"

namespace qm {
namespace {

constexpr LevelParams FIRST_NIGHT_LEVEL{PrefsKeys::LevelType::House, 1000, 0};
constexpr LevelParams STREET{PrefsKeys::LevelType::Map, 0, 0};
// Bounds the walk from a locked level back to an open one, so that it ends even if the
// requirements form a circle. Counting from 18 down to 0 allows 19 steps.
constexpr int LONGEST_CHAIN = 18;

bool isNight(const LevelParams& level) {
    return level.number >= FIRST_NIGHT_LEVEL.number;
}

bool isUnlocked(const LevelParams& level) {
    return Levels::Instance()->getLevelPrefs(level).unlocked;
}

LevelUnlockRequirments requirementOf(const LevelParams& level) {
    LevelUnlockRequirments requirement;
    Levels::Instance()->findUnlockRequirements(level, requirement);
    return requirement;
}

bool knowsNightLevels() {
    return std::ranges::any_of(Levels::Instance()->levels, [](const LevelData& level) {
        // The first night level must have been played, because its mere unlocking is what calls
        // for the introduction. A later night level counts as soon as it is unlocked.
        if (level.levelParams == FIRST_NIGHT_LEVEL) return level.levelPrefs.played;
        return isNight(level.levelParams) && level.levelPrefs.unlocked;
    });
}

}  // namespace

void ChooseLevelController::describe(Type<ChooseLevelController>& type) {
    using Self = ChooseLevelController;
    type.field("backgroundAnimation", &Self::backgroundAnimation)
        .field("backgroundTexture", &Self::backgroundTexture)
        .field("nightColorTint", &Self::nightColorTint)
        .field("DayLevelsAnimation", &Self::DayLevelsAnimation)
        .field("NightLevelsAnimation", &Self::NightLevelsAnimation)
        .field("backButtonAnimation", &Self::backButtonAnimation)
        .field("unlockLevelPopup", &Self::unlockLevelPopup)
        .field("gemBalance", &Self::gemBalance)
        .field("currentLevelTexture", &Self::currentLevelTexture)
        .field("gameModeAnimation", &Self::gameModeAnimation)
        .field("dayModeIcon", &Self::dayModeIcon)
        .field("nightModeIcon", &Self::nightModeIcon)
        .field("switchModeTip", &Self::switchModeTip)
        .field("switchModeButtonPulse", &Self::switchModeButtonPulse)
        .method("chooseLevel", &Self::chooseLevel)
        .method("startSelectedLevel", &Self::startSelectedLevel)
        .method("startStreetLevel", &Self::startStreetLevel)
        .method("backToCatCustomization", &Self::backToCatCustomization)
        .method("buyCurrentLevel", &Self::buyCurrentLevel)
        .method("getTimeChallengeForThisLevel", &Self::getTimeChallengeForThisLevel)
        .method("closeUnlockLevelPopup", &Self::closeUnlockLevelPopup)
        .method("closeLevelInfo", &Self::closeLevelInfo)
        .method("switchMode", &Self::switchMode);
}

void ChooseLevelController::onStart() {
    setPulse(false);
    animateLevelButtons(true);
    // Until the first night level is open, the start ends here: no introduction, and the mode
    // switch is not brought in.
    if (!isUnlocked(FIRST_NIGHT_LEVEL)) return;

    startedFirstNightModeLevel = knowsNightLevels();
    if (!startedFirstNightModeLevel) introduceNightMode();
    if (isNight(Levels::Instance()->getActiveLevel())) {
        startedFirstNightModeLevel = true;
        // Coming from a night level, the screen opens on the night page. If the introduction has
        // just begun, this call also ends it.
        switchMode();
    }
    gameModeAnimation->Animate(true, false);
}

void ChooseLevelController::introduceNightMode() {
    // Arms the second half of switchMode, which removes the tip and the pulse at the next switch.
    switchModePressed = false;
    switchModeTip->Animate(true, false);
    setPulse(true);
    AnalyticsTutorials::nightModeUnlockedChooseLevelOpen();
}

void ChooseLevelController::setPulse(bool on) {
    // Rewinding before the tween is disabled keeps the button from staying at a size halfway
    // through a pulse.
    switchModeButtonPulse->resetToBeginning();
    switchModeButtonPulse->setEnabled(on);
}

void ChooseLevelController::animateLevelButtons(bool show) {
    // Buttons of the page not in view get false whatever show is, so one call with true brings in
    // the present page and takes away the other.
    for (const auto& button : DayLevelsAnimation) button->Animate(show && dayMode, false);
    for (const auto& button : NightLevelsAnimation) button->Animate(show && !dayMode, false);
}

void ChooseLevelController::switchMode() {
    dayMode = !dayMode;
    backgroundTexture->setColor(dayMode ? Color::white() : nightColorTint);
    dayModeIcon->setEnabled(dayMode);
    nightModeIcon->setEnabled(!dayMode);
    animateLevelButtons(true);

    // The flag starts out true, so without an introduction every switch stops here. After one, the
    // rest runs once.
    if (switchModePressed) return;
    switchModePressed = true;
    switchModeTip->Animate(false, false);
    setPulse(false);
    AnalyticsTutorials::nightModeUnlockedNightButtonClicked();
}

void ChooseLevelController::chooseLevel(LevelParams level) {
    if (!isUnlocked(level)) {
        // Keeps the back button from being pressed behind the popup; leavePopup enables it again.
        backButtonAnimation->enableCollider(false);
        backgroundAnimation->Animate(true, false);
        if (gemBalance) gemBalance->setText(std::to_string(PrefsKeysMain::getGems()));
        const LevelUnlockRequirments requirement = requirementOf(level);
        return unlockLevelPopup->showLockedDoorPopup(level, requirement.level, requirement.stars);
    }
    if (!startedFirstNightModeLevel && isUnlocked(FIRST_NIGHT_LEVEL))
        AnalyticsTutorials::nightModeUnlockedNightLevelOpened(level);
    PrefsKeys::setForceingCharacterUpgrade(false);
    PrefsKeys::setCharacterForceToBuyIndex(-1);
    startSelectedLevel(level);
}

void ChooseLevelController::startSelectedLevel(LevelParams level) {
    if (PrefsKeys::getcollectLevelLaunchedAfterTimeToUpgrade()) {
        const CharacterData& dog = MainCharacters::Instance()->selectedCharacter();
        AnalyticsTutorials::timeToUpgradeLevelOpenedAfter(2, dog.displayName, level.makeString());
        // Cleared after the report, so only the first level started after the flag was set is
        // reported.
        PrefsKeys::setCollectLevelLaunchedAfterTimeToUpgrade(false);
    }
    Levels::Instance()->loadLevel(level, true, false);
}

void ChooseLevelController::startStreetLevel() {
    // Bypasses startSelectedLevel, so a pending upgrade report waits for the next level started
    // there.
    Levels::Instance()->loadLevel(STREET, true, false);
}

void ChooseLevelController::backToCatCustomization() {
    runtime().loadScene(SceneManager::catCustomization);
}

void ChooseLevelController::buyCurrentLevel(int gemCost, LevelParams levelToUnlock) {
    // A balance equal to the cost is enough: 50 gems for a cost of 50 leave 0.
    if (PrefsKeysMain::getGems() < gemCost) return;
    PrefsKeysMain::addGems(-gemCost);
    LevelUnlockController::unlockLevel(gemCost, levelToUnlock);
    Levels::Instance()->loadLevel(levelToUnlock, true, false);
}

void ChooseLevelController::getTimeChallengeForThisLevel(LevelParams levelRequired) {
    if (!isUnlocked(levelRequired)) return findTimeChallengeForThisLevel(levelRequired, LONGEST_CHAIN);
    // Here and in the chain search the last argument is true, which sets a challenge apart from
    // the ordinary loads with false.
    Levels::Instance()->loadLevel(levelRequired, true, true);
}

void ChooseLevelController::findTimeChallengeForThisLevel(LevelParams levelRequired, int maxRecursions) {
    for (; maxRecursions >= 0; --maxRecursions) {
        // Steps back before testing, since the caller has already found the given level locked. If
        // A requires B, B requires C and only C is open, the level goes from A to B to C, and C's
        // challenge starts. If the steps run out first, nothing is loaded.
        levelRequired = requirementOf(levelRequired).level;
        if (isUnlocked(levelRequired)) return Levels::Instance()->loadLevel(levelRequired, true, true);
    }
}

void ChooseLevelController::closeUnlockLevelPopup() {
    leavePopup();
    unlockLevelPopup->hideLockedDoorPopup();
}

void ChooseLevelController::closeLevelInfo() {
    leavePopup();
    if (currentLevelTexture) currentLevelTexture->setEnabled(false);
}

// Shared by both ways of closing: it undoes the dimming and the disabled back button from
// chooseLevel, and shows the page that dayMode names.
void ChooseLevelController::leavePopup() {
    backgroundAnimation->Animate(false, false);
    animateLevelButtons(true);
    backButtonAnimation->enableCollider(true);
}

}  // namespace qm
