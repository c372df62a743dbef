/*
 * Compares stored totals, unlocked stuff and single events with fixed targets and passes what is
 * reached to analytics and then to the Android service. The public methods are the entry points
 * for a started level, a finished round, a sign-in or a change in owned stuff, and they combine
 * the private checks. Counted goals go through submitShares, one-off deeds straight to
 * SubmitAchievement, where both paths meet. The totals are read afresh at each check, so an event
 * must be in the store before its check runs.
 */
#include "economy/achievements_controller.h"

#include <algorithm>

#include "analytics/achievements_analytics.h"
#include "economy/achievements_android.h"
#include "economy/catalogue/main_characters.h"
#include "economy/catalogue/stuff_singleton.h"
#include "flow/levels/levels.h"
#include "platform/scene/singleton.h"
#include "state/config_data.h"
#include "state/prefs_keys_main.h"
#include "state/prefs_keys_multiplayer.h"

namespace qm {
namespace {

using enum AchievementsController::AchievementId;

constexpr float COMPLETE = 100;
// Level numbers from here up count as night levels, so 1001 does and 999 does not.
constexpr int FIRST_NIGHT_LEVEL = 1000;
constexpr LevelParams SHOP_AT_NIGHT{PrefsKeys::LevelType::House, 1001, 0};
// Hat numbers are places in StuffSingleton's list of hats, so reordering that list would move
// these two achievements to other hats.
constexpr int PIRATE_HAT = 5;
constexpr int PUNK_HAT = 7;
// Compared with the display name letter by letter, case included, so renaming the glasses in the
// catalogue ends the match.
constexpr std::string_view SWAG_GLASSES = "SwAg";

/// Asks the store, since a reward unlocks an entry without telling the catalogue.
bool isUnlocked(PrefsKeys::StuffType type, int number) {
    return PrefsKeys::getStuffParam(type, number, PrefsKeys::StuffKey::Unlocked);
}

}  // namespace

Ref<AchievementsController> AchievementsController::Instance() {
    return findOrCreateSingleton<AchievementsController>();
}

void AchievementsController::onCreate() {
    object().keepAcrossScenes();
    if (ConfigData::ACHIEVEMENTS_ENABLED) AchievementsAndroid::Init();
}

// The negated comparison also turns away NaN, which a plain `progress < COMPLETE` would let
// through. Nothing here remembers earlier calls, so an achievement that is still earned is
// reported and unlocked again at the next check.
void AchievementsController::SubmitAchievement(float progress, AchievementId achievementId) {
    if (!ConfigData::ACHIEVEMENTS_ENABLED || !(progress >= COMPLETE)) return;
    AchievementsAnalytics::reportAchievementSubmission(achievementId);
    AchievementsAndroid::UnlockAchievement(achievementId);
}

void AchievementsController::submitShares(double reached, std::initializer_list<Goal> goals) {
    // Compared before dividing: as a float, one point short of thirty million is 100 percent.
    for (const auto& [target, achievement] : goals) {
        // A target can be a count of levels, and for an empty list that is 0; without the first
        // test, 0 of 0 would count as reached. Goals are tested independently, so 3,500,000 points
        // send both TotalPoints1 and TotalPoints2.
        if (target > 0 && reached >= target) SubmitAchievement(COMPLETE, achievement);
    }
}

void AchievementsController::ShowAchievements() {
    if (ConfigData::ACHIEVEMENTS_ENABLED) AchievementsAndroid::ShowAchievements();
}

void AchievementsController::UpdateWithLevelStart() {
    checkLevelStarted(Levels::Instance()->getActiveLevel().number);
}

void AchievementsController::CheckGeneralLevelAchievements() {
    checkStars();
    checkTotals();
}

void AchievementsController::UpdateAfterMultiplayerRound(const CharacterData& character, bool hasWon) {
    if (hasWon) {
        checkRoundsWon();
        // The dog matters just for a win, and it is the number in its stored parameters that is
        // compared, not its place on a stage.
        checkWinningDog(character.prefsParams.number);
    }
    checkRoundsPlayed();
    checkTotals();
}

void AchievementsController::UpdateWithEmailAuthenticated() {
    CheckGeneralLevelAchievements();
    for (const LevelData& level : Levels::Instance()->levels) {
        // Replays the level-start check for each level played before, so a night level played on
        // another device still earns PlayNightMode.
        if (level.levelPrefs.played) checkLevelStarted(level.levelParams.number);
    }
    checkRoundsPlayed();
    checkRoundsWon();
    CheckStuffAchievements();
}

void AchievementsController::CheckStuffAchievements() {
    CheckCharacterAchievements();
    CheckHatAchievements();
    CheckGlassesAchievements();
}

void AchievementsController::CheckCharacterAchievements() {
    int owned = 0;
    for (int dog = 0; dog < std::ssize(MainCharacters::Instance()->characters); ++dog) {
        // The flag adds 1 for an unlocked dog and 0 otherwise. Places can serve as store numbers
        // because MainCharacters::validate demands that the two agree.
        owned += isUnlocked(PrefsKeys::StuffType::Character, dog);
    }
    submitShares(owned, {{2, DogsOwned1}, {8, DogsOwned2}, {20, DogsOwned3}});
}

void AchievementsController::CheckHatAchievements() {
    if (isUnlocked(PrefsKeys::StuffType::Hat, PIRATE_HAT)) SubmitAchievement(COMPLETE, Pirate);
    if (isUnlocked(PrefsKeys::StuffType::Hat, PUNK_HAT)) SubmitAchievement(COMPLETE, Punk);
}

void AchievementsController::CheckGlassesAchievements() {
    const std::vector<StuffData>& glasses = StuffSingleton::Instance()->glasses;
    for (int number = 0; number < std::ssize(glasses); ++number) {
        // Glasses are found by name, unlike the hats, but the store still needs their place in the
        // list.
        if (glasses[number].displayName == SWAG_GLASSES && isUnlocked(PrefsKeys::StuffType::Glasses, number)) {
            SubmitAchievement(COMPLETE, Swag);
        }
    }
}

void AchievementsController::checkLevelStarted(int levelNumber) {
    SubmitAchievement(COMPLETE, PlayTheGame);
    if (levelNumber >= FIRST_NIGHT_LEVEL) SubmitAchievement(COMPLETE, PlayNightMode);
}

void AchievementsController::checkStars() {
    const std::vector<LevelData>& levels = Levels::Instance()->levels;
    int starred = 0, mastered = 0;
    for (const LevelData& level : levels) {
        // Levels without a star add to neither count. A level with three stars adds to both, so it
        // helps OneStarEachLevel and EarnThreeStars3 alike.
        if (level.levelPrefs.stars < 1) continue;
        ++starred;
        SubmitAchievement(COMPLETE, OneStarAnyLevel);
        if (level.levelParams == SHOP_AT_NIGHT) SubmitAchievement(COMPLETE, OneStarShopAtNight);
        if (level.levelPrefs.stars < 3) continue;
        ++mastered;
        SubmitAchievement(COMPLETE, EarnThreeStars1);
    }
    // The target is the current size of the level list, so adding a level raises it for both goals
    // that use it.
    const auto all = static_cast<double>(levels.size());
    submitShares(starred, {{all, OneStarEachLevel}});
    submitShares(mastered, {{5, EarnThreeStars2}, {all, EarnThreeStars3}});
}

void AchievementsController::checkTotals() {
    // Converting the first term makes both additions run in double, so large totals cannot
    // overflow an integer on the way. Doubles hold whole numbers of this size exactly.
    const double points = static_cast<double>(PrefsKeys::getTotalPointsFreePlay()) +
                          PrefsKeys::getTotalPointsTimeChallenge() + PrefsKeysMultiplayer::getTotalPointsMultiplayer();
    submitShares(points, {{300'000, TotalPoints1}, {3'000'000, TotalPoints2}, {30'000'000, TotalPoints3}});
    submitShares(PrefsKeysMain::getTotalGoldCollected(),
                 {{5'000, TotalGold1}, {40'000, TotalGold2}, {300'000, TotalGold3}});
    submitShares(PrefsKeysMain::getTotalTimePlayed(),
                 {{600, TimePlayed1}, {3'600, TimePlayed2}, {18'000, TimePlayed3}, {108'000, TimePlayed4}});
}

void AchievementsController::checkRoundsPlayed() {
    submitShares(PrefsKeysMultiplayer::getMultiplayerRoundsCompleted(),
                 {{20, MultiplayerRoundsPlayed1}, {100, MultiplayerRoundsPlayed2}, {300, MultiplayerRoundsPlayed3}});
}

void AchievementsController::checkRoundsWon() {
    submitShares(
        PrefsKeysMultiplayer::getMultiplayerRoundsWon(),
        {{1, MultiplayerWin}, {20, MultiplayerRoundsWon1}, {100, MultiplayerRoundsWon2}, {300, MultiplayerRoundsWon3}});
    submitShares(PrefsKeysMultiplayer::getGamesWonInTheRow(),
                 {{3, MultiplayerWinsInRow1}, {10, MultiplayerWinsInRow2}});

    // Both counts cover just the levels open to multiplayer. With 12 such levels, 11 won sends
    // nothing and 12 won sends the achievement; with none, the target is 0 and submitShares skips
    // it.
    double available = 0, won = 0;
    for (const LevelData& level : Levels::Instance()->levels) {
        if (!level.multiplayerParams.availableInMultiplayer) continue;
        ++available;
        // The comparison gives 0 or 1, so five wins on one level still count as one level won.
        won += PrefsKeys::getLevelKeyInt(level.levelParams, PrefsKeys::LevelKey::MultiRoundsWon) > 0;
    }
    submitShares(won, {{available, MultiplayerWinEachLevel}});
}

// Two catalogue numbers lead to each achievement, so renumbering the dogs means changing these
// pairs too.
void AchievementsController::checkWinningDog(int dog) {
    if (dog == 12 || dog == 13) SubmitAchievement(COMPLETE, MultiplayerWinCollie);
    if (dog == 14 || dog == 15) SubmitAchievement(COMPLETE, MultiplayerWinBulldog);
    if (dog == 20 || dog == 21) SubmitAchievement(COMPLETE, MultiplayerWinWolf);
}

}  // namespace qm
