#pragma once

#include <vector>

#include "gui/popups/popup_info.h"
#include "platform/scene/component.h"
#include "state/level_params.h"

namespace qm {

class Label;
class PanelAnimationInfo;
class Sprite;

/// Tells the player which level's challenge opens a locked level, and what it costs to skip that. Its buttons belong to
/// the screen that shows it.
class UnlockLevelPopup : public Component {
public:
    static void describe(Type<UnlockLevelPopup>& type);

    void showLockedDoorPopup(LevelParams levelToUnlock, LevelParams levelRequired, int starsRequired);
    void hideLockedDoorPopup();
    void setLevelIcon(PrefsKeys::LevelType level, int levelNumber, int levelPart);
    void showLevelRender(const LevelParams& level);
    /// Has what it would show for that level read ahead: it comes up at once when the dog walks into a locked door,
    /// and reading its art then would stall that frame.
    void readArtAhead(const LevelParams& level) const;

    // What it showed last, for its buttons.
    LevelParams levelToUnlcok;
    LevelParams levelRequired;
    int gemsToUnlock = 0;

private:
    void onCreate() override;

    Ref<PanelAnimationInfo> panelAnimation;
    Ref<Label> levelToUnlockName;
    Ref<Label> levelToUnlockCost;
    std::vector<PopupInfo::PopupPictures> pictures;

    // The required level. Each of these is optional.
    Ref<Sprite> levelIconHouse;
    Ref<Sprite> levelIconGarden;
    Ref<Sprite> levelIconFloor1;
    Ref<Sprite> levelIconFloor2;
    Ref<Label> levelNumber;
};

}  // namespace qm
