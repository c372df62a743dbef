#pragma once

#include "economy/wallet/reward_data.h"
#include "platform/physics/layer_mask.h"
#include "platform/scene/component.h"
#include "state/prefs_keys_main.h"

namespace qm {

class GameflowController;
class GameGUIController;

/// The wallet of a level's scene. It shows every change on the HUD and stores it at once.
class GameplayResources : public Component {
public:
    using Source = PrefsKeysMain::ResourcesSource;

    static void describe(Type<GameplayResources>& type);
    /// Empty outside levels.
    static Ref<GameplayResources> Instance();

    void LoadFromPrefs();
    /// Stores the chosen balances, none below 0.
    void saveResources(bool saveGold, bool saveGems);

    int Gold() const { return gold; }
    int Gems() const { return gems; }
    // These two store nothing.
    void setGold(int value) { gold = value; }
    void setGems(int value) { gems = value; }

    // A negative amount is a payment.
    void addGold(int goldToAdd, bool playSound, Source source);
    void addGems(int gemsToAdd, bool playSound, Source source);
    void addGold(int goldToAdd, Source source) { addGold(goldToAdd, false, source); }
    void addGems(int gemsToAdd, Source source) { addGems(gemsToAdd, true, source); }
    /// For a change that the caller stores.
    void addResourcesWithoutPrefs(int addedGold, int addedGems);

    /// A `comboReward` is capped, more generously the first time. A level or an item is only ever given once.
    void addReward(const RewardData& reward, Source source, bool comboReward, bool rewardFirstTime);

    LayerMask playerLayer;  ///< who may collect pickups

private:
    void onCreate() override;
    void onStart() override;

    void payMoney(const RewardData& reward, Source source, bool comboReward, bool rewardFirstTime);
    void unlockStuff(const RewardData& reward);
    void unlockLevel(const LevelParams& level);
    bool canShowPopups() const;

    Ref<GameGUIController> guiController;
    Ref<GameflowController> gfController;  // absent online
    std::string newLevelText;
    std::string newStuffText;
    int gold = 0;
    int gems = 0;
};

}  // namespace qm
