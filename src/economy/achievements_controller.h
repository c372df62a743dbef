#pragma once

#include "platform/scene/component.h"

namespace qm {

struct CharacterData;

/// Turns the player's totals and deeds into achievements. It stores nothing: each check sends every achievement
/// that the stored totals have earned, so progress from another device unlocks them here too.
class AchievementsController : public Component {
public:
    enum class AchievementId {
        PlayTheGame,
        PlayNightMode,
        EatTheMeal,
        RideTheVacuumCleaner,
        OpenTheFridge,
        StartTheLawnmower,
        DestroyTheWaterTower,
        StopTheGig,
        Pyromaniac,
        ShepherdsDog,
        OneStarAnyLevel,
        OneStarEachLevel,
        Swag,
        Pirate,
        Punk,
        TotalPoints1,
        TotalPoints2,
        TotalPoints3,
        TimePlayed1,
        TimePlayed2,
        TimePlayed3,
        TimePlayed4,
        EarnThreeStars1,
        EarnThreeStars2,
        EarnThreeStars3,
        TotalGold1,
        TotalGold2,
        TotalGold3,
        DogsOwned1,
        DogsOwned2,
        DogsOwned3,
        OneStarShopAtNight,
        MultiplayerWin,
        MultiplayerWinEachLevel,
        MultiplayerWinCollie,
        MultiplayerWinBulldog,
        MultiplayerWinWolf,
        MultiplayerWinsInRow1,
        MultiplayerWinsInRow2,
        MultiplayerRoundsPlayed1,
        MultiplayerRoundsPlayed2,
        MultiplayerRoundsPlayed3,
        MultiplayerRoundsWon1,
        MultiplayerRoundsWon2,
        MultiplayerRoundsWon3,
    };

    /// Created on first use, and kept across scenes.
    static Ref<AchievementsController> Instance();

    /// `progress` is in percent; less than 100 is not sent.
    void SubmitAchievement(float progress, AchievementId achievementId);
    void ShowAchievements();

    void UpdateWithLevelStart();
    /// Stars, points, gold and time played.
    void CheckGeneralLevelAchievements();
    void UpdateAfterMultiplayerRound(const CharacterData& character, bool hasWon);
    /// Everything that stored progress can show.
    void UpdateWithEmailAuthenticated();

    void CheckStuffAchievements();
    void CheckCharacterAchievements();
    void CheckHatAchievements();
    void CheckGlassesAchievements();
    void CheckCollarAchievements() {}

private:
    struct Goal {
        double target;
        AchievementId achievement;
    };

    void onCreate() override;

    void submitShares(double reached, std::initializer_list<Goal> goals);
    void checkLevelStarted(int levelNumber);
    void checkStars();
    void checkTotals();
    void checkRoundsPlayed();
    void checkRoundsWon();
    void checkWinningDog(int dog);
};

}  // namespace qm
