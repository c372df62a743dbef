/*
 * Declares one compile-time key for each stored value, next to the objects that act on it: Getter,
 * Setter and Adder wrap a key and are called like functions. Where a write needs more than that, a
 * static method takes the place of the object: it tells `changing` first, stops a balance at 0, or
 * also adds to the entry of a source or category. The class holds no copies of the values; the one
 * thing it shares besides the store is `changing`. Wallet and lifetime totals are separate
 * entries, so a caller that changes one has to update the other itself.
 */
#pragma once

#include "state/change_notice.h"
#include "state/stored_key.h"

namespace qm {

/// The keys of the player's global values: versions, statistics, settings, the wallet and the rating prompt. Key texts
/// and the names of the enumerations' values are the stored format: their spelling must stay.
class PrefsKeysMain {
public:
    /// Where gold and gems came from.
    enum class ResourcesSource { None, TimeChallege, Combo, Interaction, Collected, SocialReward, Bonus, Multiplayer };
    /// What gold and gems were spent on.
    enum class PurchaseCategory { None, Level, Character, Collar, Hat, Glasses, Shoes };

    /// Heard before the first-launch flag, a version, the adverts switch or a quality is stored through its setter.
    /// The cloud save listens.
    static inline ChangeNotice changing;

    // Launches and versions. The setters that are functions tell `changing` first.

    /// No level has been started yet.
    static constexpr FlagKey isFirstLaunch{"pierwsze_uruchomienie", true};
    // An object, not a method, but called like one; the getter of currentVersion is also called
    // with an argument, which then serves as the default.
    static constexpr Getter getFirstLaunch{isFirstLaunch};
    // Writing through isFirstLaunch.set instead would store the flag without telling `changing`.
    // The same holds for the other setters declared as functions that announce their value.
    static void setFirstLaunch(bool isFirst);

    /// The version of the previous run; 0 during the first.
    static constexpr IntKey lastVersion{"poprzedniaWersjaApki"};
    static constexpr Getter getLastVersion{lastVersion};
    static void setLastVersion(int val);

    // PrefsKeysBackend appends this number to its content pack keys, so a new version starts with
    // no pack entries of its own.
    static constexpr IntKey currentVersion{"aktualnaWersja"};
    static constexpr Getter getCurrentVersion{currentVersion};
    // Replaces the only record of the version that ran before, so that value has to be passed to
    // setLastVersion first.
    static void setCurrentVersion(int val);

    /// The version first installed; -1 when unknown.
    static constexpr IntKey firstVersion{"pierwszaWersja"};
    static constexpr Getter getFirstVersion{firstVersion};
    static void setFirstVersion(int val);

    /// Whole seconds of local time since the start of year 1.
    static constexpr StringKey currentLaunchTime{"teroz"};
    static constexpr Getter getCurrentLaunchTime{currentLaunchTime};
    // Takes the time from the clock itself and overwrites the earlier launch, so a caller that
    // wants to keep that one must read it first and hand it to saveLastLaunchTime.
    static void saveCurrentLaunchTime();

    // Written only with what the caller passes; saving the current launch time does not update it.
    static constexpr StringKey lastLaunchTime{"lastLaunchTime"};
    static constexpr Getter getLastLaunchTime{lastLaunchTime};
    static constexpr Setter saveLastLaunchTime{lastLaunchTime};

    // Lifetime statistics.

    static constexpr IntKey launchCnt{"launch_cnt"};
    static constexpr Getter getLaunchCnt{launchCnt};
    static constexpr Setter setLaunchCnt{launchCnt};
    // Adds to the stored count, while the setter above replaces it. The other statistics with an
    // Adder work the same way.
    static constexpr Adder addLaunchCnt{launchCnt};

    static constexpr FloatKey totalTimePlayed{"totalTimePlayed"};
    static constexpr Getter getTotalTimePlayed{totalTimePlayed};
    static constexpr Setter setTotalTimePlayed{totalTimePlayed};
    static constexpr Adder addTotalTimePlayed{totalTimePlayed};

