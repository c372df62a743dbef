#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "promotion/social/social_controller_interface.h"

namespace qm {

class AuthenticatationPopupController;
class ForceUpdateController;
class Label;
class PanelAnimationInfo;
class RewardPopup;
class SocialPopupController;

/// The hub that the start-up chain reaches. It starts the services that live beside the game, and leads to single
/// player, multiplayer and the settings.
class MainMenuController : public Component, public SocialControllerInterface {
public:
    static constexpr float BUTTON_DISTANCE_X = 110;

    static void describe(Type<MainMenuController>& type);

    void goToCatCustomization();
    /// Unless the game must be updated first, or the tutorial is still on offer.
    void OpenMultiplayerScene();
    void yesTutorialBeforeMultiplayerPressed();
    void noTutorialBeforeMultiplayerPressed();
    void goToSettings();

    void showRateUs(bool show);
    void rateUsYesPressed();
    void rateUsNoPressed() { showRateUs(false); }

    void achievementsButtonPressed();
    void shareFacebook();
    void shareTwitter();
    /// The "more games" button.
    void buyFullTouch();
    void showFBReward(bool rewardIngGold, int rewardValue);
    void openEveryplay() {}

    void authorizationFailed() override;
    void postSuccess() override;
    void postCanceled() override;
    void postFailed() override { authorizationFailed(); }

private:
    void onCreate() override;
    void onStart() override;

    /// Spreads the main buttons evenly about their parent's origin.
    void sortButtons();
    void tryToShowRater();
    void detachAccountPopup();

    std::vector<Ref<PanelAnimationInfo>> mainButtons;
    // These join the main buttons when their switch is on.
    Ref<PanelAnimationInfo> achievementsButton;
    Ref<PanelAnimationInfo> everyplayButton;
    Ref<PanelAnimationInfo> signInButton;
    Ref<PanelAnimationInfo> leaderBoards;
    // The play buttons without multiplayer, and with it.
    Ref<Object> singlePlayerObject;
    Ref<Object> multiplayerObject;
    Ref<Label> freeVersion;

    Ref<PanelAnimationInfo> tutorialBeforeMultiplayerPopup;
    Ref<PanelAnimationInfo> rateOurGamePanelAnimation;
    // A menu can do without these.
    Ref<RewardPopup> rewardPopup;
    Ref<SocialPopupController> socialPopup;
    Ref<ForceUpdateController> updateController;
    Ref<AuthenticatationPopupController> authPopup;

    bool showTutorialBeforeMultiplayerPopup = false;
};

}  // namespace qm
