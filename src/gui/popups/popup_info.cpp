#include "gui/popups/popup_info.h"

#include "platform/core/log.h"
#include "platform/scene/type.h"

namespace qm {

void PopupInfo::PopupPictures::describe(Record<PopupPictures>& record) {
    record.field("picture", &PopupPictures::picture).field("pictureType", &PopupPictures::pictureType);
}

PopupInfo::infoPopupPictureType PopupInfo::levelParamsToPopupPictureType(const LevelParams& level) {
    using enum infoPopupPictureType;
    constexpr auto HOUSE = PrefsKeys::LevelType::House;
    constexpr auto GARDEN = PrefsKeys::LevelType::Garden;
    constexpr int ANY_PART = -1;
    static constexpr std::pair<LevelParams, infoPopupPictureType> PICTURES[] = {
        {{HOUSE, 0, ANY_PART}, NewLevelUnlocked_House_0_0},
        {{HOUSE, 1, 0}, NewLevelUnlocked_House_1_0},
        {{HOUSE, 1, 1}, NewLevelUnlocked_House_1_1},
        {{HOUSE, 1000, ANY_PART}, NewLevelUnlocked_House_0_0_NIGHT},
        {{HOUSE, 1001, ANY_PART}, NewLevelUnlocked_House_1_0_NIGHT},
        {{GARDEN, 0, ANY_PART}, NewLevelUnlocked_Garden_0},
        {{GARDEN, 2, ANY_PART}, NewLevelUnlocked_Garden_2},
        {{GARDEN, 3, ANY_PART}, NewLevelUnlocked_Garden_3},
        {{GARDEN, 4, ANY_PART}, NewLevelUnlocked_Garden_4},
        {{GARDEN, 1000, ANY_PART}, NewLevelUnlocked_Garden_0_NIGHT},
        {{GARDEN, 1002, ANY_PART}, NewLevelUnlocked_Garden_2_NIGHT},
        {{GARDEN, 1003, ANY_PART}, NewLevelUnlocked_Garden_3_NIGHT},
        {{GARDEN, 1004, ANY_PART}, NewLevelUnlocked_Garden_4_NIGHT},
    };
    for (const auto& [key, picture] : PICTURES) {
        if (key == level || key == LevelParams{level.type, level.number, ANY_PART}) return picture;
    }
    logWarning("PopupInfo, levelParamsToPopupPictureType(), level enum does not exist!");
    return None;
}

}  // namespace qm
