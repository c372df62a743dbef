#pragma once

namespace qm {

struct CharacterData;

/// Turns the player's totals and deeds into achievements.
class AchievementsController {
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

    // TODO(economy): a scene component that is created on first use and outlives scenes.
    static AchievementsController* Instance() {
        static AchievementsController controller;
        return &controller;
    }

    void SubmitAchievement(float progress, AchievementId achievementId) {}
    void ShowAchievements() {}
    void UpdateWithEmailAuthenticated() {}
    void UpdateWithLevelStart() {}
    void UpdateAfterMultiplayerRound(const CharacterData& character, bool hasWon) {}
    void CheckGeneralLevelAchievements() {}
};

}  // namespace qm
