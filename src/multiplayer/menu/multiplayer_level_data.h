#pragma once

#include "platform/scene/component.h"
#include "state/level_params.h"

namespace qm {

class Label;
class PanelAnimationInfo;
class Sprite;

/// One level in the selector of a new room.
class MultiplayerLevelData : public Component {
public:
    static constexpr const char* GREY_SCALE = "_g";
    static constexpr const char* UNLOCKED_LEVEL_SPRITE_NAME = "mirefell_levels_circle_glow_blue";

    static void describe(Type<MultiplayerLevelData>& type);

    /// Shows a level's name, and its price while it is locked.
    void setDataFromPrefs(const LevelParams& shownLevel, Sprite& background);
    void updateData() { setDataFromPrefs(level, *buttonSprite); }
    bool isUnlocked() const;

    LevelParams level;

private:
    void onCreate() override;
    void onStart() override { updateData(); }

    Ref<Sprite> buttonSprite;
    Ref<Sprite> levelIcon;
    Ref<Label> houseNumber;
    Ref<Label> levelName;
    Ref<Label> unlockPrice;
    Ref<PanelAnimationInfo> buyLevelButton;

    // As they are authored, for an unlocked level.
    std::string iconName;
    Color numberOutline;
};

}  // namespace qm
