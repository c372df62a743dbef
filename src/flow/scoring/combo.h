#pragma once

#include <string>
#include <vector>

#include "economy/achievements_controller.h"
#include "economy/wallet/reward_data.h"
#include "flow/reset_object_interface.h"
#include "platform/scene/component.h"

namespace qm {

class SwapShaderController;
class TipInvoke;

/// An object to tell when a combo completes.
struct ComboReceiverData {
    static void describe(Record<ComboReceiverData>& record);

    Ref<Object> receiver;
    std::string method;
};

/// A group of props, its children and grandchildren, that pays more when they are hit in a fast chain: each hit gives
/// the sum of the chain so far, and enough hits complete the combo for a reward.
class Combo : public Component, public ResetObjectInterface {
public:
    static void describe(Type<Combo>& type);

    /// `points` are already multiplied.
    void objectHit(int points, const std::string& objectName, Color objectColor = Color::white());
    void completeCombo();
    /// Ends the chain.
    void ResetCombo();
    void reset() override;

    /// It has never been completed, in any visit.
    bool isFirstReward() const;
    /// In this visit.
    bool completed() const { return hasBeenCompleted; }
    const std::string& id() const { return comboID; }

    int requiredItems = 0;

private:
    void onCreate() override;
    void onStart() override;
    void validate() const override;

    void onLevelSet();
    void addPartialPoints(int points, const std::string& objectName, Color objectColor);
    void rewardPlayer();
    void saveFinished();
    void notifyReceivers();

    std::string comboID;
    bool levelUniqueID = false;  // each level that uses this scene remembers it separately
    std::string comboName;
    std::string partialName;  // by default the name of the prop that was hit
    Color partialColor;
    Color completedColor;
    bool playPartialSound = true;

    int itemsToStartCounting = 1;
    float maxTimeBetweenHits = 0.25f;
    bool stopIfCompleted = true;

    int pointsReward = 100;
    RewardData rewardFirstTime;
    RewardData rewardNextTime;
    bool triggerAchievement = false;
    AchievementsController::AchievementId achievementId{};

    Ref<Object> customReceiver;
    std::string methodName;
    std::vector<ComboReceiverData> additionalReceiverData;
    Ref<TipInvoke> tipForThisCombo;
    Ref<SwapShaderController> swapShaderController;  // the highlight

    bool hasBeenCompleted = false;
    int currentItems = 0;
    int pointsCollected = 0;       // the sum of the chain's hits
    int totalPointsCollected = 0;  // what the chain has given
    double lastHitTime = 0;
};

}  // namespace qm
