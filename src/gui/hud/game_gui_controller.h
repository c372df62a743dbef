#pragma once

#include <string>

#include "gui/popups/popup_callback_manager.h"
#include "gui/popups/popup_info.h"
#include "gui/popups/record_data.h"
#include "platform/scene/component.h"
#include "world/interactions/interaction_controller.h"

namespace qm {

class EveryplayReplayer;

/// The only way in which the game touches the screen inside a level: the HUD, its labels and its popups.
class GameGUIController : public Component {
public:
    // TODO(gui): only what the level calls is declared, and does nothing yet.
    void showHud(bool controllsOn) {}
    void showHud(bool controllsOn, bool timmerOn) {}
    void showHud(bool controllsOn, bool timmerOn, bool interactionOn) {}
    void showHud(bool controllsOn, bool timmerOn, bool interactionOn, bool pausePointsResourcesOn) {}
    void hideHud() {}
    void showResources(bool resourcesOn) {}
    void showJoystick() {}
    void showJump() {}
    void showScratch() {}
    void setInteraction(InteractionController::InteractionType type) {}
    void showInteraction(bool interactionOn) {}
    void showInteraction() {}
    void showDoorInteractionButton(bool show) {}
    void hideMainLoading() {}

    void updatePoints(int total) {}
    void showSinglePoints(int value, const std::string& objName, Color color = Color::white()) {}
    void showPartialComboPoints(int value, const std::string& objName, int multiplier, Color color = Color::white()) {}
    void showCompletedComboLabel(const std::string& name, Color color = {1, 0, 0}) {}
    void updateTimer(const std::string& formattedTime, Color color) {}
    void updateGold(int total, int added) {}
    void updateGems(int total, int added) {}
    void setResources(int totalGold, int totalGems) {}
    void showCountDown(const std::string& text) {}
    void hideBigLabel() {}

    void showDoorInteractionPopup(LevelParams levelToUnlock, LevelParams levelRequired, int starsRequired) {}
    void hideDoorInteractionPopup() {}
    void setRecordData(const RecordData& record) {}
    void showRecord(bool show) {}
    void showPausePopup(bool show) {}
    void setInfoData(PopupInfo::infoPopupCloseType closeType, const std::string& text,
                     PopupInfo::infoPopupPictureType picture, int priority, bool titleOnly,
                     PopupCallbackManager::popupCallbackMethod callbackMethod, PopupArgs args) {}
    void showInfoPopup(bool show) {}
    bool showPopupInQueue() { return false; }
    void showTip(bool isTimeChallenge, bool closeWithOk, const std::string& text, float autoFadeDuration,
                 PopupCallbackManager::popupCallbackMethod callbackMethod, PopupArgs args) {}
    void hideTip() {}
    void showSocialPopup(const std::string& text, bool showYesNoButtons, bool showOkButton, int reward,
                         bool rewardInGold) {}
    void hideSocialPopup() {}
    bool isSocialPopupVisible() const { return false; }
    void hideRewardPopup() {}
    void showUpgradeCharacterPopup() {}
    void hideCharacterPopup() {}

    Ref<EveryplayReplayer> replayer;
};

}  // namespace qm
