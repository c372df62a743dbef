#pragma once

#include <deque>
#include <optional>

#include "gui/popups/popup_info_priority.h"
#include "gui/popups/record_data.h"
#include "platform/scene/component.h"

namespace qm {

class EveryplayReplayer;
class GuiBindings;
class PausePopup;
class RecordPopup;
class SocialPopupController;
class TimeToUpgradeCharacter;
class TipPopup;
class UnlockLevelPopup;

/// Opens and closes the popups of a level, and shows its info popups one at a time, the most urgent first.
class PopupController : public Component {
public:
    /// Real seconds between two info popups.
    static constexpr float SHOW_INFO_POPUP_TIME = 0.5f;

    static void describe(Type<PopupController>& type);

    /// Queues an info popup. The first one queued stays first, however urgent the later ones are.
    void setInfoData(PopupInfo::infoPopupCloseType closeType, const std::string& text,
                     PopupInfo::infoPopupPictureType picture, int priority, bool titleOnly,
                     PopupCallbackManager::popupCallbackMethod callbackMethod, PopupArgs args);
    /// Whether an info popup is about to come: false when none is queued, or one is on screen.
    bool showPopupInQueue();
    /// Shows the waiting popup at once, or only hides the view.
    void showInfoPopup(bool show);
    // The answers. Each resumes the level, and does nothing for a popup that has been answered.
    void infoPopupYesPressed();
    void infoPopupNoPressed();
    void showPopupBackground(bool show);

    void showPause(bool show, bool everyPlayOn);
    void setRecordData(const RecordData& record);
    void showRecord(bool show, Ref<EveryplayReplayer> replayer);
    void hideRewardPopup();
    void showTip(bool isTimeChallenge, bool closeWithOk, const std::string& text, float autoFadeDuration,
                 PopupCallbackManager::popupCallbackMethod callbackMethod, PopupArgs args);
    void hideTipPopup();
    void showUnlockLevelPopup(LevelParams levelToUnlock, LevelParams levelRequired, int starsRequired);
    void readUnlockLevelArtAhead(const LevelParams& levelToUnlock) const;
    /// Tips come up in play in any level, from spots, quests and the tutorial.
    void readTipArtAhead() const;
    void hideUnlockLevelPopup();
    void showSocialPopup(const std::string& text, bool showYesNoButtons, bool showOkButton, int reward,
                         bool rewardInGold);
    void hideSocialPopup();
    bool isSocialPopupVisible() const { return socialPopUpIsVisible; }
    void showUpgradeCharacterPopup();
    void hideCharacterPopup();

private:
    Routine displayNextPopup();
    void takeNextPopup();
    /// Clears the screen for another popup. An info popup that this hides counts as answered, or the queue would stall.
    void dismissInfoAndTip();
    // The buttons of the locked-door popup.
    void buyLevelPressed();
    void requiredLevelPressed();

    Ref<RecordPopup> recordPopup;
    Ref<PausePopup> pausePopup;
    Ref<PopupInfo> infoPopup;
    Ref<TipPopup> tipPopup;
    Ref<SocialPopupController> socialPopup;
    Ref<UnlockLevelPopup> unlockLevelPopup;
    Ref<TimeToUpgradeCharacter> timeToUpgrade;
    Ref<PanelAnimationInfo> PopupBackground;
    Ref<GuiBindings> guiBindings;

    std::deque<PopupInfoPriority> infoPopupsPriorityList;
    std::optional<PopupInfoPriority> currentInfoPopup;  // off the queue, and next to be shown
    RoutineId pendingDisplay{};
    bool infoPopUpIsVisible = false;
    bool socialPopUpIsVisible = false;
};

}  // namespace qm
