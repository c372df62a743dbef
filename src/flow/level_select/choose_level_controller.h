#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "state/level_params.h"

namespace qm {

class Label;
class PanelAnimationInfo;
class ScaleTween;
class Sprite;
class TextureView;
class UnlockLevelPopup;

/// The level selection: a page of day levels and, once the first of them is open, a page of night levels.
class ChooseLevelController : public Component {
public:
    static void describe(Type<ChooseLevelController>& type);

    /// Enters an open level, and tells how a locked one is opened.
    void chooseLevel(LevelParams level);
    void startSelectedLevel(LevelParams level);
    /// The street is open to everybody.
    void startStreetLevel();
    void backToCatCustomization();

    // The buttons of the locked-level popup.

    /// With too few gems, nothing happens.
    void buyCurrentLevel(int gemCost, LevelParams levelToUnlock);
    /// Starts the challenge of that level or, when it is locked too, of the nearest open one that leads to it.
    void getTimeChallengeForThisLevel(LevelParams levelRequired);
    void findTimeChallengeForThisLevel(LevelParams levelRequired, int maxRecursions);
    void closeUnlockLevelPopup();
    void closeLevelInfo();

    void switchMode();
    /// Shows or hides the present page.
    void animateLevelButtons(bool show);

private:
    void onStart() override;

    void introduceNightMode();
    void setPulse(bool on);
    void leavePopup();

    Ref<PanelAnimationInfo> backgroundAnimation;  // dims the screen behind a popup
    Ref<TextureView> backgroundTexture;
    Color nightColorTint;
    std::vector<Ref<PanelAnimationInfo>> DayLevelsAnimation;
    std::vector<Ref<PanelAnimationInfo>> NightLevelsAnimation;
    Ref<PanelAnimationInfo> backButtonAnimation;
    Ref<UnlockLevelPopup> unlockLevelPopup;
    Ref<Label> gemBalance;                 // optional
    Ref<TextureView> currentLevelTexture;  // of the info panel, where there is one

    // The day and night switch.
    Ref<PanelAnimationInfo> gameModeAnimation;
    Ref<Sprite> dayModeIcon;
    Ref<Sprite> nightModeIcon;
    Ref<PanelAnimationInfo> switchModeTip;
    Ref<ScaleTween> switchModeButtonPulse;

    bool dayMode = true;
    bool switchModePressed = true;            // false while the tip is due
    bool startedFirstNightModeLevel = false;  // the player has found the night levels
};

}  // namespace qm
