#pragma once

#include <string>
#include <string_view>

#include "state/stored_key.h"

namespace qm {

struct LevelParams;
struct LevelPrefs;
struct StuffParams;

/// The keys of everything stored per level and per item. Key texts and the names of LevelType and StuffType values are
/// the stored format: their oddities must stay.
class PrefsKeys {
public:
    enum class LevelType { None, House, Garden, Map };
    /// Cat and Character both mean a dog; keys always say "Cat".
    enum class StuffType { Cat, Glasses, Shoes, Hat, Collar, Character };
    enum class StuffKey { Visible, Unlocked, Purchased, Used, Initialized };
    enum class LevelKey {
        Unlocked,
        Played,
        LastPlayedTime,
        Stars,
        Record,
        TotalPlayedCnt,
        TotalTimePlayed,
        TotalTimeChallengeStarted,
        TotalTimeChallengeFinished,
        Initialized,
        Purchased,
        LastNewStarsAchieved,
        MultiGamesStarted,
        MultiRoundsStarted,
        MultiRoundsFinished,
        MultiRoundsWon,
    };

    // Progress of a level.

    /// As in "level_House0_0".
    static std::string getLevelMainKey(LevelType type, int number, int partNumber);
    static std::string getLevelMainKey(const LevelParams& level);
    static std::string getLevelKey(LevelType type, int number, int partNumber, LevelKey keyType);

    static int getLevelKeyInt(const LevelParams& level, LevelKey keyType, int defaultValue = 0);
    static bool getLevelKeyBool(const LevelParams& level, LevelKey keyType, bool defaultValue = false);
    static float getLevelKeyFloat(const LevelParams& level, LevelKey keyType, float defaultValue = 0);
    static std::string getLevelKeyString(const LevelParams& level, LevelKey keyType,
                                         std::string_view defaultValue = {});
    static void setLevelKeyInt(const LevelParams& level, LevelKey keyType, int value);
    static void setLevelKeyBool(const LevelParams& level, LevelKey keyType, bool value);
    static void setLevelKeyFloat(const LevelParams& level, LevelKey keyType, float value);
    static void setLevelKeyString(const LevelParams& level, LevelKey keyType, std::string_view value);

    /// Fresh progress for a level that was never seeded, whatever its other keys hold.
    static LevelPrefs loadLevelData(const LevelParams& level);
    static void saveLevelData(const LevelParams& level, const LevelPrefs& progress);
    /// Seeds a level; does nothing for one that has been.
    static void initializeLevel(const LevelParams& level, bool isUnlocked);
    static void initializeLevel(LevelType type, int number, int partNumber, bool isUnlocked);

    // Dogs and accessories. Item number -1 means none.

    /// As in "Hat_3".
    static std::string getStuffMainKey(StuffType type, int number);
    static std::string getStuffKey(StuffType type, int number, StuffKey keyType);

    /// Seeds an item; does nothing for one that has been.
    static void initializeStuff(const StuffParams& stuff);
    static StuffParams getStuffParams(StuffType type, int number);
    static void saveStuff(const StuffParams& stuff);
    static bool getStuffParam(StuffType type, int number, StuffKey keyType);
    static void saveStuffKey(StuffType type, int number, StuffKey keyType, bool value);
    static int getSelectedStuff(StuffType type, int defaultValue = -1);
    static void setSelectedStuff(StuffType type, int value);

    // References to levels. One that was never stored reads as Map_0_0.

    static LevelParams getLevelFromBaseKey(const std::string& baseKey);
    static void setLevelFromBaseKey(const std::string& baseKey, const LevelParams& level);
    static void setLevelFromBaseKey(const std::string& baseKey, LevelType type, int number, int partNumber);

    /// The level last opened.
    static LevelParams getLevelSelected();
    static void setLevelSelected(const LevelParams& level);
    static void setLevelSelected(LevelType type, int number, int partNumber);
    /// The level last left.
    static LevelParams getLevelPreviousPlayed();
    static void setLevelPreviousPlayed(const LevelParams& level);
    static void setLevelPreviousPlayed(LevelType type, int number, int partNumber);
    /// The two sides of the last level change, from which the spawn point is chosen.
    static LevelParams getDoorPointFrom();
    static LevelParams getDoorFrom();
    static void setDoorPointFrom(const LevelParams& level);
    static LevelParams getDoorPointTo();
    static LevelParams getDoorTo();
    static void setDoorPointTo(const LevelParams& level);

    // Spawners and doors.

    static int getSpawnCount(const std::string& spawnID, int defaultValue);
    static int getSpawnCount(const std::string& spawnID, int defaultValue, const LevelParams& level);
    static void setSpawnCount(const std::string& spawnID, int value);
    static void setSpawnCount(const std::string& spawnID, int value, const LevelParams& level);
    static void increaseSpawnCount(const std::string& spawnID, int increaseValue);
    static void increaseSpawnCount(const std::string& spawnID, int increaseValue, const LevelParams& level);

