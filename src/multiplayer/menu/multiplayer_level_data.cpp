/*
 * Draws one level of the selector as locked or unlocked, from the data that Levels holds for it.
 * onCreate keeps the authored look, onStart draws for the first time, and updateData must be
 * called again after a purchase, since nothing here watches for one.
 */
#include "multiplayer/menu/multiplayer_level_data.h"

#include "flow/levels/levels.h"
#include "gui/panels/panel_animation_info.h"
#include "platform/scene/type.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"

namespace qm {
namespace {

constexpr Color LOCKED_OUTLINE{0.203f, 0.203f, 0.203f, 1};

}  // namespace

void MultiplayerLevelData::describe(Type<MultiplayerLevelData>& type) {
    type.field("level", &MultiplayerLevelData::level)
        .field("buttonSprite", &MultiplayerLevelData::buttonSprite)
        .field("levelIcon", &MultiplayerLevelData::levelIcon)
        .field("houseNumber", &MultiplayerLevelData::houseNumber)
        .field("levelName", &MultiplayerLevelData::levelName)
        .field("unlockPrice", &MultiplayerLevelData::unlockPrice)
        .field("buyLevelButton", &MultiplayerLevelData::buyLevelButton);
}

// Must come before the first updateData, which may grey out the very icon name and outline read
// here.
void MultiplayerLevelData::onCreate() {
    iconName = levelIcon->spriteName();
    numberOutline = houseNumber->outlineColor();
}

bool MultiplayerLevelData::isUnlocked() const {
    return Levels::Instance()->getLevelPrefs(level).unlocked;
}

void MultiplayerLevelData::setDataFromPrefs(const LevelParams& shownLevel, Sprite& background) {
    const LevelData& data = Levels::Instance()->getLevelData(shownLevel);
    const bool unlocked = data.levelPrefs.unlocked;
    levelName->setKey(data.displayName);
    // Built from the stored name, not the shown one, so a second draw of a locked level gives
    // "icon_g" again and not "icon_g_g".
    levelIcon->setSpriteName(unlocked ? iconName : iconName + GREY_SCALE);
    houseNumber->setOutlineColor(unlocked ? numberOutline : LOCKED_OUTLINE);
    buyLevelButton->Animate(!unlocked, false);
    // Neither branch touches the other's widget: a locked level keeps its background, and an
    // unlocked one keeps its old price text.
    if (unlocked) {
        background.setSpriteName(UNLOCKED_LEVEL_SPRITE_NAME);
    } else {
        unlockPrice->setText(std::to_string(data.gems));
    }
}

}  // namespace qm