    // The stored text is "totalTimeAppActive", shorter than the field's name; a search for the
    // field's name will not find the entry.
    static constexpr FloatKey totalTimeApplicationActive{"totalTimeAppActive"};
    static constexpr Getter getTotalTimeAppActive{totalTimeApplicationActive};
    // A second name for the getter above: both read the same entry.
    static constexpr Getter getTotalTimeAppActived{totalTimeApplicationActive};
    static constexpr Setter setTotalTimeAppActive{totalTimeApplicationActive};
    static constexpr Adder addTotalTimeAppActive{totalTimeApplicationActive};

    static constexpr IntKey totalLevelsLoaded{"totalLevelsLoaded"};
    static constexpr Getter getLevelsLoaded{totalLevelsLoaded};
    static constexpr Setter setLevelsLoaded{totalLevelsLoaded};
    static constexpr Adder addLevelsLoaded{totalLevelsLoaded};

    // The double s in the stored text is part of the format. With another spelling the count saved
    // so far would not be found and counting would start over.
    static constexpr IntKey totalScenesLoaded{"totalScenessLoaded"};
    static constexpr Getter getScenesLoaded{totalScenesLoaded};
    static constexpr Setter setScenesLoaded{totalScenesLoaded};
    static constexpr Adder addScenesLoaded{totalScenesLoaded};

    static constexpr IntKey totalApplicationActivations{"totalAppActivated"};
    static constexpr Getter getTotalAppActiveCnt{totalApplicationActivations};
    static constexpr Setter setTotalAppActiveCnt{totalApplicationActivations};
    static constexpr Adder addTotalAppActiveCnt{totalApplicationActivations};

    /// The index of the last play-time milestone reached.
    static constexpr IntKey lastMilestoneAchieved{"lastMilestone", -1};
    // Gives -1 before the first milestone, which keeps index 0 free for the first one reached.
    static constexpr Getter getTimeMilestone{lastMilestoneAchieved};
    static constexpr Setter setTimeMilestone{lastMilestoneAchieved};

    static constexpr IntKey successFBShares{"successFBShares"};
    static constexpr Getter getSuccessFBShares{successFBShares};
    static constexpr Setter setSuccessFBShares{successFBShares};
    static constexpr Adder addSuccessFBShares{successFBShares};

    // Counted apart from successFBShares: adding to one leaves the other as it is, so a rewarded
    // share has to be added to both if it should count in both. The Twitter pair works alike.
    static constexpr IntKey rewardedFBShares{"rewardedFBShares"};
    static constexpr Getter getRewardedFBShares{rewardedFBShares};
    static constexpr Setter setRewardedFBShares{rewardedFBShares};
    static constexpr Adder addRewardedFBShares{rewardedFBShares};

    static constexpr IntKey successTwitterShares{"successTwitterShares"};
    static constexpr Getter getSuccessTwitterShares{successTwitterShares};
    static constexpr Setter setSuccessTwitterShares{successTwitterShares};
    static constexpr Adder addSuccessTwitterShares{successTwitterShares};

    static constexpr IntKey rewardedTwitterShares{"rewardedTwitterShares"};
    static constexpr Getter getRewardedTwitterShares{rewardedTwitterShares};
    static constexpr Setter setRewardedTwitterShares{rewardedTwitterShares};
    static constexpr Adder addRewardedTwitterShares{rewardedTwitterShares};

    // The wallet. Only the setters stop at 0: whoever spends has checked the balance.

    static constexpr IntKey gold{"peeleny"};
    static constexpr Getter getGold{gold};
    // Passes negative amounts on, which is how gold can be spent. With a balance of 30, adding -50
    // would leave -20.
    static constexpr Adder addGold{gold};
    // Setting -5 stores 0.
    static void setGold(int val) { gold.set(std::max(val, 0)); }
    // For amounts that must not lower the balance: -20 is turned into 0 and the balance stays,
    // while 20 is added in full.
    static void addGoldPositive(int value) { gold.add(std::max(value, 0)); }

    static constexpr IntKey gems{"klejnotys"};
    static constexpr Getter getGems{gems};
    // Follows the same rules as addGold: a negative amount lowers the balance and is not stopped
    // at 0.
    static constexpr Adder addGems{gems};
    static void setGems(int val) { gems.set(std::max(val, 0)); }
    static void addGemsPositive(int value) { gems.add(std::max(value, 0)); }

