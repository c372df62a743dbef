#pragma once

#include <string>

#include "economy/achievements_controller.h"
#include "economy/wallet/reward_data.h"
#include "platform/widgets/names.h"
#include "world/interactions/interaction_controller.h"

namespace qm {

class Sequence;
class SwapShaderController;

/// A spot where the dog can do something special. Its trigger offers it; starting it plays its cut-scene, whose events
/// end it; and the end pays, and remembers that it was done.
class Interaction : public Component {
public:
    static void describe(Type<Interaction>& type);

    /// Asks to become the scene's active spot.
    void activateInteraction();
    // The spot's own share of starting and ending; the controller calls them.
    void startInteraction();
    void endInteraction();
    void saveFinishedToPrefs();
    /// Highlights the spot if the dog may do it.
    void onLevelSet();

    // What a cut-scene may pay bit by bit this time; random amounts are drawn anew.
    int getPartialGold() const;
    int getPartialGems() const;

    InteractionController::InteractionType type = InteractionController::InteractionType::start;
    bool startAutomatically = false;
    bool changesStateToCinematic = true;
    bool freezePlayersRigidbody = true;

    TextKey startingText;
    TextKey completedText;
    Color startingTextColor{1, 0, 0};
    Color completedTextColor{1, 0, 0};
    bool tipInsteadOfStartingText = false;
    bool tipInsteadOfCompletedText = false;

    int partialPoints = 100;
    int pointsForCompletion = 0;
    Ref<Object> playerHandle;       ///< carries the dog during the cut-scene
    Ref<Object> objectToDisappear;  ///< destroyed at the end

    /// Not finished before this visit. It stays set until the scene is left, however often the spot runs.
    bool isFirstTime = true;
    int completedCount = 0;
    float fractionCompleted = 0;

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void validate() const override;

    bool isThePlayer(const Collider& other) const;
    void loadFromPrefs();
    void placeCamera(const InteractionController& controller);
    void placePlayer(const InteractionController& controller);
    void payAndRemember();
    const RewardData& reward() const { return isFirstTime ? rewardFirstTime : rewardNextTime; }
    int partialAmount(int least, int most) const;

    RewardData rewardFirstTime;
    RewardData rewardNextTime;
    bool givePartialResourcesFirstTime = false;
    bool givePartialResourcesNextTime = false;
    bool triggerAchievement = false;
    AchievementsController::AchievementId achievementId{};

    bool saveToPrefs = true;
    bool savePrefsOnStart = false;
    std::string prefsID;  // the name of its kind when not authored
    bool isLevelExlusive = false;

    Ref<Sequence> sequence;  // the first on the object or below it when not authored
    bool cinematicFirstTime = false;
    bool cinematicNextTime = false;
    Ref<Object> cameraHandle;
    bool positionCinematicCamera = true;  // it starts from the player's view
    bool positionCameraHandle = true;     // the handle goes to the camera, not the camera to the handle
    bool positionPlayerHandle = true;     // the handle goes to the dog, not the dog to the handle
    bool positionAroundPlayer = false;    // the whole spot goes to the dog
    bool usePlayersInteractionHandleIfPositioning = true;

    bool sendMessageOnStart = false;
    Ref<Object> objectToCallOnStart;
    std::string methodName;
    bool ignoreCollision = false;

    Ref<SwapShaderController> swapShaderController;  // the one on the object when not authored
    bool revertShaderOnStart = true;
    bool revertShaderOnEnd = false;
};

}  // namespace qm
