#pragma once

#include <string>
#include <vector>

#include "gui/popups/popup_callback_manager.h"
#include "gui/popups/popup_info.h"
#include "gui/popups/record_data.h"
#include "platform/scene/component.h"
#include "world/interactions/interaction_controller.h"

namespace qm {

class AlphaTween;
class EveryplayReplayer;
class Joystick;
class JoyStickAlphaTween;
class LabelController;
class PanelAnimationInfo;
class PopupController;
class Sprite;

/// The parts of the HUD.
struct GUIElements {
    using Group = std::vector<Ref<PanelAnimationInfo>>;

    static void describe(Record<GUIElements>& record);

    Ref<JoyStickAlphaTween> joyStick;
    Group ControllsAnimations;  ///< the jump button first, then the swipe button
    Group ResourceAnimation;
    Group TimerAnimation;
    Group PointsAnimation;
    Group PauseAnimation;
    Ref<PanelAnimationInfo> InteractionAnimation;
    Ref<PanelAnimationInfo> DoorInteractionAnimation;
    Ref<Sprite> InteractionSprite;
    Ref<LabelController> labelController;
    Ref<PopupController> popupController;
    Ref<AlphaTween> loadingAnimationTween;  ///< fades the cover that hides the scene while it loads
};

/// The only way in which the game touches the screen inside a level: the HUD, its labels and its popups.
class GameGUIController : public Component {
public:
    static constexpr const char* INTERACTION_SPRITE_BASE_NAME = "ikona ";
    /// The cap id of the HUD's sounds.
    static constexpr const char* SOUND_CAP = "gameGUISounds";

    static void describe(Type<GameGUIController>& type);

    // The groups of the HUD. A shorter form of `showHud` leaves the other groups as they are.
    void showHud(bool controllsOn);
    void showHud(bool controllsOn, bool timmerOn);
    void showHud(bool controllsOn, bool timmerOn, bool interactionOn);
    void showHud(bool controllsOn, bool timmerOn, bool interactionOn, bool pausePointsResourcesOn);
    void hideHud() { showHud(false, false, false, false); }
    void showResources(bool resourcesOn);
    void setInteraction(InteractionController::InteractionType type);
    void showInteraction(bool interactionOn);
    /// The art of the offer of a spot of this kind, and of the door's, is read ahead while one that the dog may walk
    /// into is in the level: it comes up in play, where reading it would hold up the frame.
    void readInteractionArtAhead(InteractionController::InteractionType type) const;
    void readDoorButtonArtAhead() const;
    /// The interaction button gives way to it, and comes back when it goes.
    void showDoorInteractionButton(bool show);
    void hideMainLoading();
    Ref<Joystick> getJoystick() const;

    // For the tutorial: one control at a time, silently, and without being remembered.
    void showJoystick();
    void showJump();
    void showScratch();
    void showInteraction();

    // Labels.
    void updatePoints(int total, int added = 0);
    void showSinglePoints(int value, const std::string& objName, Color color = Color::white());
    /// Shows the multiplier, or the value when that is 0.
    void showPartialComboPoints(int value, const std::string& objName, int multiplier, Color color = Color::white());
    void showCompletedComboLabel(const std::string& name, Color color = {1, 0, 0});
    void updateTimer(const std::string& formattedTime, Color color);
    void updateGold(int total, int added);
    void updateGems(int total, int added);
    void setResources(int totalGold, int totalGems);
    void showCountDown(const std::string& text);
    void hideBigLabel();

    // Popups; see `PopupController`.
    void showDoorInteractionPopup(LevelParams levelToUnlock, LevelParams levelRequired, int starsRequired);
    void readDoorPopupArtAhead(LevelParams levelToUnlock) const;
    void hideDoorInteractionPopup();
    void setRecordData(const RecordData& record);
    void showRecord(bool show);
    void showPausePopup(bool show);
    void setInfoData(PopupInfo::infoPopupCloseType closeType, const std::string& text,
                     PopupInfo::infoPopupPictureType picture, int priority, bool titleOnly,
                     PopupCallbackManager::popupCallbackMethod callbackMethod, PopupArgs args);
    void showInfoPopup(bool show);
    bool showPopupInQueue();
    void showTip(bool isTimeChallenge, bool closeWithOk, const std::string& text, float autoFadeDuration,
                 PopupCallbackManager::popupCallbackMethod callbackMethod, PopupArgs args);
    void hideTip();
    void showSocialPopup(const std::string& text, bool showYesNoButtons, bool showOkButton, int reward,
                         bool rewardInGold);
    void hideSocialPopup();
    bool isSocialPopupVisible() const;
    void hideRewardPopup();
    void showUpgradeCharacterPopup();
    void hideCharacterPopup();

    Ref<EveryplayReplayer> replayer;  ///< optional

private:
    void onStart() override;
    LabelController& labels() const;
    PopupController& popups() const;

    GUIElements elements;
    InteractionController::InteractionType interactionType{};
    // What was asked for last.
    bool turnControllsOn = false;
    bool turnTimerOn = false;
    bool interactionOn = false;
    bool PauesOn = false;
    bool PointsOn = false;
    bool turnResourcesOn = false;
};

}  // namespace qm