    static int getSpawnEventCount(const std::string& spawnID, int defaultValue);
    static int getSpawnEventCount(const std::string& spawnID, int defaultValue, const LevelParams& level);
    static void setSpawnEventCount(const std::string& spawnID, int value);
    static void setSpawnEventCount(const std::string& spawnID, int value, const LevelParams& level);
    static void increaseSpawnEventCount(const std::string& spawnID, int increaseValue);
    static void increaseSpawnEventCount(const std::string& spawnID, int increaseValue, const LevelParams& level);

    /// Two doors of one level whose destinations differ only in type share a flag.
    static bool getDoorDisplayed(const LevelParams& levelFrom, const LevelParams& levelTo, bool defaultValue);
    static void setDoorDisplayed(const LevelParams& levelFrom, const LevelParams& levelTo, bool value);

    // Lifetime totals.

    static constexpr IntKey totalTimeChallengesStarted{"totalTimeChallengesStarted"};
    static constexpr Getter getTimeChallengesStarted{totalTimeChallengesStarted};
    static constexpr Setter setTimeChallengesStarted{totalTimeChallengesStarted};
    static constexpr Adder increaseTimeChallengesStarted{totalTimeChallengesStarted};

    static constexpr IntKey totalTimeChallengesFinished{"totalTimeChallengesFinished"};
    static constexpr Getter getTimeChallengesFinished{totalTimeChallengesFinished};
    static constexpr Setter setTimeChallengesFinished{totalTimeChallengesFinished};
    static constexpr Adder increaseTimeChallengesFinished{totalTimeChallengesFinished};

    static constexpr IntKey totalPointsTimeChallenge{"totalPointsTimeChallenge"};
    static constexpr Getter getTotalPointsTimeChallenge{totalPointsTimeChallenge};
    static constexpr Setter setTotalPointsTimeChallenge{totalPointsTimeChallenge};
    static constexpr Adder addTotalPointsTimeChallenge{totalPointsTimeChallenge};

    static constexpr IntKey totalPointsFreePlay{"totalPointsFreePlay"};
    static constexpr Getter getTotalPointsFreePlay{totalPointsFreePlay};
    static constexpr Setter setTotalPointsFreePlay{totalPointsFreePlay};
    static constexpr Adder addTotalPointsFreePlay{totalPointsFreePlay};

    // The upgrade prompt and the level start.

    static constexpr FlagKey timeToUpgradeShown{"wasTimeToUpgradeShown"};
    static constexpr Getter getTimeToUpgradeShown{timeToUpgradeShown};
    static constexpr Setter setTimeToUpgradeShown{timeToUpgradeShown};

    static constexpr FlagKey forcingCharacterUpgrade{"isForceingCatUpgrade"};
    static constexpr Getter getForceingCharacterUpgrade{forcingCharacterUpgrade};
    static constexpr Setter setForceingCharacterUpgrade{forcingCharacterUpgrade};

    static constexpr IntKey characterForceToBuyIndex{"characterForceToBuyIndex"};
    static constexpr Getter getCharacterForceToBuyIndex{characterForceToBuyIndex};
    static constexpr Setter setCharacterForceToBuyIndex{characterForceToBuyIndex};

    /// A level launch after the upgrade prompt is still to be reported.
    static constexpr FlagKey launchAfterUpgradePending{"collectLevelLaunchedAfterTimeToUpgrade"};
    static constexpr Getter getcollectLevelLaunchedAfterTimeToUpgrade{launchAfterUpgradePending};
    static constexpr Setter setCollectLevelLaunchedAfterTimeToUpgrade{launchAfterUpgradePending};

    /// The gold for the forced dog purchase has been granted.
    static constexpr FlagKey forceBuyGoldAdded{"dostolGeldaNaPsa"};
    static constexpr Getter getForceBuyGoldAdded{forceBuyGoldAdded};
    static constexpr Setter setForceBuyGoldAdded{forceBuyGoldAdded};

    /// A dog bought through the upgrade prompt has not been played yet.
    static constexpr FlagKey boughtNotPlayed{"boughtFirstNotPlayed"};
    static constexpr Getter getBoughtNotPlayed{boughtNotPlayed};
    static constexpr Setter setBoughtNotPlayed{boughtNotPlayed};

    /// The level being opened starts with its time challenge.
    static constexpr FlagKey timeChallengeActive{"timeChallengeActive"};
    static constexpr Getter getTimeChallengeActiv{timeChallengeActive};
    static constexpr Setter setTimeChallengeActive{timeChallengeActive};
};

}  // namespace qm