    // Lifetime totals of gold and gems. An add also counts towards its source or category, unless that is None.

    static constexpr IntKey totalGoldCollected{"totalGoldCollected"};
    static constexpr Getter getTotalGoldCollected{totalGoldCollected};
    // Replaces the overall total only; the entries of the single sources keep their values.
    static constexpr Setter setTotalGoldCollected{totalGoldCollected};
    // Counts what was earned but does not touch the wallet, so the caller also has to call addGold
    // or addGoldPositive.
    static void addTotalGoldCollected(int val, ResourcesSource source);
    // Reads one source's share. None has no share from the adds, since they skip it, so asking for
    // None finds only what setTotalGoldCollectedDetailed has stored for it.
    static int getTotalGoldCollectedDetailed(ResourcesSource source);
    static void setTotalGoldCollectedDetailed(int val, ResourcesSource source);

    static constexpr IntKey totalGemsCollected{"totalGemsCollected"};
    static constexpr Getter getTotalGemsCollected{totalGemsCollected};
    static constexpr Setter setTotalGemsCollected{totalGemsCollected};
    // Combo, for example, adds to "totalGemsCollected" and to "totalGemsCollectedCombo".
    static void addTotalGemsCollected(int val, ResourcesSource source);
    static int getTotalGemsCollectedDetailed(ResourcesSource source);
    static void setTotalGemsCollectedDetailed(int val, ResourcesSource source);

    static constexpr IntKey totalGoldSpent{"totalGoldSpent"};
    static constexpr Getter getTotalGoldSpent{totalGoldSpent};
    static constexpr Setter setTotalGoldSpent{totalGoldSpent};
    // Takes the amount as a positive number, unlike the wallet, where spending is a negative add:
    // buying a hat for 50 means addGold(-50) and addTotalGoldSpent(50, Hat).
    static void addTotalGoldSpent(int val, PurchaseCategory category);
    static int getTotalGoldSpentDetailed(PurchaseCategory category);
    static void setTotalGoldSpentDetailed(int val, PurchaseCategory category);

    static constexpr IntKey totalGemsSpent{"totalGemsSpent"};
    static constexpr Getter getTotalGemsSpent{totalGemsSpent};
    static constexpr Setter setTotalGemsSpent{totalGemsSpent};
    // Divided by purchase category, where the collected totals are divided by source.
    static void addTotalGemsSpent(int val, PurchaseCategory category);
    static int getTotalGemsSpentDetailed(PurchaseCategory category);
    static void setTotalGemsSpentDetailed(int val, PurchaseCategory category);

    /// Obtained outside play.
    static constexpr IntKey totalGoldBought{"totalGoldBought"};
    static constexpr Getter getTotalGoldBought{totalGoldBought};
    static constexpr Setter setTotalGoldBought{totalGoldBought};
    static constexpr Adder addTotalGoldBought{totalGoldBought};

    // A total of its own, without details: adding here changes neither totalGemsCollected nor the
    // balance.
    static constexpr IntKey totalGemsBought{"totalGemsBought"};
    static constexpr Getter getTotalGemsBought{totalGemsBought};
    static constexpr Setter setTotalGemsBought{totalGemsBought};
    static constexpr Adder addTotalGemsBought{totalGemsBought};

    // Settings.

    static constexpr FlagKey adsEnabled{"riklejmWlaczone"};
    static constexpr Getter getAdsEnabled{adsEnabled};
    // Tells `changing` 1 or 0 before the flag is stored.
    static void setAdsEnabled(bool isEnabled);

    /// The quality chosen for this device on the first run.
    static constexpr IntKey defaultQuality{"defaultQuality"};
    static constexpr Getter getDefaultQuality{defaultQuality};
    static void setDefaultQuality(int val);

    // Kept apart from defaultQuality, so storing a new quality does not lose the one chosen for
    // the device.
    static constexpr IntKey quality{"quality"};
    static constexpr Getter getQuality{quality};
    static void setQuality(int val);

