/*
 * Fills and shows the popup of a locked door. `showLockedDoorPopup` takes the name, price and
 * picture from the level to unlock, but the icon and number from the level that is required. The
 * latter pass through the static answer of `UnlockLevelHelper_QUILL`, which is read straight after
 * it is updated. `readArtAhead` can be called earlier to prepare the sprites that the same level
 * would need.
 */
#include "flow/levels/unlock_level_popup.h"

#include <unordered_set>

#include "flow/levels/levels.h"
#include "flow/levels/unlock_level_helper.h"
#include "gui/panels/panel_animation_info.h"
#include "platform/scene/type.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/sprite_art.h"

namespace qm {

void UnlockLevelPopup::describe(Type<UnlockLevelPopup>& type) {
    type.field("levelToUnlockName", &UnlockLevelPopup::levelToUnlockName)
        .field("levelToUnlockCost", &UnlockLevelPopup::levelToUnlockCost)
        .field("pictures", &UnlockLevelPopup::pictures)
        .field("levelIconHouse", &UnlockLevelPopup::levelIconHouse)
        .field("levelIconGarden", &UnlockLevelPopup::levelIconGarden)
        .field("levelIconFloor1", &UnlockLevelPopup::levelIconFloor1)
        .field("levelIconFloor2", &UnlockLevelPopup::levelIconFloor2)
        .field("levelNumber", &UnlockLevelPopup::levelNumber)
        .field("levelToUnlcok", &UnlockLevelPopup::levelToUnlcok)
        .field("levelRequired", &UnlockLevelPopup::levelRequired)
        .field("gemsToUnlock", &UnlockLevelPopup::gemsToUnlock)
        .method("hideLockedDoorPopup", &UnlockLevelPopup::hideLockedDoorPopup);
}

void UnlockLevelPopup::onCreate() {
    panelAnimation = sibling<PanelAnimationInfo>();
}

void UnlockLevelPopup::showLockedDoorPopup(LevelParams levelToUnlock, LevelParams required, int) {
    // A level missing from the catalogue gives a blank record, so the price would be 0 and the
    // name key empty.
    const LevelData& locked = Levels::Instance()->getLevelData(levelToUnlock);
    levelToUnlcok = levelToUnlock;
    levelRequired = required;
    gemsToUnlock = locked.gems;

    panelAnimation->Animate(true, false);
    setLevelIcon(required.type, required.number, required.partNumber);
    levelToUnlockName->setKey(locked.displayName);
    levelToUnlockCost->setText(std::to_string(gemsToUnlock));
    showLevelRender(levelToUnlock);
}

void UnlockLevelPopup::hideLockedDoorPopup() {
    panelAnimation->Animate(false, false);
}

void UnlockLevelPopup::setLevelIcon(PrefsKeys::LevelType level, int number, int levelPart) {
    using Helper = UnlockLevelHelper_QUILL;
    // The helper keeps its last answer for a level it does not know, so the popup then repeats the
    // previous icon. A house numbered 1001 counts as day number 1 and shows the house icon with a
    // 2; number 3 shows the garden icon with a 3.
    Helper::updateLevelData(level, number, levelPart);
    if (levelNumber) levelNumber->setText(std::to_string(Helper::levelNumber));
    // Only the first entry spells out the pair type; the braced entries after it take theirs from
    // it.
    for (const auto& [icon, shown] : {std::pair{levelIconHouse, Helper::levelIconHouse},
                                      {levelIconGarden, Helper::levelIconGarden},
                                      {levelIconFloor1, Helper::levelIconFloor1},
                                      {levelIconFloor2, Helper::levelIconFloor2}}) {
        if (icon) icon->setEnabled(shown);
    }
}

void UnlockLevelPopup::readArtAhead(const LevelParams& level) const {
    const auto wanted = PopupInfo::levelParamsToPopupPictureType(level);
    std::unordered_set<const Object*> otherLevels;
    for (const auto& [picture, pictureType] : pictures) {
        // Collects every object under the pictures of other levels, so that their art is not read
        // for nothing.
        if (!picture || pictureType == wanted) continue;
        for (const Ref<Object>& part : picture->subtree()) otherLevels.insert(part.get());
    }
    // Inactive children are included because the popup and its pictures may still be hidden at
    // this point. Sprites outside the pictures, such as the frame and icons, are read ahead too.
    for (const Ref<Sprite>& sprite : object().getAllInChildren<Sprite>(Inactive::Include)) {
        if (otherLevels.contains(&sprite->object())) continue;
        if (const SpriteArt* art = SpriteArt::find(sprite->spriteName())) art->readAhead();
    }
}

void UnlockLevelPopup::showLevelRender(const LevelParams& level) {
    // Uses the same mapping as `readArtAhead`; if the two differed, the wrong art would be
    // prepared.
    const auto wanted = PopupInfo::levelParamsToPopupPictureType(level);
    for (const auto& [picture, pictureType] : pictures) picture->setActive(pictureType == wanted);
}

}  // namespace qm