    // This and the settings below it are stored directly, without a word to `changing`.
    static constexpr FlagKey soundOn{"dzwiekiGrajo"};
    static constexpr Getter getSoundOn{soundOn};
    static constexpr Setter setSoundOn{soundOn};

    static constexpr FlagKey musicOn{"MuzykaGra"};
    static constexpr Getter getMusicOn{musicOn};
    static constexpr Setter setMusicOn{musicOn};

    // Independent of soundOn: a volume of 0 does not clear the flag, and clearing the flag keeps
    // the volume for later.
    static constexpr FloatKey soundVolume{"soundVolume"};
    static constexpr Getter getSoundVolume{soundVolume};
    static constexpr Setter setSoundVolume{soundVolume};

    static constexpr FloatKey musicVolume{"musicVolume"};
    static constexpr Getter getMusicVolume{musicVolume};
    static constexpr Setter setMusicVolume{musicVolume};

    /// From 0 to 1; the camera turns at its authored speed in the middle.
    static constexpr FloatKey cameraSensitivity{"cameraSensitivity", 0.5f};
    // Gives 0.5 until a value is stored, so the camera starts at its authored speed.
    static constexpr Getter getCameraSensitivity{cameraSensitivity};
    static constexpr Setter setCameraSensitivity{cameraSensitivity};

    static constexpr FlagKey replaysOn{"replaysOn"};
    static constexpr Getter getReplaysOn{replaysOn};
    static constexpr Setter setReplaysOn{replaysOn};

    static constexpr FlagKey faceCamOn{"faceCamOn"};
    static constexpr Getter getFaceCamOn{faceCamOn};
    static constexpr Setter setFaceCamOn{faceCamOn};

    static constexpr FlagKey unlockAllLevels{"szystkoDostepne"};
    static constexpr Getter getUnlockAllLevels{unlockAllLevels};
    static constexpr Setter setUnlockAllLevels{unlockAllLevels};

    static constexpr FlagKey notificationAsked{"notificationAsked"};
    static constexpr Getter getNotificationAsked{notificationAsked};
    static constexpr Setter setNotificationAsked{notificationAsked};

    // The rating prompt: how often it was shown, and how far the player had come the last time.

    static constexpr IntKey raterAskedCount{"raterAskedCount"};
    static constexpr Getter getRaterAskedCount{raterAskedCount};
    static constexpr Setter setRaterAskedCount{raterAskedCount};
    // An Adder like the others despite its name: it raises the count by the amount it is given.
    static constexpr Adder increaseRaterAskedCount{raterAskedCount};

    // One entry under three names: the field speaks of levels, the accessors of scenes, and the
    // stored text is "raterAskedOnLevelCount".
    static constexpr IntKey raterAskedLastTimeLevelsCount{"raterAskedOnLevelCount"};
    static constexpr Getter getRaterWasAskedAtSceneCount{raterAskedLastTimeLevelsCount};
    static constexpr Setter setRaterWasAskedAtSceneCount{raterAskedLastTimeLevelsCount};

    // A snapshot taken when the prompt is shown, not a running count. Comparing it with the
    // present number of rounds tells how many were won since: 12 now and 9 here make 3.
    static constexpr IntKey raterAskedLastMultiRoundsWon{"raterLastWon"};
    static constexpr Getter getRaterAskedLastMultiRoundsWon{raterAskedLastMultiRoundsWon};
    static constexpr Setter setRaterAskedLastMultiRoundsWon{raterAskedLastMultiRoundsWon};

    static constexpr IntKey raterAskedLastMultiRoundsPlayed{"raterLastPlayed"};
    static constexpr Getter getRaterAskedLastMultiRoundsPlayed{raterAskedLastMultiRoundsPlayed};
    static constexpr Setter setRaterAskedLastMultiRoundsPlayed{raterAskedLastMultiRoundsPlayed};

    // Separate from raterAskedCount, so showing the prompt again does not change it.
    static constexpr FlagKey raterClicked{"raterClicked"};
    static constexpr Getter getRaterYesWasClicked{raterClicked};
    static constexpr Setter setRaterYesWasClicked{raterClicked};
};

}  // namespace qm
